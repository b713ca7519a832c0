#include "stair/StairStoredRules.h"

#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/StairResource.h"
#include "stair/StairBoardParam.h"

namespace {

const UINT D = IDD_STAIR_BOARD_INPUT;

const LPCTSTR kKind = "CVuskParam//M_STAIR_KIND";
// The kinds with a lower landing (L2), an upper one (L3), a lower stair beam (b2).
const unsigned kLowerLanding = 1u << STAIR_KIND_C | 1u << STAIR_KIND_E;
const unsigned kUpperLanding = 1u << STAIR_KIND_D | 1u << STAIR_KIND_E;
const unsigned kLowerBeam = 1u << STAIR_KIND_A | 1u << STAIR_KIND_C | 1u << STAIR_KIND_D | 1u << STAIR_KIND_E;

// Each box's own range; a bound that other values set (t − as ≥ 1, the span L0 > 0) is the page's
// check. H, as, t, q and the ratio are taken above 0, not at it. A landing's length and the lower
// stair beam are read only by the kinds that have them, the ratio only with supports not fixed.
const STOREDRULE kRules[] = {
    {"CVuskParam//strNumber", STORED_TEXT, D, IDC_SB_NUMBER},
    {"CVuskParam//M_STRCONCRETE", STORED_CHOICE, D, IDC_SB_CONCRETE, 0, 0, 1, NULL, 0, CQeltConcrete::GetConcreteGradeString},
    {"CVuskParam//M_STRSTEEL", STORED_CHOICE, D, IDC_SB_STEEL, 0, 0, 1, NULL, 0, CQeltSteelBar::GetSteelBarGradeString},
    {"CVuskParam//m_strSteelStypeVor", STORED_CHOICE, D, IDC_SB_SURFACE},
    {"CVuskParam//M_STAIR_KIND", STORED_WHOLE, D, IDC_SB_SELECTOR, 1, 5, 1, NULL, 0, NULL, "楼梯类型"},
    {"CVuskParam//M_BUILDING", STORED_FLAG, D, IDC_SB_FIXITY},
    {"CVuskParam//m_bIsCalRAL", STORED_FLAG, D, IDC_SB_SERVICE},
    {"CVuskParam//m_dC", STORED_NUMBER, D, IDC_SB_COVER, 0, 200},
    {"CVuskParam//M_AS", STORED_NUMBER, D, IDC_SB_AS, 0, 10000, 1, NULL, 0, NULL, NULL, STORED_ABOVE_LOWER},
    {"CVuskParam//M_DSACLE", STORED_NUMBER, D, IDC_SB_RATIO, 0, 1, 1, NULL, 0, NULL, NULL, STORED_ABOVE_LOWER, NULL,
     "CVuskParam//M_BUILDING", 1u << 0},
    {"CVuskParam//M_N", STORED_WHOLE, D, IDC_SB_N, 2, 10000},
    {"CVuskParam//M_LN", STORED_NUMBER, D, IDC_SB_L1, 1, 10000},
    {"CVuskParam//M_H", STORED_NUMBER, D, IDC_SB_H, 0, 10000, 1, NULL, 0, NULL, NULL, STORED_ABOVE_LOWER},
    {"CVuskParam//M_LR", STORED_NUMBER, D, IDC_SB_L2, 1, 10000, 1, NULL, 0, NULL, NULL, 0, NULL, kKind, kLowerLanding},
    {"CVuskParam//M_T", STORED_NUMBER, D, IDC_SB_T, 0, 10000, 1, NULL, 0, NULL, NULL, STORED_ABOVE_LOWER},
    {"CVuskParam//M_LL", STORED_NUMBER, D, IDC_SB_L3, 1, 10000, 1, NULL, 0, NULL, NULL, 0, NULL, kKind, kUpperLanding},
    {"CVuskParam//M_FB1", STORED_NUMBER, D, IDC_SB_B1, 0, 10000},
    {"CVuskParam//M_FB2", STORED_NUMBER, D, IDC_SB_B2, 0, 10000, 1, NULL, 0, NULL, NULL, 0, NULL, kKind, kLowerBeam},
    {"CVuskParam//M_P", STORED_NUMBER, D, IDC_SB_Q, 0, 10000, 1, NULL, 0, NULL, NULL, STORED_ABOVE_LOWER},
    {"CVuskParam//M_PM", STORED_NUMBER, D, IDC_SB_QM, 0, 10000},
    {"CVuskParam//M_PF", STORED_NUMBER, D, IDC_SB_QF, 0, 10000},
    {"CVuskParam//m_dRg", STORED_NUMBER, D, IDC_SB_RG, 1, 2},
    {"CVuskParam//m_dRq", STORED_NUMBER, D, IDC_SB_RQ, 1, 2},
    {"CVuskParam//m_dWq", STORED_NUMBER, D, IDC_SB_WQ, 0.01, 1},
    // Table 3.3.4 of GB 50010-2002: 0.4 mm at most; table 3.3.2: l0/200, l0/250, l0/300 at most.
    {"CVuskParam//m_dCrackWidth", STORED_NUMBER, D, IDC_SB_CRACK, 0.01, 0.4},
    {"CVuskParam//m_dFlexibilityLim1", STORED_NUMBER, D, IDC_SB_LIM1, 200, 1000},
    {"CVuskParam//m_dFlexibilityLim2", STORED_NUMBER, D, IDC_SB_LIM2, 250, 1000},
    {"CVuskParam//m_dFlexibilityLim3", STORED_NUMBER, D, IDC_SB_LIM3, 300, 1000},
    // The strip's width, which the page sets to 1 m.
    {"CVuskParam//M_B", STORED_RESULT},
};

}  // namespace

void RegisterStairBoardStoredRules() {
    RegisterStoredRules("C:BSHLTJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
