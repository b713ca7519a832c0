#include "embed/PreComSub3Dlg.h"

#include <algorithm>

#include "embed/EmbedAnchorRules.h"
#include "embed/EmbedMaterials.h"
#include "embed/EmbedPicture.h"
#include "embed/PreComLists.h"

IMPLEMENT_DYNAMIC(CPreComSub3Dlg, CPreComPage)

BEGIN_MESSAGE_MAP(CPreComSub3Dlg, CPreComPage)
    ON_CBN_SELCHANGE(IDC_P3_D, OnBarChange)
    ON_CBN_SELCHANGE(IDC_P3_LAYOUT, OnLayoutChange)
    ON_CBN_SELCHANGE(IDC_P3_CONCRETE, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P3_K, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P3_WIDTH, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_T, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_B, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_B1, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_CA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_CB, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_E, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_N, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_LA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_M, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P3_V, OnInputChange)
END_MESSAGE_MAP()

CPreComSub3Dlg::CPreComSub3Dlg() : CPreComPage(IDD) {}

BOOL CPreComSub3Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CPreComSub3& g = Group();
    FillConcrete(IDC_P3_CONCRETE, g.m_nConLevel);
    FillBars(IDC_P3_D, g.m_nSteelD);
    FillCombo(IDC_P3_LAYOUT, {"2x2", "2x3", "2x4", "3x2", "3x3", "3x4", "4x2", "4x3", "4x4"});
    SelectLayout(IDC_P3_LAYOUT, g.m_nSteelN0, g.m_nSteelN1);
    FillFactorsK(IDC_P3_K, kEmbedFactorsK, EmbedListSize(kEmbedFactorsK), g.m_nFactorK);
    FillWidths(IDC_P3_WIDTH, g.m_nSlabScale);
    // The edits show the stored values before the first reading.
    ShowStored({{IDC_P3_T, g.m_nSlabT}, {IDC_P3_LA, g.m_nAnchorLa}, {IDC_P3_E, g.m_nShearE},
                {IDC_P3_CA, g.m_nSteelCa}, {IDC_P3_B1, g.m_nSteelB1}, {IDC_P3_CB, g.m_nSteelCb},
                {IDC_P3_B, g.m_nSteelB}});
    ShowStoredLoads(IDC_P3_N, IDC_P3_M, IDC_P3_V, g);
    ReadStoredInputs();
    ShowResults();
    return TRUE;
}

void CPreComSub3Dlg::ReadInputs() {
    CPreComSub3& g = Group();
    ReadChoices(g, IDC_P3_K, IDC_P3_WIDTH);
    const BOOL bShear = IsShearCase();
    ReadConcrete(IDC_P3_CONCRETE, g.m_nConLevel);
    ReadBar(IDC_P3_D, g.m_nSteelD);
    ReadLayout(IDC_P3_LAYOUT, g.m_nSteelN0, g.m_nSteelN1);
    const int d = g.m_nSteelD;

    // 10.9.3: the anchors of every case with shear at most 300 apart, their rows at least max(6d, 70).
    const BOOL bCarriesShear = CarriesShear();
    if (bCarriesShear)
        ReadInt(IDC_P3_B, g.m_nSteelB, {EmbedShearSpacingUpper(), EmbedLower(3 * d, kEmbedRuleBarSpacing)});
    else
        ReadInt(IDC_P3_B, g.m_nSteelB, {EmbedLower(3 * d, kEmbedRuleBarSpacing)});
    // 10.9.8: anchors in shear at least 15·d; in tension la of 9.3.1.
    if (bShear)
        ReadInt(IDC_P3_LA, g.m_nAnchorLa, {EmbedLower(15 * d, kEmbedRuleShearAnchorage)});
    else
        ReadInt(IDC_P3_LA, g.m_nAnchorLa,
                {EmbedLower(GetAnchorLength(d, g.m_nConLevel), kEmbedRuleTensionAnchorage)});
    if (bShear)
        ReadInt(IDC_P3_T, g.m_nSlabT, {EmbedLower(GetMinPlateThickness(d), kEmbedRulePlateByBar)});
    else
        ReadInt(IDC_P3_T, g.m_nSlabT,
                {EmbedLower(GetMinPlateThickness(d), kEmbedRulePlateByBar),
                 EmbedLower(GetMinPlateThicknessForSpacing(g.m_nSteelB), kEmbedRulePlateBySpacing)});
    const int t = g.m_nSlabT;
    if (bShear)
        ReadInt(IDC_P3_B1, g.m_nSteelB1, {EmbedShearRowLower(), EmbedShearSpacingUpper(), EmbedLower(6 * d, kEmbedRuleShearRowSpacing)});
    else if (bCarriesShear)
        ReadInt(IDC_P3_B1, g.m_nSteelB1,
                {EmbedShearRowLower(), EmbedLower(6 * d, kEmbedRuleShearRowSpacing), EmbedShearSpacingUpper(), EmbedUpper(16 * t)});
    else
        ReadInt(IDC_P3_B1, g.m_nSteelB1, {EmbedLower(3 * d, kEmbedRuleBarSpacing), EmbedUpper(16 * t)});
    ReadEdge(IDC_P3_CA, g.m_nSteelCa, t, d);
    ReadEdge(IDC_P3_CB, g.m_nSteelCb, t, d);
    // A negative lever arm falls back to the stored one, at least 1; 0 is taken.
    ReadInt(IDC_P3_E, g.m_nShearE, {EmbedLowerBelow(std::max(g.m_nShearE, 1), 0)});

    // In compression the plate's bearing bounds N, 0.5·fc·A: beyond it the stored N comes back, within
    // that bound.
    double dMaxN = HUGE_VAL;
    if (GetLoadCase() == PRECOM_PRESS_BEND_SHEAR) {
        double fc = 0, fcm = 0, ft = 0, kc = 0;
        GetConcreteStrength(g.m_nConLevel, fc, fcm, ft, kc);
        const double dArea = ((g.m_nSteelN1 - 1) * static_cast<double>(g.m_nSteelB) + 2 * g.m_nSteelCb) *
                             ((g.m_nSteelN0 - 1) * static_cast<double>(g.m_nSteelB1) + 2 * g.m_nSteelCa);
        dMaxN = 0.0005 * fc * dArea;
    }
    ReadDouble(IDC_P3_N, g.m_dForceN, dMaxN);
    ReadDouble(IDC_P3_M, g.m_dForceM);
    ReadDouble(IDC_P3_V, g.m_dForceV);
}

void CPreComSub3Dlg::Calculate() {
    CalcStraightAnchors(Group(), std::max(SelectedIndex(IDC_P3_WIDTH), 0), ReadFactorK(IDC_P3_K), m_results);
}

void CPreComSub3Dlg::EnableCaseBoxes() {
    // The page's own load case: that of its type's record, shown or not.
    const int nCase = Group().m_nLoadCase;
    for (UINT nID : {IDC_P3_N, IDC_P3_M, IDC_P3_V})
        Enable(nID, nCase == PRECOM_TENSION_BEND_SHEAR || nCase == PRECOM_PRESS_BEND_SHEAR);
    // The lever arm of the shear is read by the bending-shear case alone, and named in it.
    Enable(IDC_P3_E, nCase == PRECOM_BEND_SHEAR);
    SetDlgItemText(IDC_P3_E_LABEL, nCase == PRECOM_BEND_SHEAR ? "剪力力臂 e" : "--");
}

void CPreComSub3Dlg::ShowPageResults() {
    EnableCaseBoxes();
    Calculate();
    const CString strNone("--");
    switch (GetLoadCase()) {
    case PRECOM_TENSION:
        ShowCapacities(FormatCapacity(m_results.m_dNu), strNone, strNone);
        break;
    case PRECOM_SHEAR:
        ShowCapacities(strNone, strNone, FormatCapacity(m_results.m_dVu));
        break;
    case PRECOM_BEND_SHEAR:
        ShowCapacities(strNone, strNone, FormatCapacity(m_results.m_dVe));
        break;
    case PRECOM_TENSION_BEND_SHEAR:
        ShowCapacities(FormatCapacity(m_results.m_dRN), FormatCapacity(m_results.m_dRM), FormatCapacity(m_results.m_dRV));
        break;
    case PRECOM_PRESS_BEND_SHEAR:
        ShowCapacities(strNone, FormatCapacity(m_results.m_dMc), FormatCapacity(m_results.m_dVc));
        break;
    }
    const BOOL bPress = GetLoadCase() == PRECOM_PRESS_BEND_SHEAR;
    SetDlgItemText(IDC_P3_N_LABEL, bPress ? "压力：" : "拉力：");
    SetDlgItemText(IDC_P3_VC_RULE, bPress ? PressMomentRuleText() : "");
}

// Which formula bounds the moment of the compression-bending-shear case; the shear is 10.9.1-3's.
LPCTSTR CPreComSub3Dlg::PressMomentRuleText() const {
    return m_results.m_nMcRule == EMBED_PRESS_MOMENT_FORMULA_4 ? "V由GB 50010-2002式(10.9.1-3)、M由式(10.9.1-4)控制"
                                                               : "V、M均由GB 50010-2002式(10.9.1-3)控制";
}

// A new bar moves the edits that its diameter bounds (la, t, the spacings and edges) through the
// limits of the reading, each said to the person.
void CPreComSub3Dlg::OnBarChange() {
    CComboBox* pBars = static_cast<CComboBox*>(GetDlgItem(IDC_P3_D));
    if (pBars->GetCurSel() < 0) {
        pBars->SetCurSel(0);
        return;
    }
    ReadAndShow();
}

void CPreComSub3Dlg::OnLayoutChange() {
    ReadDrawAndShow();
}

void CPreComSub3Dlg::OnInputChange() {
    ReadAndShow();
}

void CPreComSub3Dlg::DrawPlan() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB3_PLAN));
    if (!pic.IsReady() || !m_pParam) return;
    DrawAnchorPlan(pic, Group().m_nSteelN0, Group().m_nSteelN1, FALSE);
    if (GetLoadCase() == PRECOM_SHEAR) pic.Arrow(0, -20, 0, 20, "V");
}

void CPreComSub3Dlg::DrawSection() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB3_SECTION));
    if (!pic.IsReady() || !m_pParam) return;
    const int nLayers = std::max(Group().m_nSteelN0, 1);
    const int nHeight = (nLayers - 1) * 22 + 24;
    const int yTop = -nHeight / 2, xPlate = -41;
    pic.Rect(xPlate, yTop, xPlate + 2, yTop + nHeight);
    for (int i = 0; i < nLayers; ++i) {
        const int y = yTop + 12 + i * 22;
        pic.Rect(xPlate + 2, y - 1, xPlate + 82, y + 1);
    }
    const int yLowest = yTop + 12 + (nLayers - 1) * 22;
    pic.Leader(xPlate + 1, yTop, xPlate + 8, yTop - 8, "t");
    pic.Leader(xPlate + 60, yTop + 12, xPlate + 68, yTop + 4, "d");
    const int yDim = yLowest + (nLayers == 4 ? 8 : 12);
    pic.Dimension(xPlate + 2, yDim, xPlate + 82, yDim, "la");

    DrawSectionLoads(pic, xPlate);
}
