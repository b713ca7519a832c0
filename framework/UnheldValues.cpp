/*
 * Walks every descendant of a window depth first and, for each control not excluded by id, asks
 * qelt::UnheldValue for a stored value the control cannot hold. Each such value becomes one
 * StoredValueMessage line built from the control's label, the value and what it takes. What it
 * takes is the control's own UnheldBound where that is non-empty, otherwise one read from its
 * class and button style.
 */
#include "framework/UnheldValues.h"

#include <optional>

#include "framework/StoredValueMessage.h"
#include "mfc/user/ControlList.h"
#include "mfc/user/UnheldValue.h"

namespace {

BOOL IsClass(HWND hWnd, LPCTSTR lpszClass)
{
    // GetClassName cuts longer names to 31 characters, so only short class names such as these can
    // match.
    char szClass[32] = "";
    ::GetClassName(hWnd, szClass, sizeof szClass);
    return CString(szClass).CompareNoCase(lpszClass) == 0;
}

CString ComboItem(HWND hCombo, int nIndex)
{
    // The length excludes the terminator; GetBufferSetLength makes room for it and ReleaseBuffer
    // fixes the length afterwards.
    const int nLength = (int)::SendMessage(hCombo, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
    CString strItem;
    ::SendMessage(hCombo, CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)strItem.GetBufferSetLength(nLength));
    strItem.ReleaseBuffer(nLength);
    return strItem;
}

// What the control takes: a list's items, a radio group's choices, a check box's states; any other
// control that did not say is named as taking what its page offers.
CString HeldValues(HWND hControl)
{
    CStringArray arrItems;
    if (IsClass(hControl, "ComboBox")) {
        const int nCount = (int)::SendMessage(hControl, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < nCount; i++)
            arrItems.Add(ComboItem(hControl, i));
        return StoredItemsBound(arrItems);
    }
    // Non-buttons get -1, which matches none of the button types below and falls through to the
    // page wording.
    const LONG nType = IsClass(hControl, "Button") ? ::GetWindowLong(hControl, GWL_STYLE) & BS_TYPEMASK : -1;
    if (nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON) {
        // The walk starts at this control and stops at the next sibling with WS_GROUP, so only
        // this button and the ones after it in z-order are listed.
        for (HWND hButton = hControl; hButton; hButton = ::GetWindow(hButton, GW_HWNDNEXT)) {
            if (hButton != hControl && (::GetWindowLong(hButton, GWL_STYLE) & WS_GROUP))
                break;
            // Other controls inside the group are skipped but do not end it.
            if (!(::SendMessage(hButton, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                continue;
            CString strText;
            CWnd::FromHandle(hButton)->GetWindowText(strText);
            arrItems.Add(strText);
        }
        return StoredItemsBound(arrItems);
    }
    if (nType == BS_CHECKBOX || nType == BS_AUTOCHECKBOX)
        return "0（不选）或1（选中）";
    if (nType == BS_3STATE || nType == BS_AUTO3STATE)
        return "0（不选）、1（选中）或2（不定）";
    return "页面所列的值";
}

// The control's label; a tree, which shows no text of its own, is named by its window text.
CString Label(HWND hControl)
{
    CString strLabel = qelt::ControlLabel(hControl);
    if (strLabel.IsEmpty() && IsClass(hControl, "SysTreeView32"))
        CWnd::FromHandle(hControl)->GetWindowText(strLabel);
    return strLabel;
}

BOOL IsNamed(HWND hControl, const CDWordArray* pNamed)
{
    // A null pNamed excludes nothing.
    for (int i = 0; pNamed && i < pNamed->GetSize(); i++) {
        if ((*pNamed)[i] == (DWORD)::GetDlgCtrlID(hControl))
            return TRUE;
    }
    return FALSE;
}

void AddRefusals(HWND hParent, CStringArray& arrRefusals, const CDWordArray* pNamed)
{
    for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (IsNamed(hChild, pNamed))
            continue;
        // An empty optional means the control holds its stored value.
        if (std::optional<CString> value = qelt::UnheldValue(hChild)) {
            CString strBound = qelt::UnheldBound(hChild);
            arrRefusals.Add(StoredValueMessage(Label(hChild), *value, strBound.IsEmpty() ? HeldValues(hChild) : strBound));
        }
        // Children are searched whether or not their parent was refused, so controls inside
        // containers are reached.
        AddRefusals(hChild, arrRefusals, pNamed);
    }
}

}  // namespace

void AddUnheldValueRefusals(CWnd* pWnd, CStringArray& arrRefusals, const CDWordArray* pNamed)
{
    // A null pointer or an uncreated window adds no refusals.
    if (pWnd && pWnd->m_hWnd)
        AddRefusals(pWnd->m_hWnd, arrRefusals, pNamed);
}
