/*
 * Shared page behaviour of the member-check dialogs: binding the mode radios and picture control,
 * filling grade lists, and moving values between page boxes and a param's fields. Some combos hold
 * either a keyword (the automatic-ratio text, "0.1h", "0.2h") or a number, and these helpers turn
 * keywords into derived values. Forces are shown in kN but stored in N. Each taken value is noted
 * with NoteFieldFromBox. CheckRanges looks up each key's stored rule for its control and bounds,
 * and ANDs the results so every box is checked even after a failure.
 */
#include "checks/flexural/MemberCheckDlg.h"

#include <cmath>

#include "checks/flexural/MemberCheckParam.h"
#include "checks/flexural/MemberChoices.h"
#include "checks/flexural/MemberUnits.h"
#include "checks/flexural/ModeNumberText.h"
#include "framework/FieldFromBox.h"
#include "framework/StoredRule.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltPath.h"
#include "host/QeltSteelBar.h"
#include "mfc/user/DataExchange.h"
#include "resources/FlexuralResource.h"
#include "resources/FrameworkResource.h"

namespace {

// Keywords for as in terms of the section height: TakeAsCombo turns them into 0.1·h or 0.2·h, e.g.
// 80 mm for h=800.
const char kAsTenth[] = "0.1h";
const char kAsFifth[] = "0.2h";

}  // namespace

IMPLEMENT_DYNAMIC(CStlcnMemberDlg, CCaltPageDlg)

const char CStlcnMemberDlg::kXiError[] = "相对受压区高度不满足要求，请加大截面尺寸或提高混凝土\r\n强度等级。";

BEGIN_MESSAGE_MAP(CStlcnMemberDlg, CCaltPageDlg)
    ON_BN_CLICKED(IDC_PAGE_CALCULATE, OnCalculate)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CStlcnMemberDlg::CStlcnMemberDlg(UINT nIDTemplate, UINT nIDFirstModeRadio, CWnd* pParent)
    : CCaltPageDlg(nIDTemplate, pParent),
      m_nCaltType(0),
      m_nSlideCols(1),
      m_nSlideRows(1),
      m_nIDFirstModeRadio(nIDFirstModeRadio) {
    m_ctrlSlide.SetBeSelectable(0);
    // The concrete grade list is fetched once, at construction.
    CQeltConcrete::GetConcreteGradeString(m_arrConcreteGrade);
}

CStlcnMemberDlg::~CStlcnMemberDlg() = default;

void CStlcnMemberDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEMBER_SLIDE, m_ctrlSlide);
    // DDX_Radio maps the checked radio to an index counted from m_nIDFirstModeRadio, so the mode
    // radios must form one group starting at that control.
    DDX_Radio(pDX, m_nIDFirstModeRadio, m_nCaltType);
}

BOOL CStlcnMemberDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    InitControlState();
    FillGradeLists();
    // Any non-zero dialog mode hides the Calculate button.
    if (GetDlgMode() != 0) ShowControl(IDC_PAGE_CALCULATE, FALSE);

    CStringArray arrSlides;
    arrSlides.Add("STLCNFLEXNORMAL_RECT");
    arrSlides.Add("STLCNFLEXNORMAL_T");
    CString strLibrary = gVusk_GetQeltPath(2) + "Vusk10Dll.slb";
    m_ctrlSlide.SetItem(strLibrary, strLibrary, arrSlides, arrSlides, -1, m_nSlideCols, m_nSlideRows);
    return TRUE;
}

// Inserting at index i keeps the array's order. A missing control is skipped without error.
void CStlcnMemberDlg::FillComboBox(UINT nID, const CStringArray& arrItems) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (pCombo == NULL) return;
    for (int i = 0; i < arrItems.GetSize(); i++) pCombo->InsertString(i, arrItems[i]);
}

void CStlcnMemberDlg::EnableControl(UINT nID, BOOL bEnable) {
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->EnableWindow(bEnable);
}

void CStlcnMemberDlg::ShowControl(UINT nID, BOOL bShow) {
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CStlcnMemberDlg::TakeEditDouble(UINT nID, double& dField) const { TakeEditNumber(nID, dField); }

void CStlcnMemberDlg::TakeComboBoxNumber(UINT nID, double& dField) const { TakeEditNumber(nID, dField); }

void CStlcnMemberDlg::GetRatioCombo(UINT nID, int& bAuto, double& dRatio, double dCodeMinimum) const {
    // A control still holding its stored value leaves both fields untouched.
    if (HoldsStoredValue(nID)) return;
    CString strText = GetComboBoxText(nID);
    // The automatic keyword sets the flag and copies in the code minimum. Otherwise the percent
    // typed is scaled by 0.01, so "0.2" becomes 0.002.
    if (strText == kAutoRatio) {
        bAuto = 1;
        dRatio = dCodeMinimum;
    } else {
        bAuto = 0;
        // A ratio that the box cannot show in percent (a stored -1e308 shows as "-inf") stays as
        // stored while nobody types there: the box never puts another value in its place.
        CWnd* pCombo = GetDlgItem(static_cast<int>(nID));
        const double dNumber = NumberFromBox(pCombo, dRatio, 0.01);
        if (std::isfinite(dNumber) || (pCombo && HoldsTypedText(pCombo)))
            dRatio = dNumber;
    }
    // Both fields are noted, because the combo feeds the flag and the ratio together.
    NoteFieldFromBox(nID, &bAuto);
    NoteFieldFromBox(nID, &dRatio);
}

void CStlcnMemberDlg::SetRatioCombo(UINT nID, int bAuto, double dRatio) {
    ShowFlaggedCombo(nID, bAuto, kAutoRatio, ftos(dRatio * 100));
}

// The automatic keyword needs no range check. Otherwise a percent copy is checked; note the upper
// bound comes before the lower.
BOOL CStlcnMemberDlg::CheckRatioCombo(UINT nID, double dRatio, double dUpper, double dLower) {
    if (GetComboBoxText(nID) == kAutoRatio) return TRUE;
    double dPercent = dRatio * 100;
    return CheckEditDouble(nID, dPercent, dUpper, dLower, -1);
}

void CStlcnMemberDlg::TakeAsCombo(UINT nID, double dH, double& dAs) const {
    CString strText = GetComboBoxText(nID);
    if (strText == kAsTenth)
        dAs = 0.1 * dH;
    else if (strText == kAsFifth)
        dAs = 0.2 * dH;
    else
        dAs = NumberFromBox(GetDlgItem(static_cast<int>(nID)), dAs);
    NoteFieldFromBox(nID, &dAs);
}

void CStlcnMemberDlg::SetAsCombo(UINT nID, double dAs, double dH) {
    // Exact equality decides, so only as values equal to 0.1·h or 0.2·h (80 with h=800, for
    // instance) show as a keyword.
    if (dAs == 0.1 * dH)
        SetComboBoxText(nID, kAsTenth);
    else if (dAs == 0.2 * dH)
        SetComboBoxText(nID, kAsFifth);
    else
        SetComboBoxText(nID, ftos(dAs));
}

void CStlcnMemberDlg::TakeModeNumber(UINT nID, double& dField, double dUnit) const {
    dField = ModeNumberFromBox(GetDlgItem(static_cast<int>(nID)), dField, dUnit);
    NoteFieldFromBox(nID, &dField);
}

void CStlcnMemberDlg::TakeForceEdit(UINT nID, double& dForce) const { TakeModeNumber(nID, dForce, N_PER_KN); }

void CStlcnMemberDlg::SetForceEdit(UINT nID, double dForce, BOOL bInput) {
    SetEditText(nID, ModeNumberText(dForce / N_PER_KN, 3, bInput));
}

BOOL CStlcnMemberDlg::CheckRanges(const MEMBERRANGE* pRanges, int nCount) {
    BOOL bOk = TRUE;
    for (int i = 0; i < nCount; i++) {
        const MEMBERRANGE& range = pRanges[i];
        const STOREDRULE& rule = StoredRuleOf(range.lpszKey);
        const UINT nID = rule.nControl;
        switch (range.nKind) {
        case MEMBER_RANGE_PERCENT:
            // Ratio rows are checked in percent against the rule's bounds.
            bOk &= CheckRatioCombo(nID, *range.pValue, rule.dUpper, rule.dLower);
            break;
        case MEMBER_RANGE_KN: {
            // The box holds kN: the check works on the field in kN and gives a new value back in N;
            // a box that was skipped leaves the field exactly as it was.
            double dShown = *range.pValue / N_PER_KN;
            double dForce = dShown;
            bOk &= CheckEditDouble(nID, dForce, rule.dUpper, rule.dLower, -1);
            if (dForce != dShown) *range.pValue = dForce * N_PER_KN;
            break;
        }
        // A keyword box needs no range check, since its value is derived from h.
        case MEMBER_RANGE_AS: {
            CString strText = GetComboBoxText(nID);
            if (strText != kAsTenth && strText != kAsFifth)
                bOk &= CheckEditDouble(nID, *range.pValue, rule.dUpper, rule.dLower, -1);
            break;
        }
        default:
            bOk &= CheckEditDouble(nID, *range.pValue, rule.dUpper, rule.dLower, -1);
            break;
        }
    }
    return bOk;
}


BOOL CStlcnMemberDlg::CheckGrades(CStringArray& arrErrors, LPCTSTR lpszConcrete, LPCTSTR lpszSteel,
                                  LPCTSTR lpszSteel2) {
    // A grade counts as chosen when the library gives it a positive strength. The second steel
    // grade is optional and skipped when NULL.
    if (CQeltConcrete::GetFc(lpszConcrete) > 0 && CQeltSteelBar::GetFy(lpszSteel) > 0 &&
        (lpszSteel2 == NULL || CQeltSteelBar::GetFy(lpszSteel2) > 0))
        return TRUE;
    arrErrors.Add("请选择混凝土等级和钢筋种类。");
    return FALSE;
}

void CStlcnMemberDlg::AddDeepAsWarning(CStringArray& arrWarnings, double dLo, double dH, double dAs, BOOL bSupport) {
    double dCodeAs = CStlcnMemberParam::DeepCodeAs(dLo, dH, bSupport);
    // A zero code as means no rule applies. No warning is given either when the given as already
    // equals it.
    if (dCodeAs == 0 || dAs == dCodeAs) return;
    LPCTSTR lpszShare = bSupport ? "0.2h" : "0.1h";
    CString strWarning;
    strWarning.Format(bSupport ? "当lo/h≤2时，支座截面，as应取%s" : "当lo/h≤2时，跨中截面，as应取%s", lpszShare);
    // Only an as smaller than the code value, beyond 1e-6, adds the note that the calculation uses
    // the code value.
    if (dAs < dCodeAs - 1e-6)
        strWarning.AppendFormat("，计算时按as=%s=%smm取用。", lpszShare, (LPCTSTR)ftosp(dCodeAs, 0, 0, 0));
    else
        strWarning += "。";
    arrWarnings.Add(strWarning);
}

void CStlcnMemberDlg::OpenPageHelp() {
    // Help opens through the param, which supplies its own topic. Nothing happens without a param.
    if (CVuskParam* pParam = GetParam()) pParam->OnHelpInfo(NULL);
}

// Returning TRUE marks the help request as handled here.
BOOL CStlcnMemberDlg::OnHelpInfo(HELPINFO*) {
    OpenPageHelp();
    return TRUE;
}
