/*
 * Registers the stored fields of the flexural normal section's page under the key "C:ZHJMJS".
 * kRules holds one row per stored field of CStlcnFlexNormalParam, naming its storage kind, the
 * dialog and control it belongs to, and the numbers and choice lists that follow.
 * RegisterFlexNormalStoredRules hands the whole table over with a count taken from the array's
 * size.
 */
#include "checks/flexural/FlexuralStoredRules.h"

#include "checks/flexural/ImportanceFactor.h"
#include "checks/flexural/MemberChoices.h"
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/FlexuralResource.h"

namespace {

// Every row belongs to the same dialog, so D keeps the rows short.
const UINT D = IDD_FLEX_NORMAL;

// Only strCaltType names its own choice list (kFlexNormalModes, two entries); the grade rows take
// their lists from the host's grade functions instead. The two flag rows share IDC_FN_PMIN_PL and
// IDC_FN_PMIN_PS with the ratio rows, because one control holds both the flag and the typed ratio.
// The bIsSingleRein row is a STORED_RESULT with control 0.
const STOREDRULE kRules[] = {
    {"CStlcnFlexNormalParam//strNumber", STORED_TEXT, D, IDC_FN_NUMBER, 0, 0, 1},
    {"CStlcnFlexNormalParam//strCaltType", STORED_CHOICE, D, IDC_FN_DESIGN, 0, 0, 1, kFlexNormalModes, 2},
    {"CStlcnFlexNormalParam//strSectionType", STORED_CHOICE, D, IDC_FN_SECTION, 0, 0, 1},
    {"CStlcnFlexNormalParam//strMatchBarType", STORED_CHOICE, D, IDC_FN_MATCHBAR, 0, 0, 1},
    {"CStlcnFlexNormalParam//dB", STORED_NUMBER, D, IDC_FN_B, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexNormalParam//dH", STORED_NUMBER, D, IDC_FN_H, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexNormalParam//dBf", STORED_NUMBER, D, IDC_FN_BF, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexNormalParam//dHf", STORED_NUMBER, D, IDC_FN_HF, SECTION_SIZE_MIN, SECTION_SIZE_MAX, 1},
    {"CStlcnFlexNormalParam//strConcreteGrade", STORED_CHOICE, D, IDC_FN_CONCRETE, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString},
    {"CStlcnFlexNormalParam//strSteelBarGradePl", STORED_CHOICE, D, IDC_FN_STEEL_PL, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnFlexNormalParam//strSteelBarGradePs", STORED_CHOICE, D, IDC_FN_STEEL_PS, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString},
    {"CStlcnFlexNormalParam//dPminPl", STORED_NUMBER, D, IDC_FN_PMIN_PL, 0, 10, 100},
    {"CStlcnFlexNormalParam//dPminPs", STORED_NUMBER, D, IDC_FN_PMIN_PS, 0, 10, 100},
    {"CStlcnFlexNormalParam//dAsPl", STORED_NUMBER, D, IDC_FN_AS_PL, 1e-6, 1000, 1},
    {"CStlcnFlexNormalParam//dAsPs", STORED_NUMBER, D, IDC_FN_AS_PS, 1e-6, 1000, 1},
    {"CStlcnFlexNormalParam//dGo", STORED_NUMBER, D, IDC_FN_GO, GAMMA0_MIN, GAMMA0_MAX, 1},
    {"CStlcnFlexNormalParam//dM", STORED_NUMBER, D, IDC_FN_M, 1e-6, 500000, 1},
    {"CStlcnFlexNormalParam//dAreasPl", STORED_NUMBER, D, IDC_FN_AREAS_PL, 1e-6, 20000, 1},
    {"CStlcnFlexNormalParam//dAreasPs", STORED_NUMBER, D, IDC_FN_AREAS_PS, 1e-6, 20000, 1},
    {"CStlcnFlexNormalParam//bIsAutoCalt", STORED_FLAG, D, IDC_FN_PMIN_PL, 0, 1, 1, kRatioFlagNames, 2},
    {"CStlcnFlexNormalParam//bIsAutoCaltPs", STORED_FLAG, D, IDC_FN_PMIN_PS, 0, 1, 1, kRatioFlagNames, 2},
    // The answer to "按单筋矩形构件进行计算?", asked anew by each design that needs it.
    {"CStlcnFlexNormalParam//bIsSingleRein", STORED_RESULT, D, 0, 0, 0, 1},
};

}  // namespace

void RegisterFlexNormalStoredRules()
{
    // The count comes from sizeof, so adding or removing a row in kRules needs no change here.
    RegisterStoredRules("C:ZHJMJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
