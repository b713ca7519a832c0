/*
 * Runs the lifting-ring page: it reads the bar diameter and the ring's outside length, inner
 * diameter and anchored length into the Sub8 record, then shows the ring's load. The diameter
 * comes from a fixed list. The outside length lw is read by hand against the stored rule's bounds,
 * and db and ln are bounded by d and lw, so lw is read before them. ShowPageResults gets the load
 * for d through GetRingLoad into m_fRingLoad and writes it, to two decimals, into the parent's N
 * box.
 */
#include "embed/PreComSub8Dlg.h"

#include <algorithm>
#include <cstdlib>

#include "embed/EmbedCtrlReaders.h"
#include "embed/EmbedInputMessage.h"
#include "embed/EmbedLiftingRing.h"
#include "embed/EmbedPicture.h"
#include "embed/PreComStoredRules.h"
#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"

IMPLEMENT_DYNAMIC(CPreComSub8Dlg, CPreComPage)

BEGIN_MESSAGE_MAP(CPreComSub8Dlg, CPreComPage)
    ON_CBN_SELCHANGE(IDC_P8_D, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P8_DB, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P8_LN, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P8_LW, OnInputChange)
END_MESSAGE_MAP()

CPreComSub8Dlg::CPreComSub8Dlg() : CPreComPage(IDD) {}

BOOL CPreComSub8Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CPreComSub8& g = m_pParam->m_Sub8;
    FillCombo(IDC_P8_D, {"8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23",
                         "24", "25", "26", "27", "28", "30", "32", "34"});
    CString strD;
    strD.Format("%d", g.m_nSteelD);
    SelectText(IDC_P8_D, strD);
    ShowStored({{IDC_P8_DB, g.m_nSteelDb}, {IDC_P8_LW, g.m_nSteelLw}, {IDC_P8_LN, g.m_nSteelLn}});
    ReadStoredInputs();
    return TRUE;
}

void CPreComSub8Dlg::ReadInputs() {
    CPreComSub8& g = m_pParam->m_Sub8;
    // The selected text is parsed with atoi; with no selection the stored d is kept.
    if (SelectedIndex(IDC_P8_D) >= 0) {
        g.m_nSteelD = std::atoi(SelectedText(IDC_P8_D));
        LinkBox(IDC_P8_D, &g.m_nSteelD);
    }
    const int d = g.m_nSteelD;
    // The outside length reads as a whole number from 1 up; a refused text brings the stored one back.
    if (IsEnabled(IDC_P8_LW)) {
        CString strText;
        GetDlgItemText(IDC_P8_LW, strText);
        // nRead starts at the stored length, and the bounds come from the stored rule truncated to
        // integers. GetCtrlInt takes the upper bound before the lower.
        int nRead = g.m_nSteelLw;
        const STOREDRULE& rule = PreComBoxRule(IDD, IDC_P8_LW);
        const int nLower = static_cast<int>(rule.dLower), nUpper = static_cast<int>(rule.dUpper);
        const BOOL bRead = GetCtrlInt(strText, nRead, nUpper, nLower);
        // A parsed value is stored and linked only when KeepStoredRefusal returns FALSE for it.
        if (bRead && !KeepStoredRefusal(IDC_P8_LW, FALSE, strText, CString())) {
            g.m_nSteelLw = nRead;
            LinkBox(IDC_P8_LW, &g.m_nSteelLw);
        } else if (!bRead && !KeepStoredRefusal(IDC_P8_LW, TRUE, strText, StoredIntRangeBound(nLower, nUpper))) {
            // A refused text brings back the stored length clamped into the rule's range: with
            // bounds 1 and 500, a stored 600 becomes 500. The clamped value is shown and the range
            // message is given.
            g.m_nSteelLw = std::clamp(g.m_nSteelLw, nLower, nUpper);
            ShowInt(IDC_P8_LW, g.m_nSteelLw);
            TellRefusal(this, IDC_P8_LW, GetIntRangeMessage(nLower, nUpper));
        }
    }
    // db runs from 3d to 2·lw: d = 12 and lw = 100 give 36..200.
    ReadInt(IDC_P8_DB, g.m_nSteelDb, {EmbedLower(3 * d), EmbedUpper(2 * g.m_nSteelLw)});
    // ln is at least 30d: d = 12 gives 360.
    ReadInt(IDC_P8_LN, g.m_nSteelLn, {EmbedLower(30 * d)});
}

// Fills m_fRingLoad for the record's diameter and returns it.
float CPreComSub8Dlg::GetRingLoad() {
    ::GetRingLoad(m_pParam->m_Sub8.m_nSteelD, m_fRingLoad);
    return m_fRingLoad;
}

void CPreComSub8Dlg::ShowPageResults() {
    // The load goes into the parent dialog's box; without a parent nothing is computed or shown.
    CWnd* pMain = GetParent();
    if (!pMain) return;
    GetRingLoad();
    CString strLoad;
    strLoad.Format("%.2f", static_cast<double>(m_fRingLoad));
    pMain->SetDlgItemText(IDC_PRECOM_N, strLoad);
}

void CPreComSub8Dlg::OnInputChange() {
    ReadAndShow();
}

void CPreComSub8Dlg::DrawPlan() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB8_PLAN));
    if (!pic.IsReady()) return;
    // The concrete face, and the ring in red: two legs 20 px apart, 50 px into the concrete above the
    // face and 50 px out below it, closed below by an arc.
    pic.Line(-50, 0, 50, 0);
    pic.Ring(-10, 10, -50, 50);
    // The db dimension between the legs has no label of its own; the text beside it names it.
    pic.Dimension(-10, -53, 10, -53, "");
    pic.Text(14, -56, "db");
    pic.Dimension(-18, -50, -18, 0, "ln");
    pic.Dimension(-18, 0, -18, 50, "lw");
}
