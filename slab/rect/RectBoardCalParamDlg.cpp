/*
 * Runs the rectangular slab's calculation-parameter page. DoDataExchange moves the check boxes,
 * edit boxes and the diameter combo to and from the members. SetData fills the members from a
 * CRectBoardParam, and GetData hands them back through TakeExchanged. Each box in kFields is
 * tested when it loses the focus: a failing value is replaced by the member's last value, and a
 * posted WM_SLAB_PARAM_ERROR shows the error once the focus change is over. Three check boxes
 * switch their edit boxes on and off. CheckData passes only when the parameter adds no ratio-limit
 * warning.
 */
#include "slab/rect/RectBoardCalParamDlg.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "framework/StoredValueMessage.h"
#include "mfc/user/ControlList.h"
#include "mfc/user/DataExchange.h"
#include "mfc/user/MessageBox.h"
#include "slab/rect/RectBoardParam.h"
#include "slab/rect/SlabInputRanges.h"
#include "slab/rect/SlabPageInput.h"

namespace {

// A private message whose LPARAM is a kFields index. It is posted, not sent, so the error box
// comes only after the kill-focus handler has returned.
const UINT WM_SLAB_PARAM_ERROR = WM_USER + 1010;

// The fields tested when they lose the focus, by index: the box, the member whose value comes back
// and its format, and the range its value must lie in (SlabInputRanges.h): a crack width or a
// deflection divisor of 0 would pass every other check. A whole number takes digits only.
struct CheckedField {
    UINT nID;
    // At most one of pDouble and pInt is set. The combo entry has neither and restores its text
    // from m_strSteelLimDia.
    double CRectBoardCalParamDlg::*pDouble;
    int CRectBoardCalParamDlg::*pInt;
    // nInput picks both the range the value must lie in and whether it must be whole
    // (IsSlabInputWhole).
    int nInput;
};

// The combo entry must stay last, because OnKillfocusSteelLimDia tests index kFieldCount - 1.
const CheckedField kFields[] = {
    {IDC_RBC_CRACKWIDTH, &CRectBoardCalParamDlg::m_dCrackWidth, nullptr, SLAB_IN_CRACK},
    {IDC_RBC_MAGNIFYVALUE1, &CRectBoardCalParamDlg::m_dMagnifyValue1, nullptr, SLAB_IN_MAGNIFY1},
    {IDC_RBC_FLELIM1, &CRectBoardCalParamDlg::m_dFleLim1, nullptr, SLAB_IN_FLELIM1},
    {IDC_RBC_FLELIM2, &CRectBoardCalParamDlg::m_dFleLim2, nullptr, SLAB_IN_FLELIM2},
    {IDC_RBC_FLELIM3, &CRectBoardCalParamDlg::m_dFleLim3, nullptr, SLAB_IN_FLELIM3},
    {IDC_RBC_USERVALUE, &CRectBoardCalParamDlg::m_dUserValue, nullptr, SLAB_IN_USERVALUE},
    {IDC_RBC_NTHICKLIM, nullptr, &CRectBoardCalParamDlg::m_nThickLim, SLAB_IN_THICKLIM},
    {IDC_RBC_MAGNIFYVALUE2, &CRectBoardCalParamDlg::m_dMagnifyValue2, nullptr, SLAB_IN_MAGNIFY2},
    {IDC_RBC_NSTEELSEL, nullptr, &CRectBoardCalParamDlg::m_nSteelSel, SLAB_IN_STEELSEL},
    {IDC_RBC_STEELLIMDIA, nullptr, nullptr, SLAB_IN_STEELLIMDIA},
};
const int kFieldCount = sizeof(kFields) / sizeof(kFields[0]);

}  // namespace

IMPLEMENT_DYNAMIC(CRectBoardCalParamDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CRectBoardCalParamDlg, CCaltPageDlg)
    ON_BN_CLICKED(IDC_RBC_MAGNIFY1, OnMagnify1)
    ON_BN_CLICKED(IDC_RBC_BTHICKLIM, OnThickLim)
    ON_BN_CLICKED(IDC_RBC_MAGNIFY2, OnMagnify2)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RBC_CRACKWIDTH, IDC_RBC_MAGNIFYVALUE2, OnKillfocusField)
    ON_CBN_KILLFOCUS(IDC_RBC_STEELLIMDIA, OnKillfocusSteelLimDia)
    ON_MESSAGE(WM_SLAB_PARAM_ERROR, OnInputError)
END_MESSAGE_MAP()

CRectBoardCalParamDlg::CRectBoardCalParamDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent), m_nHalfArea(0), m_bThickLim(0), m_nAs2(0), m_nMagnify2(0), m_dCrackWidth(0),
      m_dMagnifyValue1(0), m_dFleLim1(0), m_dFleLim2(0), m_dFleLim3(0), m_dUserValue(0), m_nThickLim(0),
      m_dMagnifyValue2(0), m_nMagnify1(0), m_nAs1(0), m_bSteelSel(0), m_nSteelSel(12) {}

CRectBoardCalParamDlg::~CRectBoardCalParamDlg() = default;

// A single UpdateData call carries every box at once. The diameter combo is exchanged as text and
// becomes a number only in GetData.
void CRectBoardCalParamDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RBC_PREVIEW, m_wndPreview);
    DDX_Check(pDX, IDC_RBC_HALFAREA, m_nHalfArea);
    DDX_Check(pDX, IDC_RBC_BTHICKLIM, m_bThickLim);
    DDX_Check(pDX, IDC_RBC_AS2, m_nAs2);
    DDX_Check(pDX, IDC_RBC_MAGNIFY2, m_nMagnify2);
    DDX_Text(pDX, IDC_RBC_CRACKWIDTH, m_dCrackWidth);
    DDX_Text(pDX, IDC_RBC_MAGNIFYVALUE1, m_dMagnifyValue1);
    DDX_Text(pDX, IDC_RBC_FLELIM1, m_dFleLim1);
    DDX_Text(pDX, IDC_RBC_FLELIM2, m_dFleLim2);
    DDX_Text(pDX, IDC_RBC_NSTEELSEL, m_nSteelSel);
    DDX_Text(pDX, IDC_RBC_FLELIM3, m_dFleLim3);
    DDX_Text(pDX, IDC_RBC_USERVALUE, m_dUserValue);
    DDX_Text(pDX, IDC_RBC_NTHICKLIM, m_nThickLim);
    DDX_Text(pDX, IDC_RBC_MAGNIFYVALUE2, m_dMagnifyValue2);
    DDX_Check(pDX, IDC_RBC_MAGNIFY1, m_nMagnify1);
    DDX_Check(pDX, IDC_RBC_AS1, m_nAs1);
    DDX_Check(pDX, IDC_RBC_BSTEELSEL, m_bSteelSel);
    DDX_CBString(pDX, IDC_RBC_STEELLIMDIA, m_strSteelLimDia);
}

// The two factor boxes and the thickness-limit box take input only while their check box is set.
// This reads the check states from the members, so they must already hold the current states.
void CRectBoardCalParamDlg::EnableSwitchedEdits() {
    SlabEnable(this, IDC_RBC_MAGNIFYVALUE1, m_nMagnify1 != 0);
    SlabEnable(this, IDC_RBC_MAGNIFYVALUE2, m_nMagnify2 != 0);
    SlabEnable(this, IDC_RBC_NTHICKLIM, m_bThickLim != 0);
}

BOOL CRectBoardCalParamDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    // A factor's box has no text of its own beside it: the check box that enables it names it.
    for (const auto& factor : {std::make_pair(IDC_RBC_MAGNIFY1, IDC_RBC_MAGNIFYVALUE1),
                               std::make_pair(IDC_RBC_MAGNIFY2, IDC_RBC_MAGNIFYVALUE2)}) {
        CString strLabel;
        GetDlgItemText(factor.first, strLabel);
        if (CWnd* pBox = GetDlgItem(factor.second)) qelt::SetControlLabel(pBox->m_hWnd, strLabel);
    }
    EnableSwitchedEdits();
    // SS_BITMAP makes the static preview control draw a bitmap instead of text.
    if (CWnd* pPreview = GetDlgItem(IDC_RBC_PREVIEW)) pPreview->ModifyStyle(0, SS_BITMAP);
    return TRUE;
}

// UpdateData(TRUE) comes first so that m_nMagnify1 holds the new check state before the box is
// switched. It also reads every other box on the page.
void CRectBoardCalParamDlg::OnMagnify1() {
    UpdateData(TRUE);
    SlabEnable(this, IDC_RBC_MAGNIFYVALUE1, m_nMagnify1 != 0);
}

void CRectBoardCalParamDlg::OnThickLim() {
    UpdateData(TRUE);
    SlabEnable(this, IDC_RBC_NTHICKLIM, m_bThickLim != 0);
}

void CRectBoardCalParamDlg::OnMagnify2() {
    UpdateData(TRUE);
    SlabEnable(this, IDC_RBC_MAGNIFYVALUE2, m_nMagnify2 != 0);
}

// Sends a focus loss in the ID range to the kFields entry with that box. An ID in the range with
// no entry is ignored.
void CRectBoardCalParamDlg::OnKillfocusField(UINT nID) {
    for (int i = 0; i < kFieldCount; ++i)
        if (kFields[i].nID == nID) CheckField(i);
}

void CRectBoardCalParamDlg::OnKillfocusSteelLimDia() { CheckField(kFieldCount - 1); }

// Reads the box's text as a number (digits only for a whole input) and tests it against the
// field's range. A valid value is taken into all the members by UpdateData(TRUE). An invalid one
// gets back the member's text, which still holds the last value taken in, and the field's index is
// posted so that OnInputError can name the box.
void CRectBoardCalParamDlg::CheckField(int nIndex) {
    const CheckedField& field = kFields[nIndex];
    CWnd* pBox = GetDlgItem(field.nID);
    if (!pBox) return;
    double dValue = 0;
    const bool bValid = SlabReadBoxNumber(this, field.nID, IsSlabInputWhole(field.nInput), dValue) &&
                        IsInSlabRange(field.nInput, dValue);
    if (bValid) {
        UpdateData(TRUE);
        return;
    }
    CString strRestore;
    // A double is restored with two decimals and an int as plain digits.
    if (field.pDouble) strRestore = SlabRestoreText("%.2lf", this->*(field.pDouble));
    else if (field.pInt) strRestore.Format("%d", this->*(field.pInt));
    else strRestore = m_strSteelLimDia;
    pBox->SetWindowText(strRestore);
    PostMessage(WM_SLAB_PARAM_ERROR, 0, nIndex);
}

// An index outside kFields shows only the bare message. Otherwise SlabShowInputError shows it
// against that box's ID.
LRESULT CRectBoardCalParamDlg::OnInputError(WPARAM, LPARAM lParam) {
    if (lParam < 0 || lParam >= kFieldCount) {
        AfxMessageBox(SLAB_INPUT_ERROR, MB_OK);
        return 1;
    }
    return SlabShowInputError(this, kFields[lParam].nID, SLAB_INPUT_ERROR);
}

// The parameter must be a CRectBoardParam, because the cast is not checked. Every box is read
// first; then each member goes to the parameter with its box ID. The combo's text goes through
// atoi, so text that is not a number arrives as 0.
void CRectBoardCalParamDlg::GetData(CVuskParam* pParam) {
    CRectBoardParam* p = static_cast<CRectBoardParam*>(pParam);
    if (!p) return;
    UpdateData(TRUE);
    TakeExchanged(IDC_RBC_MAGNIFY1, p->m_nMagnify1, m_nMagnify1);
    TakeExchanged(IDC_RBC_MAGNIFY2, p->m_nMagnify2, m_nMagnify2);
    TakeExchanged(IDC_RBC_HALFAREA, p->m_nHalfArea, m_nHalfArea);
    TakeExchanged(IDC_RBC_AS1, p->m_nAs1, m_nAs1);
    TakeExchanged(IDC_RBC_AS2, p->m_nAs2, m_nAs2);
    TakeExchanged(IDC_RBC_CRACKWIDTH, p->m_dCrackWidth, m_dCrackWidth);
    TakeExchanged(IDC_RBC_MAGNIFYVALUE1, p->m_dMagnifyValue1, m_dMagnifyValue1);
    TakeExchanged(IDC_RBC_MAGNIFYVALUE2, p->m_dMagnifyValue2, m_dMagnifyValue2);
    TakeExchanged(IDC_RBC_FLELIM1, p->m_dFleLim1, m_dFleLim1);
    TakeExchanged(IDC_RBC_FLELIM2, p->m_dFleLim2, m_dFleLim2);
    TakeExchanged(IDC_RBC_FLELIM3, p->m_dFleLim3, m_dFleLim3);
    TakeExchanged(IDC_RBC_USERVALUE, p->m_dUserValue, m_dUserValue);
    TakeExchanged(IDC_RBC_NTHICKLIM, p->m_nThickLim, m_nThickLim);
    TakeExchanged(IDC_RBC_BTHICKLIM, p->m_bThickLim, m_bThickLim);
    TakeExchanged(IDC_RBC_BSTEELSEL, p->m_bSteelSel, m_bSteelSel);
    TakeExchanged(IDC_RBC_NSTEELSEL, p->m_nSteelSel, m_nSteelSel);
    TakeExchanged(IDC_RBC_STEELLIMDIA, p->m_nSteelLimDia, std::atoi(m_strSteelLimDia));
}

void CRectBoardCalParamDlg::SetData(CVuskParam* pParam) {
    CRectBoardParam* p = static_cast<CRectBoardParam*>(pParam);
    if (!p) return;
    // Shown after a check that passed: the ratio-limit question it asked was gone on with.
    p->TakeRatioLimitAnswer();
    m_nMagnify1 = p->m_nMagnify1;
    m_nMagnify2 = p->m_nMagnify2;
    m_nHalfArea = p->m_nHalfArea;
    m_nAs1 = p->m_nAs1;
    m_nAs2 = p->m_nAs2;
    m_dCrackWidth = p->m_dCrackWidth;
    m_dMagnifyValue1 = p->m_dMagnifyValue1;
    m_dMagnifyValue2 = p->m_dMagnifyValue2;
    m_dFleLim1 = p->m_dFleLim1;
    m_dFleLim2 = p->m_dFleLim2;
    m_dFleLim3 = p->m_dFleLim3;
    m_dUserValue = p->m_dUserValue;
    m_nThickLim = p->m_nThickLim;
    m_bThickLim = p->m_bThickLim;
    m_bSteelSel = p->m_bSteelSel;
    m_nSteelSel = p->m_nSteelSel;
    // The diameter is shown in the combo as its decimal text.
    m_strSteelLimDia.Format("%d", p->m_nSteelLimDia);
    // This runs before the loop below because that loop tests IsWindowEnabled, which must reflect
    // the check states just set.
    EnableSwitchedEdits();
    UpdateData(FALSE);
    // A stored value that its box cannot hold (no number) is refused naming the range the box takes,
    // while the box is an input (a factor's check box checked).
    for (const CheckedField& field : kFields) {
        const CWnd* pBox = GetDlgItem(field.nID);
        // A non-finite stored double (infinity or NaN) cannot be shown as a number, so it is noted
        // with the bound of its input. This is done only for enabled boxes; the int fields and the
        // combo are never tested here.
        if (field.pDouble && !std::isfinite(this->*(field.pDouble)) && pBox && pBox->IsWindowEnabled())
            NoteStoredValue(field.nID, StoredNumberText(this->*(field.pDouble)), SlabInputBound(field.nInput));
    }
    SetPreviewBoard(p->m_nTop, p->m_nBottom, p->m_nLeft, p->m_nRight, p->m_nTopLeft, p->m_nTopRight,
                    p->m_nBottomLeft, p->m_nBottomRight);
}

void CRectBoardCalParamDlg::SetPreviewBoard(int nTop, int nBottom, int nLeft, int nRight, int nTopLeft,
                                            int nTopRight, int nBottomLeft, int nBottomRight) {
    m_wndPreview.SetBoard(nTop, nBottom, nLeft, nRight, nTopLeft, nTopRight, nBottomLeft, nBottomRight);
}

// A null parameter passes. Otherwise the check fails exactly when AddRatioLimitWarning appended
// anything to arrWarnings; arrErrors is left untouched.
BOOL CRectBoardCalParamDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& /*arrErrors*/) {
    if (!pParam) return TRUE;
    const int nWarnings = arrWarnings.GetSize();
    static_cast<CRectBoardParam*>(pParam)->AddRatioLimitWarning(arrWarnings);
    return arrWarnings.GetSize() == nWarnings;
}
