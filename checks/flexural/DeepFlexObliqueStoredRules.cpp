#include "checks/flexural/FlexuralStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/FlexuralResource.h"

namespace {

const UINT D = IDD_DEEP_OBLIQUE;

const STOREDRULE kRules[] = {
    {"CStlcnDeepFlexObliqueParam//strNumber", STORED_TEXT, D, IDC_DO_NUMBER, 0, 0, 1},
    {"CStlcnDeepFlexObliqueParam//strDeepType", STORED_CHOICE, D, IDC_DO_DEEPTYPE, 0, 0, 1},
    {"CStlcnDeepFlexObliqueParam//strDeepFType", STORED_CHOICE, D, IDC_DO_FTYPE, 0, 0, 1},
    {"CStlcnDeepFlexObliqueParam//strDeepSectPosit", STORED_CHOICE, D, IDC_DO_SECTPOSIT, 0, 0, 1},
    {"CStlcnDeepFlexObliqueParam//strDeepCaltType", STORED_CHOICE, D, IDC_DO_FIND_ASH, 0, 0, 1, kDeepFlexObliqueModes, 3},
    {"CStlcnDeepFlexObliqueParam//dB", STORED_NUMBER, D, IDC_DO_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDeepFlexObliqueParam//dH", STORED_NUMBER, D, IDC_DO_H, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDeepFlexObliqueParam//dLo", STORED_NUMBER, D, IDC_DO_LO, 1e-6, 100000, 1},
    {"CStlcnDeepFlexObliqueParam//dA", STORED_NUMBER, D, IDC_DO_A, 1e-6, 10000, 1},
    {"CStlcnDeepFlexObliqueParam//strConcreteGrade", STORED_CHOICE, D, IDC_DO_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnDeepFlexObliqueParam//strSteelBarGradeHor", STORED_CHOICE, D, IDC_DO_STEEL_HOR, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnDeepFlexObliqueParam//strSteelBarGradeVer", STORED_CHOICE, D, IDC_DO_STEEL_VER, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnDeepFlexObliqueParam//dSv", STORED_NUMBER, D, IDC_DO_SV, 1e-6, 1000, 1},
    {"CStlcnDeepFlexObliqueParam//dSh", STORED_NUMBER, D, IDC_DO_SH, 1e-6, 1000, 1},
    {"CStlcnDeepFlexObliqueParam//dPminSh", STORED_NUMBER, D, IDC_DO_PMIN_SH, 0, 10, 100},
    {"CStlcnDeepFlexObliqueParam//dPminSv", STORED_NUMBER, D, IDC_DO_PMIN_SV, 0, 10, 100},
    {"CStlcnDeepFlexObliqueParam//dAs", STORED_NUMBER, D, IDC_DO_AS, 1e-6, 1000, 1},
    {"CStlcnDeepFlexObliqueParam//dGo", STORED_NUMBER, D, IDC_DO_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnDeepFlexObliqueParam//dV", STORED_NUMBER, D, IDC_DO_V, 1e-6, 500000, 0.001},
    {"CStlcnDeepFlexObliqueParam//dAreasSh", STORED_NUMBER, D, IDC_DO_AREAS_SH, 1e-6, 20000, 1},
    {"CStlcnDeepFlexObliqueParam//dAreasSv", STORED_NUMBER, D, IDC_DO_AREAS_SV, 1e-6, 20000, 1},
    {"CStlcnDeepFlexObliqueParam//bIsAutoCaltSh", STORED_FLAG, D, IDC_DO_PMIN_SH, 0, 1, 1, kRatioFlagNames, 2},
    {"CStlcnDeepFlexObliqueParam//bIsAutoCaltSv", STORED_FLAG, D, IDC_DO_PMIN_SV, 0, 1, 1, kRatioFlagNames, 2},
};

}  // namespace

void RegisterDeepFlexObliqueStoredRules()
{
    RegisterStoredRules("C:SHXJM", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
