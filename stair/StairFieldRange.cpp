#include "stair/StairFieldRange.h"

#include "framework/StoredValueMessage.h"
#include "mfc/user/ControlList.h"
#include "stair/StairStoredRules.h"

STOREDRULE StairFieldRange::Rule() const {
    STOREDRULE rule = StairStoredRule(lpszKey);
    if (!std::isnan(dUpperSet)) rule.dUpper = dUpperSet;
    return rule;
}

BOOL StairFieldRange::Holds(double dValue) const { return StoredRuleHolds(Rule(), dValue); }

CString StairRangeRefusal(const StairFieldRange& range, const CWnd* pBox, BOOL bTyped, double dValue) {
    if (bTyped || !pBox || !pBox->m_hWnd)
        return range.pszMessage;
    return StoredValueMessage(qelt::ControlLabel(pBox->m_hWnd), StoredNumberText(dValue), StoredRuleBound(range.Rule()));
}
