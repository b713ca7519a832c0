/*
 * Binds each stored key of the flexural oblique section to a control on the IDD_FLEX_OBLIQUE page
 * and registers the whole table under the command key "C:XJMJS". Each row gives the key, its kind,
 * page, control and two bounds, then a scale from stored to shown value: 100 turns the fraction
 * ρmin into percent (0.002 shows as 0.2), and 0.001 turns V in N into kN. Choice rows may add a
 * fixed list with its count, or a function that fills the grades.
 */
#include "checks/flexural/FlexuralStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/FlexuralResource.h"

namespace {

// Short alias so every row below names the same dialog template.
const UINT D = IDD_FLEX_OBLIQUE;

// dPmin and bIsAutoCalt share IDC_FO_PMIN: one combo shows either the automatic-ratio text (the
// flag) or a percent (the number), and kRatioFlagNames gives the flag's two texts.
const STOREDRULE kRules[] = {
    {"CStlcnFlexObliqueParam//strNumber", STORED_TEXT, D, IDC_FO_NUMBER, 0, 0, 1},
    {"CStlcnFlexObliqueParam//strCaltType", STORED_CHOICE, D, IDC_FO_DESIGN, 0, 0, 1, kFlexObliqueModes, 2},
    {"CStlcnFlexObliqueParam//strSectionType", STORED_CHOICE, D, IDC_FO_SECTION, 0, 0, 1},
    {"CStlcnFlexObliqueParam//strFType", STORED_CHOICE, D, IDC_FO_FTYPE, 0, 0, 1},
    {"CStlcnFlexObliqueParam//dB", STORED_NUMBER, D, IDC_FO_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexObliqueParam//dH", STORED_NUMBER, D, IDC_FO_H, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexObliqueParam//dBf", STORED_NUMBER, D, IDC_FO_BF, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexObliqueParam//dHf", STORED_NUMBER, D, IDC_FO_HF, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexObliqueParam//dA", STORED_NUMBER, D, IDC_FO_A, 1e-6, 10000, 1},
    {"CStlcnFlexObliqueParam//strConcreteGrade", STORED_CHOICE, D, IDC_FO_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnFlexObliqueParam//strSteelBarGrade", STORED_CHOICE, D, IDC_FO_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnFlexObliqueParam//dS", STORED_NUMBER, D, IDC_FO_S, 1e-6, 1000, 1},
    {"CStlcnFlexObliqueParam//dPmin", STORED_NUMBER, D, IDC_FO_PMIN, 0, 10, 100},
    {"CStlcnFlexObliqueParam//dAs", STORED_NUMBER, D, IDC_FO_AS, 1e-6, 1000, 1},
    {"CStlcnFlexObliqueParam//dGo", STORED_NUMBER, D, IDC_FO_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnFlexObliqueParam//dV", STORED_NUMBER, D, IDC_FO_V, 1e-6, 500000, 0.001},
    {"CStlcnFlexObliqueParam//dAreasSv", STORED_NUMBER, D, IDC_FO_AREAS_SV, 1e-6, 20000, 1},
    {"CStlcnFlexObliqueParam//bIsAutoCalt", STORED_FLAG, D, IDC_FO_PMIN, 0, 1, 1, kRatioFlagNames, 2},
};

}  // namespace

void RegisterFlexObliqueStoredRules()
{
    // The row count comes from sizeof, so adding or removing a row needs no other change here.
    RegisterStoredRules("C:XJMJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
