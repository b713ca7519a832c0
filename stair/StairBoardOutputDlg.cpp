/*
 * Shows the plate stair's calculated reinforcement and lets the person choose the bars. SetData
 * copies the required areas, the two bar option lists, the slab case and the saved bar choices
 * from the parameters; when any option exists, FillPage fills the two lists and the six diameter
 * and spacing combo pairs. Picking a list row (ApplyRow) or a combo item (OnSelChangeBar) updates
 * the linked bars, the shown area, the matching row and bar 4, which is derived from bar 1. When
 * the serviceability check is on, those picks also rerun the deflection and crack-width checks.
 * GetData writes the combo numbers and selected schemes back, and CheckData adds warnings for
 * short or off-cover bars. The schematic slide is redrawn in the picture frame on each paint
 * through a client DC held in m_pFrameDC.
 */
#include "stair/StairBoardOutputDlg.h"

#include <cstdlib>
#include <vector>

#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/DataExchange.h"
#include "mfc/gdi/GdiApi.h"
#include "stair/StairBarNotation.h"

namespace {

// The combo boxes of bars 1 to 6: diameter and spacing.
const UINT kDiaIDs[6] = {IDC_SB_DIA1, IDC_SB_DIA2, IDC_SB_DIA3, IDC_SB_DIA4, IDC_SB_DIA5, IDC_SB_DIA6};
// Index i of both arrays is bar i+1, so index 3 is bar 4, the distribution bar, whose spacings run
// on a coarser series.
const UINT kSpaceIDs[6] = {IDC_SB_SPACE1, IDC_SB_SPACE2, IDC_SB_SPACE3, IDC_SB_SPACE4, IDC_SB_SPACE5, IDC_SB_SPACE6};

const char kNotCalculated[] = "不进行计算!";
const char kPass[] = "满足规范要求!  ";
const char kFail[] = "不满足规范要求!";

// The bar whose combo box nID is (0 to 5), and whether it is the diameter's; -1 for another control.
int BarOfCombo(UINT nID, BOOL& bDiameter) {
    // A control that is neither a diameter nor a spacing box of any bar returns -1 and leaves
    // bDiameter as the caller set it.
    for (int i = 0; i < 6; i++) {
        if (kDiaIDs[i] == nID || kSpaceIDs[i] == nID) {
            bDiameter = kDiaIDs[i] == nID;
            return i;
        }
    }
    return -1;
}

// The series value at a position of a bar's combo box: diameters, spacings 10 to 200, or bar 4's
// spacings 100 to 400.
int SeriesValue(int nBar, BOOL bDiameter, int nPos) {
    // A position of -1, meaning no selection, gives 0, which StairBarArea receives as the changed
    // value.
    if (nPos < 0) return 0;
    if (bDiameter) return nPos < 14 ? g_nStairDiameters[nPos] : 0;
    // Position 2 gives 200 for bar 4 (100 + 50 * 2) and 30 for any other bar (10 + 10 * 2). These
    // are the same series that OnInitDialog writes into the boxes, so a position maps back to its
    // text.
    return nBar == 3 ? 100 + 50 * nPos : 10 + 10 * nPos;
}

}  // namespace

IMPLEMENT_DYNAMIC(CStairBoardOutputDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CStairBoardOutputDlg, CCaltPageDlg)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SB_DIA1, IDC_SB_SPACE6, OnSelChangeBar)
    ON_NOTIFY_RANGE(LVN_ITEMCHANGED, IDC_SB_LIST1, IDC_SB_LIST23, OnListChanged)
    ON_NOTIFY_RANGE(NM_CLICK, IDC_SB_LIST1, IDC_SB_LIST23, OnListChanged)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CStairBoardOutputDlg::CStairBoardOutputDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent),
      m_nKind(STAIR_KIND_A), m_dAs1(0), m_dAs23(0), m_bIsCalRAL(0), m_bSchemeChanged(0),
      m_nChosenDia(0), m_nChosenSpace(0), m_bDeflectionOk(0), m_bCrackOk(0) {
    // Zero stands for no saved bar until SetData copies the stored diameters and spacings.
    for (int i = 0; i < 6; i++) m_nSavedDia[i] = m_nSavedSpace[i] = 0;
}

CStairBoardOutputDlg::~CStairBoardOutputDlg() = default;

void CStairBoardOutputDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SB_LIST23, m_list23);
    DDX_Control(pDX, IDC_SB_LIST1, m_list1);
    DDX_Control(pDX, IDC_SB_NEED23, m_ctrlNeed23);
    DDX_Control(pDX, IDC_SB_NEED1, m_ctrlNeed1);
    DDX_Control(pDX, IDC_SB_DEFLECTION, m_ctrlDeflection);
    DDX_Control(pDX, IDC_SB_CRACKING, m_ctrlCracking);
}

BOOL CStairBoardOutputDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    for (int i = 0; i < 6; i++) {
        CComboBox* pDia = static_cast<CComboBox*>(GetDlgItem(kDiaIDs[i]));
        CComboBox* pSpace = static_cast<CComboBox*>(GetDlgItem(kSpaceIDs[i]));
        CString strItem;
        for (int k = 0; pDia && k < 14; k++) {
            strItem.Format("%d", g_nStairDiameters[k]);
            pDia->AddString(strItem);
        }
        // Bar 4 gets 7 spacings (100 to 400); the other bars get 20 (10 to 200). The indices must
        // stay in step with SeriesValue.
        const int nSpacings = i == 3 ? 7 : 20;
        for (int k = 0; pSpace && k < nSpacings; k++) {
            strItem.Format("%d", SeriesValue(i, FALSE, k));
            pSpace->AddString(strItem);
        }
    }
    m_list1.SetFullRowSel(TRUE);
    m_list23.SetFullRowSel(TRUE);
    PaintSchematic();
    return TRUE;
}

// The slide window's DC pointer is cleared before the client DC it points to is destroyed.
BOOL CStairBoardOutputDlg::DestroyWindow() {
    m_wndSlide.SetDC(NULL);
    m_pFrameDC.reset();
    return CCaltPageDlg::DestroyWindow();
}

void CStairBoardOutputDlg::SetData(CVuskParam* pParam) {
    CStairBoardParam* p = static_cast<CStairBoardParam*>(pParam);
    if (!p) return;
    m_nKind = p->M_STAIR_KIND;
    m_Options1 = p->m_Options1;
    m_Options23 = p->m_Options23;
    m_dAs1 = p->m_dAs1;
    m_dAs23 = p->m_dAs23;
    m_strSteel = p->M_STRSTEEL;
    // The slab case is reloaded from the parameters, but its bar diameter and spacing keep the
    // values the page already held.
    const int nDia = m_slab.nDia, nSpace = m_slab.nSpace;
    m_slab = p->GetSlabCase();
    m_slab.nDia = nDia;
    m_slab.nSpace = nSpace;
    m_bIsCalRAL = p->m_bIsCalRAL;
    m_bSchemeChanged = p->m_bSchemeChanged;
    m_strScheme1 = p->m_strScheme1;
    m_strScheme23 = p->m_strScheme23;
    for (int i = 0; i < 6; i++) {
        m_nSavedDia[i] = p->m_nBarDia[i];
        m_nSavedSpace[i] = p->m_nBarSpace[i];
    }
    // Without any option there is nothing to list, and the page keeps what it showed.
    if (m_Options1.nCount > 0 || m_Options23.nCount > 0) FillPage();
}

void CStairBoardOutputDlg::GetData(CVuskParam* pParam) {
    CStairBoardParam* p = static_cast<CStairBoardParam*>(pParam);
    // Before the page window exists there are no controls to read, and the parameters stay as they
    // were.
    if (!p || !m_hWnd) return;
    for (int i = 0; i < 6; i++) {
        // ComboNumber reads each box's text, so an empty box stores 0.
        TakeExchanged(kDiaIDs[i], p->m_nBarDia[i], ComboNumber(kDiaIDs[i]));
        TakeExchanged(kSpaceIDs[i], p->m_nBarSpace[i], ComboNumber(kSpaceIDs[i]));
    }
    const int nRow1 = m_list1.GetSelectedItem(), nRow23 = m_list23.GetSelectedItem();
    p->m_strScheme1 = nRow1 >= 0 ? m_list1.GetItemText(nRow1, 0) : CString();
    p->m_strScheme23 = nRow23 >= 0 ? m_list23.GetItemText(nRow23, 0) : CString();
    p->m_bSchemeChanged = m_bSchemeChanged;
}

// The error array is not used. Either warning makes the result FALSE.
BOOL CStairBoardOutputDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray&) {
    const CStairBoardParam* p = static_cast<const CStairBoardParam*>(pParam);
    if (!p || !m_hWnd) return TRUE;
    const int nBefore = arrWarnings.GetSize();
    if (p->HasShortBars()) arrWarnings.Add("实配面积小于计算面积");
    if (p->HasBarsOffCover()) arrWarnings.Add("钢筋保护层不满足规范9.2.1");
    return arrWarnings.GetSize() == nBefore;
}

void CStairBoardOutputDlg::FillList(CListCtrlEx& list, const StairBarOptionList& options) {
    // The two columns are added only the first time, when the header has none. Later fills only
    // replace the rows.
    if (list.GetHeaderCtrl() == NULL || list.GetHeaderCtrl()->GetItemCount() == 0) {
        list.InsertColumn(" 方案 ", 0, -1, 15, 0);
        list.InsertColumn("实际面积", 1, -1, 15, 0);
    }
    list.DeleteAllItems();
    CString strArea;
    for (int i = 0; i < options.nCount; i++) {
        list.SetItem(i, 0, StairBarNotation(m_strSteel, options.aDiaSpace[i][0], options.aDiaSpace[i][1], "D"), -1);
        strArea.Format("%.2f", options.aArea[i]);
        list.SetItem(i, 1, strArea, -1);
    }
}

void CStairBoardOutputDlg::FillPage() {
    if (!m_hWnd) return;
    // The check flags are cleared when the serviceability check is off. OnCtlColor reads those
    // flags to colour the two result statics.
    if (m_bIsCalRAL) {
        Recheck();
    } else {
        m_ctrlDeflection.SetWindowText(kNotCalculated);
        m_ctrlCracking.SetWindowText(kNotCalculated);
        m_bDeflectionOk = m_bCrackOk = 0;
    }
    ShowArea(IDC_SB_NEED1, m_dAs1);
    ShowArea(IDC_SB_NEED23, m_dAs23);
    EnableControl(IDC_SB_NEED1, TRUE);
    EnableControl(IDC_SB_NEED23, TRUE);

    FillList(m_list1, m_Options1);
    FillList(m_list23, m_Options23);

    // With no saved scheme and no change by hand, the first row of each list is applied to all its
    // bars, including bars 5 and 6 whatever the kind. Otherwise the saved choices are restored.
    if (m_strScheme1.IsEmpty() && m_strScheme23.IsEmpty() && m_bSchemeChanged == 0) {
        m_list1.SelectItem(0);
        m_list23.SelectItem(0);
        ApplyRow(IDC_SB_LIST1, 0, TRUE);
        ApplyRow(IDC_SB_LIST23, 0, TRUE);
    } else {
        SelectMatchingRow(m_list1, m_nSavedDia[0], m_nSavedSpace[0]);
        SelectMatchingRow(m_list23, m_nSavedDia[1], m_nSavedSpace[1]);
        // Bar 4 is left out because SelectDistributionBar sets it below from bar 1.
        for (int i : {0, 1, 2, 4, 5}) {
            SelectNumber(kDiaIDs[i], m_nSavedDia[i]);
            SelectNumber(kSpaceIDs[i], m_nSavedSpace[i]);
        }
        ShowArea(IDC_SB_HAVE23, StairBarArea(m_nSavedDia[1], m_nSavedSpace[1]));
        ShowArea(IDC_SB_HAVE1, StairBarArea(m_nSavedDia[0], m_nSavedSpace[0]));
    }

    // Bar 5 applies from kind C on, and bar 6 only to kind E.
    const BOOL bBar5 = m_nKind >= STAIR_KIND_C, bBar6 = m_nKind == STAIR_KIND_E;
    EnableControl(IDC_SB_DIA5, bBar5);
    EnableControl(IDC_SB_SPACE5, bBar5);
    EnableControl(IDC_SB_DIA6, bBar6);
    EnableControl(IDC_SB_SPACE6, bBar6);

    SelectDistributionBar();
}

void CStairBoardOutputDlg::SelectDistributionBar() {
    // The need is worked from bar 1's area as its combos now read and from the slab thickness dH.
    const double dMainArea = StairBarArea(ComboNumber(IDC_SB_DIA1), ComboNumber(IDC_SB_SPACE1));
    int nDia = 0, nSpace = 0;
    StairDistributionBar(StairDistributionNeed(dMainArea, m_slab.dH), nDia, nSpace);
    SelectNumber(IDC_SB_DIA4, nDia);
    SelectNumber(IDC_SB_SPACE4, nSpace);
}

void CStairBoardOutputDlg::Recheck() {
    StairSlabCase slab = m_slab;
    slab.nDia = m_nChosenDia;
    slab.nSpace = m_nChosenSpace;
    // The checks run on a copy of the slab case that carries the bar chosen for the span, not the
    // one stored in m_slab.
    m_bDeflectionOk = StairDeflectionCheck(slab, NULL);
    m_bCrackOk = StairCrackWidthCheck(slab, NULL);
    EnableControl(IDC_SB_DEFLECTION, TRUE);
    EnableControl(IDC_SB_CRACKING, TRUE);
    m_ctrlDeflection.SetWindowText(m_bDeflectionOk ? kPass : kFail);
    m_ctrlCracking.SetWindowText(m_bCrackOk ? kPass : kFail);
    m_ctrlDeflection.Invalidate();
    m_ctrlCracking.Invalidate();
}

// bAllBars also sets bar 5 or 6 when the stair kind would not use it.
void CStairBoardOutputDlg::ApplyRow(UINT nListID, int nRow, BOOL bAllBars) {
    CListCtrlEx& list = nListID == IDC_SB_LIST1 ? m_list1 : m_list23;
    int nDia = 0, nSpace = 0;
    // A row whose notation does not parse leaves every box unchanged.
    if (nRow < 0 || !StairParseBarNotation(list.GetItemText(nRow, 0), nDia, nSpace)) return;
    std::vector<int> bars;
    if (nListID == IDC_SB_LIST1) {
        bars = {0};
        if (bAllBars || m_nKind >= STAIR_KIND_C) bars.push_back(4);
    } else {
        bars = {1, 2};
        if (bAllBars || m_nKind == STAIR_KIND_E) bars.push_back(5);
    }
    for (int i : bars) {
        SelectNumber(kDiaIDs[i], nDia);
        SelectNumber(kSpaceIDs[i], nSpace);
    }
    // The shown area is the row's own area text, not a recomputed one.
    SetDlgItemText(nListID == IDC_SB_LIST1 ? IDC_SB_HAVE1 : IDC_SB_HAVE23, list.GetItemText(nRow, 1));
    if (nListID == IDC_SB_LIST1) SelectDistributionBar();
    if (nListID == IDC_SB_LIST1 && m_bIsCalRAL) {
        m_nChosenDia = nDia;
        m_nChosenSpace = nSpace;
        Recheck();
    }
}

void CStairBoardOutputDlg::SelectMatchingRow(CListCtrlEx& list, int nDia, int nSpace) {
    for (int i = 0; i < list.GetItemCount(); i++) {
        int d = 0, s = 0;
        if (StairParseBarNotation(list.GetItemText(i, 0), d, s) && d == nDia && s == nSpace) {
            list.SelectItem(i);
            return;
        }
    }
    // When no row matches, the one selected row is deselected, so the list shows no scheme.
    const int nSelected = list.GetSelectedItem();
    if (nSelected >= 0) list.SetItemState(nSelected, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void CStairBoardOutputDlg::SelectNumber(UINT nID, int nValue) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    CString strValue;
    strValue.Format("%d", nValue);
    const int nIndex = pCombo->FindStringExact(-1, strValue);
    // A value that is not in the list leaves the box's current selection unchanged.
    if (nIndex >= 0) pCombo->SetCurSel(nIndex);
}

int CStairBoardOutputDlg::ComboNumber(UINT nID) const {
    CString strText;
    GetDlgItemText(nID, strText);
    // Text that is empty or not a number gives 0.
    return std::atoi(strText);
}

void CStairBoardOutputDlg::ShowArea(UINT nID, double dArea) {
    CString strText;
    strText.Format("%.2f", dArea);
    SetDlgItemText(nID, strText);
}

void CStairBoardOutputDlg::EnableControl(UINT nID, BOOL bEnable) {
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->EnableWindow(bEnable);
}

void CStairBoardOutputDlg::OnSelChangeBar(UINT nID) {
    BOOL bDiameter = FALSE;
    const int nBar = BarOfCombo(nID, bDiameter);
    // Bar 4 is set only by SelectDistributionBar, so a pick there by hand does not mark the scheme
    // changed.
    if (nBar < 0 || nBar == 3) return;
    m_bSchemeChanged = 1;
    if (nBar > 2) return;  // bars 5 and 6 reach the parameters through GetData

    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    // The changed value comes from the new position through SeriesValue, since the box's text
    // during CBN_SELCHANGE can still be the old one.
    const int nPos = pCombo ? pCombo->GetCurSel() : -1;
    if (nBar == 1) {
        // Bar 3 follows bar 2.
        if (CComboBox* pBar3 = static_cast<CComboBox*>(GetDlgItem(bDiameter ? kDiaIDs[2] : kSpaceIDs[2])))
            pBar3->SetCurSel(nPos);
    }
    // For example, picking position 5 in bar 1's spacing box gives a spacing of 60, paired with
    // the diameter that bar 1's box reads.
    const int nChanged = SeriesValue(nBar, bDiameter, nPos);
    const int nDia = bDiameter ? nChanged : ComboNumber(kDiaIDs[nBar]);
    const int nSpace = bDiameter ? ComboNumber(kSpaceIDs[nBar]) : nChanged;
    const BOOL bSpan = nBar == 0;
    ShowArea(bSpan ? IDC_SB_HAVE1 : IDC_SB_HAVE23, StairBarArea(nDia, nSpace));
    SelectMatchingRow(bSpan ? m_list1 : m_list23, nDia, nSpace);
    if (bSpan) {
        m_nChosenDia = nDia;
        m_nChosenSpace = nSpace;
        SelectDistributionBar();
        if (m_bIsCalRAL) Recheck();
    }
}

void CStairBoardOutputDlg::OnListChanged(UINT nID, NMHDR*, LRESULT* pResult) {
    // This handler runs for both LVN_ITEMCHANGED and NM_CLICK. bAllBars is FALSE here, so bars 5
    // and 6 follow the row only for the kinds that use them.
    CListCtrlEx& list = nID == IDC_SB_LIST1 ? m_list1 : m_list23;
    const int nRow = list.GetSelectedItem();
    if (nRow >= 0) ApplyRow(nID, nRow, FALSE);
    if (pResult) *pResult = 0;
}

HBRUSH CStairBoardOutputDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const UINT nID = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (nCtlColor == CTLCOLOR_STATIC &&
        ((nID == IDC_SB_DEFLECTION && !m_bDeflectionOk) || (nID == IDC_SB_CRACKING && !m_bCrackOk))) {
        pDC->SetTextColor(RGB(255, 0, 0));
        pDC->SetBkMode(TRANSPARENT);
        // A stock brush is returned, so it never needs deleting.
        return static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
    }
    return CCaltPageDlg::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CStairBoardOutputDlg::OnPaint() {
    CPaintDC dc(this);
    PaintSchematic();
}

void CStairBoardOutputDlg::PaintSchematic() {
    CWnd* pFrame = GetDlgItem(IDC_SB_SCHEMATIC);
    if (!pFrame) return;
    // A new client DC replaces the previous one on every paint.
    m_pFrameDC = std::make_unique<CClientDC>(pFrame);
    m_wndSlide.SetDC(m_pFrameDC.get());
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    m_wndSlide.SetLogicBorder(CLogRect(rcClient));
    pFrame->Invalidate();
    pFrame->UpdateWindow();
    m_wndSlide.SetDC(m_pFrameDC.get());
    m_wndSlide.m_bDrawToPicture = 0;
    // The kind's slide is named with "X", the same suffix the input page uses for its selector
    // slides.
    m_wndSlide.ShowSlideWnd(StairSlideLibrary(), StairBoardSlideName(m_nKind, "X"), rcClient);
}

// F1 is reported as handled, so nothing further is done with it.
BOOL CStairBoardOutputDlg::OnHelpInfo(HELPINFO*) { return TRUE; }
