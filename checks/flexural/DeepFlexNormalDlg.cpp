/*
 * Dialog page of the deep flexural normal section: SetData copies a CStlcnDeepFlexNormalParam into
 * the controls, GetData copies them back, and the mode buttons make either M (design) or As
 * (capacity) the editable input. The mode index m_nCaltType is 0 for design and 1 for capacity,
 * the same order as kFlexNormalModes, and it decides which stored mode text is written. CheckData
 * reads the page, runs the calculation and then collects the warnings and errors about the fresh
 * results, so it must run after the page's values are final.
 */
#include "checks/flexural/DeepFlexNormalDlg.h"

#include <cmath>
#include <cstdlib>

#include "checks/flexural/DeepFlexNormalParam.h"
#include "checks/flexural/MemberChoices.h"
#include "checks/flexural/ModeNumberText.h"
#include "checks/flexural/Tolerance.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

namespace {

// Index 0 is the design text and 1 the capacity text; m_nCaltType and the mode buttons use the
// same order.
const char* const* const kModes = kFlexNormalModes;
const char* const kDesign = kModes[0];
const char* const kCapacity = kModes[1];

}  // namespace

// Losing focus on any input routes to the one handler; the two mode buttons only switch which of M
// and As is editable.
IMPLEMENT_DYNAMIC(CStlcnDeepFlexNormalDlg, CStlcnMemberDlg)

BEGIN_MESSAGE_MAP(CStlcnDeepFlexNormalDlg, CStlcnMemberDlg)
    ON_EN_KILLFOCUS(IDC_DN_M, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DN_AREAS, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DN_B, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DN_H, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DN_LO, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DN_GO, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DN_CONCRETE, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DN_STEEL, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DN_AS, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DN_PMIN, OnEditKillFocus)
    ON_BN_CLICKED(IDC_DN_DESIGN, OnModeDesign)
    ON_BN_CLICKED(IDC_DN_CAPACITY, OnModeCapacity)
END_MESSAGE_MAP()

CStlcnDeepFlexNormalDlg::CStlcnDeepFlexNormalDlg(CWnd* pParent) : CStlcnMemberDlg(IDD, IDC_DN_DESIGN, pParent) {
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelGrade);
}

CStlcnDeepFlexNormalDlg::~CStlcnDeepFlexNormalDlg() = default;

// The page starts in the design mode: M is editable and As is not.
void CStlcnDeepFlexNormalDlg::InitControlState() {
    m_nCaltType = 0;
    EnableControl(IDC_DN_M, TRUE);
    EnableControl(IDC_DN_AREAS, FALSE);
}

void CStlcnDeepFlexNormalDlg::FillGradeLists() {
    FillComboBox(IDC_DN_CONCRETE, m_arrConcreteGrade);
    FillComboBox(IDC_DN_STEEL, m_arrSteelGrade);
}

// Any index other than 0 or 1 leaves both controls as they were.
void CStlcnDeepFlexNormalDlg::EnableByMode() {
    if (m_nCaltType != 0 && m_nCaltType != 1) return;
    EnableControl(IDC_DN_M, m_nCaltType == 0);
    EnableControl(IDC_DN_AREAS, m_nCaltType == 1);
}

void CStlcnDeepFlexNormalDlg::OnModeDesign() {
    m_nCaltType = 0;
    EnableByMode();
}

void CStlcnDeepFlexNormalDlg::OnModeCapacity() {
    m_nCaltType = 1;
    EnableByMode();
}

void CStlcnDeepFlexNormalDlg::SetData(CVuskParam* pParam) {
    CStlcnDeepFlexNormalParam* p = static_cast<CStlcnDeepFlexNormalParam*>(pParam);
    if (p == NULL) return;
    // The stored mode text picks the index that follows; that index then decides which of M and As
    // counts as the current input below.
    m_nCaltType = ShowStoredChoice(IDC_DN_DESIGN, p->m_strCalType, kModes, 2);
    SetEditText(IDC_DN_NUMBER, p->strNumber);
    SetComboBoxText(IDC_DN_GENTYPE, p->m_strGenType);
    SetComboBoxText(IDC_DN_SECTPOSIT, p->m_strSectPosit);
    SetEditText(IDC_DN_H, ftos(p->m_dH));
    SetEditText(IDC_DN_B, ftos(p->m_dB));
    SetEditText(IDC_DN_LO, ftos(p->m_dLo));
    SetComboBoxText(IDC_DN_GO, ftos(p->m_dGo));
    SetComboBoxText(IDC_DN_STEEL, p->m_strSteelBarGrade);
    SetComboBoxText(IDC_DN_CONCRETE, p->m_strConcreteGrade);
    SetAsCombo(IDC_DN_AS, p->m_dAs, p->m_dH);
    SetRatioCombo(IDC_DN_PMIN, p->m_bIsAutoCalt, p->m_dPmin);
    // The last argument is true for the field that is the current mode's input: M when the index
    // is not 1, As when it is not 0.
    SetEditText(IDC_DN_M, ModeNumberText(p->m_dM, 3, m_nCaltType != 1));
    SetEditText(IDC_DN_AREAS, ModeNumberText(p->m_dAreas, 0, m_nCaltType != 0));
    EnableByMode();
    UpdateData(FALSE);
}

void CStlcnDeepFlexNormalDlg::GetData(CVuskParam* pParam) {
    CStlcnDeepFlexNormalParam* p = static_cast<CStlcnDeepFlexNormalParam*>(pParam);
    if (p == NULL) return;
    // With neither index, the stored mode text is kept.
    if (m_nCaltType == 0)
        p->m_strCalType = kDesign;
    else if (m_nCaltType == 1)
        p->m_strCalType = kCapacity;
    NoteFieldFromBox(IDC_DN_DESIGN, &p->m_strCalType);
    TakeEditText(IDC_DN_NUMBER, p->strNumber);
    TakeComboBoxText(IDC_DN_GENTYPE, p->m_strGenType);
    TakeComboBoxText(IDC_DN_SECTPOSIT, p->m_strSectPosit);
    TakeEditDouble(IDC_DN_B, p->m_dB);
    TakeEditDouble(IDC_DN_H, p->m_dH);
    TakeEditDouble(IDC_DN_LO, p->m_dLo);
    TakeComboBoxNumber(IDC_DN_GO, p->m_dGo);
    TakeComboBoxText(IDC_DN_STEEL, p->m_strSteelBarGrade);
    TakeComboBoxText(IDC_DN_CONCRETE, p->m_strConcreteGrade);
    TakeAsCombo(IDC_DN_AS, p->m_dH, p->m_dAs);
    // The code minimum is read from the parameter after the span type, grades and sizes above were
    // taken, so it reflects the page's new values.
    GetRatioCombo(IDC_DN_PMIN, p->m_bIsAutoCalt, p->m_dPmin, p->GetMinSteelRatio());
    // Both M and As are taken whatever the mode; the calculation decides which is input and which
    // is overwritten.
    TakeModeNumber(IDC_DN_M, p->m_dM);
    TakeModeNumber(IDC_DN_AREAS, p->m_dAreas);
}

// Each numeric field is checked with its kind and its key; with no parameter the change is
// accepted.
BOOL CStlcnDeepFlexNormalDlg::OnDataChange() {
    CStlcnDeepFlexNormalParam* p = static_cast<CStlcnDeepFlexNormalParam*>(GetParam());
    if (p == NULL) return TRUE;
    const MEMBERRANGE ranges[] = {
        {MEMBER_RANGE_AS, &p->m_dAs, "CStlcnDeepFlexNormalParam//dAs"},
        {MEMBER_RANGE_PERCENT, &p->m_dPmin, "CStlcnDeepFlexNormalParam//dPmin"},
        {MEMBER_RANGE_NUMBER, &p->m_dGo, "CStlcnDeepFlexNormalParam//dGo"},
        {MEMBER_RANGE_NUMBER, &p->m_dB, "CStlcnDeepFlexNormalParam//dB"},
        {MEMBER_RANGE_NUMBER, &p->m_dH, "CStlcnDeepFlexNormalParam//dH"},
        {MEMBER_RANGE_NUMBER, &p->m_dLo, "CStlcnDeepFlexNormalParam//dLo"},
        {MEMBER_RANGE_NUMBER, &p->m_dM, "CStlcnDeepFlexNormalParam//dM"},
        {MEMBER_RANGE_NUMBER, &p->m_dAreas, "CStlcnDeepFlexNormalParam//dAreas"},
    };
    return CheckRanges(ranges);
}

// Ranges are checked first, then the counts are noted so that messages already in the arrays do
// not count. The page is read, grades are checked and only then is Calculate run, so every later
// test sees this run's results. Any new warning, and not only an error, makes the result FALSE.
BOOL CStlcnDeepFlexNormalDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    CStlcnDeepFlexNormalParam* p = static_cast<CStlcnDeepFlexNormalParam*>(pParam);
    if (p == NULL) return TRUE;
    if (!CheckRangesBeforeCalculation(arrErrors)) return FALSE;
    int nErrors = arrErrors.GetSize();
    int nWarnings = arrWarnings.GetSize();
    GetData(p);
    if (!CheckGrades(arrErrors, p->m_strConcreteGrade, p->m_strSteelBarGrade)) return FALSE;
    p->Calculate();

    // k is lo/h, the ratio that the span-to-depth tests below use.
    double k = p->m_dLo / p->m_dH;
    BOOL bDeepBeam = p->GetDeepTypeText() == "深梁";
    // From lo/h = 5 on, the member falls under the ordinary-beam rules of the calculation, so this
    // is only a warning.
    if (IsGreaterEqual(k, 5)) arrWarnings.Add("lo/h≥5.0,不宜按深受弯构件进行设计。");
    if (p->m_dH < 2 * p->m_dAs) arrErrors.Add("要求2*as<h。");
    // The 1e-6 tolerance puts lo/h = 1 on the h/b side: below 1 the test is lo/b, from 1 on it is
    // h/b.
    if (bDeepBeam && k < 1 - 1e-6 && p->m_dLo / p->m_dB > 25) arrWarnings.Add("作为深梁，当lo/h<1时，lo/b不宜大于25。");
    if (bDeepBeam && IsGreaterEqual(k, 1) && p->m_dH / p->m_dB > 25) arrWarnings.Add("作为深梁，当lo/h≥1时，h/b不宜大于25。");
    // 9.5.1's minimum is a floor that raises a smaller typed ratio; a deep beam's (10.7.13) is advice.
    CString strCodeMin = ftosp(p->GetMinSteelRatio() * 100, 3, 0, 0);
    CString strMessage;
    // At most one message is added: a raised minimum for a general deep member, or the softer
    // advice for a deep beam whose typed ratio is below the code's.
    if (p->IsPminRaised())
        strMessage.Format("最小配筋率取值不应小于%s%%，计算时按%s%%取用。", (LPCTSTR)strCodeMin, (LPCTSTR)strCodeMin);
    else if (bDeepBeam && p->GetMinSteelRatio() > p->m_dPmin)
        strMessage.Format("最小配筋率取值不宜小于%s%%。", (LPCTSTR)strCodeMin);
    if (!strMessage.IsEmpty()) arrWarnings.Add(strMessage);
    if (bDeepBeam && CQeltConcrete::GetFcuk(p->m_strConcreteGrade) < 20) arrErrors.Add("深梁的混凝土强度等级不应低于C20。");
    if (bDeepBeam && p->m_dB < 140) arrWarnings.Add("深梁的截面宽度不应小于140mm。");
    AddDeepAsWarning(arrWarnings, p->m_dLo, p->m_dH, p->m_dAs, p->m_strSectPosit == "支座截面");
    // A design needs a compression zone within ξb·ho: without a root, or beyond it, there is none.
    if (p->m_bHasRoot == 0)
        arrErrors.Add("受压区高度无解，修改梁高或弯矩设计值等参数重新计算。");
    else if (p->m_strCalType == kDesign && p->IsOverReinforced())
        arrErrors.Add(kXiError);
    return arrErrors.GetSize() == nErrors && arrWarnings.GetSize() == nWarnings;
}
