#include "slab/rect/RectBoardStoredRules.h"

#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/RectBoardResource.h"

namespace {

const UINT D = IDD_RECT_BOARD;
const UINT C = IDD_RECT_BOARD_CALPARAM;
const unsigned kChecked = 1u << 1;  // the check box that enables a value, stored as 1

// Lengths in mm, surface loads in kN/m², ρmin in % (stored as a ratio), the crack-width limit in mm;
// factors and ratios without unit. Beyond them a slab is no slab an engineer designs, and its
// reports would print numbers of no meaning (a span or thickness of 0 divides by zero).
const STOREDRULE kRules[] = {
    {"CRectBoardParam//strNumber", STORED_TEXT, D, IDC_RB_NUMBER},
    {"CRectBoardParam//Top", STORED_CHOICE, D, IDC_RB_TOP},
    {"CRectBoardParam//Bottom", STORED_CHOICE, D, IDC_RB_BOTTOM},
    {"CRectBoardParam//Left", STORED_CHOICE, D, IDC_RB_LEFT},
    {"CRectBoardParam//Right", STORED_CHOICE, D, IDC_RB_RIGHT},
    {"CRectBoardParam//TopLeft", STORED_FLAG, D, IDC_RB_TOPLEFT},
    {"CRectBoardParam//TopRight", STORED_FLAG, D, IDC_RB_TOPRIGHT},
    {"CRectBoardParam//BottomLeft", STORED_FLAG, D, IDC_RB_BOTTOMLEFT},
    {"CRectBoardParam//BottomRight", STORED_FLAG, D, IDC_RB_BOTTOMRIGHT},
    {"CRectBoardParam//BoardKind", STORED_CHOICE, D, IDC_RB_BOARDKIND},
    {"CRectBoardParam//KindSteel", STORED_CHOICE, D, IDC_RB_KINDSTEEL},
    {"CRectBoardParam//Concrete", STORED_CHOICE, D, IDC_RB_CONCRETE, 0, 0, 1, NULL, 0, CQeltConcrete::GetConcreteGradeString},
    {"CRectBoardParam//SteelBar", STORED_CHOICE, D, IDC_RB_STEELBAR, 0, 0, 1, NULL, 0, CQeltSteelBar::GetSteelBarGradeString},
    {"CRectBoardParam//Length", STORED_WHOLE, D, IDC_RB_LENGTH, 100, 20000},
    {"CRectBoardParam//Width", STORED_WHOLE, D, IDC_RB_WIDTH, 100, 20000},
    {"CRectBoardParam//Thick", STORED_WHOLE, D, IDC_RB_THICK, 40, 1000},
    {"CRectBoardParam//As", STORED_WHOLE, D, IDC_RB_AS, 5, 200},
    {"CRectBoardParam//nC", STORED_WHOLE, D, IDC_RB_C, 5, 100},
    {"CRectBoardParam//Qgk", STORED_NUMBER, D, IDC_RB_QGK, 0, 1000},
    {"CRectBoardParam//Qqk", STORED_NUMBER, D, IDC_RB_QQK, 0, 1000},
    {"CRectBoardParam//Rg", STORED_NUMBER, D, IDC_RB_RG, 1, 2},
    {"CRectBoardParam//Rq", STORED_NUMBER, D, IDC_RB_RQ, 1, 2},
    {"CRectBoardParam//Wq", STORED_NUMBER, D, IDC_RB_WQ, 0, 1},
    // μ of an elastic slab and β of a plastic one share a box, whose label the slab's kind sets; each
    // slab reads its own.
    {"CRectBoardParam//BS", STORED_NUMBER, D, IDC_RB_BOARDVALUE, 0, 0.3, 1, NULL, 0, NULL, "泊松比μ", 0, NULL,
     "CRectBoardParam//BoardKind", 1u << 0},
    {"CRectBoardParam//dB", STORED_NUMBER, D, IDC_RB_BOARDVALUE, 1.2, 2, 1, NULL, 0, NULL, "塑性板β", 0, NULL,
     "CRectBoardParam//BoardKind", 1u << 1},
    {"CRectBoardParam//P", STORED_NUMBER, D, IDC_RB_P, 0, 5, 100},
    {"CRectBoardParam//Impro", STORED_NUMBER, D, IDC_RB_IMPRO, 0.9, 1.1},
    // Table 3.3.4 of GB 50010-2002: 0.4 mm at most (0.3, 0.2 in most environments).
    {"CRectBoardParam//CrackWidth", STORED_NUMBER, C, IDC_RBC_CRACKWIDTH, 0.01, 0.4},
    // A factor's box is named by the check box that enables it; the factor is read only while it is
    // checked, as are the thickness and the diameter below.
    {"CRectBoardParam//Magnify1", STORED_FLAG, C, IDC_RBC_MAGNIFY1},
    {"CRectBoardParam//Magnify2", STORED_FLAG, C, IDC_RBC_MAGNIFY2},
    {"CRectBoardParam//MagnifyValue1", STORED_NUMBER, C, IDC_RBC_MAGNIFYVALUE1, 1, 5, 1, NULL, 0, NULL, "底板钢筋放大系数", 0,
     NULL, "CRectBoardParam//Magnify1", kChecked},
    {"CRectBoardParam//MagnifyValue2", STORED_NUMBER, C, IDC_RBC_MAGNIFYVALUE2, 1, 5, 1, NULL, 0, NULL, "支座钢筋放大系数", 0,
     NULL, "CRectBoardParam//Magnify2", kChecked},
    // Table 3.3.2 of GB 50010-2002: l0/200, l0/250, l0/300 at most; a larger divisor is stricter. The
    // three boxes share the label "Lo/": each is named with its spans.
    {"CRectBoardParam//FleLim1", STORED_NUMBER, C, IDC_RBC_FLELIM1, 200, 1000, 1, NULL, 0, NULL, "挠度限值Lo/(Lo<7m)"},
    {"CRectBoardParam//FleLim2", STORED_NUMBER, C, IDC_RBC_FLELIM2, 250, 1000, 1, NULL, 0, NULL, "挠度限值Lo/(7m≤Lo≤9m)"},
    {"CRectBoardParam//FleLim3", STORED_NUMBER, C, IDC_RBC_FLELIM3, 300, 1000, 1, NULL, 0, NULL, "挠度限值Lo/(Lo>9m)"},
    {"CRectBoardParam//UserValue", STORED_NUMBER, C, IDC_RBC_USERVALUE, 1, 10},
    {"CRectBoardParam//bThickLim", STORED_FLAG, C, IDC_RBC_BTHICKLIM},
    // The thickness and the diameter boxes follow the check boxes that enable them.
    {"CRectBoardParam//nThickLim", STORED_WHOLE, C, IDC_RBC_NTHICKLIM, 40, 1000, 1, NULL, 0, NULL, "悬臂板板厚限值", 0, NULL,
     "CRectBoardParam//bThickLim", kChecked},
    {"CRectBoardParam//bSteelSel", STORED_FLAG, C, IDC_RBC_BSTEELSEL},
    {"CRectBoardParam//nSteelSel", STORED_WHOLE, C, IDC_RBC_NSTEELSEL, 6, 50, 1, NULL, 0, NULL, "转为II级钢的钢筋直径", 0,
     NULL, "CRectBoardParam//bSteelSel", kChecked},
    {"CRectBoardParam//SteelLimDia", STORED_WHOLE, C, IDC_RBC_STEELLIMDIA, 6, 50},
    {"CRectBoardParam//HalfArea", STORED_FLAG, C, IDC_RBC_HALFAREA},
    {"CRectBoardParam//As1", STORED_FLAG, C, IDC_RBC_AS1},
    {"CRectBoardParam//As2", STORED_FLAG, C, IDC_RBC_AS2},
    // The grades' strengths and moduli, worked out from the grades.
    {"CRectBoardParam//Fc", STORED_RESULT},
    {"CRectBoardParam//Ft", STORED_RESULT},
    {"CRectBoardParam//Ftk", STORED_RESULT},
    {"CRectBoardParam//Ec", STORED_RESULT},
    {"CRectBoardParam//Fy", STORED_RESULT},
    {"CRectBoardParam//Es", STORED_RESULT},
    {"CRectBoardParam//Eb", STORED_RESULT},
    {"CRectBoardParam//A1", STORED_RESULT},
};

}  // namespace

void RegisterRectBoardStoredRules() {
    RegisterStoredRules("C:JXBJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}

const STOREDRULE& RectBoardStoredRule(const char* pszKey) {
    static const bool bRegistered = (RegisterRectBoardStoredRules(), true);
    (void)bRegistered;
    return StoredRuleOf(pszKey);
}
