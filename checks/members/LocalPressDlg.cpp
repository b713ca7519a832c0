/*
 * Edits the inputs of a local compression check on concrete that is reinforced with either a
 * welded mesh or a spiral, over one of six loaded-area shapes. SetData copies a
 * CStlcnLocalPressParam into the controls and then calls both selection handlers, so labels,
 * visibility and the slide follow the loaded types. GetData reads every control back, hidden or
 * not. OnDataChange range-checks the stored values. CheckData runs before calculation: errors make
 * it return FALSE first, and new warnings make it return FALSE only after all error checks pass.
 */
#include "checks/members/LocalPressDlg.h"

#include "checks/members/LocalPressParam.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/FlexuralResource.h"
#include "resources/FrameworkResource.h"

namespace {

// The two steel type entries; OnSelChangeSteelType ignores any other combo text.
const char kMesh[] = "方格网式";
const char kSpiral[] = "螺旋式";
// Choosing this shape enables the diameter edit and disables the two side edits.
const char kCircle[] = "四边圆形";
// IDC_LP_ALN entry paired with m_bIsAutoCaltAln; while it is shown, OnDataChange and
// OnKillFocusAln skip the range check on m_dAln.
const char kAlnIsAl[] = "Al";

// The distribution shapes in the order of their slides, "四边圆形" last.
const char* const kShapes[] = {"三边临空", "两边临空", "对边临空", "一边临空", "四边矩形", kCircle};

}  // namespace

// The editable combos IDC_CHECK_GO and IDC_LP_INTERVAL share OnEditKillFocus with the edit boxes,
// while IDC_LP_ALN has its own handler so its Al entry is not range-checked.
IMPLEMENT_DYNAMIC(CStlcnLocalPressDlg, CStlcnCheckDlg)

BEGIN_MESSAGE_MAP(CStlcnLocalPressDlg, CStlcnCheckDlg)
    ON_CBN_SELCHANGE(IDC_LP_STEEL_TYPE, OnSelChangeSteelType)
    ON_CBN_SELCHANGE(IDC_LP_AREA_TYPE, OnSelChangeAreaType)
    ON_CBN_KILLFOCUS(IDC_LP_ALN, OnKillFocusAln)
    ON_CBN_KILLFOCUS(IDC_CHECK_GO, OnEditKillFocus)
    ON_CBN_KILLFOCUS(IDC_LP_INTERVAL, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_A, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_B, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_D, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_L1, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_N1, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_D1, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_L2, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_N2, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_D2, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_DCOR, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_SPIRAL_D, OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_LP_FL, OnEditKillFocus)
END_MESSAGE_MAP()

CStlcnLocalPressDlg::CStlcnLocalPressDlg(CWnd* pParent) : CStlcnCheckDlg(IDD, pParent) {}

CStlcnLocalPressDlg::~CStlcnLocalPressDlg() = default;

void CStlcnLocalPressDlg::FillLists() {
    FillComboBox(IDC_LP_ALN, {kAlnIsAl, "50000"});
    FillComboBox(IDC_LP_STEEL_TYPE, {kMesh, kSpiral});
    // The entries keep the order of kShapes, so the combo, kShapes and the slide names line up by
    // index.
    FillComboBox(IDC_LP_AREA_TYPE, {kShapes[0], kShapes[1], kShapes[2], kShapes[3], kShapes[4], kShapes[5]});
    FillImportanceList();
    FillComboBox(IDC_CHECK_CONCRETE, m_arrConcreteGrade);
    FillComboBox(IDC_LP_STEEL, m_arrSteelGrade);
    FillComboBox(IDC_LP_INTERVAL, {"50", "60", "70", "80"});
}

// Six slide names, one per entry of kShapes; OnSelChangeAreaType selects slide i for shape i, so
// "四边矩形" at index 4 shows "STLCNLOCALPRESSPARAM_E".
void CStlcnLocalPressDlg::GetSlideNames(CStringArray& arrSlides) const {
    for (const char* pszName : {"STLCNLOCALPRESSPARAM_A", "STLCNLOCALPRESSPARAM_B", "STLCNLOCALPRESSPARAM_C",
                                "STLCNLOCALPRESSPARAM_D", "STLCNLOCALPRESSPARAM_E", "STLCNLOCALPRESSPARAM_F"})
        arrSlides.Add(pszName);
}

void CStlcnLocalPressDlg::SetData(CVuskParam* pParam) {
    CStlcnLocalPressParam* p = static_cast<CStlcnLocalPressParam*>(pParam);
    // A null parameter leaves the controls as they were.
    if (p == NULL) return;
    SetEditText(IDC_CHECK_NUMBER, p->strNumber);
    SetComboBoxText(IDC_LP_STEEL_TYPE, p->m_strSteelType);
    SetComboBoxText(IDC_LP_AREA_TYPE, p->m_strPressedAreaType);
    SetComboBoxText(IDC_CHECK_GO, p->m_dImportantCoefV);
    SetComboBoxText(IDC_CHECK_CONCRETE, p->m_strConcreteGrade);
    SetComboBoxText(IDC_LP_STEEL, p->m_strSteelBarGrade);
    SetComboBoxText(IDC_LP_INTERVAL, p->m_dSteelInterval);
    SetEditText(IDC_LP_L1, p->m_dLengthL1);
    SetEditText(IDC_LP_N1, p->m_dSteelCountToL1);
    SetEditText(IDC_LP_D1, p->m_dSteelDiameterToL1);
    SetEditText(IDC_LP_L2, p->m_dLengthL2);
    SetEditText(IDC_LP_N2, p->m_dSteelCountToL2);
    SetEditText(IDC_LP_D2, p->m_dSteelDiameterToL2);
    SetEditText(IDC_LP_DCOR, p->m_dCoreDiameter);
    SetEditText(IDC_LP_SPIRAL_D, p->m_dSteelDiameter);
    SetEditText(IDC_LP_A, p->m_dSectionHeight);
    SetEditText(IDC_LP_B, p->m_dSectionWidth);
    SetEditText(IDC_LP_D, p->m_dSectionDiameter);
    // The flag and the formatted m_dAln go in together so the combo can show either the Al entry
    // or the number.
    ShowFlaggedCombo(IDC_LP_ALN, p->m_bIsAutoCaltAln, kAlnIsAl, ftos(p->m_dAln));
    SetEditText(IDC_LP_FL, p->m_dPressForce);
    SetStaticText(IDC_LP_RESULT, p->m_strResult);
    // Loading text does not rearrange the layout, so both handlers run here; without them labels,
    // enabled edits and the slide would stay as they were for the previous types.
    OnSelChangeSteelType();
    OnSelChangeAreaType();
}

// Mirrors SetData field by field, including controls hidden or disabled for the chosen steel type
// or shape.
void CStlcnLocalPressDlg::GetData(CVuskParam* pParam) {
    CStlcnLocalPressParam* p = static_cast<CStlcnLocalPressParam*>(pParam);
    if (p == NULL) return;
    TakeEditText(IDC_CHECK_NUMBER, p->strNumber);
    TakeText(IDC_LP_STEEL_TYPE, p->m_strSteelType);
    TakeText(IDC_LP_AREA_TYPE, p->m_strPressedAreaType);
    TakeTextDouble(IDC_CHECK_GO, p->m_dImportantCoefV);
    TakeText(IDC_CHECK_CONCRETE, p->m_strConcreteGrade);
    TakeText(IDC_LP_STEEL, p->m_strSteelBarGrade);
    TakeTextDouble(IDC_LP_INTERVAL, p->m_dSteelInterval);
    TakeTextDouble(IDC_LP_L1, p->m_dLengthL1);
    TakeTextDouble(IDC_LP_N1, p->m_dSteelCountToL1);
    TakeTextDouble(IDC_LP_D1, p->m_dSteelDiameterToL1);
    TakeTextDouble(IDC_LP_L2, p->m_dLengthL2);
    TakeTextDouble(IDC_LP_N2, p->m_dSteelCountToL2);
    TakeTextDouble(IDC_LP_D2, p->m_dSteelDiameterToL2);
    TakeTextDouble(IDC_LP_DCOR, p->m_dCoreDiameter);
    TakeTextDouble(IDC_LP_SPIRAL_D, p->m_dSteelDiameter);
    TakeTextDouble(IDC_LP_A, p->m_dSectionHeight);
    TakeTextDouble(IDC_LP_B, p->m_dSectionWidth);
    TakeTextDouble(IDC_LP_D, p->m_dSectionDiameter);
    // One combo yields both the flag and the number for Aln.
    TakeFlaggedCombo(IDC_LP_ALN, kAlnIsAl, p->m_bIsAutoCaltAln, p->m_dAln);
    TakeTextDouble(IDC_LP_FL, p->m_dPressForce);
    TakeText(IDC_LP_RESULT, p->m_strResult);
}

// Checks the values held in the parameter, not the control text, keyed as "class//field"; counts
// use CheckCount. Always returns TRUE.
BOOL CStlcnLocalPressDlg::OnDataChange() {
    CStlcnLocalPressParam* p = static_cast<CStlcnLocalPressParam*>(GetParam());
    if (p == NULL) return TRUE;
    CheckRange("CStlcnLocalPressParam//dImportantCoefV", p->m_dImportantCoefV);
    CheckRange("CStlcnLocalPressParam//dSteelInterval", p->m_dSteelInterval);
    CheckRange("CStlcnLocalPressParam//dLengthL1", p->m_dLengthL1);
    CheckRange("CStlcnLocalPressParam//dLengthL2", p->m_dLengthL2);
    CheckCount("CStlcnLocalPressParam//dSteelCountToL1", p->m_dSteelCountToL1);
    CheckCount("CStlcnLocalPressParam//dSteelCountToL2", p->m_dSteelCountToL2);
    CheckRange("CStlcnLocalPressParam//dSteelDiameterToL1", p->m_dSteelDiameterToL1);
    CheckRange("CStlcnLocalPressParam//dSteelDiameterToL2", p->m_dSteelDiameterToL2);
    CheckRange("CStlcnLocalPressParam//dCoreDiameter", p->m_dCoreDiameter);
    CheckRange("CStlcnLocalPressParam//dSteelDiameter", p->m_dSteelDiameter);
    CheckRange("CStlcnLocalPressParam//dSectionHeight", p->m_dSectionHeight);
    CheckRange("CStlcnLocalPressParam//dSectionWidth", p->m_dSectionWidth);
    CheckRange("CStlcnLocalPressParam//dSectionDiameter", p->m_dSectionDiameter);
    // Reads the current combo text rather than the stored flag to decide whether Aln was typed.
    if (GetText(IDC_LP_ALN) != kAlnIsAl) CheckRange("CStlcnLocalPressParam//dAln", p->m_dAln);
    CheckRange("CStlcnLocalPressParam//dPressForce", p->m_dPressForce);
    return TRUE;
}

BOOL CStlcnLocalPressDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) {
    CStlcnLocalPressParam* p = static_cast<CStlcnLocalPressParam*>(pParam);
    if (p == NULL) return TRUE;
    // A range failure stops here, before any check that would divide or compare out-of-range
    // values.
    if (!CheckRangesBeforeCalculation(arrErrors)) return FALSE;
    // The arrays may already hold entries, so only messages added after these counts decide the
    // result.
    int nErrors = arrErrors.GetSize();
    int nWarnings = arrWarnings.GetSize();
    // A non-positive strength from either lookup is taken to mean no grade is chosen.
    if (CQeltConcrete::GetFc(p->m_strConcreteGrade) <= 0 || CQeltSteelBar::GetFy(p->m_strSteelBarGrade) <= 0)
        arrErrors.Add("请选择混凝土等级和钢筋种类。");
    CString strMessage;
    double dAl = p->LocalArea();
    // Aln is compared with Al only when the person typed it in.
    if (p->m_bIsAutoCaltAln == 0 && p->m_dAln > dAl) {
        strMessage.Format("混凝土局部受压净面积Aln=%smm^2大于局部受压面积Al=%smm^2,Aln应不大于Al",
                          (LPCTSTR)ftos(p->m_dAln), (LPCTSTR)ftosp(dAl, 0, 0, 0));
        arrErrors.Add(strMessage);
    }
    // Set to FALSE when the core sides or diameter are not larger than the bars, so the core-area
    // checks below are skipped instead of reporting a meaningless area.
    BOOL bCore = TRUE;  // the core is a meaningful area
    if (p->IsMesh()) {
        // The core inside the meshes, (L1 − d2)(L2 − d1), divides the volume ratio.
        if (p->m_dLengthL1 <= p->m_dSteelDiameterToL2 || p->m_dLengthL2 <= p->m_dSteelDiameterToL1) {
            arrErrors.Add("焊接网片长度L1、L2应大于钢筋直径d2、d1,请返回修改!");
            bCore = FALSE;
        }
        // Both directions need at least two bars.
        if (p->m_dSteelCountToL1 < 2 || p->m_dSteelCountToL2 < 2)
            arrErrors.Add("方格网沿L1、L2方向的钢筋根数n1、n2均不应少于2根");
    } else if (p->IsSpiral() && (p->m_dSteelDiameter >= p->m_dSteelInterval || p->m_dSteelDiameter >= p->m_dCoreDiameter)) {
        // For a spiral, the bar diameter must be below both the pitch and the core diameter.
        strMessage.Format("螺旋式钢筋直径d1=%smm应小于间距s=%smm和核心直径dcor=%smm",
                          (LPCTSTR)ftos(p->m_dSteelDiameter), (LPCTSTR)ftos(p->m_dSteelInterval),
                          (LPCTSTR)ftos(p->m_dCoreDiameter));
        arrErrors.Add(strMessage);
        bCore = FALSE;
    }
    // 7.8.3 credits indirect steel only where its core encloses the local area: by its area, and by
    // its extent, concentric with the plate, across both sides.
    if (bCore && p->CoreArea() < dAl) {
        // Area is checked first; when it is too small, the side-by-side coverage checks below are
        // not reached.
        strMessage.Format("间接钢筋范围内的混凝土核心面积Acor=%smm^2小于局部受压面积Al=%smm^2,Acor应不小于Al",
                          (LPCTSTR)ftosp(p->CoreArea(), 0, 0, 0), (LPCTSTR)ftosp(dAl, 0, 0, 0));
        arrErrors.Add(strMessage);
    } else if (bCore && p->IsMesh() && !p->IsCoreOverLocalArea()) {
        // Mesh coverage compares short side with short side and long side with long side, as the
        // message states.
        strMessage.Format("焊接网片的核心(L1-d2)×(L2-d1)=%smm×%smm不能覆盖局部受压面积%s,"
                          "核心的短边、长边应分别不小于局部受压面积的短边、长边",
                          (LPCTSTR)ftos(p->m_dLengthL1 - p->m_dSteelDiameterToL2),
                          (LPCTSTR)ftos(p->m_dLengthL2 - p->m_dSteelDiameterToL1), (LPCTSTR)p->LocalAreaSidesText());
        arrErrors.Add(strMessage);
    } else if (bCore && !p->IsCoreOverLocalArea()) {
        // A spiral covers the area only if dcor is at least its longest side.
        strMessage.Format("螺旋式钢筋的核心直径dcor=%smm不能覆盖局部受压面积%s,dcor应不小于局部受压面积的长边",
                          (LPCTSTR)ftos(p->m_dCoreDiameter), (LPCTSTR)p->LocalAreaSidesText());
        arrErrors.Add(strMessage);
    }
    // Any error found above returns before warnings are gathered, so the person sees errors alone.
    if (arrErrors.GetSize() != nErrors) return FALSE;

    // The ratio is only warned about here; the message tells the person that the calculation uses
    // the capped value.
    if (p->IsMesh() && p->MeshSteelRatio() > CStlcnLocalPressParam::kMaxMeshSteelRatio) {
        strMessage.Format("方格网两个方向单位长度内的钢筋截面面积比值为%s,不宜大于1.5,计算时按1.5取用。",
                          (LPCTSTR)ftosp(p->MeshSteelRatio(), 2, 0, 0));
        arrWarnings.Add(strMessage);
    }
    // Outside the interval range the message differs: below the least it says the calculation
    // takes the least, above the greatest it adds nothing.
    if (p->m_dSteelInterval < CStlcnLocalPressParam::kLeastInterval ||
        p->m_dSteelInterval > CStlcnLocalPressParam::kGreatestInterval) {
        strMessage.Format("间接钢筋间距s=%smm,宜取30～80mm%s", (LPCTSTR)ftos(p->m_dSteelInterval),
                          p->m_dSteelInterval < CStlcnLocalPressParam::kLeastInterval ? ",计算时取s=30mm。" : "。");
        arrWarnings.Add(strMessage);
    }
    // A warning asks the person whether to go back; the work dialog shows it only on FALSE.
    return arrWarnings.GetSize() == nWarnings;
}

void CStlcnLocalPressDlg::OnSelChangeSteelType() {
    CString strType = GetText(IDC_LP_STEEL_TYPE);
    // Empty or unknown text leaves the layout untouched.
    if (strType != kMesh && strType != kSpiral) return;
    BOOL bMesh = strType == kMesh;
    // For a spiral the L1 and N1 labels are reused for dcor and the bar diameter.
    SetDlgItemText(IDC_LP_L1_LABEL, bMesh ? "焊接网片长度L1(mm)" : "螺旋式钢筋截面直径dcor(mm)");
    SetDlgItemText(IDC_LP_N1_LABEL, bMesh ? "方格网沿L1方向的钢筋根数n1" : "螺旋式钢筋单根直径d1(mm)");
    ShowControl(IDC_LP_DCOR, !bMesh);
    ShowControl(IDC_LP_SPIRAL_D, !bMesh);
    ShowControl(IDC_LP_L1, bMesh);
    ShowControl(IDC_LP_N1, bMesh);
    // These mesh-only edits stay visible for a spiral but cannot be edited.
    for (UINT nID : {IDC_LP_D1, IDC_LP_L2, IDC_LP_N2, IDC_LP_D2}) EnableControl(nID, bMesh);
}

void CStlcnLocalPressDlg::OnSelChangeAreaType() {
    CString strShape = GetText(IDC_LP_AREA_TYPE);
    BOOL bCircle = strShape == kCircle;
    EnableControl(IDC_LP_D, bCircle);
    EnableControl(IDC_LP_A, !bCircle);
    EnableControl(IDC_LP_B, !bCircle);
    // No match, such as empty text, leaves the current slide.
    for (int i = 0; i < static_cast<int>(sizeof(kShapes) / sizeof(kShapes[0])); i++)
        if (strShape == kShapes[i]) m_ctrlSlide.SetCurSel(i);
}

void CStlcnLocalPressDlg::OnKillFocusAln() {
    // Leaving the combo with a typed number re-runs every range check; leaving it on the Al entry
    // runs none.
    if (GetText(IDC_LP_ALN) != kAlnIsAl) OnDataChange();
}
