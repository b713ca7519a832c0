#include "stair/StairFieldRange.h"

#include "framework/StoredValueMessage.h"
#include "mfc/user/ControlList.h"
#include "stair/StairStoredRules.h"

STOREDRULE StairFieldRange::Rule() const {
    STOREDRULE rule = StairStoredRule(lpszKey);
    if (!std::isnan(dUpperSet)) rule.dUpper = dUpperSet;
    return rule;
}

BOOL StairFieldRange::Holds(double dValue) const {
    const STOREDRULE rule = Rule();
    return StoredRuleHolds(rule, dValue) && (rule.nSort != STORED_WHOLE || dValue == std::floor(dValue));
}

namespace {

// The box's label as its template gives it, with or without a window.
CString LabelOf(const StairFieldRange& range, const CWnd* pBox) {
    return pBox && pBox->m_hWnd ? qelt::ControlLabel(pBox->m_hWnd) : StoredRuleLabel(range.Rule());
}

}  // namespace

CString StairTypedRefusal(const StairFieldRange& range, const CWnd* pBox, LPCTSTR lpszTyped) {
    CString strMessage;
    strMessage.Format("%s：输入的值“%s”不可用，应为%s。", (LPCTSTR)RefusalLabel(LabelOf(range, pBox)), lpszTyped,
                      (LPCTSTR)StoredRuleBound(range.Rule()));
    return strMessage;
}

CString StairRangeRefusal(const StairFieldRange& range, const CWnd* pBox, BOOL bTyped, double dValue) {
    if (!pBox || !pBox->m_hWnd) return StairTypedRefusal(range, pBox, StoredNumberText(dValue));
    if (bTyped) {
        CString strTyped;
        pBox->GetWindowText(strTyped);
        return StairTypedRefusal(range, pBox, strTyped);
    }
    return StoredValueMessage(LabelOf(range, pBox), StoredNumberText(dValue), StoredRuleBound(range.Rule()));
}

CString StairRangeTip(const StairFieldRange& range) { return "取值范围:" + StoredRuleBound(range.Rule()); }
