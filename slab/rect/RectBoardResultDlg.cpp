/*
 * Runs the slab's result page. SetData copies the edges and kind from a CRectBoardParam and, once
 * a calculation has run, the ten moments, the bar areas, the minimum diameter and the scheme array
 * GetSchemes returns; ShowResults then fills the moment boxes and ShowBarSchemes fills the four
 * bar groups. Each group (x and y bottom, x and y support) has a scheme list, a diameter box, a
 * spacing box and required and provided area boxes, reached through kGroups. Edits in a group lead
 * to ShowChosenArea. GetData writes each group's diameter, spacing and provided area back through
 * m_pSchemes.
 */
#include "slab/rect/RectBoardResultDlg.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/DataExchange.h"
#include "slab/rect/RectBoardParam.h"
#include "slab/rect/SlabPageInput.h"
#include "slab/rect/SlabRecords.h"
#include "slab/rect/SlabReportParts.h"

namespace {

// These messages are posted to the page, so the error prompt and the reading of a new spacing run
// only after the notification that raised them has been handled.
const UINT WM_SLAB_INT_ERROR = WM_USER + 1021;
const UINT WM_SLAB_SPACING_CHANGED = WM_USER + 1022;

// The controls of a bar group.
struct BarGroup {
    UINT nList, nDiameter, nSpacing, nRequired, nProvided;
};

// The entries are indexed by the GROUP_ values and must stay in that order, because the index
// GroupOf returns is used as the group.
const BarGroup kGroups[CRectBoardResultDlg::GROUP_COUNT] = {
    {IDC_RBR_LIST_XBOTTOM, IDC_RBR_DIA_XBOTTOM, IDC_RBR_SPACING_XBOTTOM, IDC_RBR_REQUIRED_XBOTTOM,
     IDC_RBR_PROVIDED_XBOTTOM},
    {IDC_RBR_LIST_YBOTTOM, IDC_RBR_DIA_YBOTTOM, IDC_RBR_SPACING_YBOTTOM, IDC_RBR_REQUIRED_YBOTTOM,
     IDC_RBR_PROVIDED_YBOTTOM},
    {IDC_RBR_LIST_XSUPPORT, IDC_RBR_DIA_XSUPPORT, IDC_RBR_SPACING_XSUPPORT, IDC_RBR_REQUIRED_XSUPPORT,
     IDC_RBR_PROVIDED_XSUPPORT},
    {IDC_RBR_LIST_YSUPPORT, IDC_RBR_DIA_YSUPPORT, IDC_RBR_SPACING_YSUPPORT, IDC_RBR_REQUIRED_YSUPPORT,
     IDC_RBR_PROVIDED_YSUPPORT},
};

// The moment boxes in the order of the calculator's ten moments.
const UINT kMomentBoxes[10] = {IDC_RBR_MX,  IDC_RBR_MY,  IDC_RBR_MXMAX, IDC_RBR_MYMAX, IDC_RBR_MOX,
                               IDC_RBR_MOY, IDC_RBR_MXO, IDC_RBR_MYO,   IDC_RBR_MXZ0,  IDC_RBR_MYZ0};

// A scheme list holds this item when it offers nothing. It has no '@', so choosing it makes
// OnSelchangeSchemeList set the spacing to 0.
const char* const kNoScheme = "无可选方案";

// Finds the group whose control of the kind pControl names carries nID. It returns -1 when no
// group has it, and every handler checks for that before indexing kGroups.
int GroupOf(UINT nID, UINT BarGroup::*pControl) {
    for (int g = 0; g < CRectBoardResultDlg::GROUP_COUNT; ++g)
        if (kGroups[g].*pControl == nID) return g;
    return -1;
}

// The text has the form "d<diameter>@<spacing>", e.g. "d10@150". OnSelchangeSchemeList parses it
// back by the '@' and the leading letter, and list items are selected by it, so these uses must
// agree.
CString SchemeText(int nDiameter, int nSpacing) {
    CString strText;
    strText.Format("d%d@%d", nDiameter, nSpacing);
    return strText;
}

CString IntText(int nValue) {
    CString strText;
    strText.Format("%d", nValue);
    return strText;
}

// Selects a number's item, first putting it in its place among the list's where the list lacks it (a
// close spacing of 75 mm, a bar of 50 mm), so that the box shows the bars the calculation chose.
void SelectNumber(CComboBox& combo, int nValue) {
    int nItem = combo.FindStringExact(-1, IntText(nValue));
    if (nItem == CB_ERR) {
        // The new item goes before the first item whose number is larger. In a list of 70, 80,
        // 100, the value 75 stops the loop at index 1 and is inserted there; a value above every
        // item goes to the end.
        int nBefore = 0;
        for (CString strItem; nBefore < combo.GetCount(); ++nBefore) {
            combo.GetLBText(nBefore, strItem);
            if (std::atoi(strItem) > nValue) break;
        }
        nItem = combo.InsertString(nBefore, IntText(nValue));
    }
    combo.SetCurSel(nItem);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRectBoardResultDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CRectBoardResultDlg, CCaltPageDlg)
    ON_CONTROL_RANGE(CBN_KILLFOCUS, IDC_RBR_SPACING_XBOTTOM, IDC_RBR_SPACING_YSUPPORT, OnKillfocusSpacing)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_RBR_DIA_XBOTTOM, IDC_RBR_DIA_YSUPPORT, OnSelchangeDiameter)
    ON_CONTROL_RANGE(LBN_SELCHANGE, IDC_RBR_LIST_XBOTTOM, IDC_RBR_LIST_YSUPPORT, OnSelchangeSchemeList)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_RBR_SPACING_XBOTTOM, IDC_RBR_SPACING_YSUPPORT, OnSelchangeSpacing)
    ON_MESSAGE(WM_SLAB_INT_ERROR, OnIntError)
    ON_MESSAGE(WM_SLAB_SPACING_CHANGED, OnSpacingChanged)
END_MESSAGE_MAP()

CRectBoardResultDlg::CRectBoardResultDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent), m_dMoments{}, m_nAreas{}, m_nTop(0), m_nBottom(0), m_nLeft(0), m_nRight(0),
      m_nTopLeft(0), m_nTopRight(0), m_nBottomLeft(0), m_nBottomRight(0), m_nBoardKind(0), m_reinList(8),
      m_nMinDia(8), m_pSchemes(nullptr) {}

CRectBoardResultDlg::~CRectBoardResultDlg() = default;

// DDX_CBString exchanges the combo text, so a typed spacing that no item holds still reaches
// m_strSpacings.
void CRectBoardResultDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RBR_PREVIEW, m_wndPreview);
    DDX_Control(pDX, IDC_RBR_LIST_YSUPPORT, m_listYSupport);
    DDX_Control(pDX, IDC_RBR_LIST_XSUPPORT, m_listXSupport);
    DDX_Control(pDX, IDC_RBR_LIST_YBOTTOM, m_listYBottom);
    DDX_Control(pDX, IDC_RBR_LIST_XBOTTOM, m_listXBottom);
    for (int i = 0; i < 10; ++i) DDX_Text(pDX, kMomentBoxes[i], m_strMoments[i]);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        DDX_CBString(pDX, kGroups[g].nDiameter, m_strDiameters[g]);
        DDX_CBString(pDX, kGroups[g].nSpacing, m_strSpacings[g]);
    }
}

BOOL CRectBoardResultDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    if (CWnd* pPreview = GetDlgItem(IDC_RBR_PREVIEW)) pPreview->ModifyStyle(0, SS_BITMAP);
    return TRUE;
}

void CRectBoardResultDlg::UpdatePreview() {
    m_wndPreview.SetBoard(m_nTop, m_nBottom, m_nLeft, m_nRight, m_nTopLeft, m_nTopRight, m_nBottomLeft,
                          m_nBottomRight);
}

BOOL CRectBoardResultDlg::IsFixed(int nEdge) const { return nEdge == SLAB_FIXED; }

// An edge takes its group's scheme when the edge is fixed, or, in a plastic slab (kind 1), when
// the opposite edge is not fixed. For example, in an elastic slab with the left edge fixed and the
// right simple, the left edge takes it and the right does not.
BOOL CRectBoardResultDlg::ShowsEdge(int nEdge, int nOpposite) const {
    return IsFixed(nEdge) || (m_nBoardKind == 1 && !IsFixed(nOpposite));
}

// The edges and kind are copied even before a calculation, so the preview follows the input.
// Results are taken only when m_bCalculated is set; otherwise the earlier moments, areas and
// m_pSchemes stay as they were.
void CRectBoardResultDlg::SetData(CVuskParam* pParam) {
    CRectBoardParam* p = static_cast<CRectBoardParam*>(pParam);
    if (!p) return;
    m_nTop = p->m_nTop;
    m_nBottom = p->m_nBottom;
    m_nLeft = p->m_nLeft;
    m_nRight = p->m_nRight;
    m_nTopLeft = p->m_nTopLeft;
    m_nTopRight = p->m_nTopRight;
    m_nBottomLeft = p->m_nBottomLeft;
    m_nBottomRight = p->m_nBottomRight;
    m_nBoardKind = p->m_nBoardKind;
    UpdatePreview();
    if (!p->m_bCalculated) return;
    CRectBoardCalculator* pCalc = p->GetCalc();
    m_pSchemes = pCalc->GetSchemes();
    SlabMomentList list;
    pCalc->GetMomentList(list);
    // Reorders the moment list into the order of kMomentBoxes, so m_dMoments[i] fills box i.
    const double dMoments[10] = {list.Mx, list.My, list.Mxmax, list.Mymax, list.M0x,
                                 list.M0y, list.Mox, list.Moy, list.M0xz, list.M0yz};
    for (int i = 0; i < 10; ++i) m_dMoments[i] = dMoments[i];
    pCalc->GetAreas(m_nAreas);
    m_nMinDia = p->m_nSteelLimDia;
    ShowResults();
}

void CRectBoardResultDlg::ShowResults() {
    for (int i = 0; i < 10; ++i) {
        m_strMoments[i].Empty();
        // The value is scaled by 10^-6 and shown to three decimals, e.g. 12345678 shows as 12.346.
        // A moment within 0.0001 of zero leaves its box empty.
        if (std::fabs(m_dMoments[i]) > 0.0001) m_strMoments[i].Format("%.3lf", m_dMoments[i] * 0.000001);
    }
    // Pushes the moments, and the diameter and spacing strings as they stand, into the controls
    // before the groups are rebuilt.
    UpdateData(FALSE);
    ShowBarSchemes();
}

void CRectBoardResultDlg::ShowBarSchemes() {
    const CRectBoardParam* p = static_cast<const CRectBoardParam*>(GetParam());
    // Nothing is shown before a calculation, or when SetData took no scheme array.
    if (!p || !p->m_bCalculated || !m_pSchemes) return;
    m_reinList.SetMinDia(m_nMinDia);
    const bool bElastic = m_nBoardKind == 0;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        const BarGroup& controls = kGroups[g];
        bool bNeeded = true;
        int nArea = 0, nPosition = POS_XSPAN;
        BoardReinScheme shown{};
        switch (g) {
        // The bottom groups use areas 4 and 5 and need bars only when that area is positive.
        case GROUP_XBOTTOM: nArea = m_nAreas[4], bNeeded = nArea > 0; break;
        case GROUP_YBOTTOM: nArea = m_nAreas[5], bNeeded = nArea > 0, nPosition = POS_YSPAN; break;
        case GROUP_XSUPPORT:
            // A support group is idle only for an elastic slab with neither edge fixed. Its
            // position is the left (top) edge unless only the right (bottom) edge is fixed: a
            // simple left edge with a fixed right edge gives POS_RIGHT.
            bNeeded = !(bElastic && !IsFixed(m_nLeft) && !IsFixed(m_nRight));
            nPosition = !IsFixed(m_nLeft) && IsFixed(m_nRight) ? POS_RIGHT : POS_LEFT;
            nArea = SlabAreaAt(m_nAreas, nPosition);
            break;
        default:
            bNeeded = !(bElastic && !IsFixed(m_nTop) && !IsFixed(m_nBottom));
            nPosition = !IsFixed(m_nTop) && IsFixed(m_nBottom) ? POS_BOTTOM : POS_TOP;
            nArea = SlabAreaAt(m_nAreas, nPosition);
            break;
        }
        if (bNeeded && nArea <= 0 && (g == GROUP_XSUPPORT || g == GROUP_YSUPPORT)) continue;
        SlabEnable(this, controls.nDiameter, bNeeded);
        SlabEnable(this, controls.nSpacing, bNeeded);
        // An idle group clears its area boxes. GetData then reads a provided area of 0 and stores
        // no bars for it.
        if (!bNeeded) {
            SetDlgItemText(controls.nRequired, "");
            SetDlgItemText(controls.nProvided, "");
            continue;
        }
        CListBox* pList = static_cast<CListBox*>(GetDlgItem(controls.nList));
        if (!pList) continue;
        pList->ResetContent();
        // The list offers the bars that keep their cover at the as the position is designed at, at
        // the spacings its design took.
        m_reinList.SetMaxDia(p->GetCalc()->GetFittingDia(nPosition));
        m_reinList.SetLeastSpacing(p->GetCalc()->GetLeastSpacing(nPosition));
        m_reinList.Build(nArea);
        for (POSITION pos = m_reinList.m_listScheme.GetHeadPosition(); pos;) {
            const BoardReinScheme& scheme = m_reinList.m_listScheme.GetNext(pos);
            pList->AddString(SchemeText(scheme.nDiameter, scheme.nSpacing));
        }
        // With no scheme, the list shows only kNoScheme and the provided area is "0". GetData then
        // zeroes the diameter and spacing, whatever the boxes still show.
        if (m_reinList.m_listScheme.IsEmpty()) {
            pList->InsertString(0, kNoScheme);
            pList->SetCurSel(0);
            SetDlgItemText(controls.nProvided, "0");
            continue;
        }
        // The calculation's own choice, or the list's pick when it made none for this group.
        auto chosen = [&](int nFirst, int nSecond, bool bSecond) {
            // For the x support, bSecond is !IsFixed(m_nLeft), so a left edge that is not fixed
            // shows the right scheme. When both schemes have zero area, the list's Pick for nArea
            // is shown instead.
            if (m_pSchemes[nFirst].nArea == 0 && m_pSchemes[nSecond].nArea == 0) return m_reinList.Pick(nArea);
            return m_pSchemes[bSecond ? nSecond : nFirst];
        };
        switch (g) {
        case GROUP_XBOTTOM: shown = m_pSchemes[SCHEME_XSPAN].nArea ? m_pSchemes[SCHEME_XSPAN] : m_reinList.Pick(nArea); break;
        case GROUP_YBOTTOM: shown = m_pSchemes[SCHEME_YSPAN].nArea ? m_pSchemes[SCHEME_YSPAN] : m_reinList.Pick(nArea); break;
        case GROUP_XSUPPORT: shown = chosen(SCHEME_LEFT, SCHEME_RIGHT, !IsFixed(m_nLeft)); break;
        default: shown = chosen(SCHEME_TOP, SCHEME_BOTTOM, !IsFixed(m_nTop)); break;
        }
        // If the shown scheme is not in the rebuilt list, no item is selected. SelectNumber still
        // puts its numbers into the boxes.
        pList->SelectString(-1, SchemeText(shown.nDiameter, shown.nSpacing));
        for (const auto& item : {std::make_pair(controls.nDiameter, shown.nDiameter),
                                 std::make_pair(controls.nSpacing, shown.nSpacing)})
            if (CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(item.first))) SelectNumber(*pCombo, item.second);
        SetDlgItemText(controls.nRequired, IntText(nArea));
        SetDlgItemText(controls.nProvided, IntText(shown.nArea));
    }
    // Reads the boxes back, so m_strDiameters and m_strSpacings hold what is shown. TakeSpacing
    // restores a rejected spacing from them, and GetData reads them.
    UpdateData(TRUE);
}

// A value that fails to read or lies outside 1 to 1000 posts WM_SLAB_INT_ERROR, so the prompt
// appears after the current notification. For example, 0 or 1500 fail and 150 passes.
BOOL CRectBoardResultDlg::CheckIntText(UINT nID) {
    // A spacing of nothing or beyond a metre is no bar scheme.
    double dValue = 0;
    if (SlabReadBoxNumber(this, nID, TRUE, dValue) && dValue >= 1 && dValue <= 1000) return TRUE;
    PostMessage(WM_SLAB_INT_ERROR, nID, 0);
    return FALSE;
}

void CRectBoardResultDlg::ShowChosenArea(int nGroup) {
    const BarGroup& controls = kGroups[nGroup];
    // The numbers come from the last exchange; atoi gives 0 for an empty box. The list selection
    // follows the pair and is cleared when no listed scheme matches, e.g. d10@175 typed by hand.
    const int nDiameter = std::atoi(m_strDiameters[nGroup]), nSpacing = std::atoi(m_strSpacings[nGroup]);
    SetDlgItemText(controls.nProvided, IntText(m_reinList.GetArea(nDiameter, nSpacing)));
    if (CListBox* pList = static_cast<CListBox*>(GetDlgItem(controls.nList)))
        if (pList->SelectString(-1, SchemeText(nDiameter, nSpacing)) == LB_ERR) pList->SetCurSel(-1);
}

// On a rejected value, the box gets back the last exchanged spacing and nothing else changes. An
// accepted value is exchanged and its area shown.
void CRectBoardResultDlg::TakeSpacing(int nGroup) {
    const UINT nID = kGroups[nGroup].nSpacing;
    if (!CheckIntText(nID)) {
        SetDlgItemText(nID, m_strSpacings[nGroup]);
        return;
    }
    UpdateData(TRUE);
    ShowChosenArea(nGroup);
}

void CRectBoardResultDlg::OnKillfocusSpacing(UINT nID) {
    const int nGroup = GroupOf(nID, &BarGroup::nSpacing);
    if (nGroup >= 0) TakeSpacing(nGroup);
}

// Handles the posted selection change. By now the spacing box holds the new item's text, which it
// does not yet hold while CBN_SELCHANGE itself is being handled.
LRESULT CRectBoardResultDlg::OnSpacingChanged(WPARAM wParam, LPARAM) {
    const int nGroup = GroupOf(static_cast<UINT>(wParam), &BarGroup::nSpacing);
    if (nGroup >= 0) TakeSpacing(nGroup);
    return 0;
}

void CRectBoardResultDlg::OnSelchangeSpacing(UINT nID) { PostMessage(WM_SLAB_SPACING_CHANGED, nID, 0); }

// Reads all boxes and shows the area of the new diameter with the group's spacing as it stands.
void CRectBoardResultDlg::OnSelchangeDiameter(UINT nID) {
    const int nGroup = GroupOf(nID, &BarGroup::nDiameter);
    if (nGroup < 0) return;
    UpdateData(TRUE);
    ShowChosenArea(nGroup);
}

// Parses the chosen item: for "d10@150" the '@' is at index 3, so the diameter is "10" and the
// spacing "150". The diameter box changes only if it lists that diameter, while the spacing is
// written as text. The member strings are not exchanged here.
void CRectBoardResultDlg::OnSelchangeSchemeList(UINT nID) {
    const int nGroup = GroupOf(nID, &BarGroup::nList);
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(nID));
    if (nGroup < 0 || !pList || pList->GetCurSel() < 0) return;
    const BarGroup& controls = kGroups[nGroup];
    CString strItem;
    pList->GetText(pList->GetCurSel(), strItem);
    const int nAt = strItem.Find('@');
    if (strItem.IsEmpty() || nAt < 0) {
        SetDlgItemText(controls.nSpacing, "0");
        return;
    }
    const CString strDiameter = strItem.Mid(1, nAt - 1), strSpacing = strItem.Mid(nAt + 1);
    if (CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(controls.nDiameter))) {
        const int nItem = pCombo->FindStringExact(-1, strDiameter);
        if (nItem != CB_ERR) pCombo->SetCurSel(nItem);
    }
    SetDlgItemText(controls.nSpacing, strSpacing);
    SetDlgItemText(controls.nProvided, IntText(m_reinList.GetArea(std::atoi(strDiameter), std::atoi(strSpacing))));
}

LRESULT CRectBoardResultDlg::OnIntError(WPARAM wParam, LPARAM) {
    SlabShowInputError(this, static_cast<UINT>(wParam), "输入应该为整数，请核查");
    return 1;
}

// The param argument is not used. Everything goes into the scheme array taken in SetData, and
// nothing happens before a calculation has supplied one.
void CRectBoardResultDlg::GetData(CVuskParam*) {
    if (!m_pSchemes) return;
    UpdateData(TRUE);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        BoardReinScheme picked{std::atoi(m_strDiameters[g]), std::atoi(m_strSpacings[g]), 0, CString()};
        CString strProvided;
        GetDlgItemText(kGroups[g].nProvided, strProvided);
        // The provided area is read from its box, so it is the value last shown (by the
        // calculation, a list item or ShowChosenArea) and is not computed again.
        picked.nArea = std::atoi(strProvided);
        // A group without bars (none offered, or none needed) names no diameter or spacing.
        if (picked.nArea <= 0) picked.nDiameter = picked.nSpacing = 0;
        // The group's choice goes to the results it shows; the others keep theirs (the construction
        // bars of a simply supported edge beside a fixed one, whose scheme the group does not show).
        // The grade text of a bar result stays.
        auto take = [&](int nScheme, bool bUsed) {
            if (!bUsed) return;
            BoardReinScheme& scheme = m_pSchemes[nScheme];
            scheme.nDiameter = picked.nDiameter;
            scheme.nSpacing = picked.nSpacing;
            scheme.nArea = picked.nArea;
        };
        switch (g) {
        case GROUP_XBOTTOM: take(SCHEME_XSPAN, true); break;
        case GROUP_YBOTTOM: take(SCHEME_YSPAN, true); break;
        case GROUP_XSUPPORT:
            take(SCHEME_LEFT, ShowsEdge(m_nLeft, m_nRight));
            take(SCHEME_RIGHT, ShowsEdge(m_nRight, m_nLeft));
            break;
        default:
            take(SCHEME_TOP, ShowsEdge(m_nTop, m_nBottom));
            take(SCHEME_BOTTOM, ShowsEdge(m_nBottom, m_nTop));
            break;
        }
    }
}
