// CCaltWorkDlg: the buttons, the host's messages, the stored parameters, the input test and
// closing.
#include <cstring>
#include <vector>

#include "framework/CaltPageDlg.h"
#include "framework/CaltWorkDlg.h"
#include "framework/CheckPromptDlg.h"
#include "framework/StoredRule.h"
#include "framework/UnheldValues.h"
#include "host/CommandReports.h"
#include "host/Store.h"
#include "host/VuskMainInfo.h"
#include "host/YorWord.h"
#include "mfc/user/ControlList.h"

CString CCaltWorkDlg::GetKeyPrefix() const
{
    return CString(m_pParam->GetRuntimeClass()->m_lpszClassName) + "/";
}

void CCaltWorkDlg::LoadParams()
{
    if (m_pParam)
        m_pParam->ReadParam(GetKeyPrefix());
}

void CCaltWorkDlg::SaveParams()
{
    if (!m_pParam || !m_pCurPage || !m_pCurPage->m_hWnd)
        return;
    // The input pages first, as they show the values; then the page shown, whose choices (a result
    // page's bars) come after the input they were made on.
    if (m_pCurPage->GetPageKind() != CALT_PAGE_INPUT)
        TakeValuesAsInputPagesShow();
    m_pCurPage->GetData(m_pParam);
    qelt::host::StoreBatch batch;  // the whole walk in one transaction
    m_pParam->WriteParam(GetKeyPrefix());
}

void CCaltWorkDlg::TakeValuesAsInputPagesShow()
{
    for (int i = 0; i < m_arrPages.GetSize(); i++) {
        const _tagCaltPage& page = m_arrPages[i];
        if (page.pPage->GetPageKind() != CALT_PAGE_INPUT || !CreatePageWindow(page))
            continue;
        page.pPage->SetData(m_pParam);
        page.pPage->GetData(m_pParam);
        page.pPage->DestroyWindow();
    }
}

namespace {

// Whether the member's state disables or hides the control (a factor that a section's size does not
// offer, ρ'min of a single-reinforced section, a box that no page shows): what it shows is no input,
// for the page and the calculation to work out anew or to leave as stored.
BOOL IsControlOfNoInput(CWnd* pControl)
{
    return pControl && (!pControl->IsWindowEnabled() || !(pControl->GetStyle() & WS_VISIBLE));
}

// Whether the page's control of a refused stored value takes that value now: shown and enabled, and
// for a number, not showing the text that stands for its flag's 1 in its place ("自动计算"), when the
// number is worked out anew. A control that the page lacks is taken to (its refusal stands).
BOOL TakesStoredValue(CWnd* pPage, const STOREDRULE& rule)
{
    CWnd* pControl = pPage->GetDlgItem(static_cast<int>(rule.nControl));
    if (!pControl)
        return TRUE;
    if (IsControlOfNoInput(pControl))
        return FALSE;
    // A box the person typed into holds their value, not the stored one: the page's own check
    // judges what was typed, by the same rule.
    if (CCaltPageDlg::HoldsTypedText(pControl))
        return FALSE;
    const STOREDRULE* pFlag = rule.nSort == STORED_NUMBER ? FindStoredRuleOfControl(rule.nDialog, rule.nControl, STORED_FLAG) : NULL;
    if (pFlag && pFlag->ppChoices && pFlag->nChoices == 2) {
        CString strText;
        pControl->GetWindowText(strText);
        if (strText == pFlag->ppChoices[1])
            return FALSE;
    }
    return TRUE;
}

// The window that shows template nDialog's controls on a page made from template nIDPage: the page
// itself, or a panel that it holds (the irregular slab's pages hold theirs); NULL where it shows none.
CWnd* WindowOfTemplate(CWnd* pPage, UINT nIDPage, UINT nDialog)
{
    if (nDialog == nIDPage)
        return pPage;
    for (HWND hChild = ::GetWindow(pPage->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CDialog* pPanel = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hChild));
        if (!pPanel)
            continue;
        if (CWnd* pShowing = WindowOfTemplate(pPanel, pPanel->m_nIDHelp, nDialog))
            return pShowing;
    }
    return NULL;
}

// The outcome of an input check that refused: a value the store could not read decides the run as
// the store's fault.
qelt::host::CalculationStep RefusedInputStep(BOOL bUnread)
{
    return bUnread ? qelt::host::CalculationStep::UnreadValueRefused : qelt::host::CalculationStep::InputRefused;
}

}  // namespace

BOOL CCaltWorkDlg::IsNoInputInMembersState(const STOREDRULE& rule, CString* pGivenLabel)
{
    // What any input page offers is input, whichever page is shown. A panel that a page holds shows
    // or hides its tools by the tab shown, not by the member's state (the irregular slab's drawing
    // panel hides its load kind on the outline's tab, and everywhere until its tab is laid out): only
    // a panel's control disabled is no input. A record's value (a span's, a load's) is read with its
    // record, whichever of the record's boxes its editor shows at the moment: it is input.
    if (std::strchr(rule.lpszKey, '#'))
        return FALSE;
    BOOL bShown = FALSE;
    BOOL bInput = FALSE;
    for (int i = 0; i < m_arrPages.GetSize() && !bInput; i++) {
        const _tagCaltPage& page = m_arrPages[i];
        if (page.pPage->GetPageKind() != CALT_PAGE_INPUT)
            continue;
        const BOOL bCurrent = page.pPage == m_pCurPage && m_pCurPage->m_hWnd;
        if (!bCurrent) {
            if (!CreatePageWindow(page))
                continue;
            page.pPage->SetData(m_pParam);
        }
        CWnd* pShowing = WindowOfTemplate(page.pPage, page.nIDTemplate, rule.nDialog);
        CWnd* pControl = pShowing ? pShowing->GetDlgItem(static_cast<int>(rule.nControl)) : NULL;
        if (pControl) {
            bShown = TRUE;
            const BOOL bNoInput = pShowing != page.pPage ? !pControl->IsWindowEnabled() : IsControlOfNoInput(pControl);
            bInput = StoredRuleAppliesOnPage(rule, pShowing) && !bNoInput;
            if (bInput && pGivenLabel && !rule.lpszLabel)
                *pGivenLabel = qelt::ControlGivenLabel(pControl->m_hWnd);
        }
        if (!bCurrent)
            page.pPage->DestroyWindow();
    }
    return bShown && !bInput;
}

BOOL CCaltWorkDlg::AddUnreadValueRefusals(CStringArray& arrRefusals)
{
    const int nBefore = arrRefusals.GetSize();
    // The parameters, and the drawing's values that a page reads as its input (the embedded part keeps
    // all of its values there).
    for (const qelt::host::StoreSpace space : {qelt::host::StoreSpace::Parameters, qelt::host::StoreSpace::Drawing}) {
        for (const qelt::host::UnreadStoredValue& unread : qelt::host::UnreadStoredValues(space)) {
            const STOREDRULE* pRule = FindStoredRule(unread.key.c_str());
            if (pRule && pRule->nSort == STORED_RESULT) {
                // Worked out anew by the calculation (the parameters' results are let go as read).
                qelt::host::ForgetUnreadStoredValue(space, unread.key);
                continue;
            }
            CString strGivenLabel;
            const BOOL bRead = !pRule || !IsNoInputInMembersState(*pRule, &strGivenLabel);
            qelt::host::NoteUnreadValueRead(space, unread.key, bRead);
            if (!bRead)
                continue;
            CString strRefusal;
            if (m_pCurPage && m_pCurPage->m_hWnd)
                strRefusal = m_pCurPage->UnreadValueRefusal(unread.key.c_str(), DescribedStoredValue(unread.found));
            if (strRefusal.IsEmpty())
                strRefusal = CheckUnreadStoredValue(unread.key.c_str(), unread.found, strGivenLabel);
            if (!strRefusal.IsEmpty())
                arrRefusals.Add(strRefusal);
        }
    }
    return arrRefusals.GetSize() > nBefore;
}

void CCaltWorkDlg::AddStoredValueRefusals(CStringArray& arrRefusals, BOOL bCurrentPageOnly)
{
    const std::vector<qelt::host::StoredValueRefusal> refused = qelt::host::StandingStoredValueRefusals();
    std::vector<BOOL> onPage(refused.size(), FALSE);
    std::vector<BOOL> named(refused.size(), FALSE);  // a panel that several pages hold names its values once
    for (int i = 0; i < m_arrPages.GetSize(); i++) {
        const _tagCaltPage& page = m_arrPages[i];
        const BOOL bCurrent = page.pPage == m_pCurPage && m_pCurPage->m_hWnd;
        if (page.pPage->GetPageKind() != CALT_PAGE_INPUT || (bCurrentPageOnly && !bCurrent))
            continue;
        if (!bCurrent) {
            if (!CreatePageWindow(page))
                continue;
            page.pPage->SetData(m_pParam);
        }
        CDWordArray arrNamed;
        for (size_t r = 0; r < refused.size(); r++) {
            const STOREDRULE* pRule = FindStoredRule(refused[r].key.c_str());
            CWnd* pShowing = pRule ? WindowOfTemplate(page.pPage, page.nIDTemplate, pRule->nDialog) : NULL;
            if (!pShowing)
                continue;
            onPage[r] = TRUE;
            if (!StoredRuleAppliesOnPage(*pRule, pShowing) ||
                IsControlOfNoInput(pShowing->GetDlgItem(static_cast<int>(pRule->nControl)))) {
                // The setting chosen in the run does not read the value (μ of a plastic slab, a factor
                // whose check box is off), or its control is no input: nothing is refused, nor what
                // the control holds (a list's text it does not offer, a flag out of 0 and 1).
                arrNamed.Add(pRule->nControl);
            } else if (TakesStoredValue(pShowing, *pRule)) {
                if (!named[r])
                    arrRefusals.Add(refused[r].refusal.c_str());
                named[r] = TRUE;
                arrNamed.Add(pRule->nControl);
            }
        }
        AddUnheldValueRefusals(page.pPage, arrRefusals, &arrNamed);
        if (!bCurrent)
            page.pPage->DestroyWindow();
    }
    // A refused value that no input page shows cannot be judged by its control: it stands.
    for (size_t r = 0; r < refused.size() && !bCurrentPageOnly; r++) {
        if (!onPage[r])
            arrRefusals.Add(refused[r].refusal.c_str());
    }
}

int CCaltWorkDlg::RunCalculate()
{
    if (!m_pParam)
        return 0;
    qelt::host::CalculationStepScope step;
    CStringArray arrRefusals;
    const BOOL bUnread = AddUnreadValueRefusals(arrRefusals);
    AddStoredValueRefusals(arrRefusals, FALSE);
    int nResult = 0;
    if (arrRefusals.GetSize() > 0) {
        TellErrors(arrRefusals);
        step.Note(RefusedInputStep(bUnread));
    } else {
        nResult = m_pParam->Calculate();
        step.Note(nResult ? qelt::host::CalculationStep::Calculated : qelt::host::CalculationStep::CalculationRefused);
    }
    // The reports of an earlier calculation do not stand beside input that it refused.
    if (!nResult) {
        m_pParam->wordC.InitData();
        m_pParam->wordS.InitData();
    }
    return nResult;
}

// The reports are the calculation's last part: what a report's own check shows (a crack too wide)
// is the calculation's outcome, as what Calculate shows is, and a report it leaves empty ends the run
// as a calculation that gave no result.
void CCaltWorkDlg::BuildReports()
{
    qelt::host::CalculationStepScope step;
    m_pParam->wordC.InitData();
    m_pParam->BuildWordC();
    m_pParam->wordS.InitData();
    m_pParam->BuildWordS();
}

BOOL CCaltWorkDlg::CheckPageData(CStringArray& arrWarnings, CStringArray& arrErrors)
{
    if (!m_pParam || !m_pCurPage)
        return TRUE;
    return m_pCurPage->CheckData(m_pParam, arrWarnings, arrErrors);
}

// One numbered line per text; the continuation lines of a text are indented by four blanks.
static CString NumberedLines(const CStringArray& arrTexts)
{
    CString strMessage;
    for (int i = 0; i < arrTexts.GetSize(); i++) {
        CString strText = arrTexts[i];
        strText.Replace("\r", "\n");
        strText.Replace("\n\n", "\n");
        strText.Replace("\n", "\r\n    ");
        strMessage.AppendFormat("%d.  ", i + 1);
        strMessage += strText + "\r\n";
    }
    return strMessage;
}

void CCaltWorkDlg::TellErrors(const CStringArray& arrErrors)
{
    CCheckPromptDlg dlgPrompt;
    dlgPrompt.m_nMode = CHECK_PROMPT_ERRORS;
    dlgPrompt.m_strMessage = NumberedLines(arrErrors);
    dlgPrompt.DoModal();
}

BOOL CCaltWorkDlg::CheckInput(BOOL bShowPrompt)
{
    qelt::host::CalculationStepScope step;
    CStringArray arrWarnings;
    CStringArray arrErrors;
    // A stored value that its rule refuses, and a value the page's controls cannot hold, are refused
    // before the page's own check, which would judge what the controls show in its place: no check
    // works on a refused value. A change to another input page is never refused for them, so that
    // the engineer reaches the box of each: while the page left holds one, its own check waits, and
    // every calculation refuses them still.
    const BOOL bChangesPage = ChangesToInputPage();
    const BOOL bUnread = !bChangesPage && AddUnreadValueRefusals(arrErrors);
    if (m_pCurPage && m_pCurPage->GetPageKind() == CALT_PAGE_INPUT)
        AddStoredValueRefusals(arrErrors, bChangesPage);
    if (bChangesPage && arrErrors.GetSize() > 0)
        return TRUE;
    const BOOL bResult = arrErrors.GetSize() == 0 ? CheckPageData(arrWarnings, arrErrors) : FALSE;
    const BOOL bErrors = arrErrors.GetSize() > 0;
    BOOL bPassed = bResult;
    if (bErrors) {
        TellErrors(arrErrors);
        bPassed = FALSE;
    } else if (!bResult && bShowPrompt) {
        CCheckPromptDlg dlgPrompt;
        dlgPrompt.m_nMode = CHECK_PROMPT_ASK;
        dlgPrompt.m_strMessage = NumberedLines(arrWarnings);
        bPassed = dlgPrompt.DoModal() != IDOK;
    }
    if (!bPassed)
        step.Note(RefusedInputStep(bUnread));
    return bPassed;
}

void CCaltWorkDlg::OnCalculate()
{
    if (!m_pParam)
        return;
    SaveParams();
    if (!CheckInput(TRUE))
        return;
    if (RunCalculate()) {
        if (m_pCurPage && m_pCurPage->m_strTitle == "绘图预览")
            m_pCurPage->GetData(m_pParam);
        BuildReports();
    }
    if (m_pCurPage)
        m_pCurPage->SetData(m_pParam);
}

int CCaltWorkDlg::CalculateAll()
{
    if (!m_pParam)
        return 0;
    SaveParams();
    if (!CheckInput(TRUE))
        return 0;

    // Outside modes 0 and 1 only an input page calculates; elsewhere the passed test is enough.
    int nCalculated = 1;
    if (m_nDlgType == 0 || m_nDlgType == 1 || (m_pCurPage && m_pCurPage->GetPageKind() == CALT_PAGE_INPUT))
        nCalculated = RunCalculate();
    if (nCalculated == 0)
        return 0;

    BuildReports();
    m_pParam->GetListData();
    return 1;
}

LRESULT CCaltWorkDlg::OnCalculateAll(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return CalculateAll();
}

void CCaltWorkDlg::OnAddToList()
{
    if (g_VuskMainInfo.CommandInFrame()) {
        g_VuskMainInfo.AddCommandToList();
        return;
    }
    if (CalculateAll() != 1)
        return;
    CYorWord word(1, 1);
    if (!word.BIsEmpty())
        m_pParam->wordC.WriteToWord(&word);
}

int CCaltWorkDlg::RestoreDefault()
{
    if (!m_pParam)
        return 0;
    {
        // The engineer discards the member: a record of it whose stored value could not be read
        // (a span, a load) feeds nothing any more.
        qelt::host::RecordDeletion deletion;
        m_pParam->InitDefaultParam();
    }
    // The defaults stand for every parameter as typed values would, a value of another kind's among them.
    qelt::host::LiftStoredValues(qelt::host::StoreSpace::Parameters);
    if (m_arrPages.GetSize() == 0)
        return 1;
    if (m_ctrlTab.GetCurSel() != 0)
        SwitchToPage(0);
    if (m_pCurPage)
        m_pCurPage->SetData(m_pParam);
    LayoutPage(0, FALSE);
    m_ctrlTab.SetCurSel(0);
    return 1;
}

void CCaltWorkDlg::OnRestoreDefault()
{
    RestoreDefault();
}

LRESULT CCaltWorkDlg::OnHostRestoreDefault(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return RestoreDefault();
}

void CCaltWorkDlg::OnRefreshList()
{
    g_VuskMainInfo.RefreshCurCommand();
}

// A page that does not answer WM_HELP passes it on to its parent and so back here; the guard
// keeps that from going round for ever.
BOOL CCaltWorkDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (m_bInHelp)
        return FALSE;
    if (m_pParam) {
        if (m_arrPages.GetSize() == 0)
            return FALSE;
        m_pParam->OnHelpInfo(pHelpInfo);
        return TRUE;
    }
    if (m_arrPages.GetSize() != 1 || !m_pCurPage || !m_pCurPage->m_hWnd)
        return FALSE;
    m_bInHelp = TRUE;
    m_pCurPage->SendMessage(WM_HELP, 0, (LPARAM)pHelpInfo);
    m_bInHelp = FALSE;
    return TRUE;
}

void CCaltWorkDlg::OnHelp()
{
    HELPINFO info = {};
    info.cbSize = sizeof(HELPINFO);
    info.iContextType = HELPINFO_WINDOW;
    info.hItemHandle = m_hWnd;
    info.dwContextId = 0;
    OnHelpInfo(&info);
}

void CCaltWorkDlg::ClearPages()
{
    SaveParams();
    m_arrPages.RemoveAll();
    if (m_ctrlTab.m_hWnd)
        m_ctrlTab.DeleteAllItems();
}

// "关闭", Esc and the close box. The parameters are stored unless the dialog sits in the host's
// frame, which then stores them when it destroys the dialog.
void CCaltWorkDlg::OnCancel()
{
    const BOOL bStaysInFrame = g_VuskMainInfo.GetCaltDlgType() == 0 && m_nWorkDlgFlag == 0 &&
                               g_VuskMainInfo.CommandInFrame();
    if (!bStaysInFrame)
        ClearPages();
    CVuskWorkDlg::OnCancel();
}

BOOL CCaltWorkDlg::DestroyWindow()
{
    if (m_nDlgType == 0)
        ClearPages();
    if (m_pCurPage && m_pCurPage->m_hWnd)
        m_pCurPage->DestroyWindow();
    return CVuskWorkDlg::DestroyWindow();
}
