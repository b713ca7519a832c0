#include "checks/flexural/DeepFlexObliqueDlg.h"

#include <cstdlib>

#include "checks/flexural/DeepFlexObliqueParam.h"
#include "checks/flexural/MemberChoices.h"
#include "checks/flexural/ModeNumberText.h"
#include "checks/flexural/Tolerance.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

namespace {

// The mode texts by the index of their radio.
const char* const* const kModes = kDeepFlexObliqueModes;

}  // namespace

IMPLEMENT_DYNAMIC(CStlcnDeepFlexObliqueDlg, CStlcnMemberDlg)

BEGIN_MESSAGE_MAP(CStlcnDeepFlexObliqueDlg, CStlcnMemberDlg)
    ON_EN_KILLFOCUS(IDC_DO_V, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_AREAS_SH, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_AREAS_SV, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_B, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_H, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_LO, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_A, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_SV, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_DO_SH, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DO_GO, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DO_AS, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DO_PMIN_SH, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_DO_PMIN_SV, OnEditKillFocus)
    ON_BN_CLICKED(IDC_DO_FIND_ASH, OnModeFindAsh)
    ON_BN_CLICKED(IDC_DO_FIND_ASV, OnModeFindAsv)
    ON_BN_CLICKED(IDC_DO_FIND_V, OnModeFindV)
    ON_CBN_SELCHANGE(IDC_DO_FTYPE, OnLoadTypeChange)
END_MESSAGE_MAP()

CStlcnDeepFlexObliqueDlg::CStlcnDeepFlexObliqueDlg(CWnd* pParent)
    : CStlcnMemberDlg(IDD, IDC_DO_FIND_ASH, pParent) {
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelGradeHor);
    CQeltSteelBar::GetSteelBarGradeString(m_arrSteelGradeVer);
}

CStlcnDeepFlexObliqueDlg::~CStlcnDeepFlexObliqueDlg() = default;

void CStlcnDeepFlexObliqueDlg::InitControlState() {
    EnableControl(IDC_DO_V, TRUE);
    EnableControl(IDC_DO_AREAS_SH, FALSE);
    EnableControl(IDC_DO_AREAS_SV, TRUE);
}

void CStlcnDeepFlexObliqueDlg::FillGradeLists() {
    FillComboBox(IDC_DO_CONCRETE, m_arrConcreteGrade);
    FillComboBox(IDC_DO_STEEL_HOR, m_arrSteelGradeHor);
    FillComboBox(IDC_DO_STEEL_VER, m_arrSteelGradeVer);
}

void CStlcnDeepFlexObliqueDlg::EnableByMode() {
    if (m_nCaltType < 0 || m_nCaltType > 2) return;
    EnableControl(IDC_DO_V, m_nCaltType != 2);
    EnableControl(IDC_DO_AREAS_SH, m_nCaltType != 0);
    EnableControl(IDC_DO_AREAS_SV, m_nCaltType != 1);
}

void CStlcnDeepFlexObliqueDlg::OnModeFindAsh() {
    m_nCaltType = 0;
    EnableByMode();
}

void CStlcnDeepFlexObliqueDlg::OnModeFindAsv() {
    m_nCaltType = 1;
    EnableByMode();
}

void CStlcnDeepFlexObliqueDlg::OnModeFindV() {
    m_nCaltType = 2;
    EnableByMode();
}

void CStlcnDeepFlexObliqueDlg::OnLoadTypeChange() {
    EnableControl(IDC_DO_A, GetComboBoxText(IDC_DO_FTYPE) != "均布荷载一般梁");
}

void CStlcnDeepFlexObliqueDlg::SetData(CVuskParam* pParam) {
    CStlcnDeepFlexObliqueParam* p = static_cast<CStlcnDeepFlexObliqueParam*>(pParam);
    if (p == NULL) return;
    m_nCaltType = ShowStoredChoice(IDC_DO_FIND_ASH, p->m_strDeepCaltType, kModes, 3);
    SetEditText(IDC_DO_NUMBER, p->strNumber);
    SetComboBoxText(IDC_DO_DEEPTYPE, p->m_strDeepType);
    SetComboBoxText(IDC_DO_FTYPE, p->m_strDeepFType);
    SetComboBoxText(IDC_DO_SECTPOSIT, p->m_strDeepSectPosit);
    SetComboBoxText(IDC_DO_GO, ftos(p->m_dGo));
    SetComboBoxText(IDC_DO_CONCRETE, p->m_strConcreteGrade);
    SetComboBoxText(IDC_DO_STEEL_HOR, p->m_strSteelBarGradeHor);
    SetEditText(IDC_DO_SV, ftos(p->m_dSv));
    SetComboBoxText(IDC_DO_STEEL_VER, p->m_strSteelBarGradeVer);
    SetEditText(IDC_DO_SH, ftos(p->m_dSh));
    SetAsCombo(IDC_DO_AS, p->m_dAs, p->m_dH);
    SetRatioCombo(IDC_DO_PMIN_SH, p->m_bIsAutoCaltSh, p->m_dPminSh);
    SetRatioCombo(IDC_DO_PMIN_SV, p->m_bIsAutoCaltSv, p->m_dPminSv);
    SetEditText(IDC_DO_B, ftos(p->m_dB));
    SetEditText(IDC_DO_H, ftos(p->m_dH));
    SetEditText(IDC_DO_LO, ftos(p->m_dLo));
    SetEditText(IDC_DO_A, ftos(p->m_dA));
    SetForceEdit(IDC_DO_V, p->m_dV, m_nCaltType != 2);
    SetEditText(IDC_DO_AREAS_SH, ModeNumberText(p->m_dAreasSh, 0, m_nCaltType != 0));
    SetEditText(IDC_DO_AREAS_SV, ModeNumberText(p->m_dAreasSv, 0, m_nCaltType != 1));
    OnLoadTypeChange();
    EnableByMode();
    UpdateData(FALSE);
}

void CStlcnDeepFlexObliqueDlg::GetData(CVuskParam* pParam) {
    CStlcnDeepFlexObliqueParam* p = static_cast<CStlcnDeepFlexObliqueParam*>(pParam);
    if (p == NULL) return;
    if (m_nCaltType >= 0 && m_nCaltType <= 2) p->m_strDeepCaltType = kModes[m_nCaltType];
    NoteFieldFromBox(IDC_DO_FIND_ASH, &p->m_strDeepCaltType);
    TakeEditText(IDC_DO_NUMBER, p->strNumber);
    TakeComboBoxText(IDC_DO_DEEPTYPE, p->m_strDeepType);
    TakeComboBoxText(IDC_DO_FTYPE, p->m_strDeepFType);
    TakeComboBoxText(IDC_DO_SECTPOSIT, p->m_strDeepSectPosit);
    TakeEditDouble(IDC_DO_B, p->m_dB);
    TakeEditDouble(IDC_DO_H, p->m_dH);
    TakeEditDouble(IDC_DO_LO, p->m_dLo);
    TakeEditDouble(IDC_DO_A, p->m_dA);
    TakeComboBoxNumber(IDC_DO_GO, p->m_dGo);
    TakeComboBoxText(IDC_DO_CONCRETE, p->m_strConcreteGrade);
    TakeComboBoxText(IDC_DO_STEEL_HOR, p->m_strSteelBarGradeHor);
    TakeEditDouble(IDC_DO_SV, p->m_dSv);
    TakeComboBoxText(IDC_DO_STEEL_VER, p->m_strSteelBarGradeVer);
    TakeEditDouble(IDC_DO_SH, p->m_dSh);
    TakeAsCombo(IDC_DO_AS, p->m_dH, p->m_dAs);
    GetRatioCombo(IDC_DO_PMIN_SH, p->m_bIsAutoCaltSh, p->m_dPminSh, p->GetMinSteelRatioSh());
    GetRatioCombo(IDC_DO_PMIN_SV, p->m_bIsAutoCaltSv, p->m_dPminSv, p->GetMinSteelRatioSv());
    TakeForceEdit(IDC_DO_V, p->m_dV);
    TakeModeNumber(IDC_DO_AREAS_SH, p->m_dAreasSh);
    TakeModeNumber(IDC_DO_AREAS_SV, p->m_dAreasSv);
}

BOOL CStlcnDeepFlexObliqueDlg::OnDataChange() {
    CStlcnDeepFlexObliqueParam* p = static_cast<CStlcnDeepFlexObliqueParam*>(GetParam());
    if (p == NULL) return TRUE;
    const MEMBERRANGE ranges[] = {
        {MEMBER_RANGE_NUMBER, &p->m_dB, "CStlcnDeepFlexObliqueParam//dB"},
        {MEMBER_RANGE_NUMBER, &p->m_dH, "CStlcnDeepFlexObliqueParam//dH"},
        {MEMBER_RANGE_NUMBER, &p->m_dLo, "CStlcnDeepFlexObliqueParam//dLo"},
        {MEMBER_RANGE_NUMBER, &p->m_dA, "CStlcnDeepFlexObliqueParam//dA"},
        {MEMBER_RANGE_NUMBER, &p->m_dGo, "CStlcnDeepFlexObliqueParam//dGo"},
        {MEMBER_RANGE_NUMBER, &p->m_dSv, "CStlcnDeepFlexObliqueParam//dSv"},
        {MEMBER_RANGE_NUMBER, &p->m_dSh, "CStlcnDeepFlexObliqueParam//dSh"},
        {MEMBER_RANGE_PERCENT, &p->m_dPminSh, "CStlcnDeepFlexObliqueParam//dPminSh"},
        {MEMBER_RANGE_PERCENT, &p->m_dPminSv, "CStlcnDeepFlexObliqueParam//dPminSv"},
        {MEMBER_RANGE_AS, &p->m_dAs, "CStlcnDeepFlexObliqueParam//dAs"},
        {MEMBER_RANGE_KN, &p->m_dV, "CStlcnDeepFlexObliqueParam//dV"},
        {MEMBER_RANGE_NUMBER, &p->m_dAreasSh, "CStlcnDeepFlexObliqueParam//dAreasSh"},
        {MEMBER_RANGE_NUMBER, &p->m_dAreasSv, "CStlcnDeepFlexObliqueParam//dAreasSv"},
    };
    return CheckRanges(ranges);
}

BOOL CStlcnDeepFlexObliqueDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    CStlcnDeepFlexObliqueParam* p = static_cast<CStlcnDeepFlexObliqueParam*>(pParam);
    if (p == NULL) return TRUE;
    if (!CheckRangesBeforeCalculation(arrErrors)) return FALSE;
    int nErrors = arrErrors.GetSize();
    int nWarnings = arrWarnings.GetSize();
    if (!CheckGrades(arrErrors, p->m_strConcreteGrade, p->m_strSteelBarGradeHor, p->m_strSteelBarGradeVer))
        return FALSE;
    double r = p->m_dLo / p->m_dH;
    BOOL bDeepBeam = p->GetDeepType() == 0;
    CString strMessage;
    // From lo/h = 5 on the horizontal bars carry nothing ((5 − lo/h)/6 = 0, 10.7.5): no design; an
    // ordinary beam's stirrups are C:XJMJS's.
    if (IsGreaterEqual(r, 5)) arrErrors.Add("lo/h≥5.0,不宜按深受弯构件进行设计。");
    if (p->m_dH < 2 * p->m_dAs) arrErrors.Add("要求2*as<h。");
    if (bDeepBeam && IsGreaterEqual(r, 1) && p->m_dH / p->m_dB > 25) arrWarnings.Add("作为深梁，当lo/h≥1时，h/b不宜大于25。");
    if (bDeepBeam && r < 1 - 1e-6 && p->m_dLo / p->m_dB > 25) arrWarnings.Add("作为深梁，当lo/h<1时，lo/b不宜大于25。");
    double dCodeMinSh = p->GetMinSteelRatioSh();
    if (dCodeMinSh > p->m_dPminSh) {
        strMessage.Format("水平分布钢筋最小配筋率取值不宜小于%s%%。", (LPCTSTR)ftosp(dCodeMinSh * 100, 3, 0, 0));
        arrWarnings.Add(strMessage);
    }
    double dCodeMinSv = p->GetMinSteelRatioSv();
    if (dCodeMinSv > p->m_dPminSv) {
        strMessage.Format("竖向分布钢筋最小配筋率取值不宜小于%s%%。", (LPCTSTR)ftosp(dCodeMinSv * 100, 3, 0, 0));
        arrWarnings.Add(strMessage);
    }
    if (bDeepBeam && CQeltConcrete::GetFcuk(p->m_strConcreteGrade) < 20) arrErrors.Add("深梁的混凝土强度等级不应低于C20。");
    if (bDeepBeam && p->m_dB < 140) arrWarnings.Add("深梁的截面宽度不应小于140mm。");
    AddDeepAsWarning(arrWarnings, p->m_dLo, p->m_dH, p->m_dAs, p->m_strDeepSectPosit == "支座截面");
    // The design modes take the other direction's bars as given: below their minimum they are told.
    if ((m_nCaltType == 0 || m_nCaltType == 1) && p->HasResult() && !p->PassesGivenMin(m_nCaltType == 1)) {
        BOOL bHorizontal = m_nCaltType == 1;
        strMessage.Format(bHorizontal ? "已知水平分布钢筋的配筋率ρsh=%s%%小于最小配筋率%s%%。"
                                      : "已知竖向分布钢筋的配筋率ρsv=%s%%小于最小配筋率%s%%。",
                          (LPCTSTR)ftosp(p->GetGivenRatio(bHorizontal) * 100, 3, 0, 0),
                          (LPCTSTR)ftosp(p->GetGivenMin(bHorizontal) * 100, 3, 0, 0));
        arrWarnings.Add(strMessage);
    }
    if ((m_nCaltType == 0 || m_nCaltType == 1) && p->m_dV > p->CalSectionLimit())
        arrErrors.Add("受剪截面不符合条件,请加大截面尺寸或提高混凝土强度等级。");
    // Up to lo/h = 2 no Asv carries shear (10.7.5): V beyond the concrete and the given Ash has no design.
    if (m_nCaltType == 1 && p->HasResult() && p->CalLoH() == 2 && !IsLessEqual(p->m_dV, p->CalShearByAsh()))
        arrErrors.Add("lo/h≤2时竖向分布钢筋不承担剪力,混凝土和已知水平分布钢筋不能承担剪力V,请增加水平分布钢筋或加大截面尺寸。");
    return arrErrors.GetSize() == nErrors && arrWarnings.GetSize() == nWarnings;
}
