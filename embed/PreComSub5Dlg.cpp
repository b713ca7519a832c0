/*
 * Runs the shear-only page for straight anchor bars plus bent-up bars. OnInitDialog fills the
 * lists, selects the stored layout and bent-bar count, shows the stored numbers and the bend angle
 * to three decimals, then reads everything back and shows results. ReadInputs writes the boxes
 * into Group()'s record in dependency order. The bent-count list depends on the row count, so it
 * is refilled when the rows change and a selection is restored afterwards. Calculate gets m_dVu
 * from CalcBentAnchorShear, and ShowPageResults shows it only when the load case is shear.
 */
#include "embed/PreComSub5Dlg.h"

#include <algorithm>
#include <cstdlib>

#include "embed/EmbedAnchorRules.h"
#include "embed/EmbedBentAnchorCalc.h"
#include "embed/EmbedCtrlReaders.h"
#include "embed/EmbedMaterials.h"
#include "embed/EmbedPicture.h"
#include "embed/PreComLists.h"

IMPLEMENT_DYNAMIC(CPreComSub5Dlg, CPreComPage)

BEGIN_MESSAGE_MAP(CPreComSub5Dlg, CPreComPage)
    ON_CBN_SELCHANGE(IDC_P5_D, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P5_CONCRETE, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P5_K, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P5_BENT_D, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_B, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_B1, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_CA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_CB, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_LA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_BENT_LA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_LW, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P5_T, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P5_LAYOUT, OnLayoutChange)
    ON_EN_KILLFOCUS(IDC_P5_ANGLE, OnLayoutChange)
    ON_CBN_SELCHANGE(IDC_P5_BENT_N, OnBentCountChange)
END_MESSAGE_MAP()

CPreComSub5Dlg::CPreComSub5Dlg() : CPreComPage(IDD) {}

BOOL CPreComSub5Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CPreComSub5& g = Group();
    FillConcrete(IDC_P5_CONCRETE, g.m_nConLevel);
    FillBars(IDC_P5_D, g.m_nSteelD);
    FillBars(IDC_P5_BENT_D, g.m_nWanSteelD1);
    FillCombo(IDC_P5_LAYOUT, {"2x2", "2x3", "2x4", "3x2", "3x3", "3x4", "4x2", "4x3", "4x4"});
    SelectLayout(IDC_P5_LAYOUT, g.m_nSteelN0, g.m_nSteelN1);
    // The count list must match the stored row count before the stored count is selected, or
    // SelectText would not find it.
    FillBentCounts(g.m_nSteelN0);
    CString strCount;
    strCount.Format("%d", g.m_nWanSteelN);
    SelectText(IDC_P5_BENT_N, strCount);
    FillFactorsK(IDC_P5_K, kEmbedFactorsKCombined, EmbedListSize(kEmbedFactorsKCombined), g.m_nFactorK);
    ShowStored({{IDC_P5_T, g.m_nSlabT}, {IDC_P5_LA, g.m_nAnchorLa}, {IDC_P5_CA, g.m_nSteelCa},
                {IDC_P5_B1, g.m_nSteelB1}, {IDC_P5_CB, g.m_nSteelCb}, {IDC_P5_B, g.m_nSteelB},
                {IDC_P5_LW, g.m_nLW}, {IDC_P5_BENT_LA, g.m_nWanAnchorLa}});
    CString strAngle;
    strAngle.Format("%.3f", g.m_dWanAngle);
    SetDlgItemText(IDC_P5_ANGLE, strAngle);
    ReadStoredInputs();
    ShowResults();
    return TRUE;
}

void CPreComSub5Dlg::FillBentCounts(int nRows) {
    if (nRows == 2)
        FillCombo(IDC_P5_BENT_N, {"1", "3"});
    else if (nRows == 3)
        FillCombo(IDC_P5_BENT_N, {"2", "4"});
    else
        FillCombo(IDC_P5_BENT_N, {"1", "3", "5"});
}

void CPreComSub5Dlg::ReadInputs() {
    CPreComSub5& g = Group();
    // 0 stands in the width-box slot, because this page has no width list.
    ReadChoices(g, IDC_P5_K, 0);
    ReadConcrete(IDC_P5_CONCRETE, g.m_nConLevel);
    ReadBar(IDC_P5_D, g.m_nSteelD);
    const int d = g.m_nSteelD;
    // The old row count is kept to detect a layout change. Refilling the count list clears its
    // selection, and the block further down deals with that.
    const int nRowsBefore = g.m_nSteelN0;
    ReadLayout(IDC_P5_LAYOUT, g.m_nSteelN0, g.m_nSteelN1);
    if (g.m_nSteelN0 != nRowsBefore) FillBentCounts(g.m_nSteelN0);
    ReadBarsAndPlate(g, IDC_P5_B, IDC_P5_LA, IDC_P5_T, IDC_P5_B1);
    const int t = g.m_nSlabT;
    ReadEdge(IDC_P5_CB, g.m_nSteelCb, t, d);

    // A list refilled for another row count has no selection: the stored count when offered, else the
    // first. A list that refused the stored count keeps it.
    CComboBox* pCounts = static_cast<CComboBox*>(GetDlgItem(IDC_P5_BENT_N));
    // Example: rows change from 2 to 3 with a stored count of 3. The new list is "2", "4",
    // FindStringExact returns -1, and max turns that into 0, so "2" is selected. With 4 rows, "3"
    // is found and kept.
    if (pCounts->GetCurSel() < 0 && !IsRefused(IDC_P5_BENT_N)) {
        CString strCount;
        strCount.Format("%d", g.m_nWanSteelN);
        pCounts->SetCurSel(std::max(pCounts->FindStringExact(-1, strCount), 0));
    }
    if (pCounts->GetCurSel() >= 0) {
        g.m_nWanSteelN = std::atoi(SelectedText(IDC_P5_BENT_N));
        LinkBox(IDC_P5_BENT_N, &g.m_nWanSteelN);
    }
    ReadBar(IDC_P5_BENT_D, g.m_nWanSteelD1);

    // Half the row spacing plus one bar: b1 = 150 and d = 16 give 91.
    const int nHalf = g.m_nSteelB1 / 2 + d;
    // With more bent bars than rows the edge makes room for half a row spacing and a bar more.
    if (g.m_nWanSteelN > g.m_nSteelN0)
        ReadInt(IDC_P5_CA, g.m_nSteelCa, {EmbedUpper(12 * t), EmbedLower(2 * d), EmbedLower(nHalf)});
    else
        ReadEdge(IDC_P5_CA, g.m_nSteelCa, t, d);
    // lw may not exceed the bars' spread plus both edges: 3 columns with b = 100 and cb = 50 give
    // 400.
    ReadInt(IDC_P5_LW, g.m_nLW, {EmbedUpper(g.m_nSteelN1 * g.m_nSteelB + 2 * g.m_nSteelCb)});

    // The bend angle keeps within 15..45 against the stored angle.
    ReadDouble(IDC_P5_ANGLE, g.m_dWanAngle);
    // 10.9.8: a bent anchor is anchored by la of 9.3.1.
    ReadInt(IDC_P5_BENT_LA, g.m_nWanAnchorLa, {EmbedLower(GetAnchorLength(g.m_nWanSteelD1, g.m_nConLevel))});
}

void CPreComSub5Dlg::Calculate() {
    // The bent-bar shear uses only the record and K; no width or spacing flag is passed.
    CalcBentAnchorShear(Group(), ReadFactorK(IDC_P5_K), m_dVu);
}

void CPreComSub5Dlg::ShowPageResults() {
    Calculate();
    const CString strNone("-");
    ShowCapacities(strNone, strNone, strNone);
    // In the shear case N and M show "--"; every other case leaves "-" in all three boxes.
    if (GetLoadCase() == PRECOM_SHEAR) ShowCapacities("--", "--", FormatCapacity(m_dVu));
}

void CPreComSub5Dlg::OnInputChange() {
    ReadAndShow();
}

// This handler is also wired to the angle box's focus loss, so a new angle redraws the section's
// degree text.
void CPreComSub5Dlg::OnLayoutChange() {
    ReadInputs();
    ShowResults();
    DrawPictures();
}

void CPreComSub5Dlg::OnBentCountChange() {
    ReadDrawAndShow();
}

void CPreComSub5Dlg::DrawPlan() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB5_PLAN));
    if (!pic.IsReady() || !m_pParam) return;
    const int nRows = std::max(Group().m_nSteelN0, 1), nColumns = std::max(Group().m_nSteelN1, 1);
    const CRect plate = DrawAnchorPlan(pic, nRows, nColumns, FALSE);
    // The bent bars on the plate's centre line, between the rows, one more row of them for an odd
    // count above the rows.
    const int nBent = Group().m_nWanSteelN;
    // The columns are centred on a 22 px pitch: 3 columns give a leftmost x of -22.
    const int x0 = -(nColumns - 1) * 11;
    for (int i = 0; i < nBent; ++i) {
        // The bent lines are 12 px apart and centred on 0: 3 bars sit at -12, 0 and 12. Each line
        // overruns the outer columns by 6 px.
        const int y = -(nBent - 1) * 6 + i * 12;
        pic.Line(x0 - 6, y, x0 + (nColumns - 1) * 22 + 6, y);
    }
    pic.Dimension(plate.left, plate.bottom + 5, plate.right, plate.bottom + 5, "lw");
}

void CPreComSub5Dlg::DrawSection() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB5_SECTION));
    if (!pic.IsReady() || !m_pParam) return;
    const int xPlate = -41, yTop = -23;
    pic.Rect(xPlate, yTop, xPlate + 2, yTop + 46);
    pic.Rect(xPlate + 2, yTop + 11, xPlate + 82, yTop + 13);
    // The bent bar: along the plate, then into the concrete at the bend angle.
    pic.Line(xPlate + 2, yTop + 34, xPlate + 30, yTop + 34);
    pic.Line(xPlate + 30, yTop + 34, xPlate + 70, yTop + 10);
    pic.Leader(xPlate + 1, yTop, xPlate + 8, yTop - 8, "t");
    pic.Leader(xPlate + 60, yTop + 12, xPlate + 68, yTop + 4, "d");
    pic.Dimension(xPlate + 2, yTop + 44, xPlate + 82, yTop + 44, "la");
    CString strAngle;
    // The angle is labelled rounded to whole degrees.
    strAngle.Format("%.0f度", Group().m_dWanAngle);
    pic.Text(xPlate + 34, yTop + 22, strAngle);
    // The shear arrow is always drawn, because this page designs for shear only.
    pic.Arrow(xPlate - 9, -20, xPlate - 9, 20, "V");
}
