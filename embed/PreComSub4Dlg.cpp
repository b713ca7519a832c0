/*
 * Runs the page for angle-steel anchors: it loads the record's stored values into the boxes, reads
 * the boxes back into the record, calculates and shows the capacities, and draws the plan and
 * section. OnInitDialog fills the angle, concrete, layout, K and width lists from the record that
 * Group() returns and shows its stored numbers. ReadInputs writes each box back into that record,
 * checking each one against bounds worked out from the chosen angle's table data and from values
 * read earlier in the same pass. Calculate passes the record to CalcAngleAnchors, which fills
 * m_results, and ShowPageResults shows the capacities for the current load case. Edits re-read the
 * inputs and show the results through OnInputChange; angle and layout changes also redraw both
 * pictures through OnShapeChange.
 */
#include "embed/PreComSub4Dlg.h"

#include <algorithm>
#include <cmath>

#include "embed/EmbedAngleSteel.h"
#include "embed/EmbedPicture.h"
#include "embed/PreComLists.h"

IMPLEMENT_DYNAMIC(CPreComSub4Dlg, CPreComPage)

BEGIN_MESSAGE_MAP(CPreComSub4Dlg, CPreComPage)
    ON_CBN_SELCHANGE(IDC_P4_ANGLE, OnShapeChange)
    ON_CBN_SELCHANGE(IDC_P4_LAYOUT, OnShapeChange)
    ON_CBN_SELCHANGE(IDC_P4_K, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P4_CONCRETE, OnInputChange)
    ON_CBN_SELCHANGE(IDC_P4_WIDTH, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_B, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_B1, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_BE, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_CA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_CB, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_N, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_LA, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_M, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_T, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_TE, OnInputChange)
    ON_EN_KILLFOCUS(IDC_P4_V, OnInputChange)
END_MESSAGE_MAP()

CPreComSub4Dlg::CPreComSub4Dlg() : CPreComPage(IDD) {}

BOOL CPreComSub4Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CPreComSub4& g = Group();
    CStringArray arrStyles;
    FillAngleSteelList(arrStyles);
    FillCombo(IDC_P4_ANGLE, arrStyles);
    SelectText(IDC_P4_ANGLE, g.m_strJGStyle);
    FillConcrete(IDC_P4_CONCRETE, g.m_nConLevel);
    FillCombo(IDC_P4_LAYOUT, {"2x2", "2x3", "2x4", "3x1", "3x2", "3x3", "3x4", "4x1", "4x2", "4x3", "4x4"});
    SelectLayout(IDC_P4_LAYOUT, g.m_nSteelN0, g.m_nSteelN1);
    FillFactorsK(IDC_P4_K, kEmbedFactorsK, EmbedListSize(kEmbedFactorsK), g.m_nFactorK);
    FillWidths(IDC_P4_WIDTH, g.m_nSlabScale);
    ShowStored({{IDC_P4_T, g.m_nSlabT}, {IDC_P4_LA, g.m_nAnchorLa}, {IDC_P4_CA, g.m_nSteelCa},
                {IDC_P4_B1, g.m_nSteelB1}, {IDC_P4_CB, g.m_nSteelCb}, {IDC_P4_B, g.m_nSteelB},
                {IDC_P4_BE, g.m_nSlabBe}, {IDC_P4_TE, g.m_nSlabTe}});
    ShowStoredLoads(IDC_P4_N, IDC_P4_M, IDC_P4_V, g);
    ReadStoredInputs();
    return TRUE;
}

void CPreComSub4Dlg::ReadInputs() {
    CPreComSub4& g = Group();
    ReadChoices(g, IDC_P4_K, IDC_P4_WIDTH);
    const BOOL bShear = IsShearCase();
    ReadConcrete(IDC_P4_CONCRETE, g.m_nConLevel);
    // With no angle selected, the record keeps its stored style string, and the table lookup below
    // uses that string.
    if (SelectedIndex(IDC_P4_ANGLE) >= 0) {
        g.m_strJGStyle = SelectedText(IDC_P4_ANGLE);
        LinkBox(IDC_P4_ANGLE, &g.m_strJGStyle);
    }
    ReadLayout(IDC_P4_LAYOUT, g.m_nSteelN0, g.m_nSteelN1);
    // The layout's second number is the column count, as DrawPlan uses it. With one column there
    // is no b, so the box is disabled and the be bound below falls back to b1 alone.
    Enable(IDC_P4_B, g.m_nSteelN1 != 1);

    int ta = 0, ba = 0, nArea = 0;
    double W = 0;
    // All four values start at 0. The root step further down divides only when ba is positive.
    GetAngleSteelData(g.m_strJGStyle, ta, ba, nArea, W);
    ReadInt(IDC_P4_B, g.m_nSteelB, {EmbedLower(ba)});
    // In the shear case la is at least max(6·ba, 250): ba = 40 gives 250 and ba = 50 gives 300.
    // Otherwise it is 4·ba below 80 and 6·ba from 80 up: ba = 75 gives 300 and ba = 90 gives 540.
    if (bShear)
        ReadInt(IDC_P4_LA, g.m_nAnchorLa, {EmbedLower(std::max(6 * ba, 250))});
    else
        ReadInt(IDC_P4_LA, g.m_nAnchorLa, {EmbedLower(ba < 80 ? 4 * ba : 6 * ba)});
    if (bShear) {
        // An angle the table lacks (a refused stored one) has no section: no root bounds t.
        const double dRoot = ba > 0 ? std::sqrt(W / ba) : 0;
        ReadInt(IDC_P4_T, g.m_nSlabT, {EmbedLowerBelow(static_cast<int>(dRoot + 1), dRoot)});
    } else {
        // The bound is 1.5·ta truncated after adding 1: ta = 10 gives 1.5·ta = 15 and an integer
        // bound of 16, and ta = 7 gives 10.5 and 11.
        ReadInt(IDC_P4_T, g.m_nSlabT, {EmbedLowerBelow(static_cast<int>(1.5 * ta + 1), 1.5 * ta)});
    }
    // t is taken after the plate box has been read, so the edge bounds below use the accepted
    // thickness.
    const int t = g.m_nSlabT;
    ReadInt(IDC_P4_B1, g.m_nSteelB1, {EmbedLower(ba)});
    // Integer halving of the leg: ba = 75 gives 37, with an integer bound of 38.
    const EmbedIntLimit halfLeg = EmbedLowerBelow(ba / 2 + 1, ba / 2);
    if (bShear) {
        // In shear, ca is at least 3.5t and cb at least 3t, and both also meet the half-leg bound:
        // t = 10 gives 35 (integer 36) and 30 (integer 31).
        ReadInt(IDC_P4_CA, g.m_nSteelCa, {EmbedLowerBelow(static_cast<int>(3.5 * t + 1), 3.5 * t), halfLeg});
        ReadInt(IDC_P4_CB, g.m_nSteelCb, {EmbedLowerBelow(3 * t + 1, 3 * t), halfLeg});
    } else {
        ReadInt(IDC_P4_CA, g.m_nSteelCa, {EmbedLower(25), halfLeg});
        ReadInt(IDC_P4_CB, g.m_nSteelCb, {EmbedLower(25), halfLeg});
    }
    // be may not exceed the smallest spacing present: b = 150 and b1 = 120 give 120. When b is
    // disabled, b1 alone is used.
    const int nSpacing = IsEnabled(IDC_P4_B) ? std::min(g.m_nSteelB, g.m_nSteelB1) : g.m_nSteelB1;
    ReadInt(IDC_P4_BE, g.m_nSlabBe, {EmbedUpper(nSpacing), EmbedLower(ba)});
    ReadInt(IDC_P4_TE, g.m_nSlabTe);
    ReadDouble(IDC_P4_N, g.m_dForceN);
    ReadDouble(IDC_P4_M, g.m_dForceM);
    ReadDouble(IDC_P4_V, g.m_dForceV);
}

// The width index is raised to 0 when no width is selected. The enabled state of b tells the
// calculation whether a column spacing exists.
void CPreComSub4Dlg::Calculate() {
    CalcAngleAnchors(Group(), IsEnabled(IDC_P4_B), std::max(SelectedIndex(IDC_P4_WIDTH), 0),
                     ReadFactorK(IDC_P4_K), m_results);
}

void CPreComSub4Dlg::EnableCaseBoxes() {
    // The page's own load case: that of its type's record, shown or not.
    for (UINT nID : {IDC_P4_N, IDC_P4_V, IDC_P4_M}) Enable(nID, Group().m_nLoadCase == PRECOM_TENSION_BEND_SHEAR);
}

// All three boxes are blanked first, so a load case this switch does not handle leaves "-" in
// each. Calculate runs whatever the case is.
void CPreComSub4Dlg::ShowPageResults() {
    EnableCaseBoxes();
    Calculate();
    const CString strNone("-");
    ShowCapacities(strNone, strNone, strNone);
    switch (GetLoadCase()) {
    case PRECOM_TENSION:
        ShowCapacities(FormatCapacity(m_results.m_dNu), strNone, strNone);
        break;
    case PRECOM_SHEAR:
        ShowCapacities(strNone, strNone, FormatCapacity(m_results.m_dVu));
        break;
    case PRECOM_TENSION_BEND_SHEAR:
        ShowCapacities(FormatCapacity(m_results.m_dRuN), FormatCapacity(m_results.m_dRuM),
                       FormatCapacity(m_results.m_dRuV));
        break;
    }
}

void CPreComSub4Dlg::OnInputChange() {
    ReadAndShow();
}

void CPreComSub4Dlg::OnShapeChange() {
    ReadDrawAndShow();
}

void CPreComSub4Dlg::DrawPlan() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB4_PLAN));
    if (!pic.IsReady() || !m_pParam) return;
    const CRect plate = DrawAnchorPlan(pic, Group().m_nSteelN0, Group().m_nSteelN1, TRUE);
    // "be" beside the anchor nearest the centre: on a row for an odd number of rows, between two else.
    const int y = Group().m_nSteelN0 % 2 ? 0 : -11;
    pic.Dimension(plate.right + 4, y - 4, plate.right + 4, y + 4, "be");
    // The shear arrow is drawn only for the pure shear case.
    if (GetLoadCase() == PRECOM_SHEAR) pic.Arrow(0, -20, 0, 20, "V");
}

void CPreComSub4Dlg::DrawSection() {
    CEmbedPicture pic(GetDlgItem(IDC_PRECOM_SUB4_SECTION));
    if (!pic.IsReady() || !m_pParam) return;
    // At least one row is drawn, and rows are 22 px apart. For 3 rows the height is 68, yTop is
    // -34, and the rows sit at -22, 0 and 22.
    const int nRows = std::max(Group().m_nSteelN0, 1);
    const int nHeight = (nRows - 1) * 22 + 24;
    const int yTop = -nHeight / 2, xPlate = -41;
    pic.Rect(xPlate, yTop, xPlate + 3, yTop + nHeight);
    for (int i = 0; i < nRows; ++i) {
        const int y = yTop + 12 + i * 22;
        // The angle along the anchor, its end plate across the far end.
        pic.Line(xPlate + 3, y - 3, xPlate + 73, y - 3);
        pic.Line(xPlate + 3, y + 3, xPlate + 73, y + 3);
        pic.Rect(xPlate + 73, y - 7, xPlate + 76, y + 8);
    }
    pic.Leader(xPlate + 1, yTop, xPlate + 8, yTop - 8, "t");
    pic.Text(xPlate + 20, yTop - 12, Group().m_strJGStyle);
    // The last row's y places the la dimension and the te leader just below the lowest anchor.
    const int yLowest = yTop + 12 + (nRows - 1) * 22;
    pic.Dimension(xPlate + 3, yLowest + 12, xPlate + 73, yLowest + 12, "la");
    pic.Leader(xPlate + 75, yLowest + 8, xPlate + 82, yLowest + 16, "te");

    DrawSectionLoads(pic, xPlate);
}
