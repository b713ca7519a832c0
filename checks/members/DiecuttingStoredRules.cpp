#include "checks/members/MembersStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/MembersResource.h"

namespace {

const char* const kTypes[] = {"配筋", "不配筋"};
const char* const kStyles[] = {"箍筋", "弯起钢筋"};
const char* const kBoardForces[] = {"局部荷载作用", "集中反力作用"};
const char* const kPillarForces[] = {"中柱", "边柱", "角柱"};
const UINT D = IDD_DIECUTTING;

const STOREDRULE kRules[] = {
    {"CStlcnDiecuttingParam//strNumber", STORED_TEXT, D, IDC_CHECK_NUMBER, 0, 0, 1},
    {"CStlcnDiecuttingParam//strSectionType", STORED_CHOICE, D, IDC_DC_SECTION, 0, 0, 1, kRectOrRoundSections, 2},
    {"CStlcnDiecuttingParam//strDieCuttingType", STORED_CHOICE, D, IDC_DC_TYPE, 0, 0, 1, kTypes, 2},
    {"CStlcnDiecuttingParam//strSteelStyle", STORED_CHOICE, D, IDC_DC_STYLE, 0, 0, 1, kStyles, 2},
    {"CStlcnDiecuttingParam//strBoardForceType", STORED_CHOICE, D, IDC_DC_BOARD_FORCE, 0, 0, 1, kBoardForces, 2},
    {"CStlcnDiecuttingParam//strPillarForceType", STORED_CHOICE, D, IDC_DC_PILLAR_FORCE, 0, 0, 1, kPillarForces, 3},
    {"CStlcnDiecuttingParam//dSectionHeight", STORED_NUMBER, D, IDC_DC_A, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDiecuttingParam//dSectionWidth", STORED_NUMBER, D, IDC_DC_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDiecuttingParam//dSectionDiameter", STORED_NUMBER, D, IDC_DC_D, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDiecuttingParam//dBoardHeight", STORED_NUMBER, D, IDC_DC_H, 1e-6, 10000, 1},
    {"CStlcnDiecuttingParam//dBoardValidHeight", STORED_NUMBER, D, IDC_DC_HO, 1e-6, 10000, 1},
    {"CStlcnDiecuttingParam//dImportantCoefV", STORED_NUMBER, D, IDC_CHECK_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnDiecuttingParam//strConcreteGrade", STORED_CHOICE, D, IDC_CHECK_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnDiecuttingParam//strSteelBarGrade", STORED_CHOICE, D, IDC_DC_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnDiecuttingParam//dAsvu", STORED_NUMBER, D, IDC_DC_ASVU, 1e-6, 20000, 1},
    {"CStlcnDiecuttingParam//dAsbu", STORED_NUMBER, D, IDC_DC_ASBU, 1e-6, 20000, 1},
    // A bent bar lies between the slab's plane and its normal: 0° < α < 90°.
    {"CStlcnDiecuttingParam//dA", STORED_NUMBER, D, IDC_DC_ALPHA, 1e-6, 90 - 1e-6, 1},
    {"CStlcnDiecuttingParam//dFl", STORED_NUMBER, D, IDC_DC_FL, 1e-6, 500000, 1},
    {"CStlcnDiecuttingParam//dForceN", STORED_NUMBER, D, IDC_DC_N, 1e-6, 500000, 1},
    {"CStlcnDiecuttingParam//dBoardQ", STORED_NUMBER, D, IDC_DC_Q, 1e-6, 500000, 1},
    // What the calculation works out: the strengths and the factors of the punching check.
    {"CStlcnDiecuttingParam//dFt", STORED_RESULT},
    {"CStlcnDiecuttingParam//dFyv", STORED_RESULT},
    {"CStlcnDiecuttingParam//dFy", STORED_RESULT},
    {"CStlcnDiecuttingParam//dBs", STORED_RESULT},
    {"CStlcnDiecuttingParam//dAs", STORED_RESULT},
    {"CStlcnDiecuttingParam//dUm", STORED_RESULT},
    {"CStlcnDiecuttingParam//dG", STORED_RESULT},
    {"CStlcnDiecuttingParam//dBh", STORED_RESULT},
};

}  // namespace

void RegisterDiecuttingStoredRules()
{
    RegisterStoredRules("C:CHQJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
