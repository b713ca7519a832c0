#include "stair/StairFieldRange.h"

#include "framework/StoredValueMessage.h"
#include "host/Numbers.h"
#include "mfc/user/ControlList.h"

BOOL StairFieldRange::Holds(double dValue) const {
    const bool bAboveLower = bLowerIncluded ? dValue >= dLower : dValue > dLower;
    const bool bBelowUpper = bUpperIncluded ? dValue <= dUpper : dValue < dUpper;
    return bAboveLower && bBelowUpper;
}

CString StairRangeBound(const StairFieldRange& range) {
    if (range.bLowerIncluded && range.bUpperIncluded)
        return StoredRangeBound(range.dLower, range.dUpper);
    CString strBound;
    strBound.Format("%s%s且%s%s的数", range.bLowerIncluded ? "不小于" : "大于", (LPCTSTR)ftos(range.dLower),
                    range.bUpperIncluded ? "不大于" : "小于", (LPCTSTR)ftos(range.dUpper));
    return strBound;
}

CString StairRangeRefusal(const StairFieldRange& range, const CWnd* pBox, BOOL bTyped, double dValue) {
    if (bTyped || !pBox || !pBox->m_hWnd)
        return range.pszMessage;
    return StoredValueMessage(qelt::ControlLabel(pBox->m_hWnd), StoredNumberText(dValue), StairRangeBound(range));
}
