#include "framework/CaltPageDlg.h"

#include <cstdlib>

#include "framework/CaltWorkDlg.h"
#include "framework/CheckPromptDlg.h"
#include "framework/FieldFromBox.h"
#include "framework/StoredValueMessage.h"
#include "host/Numbers.h"
#include "host/VuskMainInfo.h"
#include "mfc/user/ControlList.h"
#include "mfc/user/ScriptedValues.h"
#include "mfc/user/UnheldValue.h"

IMPLEMENT_DYNAMIC(CCaltPageDlg, CVuskDlg)

BEGIN_MESSAGE_MAP(CCaltPageDlg, CVuskDlg)
END_MESSAGE_MAP()

int CaltPageKindOfTitle(const CString& strTitle)
{
    if (strTitle == "基本参数")
        return CALT_PAGE_INPUT;
    if (strTitle == "计算书")
        return CALT_PAGE_REPORT;
    if (strTitle == "计算结果")
        return CALT_PAGE_RESULT;
    if (strTitle == "绘图预览")
        return CALT_PAGE_PREVIEW;
    return CALT_PAGE_INPUT;
}

CCaltPageDlg::CCaltPageDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CVuskDlg(nIDTemplate, pParentWnd), m_pRangeRefusals(NULL), m_bLeavingPage(FALSE)
{
    m_nHostDlgFlag = 1;
}

CCaltPageDlg::~CCaltPageDlg()
{
}

void CCaltPageDlg::GetData(CVuskParam* /*pParam*/)
{
}

void CCaltPageDlg::SetData(CVuskParam* /*pParam*/)
{
}

BOOL CCaltPageDlg::CheckData(CVuskParam* /*pParam*/, CStringArray& /*arrWarnings*/,
                             CStringArray& /*arrErrors*/)
{
    return TRUE;
}

void CCaltPageDlg::Refresh(int nLeftKind)
{
    CVuskParam* pParam = GetParam();
    const int nKind = GetPageKind();
    BOOL bCalculated = TRUE;
    if (nKind != CALT_PAGE_INPUT && nLeftKind == CALT_PAGE_INPUT)
        bCalculated = Calculate() != 0;

    if (nKind == CALT_PAGE_REPORT && pParam) {
        if (bCalculated)
            GetWorkDlg()->BuildReports();
    } else if (nKind == CALT_PAGE_PREVIEW) {
        // The preview page takes back the values it shows of its own.
        GetData(pParam);
    }
    SetData(pParam);
}

BOOL CCaltPageDlg::OnDataChange()
{
    return TRUE;
}

CString CCaltPageDlg::UnreadValueRefusal(LPCTSTR /*lpszKey*/, LPCTSTR /*lpszValue*/)
{
    return CString();
}

int CCaltPageDlg::Calculate()
{
    CCaltWorkDlg* pWorkDlg = GetWorkDlg();
    return pWorkDlg ? pWorkDlg->RunCalculate() : 0;
}

CCaltWorkDlg* CCaltPageDlg::GetWorkDlg() const
{
    CWnd* pTab = m_hWnd ? GetParent() : NULL;
    CWnd* pWorkDlg = pTab ? pTab->GetParent() : NULL;
    return dynamic_cast<CCaltWorkDlg*>(pWorkDlg);
}

CVuskParam* CCaltPageDlg::GetParam() const
{
    CCaltWorkDlg* pWorkDlg = GetWorkDlg();
    return pWorkDlg ? pWorkDlg->m_pParam : NULL;
}

int CCaltPageDlg::GetDlgMode() const
{
    CCaltWorkDlg* pWorkDlg = GetWorkDlg();
    return pWorkDlg ? pWorkDlg->m_nDlgType : 1;
}

void CCaltPageDlg::UpdateParam()
{
    if (CCaltWorkDlg* pWorkDlg = GetWorkDlg())
        GetData(pWorkDlg->m_pParam);
}

void CCaltPageDlg::UpdatePage()
{
    if (CCaltWorkDlg* pWorkDlg = GetWorkDlg())
        SetData(pWorkDlg->m_pParam);
}

BOOL CCaltPageDlg::CheckInput(BOOL bShowPrompt)
{
    CCaltWorkDlg* pWorkDlg = GetWorkDlg();
    return pWorkDlg ? pWorkDlg->CheckInput(bShowPrompt) : TRUE;
}

BOOL CCaltPageDlg::ChangesToInputPage() const
{
    const CCaltWorkDlg* pWorkDlg = GetWorkDlg();
    return pWorkDlg && pWorkDlg->ChangesToInputPage();
}

int CCaltPageDlg::GetPageKind() const
{
    return CaltPageKindOfTitle(m_strTitle);
}

namespace {

// The box whose focus-leave notice is being handled (EN_KILLFOCUS, CBN_KILLFOCUS), or 0.
UINT FocusLeftBox()
{
    const MSG* pMsg = CWnd::GetCurrentMessage();
    if (!pMsg || pMsg->message != WM_COMMAND)
        return 0;
    const UINT nCode = HIWORD(pMsg->wParam);
    return nCode == EN_KILLFOCUS || nCode == CBN_KILLFOCUS ? LOWORD(pMsg->wParam) : 0;
}

// A box's text as the refusal of its value names it: a number in every digit that tells it apart and
// no more ("1e+308" for the 309 digits a box writes it in, "0" for "0.000"), any other text as it is.
CString ShownNumber(const CString& strText)
{
    const char* pszText = strText;
    char* pszEnd = NULL;
    const double dValue = std::strtod(pszText, &pszEnd);
    if (pszEnd == pszText || *pszEnd != '\0')
        return strText;
    return StoredNumberText(dValue);
}

}  // namespace

BOOL CCaltPageDlg::HoldsTypedText(CWnd* pBox)
{
    // A check box or a radio button keeps no modified flag: it holds the person's choice while it
    // shows what they checked there.
    const LRESULT nCode = pBox->SendMessage(WM_GETDLGCODE);
    if ((nCode & DLGC_BUTTON) && !(nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return qelt::HoldsEnteredValue(pBox->m_hWnd);
    return pBox->SendMessage(EM_GETMODIFY) != 0;
}

BOOL CCaltPageDlg::CheckEditDouble(UINT nID, double& dValue, const double& dUpper,
                                   const double& dLower, const int& nDecimals)
{
    return CheckEditNumber(nID, dValue, dUpper, dLower, nDecimals, FALSE);
}

BOOL CCaltPageDlg::CheckEditCount(UINT nID, double& dValue, const double& dUpper, const double& dLower)
{
    return CheckEditNumber(nID, dValue, dUpper, dLower, 0, TRUE);
}

BOOL CCaltPageDlg::CheckRangesBeforeCalculation(CStringArray& arrErrors)
{
    const int nErrors = arrErrors.GetSize();
    m_pRangeRefusals = &arrErrors;
    OnDataChange();
    m_pRangeRefusals = NULL;
    return arrErrors.GetSize() == nErrors;
}

BOOL CCaltPageDlg::AcceptsLeaving()
{
    m_bLeavingPage = TRUE;
    const BOOL bAccepted = OnDataChange();
    m_bLeavingPage = FALSE;
    return bAccepted;
}

BOOL CCaltPageDlg::CheckEditNumber(UINT nID, double& dValue, const double& dUpper, const double& dLower,
                                   const int& nDecimals, BOOL bWhole)
{
    if (g_VuskMainInfo.m_bSkipEditCheck)
        return TRUE;
    // As the focus leaves a box, that box alone is tested: what another box holds (a stored value)
    // is for the input check to name, with its own box.
    const UINT nLeftBox = FocusLeftBox();
    if (!m_pRangeRefusals && nLeftBox != 0 && nLeftBox != nID)
        return TRUE;
    CWnd* pEdit = Control(nID, "CheckEditDouble");
    if (!pEdit || !pEdit->IsWindowEnabled() || !pEdit->IsWindowVisible())
        return TRUE;
    // As the focus leaves a box or the page is left for another tab, a box is tested only while it
    // holds what the person typed: a value that the page put there (a stored one out of range) is
    // for the input check to name with its box, not for a notice that would put a bound in its place.
    if (!m_pRangeRefusals && (nLeftBox == nID || m_bLeavingPage) && !HoldsTypedText(pEdit))
        return TRUE;

    CString strText;
    pEdit->GetWindowText(strText);
    double dParsed = 0.0;
    if (CheckDouble(strText, dParsed, dUpper, dLower) && (!bWhole || dParsed == (double)(long long)dParsed)) {
        // A box nobody typed into that shows the value leaves it with every digit it has.
        if (NumberFromBox(pEdit, dValue) != dValue)
            dValue = dParsed;
        return TRUE;
    }

    if (m_pRangeRefusals) {
        CString strBound = bWhole ? StoredIntRangeBound((int)dLower, (int)dUpper) : StoredRangeBound(dLower, dUpper);
        m_pRangeRefusals->Add(StoredValueMessage(qelt::ControlLabel(pEdit->m_hWnd), ShownNumber(strText), strBound));
        return FALSE;
    }

    CString strMessage;
    if (bWhole)
        strMessage.Format("请输入一个在%d与%d之间的整数", (int)dLower, (int)dUpper);
    else
        strMessage.Format("请输入一个在%s与%s之间的实数", (LPCTSTR)ftos(dLower), (LPCTSTR)ftos(dUpper));

    // The old value goes back into the range; a value that is not a number at all becomes the
    // upper bound, so that the box never shows anything but a number within the bounds.
    if (!(dValue <= dUpper))
        dValue = dUpper;
    if (!(dValue >= dLower))
        dValue = dLower;

    CString strValue;
    if (nDecimals < 0) {
        strValue = ftos(dValue);
    } else {
        CString strFormat;
        strFormat.Format("%%.%df", nDecimals);
        strValue.Format(strFormat, dValue);
    }
    pEdit->SetWindowText(strValue);

    CCheckPromptDlg dlgPrompt;
    dlgPrompt.m_nMode = CHECK_PROMPT_NOTICE;
    dlgPrompt.m_strMessage = strMessage;
    dlgPrompt.DoModal();

    pEdit->SetFocus();
    pEdit->SendMessage(EM_SETSEL, 0, strValue.GetLength());
    pEdit->SendMessage(EM_SCROLLCARET);
    return FALSE;
}

int CCaltPageDlg::ShowStoredChoice(UINT nIDFirst, const CString& strStored, const char* const* ppChoices, int nCount)
{
    for (int i = 0; i < nCount; i++) {
        if (strStored == ppChoices[i])
            return i;
    }
    NoteStoredValue(nIDFirst, strStored);
    return -1;
}

void CCaltPageDlg::NoteStoredValue(UINT nID, const CString& strValue, const CString& strBound)
{
    if (CWnd* pControl = Control(nID, "NoteStoredValue"))
        qelt::NoteUnheldValue(pControl->m_hWnd, strValue, strBound);
}

void CCaltPageDlg::NoteStoredValue(UINT nID, int nValue, const CString& strBound)
{
    CString strValue;
    strValue.Format("%d", nValue);
    NoteStoredValue(nID, strValue, strBound);
}

void CCaltPageDlg::NoteFieldFromBox(UINT nID, const void* pField) const
{
    // A missing box is for the reader of its value to report.
    ::NoteFieldFromBox(m_hWnd ? GetDlgItem(static_cast<int>(nID)) : NULL, pField);
}

void CCaltPageDlg::NoteFieldFromCell(UINT nID, int nColumn, int nRow, const void* pField, size_t nSince) const
{
    ::NoteFieldFromCell(m_hWnd ? GetDlgItem(static_cast<int>(nID)) : NULL, nColumn, nRow, pField, nSince);
}

void CCaltPageDlg::TakeEditNumber(UINT nID, double& dField, double dUnit) const
{
    dField = NumberFromBox(m_hWnd ? GetDlgItem(static_cast<int>(nID)) : NULL, dField, dUnit);
    NoteFieldFromBox(nID, &dField);
}

void CCaltPageDlg::TakeEditText(UINT nID, CString& strField) const
{
    strField = GetEditText(nID);
    NoteFieldFromBox(nID, &strField);
}

BOOL CCaltPageDlg::HoldsStoredValue(UINT nID) const
{
    const CWnd* pControl = m_hWnd ? GetDlgItem(static_cast<int>(nID)) : NULL;
    return pControl && qelt::UnheldValue(pControl->m_hWnd).has_value();
}

void CCaltPageDlg::TakeComboBoxText(UINT nID, CString& strField) const
{
    if (HoldsStoredValue(nID))
        return;
    strField = GetComboBoxText(nID);
    NoteFieldFromBox(nID, &strField);
}

void CCaltPageDlg::ShowFlaggedCombo(UINT nID, int nFlag, LPCTSTR lpszFlagText, const CString& strNumber)
{
    SetComboBoxText(nID, nFlag == 1 ? CString(lpszFlagText) : strNumber);
    if (nFlag == 0 || nFlag == 1)
        return;
    NoteStoredValue(nID, nFlag, CString("1（") + lpszFlagText + "）或0（给定值）");
}

void CCaltPageDlg::OnEditKillFocus()
{
    OnDataChange();
}

void CCaltPageDlg::OnCalculate()
{
    UpdateParam();
    if (CheckInput(TRUE))
        Calculate();
    UpdatePage();
}

void CCaltPageDlg::PreSubclassWindow()
{
    // A page is always a child of the tab control, whatever its template says.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME, WS_CHILD);
    CVuskDlg::PreSubclassWindow();
}

BOOL CCaltPageDlg::OnInitDialog()
{
    CVuskDlg::OnInitDialog();
    return TRUE;
}

// Enter and Esc inside a tab never end the page.
void CCaltPageDlg::OnOK()
{
}

void CCaltPageDlg::OnCancel()
{
}
