#include "stair/StairFieldRange.h"

#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "host/Numbers.h"
#include "mfc/user/ControlList.h"
#include "stair/StairStoredRules.h"

double StairFieldRange::Lower() const { return StairStoredRule(lpszKey).dLower; }

double StairFieldRange::Upper() const { return std::isnan(dUpperSet) ? StairStoredRule(lpszKey).dUpper : dUpperSet; }

BOOL StairFieldRange::Holds(double dValue) const {
    const bool bAboveLower = bLowerIncluded ? dValue >= Lower() : dValue > Lower();
    const bool bBelowUpper = bUpperIncluded ? dValue <= Upper() : dValue < Upper();
    return bAboveLower && bBelowUpper;
}

CString StairRangeBound(const StairFieldRange& range) {
    if (range.bLowerIncluded && range.bUpperIncluded)
        return StoredRangeBound(range.Lower(), range.Upper());
    CString strBound;
    strBound.Format("%s%s且%s%s的数", range.bLowerIncluded ? "不小于" : "大于", (LPCTSTR)ftos(range.Lower()),
                    range.bUpperIncluded ? "不大于" : "小于", (LPCTSTR)ftos(range.Upper()));
    return strBound;
}

CString StairRangeRefusal(const StairFieldRange& range, const CWnd* pBox, BOOL bTyped, double dValue) {
    if (bTyped || !pBox || !pBox->m_hWnd)
        return range.pszMessage;
    return StoredValueMessage(qelt::ControlLabel(pBox->m_hWnd), StoredNumberText(dValue), StairRangeBound(range));
}
