/*
 * The grid beam's input page: it keeps the support and the two panel-count lists consistent, so
 * that only grids with a coefficient table can be picked, shows the grid's picture, and holds the
 * load and panel sizes within their stored rules. Each list depends on the one before it. A
 * support change refills the horizontal counts, a horizontal change refills the vertical counts,
 * and either ends by redrawing the picture. SetData and GetData move the values to and from
 * CBeamWellParam. A stored choice that no list offers stays untouched in the parameters until
 * CheckData refuses it.
 */
#include "beam/BeamWellBasicDlg.h"

#include <cstdlib>

#include "beam/BeamStoredRules.h"
#include "beam/BeamWellParam.h"
#include "beam/BeamWellPicture.h"
#include "beam/RangedValue.h"
#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "mfc/stdctrl/ComboBox.h"

IMPLEMENT_DYNAMIC(CBeamWellBasicDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CBeamWellBasicDlg, CCaltPageDlg)
    ON_CBN_SELCHANGE(IDC_BW_SUPPORT, OnSupportChange)
    ON_CBN_SELCHANGE(IDC_BW_NOX, OnHorizontalSpanChange)
    ON_CBN_SELCHANGE(IDC_BW_NOY, OnVerticalSpanChange)
    ON_WM_HELPINFO()
    ON_EN_KILLFOCUS(IDC_BW_LOAD, OnKillFocusLoad)
    ON_EN_KILLFOCUS(IDC_BW_DISTA, OnKillFocusDistA)
    ON_EN_KILLFOCUS(IDC_BW_DISTB, OnKillFocusDistB)
END_MESSAGE_MAP()

CBeamWellBasicDlg::CBeamWellBasicDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent), nPictureId(0), m_dLoad(0), m_dDistA(0), m_dDistB(0) {}

CBeamWellBasicDlg::~CBeamWellBasicDlg() { m_bitmap.DeleteObject(); }

BOOL CBeamWellBasicDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    return TRUE;
}

// Compares the shown text with the simple-support label. An empty box also counts as simple, so
// that a refused stored support still leaves the widest count list.
BOOL CBeamWellBasicDlg::OffersSimpleCounts() const {
    const CString strSupport = GetComboBoxText(IDC_BW_SUPPORT);
    return strSupport.IsEmpty() || strSupport == BEAMWELL_SIMPLE;
}

void CBeamWellBasicDlg::FillHorizontalSpanList() {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_BW_NOX));
    if (pCombo == NULL) return;
    pCombo->ResetContent();
    // Simple supports offer 2 … 13 (twelve items), the fixed and half-fixed ones 2 … 5.
    const int nLast = OffersSimpleCounts() ? 13 : 5;
    for (int n = 2; n <= nLast; ++n) {
        CString strCount;
        strCount.Format("%d", n);
        pCombo->AddString(strCount);
    }
    pCombo->SetCurSel(0);
}

// The tables are indexed by the horizontal count, and slots 0 and 1 are unused. For a horizontal
// count of 8 they give 5 … 8.
void CBeamWellBasicDlg::FillVerticalSpanList(int nHorizontal) {
    // The vertical counts that have a table with each horizontal count, 2 … 13 (2 … 9 in all).
    static const int s_nFirst[14] = {0, 0, 2, 2, 2, 2, 4, 4, 5, 5, 6, 7, 7, 8};
    static const int s_nLast[14] = {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 8, 8};
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_BW_NOY));
    CComboBox* pHorizontal = static_cast<CComboBox*>(GetDlgItem(IDC_BW_NOX));
    if (pCombo == NULL || pHorizontal == NULL) return;
    pCombo->ResetContent();
    CString strHorizontal;
    strHorizontal.Format("%d", nHorizontal);
    // A horizontal count that its list does not offer (a refused stored one) bounds nothing: every
    // vertical count that some table has is offered.
    int nFirst = 2, nLast = 9;
    // Only a count that the horizontal list offers (2 … 13) indexes the tables, so a stored count
    // outside that range never reads past them.
    if (pHorizontal->FindStringExact(-1, strHorizontal) >= 0) {
        nFirst = s_nFirst[nHorizontal];
        nLast = s_nLast[nHorizontal];
    }
    for (int n = nFirst; n <= nLast; ++n) {
        // A 4 × 5 grid has a table with simple supports only.
        if (nHorizontal == 5 && n == 4 && !OffersSimpleCounts()) continue;
        CString strCount;
        strCount.Format("%d", n);
        pCombo->AddString(strCount);
    }
    pCombo->SetCurSel(0);
}

void CBeamWellBasicDlg::ShowGridPicture() {
    const int nHorizontal = std::atoi(GetComboBoxText(IDC_BW_NOX));
    const int nVertical = std::atoi(GetComboBoxText(IDC_BW_NOY));
    const int nId = BeamWellPictureId(nVertical, nHorizontal);
    // A grid with no picture id (0) keeps the picture last shown instead of blanking it.
    if (nId != 0) nPictureId = nId;
    ShowBeamWellPicture(*this, m_bitmap, nPictureId);
}

void CBeamWellBasicDlg::CheckStoredChoices(const CBeamWellParam& well, CStringArray& arrErrors) const {
    CString strNox, strNoy;
    strNox.Format("%d", well.nNox);
    strNoy.Format("%d", well.nNoy);
    // The vertical counts are those of the horizontal count shown: judged only when that one is offered.
    const struct {
        UINT nID;
        LPCTSTR lpszLabel;
        CString strValue;
    } choices[] = {{IDC_BW_SUPPORT, "支承条件", well.strAbutType}, {IDC_BW_NOX, "横向跨数", strNox},
                   {IDC_BW_NOY, "纵向跨数", strNoy}};
    for (const auto& choice : choices) {
        CStringArray arrItems;
        GetComboBoxItems(choice.nID, arrItems);
        BOOL bOffered = FALSE;
        for (int i = 0; i < arrItems.GetSize(); ++i) bOffered = bOffered || arrItems[i] == choice.strValue;
        if (bOffered) continue;
        // The message names the stored value and the bound of the items that are offered.
        arrErrors.Add(StoredValueMessage(choice.lpszLabel, choice.strValue, StoredItemsBound(arrItems)));
        // Only the first refusal is reported. The later lists were filled for the choices before
        // them, so judging them against a refused choice would add nothing.
        return;
    }
}

void CBeamWellBasicDlg::OnSupportChange() {
    // The horizontal list must be refilled first, because the vertical list is filled for the
    // count it then selects.
    FillHorizontalSpanList();
    FillVerticalSpanList(std::atoi(GetComboBoxText(IDC_BW_NOX)));
    ShowGridPicture();
}

void CBeamWellBasicDlg::OnHorizontalSpanChange() {
    FillVerticalSpanList(std::atoi(GetComboBoxText(IDC_BW_NOX)));
    ShowGridPicture();
}

void CBeamWellBasicDlg::OnVerticalSpanChange() { ShowGridPicture(); }

BOOL CBeamWellBasicDlg::OnHelpInfo(HELPINFO*) { return TRUE; }

void CBeamWellBasicDlg::TakeRuledValue(UINT nID, double& dValue, const char* pszKey) {
    const STOREDRULE& rule = BeamWellStoredRule(pszKey);
    // The bounds come from the same rule row that CheckInputRanges applies to stored values, so
    // typed and stored values meet one range.
    TakeRangedValue(*this, nID, dValue, rule.dLower, rule.dUpper);
}

void CBeamWellBasicDlg::OnKillFocusLoad() { TakeRuledValue(IDC_BW_LOAD, m_dLoad, "CBeamWellParam//dLoad"); }

void CBeamWellBasicDlg::OnKillFocusDistA() { TakeRuledValue(IDC_BW_DISTA, m_dDistA, "CBeamWellParam//dDistA"); }

void CBeamWellBasicDlg::OnKillFocusDistB() { TakeRuledValue(IDC_BW_DISTB, m_dDistB, "CBeamWellParam//dDistB"); }

void CBeamWellBasicDlg::SetData(CVuskParam* pParam) {
    CBeamWellParam* pWell = static_cast<CBeamWellParam*>(pParam);
    // The support text must be set before the horizontal list is filled, because that list reads
    // it through OffersSimpleCounts.
    SetComboBoxText(IDC_BW_SUPPORT, pWell->strAbutType);
    FillHorizontalSpanList();
    // The stored nNox bounds the vertical counts, because the horizontal box still shows its first
    // item at this point. The next two calls then select the stored counts over the first items.
    FillVerticalSpanList(pWell->nNox);
    SetComboBoxText(IDC_BW_NOX, pWell->nNox);
    SetComboBoxText(IDC_BW_NOY, pWell->nNoy);
    // These members are what a refused edit falls back to, so they must hold the stored values
    // before the boxes show them.
    m_dDistA = pWell->dDistA;
    m_dDistB = pWell->dDistB;
    m_dLoad = pWell->dLoad;
    SetEditText(IDC_BW_DISTA, m_dDistA);
    SetEditText(IDC_BW_DISTB, m_dDistB);
    SetEditText(IDC_BW_LOAD, m_dLoad);
    SetEditText(IDC_BW_NUMBER, pWell->strNumber);
    ShowGridPicture();
}

void CBeamWellBasicDlg::GetData(CVuskParam* pParam) {
    CBeamWellParam* pWell = static_cast<CBeamWellParam*>(pParam);
    // A stored choice that its list does not offer shows no item and stays, for the input check.
    if (!GetComboBoxText(IDC_BW_SUPPORT).IsEmpty()) TakeComboBoxText(IDC_BW_SUPPORT, pWell->strAbutType);
    if (!GetComboBoxText(IDC_BW_NOX).IsEmpty())
        TakeExchanged(IDC_BW_NOX, pWell->nNox, std::atoi(GetComboBoxText(IDC_BW_NOX)));
    if (!GetComboBoxText(IDC_BW_NOY).IsEmpty())
        TakeExchanged(IDC_BW_NOY, pWell->nNoy, std::atoi(GetComboBoxText(IDC_BW_NOY)));
    TakeEditNumber(IDC_BW_DISTA, pWell->dDistA);
    TakeEditNumber(IDC_BW_DISTB, pWell->dDistB);
    TakeEditNumber(IDC_BW_LOAD, pWell->dLoad);
    TakeEditText(IDC_BW_NUMBER, pWell->strNumber);
    // The picture id is passed on unstored, for the page that shows it.
    pWell->nPictureId = nPictureId;
}

BOOL CBeamWellBasicDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    const CBeamWellParam* pWell = static_cast<const CBeamWellParam*>(pParam);
    // Only the errors added by this page decide its result, not the ones already collected.
    const int nErrors = arrErrors.GetSize();
    CheckStoredChoices(*pWell, arrErrors);
    pWell->CheckInputRanges(arrErrors);
    if (arrErrors.GetSize() > nErrors) return FALSE;
    LPCTSTR lpszTable = NULL;
    BOOL bSixRow = TRUE;
    // With no table, the check passes, and Calculate reports the missing table with its message.
    if (!pWell->FindCoefTable(&lpszTable, &bSixRow)) return TRUE;  // the calculation says why
    // A ratio outside the table's rows is only a warning, yet the page still returns FALSE.
    if (!pWell->IsRatioInTable(bSixRow)) {
        arrWarnings.Add("跨度比b/a不合理,会导致查表失败!");
        return FALSE;
    }
    return TRUE;
}
