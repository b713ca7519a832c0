/*
 * Dialog page of the flexural oblique section. SetData shows a CStlcnFlexObliqueParam's fields in
 * the controls, GetData reads them back, OnDataChange checks edited numbers against their stored
 * ranges, and CheckData rejects inputs the calculation cannot take. m_nCaltType (0 design, 1
 * capacity) is the state the handlers share: it decides whether V or Asv is typed and which is the
 * result. SetData sets it before filling the force and area boxes. The section and load-type
 * handlers enable the flange and a boxes and switch the slide.
 */
#include "checks/flexural/FlexObliqueDlg.h"

#include <cstdlib>

#include "checks/flexural/FlexObliqueParam.h"
#include "checks/flexural/MemberChoices.h"
#include "checks/flexural/ModeNumberText.h"
#include "host/Help.h"
#include "host/Numbers.h"
#include "host/QeltPath.h"
#include "host/QeltSteelBar.h"

namespace {

// The order of kFlexObliqueModes fixes the meaning of m_nCaltType: index 0 is design and index 1
// is capacity.
const char* const* const kModes = kFlexObliqueModes;
const char* const kDesign = kModes[0];
const char* const kCapacity = kModes[1];

}  // namespace

IMPLEMENT_DYNAMIC(CStlcnFlexObliqueDlg, CStlcnMemberDlg)

BEGIN_MESSAGE_MAP(CStlcnFlexObliqueDlg, CStlcnMemberDlg)
    ON_CBN_SELCHANGE(IDC_FO_SECTION, OnSectionChange)
    ON_CBN_SELCHANGE(IDC_FO_FTYPE, OnLoadTypeChange)
    ON_EN_KILLFOCUS(IDC_FO_V, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_AREAS_SV, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_B, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_H, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_BF, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_HF, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_A, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_S, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_FO_AS, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_FO_GO, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_FO_PMIN, OnEditKillFocus)
    ON_BN_CLICKED(IDC_FO_DESIGN, OnModeDesign)
    ON_BN_CLICKED(IDC_FO_CAPACITY, OnModeCapacity)
END_MESSAGE_MAP()

CStlcnFlexObliqueDlg::CStlcnFlexObliqueDlg(CWnd* pParent) : CStlcnMemberDlg(IDD, IDC_FO_DESIGN, pParent) {
    // The steel grade list is filled once, when the page is built, and FillGradeLists later copies
    // it into the combo box.
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelGrade);
    // This page's slide control lays its slides out two by two.
    m_nSlideCols = 2;
    // Two columns by two rows lay out the page's slides.
    m_nSlideRows = 2;
}

CStlcnFlexObliqueDlg::~CStlcnFlexObliqueDlg() = default;

void CStlcnFlexObliqueDlg::InitControlState() {
    // The starting state is the design mode with the flange and a boxes off. SetData then sets
    // everything again through the handlers.
    EnableControl(IDC_FO_BF, FALSE);
    EnableControl(IDC_FO_A, FALSE);
    EnableControl(IDC_FO_AREAS_SV, FALSE);
    EnableControl(IDC_FO_V, TRUE);
}

void CStlcnFlexObliqueDlg::FillGradeLists() {
    FillComboBox(IDC_FO_CONCRETE, m_arrConcreteGrade);
    FillComboBox(IDC_FO_STEEL, m_arrSteelGrade);
}

void CStlcnFlexObliqueDlg::EnableByMode() {
    // Any other value leaves the V and Asv boxes as they are.
    if (m_nCaltType != 0 && m_nCaltType != 1) return;
    EnableControl(IDC_FO_V, m_nCaltType == 0);
    EnableControl(IDC_FO_AREAS_SV, m_nCaltType == 1);
}

void CStlcnFlexObliqueDlg::OnModeDesign() {
    m_nCaltType = 0;
    EnableByMode();
}

void CStlcnFlexObliqueDlg::OnModeCapacity() {
    m_nCaltType = 1;
    EnableByMode();
}

void CStlcnFlexObliqueDlg::OnSectionChange() {
    BOOL bRectangle = GetComboBoxText(IDC_FO_SECTION) == "矩形";
    EnableControl(IDC_FO_BF, !bRectangle);
    EnableControl(IDC_FO_HF, !bRectangle);
    // Slide 0 shows the rectangle and slide 1 the T section.
    m_ctrlSlide.SetCurSel(bRectangle ? 0 : 1);
}

void CStlcnFlexObliqueDlg::OnLoadTypeChange() {
    EnableControl(IDC_FO_A, GetComboBoxText(IDC_FO_FTYPE) != "均布荷载一般梁");
}

void CStlcnFlexObliqueDlg::SetData(CVuskParam* pParam) {
    CStlcnFlexObliqueParam* p = static_cast<CStlcnFlexObliqueParam*>(pParam);
    if (p == NULL) return;
    // The index is read first because the V and Asv boxes below depend on it.
    m_nCaltType = ShowStoredChoice(IDC_FO_DESIGN, p->m_strCaltType, kModes, 2);
    SetEditText(IDC_FO_NUMBER, p->strNumber);
    SetComboBoxText(IDC_FO_FTYPE, p->m_strFType);
    SetComboBoxText(IDC_FO_SECTION, p->m_strSectionType);
    SetComboBoxText(IDC_FO_GO, ftos(p->m_dGo));
    SetComboBoxText(IDC_FO_CONCRETE, p->m_strConcreteGrade);
    SetComboBoxText(IDC_FO_STEEL, p->m_strSteelBarGrade);
    SetEditText(IDC_FO_S, ftos(p->m_dS));
    SetRatioCombo(IDC_FO_PMIN, p->m_bIsAutoCalt, p->m_dPmin);
    SetEditText(IDC_FO_AS, ftos(p->m_dAs));
    SetEditText(IDC_FO_B, ftos(p->m_dB));
    SetEditText(IDC_FO_H, ftos(p->m_dH));
    SetEditText(IDC_FO_A, ftos(p->m_dA));
    SetEditText(IDC_FO_BF, ftos(p->m_dBf));
    SetEditText(IDC_FO_HF, ftos(p->m_dHf));
    // The third argument is TRUE when the box holds an input of the current mode: V in design, Asv
    // in capacity.
    SetForceEdit(IDC_FO_V, p->m_dV, m_nCaltType != 1);
    SetEditText(IDC_FO_AREAS_SV, ModeNumberText(p->m_dAreasSv, 0, m_nCaltType != 0));

    // The handlers run after the fields are shown, so the enabled boxes match the loaded section
    // and load types. EnableByMode comes last, so its V and Asv states win.
    OnSectionChange();
    OnLoadTypeChange();
    EnableByMode();
    UpdateData(FALSE);
}

void CStlcnFlexObliqueDlg::GetData(CVuskParam* pParam) {
    CStlcnFlexObliqueParam* p = static_cast<CStlcnFlexObliqueParam*>(pParam);
    if (p == NULL) return;
    // Any other value keeps the mode text the parameter already had.
    if (m_nCaltType == 0)
        p->m_strCaltType = kDesign;
    else if (m_nCaltType == 1)
        p->m_strCaltType = kCapacity;
    NoteFieldFromBox(IDC_FO_DESIGN, &p->m_strCaltType);
    TakeEditText(IDC_FO_NUMBER, p->strNumber);
    TakeComboBoxText(IDC_FO_FTYPE, p->m_strFType);
    TakeComboBoxText(IDC_FO_SECTION, p->m_strSectionType);
    TakeComboBoxNumber(IDC_FO_GO, p->m_dGo);
    TakeComboBoxText(IDC_FO_CONCRETE, p->m_strConcreteGrade);
    TakeComboBoxText(IDC_FO_STEEL, p->m_strSteelBarGrade);
    TakeEditDouble(IDC_FO_S, p->m_dS);
    // The grades are taken above this line, so the code's minimum handed over here uses the newly
    // chosen concrete and steel.
    GetRatioCombo(IDC_FO_PMIN, p->m_bIsAutoCalt, p->m_dPmin, p->GetMinSteelRatio());
    TakeEditDouble(IDC_FO_AS, p->m_dAs);
    TakeEditDouble(IDC_FO_B, p->m_dB);
    TakeEditDouble(IDC_FO_H, p->m_dH);
    TakeEditDouble(IDC_FO_A, p->m_dA);
    TakeEditDouble(IDC_FO_BF, p->m_dBf);
    TakeEditDouble(IDC_FO_HF, p->m_dHf);
    TakeForceEdit(IDC_FO_V, p->m_dV);
    TakeModeNumber(IDC_FO_AREAS_SV, p->m_dAreasSv);
}

BOOL CStlcnFlexObliqueDlg::OnDataChange() {
    CStlcnFlexObliqueParam* p = static_cast<CStlcnFlexObliqueParam*>(GetParam());
    if (p == NULL) return TRUE;
    // Each number is paired with its stored rule key, so the bounds come from the stored rules and
    // not from this page.
    const MEMBERRANGE ranges[] = {
        {MEMBER_RANGE_NUMBER, &p->m_dB, "CStlcnFlexObliqueParam//dB"},
        {MEMBER_RANGE_NUMBER, &p->m_dH, "CStlcnFlexObliqueParam//dH"},
        {MEMBER_RANGE_NUMBER, &p->m_dA, "CStlcnFlexObliqueParam//dA"},
        {MEMBER_RANGE_NUMBER, &p->m_dBf, "CStlcnFlexObliqueParam//dBf"},
        {MEMBER_RANGE_NUMBER, &p->m_dHf, "CStlcnFlexObliqueParam//dHf"},
        {MEMBER_RANGE_NUMBER, &p->m_dGo, "CStlcnFlexObliqueParam//dGo"},
        {MEMBER_RANGE_NUMBER, &p->m_dS, "CStlcnFlexObliqueParam//dS"},
        {MEMBER_RANGE_PERCENT, &p->m_dPmin, "CStlcnFlexObliqueParam//dPmin"},
        {MEMBER_RANGE_NUMBER, &p->m_dAs, "CStlcnFlexObliqueParam//dAs"},
        {MEMBER_RANGE_KN, &p->m_dV, "CStlcnFlexObliqueParam//dV"},
        {MEMBER_RANGE_NUMBER, &p->m_dAreasSv, "CStlcnFlexObliqueParam//dAreasSv"},
    };
    return CheckRanges(ranges);
}

BOOL CStlcnFlexObliqueDlg::CheckData(CVuskParam* pParam, CStringArray&, CStringArray& arrErrors) {
    CStlcnFlexObliqueParam* p = static_cast<CStlcnFlexObliqueParam*>(pParam);
    if (p == NULL) return TRUE;
    // Range errors stop the check before the tests that compute with those numbers.
    if (!CheckRangesBeforeCalculation(arrErrors)) return FALSE;
    // Only the errors added after this count decide the result, so messages already in arrErrors
    // do not fail it.
    int nErrors = arrErrors.GetSize();
    if (!CheckGrades(arrErrors, p->m_strConcreteGrade, p->m_strSteelBarGrade)) return FALSE;
    // Keeping h ≥ 2as leaves ho = h − as at least as large as as.
    if (p->m_dH < 2 * p->m_dAs) arrErrors.Add("要求2*as<h。");
    // The section limit is only an error in design; in the capacity mode CalCapacity caps V at it
    // instead.
    if (m_nCaltType == 0 && p->m_dV > p->CalSectionLimit())
        arrErrors.Add("受剪截面不符合条件,请加大截面尺寸或提高混凝土强度等级。");
    if (GetComboBoxText(IDC_FO_SECTION) == "T形") {
        // The flange lies above the tension steel, leaving the web a height hw = ho − h'f, and is no
        // narrower than the web.
        if (!(p->m_dHf < p->CalHo())) arrErrors.Add("要求上翼缘高度h'f<截面有效高度ho。");
        if (p->m_dBf < p->m_dB) arrErrors.Add("要求上翼缘宽度b'f≥腹板宽度b。");
    }
    return arrErrors.GetSize() == nErrors;
}

void CStlcnFlexObliqueDlg::OpenPageHelp() {
    // The help file is looked up in the host's folder returned by gVusk_GetQeltPath(2), and the
    // topic is opened by its page name.
    CString strFile = gVusk_GetQeltPath(2) + "VUSK20.chm";
    HtmlHelp(GetSafeHwnd(), strFile, HH_DISPLAY_TOPIC, reinterpret_cast<DWORD_PTR>("1/受弯构件斜截面承载力计算.htm"));
}
