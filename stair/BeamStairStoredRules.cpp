#include "stair/StairStoredRules.h"

#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/BeamStairResource.h"
#include "stair/BeamStairParam.h"

namespace {

const UINT D = IDD_BEAM_STAIR_INPUT;

const LPCTSTR kShape = "CBeamStairParam//nStairType";
// The shapes that have an upper platform (l2), a lower one (l3), either (h4).
const unsigned kUpperPlatform = 1u << BEAM_STAIR_C | 1u << BEAM_STAIR_D;
const unsigned kLowerPlatform = 1u << BEAM_STAIR_B | 1u << BEAM_STAIR_D;
const unsigned kPlatform = kUpperPlatform | kLowerPlatform;

// Each box's own range; a bound that other values set (t and h4 up to h3, c up to t − 10) is the
// page's check. b1 is taken below 1000, not at it. A platform's sizes are read only by the shapes
// that have it.
const STOREDRULE kRules[] = {
    {"CBeamStairParam//strNumber", STORED_TEXT, D, IDC_BS_NUMBER},
    {"CBeamStairParam//nStairType", STORED_CHOICE, D, IDC_BS_SELECTOR, 0, 0, 1, g_szBeamStairShapeNames, 4, NULL, "楼梯类型"},
    {"CBeamStairParam//nRestrictionType", STORED_CHOICE, D, IDC_BS_RESTRAINT},
    {"CBeamStairParam//strConcreteLevel", STORED_CHOICE, D, IDC_BS_CONCRETE, 0, 0, 1, NULL, 0, CQeltConcrete::GetConcreteGradeString},
    {"CBeamStairParam//strSteelLevel", STORED_CHOICE, D, IDC_BS_STEEL, 0, 0, 1, NULL, 0, CQeltSteelBar::GetSteelBarGradeString},
    {"CBeamStairParam//m_strSteelStypeVor", STORED_CHOICE, D, IDC_BS_SURFACE},
    {"CBeamStairParam//m_bIsCalRAL", STORED_FLAG, D, IDC_BS_SERVICE},
    {"CBeamStairParam//b", STORED_NUMBER, D, IDC_BS_B, 180, 350},
    {"CBeamStairParam//h", STORED_NUMBER, D, IDC_BS_H, 140, 210},
    {"CBeamStairParam//nSteps", STORED_WHOLE, D, IDC_BS_N, 3, 100},
    {"CBeamStairParam//t", STORED_NUMBER, D, IDC_BS_T, 40, 1000},
    {"CBeamStairParam//b1", STORED_NUMBER, D, IDC_BS_B1, 150, 1000, 1, NULL, 0, NULL, NULL, STORED_BELOW_UPPER},
    {"CBeamStairParam//h1", STORED_NUMBER, D, IDC_BS_H1, 0, 1000},
    {"CBeamStairParam//b2", STORED_NUMBER, D, IDC_BS_B2, 150, 1000},
    {"CBeamStairParam//h2", STORED_NUMBER, D, IDC_BS_H2, 0, 1000},
    {"CBeamStairParam//b3", STORED_NUMBER, D, IDC_BS_B3, 150, 1000},
    {"CBeamStairParam//h3", STORED_NUMBER, D, IDC_BS_H3, 0, 1000},
    {"CBeamStairParam//w", STORED_NUMBER, D, IDC_BS_W, 850, 3000},
    {"CBeamStairParam//h4", STORED_NUMBER, D, IDC_BS_H4, 40, 1000, 1, NULL, 0, NULL, NULL, 0, NULL, kShape, kPlatform},
    {"CBeamStairParam//l2", STORED_NUMBER, D, IDC_BS_L2, 150, 5000, 1, NULL, 0, NULL, NULL, 0, NULL, kShape, kUpperPlatform},
    {"CBeamStairParam//l3", STORED_NUMBER, D, IDC_BS_L3, 150, 5000, 1, NULL, 0, NULL, NULL, 0, NULL, kShape, kLowerPlatform},
    {"CBeamStairParam//lv", STORED_NUMBER, D, IDC_BS_LV, 0, 10000},
    {"CBeamStairParam//lm", STORED_NUMBER, D, IDC_BS_LM, 0, 10000},
    {"CBeamStairParam//lx", STORED_NUMBER, D, IDC_BS_LX, 0, 10000},
    {"CBeamStairParam//m_dRg", STORED_NUMBER, D, IDC_BS_RG, 1, 2},
    {"CBeamStairParam//m_dRq", STORED_NUMBER, D, IDC_BS_RQ, 1, 2},
    {"CBeamStairParam//m_dWq", STORED_NUMBER, D, IDC_BS_WQ, 0.01, 1},
    // The cover's box takes 0 … 200 as it is left; a calculation takes 5 … 50 (the page's check).
    {"CBeamStairParam//m_dC", STORED_NUMBER, D, IDC_BS_COVER, 5, 50},
    {"CBeamStairParam//as1", STORED_NUMBER, D, IDC_BS_AS1, 0.01, 200},
    {"CBeamStairParam//as2", STORED_NUMBER, D, IDC_BS_AS2, 0.01, 200},
    // Table 3.3.4 of GB 50010-2002: 0.4 mm at most; table 3.3.2: l0/200, l0/250, l0/300 at most.
    {"CBeamStairParam//m_dCrackWidth", STORED_NUMBER, D, IDC_BS_CRACK, 0.01, 0.4},
    {"CBeamStairParam//m_dFlexibilityLim1", STORED_NUMBER, D, IDC_BS_LIM1, 200, 1000},
    {"CBeamStairParam//m_dFlexibilityLim2", STORED_NUMBER, D, IDC_BS_LIM2, 250, 1000},
    {"CBeamStairParam//m_dFlexibilityLim3", STORED_NUMBER, D, IDC_BS_LIM3, 300, 1000},
    // What the calculation works out: the flight's length, forces, areas and verdicts, and the bars
    // it chooses.
    {"CBeamStairParam//l1", STORED_RESULT},
    {"CBeamStairParam//ht", STORED_RESULT},
    {"CBeamStairParam//bPassed", STORED_RESULT},
    {"CBeamStairParam//TDBSteelAs", STORED_RESULT},
    {"CBeamStairParam//XLSteelAs", STORED_RESULT},
    {"CBeamStairParam//LXLZHZSteelAs", STORED_RESULT},
    {"CBeamStairParam//RXLZHZSteelAs", STORED_RESULT},
    {"CBeamStairParam//XLGJSteelAs", STORED_RESULT},
    {"CBeamStairParam//beamVmax", STORED_RESULT},
    {"CBeamStairParam//XLKZHWY", STORED_RESULT},
    {"CBeamStairParam//Mmax#", STORED_RESULT},
    {"CBeamStairParam//MmaxL", STORED_RESULT},
    {"CBeamStairParam//MmaxR", STORED_RESULT},
    {"CBeamStairParam//bXLSteelBig", STORED_RESULT},
    {"CBeamStairParam//bXLJMFail", STORED_RESULT},
    {"CBeamStairParam//bZHZLBig", STORED_RESULT},
    {"CBeamStairParam//bZHZRBig", STORED_RESULT},
    {"CBeamStairParam//shpbar#_Dia", STORED_RESULT},
    {"CBeamStairParam//shpbar#_Int", STORED_RESULT},
};

}  // namespace

void RegisterBeamStairStoredRules() {
    RegisterStoredRules("C:LSHLTJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
