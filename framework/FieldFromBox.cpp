#include "framework/FieldFromBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/CaltPageDlg.h"
#include "host/Store.h"
#include "mfc/person/UserScript.h"
#include "mfc/user/DialogManager.h"
#include "mfc/user/ScriptedValues.h"

void NoteFieldFromBox(const CWnd* pBox, const void* pField, size_t nSince)
{
    const qelt::UserScript* pScript = qelt::InstalledUserScript();
    if (!pScript || !pBox || !pBox->m_hWnd) return;
    std::vector<HWND> boxes{pBox->m_hWnd};
    if (::SendMessage(pBox->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) boxes = qelt::GroupOf(pBox->m_hWnd);
    if (std::any_of(boxes.begin(), boxes.end(), [nSince](HWND box) { return qelt::HoldsEnteredValue(box, nSince); }))
        qelt::host::NoteFieldTyped(pField);
}

void NoteFieldFromCell(const CWnd* pList, int nColumn, int nRow, const void* pField, size_t nSince)
{
    const qelt::UserScript* pScript = qelt::InstalledUserScript();
    if (pScript && pList && pScript->EnteredIntoCell(pList->m_hWnd, nColumn, nRow, nSince))
        qelt::host::NoteFieldTyped(pField);
}

size_t EnteredValueCount()
{
    const qelt::UserScript* pScript = qelt::InstalledUserScript();
    return pScript ? pScript->EnteredValueCount() : 0;
}

double NumberFromBox(CWnd* pBox, double dField, double dUnit)
{
    if (!pBox || !pBox->m_hWnd)
        return dField;
    CString strText;
    pBox->GetWindowText(strText);
    const double dShown = std::atof(strText);
    if (CCaltPageDlg::HoldsTypedText(pBox))
        return dShown * dUnit;
    // The field written with as many decimals as the box's text has (a text in an exponent's form
    // holds the number whole).
    const char* pszText = strText;
    const char* pszPoint = std::strchr(pszText, '.');
    const BOOL bExponent = std::strpbrk(pszText, "eE") != NULL;
    const int nDecimals = pszPoint && !bExponent ? (int)std::strlen(pszPoint + 1) : 0;
    CString strField;
    strField.Format("%.*f", nDecimals, dField / dUnit);
    const BOOL bShowsField = bExponent ? dShown == dField / dUnit : std::atof(strField) == dShown;
    return bShowsField ? dField : dShown * dUnit;
}
