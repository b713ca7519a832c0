#include "checks/members/MembersStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/MembersResource.h"

namespace {

const char* const kSteelTypes[] = {"方格网式", "螺旋式"};
const char* const kShapes[] = {"三边临空", "两边临空", "对边临空", "一边临空", "四边矩形", "四边圆形"};
const char* const kAlnFlag[] = {"给定值", "Al"};
const UINT D = IDD_LOCALPRESS;

const STOREDRULE kRules[] = {
    {"CStlcnLocalPressParam//strNumber", STORED_TEXT, D, IDC_CHECK_NUMBER, 0, 0, 1},
    {"CStlcnLocalPressParam//strSteelType", STORED_CHOICE, D, IDC_LP_STEEL_TYPE, 0, 0, 1, kSteelTypes, 2},
    {"CStlcnLocalPressParam//strPressedAreaType", STORED_CHOICE, D, IDC_LP_AREA_TYPE, 0, 0, 1, kShapes, 6},
    {"CStlcnLocalPressParam//dImportantCoefV", STORED_NUMBER, D, IDC_CHECK_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnLocalPressParam//strConcreteGrade", STORED_CHOICE, D, IDC_CHECK_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnLocalPressParam//strSteelBarGrade", STORED_CHOICE, D, IDC_LP_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnLocalPressParam//dSteelInterval", STORED_NUMBER, D, IDC_LP_INTERVAL, 1e-6, 1000, 1},
    {"CStlcnLocalPressParam//dLengthL1", STORED_NUMBER, D, IDC_LP_L1, 1e-6, 10000, 1},
    {"CStlcnLocalPressParam//dLengthL2", STORED_NUMBER, D, IDC_LP_L2, 1e-6, 10000, 1},
    {"CStlcnLocalPressParam//dSteelCountToL1", STORED_WHOLE, D, IDC_LP_N1, 0, 100, 1},
    {"CStlcnLocalPressParam//dSteelCountToL2", STORED_WHOLE, D, IDC_LP_N2, 0, 100, 1},
    {"CStlcnLocalPressParam//dSteelDiameterToL1", STORED_NUMBER, D, IDC_LP_D1, 1e-6, 200, 1},
    {"CStlcnLocalPressParam//dSteelDiameterToL2", STORED_NUMBER, D, IDC_LP_D2, 1e-6, 200, 1},
    {"CStlcnLocalPressParam//dCoreDiameter", STORED_NUMBER, D, IDC_LP_DCOR, 1e-6, 10000, 1},
    {"CStlcnLocalPressParam//dSteelDiameter", STORED_NUMBER, D, IDC_LP_SPIRAL_D, 1e-6, 200, 1},
    {"CStlcnLocalPressParam//dSectionHeight", STORED_NUMBER, D, IDC_LP_A, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnLocalPressParam//dSectionWidth", STORED_NUMBER, D, IDC_LP_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnLocalPressParam//dSectionDiameter", STORED_NUMBER, D, IDC_LP_D, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnLocalPressParam//dAln", STORED_NUMBER, D, IDC_LP_ALN, 1e-6, 1000000, 1},
    {"CStlcnLocalPressParam//bIsAutoCaltAln", STORED_FLAG, D, IDC_LP_ALN, 0, 1, 1, kAlnFlag, 2},
    {"CStlcnLocalPressParam//dPressForce", STORED_NUMBER, D, IDC_LP_FL, 1e-6, 10000, 1},
    // What the calculation works out: the strengths, the areas and factors, and its notes.
    {"CStlcnLocalPressParam//dFc", STORED_RESULT},
    {"CStlcnLocalPressParam//dFy", STORED_RESULT},
    {"CStlcnLocalPressParam//Ab", STORED_RESULT},
    {"CStlcnLocalPressParam//Al", STORED_RESULT},
    {"CStlcnLocalPressParam//Bl", STORED_RESULT},
    {"CStlcnLocalPressParam//Bc", STORED_RESULT},
    {"CStlcnLocalPressParam//Pv", STORED_RESULT},
    {"CStlcnLocalPressParam//As1", STORED_RESULT},
    {"CStlcnLocalPressParam//As2", STORED_RESULT},
    {"CStlcnLocalPressParam//Ass1", STORED_RESULT},
    {"CStlcnLocalPressParam//Acor", STORED_RESULT},
    {"CStlcnLocalPressParam//Bcor", STORED_RESULT},
    {"CStlcnLocalPressParam//A", STORED_RESULT},
    {"CStlcnLocalPressParam//trWordNoteA", STORED_RESULT},
    {"CStlcnLocalPressParam//trWordNoteF", STORED_RESULT},
};

}  // namespace

void RegisterLocalPressStoredRules()
{
    RegisterStoredRules("C:JBSHY", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
