#include "embed/PreComStoredRules.h"

#include "embed/EmbedAngleSteel.h"
#include "embed/EmbedInputCorrection.h"
#include "embed/PreComLists.h"
#include "framework/StoredRule.h"
#include "resources/EmbedResource.h"

namespace {

// Each box's own range: a bound that another input sets (a spacing of 3·d, an edge of 12·t, the load
// case's 300) stays the page's own check; a box whose bounds all come from other inputs takes any
// size from 1.
const double kMax = EMBED_INT_MAX;
const double kLoadMin = 0.001, kLoadMax = 1000000;

#define LIST(list) list, EmbedListSize(list)

// The rows that the pages with straight bars (3, 5, 6, 7) share: the concrete class, the bars and
// their layout, the plate and the spacings, and the main page's load case the page last chose.
#define BAR_GROUP_ROWS(n, P)                                                                                  \
    {"CPreComD_mSub" #n "/m_nConLevel", STORED_CHOICE, IDD_PRECOM_SUB##n, IDC_##P##_CONCRETE, 0, 0, 1,      \
     LIST(kEmbedConcreteLevels)},                                                                          \
    {"CPreComD_mSub" #n "/m_nSteelD", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_D, 8, 25},                  \
    {"CPreComD_mSub" #n "/m_nSteelN0", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_LAYOUT, 2, 4},             \
    {"CPreComD_mSub" #n "/m_nSteelN1", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_LAYOUT, 2, 4},             \
    {"CPreComD_mSub" #n "/m_nSlabT", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_T, 6, kMax},                 \
    {"CPreComD_mSub" #n "/m_nAnchorLa", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_LA, 250, kMax},           \
    {"CPreComD_mSub" #n "/m_nSteelCa", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_CA, 20, kMax},             \
    {"CPreComD_mSub" #n "/m_nSteelB1", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_B1, 45, kMax},             \
    {"CPreComD_mSub" #n "/m_nSteelCb", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_CB, 20, kMax},             \
    {"CPreComD_mSub" #n "/m_nSteelB", STORED_WHOLE, IDD_PRECOM_SUB##n, IDC_##P##_B, 45, kMax},               \
    {"CPreComD_mSub" #n "/m_nLoadCase", STORED_CHOICE, IDD_PRECOM, IDC_PRECOM_CASES, 0, 0, 1, LIST(kEmbedLoadCases)}

// The loads of the pages that take them (3, 4, 7), in kN; in compression the plate's bearing bounds N.
#define FORCE_ROWS(n, P)                                                                                        \
    {"CPreComD_mSub" #n "/m_dForceN", STORED_NUMBER, IDD_PRECOM_SUB##n, IDC_##P##_N, kLoadMin, kLoadMax},     \
    {"CPreComD_mSub" #n "/m_dForceV", STORED_NUMBER, IDD_PRECOM_SUB##n, IDC_##P##_V, kLoadMin, kLoadMax},     \
    {"CPreComD_mSub" #n "/m_dForceM", STORED_NUMBER, IDD_PRECOM_SUB##n, IDC_##P##_M, kLoadMin, kLoadMax}

const STOREDRULE kRules[] = {
    // 构造-钢板锚板.
    {"CPreComD_mSub1/m_nSteelD", STORED_WHOLE, IDD_PRECOM_SUB1, IDC_P1_D, 6, 25},
    {"CPreComD_mSub1/m_nSlabT", STORED_WHOLE, IDD_PRECOM_SUB1, IDC_P1_T, 6, kMax},
    {"CPreComD_mSub1/m_nAnchorLa", STORED_WHOLE, IDD_PRECOM_SUB1, IDC_P1_LA, 250, kMax},
    {"CPreComD_mSub1/m_nSteelCa", STORED_WHOLE, IDD_PRECOM_SUB1, IDC_P1_CA, 20, kMax},
    {"CPreComD_mSub1/m_nSteelB", STORED_WHOLE, IDD_PRECOM_SUB1, IDC_P1_B, 45, kMax},
    {"CPreComD_mSub1/m_nSteelN", STORED_WHOLE, IDD_PRECOM_SUB1, IDC_P1_N, 1, 6},
    // 构造-角钢锚板.
    {"CPreComD_mSub2/m_nSteelD", STORED_WHOLE, IDD_PRECOM_SUB2, IDC_P2_D, 6, 25},
    {"CPreComD_mSub2/m_strJGStyle", STORED_CHOICE, IDD_PRECOM_SUB2, IDC_P2_ANGLE, 0, 0, 1, NULL, 0, FillAngleSteelList},
    {"CPreComD_mSub2/m_nLW", STORED_WHOLE, IDD_PRECOM_SUB2, IDC_P2_LW, 1, kMax},
    {"CPreComD_mSub2/m_nAnchorLa", STORED_WHOLE, IDD_PRECOM_SUB2, IDC_P2_LA, 250, kMax},
    {"CPreComD_mSub2/m_nSteelCa", STORED_WHOLE, IDD_PRECOM_SUB2, IDC_P2_CA, 20, kMax},
    {"CPreComD_mSub2/m_nSteelB", STORED_WHOLE, IDD_PRECOM_SUB2, IDC_P2_B, 45, kMax},
    {"CPreComD_mSub2/m_nSteelN", STORED_WHOLE, IDD_PRECOM_SUB2, IDC_P2_N, 1, 6},
    // 直锚筋.
    BAR_GROUP_ROWS(3, P3),
    {"CPreComD_mSub3/m_nSlabScale", STORED_CHOICE, IDD_PRECOM_SUB3, IDC_P3_WIDTH, 0, 0, 1, LIST(kEmbedPlateWidths)},
    {"CPreComD_mSub3/m_nShearE", STORED_WHOLE, IDD_PRECOM_SUB3, IDC_P3_E, 0, kMax},
    FORCE_ROWS(3, P3),
    {"CPreComD_mSub3/m_nFactorK", STORED_CHOICE, IDD_PRECOM_SUB3, IDC_P3_K, 0, 0, 1, LIST(kEmbedFactorsK)},
    // 角钢锚筋: every size but the plate's and the end plate's is bounded by the angle.
    {"CPreComD_mSub4/m_nConLevel", STORED_CHOICE, IDD_PRECOM_SUB4, IDC_P4_CONCRETE, 0, 0, 1, LIST(kEmbedConcreteLevels)},
    {"CPreComD_mSub4/m_strJGStyle", STORED_CHOICE, IDD_PRECOM_SUB4, IDC_P4_ANGLE, 0, 0, 1, NULL, 0, FillAngleSteelList},
    {"CPreComD_mSub4/m_nSteelN0", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_LAYOUT, 2, 4},
    {"CPreComD_mSub4/m_nSteelN1", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_LAYOUT, 1, 4},
    {"CPreComD_mSub4/m_nSlabScale", STORED_CHOICE, IDD_PRECOM_SUB4, IDC_P4_WIDTH, 0, 0, 1, LIST(kEmbedPlateWidths)},
    {"CPreComD_mSub4/m_nSlabT", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_T, 8, kMax},
    {"CPreComD_mSub4/m_nAnchorLa", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_LA, 1, kMax},
    {"CPreComD_mSub4/m_nSteelCa", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_CA, 1, kMax},
    {"CPreComD_mSub4/m_nSteelB1", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_B1, 1, kMax},
    {"CPreComD_mSub4/m_nSteelCb", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_CB, 1, kMax},
    {"CPreComD_mSub4/m_nSteelB", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_B, 1, kMax},
    {"CPreComD_mSub4/m_nSlabBe", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_BE, 1, kMax},
    {"CPreComD_mSub4/m_nSlabTe", STORED_WHOLE, IDD_PRECOM_SUB4, IDC_P4_TE, 6, kMax},
    FORCE_ROWS(4, P4),
    {"CPreComD_mSub4/m_nFactorK", STORED_CHOICE, IDD_PRECOM_SUB4, IDC_P4_K, 0, 0, 1, LIST(kEmbedFactorsK)},
    {"CPreComD_mSub4/m_nLoadCase", STORED_CHOICE, IDD_PRECOM, IDC_PRECOM_CASES, 0, 0, 1, LIST(kEmbedLoadCases)},
    // 直锚筋+弯折锚筋: no width list; the plate bends over b.
    BAR_GROUP_ROWS(5, P5),
    {"CPreComD_mSub5/m_nSlabScale", STORED_RESULT},
    {"CPreComD_mSub5/m_nWanSteelD1", STORED_WHOLE, IDD_PRECOM_SUB5, IDC_P5_BENT_D, 8, 25},
    {"CPreComD_mSub5/m_nWanSteelN", STORED_WHOLE, IDD_PRECOM_SUB5, IDC_P5_BENT_N, 1, 5},
    {"CPreComD_mSub5/m_nLW", STORED_WHOLE, IDD_PRECOM_SUB5, IDC_P5_LW, 1, kMax},
    {"CPreComD_mSub5/m_nWanAnchorLa", STORED_WHOLE, IDD_PRECOM_SUB5, IDC_P5_BENT_LA, 1, kMax},
    {"CPreComD_mSub5/m_dWanAngle", STORED_NUMBER, IDD_PRECOM_SUB5, IDC_P5_ANGLE, 15, 45},
    {"CPreComD_mSub5/m_nFactorK", STORED_CHOICE, IDD_PRECOM_SUB5, IDC_P5_K, 0, 0, 1, LIST(kEmbedFactorsKCombined)},
    // 直锚筋+抗剪钢板.
    BAR_GROUP_ROWS(6, P6),
    {"CPreComD_mSub6/m_nSlabScale", STORED_CHOICE, IDD_PRECOM_SUB6, IDC_P6_WIDTH, 0, 0, 1, LIST(kEmbedPlateWidths)},
    {"CPreComD_mSub6/m_nShearBv", STORED_WHOLE, IDD_PRECOM_SUB6, IDC_P6_BV, 1, kMax},
    {"CPreComD_mSub6/m_nShearHv", STORED_WHOLE, IDD_PRECOM_SUB6, IDC_P6_HV, 1, 50},
    {"CPreComD_mSub6/m_nShearTv", STORED_WHOLE, IDD_PRECOM_SUB6, IDC_P6_TV, 6, kMax},
    {"CPreComD_mSub6/m_nFactorK", STORED_CHOICE, IDD_PRECOM_SUB6, IDC_P6_K, 0, 0, 1, LIST(kEmbedFactorsKCombined)},
    // 直锚筋+端板.
    BAR_GROUP_ROWS(7, P7),
    {"CPreComD_mSub7/m_nSlabScale", STORED_CHOICE, IDD_PRECOM_SUB7, IDC_P7_WIDTH, 0, 0, 1, LIST(kEmbedPlateWidths)},
    {"CPreComD_mSub7/m_nSlabBe", STORED_WHOLE, IDD_PRECOM_SUB7, IDC_P7_BE, 1, kMax},
    {"CPreComD_mSub7/m_nSlabTe", STORED_WHOLE, IDD_PRECOM_SUB7, IDC_P7_TE, 6, kMax},
    FORCE_ROWS(7, P7),
    {"CPreComD_mSub7/m_nFactorK", STORED_CHOICE, IDD_PRECOM_SUB7, IDC_P7_K, 0, 0, 1, LIST(kEmbedFactorsKCombined)},
    // 吊环.
    {"CPreComD_mSub8/m_nSteelD", STORED_WHOLE, IDD_PRECOM_SUB8, IDC_P8_D, 8, 34},
    {"CPreComD_mSub8/m_nSteelDb", STORED_WHOLE, IDD_PRECOM_SUB8, IDC_P8_DB, 1, kMax},
    {"CPreComD_mSub8/m_nSteelLw", STORED_WHOLE, IDD_PRECOM_SUB8, IDC_P8_LW, 1, 1000000},
    {"CPreComD_mSub8/m_nSteelLn", STORED_WHOLE, IDD_PRECOM_SUB8, IDC_P8_LN, 1, kMax},
    // The main page: the type drawn and the drawing's options.
    // The tree holds its name as its own text, beside no label.
    {"CPreComPreCom/m_nSubSelect", STORED_WHOLE, IDD_PRECOM, IDC_PRECOM_TREE, 1, 8, 1, NULL, 0, NULL, "预埋件类型"},
    {"CPreComPreCom/m_strName", STORED_TEXT, IDD_PRECOM, IDC_PRECOM_NAME},
    {"CPreComPreCom/m_nDraw", STORED_WHOLE, IDD_PRECOM, IDC_PRECOM_SCALE, 1, kMax},
    {"CPreComPreCom/m_bIsDim", STORED_FLAG, IDD_PRECOM, IDC_PRECOM_DIM, 0, 1},
    {"CPreComPreCom/m_bIsLeft", STORED_FLAG, IDD_PRECOM, IDC_PRECOM_PLAN, 0, 1},
    {"CPreComPreCom/m_bIsRight", STORED_FLAG, IDD_PRECOM, IDC_PRECOM_SIDE, 0, 1},
};

#undef FORCE_ROWS
#undef BAR_GROUP_ROWS
#undef LIST

}  // namespace

void RegisterPreComStoredRules()
{
    RegisterStoredRules("C:YMJJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}

const STOREDRULE& PreComBoxRule(UINT nDialog, UINT nControl)
{
    if (const STOREDRULE* pRule = FindStoredRuleOfControl(nDialog, nControl, STORED_WHOLE))
        return *pRule;
    if (const STOREDRULE* pRule = FindStoredRuleOfControl(nDialog, nControl, STORED_NUMBER))
        return *pRule;
    qelt::ReportMisuse("no stored-value rule for control %u of dialog %u", nControl, nDialog);
    static const STOREDRULE kNone = {"", STORED_WHOLE, 0, 0, 1, 0};
    return kNone;
}
