#include "framework/LoadFactorCode.h"

namespace {

// A factor counts as typed below the code's only beyond the round-off of a stored real.
const double kTolerance = 1e-9;
// The live load above which GB 50009-2001 3.2.5 lets an industrial floor take γQ 1.3, kN/m².
const double kHeavyLiveLoad = 4.0;

struct FactorName {
    const char* name;    // as the warning and the report name it
    const char* clause;  // where the code sets its least value
};

FactorName NameOf(LoadFactorKind nKind) {
    switch (nKind) {
    case LOAD_FACTOR_DEAD: return {"恒载分项系数γG", "第3.2.5条"};
    case LOAD_FACTOR_LIVE: return {"活载分项系数γQ", "第3.2.5条"};
    case LOAD_FACTOR_COMBINATION: return {"组合值系数ψc", "表4.1.1"};
    case LOAD_FACTOR_QUASI_PERMANENT: return {"准永久值系数ψq", "表4.1.1"};
    }
    return {"", ""};
}

// "GB 50009-2001第3.2.5条规定的1.4", with the industrial floors' case named where it applies.
CString CodeValueText(LoadFactorKind nKind, double dLiveLoad) {
    CString strText;
    strText.Format("GB 50009-2001%s规定的%g", NameOf(nKind).clause, CLoadFactorCode::GetLeast(nKind, dLiveLoad));
    if (nKind == LOAD_FACTOR_LIVE && dLiveLoad > kHeavyLiveLoad) strText += "(活荷载标准值大于4kN/m2的工业房屋楼面)";
    return strText;
}

}  // namespace

double CLoadFactorCode::GetLeast(LoadFactorKind nKind, double dLiveLoad) {
    switch (nKind) {
    case LOAD_FACTOR_DEAD: return 1.2;
    case LOAD_FACTOR_LIVE: return dLiveLoad > kHeavyLiveLoad ? 1.3 : 1.4;
    case LOAD_FACTOR_COMBINATION: return 0.7;
    case LOAD_FACTOR_QUASI_PERMANENT: return 0.3;
    }
    return 0;
}

BOOL CLoadFactorCode::IsBelowCode(LoadFactorKind nKind, double dValue, double dLiveLoad) {
    // A value that is no number is below every least value: it is never taken unasked.
    return !(dValue >= GetLeast(nKind, dLiveLoad) - kTolerance);
}

CString CLoadFactorCode::FormatWarning(LoadFactorKind nKind, double dValue, double dLiveLoad) {
    CString strText;
    if (IsBelowCode(nKind, dValue, dLiveLoad))
        strText.Format("%s=%.2f小于%s。", NameOf(nKind).name, dValue, (LPCTSTR)CodeValueText(nKind, dLiveLoad));
    return strText;
}

void CLoadFactorCode::AddWarning(CStringArray& arrWarnings, LoadFactorKind nKind, double dValue, double dLiveLoad) {
    const CString strWarning = FormatWarning(nKind, dValue, dLiveLoad);
    if (!strWarning.IsEmpty()) arrWarnings.Add(strWarning);
}

CString CLoadFactorCode::FormatReportNote(LoadFactorKind nKind, double dValue, double dLiveLoad) {
    CString strText;
    if (IsBelowCode(nKind, dValue, dLiveLoad)) strText.Format("（小于%s）", (LPCTSTR)CodeValueText(nKind, dLiveLoad));
    return strText;
}
