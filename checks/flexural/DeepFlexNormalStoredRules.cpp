#include "checks/flexural/FlexuralStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/FlexuralResource.h"

namespace {

const UINT D = IDD_DEEP_NORMAL;

const STOREDRULE kRules[] = {
    {"CStlcnDeepFlexNormalParam//strNumber", STORED_TEXT, D, IDC_DN_NUMBER, 0, 0, 1},
    {"CStlcnDeepFlexNormalParam//strGenType", STORED_CHOICE, D, IDC_DN_GENTYPE, 0, 0, 1},
    {"CStlcnDeepFlexNormalParam//strSectPosit", STORED_CHOICE, D, IDC_DN_SECTPOSIT, 0, 0, 1},
    {"CStlcnDeepFlexNormalParam//strCalType", STORED_CHOICE, D, IDC_DN_DESIGN, 0, 0, 1, kFlexNormalModes, 2},
    {"CStlcnDeepFlexNormalParam//dB", STORED_NUMBER, D, IDC_DN_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDeepFlexNormalParam//dH", STORED_NUMBER, D, IDC_DN_H, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnDeepFlexNormalParam//dLo", STORED_NUMBER, D, IDC_DN_LO, 1e-6, 100000, 1},
    {"CStlcnDeepFlexNormalParam//strConcreteGrade", STORED_CHOICE, D, IDC_DN_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnDeepFlexNormalParam//strSteelBarGrade", STORED_CHOICE, D, IDC_DN_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnDeepFlexNormalParam//dAs", STORED_NUMBER, D, IDC_DN_AS, 1e-6, 1000, 1},
    {"CStlcnDeepFlexNormalParam//dPmin", STORED_NUMBER, D, IDC_DN_PMIN, 0, 10, 100},
    {"CStlcnDeepFlexNormalParam//dGo", STORED_NUMBER, D, IDC_DN_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnDeepFlexNormalParam//dM", STORED_NUMBER, D, IDC_DN_M, 1e-6, 500000, 1},
    {"CStlcnDeepFlexNormalParam//dAreas", STORED_NUMBER, D, IDC_DN_AREAS, 1e-6, 20000, 1},
    {"CStlcnDeepFlexNormalParam//bIsAutoCalt", STORED_FLAG, D, IDC_DN_PMIN, 0, 1, 1, kRatioFlagNames, 2},
};

}  // namespace

void RegisterDeepFlexNormalStoredRules()
{
    RegisterStoredRules("C:SHZHJM", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
