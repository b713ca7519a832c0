#include "checks/members/MembersStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/MembersResource.h"

namespace {

const UINT D = IDD_GENERAL;

const STOREDRULE kRules[] = {
    {"CStlcnGeneralParam//strNumber", STORED_TEXT, D, IDC_CHECK_NUMBER, 0, 0, 1},
    {"CStlcnGeneralParam//strCaltType", STORED_CHOICE, D, IDC_GN_DESIGN, 0, 0, 1, kGeneralModes, 2},
    {"CStlcnGeneralParam//strSectionType", STORED_CHOICE, D, IDC_GN_SECTION, 0, 0, 1, kRectOrTSections, 2},
    {"CStlcnGeneralParam//dSectionWidth", STORED_NUMBER, D, IDC_GN_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnGeneralParam//dSectionHeight", STORED_NUMBER, D, IDC_GN_H, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnGeneralParam//dTopCaltWidth", STORED_NUMBER, D, IDC_GN_BF, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnGeneralParam//dTopCaltHeight", STORED_NUMBER, D, IDC_GN_HF, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnGeneralParam//dImportantCoef", STORED_NUMBER, D, IDC_CHECK_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnGeneralParam//strConcreteGrade", STORED_CHOICE, D, IDC_CHECK_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnGeneralParam//dSteelGradeRatio", STORED_NUMBER, D, IDC_GN_ZETA, 0.6, 1.7, 1},
    {"CStlcnGeneralParam//strVertiBarGrade", STORED_CHOICE, D, IDC_GN_VERTI_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnGeneralParam//strHoopBarGrade", STORED_CHOICE, D, IDC_GN_HOOP_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnGeneralParam//dHoopSteelCount", STORED_WHOLE, D, IDC_GN_HOOP_COUNT, 1, 20, 1},
    {"CStlcnGeneralParam//dHoopSteelInterval", STORED_NUMBER, D, IDC_GN_HOOP_INTERVAL, 1e-6, 1000, 1},
    {"CStlcnGeneralParam//dDistanceToEdge", STORED_NUMBER, D, IDC_GN_AS, 1e-6, 1000, 1},
    {"CStlcnGeneralParam//dGrossPly", STORED_NUMBER, D, IDC_GN_COVER, 0, 1000, 1},
    {"CStlcnGeneralParam//dPsvmin", STORED_NUMBER, D, IDC_GN_PSVMIN, 0, 10, 1},
    {"CStlcnGeneralParam//dPtlmin", STORED_NUMBER, D, IDC_GN_PTLMIN, 0, 10, 1},
    {"CStlcnGeneralParam//bIsAutoCaltPsv", STORED_FLAG, D, IDC_GN_PSVMIN, 0, 1, 1, kRatioFlagNames, 2},
    {"CStlcnGeneralParam//bIsAutoCaltPtl", STORED_FLAG, D, IDC_GN_PTLMIN, 0, 1, 1, kRatioFlagNames, 2},
    {"CStlcnGeneralParam//dTwistMoment", STORED_NUMBER, D, IDC_GN_T, 1e-6, 500000, 1},
    {"CStlcnGeneralParam//dSqrtSimpleHoopAst1", STORED_NUMBER, D, IDC_GN_RECT_AST1, 1e-6, 20000, 1},
    {"CStlcnGeneralParam//dSqrtAllVertiAstl", STORED_NUMBER, D, IDC_GN_RECT_ASTL, 1e-6, 20000, 1},
    {"CStlcnGeneralParam//dBoardHoopAst1", STORED_NUMBER, D, IDC_GN_WEB_AST1, 1e-6, 20000, 1},
    {"CStlcnGeneralParam//dBoardAllVertiAstl", STORED_NUMBER, D, IDC_GN_WEB_ASTL, 1e-6, 20000, 1},
    {"CStlcnGeneralParam//dEdgeHoopAst1", STORED_NUMBER, D, IDC_GN_FLANGE_AST1, 1e-6, 20000, 1},
    {"CStlcnGeneralParam//dEdgeAllVertiAstl", STORED_NUMBER, D, IDC_GN_FLANGE_ASTL, 1e-6, 20000, 1},
    // What the calculation works out: the strengths, the section's moduli and core, the ratios and
    // its notes.
    {"CStlcnGeneralParam//dBottomCaltHeight", STORED_RESULT},
    {"CStlcnGeneralParam//dBottomCaltWidth", STORED_RESULT},
    {"CStlcnGeneralParam//dFc", STORED_RESULT},
    {"CStlcnGeneralParam//dFt", STORED_RESULT},
    {"CStlcnGeneralParam//dFy", STORED_RESULT},
    {"CStlcnGeneralParam//dFyv", STORED_RESULT},
    {"CStlcnGeneralParam//dBc", STORED_RESULT},
    {"CStlcnGeneralParam//dWt", STORED_RESULT},
    {"CStlcnGeneralParam//dWtw", STORED_RESULT},
    {"CStlcnGeneralParam//dWtf", STORED_RESULT},
    {"CStlcnGeneralParam//dHo", STORED_RESULT},
    {"CStlcnGeneralParam//dHw", STORED_RESULT},
    {"CStlcnGeneralParam//dTw", STORED_RESULT},
    {"CStlcnGeneralParam//dTf", STORED_RESULT},
    {"CStlcnGeneralParam//dBcor", STORED_RESULT},
    {"CStlcnGeneralParam//dHcor", STORED_RESULT},
    {"CStlcnGeneralParam//dAcor", STORED_RESULT},
    {"CStlcnGeneralParam//dUcor", STORED_RESULT},
    {"CStlcnGeneralParam//dSquarePsv", STORED_RESULT},
    {"CStlcnGeneralParam//dSquarePtl", STORED_RESULT},
    {"CStlcnGeneralParam//dTBoardPsv", STORED_RESULT},
    {"CStlcnGeneralParam//dTBoardPtl", STORED_RESULT},
    {"CStlcnGeneralParam//dTEdgePsv", STORED_RESULT},
    {"CStlcnGeneralParam//dTEdgePtl", STORED_RESULT},
    {"CStlcnGeneralParam//strNote#", STORED_RESULT},
};

}  // namespace

void RegisterGeneralStoredRules()
{
    RegisterStoredRules("C:WJNJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
