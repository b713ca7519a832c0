/*
 * Lets the user edit a rectangular slab's inputs and passes them to and from a CRectBoardParam.
 * SetData copies the stored values into the members and controls, then redraws the preview.
 * GetData pulls the controls back through UpdateData(TRUE) and writes them into the parameter.
 * CheckData collects that parameter's range errors and load warnings. Each box is tested when it
 * loses the focus: a refused value is put back and its error is posted, so it shows once the focus
 * change ends. The edge combos decide which corner post boxes can be ticked, and one value box
 * holds either μ or β, swapped by m_bPlastic.
 */
#include "slab/rect/RectBoardDlg.h"

#include <cstring>

#include "framework/LoadFactorCode.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/DataExchange.h"
#include "slab/rect/RectBoardParam.h"
#include "slab/rect/SlabInputRanges.h"
#include "slab/rect/SlabNumberText.h"
#include "slab/rect/SlabPageInput.h"
#include "slab/rect/SlabRecords.h"

namespace {

// Posted by RefuseBox with the refused box's kBoxes index in lParam; OnInputError maps that index
// back to the box's control ID.
const UINT WM_SLAB_INPUT_ERROR = WM_USER + 1011;
// Handled by OnRefreshPreview, which redraws the preview from the current controls.
const UINT WM_SLAB_REFRESH_PREVIEW = WM_USER + 2000;
// Index of the automatic-ratio item in the IDC_RB_P combo; with it chosen, GetData derives m_dP
// from GetMinRatioLimit instead of reading the box.
const int kAutoRatioItem = 1;
// Text of that item: SetData shows it when m_bAutoP is set, and OnKillfocusRhoMin skips its check
// when the typed text equals it.
const char* const kAutoRatio = "自动计算";

// The boxes tested when they lose the focus: the member whose value comes back, its format, the
// index the refusal is posted with, and the range the value must lie in (SlabInputRanges.h; the
// value box's depends on the slab type).
struct CheckedBox {
    UINT nID;
    // Index sent with a refusal; OnInputError searches kBoxes by it, so each index must be unique
    // (10 is unused).
    int nIndex;
    // Exactly one of pInt and pDouble is set for boxes that OnKillfocusBox checks; the IDC_RB_P
    // and IDC_RB_IMPRO rows have neither, so that handler skips them, and they stay only so
    // OnInputError can find their IDs.
    int CRectBoardDlg::*pInt;
    double CRectBoardDlg::*pDouble;
    const char* pszFormat;
    int nInput;
};

const CheckedBox kBoxes[] = {
    {IDC_RB_THICK, 0, &CRectBoardDlg::m_nThick, nullptr, "%d", SLAB_IN_THICK},
    {IDC_RB_RQ, 1, nullptr, &CRectBoardDlg::m_dRq, "%.1lf", SLAB_IN_RQ},
    {IDC_RB_RG, 2, nullptr, &CRectBoardDlg::m_dRg, "%.1lf", SLAB_IN_RG},
    {IDC_RB_QQK, 3, nullptr, &CRectBoardDlg::m_dQqk, "%.2lf", SLAB_IN_QQK},
    {IDC_RB_QGK, 4, nullptr, &CRectBoardDlg::m_dQgk, "%.2lf", SLAB_IN_QGK},
    {IDC_RB_WIDTH, 5, &CRectBoardDlg::m_nWidth, nullptr, "%d", SLAB_IN_WIDTH},
    {IDC_RB_LENGTH, 6, &CRectBoardDlg::m_nLength, nullptr, "%d", SLAB_IN_LENGTH},
    {IDC_RB_WQ, 7, nullptr, &CRectBoardDlg::m_dWq, "%.1lf", SLAB_IN_WQ},
    {IDC_RB_C, 8, &CRectBoardDlg::m_nC, nullptr, "%d", SLAB_IN_C},
    {IDC_RB_BOARDVALUE, 9, nullptr, &CRectBoardDlg::m_dBoardValue, "%.1lf", SLAB_IN_MU},
    {IDC_RB_P, 11, nullptr, nullptr, nullptr, SLAB_IN_P},
    {IDC_RB_IMPRO, 12, nullptr, nullptr, nullptr, SLAB_IN_IMPRO},
    {IDC_RB_AS, 13, &CRectBoardDlg::m_nAs, nullptr, "%d", SLAB_IN_AS},
};

// A typed number that its input takes: of the input's kind within its range.
BOOL TakesBox(CWnd* pPage, UINT nID, int nInput) {
    double dValue = 0;
    // Fails when the text does not read as a number of the input's kind (whole or real), or when
    // it reads but falls outside the range.
    return SlabReadBoxNumber(pPage, nID, IsSlabInputWhole(nInput), dValue) && IsInSlabRange(nInput, dValue);
}

// The two corners of an edge: the post box there and the other edge that meets it.
struct Corner {
    UINT nPost;
    UINT nOtherEdge;
};

// corners[0] is always the top or left corner of the edge; any ID other than top, bottom or left
// is treated as the right edge.
void CornersOf(UINT nEdge, Corner (&corners)[2]) {
    switch (nEdge) {
    case IDC_RB_TOP: corners[0] = {IDC_RB_TOPLEFT, IDC_RB_LEFT}, corners[1] = {IDC_RB_TOPRIGHT, IDC_RB_RIGHT}; break;
    case IDC_RB_BOTTOM:
        corners[0] = {IDC_RB_BOTTOMLEFT, IDC_RB_LEFT}, corners[1] = {IDC_RB_BOTTOMRIGHT, IDC_RB_RIGHT};
        break;
    case IDC_RB_LEFT: corners[0] = {IDC_RB_TOPLEFT, IDC_RB_TOP}, corners[1] = {IDC_RB_BOTTOMLEFT, IDC_RB_BOTTOM}; break;
    default: corners[0] = {IDC_RB_TOPRIGHT, IDC_RB_TOP}, corners[1] = {IDC_RB_BOTTOMRIGHT, IDC_RB_BOTTOM}; break;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CRectBoardDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CRectBoardDlg, CCaltPageDlg)
    ON_CBN_SELCHANGE(IDC_RB_TOP, OnSelchangeTop)
    ON_CBN_SELCHANGE(IDC_RB_BOTTOM, OnSelchangeBottom)
    ON_CBN_SELCHANGE(IDC_RB_LEFT, OnSelchangeLeft)
    ON_CBN_SELCHANGE(IDC_RB_RIGHT, OnSelchangeRight)
    ON_BN_CLICKED(IDC_RB_BOTTOMLEFT, OnCornerPost)
    ON_BN_CLICKED(IDC_RB_BOTTOMRIGHT, OnCornerPost)
    ON_BN_CLICKED(IDC_RB_TOPLEFT, OnCornerPost)
    ON_BN_CLICKED(IDC_RB_TOPRIGHT, OnCornerPost)
    ON_CBN_SELCHANGE(IDC_RB_BOARDKIND, OnSelchangeBoardKind)
    ON_CBN_KILLFOCUS(IDC_RB_P, OnKillfocusRhoMin)
    ON_CBN_KILLFOCUS(IDC_RB_IMPRO, OnKillfocusImpro)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RB_AS, IDC_RB_THICK, OnKillfocusBox)
    ON_MESSAGE(WM_SLAB_INPUT_ERROR, OnInputError)
    ON_MESSAGE(WM_SLAB_REFRESH_PREVIEW, OnRefreshPreview)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRectBoardDlg::CRectBoardDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent), m_nBottomLeft(0), m_nBottomRight(0), m_nTopLeft(0), m_nTopRight(0), m_nAs(0),
      m_nLength(0), m_nWidth(0), m_dQgk(0), m_dQqk(0), m_dRg(0), m_dRq(0), m_nC(0), m_dBoardValue(0), m_dWq(0),
      m_nThick(0), m_strNumber("LB-1"), m_bPlastic(0) {
    // The grade lists are filled once here and loaded into their combos by OnInitDialog.
    CQeltConcrete::GetConcreteGradeString(m_arrConcrete);
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelBar);
}

CRectBoardDlg::~CRectBoardDlg() = default;

void CRectBoardDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RB_PREVIEW, m_wndPreview);
    DDX_Check(pDX, IDC_RB_BOTTOMLEFT, m_nBottomLeft);
    DDX_Check(pDX, IDC_RB_BOTTOMRIGHT, m_nBottomRight);
    DDX_Check(pDX, IDC_RB_TOPLEFT, m_nTopLeft);
    DDX_Check(pDX, IDC_RB_TOPRIGHT, m_nTopRight);
    DDX_Text(pDX, IDC_RB_AS, m_nAs);
    DDX_Text(pDX, IDC_RB_LENGTH, m_nLength);
    DDX_Text(pDX, IDC_RB_WIDTH, m_nWidth);
    DDX_Text(pDX, IDC_RB_C, m_nC);
    DDX_Text(pDX, IDC_RB_THICK, m_nThick);
    DDX_Text(pDX, IDC_RB_QGK, m_dQgk);
    DDX_Text(pDX, IDC_RB_QQK, m_dQqk);
    DDX_Text(pDX, IDC_RB_RG, m_dRg);
    DDX_Text(pDX, IDC_RB_RQ, m_dRq);
    DDX_Text(pDX, IDC_RB_BOARDVALUE, m_dBoardValue);
    DDX_Text(pDX, IDC_RB_WQ, m_dWq);
    DDX_CBString(pDX, IDC_RB_IMPRO, m_strImpro);
    DDX_CBString(pDX, IDC_RB_P, m_strP);
    DDX_CBString(pDX, IDC_RB_CONCRETE, m_strConcrete);
    // Grade text longer than 9 characters fails validation, so a failing UpdateData(TRUE) leaves
    // the grade members unchanged.
    DDV_MaxChars(pDX, m_strConcrete, 9);
    DDX_CBString(pDX, IDC_RB_STEELBAR, m_strSteelBar);
    DDV_MaxChars(pDX, m_strSteelBar, 9);
    DDX_Text(pDX, IDC_RB_NUMBER, m_strNumber);
}

BOOL CRectBoardDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    // The four edges and the slab kind start at item 0; SetData later replaces these with stored
    // choices.
    for (UINT nID : {IDC_RB_TOP, IDC_RB_BOTTOM, IDC_RB_LEFT, IDC_RB_RIGHT, IDC_RB_BOARDKIND}) SetSelection(nID, 0);
    const struct {
        UINT nID;
        const CStringArray& arrGrades;
    } grades[] = {{IDC_RB_CONCRETE, m_arrConcrete}, {IDC_RB_STEELBAR, m_arrSteelBar}};
    for (const auto& g : grades) {
        CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(g.nID));
        if (!pCombo) continue;
        pCombo->ResetContent();
        for (int i = 0; i < g.arrGrades.GetSize(); ++i) pCombo->AddString(g.arrGrades[i]);
        pCombo->SetCurSel(0);
    }
    // SS_BITMAP lets the preview static show the bitmap that SetBoard gives it.
    if (CWnd* pPreview = GetDlgItem(IDC_RB_PREVIEW)) pPreview->ModifyStyle(0, SS_BITMAP);
    return TRUE;
}

int CRectBoardDlg::GetSelection(UINT nID) const {
    const CComboBox* pCombo = static_cast<const CComboBox*>(GetDlgItem(nID));
    // A missing control reads as item 0; a combo with no selection returns CB_ERR (-1), which
    // callers compare against SLAB_FREE and 0 as they stand.
    return pCombo ? pCombo->GetCurSel() : 0;
}

void CRectBoardDlg::SetSelection(UINT nID, int nIndex) {
    if (CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID))) pCombo->SetCurSel(nIndex);
}

void CRectBoardDlg::UpdatePreview() {
    // Pulls the controls into the members first so the corner flags passed to SetBoard are the
    // ticked ones; this exchange happens even when the preview window does not exist.
    UpdateData(TRUE);
    if (!m_wndPreview.GetSafeHwnd()) return;
    m_wndPreview.SetBoard(GetSelection(IDC_RB_TOP), GetSelection(IDC_RB_BOTTOM), GetSelection(IDC_RB_LEFT),
                          GetSelection(IDC_RB_RIGHT), m_nTopLeft, m_nTopRight, m_nBottomLeft, m_nBottomRight);
}

// Example: top set to free enables both top posts; top set to a supported kind while left is free
// leaves the top-left post as it is; top and left both supported clears m_nTopLeft and disables
// it.
void CRectBoardDlg::ApplyEdgeChange(UINT nEdge) {
    UpdatePreview();
    Corner corners[2];
    CornersOf(nEdge, corners);
    const bool bFree = GetSelection(nEdge) == SLAB_FREE;
    for (const Corner& corner : corners) {
        if (bFree) {
            SlabEnable(this, corner.nPost, TRUE);
        } else if (GetSelection(corner.nOtherEdge) != SLAB_FREE) {
            int& nFlag = corner.nPost == IDC_RB_TOPLEFT    ? m_nTopLeft
                         : corner.nPost == IDC_RB_TOPRIGHT ? m_nTopRight
                         : corner.nPost == IDC_RB_BOTTOMLEFT ? m_nBottomLeft
                                                             : m_nBottomRight;
            nFlag = 0;
            SlabEnable(this, corner.nPost, FALSE);
        }
    }
    // Pushes the cleared corner flags back to the check boxes.
    UpdateData(FALSE);
}

void CRectBoardDlg::OnSelchangeTop() { ApplyEdgeChange(IDC_RB_TOP); }
void CRectBoardDlg::OnSelchangeBottom() { ApplyEdgeChange(IDC_RB_BOTTOM); }
void CRectBoardDlg::OnSelchangeLeft() { ApplyEdgeChange(IDC_RB_LEFT); }
void CRectBoardDlg::OnSelchangeRight() { ApplyEdgeChange(IDC_RB_RIGHT); }
void CRectBoardDlg::OnCornerPost() { UpdatePreview(); }

void CRectBoardDlg::OnSelchangeBoardKind() {
    CRectBoardParam* p = static_cast<CRectBoardParam*>(GetParam());
    const int nKind = GetSelection(IDC_RB_BOARDKIND);
    // The m_bPlastic test keeps a reselection of the current kind from swapping the values again.
    if (nKind == 0 && m_bPlastic == 1) {
        m_bPlastic = 0;
        SetDlgItemText(IDC_RB_BOARDVALUE_LABEL, "泊松比μ");
        if (p) {
            // μ is kept in m_dBS and β in m_dB: the box's value is saved into its own kind's field
            // and the other kind's value is loaded. Without a parameter only the label changes.
            p->m_dB = m_dBoardValue;
            m_dBoardValue = p->m_dBS;
        }
    } else if (nKind == 1 && m_bPlastic == 0) {
        m_bPlastic = 1;
        SetDlgItemText(IDC_RB_BOARDVALUE_LABEL, "塑性板β");
        if (p) {
            p->m_dBS = m_dBoardValue;
            m_dBoardValue = p->m_dB;
        }
    }
    UpdateData(FALSE);
}

void CRectBoardDlg::RefuseBox(UINT nID, const CString& strRestore, int nIndex) {
    // The box gets back the text of the last accepted value; the error is posted rather than shown
    // here, so the kill-focus handling ends first.
    SetDlgItemText(nID, strRestore);
    PostMessage(WM_SLAB_INPUT_ERROR, 0, nIndex);
}

void CRectBoardDlg::OnKillfocusBox(UINT nID) {
    const CheckedBox* pBox = nullptr;
    for (const CheckedBox& box : kBoxes)
        if (box.nID == nID && (box.pInt || box.pDouble)) pBox = &box;
    CWnd* pEdit = GetDlgItem(nID);
    if (!pBox || !pEdit) return;
    // μ lies in [0, 0.3], β in [1.2, 2.0]: a value outside is refused like any other.
    const int nInput = nID == IDC_RB_BOARDVALUE && GetSelection(IDC_RB_BOARDKIND) == 1 ? SLAB_IN_BETA : pBox->nInput;
    if (!TakesBox(this, nID, nInput)) {
        CString strRestore;
        // The member still holds the last value exchanged, formatted as its row says, so the
        // refused text is replaced by it.
        if (pBox->pInt) strRestore.Format(pBox->pszFormat, this->*(pBox->pInt));
        else strRestore = SlabRestoreText(pBox->pszFormat, this->*(pBox->pDouble));
        RefuseBox(nID, strRestore, pBox->nIndex);
        return;
    }
    // An accepted value is taken into every member at once, not just this one.
    UpdateData(TRUE);
}

void CRectBoardDlg::OnKillfocusRhoMin() {
    CWnd* pCombo = GetDlgItem(IDC_RB_P);
    // Nothing is checked while the automatic item is selected, or, below, when its text is typed.
    if (!pCombo || GetSelection(IDC_RB_P) == kAutoRatioItem) return;
    CString strText;
    pCombo->GetWindowText(strText);
    if (strText == kAutoRatio) return;
    if (!TakesBox(this, IDC_RB_P, SLAB_IN_P)) {
        // Index 11 matches the IDC_RB_P row of kBoxes, so OnInputError finds the box; m_strP holds
        // the last accepted text.
        RefuseBox(IDC_RB_P, m_strP, 11);
        return;
    }
    UpdateData(TRUE);
}

void CRectBoardDlg::OnKillfocusImpro() {
    CWnd* pCombo = GetDlgItem(IDC_RB_IMPRO);
    if (!pCombo) return;
    if (!TakesBox(this, IDC_RB_IMPRO, SLAB_IN_IMPRO)) {
        // Index 12 matches the IDC_RB_IMPRO row of kBoxes.
        RefuseBox(IDC_RB_IMPRO, m_strImpro, 12);
        return;
    }
    UpdateData(TRUE);
}

LRESULT CRectBoardDlg::OnInputError(WPARAM, LPARAM lParam) {
    for (const CheckedBox& box : kBoxes)
        if (box.nIndex == static_cast<int>(lParam)) return SlabShowInputError(this, box.nID, SLAB_INPUT_ERROR);
    // 1 is returned when no row carries the posted index.
    return 1;
}

LRESULT CRectBoardDlg::OnRefreshPreview(WPARAM, LPARAM) {
    UpdatePreview();
    return 1;
}

// F1 is taken here, with no help shown.
BOOL CRectBoardDlg::OnHelpInfo(HELPINFO*) { return TRUE; }

void CRectBoardDlg::GetData(CVuskParam* pParam) {
    CRectBoardParam* p = static_cast<CRectBoardParam*>(pParam);
    if (!p) return;
    // Every member is refreshed from the controls before the exchanges below.
    UpdateData(TRUE);
    TakeExchanged(IDC_RB_TOPLEFT, p->m_nTopLeft, m_nTopLeft);
    TakeExchanged(IDC_RB_TOPRIGHT, p->m_nTopRight, m_nTopRight);
    TakeExchanged(IDC_RB_BOTTOMLEFT, p->m_nBottomLeft, m_nBottomLeft);
    TakeExchanged(IDC_RB_BOTTOMRIGHT, p->m_nBottomRight, m_nBottomRight);
    TakeExchanged(IDC_RB_LENGTH, p->m_nLength, m_nLength);
    TakeExchanged(IDC_RB_WIDTH, p->m_nWidth, m_nWidth);
    TakeExchanged(IDC_RB_THICK, p->m_nThick, m_nThick);
    TakeExchanged(IDC_RB_AS, p->m_nAs, m_nAs);
    TakeExchanged(IDC_RB_C, p->m_nC, m_nC);
    TakeExchanged(IDC_RB_QGK, p->m_dQgk, m_dQgk);
    TakeExchanged(IDC_RB_QQK, p->m_dQqk, m_dQqk);
    TakeExchanged(IDC_RB_RG, p->m_dRg, m_dRg);
    TakeExchanged(IDC_RB_RQ, p->m_dRq, m_dRq);
    TakeExchanged(IDC_RB_WQ, p->m_dWq, m_dWq);
    TakeExchanged(IDC_RB_NUMBER, p->strNumber, m_strNumber);
    TakeExchanged(IDC_RB_BOARDKIND, p->m_nBoardKind, GetSelection(IDC_RB_BOARDKIND));
    // Uses p->m_nBoardKind as set on the line above: kind 0 stores the value as μ in m_dBS, any
    // other kind stores it as β in m_dB, the same split OnSelchangeBoardKind keeps.
    TakeExchanged(IDC_RB_BOARDVALUE, p->m_nBoardKind == 0 ? p->m_dBS : p->m_dB, m_dBoardValue);
    TakeExchanged(IDC_RB_TOP, p->m_nTop, GetSelection(IDC_RB_TOP));
    TakeExchanged(IDC_RB_BOTTOM, p->m_nBottom, GetSelection(IDC_RB_BOTTOM));
    TakeExchanged(IDC_RB_LEFT, p->m_nLeft, GetSelection(IDC_RB_LEFT));
    TakeExchanged(IDC_RB_RIGHT, p->m_nRight, GetSelection(IDC_RB_RIGHT));
    TakeExchanged(IDC_RB_KINDSTEEL, p->m_nKindSteel, GetSelection(IDC_RB_KINDSTEEL));
    TakeEditNumber(IDC_RB_IMPRO, p->m_dImpro);
    // A stored grade that its list does not offer shows no item and stays, for the input check.
    if (m_strSteelBar.IsEmpty() || m_strConcrete.IsEmpty()) return;
    std::strncpy(p->m_szSteelBar, m_strSteelBar, sizeof(p->m_szSteelBar) - 1);
    // strncpy leaves the buffer unterminated when the text fills it, so the last byte is set by
    // hand.
    p->m_szSteelBar[sizeof(p->m_szSteelBar) - 1] = '\0';
    NoteFieldFromBox(IDC_RB_STEELBAR, p->m_szSteelBar);
    std::strncpy(p->m_szConcrete, m_strConcrete, sizeof(p->m_szConcrete) - 1);
    p->m_szConcrete[sizeof(p->m_szConcrete) - 1] = '\0';
    NoteFieldFromBox(IDC_RB_CONCRETE, p->m_szConcrete);
    p->m_dFt = CQeltConcrete::GetFt(m_strConcrete);
    p->m_dFy = CQeltSteelBar::GetFy(m_strSteelBar);
    if (GetSelection(IDC_RB_P) == kAutoRatioItem) {
        // GetMinRatioLimit times 100, then 0.01, stores the limit itself; for example, 0.002
        // becomes 0.2 and then 0.002 again.
        const double dPercent = p->GetMinRatioLimit() * 100;
        p->m_dP = dPercent * 0.01;
        p->m_bAutoP = 1;
        NoteFieldFromBox(IDC_RB_P, &p->m_dP);
    } else {
        TakeEditNumber(IDC_RB_P, p->m_dP, 0.01);
        p->m_bAutoP = 0;
    }
    // m_bAutoP is set in both branches above before it is noted.
    NoteFieldFromBox(IDC_RB_P, &p->m_bAutoP);
}

void CRectBoardDlg::SetData(CVuskParam* pParam) {
    CRectBoardParam* p = static_cast<CRectBoardParam*>(pParam);
    if (!p) return;
    // Shown after a check that passed: the ratio-limit question it asked was gone on with.
    p->TakeRatioLimitAnswer();
    m_nTopLeft = p->m_nTopLeft;
    m_nTopRight = p->m_nTopRight;
    m_nBottomLeft = p->m_nBottomLeft;
    m_nBottomRight = p->m_nBottomRight;
    m_nLength = p->m_nLength;
    m_nWidth = p->m_nWidth;
    m_nThick = p->m_nThick;
    m_nAs = p->m_nAs;
    m_nC = p->m_nC;
    m_dQgk = p->m_dQgk;
    m_dQqk = p->m_dQqk;
    m_dRg = p->m_dRg;
    m_dRq = p->m_dRq;
    m_dWq = p->m_dWq;
    // The stored member number comes back, so that the next calculation keeps it.
    m_strNumber = p->strNumber;

    SetSelection(IDC_RB_BOARDKIND, p->m_nBoardKind);
    // The selection is read back, so a stored kind that selects no item (-1) takes the plastic
    // branch below.
    if (GetSelection(IDC_RB_BOARDKIND) != 0) {
        m_bPlastic = 1;
        SetDlgItemText(IDC_RB_BOARDVALUE_LABEL, "塑性板β");
        // The box shows β from m_dB for a plastic slab and μ from m_dBS otherwise, matching
        // GetData's split.
        m_dBoardValue = p->m_dB;
    } else {
        m_bPlastic = 0;
        SetDlgItemText(IDC_RB_BOARDVALUE_LABEL, "泊松比μ");
        m_dBoardValue = p->m_dBS;
    }

    SetSelection(IDC_RB_TOP, p->m_nTop);
    SetSelection(IDC_RB_BOTTOM, p->m_nBottom);
    SetSelection(IDC_RB_LEFT, p->m_nLeft);
    SetSelection(IDC_RB_RIGHT, p->m_nRight);
    SlabEnable(this, IDC_RB_TOPLEFT, PostWhereOffered(1, p->m_nTop, p->m_nLeft));
    SlabEnable(this, IDC_RB_TOPRIGHT, PostWhereOffered(1, p->m_nTop, p->m_nRight));
    SlabEnable(this, IDC_RB_BOTTOMLEFT, PostWhereOffered(1, p->m_nBottom, p->m_nLeft));
    SlabEnable(this, IDC_RB_BOTTOMRIGHT, PostWhereOffered(1, p->m_nBottom, p->m_nRight));
    SetSelection(IDC_RB_KINDSTEEL, p->m_nKindSteel);

    m_strConcrete = p->m_szConcrete;
    m_strSteelBar = p->m_szSteelBar;
    SlabSelectPrefix(this, IDC_RB_CONCRETE, m_strConcrete);
    SlabSelectPrefix(this, IDC_RB_STEELBAR, m_strSteelBar);
    if (p->m_bAutoP) m_strP = kAutoRatio;
    else m_strP = SlabRatioText(p->m_dP);
    // The importance factor is shown with three decimals.
    m_strImpro.Format("%.3lf", p->m_dImpro);
    UpdateData(FALSE);
    // Runs after UpdateData(FALSE), whose data it reads back when it draws the corners.
    UpdatePreview();
}

BOOL CRectBoardDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    // What the boxes hold came from the store as well: each value within its range.
    const int nErrors = arrErrors.GetSize();
    if (pParam) static_cast<CRectBoardParam*>(pParam)->CheckInputs(arrErrors);
    if (arrErrors.GetSize() > nErrors) {
        // A change to another input page goes on, so that the engineer reaches the box that shows the
        // refused value; every calculation refuses it still.
        if (!ChangesToInputPage()) return FALSE;
        // Dropping the page's errors lets the page change go ahead.
        arrErrors.SetSize(nErrors);
    }
    const int nWarnings = arrWarnings.GetSize();
    // For example, as = 20 mm with c = 25 mm adds this warning.
    if (m_nAs < m_nC) arrWarnings.Add("纵筋合力点至近边距离as应大于保护层厚度c");
    // Factors below GB 50009-2001 3.2.5's, typed or stored, are asked about once; "否" goes on with them.
    if (pParam) {
        CRectBoardParam* p = static_cast<CRectBoardParam*>(pParam);
        CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_DEAD, p->m_dRg, p->m_dQqk);
        CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_LIVE, p->m_dRq, p->m_dQqk);
        p->AddRatioLimitWarning(arrWarnings);
    }
    // TRUE only when this page added no warning; errors alone either return FALSE above or are
    // removed.
    return arrWarnings.GetSize() == nWarnings;
}
