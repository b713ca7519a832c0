/*
 * Implements CVuskDlg's access to controls by id. Every accessor first goes through Control, which
 * looks up the child and reports a misuse naming the caller when the dialog has no window or no
 * such control; the accessor then changes nothing or returns an empty text, 0 or FALSE. Numeric
 * setters turn the number into text (ftos for doubles, IntText for ints) and reuse the text
 * setters, and every combo box setter ends in SelectComboItem.
 */
#include "host/VuskDlg.h"

#include "host/Numbers.h"
#include "mfc/base/Diagnostics.h"

IMPLEMENT_DYNAMIC(CVuskDlg, CDialog)

namespace {

CString IntText(int nValue) {
    CString text;
    text.Format("%d", nValue);
    return text;
}

}  // namespace

CVuskDlg::CVuskDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CWnd* CVuskDlg::Control(UINT nID, const char* pszCaller) const {
    // GetDlgItem needs a window, so m_hWnd is checked first, and the message tells the two cases
    // apart.
    CWnd* pControl = m_hWnd ? GetDlgItem(static_cast<int>(nID)) : NULL;
    if (!pControl)
        qelt::ReportMisuse("CVuskDlg::%s: %s control %u", pszCaller, m_hWnd ? "the dialog has no" : "no window, so no",
                           nID);
    return pControl;
}

CString CVuskDlg::GetEditText(UINT nID) const {
    CString text;
    if (CWnd* pControl = Control(nID, "GetEditText")) pControl->GetWindowText(text);
    return text;
}

void CVuskDlg::SetEditText(UINT nID, LPCTSTR lpszText) {
    if (CWnd* pControl = Control(nID, "SetEditText")) pControl->SetWindowText(lpszText);
}

void CVuskDlg::SetEditText(UINT nID, double dValue) { SetEditText(nID, ftos(dValue)); }

void CVuskDlg::SetEditText(UINT nID, int nValue) { SetEditText(nID, IntText(nValue)); }

CString CVuskDlg::GetComboBoxText(UINT nID) const {
    CString text;
    if (CWnd* pControl = Control(nID, "GetComboBoxText")) pControl->GetWindowText(text);
    return text;
}

BOOL CVuskDlg::SetComboBoxText(UINT nID, LPCTSTR lpszText) { return SelectComboItem(nID, lpszText, NULL); }

BOOL CVuskDlg::SetComboBoxText(UINT nID, double dValue) { return SelectComboItem(nID, ftos(dValue), &dValue); }

// The int is passed on as a double so that items match by number, not by text; IntText is only the
// text shown when no item matches.
BOOL CVuskDlg::SetComboBoxText(UINT nID, int nValue) {
    double dValue = nValue;
    return SelectComboItem(nID, IntText(nValue), &dValue);
}

void CVuskDlg::GetComboBoxItems(UINT nID, CStringArray& arrItems) const {
    arrItems.RemoveAll();
    CWnd* pCombo = Control(nID, "GetComboBoxItems");
    if (!pCombo) return;
    const int nCount = static_cast<int>(pCombo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < nCount; ++i) {
        // Each item is read in two steps, its length and then its text into a buffer of exactly
        // that length, which ReleaseBuffer fixes as the string's length.
        const int nLength = static_cast<int>(pCombo->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)));
        CString item;
        pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.GetBufferSetLength(nLength)));
        item.ReleaseBuffer(nLength);
        arrItems.Add(item);
    }
}

BOOL CVuskDlg::SelectComboItem(UINT nID, LPCTSTR lpszText, const double* pValue) {
    CWnd* pCombo = Control(nID, "SetComboBoxText");
    if (!pCombo) return FALSE;
    char szClass[32] = "";
    ::GetClassName(pCombo->m_hWnd, szClass, sizeof szClass);
    // The class name is compared case-insensitively; a null text or a control of another class is
    // a misuse, reported under SetComboBoxText, the public name of every caller.
    if (!lpszText || CString(szClass).CompareNoCase("ComboBox") != 0) {
        qelt::ReportMisuse("CVuskDlg::SetComboBoxText of control %u: %s", nID, lpszText ? "not a combo box" : "a null text");
        return FALSE;
    }
    CStringArray arrItems;
    GetComboBoxItems(nID, arrItems);
    for (int i = 0; i < arrItems.GetSize(); ++i) {
        double dItem = 0.0;
        // With pValue an item matches when CheckDouble accepts its text with *pValue as both
        // bounds; without it, the item's text must equal lpszText byte for byte. The first match
        // wins.
        if (pValue ? CheckDouble(arrItems[i], dItem, *pValue, *pValue) : arrItems[i] == lpszText) {
            pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(i));
            return TRUE;
        }
    }
    // Clearing the selection first keeps an item selected earlier from standing for a value that
    // the list does not hold.
    pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1));
    // A drop-down list refuses the text (and notes it); an editable combo box shows it.
    pCombo->SetWindowText(lpszText);
    // The low two style bits hold the combo type (CBS_SIMPLE 1, CBS_DROPDOWN 2, CBS_DROPDOWNLIST
    // 3), so only a drop-down list returns FALSE here.
    return (pCombo->GetStyle() & 3) != CBS_DROPDOWNLIST;
}

void CVuskDlg::SetStaticText(UINT nID, LPCTSTR lpszText) {
    if (CWnd* pControl = Control(nID, "SetStaticText")) pControl->SetWindowText(lpszText);
}

void CVuskDlg::SetStaticText(UINT nID, double dValue) { SetStaticText(nID, ftos(dValue)); }

void CVuskDlg::SetStaticText(UINT nID, int nValue) { SetStaticText(nID, IntText(nValue)); }

int CVuskDlg::GetCheckData(UINT nID) const {
    // A missing control gives 0, the same value as BST_UNCHECKED.
    return Control(nID, "GetCheckData") ? static_cast<int>(IsDlgButtonChecked(static_cast<int>(nID))) : 0;
}

void CVuskDlg::SetCheckData(UINT nID, int nCheck) {
    if (Control(nID, "SetCheckData")) CheckDlgButton(static_cast<int>(nID), static_cast<UINT>(nCheck));
}

void CVuskDlg::SetWindowTextA(LPCTSTR lpszText) {
    // SetWindowText needs a window; without one, the caption is left alone and a diagnostic is
    // reported.
    if (!m_hWnd) {
        qelt::ReportMisuse("CVuskDlg::SetWindowTextA on a dialog without a window");
        return;
    }
    SetWindowText(lpszText);
}
