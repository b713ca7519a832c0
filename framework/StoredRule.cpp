#include "framework/StoredRule.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "framework/StoredValueMessage.h"
#include "host/Store.h"
#include "host/SubStatic.h"
#include "mfc/base/Encoding.h"
#include "mfc/user/ControlList.h"
#include "mfc/user/DialogManager.h"
#include "mfc/user/Metrics.h"
#include "mfc/user/Resources.h"

namespace {

using qelt::host::StoredValue;
using qelt::host::ValueKind;

struct CommandRules {
    CString strCommand;
    const STOREDRULE* pRules;
    int nCount;
};

std::vector<CommandRules>& Registry()
{
    static std::vector<CommandRules> registry;
    return registry;
}

// The key against a rule's key, '#' standing for one or more digits; the numbers matched go to
// pNumbers, in turn.
BOOL MatchesKey(LPCTSTR lpszPattern, LPCTSTR lpszKey, std::vector<long>* pNumbers)
{
    const char* p = lpszPattern;
    const char* k = lpszKey;
    while (*p) {
        if (*p == '#') {
            if (!isdigit((unsigned char)*k))
                return FALSE;
            const char* pDigits = k;
            while (isdigit((unsigned char)*k))
                k++;
            if (pNumbers)
                pNumbers->push_back(std::strtol(std::string(pDigits, k).c_str(), NULL, 10));
            p++;
            continue;
        }
        if (*p != *k)
            return FALSE;
        p++;
        k++;
    }
    return *k == '\0';
}

BOOL IsClassName(const char* lpszClass, const char* lpszName)
{
    return lpszClass && strcasecmp(lpszClass, lpszName) == 0;
}

BOOL IsTemplateText(const qelt::res::DialogItem& item)
{
    const DWORD nType = item.style & SS_TYPEMASK;
    return IsClassName(item.className, "Static") && item.text && *item.text && (item.style & WS_VISIBLE) &&
           (nType == SS_LEFT || nType == SS_CENTER || nType == SS_RIGHT || nType == SS_SIMPLE ||
            nType == SS_LEFTNOWORDWRAP);
}

const qelt::res::DialogTemplate* FindTemplate(UINT nDialog)
{
    // The rules and the templates live in one module with the framework.
    static const char kHere = 0;
    if (const qelt::res::DialogTemplate* pTemplate =
            qelt::FindDialogTemplate(qelt::ModuleHandleOf(&kHere), MAKEINTRESOURCE(nDialog)))
        return pTemplate;
    return qelt::FindDialogTemplate(AfxFindResourceHandle(MAKEINTRESOURCE(nDialog), RT_DIALOG),
                                    MAKEINTRESOURCE(nDialog));
}

const qelt::res::DialogItem* TemplateItem(const qelt::res::DialogTemplate* pTemplate, UINT nControl)
{
    for (int i = 0; pTemplate && i < pTemplate->itemCount; i++) {
        if (pTemplate->items[i].id == (int)nControl)
            return &pTemplate->items[i];
    }
    return NULL;
}

CRect ItemPlace(const qelt::res::DialogItem& item)
{
    const RECT units = {item.x, item.y, item.x + item.cx, item.y + item.cy};
    return qelt::metrics::DialogRectToPixels(units, qelt::metrics::BaseUnits{});
}

// The control's label as the template lays it out: a button's own text, else the text that the
// controls list would name beside it on the page.
CString TemplateLabel(UINT nDialog, UINT nControl)
{
    const qelt::res::DialogTemplate* pTemplate = FindTemplate(nDialog);
    if (!pTemplate)
        return CString();
    const qelt::res::DialogItem* pControl = TemplateItem(pTemplate, nControl);
    if (!pControl)
        return CString();
    if (IsClassName(pControl->className, "Button"))
        return pControl->text ? pControl->text : "";
    std::vector<qelt::LabelCandidate> candidates;
    std::vector<const char*> texts;
    for (int i = 0; i < pTemplate->itemCount; i++) {
        const qelt::res::DialogItem& item = pTemplate->items[i];
        const BOOL bGroupBox = IsClassName(item.className, "Button") && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
        if (&item == pControl || !(item.style & WS_VISIBLE) || bGroupBox)
            continue;
        candidates.push_back({ItemPlace(item), IsTemplateText(item) != FALSE});
        texts.push_back(item.text);
    }
    const int nLabel = qelt::NearestLabel(ItemPlace(*pControl), candidates);
    return nLabel >= 0 ? CString(texts[nLabel]) : CString();
}

// A number as its box shows it (stored × scale, as the page works it: 0.1 is 10 %), in all the digits
// that tell it apart; a stored extreme that overflows in the box's units is worked in long double, so
// that it is named as it is, never as inf.
CString ShownNumberText(double dStored, double dScale)
{
    const double dShown = dStored * dScale;
    if (std::isfinite(dShown) || !std::isfinite(dStored))
        return StoredNumberText(dShown);
    CString strText;
    strText.Format("%.15Lg", (long double)dStored * dScale);
    return strText;
}

// A value of another kind, as its kind and its value ("text 250"), in the system's texts.
CString DescribedValue(const StoredValue& value)
{
    const std::string described = value.Describe();
    const qelt::text::Conversion gbk = qelt::text::Utf8ToGbk(described);
    return gbk.ok ? gbk.text.c_str() : described.c_str();
}

CString IntText(long long nValue)
{
    CString strText;
    strText.Format("%lld", nValue);
    return strText;
}

BOOL IsRadioItem(const qelt::res::DialogItem& item)
{
    const DWORD nType = item.style & BS_TYPEMASK;
    return IsClassName(item.className, "Button") && (nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON);
}

// What the template offers for the control: the texts of a radio group that starts with it, or the
// list that the template gives a combo box.
void TemplateChoices(UINT nDialog, UINT nControl, CStringArray& arrChoices)
{
    const qelt::res::DialogTemplate* pTemplate = FindTemplate(nDialog);
    const qelt::res::DialogItem* pControl = TemplateItem(pTemplate, nControl);
    if (!pControl)
        return;
    if (IsRadioItem(*pControl)) {
        const qelt::res::DialogItem* pEnd = pTemplate->items + pTemplate->itemCount;
        for (const qelt::res::DialogItem* pItem = pControl; pItem < pEnd && IsRadioItem(*pItem); pItem++) {
            if (pItem != pControl && (pItem->style & WS_GROUP))
                break;
            arrChoices.Add(pItem->text ? pItem->text : "");
        }
        return;
    }
    for (int i = 0; i < pTemplate->initCount; i++) {
        if (pTemplate->init[i].controlId == (int)nControl)
            arrChoices.Add(pTemplate->init[i].text);
    }
}

// A choice's refusal names what the person can pick: a radio group's texts, else the list's items.
CString ChoiceBound(const STOREDRULE& rule, CStringArray& arrChoices)
{
    StoredRuleChoices(rule, arrChoices);
    const qelt::res::DialogItem* pControl = TemplateItem(FindTemplate(rule.nDialog), rule.nControl);
    if (pControl && IsRadioItem(*pControl)) {
        CStringArray arrButtons;
        TemplateChoices(rule.nDialog, rule.nControl, arrButtons);
        return StoredItemsBound(arrButtons);
    }
    return StoredItemsBound(arrChoices);
}

CString FlagBound(const STOREDRULE& rule)
{
    if (rule.ppChoices && rule.nChoices == 2) {
        CString strBound;
        strBound.Format("1（%s）或0（%s）", rule.ppChoices[1], rule.ppChoices[0]);
        return strBound;
    }
    return "0（不选）或1（选中）";
}

// What the rule takes of a number, as the refusal names it; the number's text in strValue. "" where
// the rule takes it.
CString CheckNumber(const STOREDRULE& rule, double dValue, CString& strValue)
{
    const double dShown = dValue * rule.dScale;
    strValue = ShownNumberText(dValue, rule.dScale);
    const BOOL bInRange = std::isfinite(dValue) && dShown >= rule.dLower && dShown <= rule.dUpper;
    switch (rule.nSort) {
    case STORED_NUMBER:
        return std::isfinite(dValue) && StoredRuleHolds(rule, dShown) ? CString() : StoredRuleBound(rule);
    case STORED_WHOLE:
    case STORED_COUNT:
        return bInRange && dShown == std::floor(dShown) ? CString() : StoredRuleBound(rule);
    case STORED_FLAG:
        return dValue == 0 || dValue == 1 ? CString() : FlagBound(rule);
    case STORED_CHOICE: {
        // An index names what the person can pick, as a stored text does.
        CStringArray arrChoices;
        const CString strBound = ChoiceBound(rule, arrChoices);
        return dValue >= 0 && dValue < arrChoices.GetSize() && dValue == std::floor(dValue) ? CString() : strBound;
    }
    default:
        return CString();
    }
}

CString CheckText(const STOREDRULE& rule, const std::string& text)
{
    if (rule.nSort == STORED_TEXT) {
        if (rule.dUpper <= 0 || text.size() <= rule.dUpper)
            return CString();
        CString strBound;
        strBound.Format("不超过%d字节的文字", (int)rule.dUpper);
        return strBound;
    }
    CStringArray arrChoices;
    const CString strBound = ChoiceBound(rule, arrChoices);
    for (int i = 0; i < arrChoices.GetSize(); i++) {
        if (arrChoices[i] == text.c_str())
            return CString();
    }
    return strBound;
}

// The kind the rule reads, as a refusal of another kind names it.
CString KindBound(const STOREDRULE& rule)
{
    switch (rule.nSort) {
    case STORED_NUMBER:
        return "一个数";
    case STORED_TEXT:
        return "一段文字";
    case STORED_FLAG:
        return FlagBound(rule);
    case STORED_CHOICE: {
        CStringArray arrChoices;
        return ChoiceBound(rule, arrChoices);
    }
    case STORED_WHOLE:
        return rule.ppChoices ? StoredRuleBound(rule) : CString("一个整数");
    default:
        return "一个整数";
    }
}

BOOL ReadsKind(const STOREDRULE& rule, ValueKind kind)
{
    const BOOL bInts = kind == ValueKind::Int || kind == ValueKind::IntArray;
    const BOOL bDoubles = kind == ValueKind::Double || kind == ValueKind::DoubleArray;
    switch (rule.nSort) {
    case STORED_NUMBER:
        return bDoubles;
    case STORED_WHOLE:
        return bInts || bDoubles;
    case STORED_FLAG:
    case STORED_COUNT:
        return bInts;
    case STORED_CHOICE:
        return kind == ValueKind::Text || bInts;
    case STORED_TEXT:
        return kind == ValueKind::Text;
    default:
        return TRUE;
    }
}

// The stored whole number that names a record in place of its own number (lpszNamingKey, its '#'s
// taking the key's numbers), where the store holds one that names it (0 or more).
std::optional<std::int32_t> NamingNumber(const STOREDRULE& rule, const std::vector<long>& numbers)
{
    if (!rule.lpszNamingKey || !qelt::host::IsStoreOpen())
        return std::nullopt;
    std::string key;
    size_t nNext = 0;
    for (const char* p = rule.lpszNamingKey; *p; p++) {
        if (*p == '#' && nNext < numbers.size())
            key += std::to_string(numbers[nNext++]);
        else
            key += *p;
    }
    const std::optional<StoredValue> stored = qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, key);
    const std::optional<std::int32_t> nNumber = stored ? stored->ToInt() : std::nullopt;
    return nNumber && *nNumber >= 0 ? nNumber : std::nullopt;
}

BOOL HasClass(HWND hWnd, LPCTSTR lpszClass)
{
    char szClass[32] = "";
    ::GetClassName(hWnd, szClass, sizeof szClass);
    return strcasecmp(szClass, lpszClass) == 0;
}

// The place of the choice that the control shows: a list's item, a check box's state, the checked
// button of a radio group, a selector's item; nothing where it shows none.
std::optional<int> ShownChoice(CWnd* pControl)
{
    const HWND hControl = pControl->m_hWnd;
    if (const CSubStatic* pSelector = dynamic_cast<const CSubStatic*>(pControl))
        return pSelector->GetCurSel() >= 0 ? std::optional<int>(pSelector->GetCurSel()) : std::nullopt;
    if (HasClass(hControl, "ComboBox")) {
        const int nItem = (int)::SendMessage(hControl, CB_GETCURSEL, 0, 0);
        return nItem >= 0 ? std::optional<int>(nItem) : std::nullopt;
    }
    if (!HasClass(hControl, "Button"))
        return std::nullopt;
    if (!(::SendMessage(hControl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
        const int nState = (int)::SendMessage(hControl, BM_GETCHECK, 0, 0);
        return nState == BST_CHECKED || nState == BST_UNCHECKED ? std::optional<int>(nState) : std::nullopt;
    }
    int nButton = 0;
    for (HWND hButton : qelt::GroupOf(hControl)) {
        if (!(::SendMessage(hButton, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (::SendMessage(hButton, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return nButton;
        nButton++;
    }
    return std::nullopt;
}

// The setting that the control of its rule shows on the page, as stored: a whole number chosen from
// a list counts from the rule's lower bound. Nothing where the page lacks the control.
std::optional<int> ShownSetting(const STOREDRULE& setting, CWnd* pPage)
{
    CWnd* pControl = pPage && pPage->m_hWnd ? pPage->GetDlgItem(static_cast<int>(setting.nControl)) : NULL;
    const std::optional<int> nChoice = pControl ? ShownChoice(pControl) : std::nullopt;
    if (!nChoice)
        return std::nullopt;
    const int nSetting = *nChoice + (setting.nSort == STORED_WHOLE ? (int)setting.dLower : 0);
    return nSetting >= 0 && nSetting < 32 ? std::optional<int>(nSetting) : std::nullopt;
}

}  // namespace

void RegisterStoredRules(LPCTSTR lpszCommand, const STOREDRULE* pRules, int nCount)
{
    for (CommandRules& command : Registry()) {
        if (command.strCommand == lpszCommand) {
            command.pRules = pRules;
            command.nCount = nCount;
            return;
        }
    }
    Registry().push_back({lpszCommand, pRules, nCount});
}

const STOREDRULE* StoredRulesOf(LPCTSTR lpszCommand, int& nCount)
{
    for (const CommandRules& command : Registry()) {
        if (command.strCommand == lpszCommand) {
            nCount = command.nCount;
            return command.pRules;
        }
    }
    nCount = 0;
    return NULL;
}

const STOREDRULE* FindStoredRule(LPCTSTR lpszKey)
{
    if (!lpszKey)
        return NULL;
    for (const CommandRules& command : Registry()) {
        for (int i = 0; i < command.nCount; i++) {
            if (MatchesKey(command.pRules[i].lpszKey, lpszKey, NULL))
                return &command.pRules[i];
        }
    }
    return NULL;
}

const STOREDRULE* FindStoredRuleOfControl(UINT nDialog, UINT nControl, StoredSort nSort)
{
    for (const CommandRules& command : Registry()) {
        for (int i = 0; i < command.nCount; i++) {
            const STOREDRULE& rule = command.pRules[i];
            if (rule.nDialog == nDialog && rule.nControl == nControl && rule.nSort == nSort)
                return &rule;
        }
    }
    return NULL;
}

void StoredRuleChoices(const STOREDRULE& rule, CStringArray& arrChoices)
{
    if (rule.pfnChoices) {
        rule.pfnChoices(arrChoices);
    } else if (rule.ppChoices) {
        for (int i = 0; i < rule.nChoices; i++)
            arrChoices.Add(rule.ppChoices[i]);
    } else {
        TemplateChoices(rule.nDialog, rule.nControl, arrChoices);
    }
}

const STOREDRULE& StoredRuleOf(LPCTSTR lpszKey)
{
    if (const STOREDRULE* pRule = FindStoredRule(lpszKey))
        return *pRule;
    qelt::ReportMisuse("no stored-value rule for the key \"%s\"", lpszKey ? lpszKey : "(null)");
    static const STOREDRULE kNone = {"", STORED_NUMBER, 0, 0, 1, 0, 1, NULL, 0, NULL, NULL};
    return kNone;
}

BOOL StoredRuleAppliesOnPage(const STOREDRULE& rule, CWnd* pPage)
{
    const STOREDRULE* pSetting = rule.lpszWhereKey ? FindStoredRule(rule.lpszWhereKey) : NULL;
    if (!pSetting)
        return TRUE;
    const std::optional<int> nShown = ShownSetting(*pSetting, pPage);
    return !nShown || ((rule.nWhereValues >> *nShown) & 1u);
}

BOOL StoredRuleHolds(const STOREDRULE& rule, double dShown)
{
    const BOOL bAboveLower = rule.nOpenBounds & STORED_ABOVE_LOWER ? dShown > rule.dLower : dShown >= rule.dLower;
    const BOOL bBelowUpper = rule.nOpenBounds & STORED_BELOW_UPPER ? dShown < rule.dUpper : dShown <= rule.dUpper;
    return bAboveLower && bBelowUpper;
}

CString StoredRuleBound(const STOREDRULE& rule)
{
    if (rule.nSort == STORED_WHOLE && rule.ppChoices)
        return StoredNamedWholeBound((int)rule.dLower, rule.ppChoices, rule.nChoices);
    if (rule.nSort == STORED_WHOLE || rule.nSort == STORED_COUNT)
        return StoredIntRangeBound((int)rule.dLower, (int)rule.dUpper);
    return StoredRangeBound(rule.dLower, rule.dUpper, !(rule.nOpenBounds & STORED_ABOVE_LOWER),
                            !(rule.nOpenBounds & STORED_BELOW_UPPER));
}

CString StoredRuleLabel(const STOREDRULE& rule, LPCTSTR lpszKey)
{
    if (!rule.lpszLabel)
        return TemplateLabel(rule.nDialog, rule.nControl);
    std::vector<long> numbers;
    if (lpszKey)
        MatchesKey(rule.lpszKey, lpszKey, &numbers);
    numbers.resize(2, 0);
    long nRecord = numbers[1] + 1;
    if (const std::optional<std::int32_t> nNaming = NamingNumber(rule, numbers))
        nRecord = *nNaming + 1;
    CString strLabel;
    strLabel.Format(rule.lpszLabel, (int)numbers[0] + 1, (int)nRecord);
    return strLabel;
}

CString CheckStoredValue(const STOREDRULE& rule, const StoredValue& value, LPCTSTR lpszKey, LPCTSTR lpszLabel)
{
    if (rule.nSort == STORED_RESULT)
        return CString();
    const CString strLabel = lpszLabel && *lpszLabel ? CString(lpszLabel) : StoredRuleLabel(rule, lpszKey);
    if (!ReadsKind(rule, value.kind))
        return StoredValueMessage(strLabel, DescribedValue(value), KindBound(rule));
    CString strValue, strBound;
    if (std::optional<std::string> text = value.ToText()) {
        strValue = text->c_str();
        strBound = CheckText(rule, *text);
    } else if (std::optional<double> dValue = value.ToDouble()) {
        strBound = CheckNumber(rule, *dValue, strValue);
    } else if (std::optional<std::int32_t> nValue = value.ToInt()) {
        strBound = CheckNumber(rule, *nValue, strValue);
        strValue = IntText(*nValue);
    } else if (std::optional<std::vector<double>> dValues = value.ToDoubles()) {
        for (double dValue : *dValues) {
            strBound = CheckNumber(rule, dValue, strValue);
            if (!strBound.IsEmpty())
                break;
        }
    } else if (std::optional<std::vector<std::int32_t>> nValues = value.ToInts()) {
        for (std::int32_t nValue : *nValues) {
            strBound = CheckNumber(rule, nValue, strValue);
            strValue = IntText(nValue);
            if (!strBound.IsEmpty())
                break;
        }
    } else {
        // Bytes that do not fit their kind (a text holding a NUL byte).
        return StoredValueMessage(strLabel, DescribedValue(value), KindBound(rule));
    }
    return strBound.IsEmpty() ? CString() : StoredValueMessage(strLabel, strValue, strBound);
}

CString DescribedStoredValue(const StoredValue& value)
{
    return DescribedValue(value);
}

CString CheckUnreadStoredValue(LPCTSTR lpszKey, const StoredValue& value, LPCTSTR lpszLabel)
{
    const STOREDRULE* pRule = FindStoredRule(lpszKey);
    if (!pRule || pRule->nSort == STORED_RESULT)
        return CString();
    // The rule may take the value as its kind's (a double that a whole number's box shows), though
    // its reader, of another kind, did not.
    const CString strRefusal = CheckStoredValue(*pRule, value, lpszKey, lpszLabel);
    const CString strLabel = lpszLabel && *lpszLabel ? CString(lpszLabel) : StoredRuleLabel(*pRule, lpszKey);
    return strRefusal.IsEmpty() ? StoredValueMessage(strLabel, DescribedValue(value), KindBound(*pRule)) : strRefusal;
}
