/*
 * Runs the input dialog for a flexural normal-section member. It copies a CStlcnFlexNormalParam
 * into the controls and back, and keeps which controls are enabled and shown in step with three
 * things: the mode (design when m_nCaltType is 0, capacity when 1), the section shape and the
 * reinforcement type. SetData fills the controls, then replays UpdateModeState, OnSelChangeSection
 * and OnSelChangeMatchBar so the layout matches the loaded data. GetData reads the controls back.
 * OnDataChange checks field ranges, and CheckData checks grades, ξ against ξb, geometry and
 * minimum ratios before calculation, blanking design results whenever it records an error.
 */
#include "checks/flexural/FlexNormalDlg.h"

#include <cmath>
#include <cstdlib>

#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/MemberChoices.h"
#include "checks/flexural/ModeNumberText.h"
#include "checks/flexural/Tolerance.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/FlexuralResource.h"

namespace {

// m_nCaltType indexes this table: 0 selects kDesign and 1 selects kCapacity, in both SetData and
// GetData.
const char* const* const kModes = kFlexNormalModes;
const char* const kDesign = kModes[0];
const char* const kCapacity = kModes[1];
// The section and reinforcement handlers compare combo text with these strings exactly, so they
// must match the combo entries and the defaults in CStlcnFlexNormalParam::InitDefaultParam
// character for character.
const char kSingle[] = "单筋";
const char kDouble[] = "双筋";
const char kKnownPs[] = "双筋(已知受压钢筋)";
const char kRectangle[] = "矩形";
const char kPromptCaption[] = "QELT构件计算提示您";

}  // namespace

IMPLEMENT_DYNAMIC(CStlcnFlexNormalDlg, CStlcnMemberDlg)

BEGIN_MESSAGE_MAP(CStlcnFlexNormalDlg, CStlcnMemberDlg)
    ON_CBN_SELCHANGE(IDC_FN_SECTION, OnSelChangeSection)
    ON_CBN_SELCHANGE(IDC_FN_MATCHBAR, OnSelChangeMatchBar)
    ON_EN_KILLFOCUS(IDC_FN_M, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_AREAS_PL, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_AREAS_PS, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_B, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_H, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_BF, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_HF, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_AS_PL, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FN_AS_PS, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_FN_GO, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_FN_PMIN_PL, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_FN_STEEL_PS, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_FN_PMIN_PS, OnEditKillFocus)
    ON_BN_CLICKED(IDC_FN_DESIGN, OnRadioDesign)
    ON_BN_CLICKED(IDC_FN_CAPACITY, OnRadioCapacity)
END_MESSAGE_MAP()

CStlcnFlexNormalDlg::CStlcnFlexNormalDlg(CWnd* pParent) : CStlcnMemberDlg(IDD, IDC_FN_DESIGN, pParent) {
    // Both steel grade lists are filled once here, and FillGradeLists copies them into the two
    // steel combos.
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelGradePl);
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelGradePs);
}

CStlcnFlexNormalDlg::~CStlcnFlexNormalDlg() = default;

// Sets the layout of design mode with single reinforcement: M is editable, As is not, and the A's
// row is hidden.
void CStlcnFlexNormalDlg::InitControlState() {
    EnableControl(IDC_FN_M, TRUE);
    EnableControl(IDC_FN_AREAS_PL, FALSE);
    ShowControl(IDC_FN_AREAS_PS_LABEL, FALSE);
    ShowControl(IDC_FN_AREAS_PS, FALSE);
}

void CStlcnFlexNormalDlg::FillGradeLists() {
    FillComboBox(IDC_FN_CONCRETE, m_arrConcreteGrade);
    FillComboBox(IDC_FN_STEEL_PL, m_arrSteelGradePl);
    FillComboBox(IDC_FN_STEEL_PS, m_arrSteelGradePs);
}

void CStlcnFlexNormalDlg::UpdateModeState() {
    // Any mode other than 0 or 1 leaves every control as it is.
    if (m_nCaltType != 0 && m_nCaltType != 1) return;
    BOOL bDesign = m_nCaltType == 0;
    CString strType = GetComboBoxText(IDC_FN_MATCHBAR);
    EnableControl(IDC_FN_M, bDesign);
    EnableControl(IDC_FN_AREAS_PL, !bDesign);
    BOOL bSingle = strType == kSingle;
    ShowControl(IDC_FN_AREAS_PS_LABEL, !bSingle);
    ShowControl(IDC_FN_AREAS_PS, !bSingle);
    // A's is an input when it is given, or in the capacity mode; a result of the double design.
    EnableControl(IDC_FN_AREAS_PS, !bSingle && (!bDesign || strType != kDouble));
}

void CStlcnFlexNormalDlg::OnRadioDesign() {
    m_nCaltType = 0;
    UpdateModeState();
}

void CStlcnFlexNormalDlg::OnRadioCapacity() {
    m_nCaltType = 1;
    UpdateModeState();
}

// The first part depends only on the reinforcement type, and the second part on the mode. With
// kKnownPs the A's row is set only in the second part, so a mode outside 0 and 1 leaves it
// unchanged.
void CStlcnFlexNormalDlg::OnSelChangeMatchBar() {
    CString strType = GetComboBoxText(IDC_FN_MATCHBAR);
    BOOL bSingle = strType == kSingle;
    EnableControl(IDC_FN_PMIN_PL, TRUE);
    EnableControl(IDC_FN_PMIN_PS, !bSingle);
    EnableControl(IDC_FN_AS_PS, !bSingle);
    EnableControl(IDC_FN_STEEL_PS, !bSingle);
    // Single reinforcement has no compression steel, so the A's row is hidden as well as disabled.
    if (bSingle) {
        ShowControl(IDC_FN_AREAS_PS_LABEL, FALSE);
        ShowControl(IDC_FN_AREAS_PS, FALSE);
        EnableControl(IDC_FN_AREAS_PS, FALSE);
    } else if (strType != kKnownPs) {
        ShowControl(IDC_FN_AREAS_PS_LABEL, TRUE);
        ShowControl(IDC_FN_AREAS_PS, TRUE);
    }
    if (m_nCaltType != 0 && m_nCaltType != 1) return;
    BOOL bDesign = m_nCaltType == 0;
    // With A's already known it is always an input, even in design mode. With plain double
    // reinforcement, A's is an input only in capacity mode.
    if (strType == kKnownPs) {
        ShowControl(IDC_FN_AREAS_PS_LABEL, TRUE);
        ShowControl(IDC_FN_AREAS_PS, TRUE);
        EnableControl(IDC_FN_AREAS_PS, TRUE);
    } else if (!bSingle) {
        EnableControl(IDC_FN_AREAS_PS, !bDesign);
    }
    EnableControl(IDC_FN_M, bDesign);
    EnableControl(IDC_FN_AREAS_PL, !bDesign);
}

// Swaps the dialog between the rectangular layout, where the reinforcement type decides the
// compression-steel controls, and the T layout, where b'f and h'f are enabled and the compression
// steel is switched off.
void CStlcnFlexNormalDlg::OnSelChangeSection() {
    BOOL bRectangle = GetComboBoxText(IDC_FN_SECTION) == kRectangle;
    EnableControl(IDC_FN_PMIN_PL, TRUE);
    if (bRectangle) {
        BOOL bCompression = GetComboBoxText(IDC_FN_MATCHBAR) != kSingle;
        EnableControl(IDC_FN_PMIN_PS, bCompression);
        EnableControl(IDC_FN_AS_PS, bCompression);
        EnableControl(IDC_FN_STEEL_PS, bCompression);
        ShowControl(IDC_FN_AREAS_PS_LABEL, bCompression);
        ShowControl(IDC_FN_AREAS_PS, bCompression);
        EnableControl(IDC_FN_MATCHBAR, TRUE);
    } else {
        // A T section is calculated with tension steel only.
        if (CWnd* pMatchBar = GetDlgItem(IDC_FN_MATCHBAR)) pMatchBar->SendMessage(CB_SETCURSEL, 0);
        EnableControl(IDC_FN_MATCHBAR, FALSE);
        ShowControl(IDC_FN_AREAS_PS_LABEL, FALSE);
        ShowControl(IDC_FN_AREAS_PS, FALSE);
        EnableControl(IDC_FN_PMIN_PS, FALSE);
        EnableControl(IDC_FN_AS_PS, FALSE);
        EnableControl(IDC_FN_STEEL_PS, FALSE);
    }
    EnableControl(IDC_FN_BF, !bRectangle);
    EnableControl(IDC_FN_HF, !bRectangle);
    // Selects index 0 for a rectangular section and index 1 for any other section.
    m_ctrlSlide.SetCurSel(bRectangle ? 0 : 1);
}

void CStlcnFlexNormalDlg::SetData(CVuskParam* pParam) {
    CStlcnFlexNormalParam* p = static_cast<CStlcnFlexNormalParam*>(pParam);
    if (p == NULL) return;
    // The mode must be set before the three ModeNumberText calls below, because their third
    // argument depends on it.
    m_nCaltType = ShowStoredChoice(IDC_FN_DESIGN, p->m_strCaltType, kModes, 2);
    SetEditText(IDC_FN_NUMBER, p->strNumber);
    SetComboBoxText(IDC_FN_SECTION, p->m_strSectionType);
    SetComboBoxText(IDC_FN_MATCHBAR, p->m_strMatchBarType);
    SetComboBoxText(IDC_FN_GO, ftos(p->m_dGo));
    SetComboBoxText(IDC_FN_CONCRETE, p->m_strConcreteGrade);
    SetComboBoxText(IDC_FN_STEEL_PL, p->m_strSteelBarGradePl);
    SetComboBoxText(IDC_FN_STEEL_PS, p->m_strSteelBarGradePs);
    SetEditText(IDC_FN_AS_PL, ftos(p->m_dAsPl));
    SetEditText(IDC_FN_AS_PS, ftos(p->m_dAsPs));
    SetRatioCombo(IDC_FN_PMIN_PL, p->m_bIsAutoCalt, p->m_dPminPl);
    SetRatioCombo(IDC_FN_PMIN_PS, p->m_bIsAutoCaltPs, p->m_dPminPs);
    SetEditText(IDC_FN_B, ftos(p->m_dB));
    SetEditText(IDC_FN_H, ftos(p->m_dH));
    SetEditText(IDC_FN_BF, ftos(p->m_dBf));
    SetEditText(IDC_FN_HF, ftos(p->m_dHf));
    // A's is a result of the double design alone.
    SetEditText(IDC_FN_M, ModeNumberText(p->m_dM, 3, m_nCaltType != 1));
    SetEditText(IDC_FN_AREAS_PL, ModeNumberText(p->m_dAreasPl, 0, m_nCaltType != 0));
    SetEditText(IDC_FN_AREAS_PS, ModeNumberText(p->m_dAreasPs, 0, m_nCaltType != 0 || p->m_strMatchBarType != kDouble));

    // The order matters. OnSelChangeSection may reset the reinforcement type for a T section, and
    // OnSelChangeMatchBar then reapplies the A's row for whatever type is selected.
    // UpdateData(FALSE) pushes the member variables to the controls last.
    UpdateModeState();
    OnSelChangeSection();
    OnSelChangeMatchBar();
    UpdateData(FALSE);
}

void CStlcnFlexNormalDlg::GetData(CVuskParam* pParam) {
    CStlcnFlexNormalParam* p = static_cast<CStlcnFlexNormalParam*>(pParam);
    if (p == NULL) return;
    // The mode text is taken from the radio state first. For any other mode the stored text is
    // kept as it was.
    if (m_nCaltType == 0)
        p->m_strCaltType = kDesign;
    else if (m_nCaltType == 1)
        p->m_strCaltType = kCapacity;
    NoteFieldFromBox(IDC_FN_DESIGN, &p->m_strCaltType);
    TakeEditText(IDC_FN_NUMBER, p->strNumber);
    TakeComboBoxText(IDC_FN_SECTION, p->m_strSectionType);
    TakeComboBoxText(IDC_FN_MATCHBAR, p->m_strMatchBarType);
    TakeComboBoxNumber(IDC_FN_GO, p->m_dGo);
    TakeComboBoxText(IDC_FN_CONCRETE, p->m_strConcreteGrade);
    TakeComboBoxText(IDC_FN_STEEL_PL, p->m_strSteelBarGradePl);
    TakeComboBoxText(IDC_FN_STEEL_PS, p->m_strSteelBarGradePs);
    TakeEditDouble(IDC_FN_AS_PL, p->m_dAsPl);
    TakeEditDouble(IDC_FN_AS_PS, p->m_dAsPs);
    // Each ratio combo is read together with the code minimum computed by the parameter.
    GetRatioCombo(IDC_FN_PMIN_PL, p->m_bIsAutoCalt, p->m_dPminPl, p->GetMinSteelRatio());
    GetRatioCombo(IDC_FN_PMIN_PS, p->m_bIsAutoCaltPs, p->m_dPminPs, p->GetMinSteelRatioPs());
    TakeEditDouble(IDC_FN_B, p->m_dB);
    TakeEditDouble(IDC_FN_H, p->m_dH);
    TakeEditDouble(IDC_FN_BF, p->m_dBf);
    TakeEditDouble(IDC_FN_HF, p->m_dHf);
    TakeModeNumber(IDC_FN_M, p->m_dM);
    TakeModeNumber(IDC_FN_AREAS_PL, p->m_dAreasPl);
    TakeModeNumber(IDC_FN_AREAS_PS, p->m_dAreasPs);
}

BOOL CStlcnFlexNormalDlg::OnDataChange() {
    CStlcnFlexNormalParam* p = static_cast<CStlcnFlexNormalParam*>(GetParam());
    if (p == NULL) return TRUE;
    // The table holds pointers into the live parameter, so it is only valid during this call. Each
    // key is the class name plus the field's stored name.
    const MEMBERRANGE ranges[] = {
        {MEMBER_RANGE_NUMBER, &p->m_dB, "CStlcnFlexNormalParam//dB"},
        {MEMBER_RANGE_NUMBER, &p->m_dH, "CStlcnFlexNormalParam//dH"},
        {MEMBER_RANGE_NUMBER, &p->m_dBf, "CStlcnFlexNormalParam//dBf"},
        {MEMBER_RANGE_NUMBER, &p->m_dHf, "CStlcnFlexNormalParam//dHf"},
        {MEMBER_RANGE_NUMBER, &p->m_dGo, "CStlcnFlexNormalParam//dGo"},
        {MEMBER_RANGE_PERCENT, &p->m_dPminPl, "CStlcnFlexNormalParam//dPminPl"},
        {MEMBER_RANGE_PERCENT, &p->m_dPminPs, "CStlcnFlexNormalParam//dPminPs"},
        {MEMBER_RANGE_NUMBER, &p->m_dAsPl, "CStlcnFlexNormalParam//dAsPl"},
        {MEMBER_RANGE_NUMBER, &p->m_dAsPs, "CStlcnFlexNormalParam//dAsPs"},
        {MEMBER_RANGE_NUMBER, &p->m_dM, "CStlcnFlexNormalParam//dM"},
        {MEMBER_RANGE_NUMBER, &p->m_dAreasPl, "CStlcnFlexNormalParam//dAreasPl"},
        {MEMBER_RANGE_NUMBER, &p->m_dAreasPs, "CStlcnFlexNormalParam//dAreasPs"},
    };
    return CheckRanges(ranges);
}

// Writes 1 to the flag on Yes and 0 on any other answer. The caller passes m_bIsSingleRein.
void CStlcnFlexNormalDlg::AskSingleReinforcement(int& bIsSingleRein) {
    int nAnswer = MessageBox("不需配置受压钢筋，是否按单筋矩形构件进行计算?", kPromptCaption, MB_YESNO);
    bIsSingleRein = nAnswer == IDYES ? 1 : 0;
}

BOOL CStlcnFlexNormalDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    CStlcnFlexNormalParam* p = static_cast<CStlcnFlexNormalParam*>(pParam);
    if (p == NULL) return TRUE;
    CString strSection = GetComboBoxText(IDC_FN_SECTION);
    CString strType = GetComboBoxText(IDC_FN_MATCHBAR);
    BOOL bRectangle = strSection == kRectangle;
    BOOL bSingle = strType == kSingle;
    int nMode = m_nCaltType;
    // The counts taken on entry let the return value ignore entries that were already in the
    // arrays before this call.
    int nErrors = arrErrors.GetSize();
    int nWarnings = arrWarnings.GetSize();

    // A value out of its range stops here, and a grade that the tables do not hold: every formula
    // divides by the strengths.
    if (!CheckRangesBeforeCalculation(arrErrors) ||
        !CheckGrades(arrErrors, p->m_strConcreteGrade, p->m_strSteelBarGradePl,
                     bRectangle && !bSingle ? (LPCTSTR)p->m_strSteelBarGradePs : NULL)) {
        ClearDesignResults(nMode, strType);
        return FALSE;
    }

    double dXib = p->GetXib();
    // The ξ test here covers only single reinforcement on a rectangular section. In design mode it
    // reports kXiError, and in capacity mode it reports the largest As that keeps ξ at ξb.
    if ((nMode == 0 || nMode == 1) && bSingle && bRectangle) {
        double dXi = nMode == 0 ? p->CalXi() : p->CalXiCapacity();
        if (dXi > dXib) {
            if (nMode == 0) {
                arrErrors.Add(kXiError);
            } else {
                // As = ξb·α1·fc·b·ho / fy. For example, ξb = 0.55, α1·fc = 10, b = 400, ho = 765
                // and fy = 300 give 5610 mm².
                double dMaxAs = dXib * CQeltConcrete::GetAlpha1(p->m_strConcreteGrade) *
                                CQeltConcrete::GetFc(p->m_strConcreteGrade) * p->m_dB * p->CalHo() /
                                CQeltSteelBar::GetFy(p->m_strSteelBarGradePl);
                // The bound is rounded down, to an area that is accepted.
                CString strError;
                strError.Format("已超筋，相对受压区高度不满足要求，请加大截面尺寸或\r\n提高混凝土强度等级或减少受拉纵筋面积。\r\n"
                                "最大受拉纵筋面积为%.0fmm^2",
                                std::floor(dMaxAs));
                arrErrors.Add(strError);
            }
        }
    }
    // With double reinforcement in design mode, a computed A's of zero or less means no
    // compression steel is needed. The user's choice is stored in m_bIsSingleRein.
    if (nMode == 0 && strType == kDouble && bRectangle && IsLessEqual(p->CalAsPsDouble(), 0))
        AskSingleReinforcement(p->m_bIsSingleRein);
    if (nMode == 0 && strType == kKnownPs && bRectangle) {
        if (IsLessEqual(p->CalAsPsOver(), 0)) AskSingleReinforcement(p->m_bIsSingleRein);
        // Here x1 is only compared with ξb·ho, and the message informs the user. This method does
        // no recalculation.
        if (dXib * p->CalHo() < p->CalX1())
            MessageBox("受压钢筋A's太小，按A's未知，重新计算A's和As。", kPromptCaption, MB_OK);
    }
    // m_dAsPl and m_dAsPs are steel distances measured against h, not areas. With the defaults,
    // 2·35 = 70 < 800 passes.
    if (p->m_dH < 2 * p->m_dAsPl) arrErrors.Add("要求2*as<h。");
    if (bRectangle && !bSingle) {
        if (p->m_dH < 2 * p->m_dAsPs)
            arrErrors.Add("要求2*as'<h。");
        else if (IsLessEqual(p->CalHo() - p->m_dAsPs, 0))
            // The compression steel's lever arm ho - as' divides the compression steel's formulas.
            arrErrors.Add("要求as+as'<h。");
    }
    // The T design's own ξ against ξb, as the rectangular design is tested.
    if (nMode == 0 && bSingle && strSection == "T形" && p->CalXiT() > dXib) arrErrors.Add(kXiError);

    // 9.5.1's minimum of the tension steel is a floor: a smaller typed ratio is raised to it. The
    // compression steel's minimum is the page's advice only.
    CString strMessage;
    // strCodeMin is the code minimum as a percentage with up to 3 decimals, and it fills both
    // placeholders in the message.
    CString strCodeMin = ftosp(p->GetMinSteelRatio() * 100, 3, 0, 0);
    if (p->IsPminPlRaised()) {
        strMessage.Format(bRectangle && !bSingle ? "受拉钢筋最小配筋率取值不应小于%s%%，计算时按%s%%取用。"
                                                 : "最小配筋率取值不应小于%s%%，计算时按%s%%取用。",
                          (LPCTSTR)strCodeMin, (LPCTSTR)strCodeMin);
        arrWarnings.Add(strMessage);
    }
    if (bRectangle && !bSingle) {
        double dCodeMinPs = p->GetMinSteelRatioPs();
        // The compression-steel ratio only produces a warning. Like every warning, it still makes
        // CheckData return FALSE.
        if (p->m_dPminPs < dCodeMinPs) {
            strMessage.Format("受压钢筋最小配筋率取值不宜小于%s%%。", (LPCTSTR)ftosp(dCodeMinPs * 100, 3, 0, 0));
            arrWarnings.Add(strMessage);
        }
    } else if (strSection == "T形") {
        // The flange lies above the tension steel and is no narrower than the web.
        if (!(p->m_dHf < p->CalHo())) arrErrors.Add("要求h'f<ho。");
        if (p->m_dBf < p->m_dB) arrErrors.Add("要求b'f≥b。");
    }
    // Results are blanked only when this call added an error, so a stale design result is not left
    // showing beside invalid input.
    if (arrErrors.GetSize() > nErrors) ClearDesignResults(nMode, strType);
    // TRUE only when this call added neither an error nor a warning.
    return arrErrors.GetSize() == nErrors && arrWarnings.GetSize() == nWarnings;
}

// Only design results are blanked. As is always a result there, while A's is a result only with
// plain double reinforcement; with kKnownPs it is the user's input and is kept.
void CStlcnFlexNormalDlg::ClearDesignResults(int nMode, const CString& strType) {
    if (nMode != 0) return;
    SetEditText(IDC_FN_AREAS_PL, "");
    if (strType == kDouble) SetEditText(IDC_FN_AREAS_PS, "");
}
