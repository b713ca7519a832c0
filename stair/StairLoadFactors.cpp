#include "stair/StairLoadFactors.h"

void StairAddLoadFactorWarnings(CStringArray& arrWarnings, double dRg, double dRq, double dWq, double dLiveLoad) {
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_DEAD, dRg, dLiveLoad);
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_LIVE, dRq, dLiveLoad);
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_QUASI_PERMANENT, dWq, dLiveLoad);
}

CString StairLoadFactorText(LoadFactorKind nKind, double dValue, double dLiveLoad) {
    CString strText;
    strText.Format("%.2f", dValue);
    return strText + CLoadFactorCode::FormatReportNote(nKind, dValue, dLiveLoad);
}
