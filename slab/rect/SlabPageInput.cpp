/*
 * Holds the helpers the slab's input pages call on their dialog controls: reading a typed number,
 * the text put back into a refused box, showing a refusal, and selecting or enabling controls.
 * Each helper finds its control with GetDlgItem and goes no further when the control is missing.
 */
#include "slab/rect/SlabPageInput.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "host/Numbers.h"
#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/MessageBox.h"

BOOL SlabReadBoxNumber(CWnd* pPage, UINT nID, BOOL bWhole, double& dValue) {
    CWnd* pBox = pPage->GetDlgItem(nID);
    if (!pBox) return FALSE;
    CString strText;
    pBox->GetWindowText(strText);
    double dRead = 0;
    if (!CheckDouble(strText, dRead, DBL_MAX, -DBL_MAX)) return FALSE;
    if (bWhole) {
        // The test is written so that a NaN fails it. A value beyond INT_MAX or one with a
        // fraction is no whole number, which keeps the int cast below within range.
        if (!(std::fabs(dRead) <= INT_MAX) || dRead != std::floor(dRead)) return FALSE;
        CString strDigits;
        strDigits.Format("%d", static_cast<int>(dRead));
        // The box is rewritten only when its text differs, so digits typed as digits stay
        // untouched.
        if (strDigits != strText) pBox->SetWindowText(strDigits);
    }
    dValue = dRead;
    return TRUE;
}

CString SlabRestoreText(LPCTSTR lpszFormat, double dValue) {
    CString strText;
    strText.Format(lpszFormat, dValue);
    double dShown = 0;
    // The text is read back the way the host reads numbers. Where that read fails or gives another
    // value, %.15g writes the value in full.
    if (!CheckDouble(strText, dShown, DBL_MAX, -DBL_MAX) || dShown != dValue) strText.Format("%.15g", dValue);
    return strText;
}

BOOL SlabShowInputError(CWnd* pPage, UINT nID, LPCTSTR lpszMessage) {
    AfxMessageBox(lpszMessage, MB_OK);
    CWnd* pBox = pPage->GetDlgItem(nID);
    if (!pBox) return FALSE;
    pBox->SetFocus();
    return TRUE;
}

void SlabSelectPrefix(CWnd* pPage, UINT nID, LPCTSTR lpszText) {
    CComboBox* pCombo = static_cast<CComboBox*>(pPage->GetDlgItem(nID));
    if (!pCombo) return;
    const CString strWanted(lpszText);
    for (int i = 0; i < pCombo->GetCount() && !strWanted.IsEmpty(); ++i) {
        CString strItem;
        pCombo->GetLBText(i, strItem);
        if (strItem.Left(strWanted.GetLength()) == strWanted) {
            pCombo->SetCurSel(i);
            return;
        }
    }
    // Reached when no item matches or the text is empty: the selection is cleared.
    pCombo->SetCurSel(-1);
}

void SlabEnable(CWnd* pPage, UINT nID, BOOL bEnable) {
    if (CWnd* pWnd = pPage->GetDlgItem(nID)) pWnd->EnableWindow(bEnable);
}
