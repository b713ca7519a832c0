/*
 * Describes each saved field of the axial compression check for the stored-rule framework: its
 * kind, the control on IDD_PILLAR that edits it, the lower and upper limits of numbers and the
 * option lists of choices. The calculated fields carry only their key and the STORED_RESULT kind.
 * RegisterPillarStoredRules hands the whole table to RegisterStoredRules under the check's key
 * C:ZHXSHY, the same key the help topic uses.
 */
#include "checks/members/MembersStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/MembersResource.h"

namespace {

const UINT D = IDD_PILLAR;

// The mode and section choices list two options each, from kPillarModes and kRectOrRoundSections.
// The grades come from the host's grade-list functions. The numbers are bounded, e.g. ρmin from 0
// to 10, while lo, N and A's have a positive lower bound of 1e-6.
const STOREDRULE kRules[] = {
    {"CStlcnPillarParam//strNumber", STORED_TEXT, D, IDC_CHECK_NUMBER, 0, 0, 1},
    {"CStlcnPillarParam//strCaltType", STORED_CHOICE, D, IDC_PL_DESIGN, 0, 0, 1, kPillarModes, 2},
    {"CStlcnPillarParam//strSectionType", STORED_CHOICE, D, IDC_PL_SECTION, 0, 0, 1, kRectOrRoundSections, 2},
    {"CStlcnPillarParam//strGrade", STORED_CHOICE, D, IDC_CHECK_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnPillarParam//strSteelType", STORED_CHOICE, D, IDC_PL_STEEL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnPillarParam//dSectionWidth", STORED_NUMBER, D, IDC_PL_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnPillarParam//dSectionHeight", STORED_NUMBER, D, IDC_PL_H, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnPillarParam//dSectionDiameter", STORED_NUMBER, D, IDC_PL_D, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnPillarParam//dCaltLength", STORED_NUMBER, D, IDC_PL_LO, 1e-6, 100000, 1},
    {"CStlcnPillarParam//dImportantModulus", STORED_NUMBER, D, IDC_CHECK_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnPillarParam//dPgMin", STORED_NUMBER, D, IDC_PL_PGMIN, 0, 10, 1},
    {"CStlcnPillarParam//dAxialForce", STORED_NUMBER, D, IDC_PL_N, 1e-6, 500000, 1},
    {"CStlcnPillarParam//dPressedSteelArea", STORED_NUMBER, D, IDC_PL_AS, 1e-6, 20000, 1},
    {"CStlcnPillarParam//bIsMultCoef", STORED_FLAG, D, IDC_PL_MULTCOEF, 0, 1, 1},
    // What the calculation works out: the strengths, the area, φ, the steel, the last design's input.
    {"CStlcnPillarParam//dEc", STORED_RESULT},
    {"CStlcnPillarParam//dFt", STORED_RESULT},
    {"CStlcnPillarParam//dFc", STORED_RESULT},
    {"CStlcnPillarParam//dFy", STORED_RESULT},
    {"CStlcnPillarParam//dA", STORED_RESULT},
    {"CStlcnPillarParam//dQ", STORED_RESULT},
    {"CStlcnPillarParam//dSteelArea", STORED_RESULT},
    {"CStlcnPillarParam//dOldA", STORED_RESULT},
    {"CStlcnPillarParam//dOldAxialForce", STORED_RESULT},
};

}  // namespace

void RegisterPillarStoredRules()
{
    // The count comes from the array size, so a row added to kRules needs no other change here.
    RegisterStoredRules("C:ZHXSHY", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
