#include "embed/EmbedInputMessage.h"

#include "embed/EmbedInputCorrection.h"
#include "framework/CheckPromptDlg.h"
#include "host/Numbers.h"

UINT GetEditedControl() {
    const MSG* pMsg = CWnd::GetCurrentMessage();
    if (!pMsg || pMsg->message != WM_COMMAND) return 0;
    const UINT nCode = HIWORD(pMsg->wParam);
    return nCode == EN_KILLFOCUS || nCode == EN_CHANGE ? LOWORD(pMsg->wParam) : 0;
}

CString GetIntRangeMessage(int nLower, int nUpper) {
    CString strMessage;
    strMessage.Format(nLower <= nUpper ? "请输入一个在%d与%d之间的整数" : "没有同时不小于%d且不大于%d的整数,请修改其它参数",
                      nLower, nUpper);
    return strMessage;
}

CString GetDoubleRangeMessage(double dLower, double dUpper) {
    CString strMessage;
    strMessage.Format("请输入一个在%s与%s之间的实数", (LPCTSTR)ftos(dLower), (LPCTSTR)ftos(dUpper));
    return strMessage;
}

CString GetIntBoundText(int nLower, int nUpper) {
    CString strText;
    if (nLower > nUpper)
        return GetIntRangeMessage(nLower, nUpper);
    else if (nUpper == EMBED_INT_MAX)
        strText.Format("应不小于%d", nLower);
    else if (nLower == EMBED_INT_MIN)
        strText.Format("应不大于%d", nUpper);
    else
        strText.Format("应在%d与%d之间", nLower, nUpper);
    return strText;
}

CString GetDoubleBoundText(double dLower, double dUpper) {
    CString strText;
    strText.Format("应在%s与%s之间", (LPCTSTR)ftos(dLower), (LPCTSTR)ftos(dUpper));
    return strText;
}

void TellRefusal(CWnd* pDialog, UINT nID, const CString& strMessage) {
    if (nID == 0 || nID != GetEditedControl()) return;
    CCheckPromptDlg dlgPrompt;
    dlgPrompt.m_nMode = CHECK_PROMPT_NOTICE;
    dlgPrompt.m_strMessage = strMessage;
    dlgPrompt.DoModal();
    if (CWnd* pEdit = pDialog->GetDlgItem(nID)) {
        pEdit->SetFocus();
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    }
}
