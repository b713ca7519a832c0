#include "stair/BeamStairBasicDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/StoredValueMessage.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/DataExchange.h"
#include "mfc/user/UnheldValue.h"
#include "stair/BeamStairParam.h"
#include "stair/StairFieldRange.h"
#include "stair/StairBoardParam.h"
#include "stair/StairLoadFactors.h"
#include "stair/StairNumberReaders.h"

namespace {

// What a limit field holds, where its label does not say; its tip adds the range it takes.
const struct {
    UINT nID;
    const char* pszTip;
} kTips[] = {
    {IDC_BS_AS1, "as1为梯段板纵筋合力点至近边距离."},
    {IDC_BS_AS2, "as2为梯梁纵筋合力点至近边距离."},
    {IDC_BS_COVER, "c为保护层厚度."},
};

// The number edits, in the order the page writes and reads them.
const struct {
    UINT nID;
    double CBeamStairParam::*pValue;
} kNumbers[] = {
    {IDC_BS_B, &CBeamStairParam::b},   {IDC_BS_H, &CBeamStairParam::h},   {IDC_BS_T, &CBeamStairParam::t},
    {IDC_BS_B1, &CBeamStairParam::b1}, {IDC_BS_H1, &CBeamStairParam::h1}, {IDC_BS_B2, &CBeamStairParam::b2},
    {IDC_BS_H2, &CBeamStairParam::h2}, {IDC_BS_B3, &CBeamStairParam::b3}, {IDC_BS_H3, &CBeamStairParam::h3},
    {IDC_BS_W, &CBeamStairParam::w},   {IDC_BS_H4, &CBeamStairParam::h4}, {IDC_BS_L2, &CBeamStairParam::l2},
    {IDC_BS_L3, &CBeamStairParam::l3}, {IDC_BS_LV, &CBeamStairParam::lv}, {IDC_BS_LM, &CBeamStairParam::lm},
    {IDC_BS_LX, &CBeamStairParam::lx},
};

// The range of each number the input check tests: its stored key's rule, whose words name a typed
// value outside it or a text that is no number. The slab t and the platform h4 are no thicker than the
// landing beam h3, and the cover lies 10 mm inside the slab.
const StairFieldRange kRanges[] = {
    {IDC_BS_AS1, "CBeamStairParam//as1"},
    {IDC_BS_AS2, "CBeamStairParam//as2"},
    {IDC_BS_RG, "CBeamStairParam//m_dRg"},
    {IDC_BS_RQ, "CBeamStairParam//m_dRq"},
    {IDC_BS_WQ, "CBeamStairParam//m_dWq"},
    {IDC_BS_CRACK, "CBeamStairParam//m_dCrackWidth"},
    {IDC_BS_LIM1, "CBeamStairParam//m_dFlexibilityLim1"},
    {IDC_BS_LIM2, "CBeamStairParam//m_dFlexibilityLim2"},
    {IDC_BS_LIM3, "CBeamStairParam//m_dFlexibilityLim3"},
    {IDC_BS_B, "CBeamStairParam//b"},
    {IDC_BS_H, "CBeamStairParam//h"},
    {IDC_BS_COVER, "CBeamStairParam//m_dC"},
    {IDC_BS_B1, "CBeamStairParam//b1"},
    {IDC_BS_H1, "CBeamStairParam//h1"},
    {IDC_BS_B2, "CBeamStairParam//b2"},
    {IDC_BS_H2, "CBeamStairParam//h2"},
    {IDC_BS_B3, "CBeamStairParam//b3"},
    {IDC_BS_H3, "CBeamStairParam//h3"},
    {IDC_BS_N, "CBeamStairParam//nSteps"},
    {IDC_BS_W, "CBeamStairParam//w"},
    {IDC_BS_L2, "CBeamStairParam//l2"},
    {IDC_BS_L3, "CBeamStairParam//l3"},
    {IDC_BS_T, "CBeamStairParam//t"},
    {IDC_BS_H4, "CBeamStairParam//h4"},
    {IDC_BS_LM, "CBeamStairParam//lm"},
    {IDC_BS_LV, "CBeamStairParam//lv"},
    {IDC_BS_LX, "CBeamStairParam//lx"},
};

const StairFieldRange& RangeOf(UINT nID) {
    for (const StairFieldRange& range : kRanges)
        if (range.nID == nID) return range;
    return kRanges[0];
}

// What box nID takes: its own range, with the bounds that other values of p set (t and h4 at most h3,
// c at most t - 10) only where those values lie within their own boxes' ranges. A refused value bounds
// no other box, so that its refusal names the box that holds it.
StairFieldRange BoxRange(const CBeamStairParam& p, UINT nID) {
    StairFieldRange range = RangeOf(nID);
    StairFieldRange slab = RangeOf(IDC_BS_T);
    if (RangeOf(IDC_BS_H3).Holds(p.h3)) {
        slab.dUpperSet = p.h3;
        if (nID == IDC_BS_T || nID == IDC_BS_H4) range.dUpperSet = p.h3;
    }
    if (nID == IDC_BS_COVER && slab.Holds(p.t)) range.dUpperSet = std::min(range.Rule().dUpper, p.t - 10);
    return range;
}

CString IntText(int nValue) {
    CString strText;
    strText.Format("%d", nValue);
    return strText;
}

CString Formatted(double dValue) {
    CString strText;
    strText.Format("%G", dValue);
    return strText;
}

}  // namespace

IMPLEMENT_DYNAMIC(CBeamStairBasicDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CBeamStairBasicDlg, CCaltPageDlg)
    ON_MESSAGE(WM_USER + 100, OnSelectShape)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CBeamStairBasicDlg::CBeamStairBasicDlg(CWnd* pParent) : CCaltPageDlg(IDD, pParent), m_nShape(BEAM_STAIR_A) {
    CQeltConcrete::GetConcreteGradeString(m_arrConcrete);
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteel);
}

CBeamStairBasicDlg::~CBeamStairBasicDlg() = default;

void CBeamStairBasicDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BS_SELECTOR, m_ctrlSelector);
}

BOOL CBeamStairBasicDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();

    CStringArray arrSlides, arrCurSlides, arrNames;
    for (int nShape = BEAM_STAIR_A; nShape <= BEAM_STAIR_D; nShape++) {
        arrSlides.Add(BeamStairSlideName(nShape, "X"));
        arrCurSlides.Add(BeamStairSlideName(nShape, "J"));
        arrNames.Add(g_szBeamStairShapeNames[nShape]);
    }
    const CString strLibrary = StairSlideLibrary();
    m_ctrlSelector.SetItem(strLibrary, strLibrary, arrSlides, arrCurSlides, -1, 2, 2);
    m_ctrlSelector.SetIndex(arrNames, -1);

    m_ctrlTip.Create(this);
    m_ctrlTip.Activate(TRUE);
    for (const BeamStairLimitField& field : g_BeamStairLimits) {
        CString strTip;
        for (const auto& tip : kTips)
            if (tip.nID == field.nID) strTip = tip.pszTip;
        m_ctrlTip.AddTool(GetDlgItem(field.nID), strTip + StairRangeTip(RangeOf(field.nID)));
    }

    FillGradeList(IDC_BS_CONCRETE, m_arrConcrete);
    FillGradeList(IDC_BS_STEEL, m_arrSteel);
    return TRUE;
}

void CBeamStairBasicDlg::FillGradeList(UINT nID, const CStringArray& arrGrades) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    pCombo->ResetContent();
    for (int i = 0; i < arrGrades.GetSize(); i++) pCombo->AddString(arrGrades[i]);
    pCombo->SetCurSel(0);
}

void CBeamStairBasicDlg::EnableControl(UINT nID, BOOL bEnable) {
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->EnableWindow(bEnable);
}

void CBeamStairBasicDlg::ApplyPlatformRule() {
    const BOOL bUpper = m_nShape == BEAM_STAIR_C || m_nShape == BEAM_STAIR_D;
    const BOOL bLower = m_nShape == BEAM_STAIR_B || m_nShape == BEAM_STAIR_D;
    EnableControl(IDC_BS_L2, bUpper);
    EnableControl(IDC_BS_L3, bLower);
    EnableControl(IDC_BS_H4, m_nShape != BEAM_STAIR_A);
}

BOOL CBeamStairBasicDlg::IsEnabled(UINT nID) const {
    const CWnd* pWnd = GetDlgItem(nID);
    return pWnd && pWnd->IsWindowEnabled();
}

void CBeamStairBasicDlg::SetData(CVuskParam* pParam) {
    CBeamStairParam* p = static_cast<CBeamStairParam*>(pParam);
    if (!p) return;
    for (const auto& field : kNumbers) SetEditText(field.nID, p->*field.pValue);
    SetEditText(IDC_BS_N, p->nSteps);
    SetEditText(IDC_BS_NUMBER, p->strNumber);
    if (CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_BS_RESTRAINT)))
        pCombo->SetCurSel(p->nRestrictionType);
    SetComboBoxText(IDC_BS_STEEL, p->strSteelLevel);
    SetComboBoxText(IDC_BS_CONCRETE, p->strConcreteLevel);
    m_nShape = p->nStairType;
    ApplyPlatformRule();
    // A stored shape that the selector does not offer shows none, for the input check to name.
    m_ctrlSelector.SetCurSel(m_nShape >= 0 && m_nShape < m_ctrlSelector.GetItemCount() ? m_nShape : -1);
    for (const BeamStairLimitField& field : g_BeamStairLimits) SetDlgItemText(field.nID, Formatted(p->*field.pValue));
    if (CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_BS_SURFACE))) {
        int nFound = -1;
        for (int i = 0; i < pCombo->GetCount() && !p->m_strSteelStypeVor.IsEmpty(); i++) {
            CString strItem;
            pCombo->GetLBText(i, strItem);
            if (strItem.Left(p->m_strSteelStypeVor.GetLength()) == p->m_strSteelStypeVor) {
                nFound = i;
                break;
            }
        }
        pCombo->SetCurSel(nFound);
        // A stored kind that no item begins with (an empty one among them) shows as none, and is
        // named when the input is checked.
        if (nFound < 0) qelt::NoteUnheldValue(pCombo->m_hWnd, p->m_strSteelStypeVor);
    }
    SetCheckData(IDC_BS_SERVICE, p->m_bIsCalRAL);
}

void CBeamStairBasicDlg::GetData(CVuskParam* pParam) {
    CBeamStairParam* p = static_cast<CBeamStairParam*>(pParam);
    if (!p) return;
    // A platform the shape lacks keeps its box's length for a shape chosen later.
    for (const auto& field : kNumbers) TakeFiniteNumber(GetDlgItem(field.nID), p->*field.pValue);
    if (ReadWholeNumber(GetEditText(IDC_BS_N), p->nSteps)) NoteFieldFromBox(IDC_BS_N, &p->nSteps);
    TakeEditText(IDC_BS_NUMBER, p->strNumber);
    // A stored choice that its list does not offer shows no item and stays, for the input check.
    if (const CComboBox* pCombo = static_cast<const CComboBox*>(GetDlgItem(IDC_BS_RESTRAINT)))
        if (pCombo->GetCurSel() >= 0) TakeExchanged(IDC_BS_RESTRAINT, p->nRestrictionType, pCombo->GetCurSel());
    if (!GetComboBoxText(IDC_BS_STEEL).IsEmpty()) TakeComboBoxText(IDC_BS_STEEL, p->strSteelLevel);
    if (!GetComboBoxText(IDC_BS_CONCRETE).IsEmpty()) TakeComboBoxText(IDC_BS_CONCRETE, p->strConcreteLevel);
    TakeExchanged(IDC_BS_SELECTOR, p->nStairType, m_nShape);
    for (const BeamStairLimitField& field : g_BeamStairLimits)
        TakeFiniteNumber(GetDlgItem(field.nID), p->*field.pValue);
    if (!GetComboBoxText(IDC_BS_SURFACE).IsEmpty()) TakeComboBoxText(IDC_BS_SURFACE, p->m_strSteelStypeVor);
    TakeExchanged(IDC_BS_SERVICE, p->m_bIsCalRAL, GetCheckData(IDC_BS_SERVICE));
    p->bSchemeChosen = 0;
}

BOOL CBeamStairBasicDlg::CheckChoices(const CBeamStairParam& p, CStringArray& arrErrors) const {
    if (!m_hWnd) return TRUE;
    const int nErrors = arrErrors.GetSize();
    CStringArray arrShapes;
    for (const char* pszShape : g_szBeamStairShapeNames) arrShapes.Add(pszShape);
    if (p.nStairType < BEAM_STAIR_A || p.nStairType > BEAM_STAIR_D)
        arrErrors.Add(StoredValueMessage("楼梯类型", IntText(p.nStairType), StoredItemsBound(arrShapes)));
    CStringArray arrRestraints;
    GetComboBoxItems(IDC_BS_RESTRAINT, arrRestraints);
    if (p.nRestrictionType < 0 || p.nRestrictionType >= arrRestraints.GetSize())
        arrErrors.Add(StoredValueMessage("约束", IntText(p.nRestrictionType), StoredItemsBound(arrRestraints)));
    return arrErrors.GetSize() == nErrors;
}

BOOL CBeamStairBasicDlg::CheckTexts(const CBeamStairParam& p, CStringArray& arrErrors) const {
    if (!m_hWnd) return TRUE;
    // A text the person typed that is no number (n: no whole number); a stored value that the box shows
    // as none (nan, inf) is the range test's to name as stored.
    for (const StairFieldRange& range : kRanges) {
        const CString strText = GetEditText(range.nID);
        double dValue = 0;
        int nValue = 0;
        const BOOL bReads = range.nID == IDC_BS_N ? ReadWholeNumber(strText, nValue) : ReadFiniteNumber(strText, dValue);
        if (IsEnabled(range.nID) && HoldsTypedText(GetDlgItem(range.nID)) && !bReads) {
            arrErrors.Add(StairTypedRefusal(BoxRange(p, range.nID), GetDlgItem(range.nID), strText));
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CBeamStairBasicDlg::CheckRanges(const CBeamStairParam& p, CStringArray& arrErrors) const {
    const BOOL bUpper = m_nShape == BEAM_STAIR_C || m_nShape == BEAM_STAIR_D;
    const BOOL bLower = m_nShape == BEAM_STAIR_B || m_nShape == BEAM_STAIR_D;
    // A platform the shape lacks is not tested: its boxes are disabled and the calculation does not
    // read them. The cover is tested with the slab it lies in.
    struct Test {
        UINT nID;
        bool bTested;
        double dValue;
    };
    std::vector<Test> tests = {
        {IDC_BS_B, true, p.b},
        {IDC_BS_H, true, p.h},
        {IDC_BS_B1, true, p.b1},
        {IDC_BS_H1, true, p.h1},
        {IDC_BS_B2, true, p.b2},
        {IDC_BS_H2, true, p.h2},
        {IDC_BS_B3, true, p.b3},
        {IDC_BS_H3, true, p.h3},
        {IDC_BS_N, true, static_cast<double>(p.nSteps)},
        {IDC_BS_W, true, p.w},
        {IDC_BS_L2, bUpper != FALSE, p.l2},
        {IDC_BS_L3, bLower != FALSE, p.l3},
        {IDC_BS_T, true, p.t},
        {IDC_BS_H4, m_nShape != BEAM_STAIR_A, p.h4},
        {IDC_BS_LM, true, p.lm},
        {IDC_BS_LV, true, p.lv},
        {IDC_BS_LX, true, p.lx},
    };
    for (const BeamStairLimitField& field : g_BeamStairLimits) tests.push_back({field.nID, true, p.*field.pValue});
    // A stored value outside its own box's range is named first, as stored: a test of a typed value
    // against it would name a box the person typed into in its place.
    for (const Test& test : tests) {
        CWnd* pBox = m_hWnd ? GetDlgItem(test.nID) : NULL;
        const StairFieldRange range = RangeOf(test.nID);
        if (test.bTested && pBox && !HoldsTypedText(pBox) && !range.Holds(test.dValue)) {
            arrErrors.Add(StairRangeRefusal(range, pBox, FALSE, test.dValue));
            return FALSE;
        }
    }
    for (const Test& test : tests) {
        const StairFieldRange range = BoxRange(p, test.nID);
        if (test.bTested && !range.Holds(test.dValue)) {
            CWnd* pBox = m_hWnd ? GetDlgItem(test.nID) : NULL;
            arrErrors.Add(StairRangeRefusal(range, pBox, pBox && HoldsTypedText(pBox), test.dValue));
            return FALSE;
        }
    }
    return TRUE;
}

void CBeamStairBasicDlg::AddDepthWarning(const CBeamStairParam& p, CStringArray& arrWarnings) const {
    // Landing-beam depths: an end that the flight reaches needs h3/cosα + h, a platform end h3.
    const double G = p.h3 / std::cos(std::atan(p.h / p.b)) + p.h;
    const BOOL bUpperOnFlight = m_nShape == BEAM_STAIR_A || m_nShape == BEAM_STAIR_B;
    const BOOL bLowerOnFlight = m_nShape == BEAM_STAIR_A || m_nShape == BEAM_STAIR_C;
    // Each beam too shallow is named, both where both are.
    auto check = [&](LPCTSTR lpszName, double dDepth, BOOL bOnFlight) {
        CString strMessage;
        if (bOnFlight && dDepth < G)
            strMessage.Format("%s>=h3/cos(a)+h, 即大于%.2f。", lpszName, G);
        else if (!bOnFlight && dDepth < p.h3)
            strMessage.Format("%s>=h3, 即大于%d。", lpszName, static_cast<int>(p.h3));
        if (!strMessage.IsEmpty()) arrWarnings.Add(strMessage);
    };
    check("h1", p.h1, bUpperOnFlight);
    check("h2", p.h2, bLowerOnFlight);
}

BOOL CBeamStairBasicDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    CBeamStairParam* p = static_cast<CBeamStairParam*>(pParam);
    if (!p) return TRUE;
    // A stored choice that no list offers, a text that is no number and a value outside its range
    // stop the calculation.
    if (!CheckChoices(*p, arrErrors) || !CheckTexts(*p, arrErrors) || !CheckRanges(*p, arrErrors)) return FALSE;
    // Spans and effective depths of less than a millimetre leave nothing to calculate.
    if (p->w - 2 * p->b3 < 1) {
        arrErrors.Add("楼梯几何尺寸无法计算：W-2*b3>=1mm");
        return FALSE;
    }
    if (p->h3 - p->as2 < 1 || p->TreadStripDepth() - p->as1 < 1) {
        arrErrors.Add("截面无法计算：h3-as2>=1mm, 且(h*cosα+t)/2-as1>=1mm");
        return FALSE;
    }
    // A warning answered 否 goes on to the calculation: it is gathered here, and every refusal after
    // it still comes (the refusal alone is shown then).
    const int nWarnings = arrWarnings.GetSize();
    AddDepthWarning(*p, arrWarnings);
    StairAddLoadFactorWarnings(arrWarnings, p->m_dRg, p->m_dRq, p->m_dWq, p->lv);

    // The force run, then the over-reinforcement outcomes of the calculation's own tests.
    p->CalBeamForces(0);
    p->CalSlabSteel();
    p->CalSupportSteel();
    p->CalShearSteel();
    const BOOL bLowerFixed = p->nRestrictionType == 1 || p->nRestrictionType == 3;
    const struct {
        bool bHolds;
        const char* pszMessage;
    } verdicts[] = {
        // The section's shear limit of 7.5.1 by hw/b, as the stirrups are designed; equality passes.
        {p->bXLJMFail != 0, "配箍计算超筋!"},
        {p->bXLSteelBig != 0, "梯梁超筋!"},
        {p->bTDBSteelBig != 0, "楼梯板超筋!"},
        // The strip's area beyond every bar the tread takes (d20@70).
        {p->nTDBSchemeNum == 0, "楼梯板无钢筋方案!"},
        {p->bZHZLBig != 0, "左支座处超筋!"},
        {bLowerFixed && p->bZHZRBig != 0, "右支座处超筋!"},
    };
    for (const auto& verdict : verdicts) {
        if (verdict.bHolds) {
            arrErrors.Add(verdict.pszMessage);
            return FALSE;
        }
    }
    if (p->XLSteelAsReal == 0) arrWarnings.Add("钢筋1无配筋!");
    return arrWarnings.GetSize() == nWarnings;
}

BOOL CBeamStairBasicDlg::PreTranslateMessage(MSG* pMsg) {
    if (m_ctrlTip.m_hWnd) m_ctrlTip.RelayEvent(pMsg);
    return CCaltPageDlg::PreTranslateMessage(pMsg);
}

BOOL CBeamStairBasicDlg::DestroyWindow() {
    if (m_ctrlTip.m_hWnd) m_ctrlTip.DestroyWindow();
    return CCaltPageDlg::DestroyWindow();
}

LRESULT CBeamStairBasicDlg::OnSelectShape(WPARAM wParam, LPARAM) {
    m_nShape = static_cast<int>(wParam);
    ApplyPlatformRule();
    return 0;
}

BOOL CBeamStairBasicDlg::OnHelpInfo(HELPINFO*) { return TRUE; }
