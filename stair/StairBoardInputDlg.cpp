#include "stair/StairBoardInputDlg.h"

#include <cmath>
#include <vector>

#include "framework/StoredValueMessage.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/DataExchange.h"
#include "mfc/user/UnheldValue.h"
#include "mfc/user/LibraryTexts.h"
#include "mfc/user/MessageBox.h"
#include "stair/StairBoardParam.h"
#include "stair/StairFieldRange.h"
#include "stair/StairLoadFactors.h"
#include "stair/StairNumberReaders.h"

namespace {

// The range of each number of the page (its stored key's rule, whose words state it); a value outside
// is refused when it is typed and again by the input check (a stored one, by the stored-value line).
// A flight, a span or a lever arm of less than a millimetre leaves nothing to calculate.
const StairFieldRange kRanges[] = {
    {IDC_SB_L1, "CVuskParam//M_LN"},
    {IDC_SB_L3, "CVuskParam//M_LL"},
    {IDC_SB_H, "CVuskParam//M_H"},
    {IDC_SB_B2, "CVuskParam//M_FB2"},
    {IDC_SB_B1, "CVuskParam//M_FB1"},
    {IDC_SB_Q, "CVuskParam//M_P"},
    {IDC_SB_QF, "CVuskParam//M_PF"},
    {IDC_SB_QM, "CVuskParam//M_PM"},
    {IDC_SB_T, "CVuskParam//M_T"},
    {IDC_SB_L2, "CVuskParam//M_LR"},
    {IDC_SB_AS, "CVuskParam//M_AS"},
    {IDC_SB_RATIO, "CVuskParam//M_DSACLE"},
    {IDC_SB_N, "CVuskParam//M_N"},
    {IDC_SB_LIM1, "CVuskParam//m_dFlexibilityLim1"},
    {IDC_SB_LIM2, "CVuskParam//m_dFlexibilityLim2"},
    {IDC_SB_LIM3, "CVuskParam//m_dFlexibilityLim3"},
    {IDC_SB_RG, "CVuskParam//m_dRg"},
    {IDC_SB_RQ, "CVuskParam//m_dRq"},
    {IDC_SB_WQ, "CVuskParam//m_dWq"},
    {IDC_SB_CRACK, "CVuskParam//m_dCrackWidth"},
    {IDC_SB_COVER, "CVuskParam//m_dC"},
};

const StairFieldRange* RangeOf(UINT nID) {
    for (const StairFieldRange& range : kRanges)
        if (range.nID == nID) return &range;
    return NULL;
}

// What a box holds, where its label does not say; a limit field's tip is the range it takes.
const struct {
    UINT nID;
    const char* pszTip;
} kTips[] = {
    {IDC_SB_QM, "不包括梯板自重底面层荷载"},
    {IDC_SB_AS, "as为受拉钢筋合力重心至楼梯板底距离"},
};

}  // namespace

IMPLEMENT_DYNAMIC(CStairBoardInputDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CStairBoardInputDlg, CCaltPageDlg)
    ON_MESSAGE(WM_USER + 100, OnSelectKind)
    ON_BN_CLICKED(IDC_SB_FIXITY, OnClickFixity)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SB_COVER, IDC_SB_WQ, OnFieldKillFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SB_AS, IDC_SB_AS, OnFieldKillFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SB_B1, IDC_SB_L2, OnFieldKillFocus)
    ON_CONTROL_RANGE(CBN_KILLFOCUS, IDC_SB_RATIO, IDC_SB_RATIO, OnFieldKillFocus)
    ON_WM_PAINT()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CStairBoardInputDlg::CStairBoardInputDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent),
      m_dB1(0), m_dB2(0), m_dH(0), m_dL3(0), m_dL1(0), m_dQ(0), m_dQf(0), m_dQm(0), m_dT(0), m_dL2(0),
      m_nSteel(0), m_nConcrete(0), m_dAs(0), m_bFixity(0), m_nSteps(0), m_dRatio(0.25), m_nKind(STAIR_KIND_A),
      m_nRefusedID(0) {
    CQeltConcrete::GetConcreteGradeString(m_arrConcrete);
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteel);
}

CStairBoardInputDlg::~CStairBoardInputDlg() = default;

void CStairBoardInputDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SB_SELECTOR, m_ctrlSelector);
    DDX_Text(pDX, IDC_SB_B1, m_dB1);
    DDX_Text(pDX, IDC_SB_B2, m_dB2);
    DDX_Text(pDX, IDC_SB_H, m_dH);
    DDX_Text(pDX, IDC_SB_L3, m_dL3);
    DDX_Text(pDX, IDC_SB_L1, m_dL1);
    DDX_Text(pDX, IDC_SB_Q, m_dQ);
    DDX_Text(pDX, IDC_SB_QF, m_dQf);
    DDX_Text(pDX, IDC_SB_QM, m_dQm);
    DDX_Text(pDX, IDC_SB_T, m_dT);
    DDX_Text(pDX, IDC_SB_L2, m_dL2);
    DDX_Text(pDX, IDC_SB_AS, m_dAs);
    DDX_CBIndex(pDX, IDC_SB_STEEL, m_nSteel);
    DDX_CBIndex(pDX, IDC_SB_CONCRETE, m_nConcrete);
    DDX_Check(pDX, IDC_SB_FIXITY, m_bFixity);
    DDX_Text(pDX, IDC_SB_N, m_nSteps);
}

BOOL CStairBoardInputDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();

    CStringArray arrSlides, arrCurSlides, arrNames;
    for (int nKind = STAIR_KIND_A; nKind <= STAIR_KIND_E; nKind++) {
        arrSlides.Add(StairBoardSlideName(nKind, "X"));
        arrCurSlides.Add(StairBoardSlideName(nKind, "J"));
        arrNames.Add(g_szStairKindNames[nKind - 1]);
    }
    const CString strLibrary = StairSlideLibrary();
    m_ctrlSelector.SetItem(strLibrary, strLibrary, arrSlides, arrCurSlides, -1, 2, 3);
    m_ctrlSelector.SetIndex(arrNames, -1);
    m_ctrlSelector.SetCurSel(m_nKind - 1);

    m_ctrlTip.Create(this);
    m_ctrlTip.Activate(TRUE);
    for (const auto& tip : kTips) m_ctrlTip.AddTool(GetDlgItem(tip.nID), tip.pszTip);
    for (const StairBoardLimitField& field : g_StairBoardLimits)
        m_ctrlTip.AddTool(GetDlgItem(field.nID), StairRangeTip(*RangeOf(field.nID)));

    ApplyKindRule();
    FillGradeList(IDC_SB_CONCRETE, m_arrConcrete);
    FillGradeList(IDC_SB_STEEL, m_arrSteel);
    EnableControl(IDC_SB_RATIO, !IsDlgButtonChecked(IDC_SB_FIXITY));
    PaintSlideFrame();
    return TRUE;
}

void CStairBoardInputDlg::FillGradeList(UINT nID, const CStringArray& arrGrades) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    pCombo->ResetContent();
    for (int i = 0; i < arrGrades.GetSize(); i++) pCombo->AddString(arrGrades[i]);
    pCombo->SetCurSel(0);
}

void CStairBoardInputDlg::EnableControl(UINT nID, BOOL bEnable) {
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->EnableWindow(bEnable);
}

void CStairBoardInputDlg::SetFormatted(UINT nID, double dValue) {
    CString strText;
    strText.Format("%G", dValue);
    SetDlgItemText(nID, strText);
}

int CStairBoardInputDlg::SelectByPrefix(UINT nID, LPCTSTR lpszText) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return 0;
    const CString strWanted(lpszText);
    const int nCount = pCombo->GetCount();
    int nFound = -1;
    for (int k = 1; k <= nCount && !strWanted.IsEmpty(); k++) {
        const int i = k % nCount;
        CString strItem;
        pCombo->GetLBText(i, strItem);
        if (strItem.Left(strWanted.GetLength()).CompareNoCase(strWanted) == 0) {
            nFound = i;
            break;
        }
    }
    pCombo->SetCurSel(nFound);
    // A stored text that no item begins with (an empty one among them) shows as none, and is named
    // when the input is checked.
    if (nFound < 0) qelt::NoteUnheldValue(pCombo->m_hWnd, strWanted);
    return nFound;
}

void CStairBoardInputDlg::ApplyKindRule() {
    EnableControl(IDC_SB_B2, m_nKind != STAIR_KIND_B);
    EnableControl(IDC_SB_L2, m_nKind == STAIR_KIND_C || m_nKind == STAIR_KIND_E);
    EnableControl(IDC_SB_L3, m_nKind == STAIR_KIND_D || m_nKind == STAIR_KIND_E);
}

void CStairBoardInputDlg::SetData(CVuskParam* pParam) {
    CStairBoardParam* p = static_cast<CStairBoardParam*>(pParam);
    if (!p) return;
    m_dL3 = p->M_LL;
    m_dB1 = p->M_FB1;
    m_dB2 = p->M_FB2;
    m_dH = p->M_H;
    m_nSteps = p->M_N;
    m_dT = p->M_T;
    m_dL1 = p->M_LN;
    m_dL2 = p->M_LR;
    m_dQ = p->M_P;
    m_dQm = p->M_PM;
    m_dQf = p->M_PF;
    m_dAs = p->M_AS;
    m_bFixity = p->M_BUILDING;
    m_nKind = p->M_STAIR_KIND;
    SetDlgItemText(IDC_SB_NUMBER, p->strNumber);
    m_nConcrete = SelectByPrefix(IDC_SB_CONCRETE, p->M_STRCONCRETE);
    m_nSteel = SelectByPrefix(IDC_SB_STEEL, p->M_STRSTEEL);

    m_dRatio = p->M_DSACLE;
    EnableControl(IDC_SB_RATIO, !m_bFixity);
    ShowRatio(m_dRatio);
    UpdateData(FALSE);

    SetFormatted(IDC_SB_RG, p->m_dRg);
    SetFormatted(IDC_SB_RQ, p->m_dRq);
    SetFormatted(IDC_SB_WQ, p->m_dWq);
    SetFormatted(IDC_SB_COVER, p->m_dC);
    SetFormatted(IDC_SB_CRACK, p->m_dCrackWidth);
    SetFormatted(IDC_SB_LIM1, p->m_dFlexibilityLim1);
    SetFormatted(IDC_SB_LIM2, p->m_dFlexibilityLim2);
    SetFormatted(IDC_SB_LIM3, p->m_dFlexibilityLim3);
    SelectByPrefix(IDC_SB_SURFACE, p->m_strSteelStypeVor);
    CheckDlgButton(IDC_SB_SERVICE, static_cast<UINT>(p->m_bIsCalRAL));  // a stored flag of neither 0 nor 1 is noted
    if (m_nKind >= STAIR_KIND_A && m_nKind <= STAIR_KIND_E) m_ctrlSelector.SetCurSel(m_nKind - 1);
    ApplyKindRule();
}

void CStairBoardInputDlg::GetData(CVuskParam* pParam) {
    CStairBoardParam* p = static_cast<CStairBoardParam*>(pParam);
    if (!p) return;
    TakeControls();
    TakeExchanged(IDC_SB_L3, p->M_LL, m_dL3);
    TakeExchanged(IDC_SB_B1, p->M_FB1, m_dB1);
    TakeExchanged(IDC_SB_B2, p->M_FB2, m_dB2);
    TakeExchanged(IDC_SB_H, p->M_H, m_dH);
    TakeExchanged(IDC_SB_N, p->M_N, m_nSteps);
    TakeExchanged(IDC_SB_T, p->M_T, m_dT);
    TakeExchanged(IDC_SB_L1, p->M_LN, m_dL1);
    TakeExchanged(IDC_SB_L2, p->M_LR, m_dL2);
    TakeExchanged(IDC_SB_Q, p->M_P, m_dQ);
    TakeExchanged(IDC_SB_QM, p->M_PM, m_dQm);
    TakeExchanged(IDC_SB_QF, p->M_PF, m_dQf);
    TakeExchanged(IDC_SB_AS, p->M_AS, m_dAs);
    TakeExchanged(IDC_SB_FIXITY, p->M_BUILDING, m_bFixity);
    TakeExchanged(IDC_SB_SELECTOR, p->M_STAIR_KIND, m_nKind);
    GetDlgItemText(IDC_SB_NUMBER, p->strNumber);
    NoteFieldFromBox(IDC_SB_NUMBER, &p->strNumber);
    if (m_nConcrete >= 0 && m_nConcrete < m_arrConcrete.GetSize())
        TakeExchanged(IDC_SB_CONCRETE, p->M_STRCONCRETE, m_arrConcrete[m_nConcrete]);
    if (m_nSteel >= 0 && m_nSteel < m_arrSteel.GetSize()) TakeExchanged(IDC_SB_STEEL, p->M_STRSTEEL, m_arrSteel[m_nSteel]);

    // A ratio that is no number leaves the ratio as it was; the input check refuses the text.
    CString strRatio;
    GetDlgItemText(IDC_SB_RATIO, strRatio);
    if (ReadFiniteNumber(strRatio, m_dRatio)) TakeExchanged(IDC_SB_RATIO, p->M_DSACLE, m_dRatio);
    p->M_B = 1000;

    p->m_wndSlide = m_wndSlide;
    if (CWnd* pFrame = GetDlgItem(IDC_SB_PICTURE)) pFrame->GetWindowRect(&p->m_rcSlide);
    p->m_strScheme1.Empty();
    p->m_strScheme23.Empty();
    p->m_bSchemeChanged = 0;

    // A limit field's text that is no number leaves the value as it was; the input check refuses it.
    for (const StairBoardLimitField& field : g_StairBoardLimits)
        TakeFiniteNumber(GetDlgItem(field.nID), p->*field.pValue);
    // A stored choice that its list does not offer shows no item and stays, for the input check.
    CString strSurface;
    GetDlgItemText(IDC_SB_SURFACE, strSurface);
    if (!strSurface.IsEmpty()) TakeExchanged(IDC_SB_SURFACE, p->m_strSteelStypeVor, strSurface);
    TakeExchanged(IDC_SB_SERVICE, p->m_bIsCalRAL, IsDlgButtonChecked(IDC_SB_SERVICE) == BST_CHECKED ? 1 : 0);
}

BOOL CStairBoardInputDlg::TakeControls() {
    m_nRefusedID = 0;
    // A text typed into a number box that is no number (n: no whole number) is the input check's to
    // refuse, in the words of the box's rule, before the data exchange would tell it in its own.
    for (const StairFieldRange& range : kRanges) {
        CWnd* pBox = GetDlgItem(range.nID);
        if (!pBox || !pBox->IsWindowEnabled() || !HoldsTypedText(pBox)) continue;
        CString strText;
        pBox->GetWindowText(strText);
        double dValue = 0;
        int nValue = 0;
        if (range.nID == IDC_SB_N ? ReadWholeNumber(strText, nValue) : ReadFiniteNumber(strText, dValue)) continue;
        m_nRefusedID = range.nID;
        return FALSE;
    }
    if (UpdateData(TRUE)) return TRUE;
    // The data exchange has told the person and put the focus on the control it refused.
    const CWnd* pFocus = GetFocus();
    m_nRefusedID = pFocus && IsChild(pFocus) ? pFocus->GetDlgCtrlID() : IDC_STATIC;
    return FALSE;
}

BOOL CStairBoardInputDlg::CheckChoices(const CStairBoardParam& p, CStringArray& arrErrors) const {
    const int nErrors = arrErrors.GetSize();
    if (p.M_STAIR_KIND < STAIR_KIND_A || p.M_STAIR_KIND > STAIR_KIND_E) {
        CStringArray arrKinds;
        for (const char* pszKind : g_szStairKindNames) arrKinds.Add(pszKind);
        CString strKind;
        strKind.Format("%d", p.M_STAIR_KIND);
        arrErrors.Add(StoredValueMessage("楼梯类型", strKind, StoredItemsBound(arrKinds)));
    }
    return arrErrors.GetSize() == nErrors;
}

BOOL CStairBoardInputDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    // The control values were taken by GetData just before; a text it refused stops here, told once.
    if (m_nRefusedID == 0) TakeControls();
    if (m_nRefusedID != 0) {
        // The text typed into a number box, named by its rule; the data exchange's own refusal for a
        // control without one.
        const StairFieldRange* pRange = RangeOf(m_nRefusedID);
        CString strTyped;
        GetDlgItemText(m_nRefusedID, strTyped);
        arrErrors.Add(pRange ? StairTypedRefusal(*pRange, GetDlgItem(m_nRefusedID), strTyped) : CString(qelt::texts::kParseReal));
        return FALSE;
    }
    const int nErrors = arrErrors.GetSize();
    CStairBoardParam* p = static_cast<CStairBoardParam*>(pParam);
    if (p && !CheckChoices(*p, arrErrors)) return FALSE;
    // Each test fails for a value outside its range (and for one that is not a number).
    CString strRatio;
    GetDlgItemText(IDC_SB_RATIO, strRatio);
    double dRatio = 0;
    if (!ReadFiniteNumber(strRatio, dRatio)) dRatio = NAN;
    const BOOL bLower = m_nKind == STAIR_KIND_C || m_nKind == STAIR_KIND_E;
    struct Test {
        UINT nID;
        bool bTested;
        double dValue;
    };
    std::vector<Test> tests = {
        {IDC_SB_L1, true, m_dL1},
        {IDC_SB_L3, m_nKind >= STAIR_KIND_D, m_dL3},
        {IDC_SB_H, true, m_dH},
        {IDC_SB_B2, m_nKind != STAIR_KIND_B, m_dB2},
        {IDC_SB_B1, true, m_dB1},
        {IDC_SB_Q, true, m_dQ},
        {IDC_SB_QF, true, m_dQf},
        {IDC_SB_QM, true, m_dQm},
        {IDC_SB_T, true, m_dT},
        {IDC_SB_L2, bLower != FALSE, m_dL2},
        {IDC_SB_AS, true, m_dAs},
        {IDC_SB_RATIO, !m_bFixity, dRatio},
        {IDC_SB_N, true, static_cast<double>(m_nSteps)},
    };
    if (p)
        for (const StairBoardLimitField& field : g_StairBoardLimits) tests.push_back({field.nID, true, p->*field.pValue});
    for (const Test& test : tests) {
        const StairFieldRange& range = *RangeOf(test.nID);
        if (!test.bTested || range.Holds(test.dValue)) continue;
        CWnd* pBox = GetDlgItem(test.nID);
        arrErrors.Add(StairRangeRefusal(range, pBox, pBox && HoldsTypedText(pBox), test.dValue));
    }
    // Type B with two steps and no landing beam width has no span left to carry the load.
    if (arrErrors.GetSize() == nErrors &&
        StairBoardSpanOf(m_nKind, 0.001 * m_dL1, 0.001 * m_dL2, 0.001 * m_dL3, 0.001 * m_dB1, 0.001 * m_dB2, m_nSteps)
                .L0() < 0.001)
        arrErrors.Add("计算跨度L0必须大于0，请加大b1或踏步数n");
    // The section needs a lever arm h0 = t - as; a refused t or as bounds nothing.
    if (RangeOf(IDC_SB_T)->Holds(m_dT) && RangeOf(IDC_SB_AS)->Holds(m_dAs) && !(m_dT - m_dAs >= 1))
        arrErrors.Add("梯板有效高度t-as必须不小于1mm");
    if (arrErrors.GetSize() != nErrors) return FALSE;
    // A factor below the code's is asked about; answered 否, the refusals below still come.
    const int nWarnings = arrWarnings.GetSize();
    if (p) StairAddLoadFactorWarnings(arrWarnings, p->m_dRg, p->m_dRq, p->m_dWq, m_dQ);
    // A flight whose section cannot take its moment has no bars to design.
    if (p && !p->Calculate()) {
        const double dArea = p->m_dAs1 > p->m_dAs23 ? p->m_dAs1 : p->m_dAs23;
        if (p->m_bOverReinforced) {
            arrErrors.Add("计算结果截面超筋");
        } else if (p->IsCoverTooThick(dArea)) {
            CString strCover;
            strCover.Format("梯板配筋未完成：钢筋保护层(规范9.2.1，c = %s mm)之下板厚t = %s mm放不下钢筋，请减小保护层厚度或加大板厚。",
                            (LPCTSTR)ftos(p->m_dC), (LPCTSTR)ftos(p->M_T));
            arrErrors.Add(strCover);
        } else {
            CString strNoBars;
            strNoBars.Format("梯板配筋未完成：计算面积%.0fmm^2无钢筋方案(间距不小于70mm)，请加大板厚或修改荷载。", dArea);
            arrErrors.Add(strNoBars);
        }
    }
    return arrErrors.GetSize() == nErrors && arrWarnings.GetSize() == nWarnings;
}

void CStairBoardInputDlg::OnOK() {
    if (UpdateData(TRUE)) CCaltPageDlg::OnOK();
}

void CStairBoardInputDlg::OnCancel() { CCaltPageDlg::OnCancel(); }

BOOL CStairBoardInputDlg::PreTranslateMessage(MSG* pMsg) {
    if (m_ctrlTip.m_hWnd) m_ctrlTip.RelayEvent(pMsg);
    return CCaltPageDlg::PreTranslateMessage(pMsg);
}

BOOL CStairBoardInputDlg::DestroyWindow() {
    if (m_ctrlTip.m_hWnd) {
        m_ctrlTip.Activate(FALSE);
        m_ctrlTip.DestroyWindow();
    }
    m_wndSlide.SetDC(NULL);
    m_pFrameDC.reset();
    return CCaltPageDlg::DestroyWindow();
}

LRESULT CStairBoardInputDlg::OnSelectKind(WPARAM wParam, LPARAM) {
    m_nKind = static_cast<int>(wParam) + 1;
    ApplyKindRule();
    return 0;
}

void CStairBoardInputDlg::OnClickFixity() {
    if (UpdateData(TRUE)) EnableControl(IDC_SB_RATIO, !IsDlgButtonChecked(IDC_SB_FIXITY));
}

void CStairBoardInputDlg::OnFieldKillFocus(UINT nID) {
    const StairFieldRange* pRange = RangeOf(nID);
    CWnd* pField = GetDlgItem(nID);
    if (!pRange || !pField || !pField->IsWindowEnabled() || !HoldsTypedText(pField)) return;
    CString strText;
    GetDlgItemText(nID, strText);
    double dValue = 0;
    if (ReadFiniteNumber(strText, dValue) && pRange->Holds(dValue)) return;
    AfxMessageBox(StairTypedRefusal(*pRange, pField, strText), MB_OK | MB_ICONWARNING);
}

void CStairBoardInputDlg::ShowRatio(double dRatio) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_SB_RATIO));
    if (!pCombo) return;
    CString strRatio;
    strRatio.Format("%.15g", dRatio);
    const int nItem = pCombo->FindStringExact(-1, strRatio);
    pCombo->SetCurSel(nItem);
    if (nItem < 0) pCombo->SetWindowText(strRatio);
}

void CStairBoardInputDlg::OnPaint() {
    CPaintDC dc(this);
    PaintSlideFrame();
}

void CStairBoardInputDlg::PaintSlideFrame() {
    CWnd* pFrame = GetDlgItem(IDC_SB_PICTURE);
    if (!pFrame) return;
    m_pFrameDC = std::make_unique<CClientDC>(pFrame);
    m_wndSlide.SetDC(m_pFrameDC.get());
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    m_wndSlide.SetLogicBorder(CLogRect(rcClient));
    pFrame->Invalidate();
    pFrame->UpdateWindow();
    m_wndSlide.SetDC(m_pFrameDC.get());
}

BOOL CStairBoardInputDlg::OnHelpInfo(HELPINFO*) { return TRUE; }
