#include "beam/BeamStoredRules.h"

#include "beam/ContinuousBeam.h"
#include "framework/StoredRule.h"
#include "resources/ContinuousBeamResource.h"

namespace {

const UINT D = IDD_BEAM_COM_INPUT;

// A span's label names the span, a load record's its span and case (the numbers as people count).
// Lengths in m, sizes in mm, loads in kN and kN/m. A count beyond its bounds is unreadable; a load's
// position within its span and a height above the cover are the page's checks.
const LPCTSTR kCaseOfRecord = "CContinuousBeam/_Span#_m_SpanLoadArr_#_m_nComIndex";

const STOREDRULE kRules[] = {
    {"CContinuousBeam//strNumber", STORED_TEXT, D, IDC_CB_NUMBER},
    {"CContinuousBeam/m_nLeftSupport", STORED_CHOICE, D, IDC_CB_LEFT_END},
    {"CContinuousBeam/m_nRightSupport", STORED_CHOICE, D, IDC_CB_RIGHT_END},
    {"CContinuousBeam/m_strConLevel", STORED_CHOICE, D, IDC_CB_CONCRETE},
    {"CContinuousBeam/m_strMainReinLv", STORED_CHOICE, D, IDC_CB_MAIN_GRADE},
    {"CContinuousBeam/m_strHoopReinLv", STORED_CHOICE, D, IDC_CB_STIRRUP_GRADE},
    {"CContinuousBeam/m_CalBeamWeightCheck", STORED_FLAG, D, IDC_CB_SELF_WEIGHT},
    {"CContinuousBeam/m_CrackCheck", STORED_FLAG, D, IDC_CB_CRACK_CHECK},
    {"CContinuousBeam/m_IntensionCheck", STORED_FLAG, D, IDC_CB_OWN_STRENGTH},
    {"CContinuousBeam/m_dConLoadScale", STORED_NUMBER, D, IDC_CB_DEAD_FACTOR, 1, 2},
    {"CContinuousBeam/m_dVarLoadScale", STORED_NUMBER, D, IDC_CB_LIVE_FACTOR, 1, 2},
    {"CContinuousBeam/m_MidModulus", STORED_NUMBER, D, IDC_CB_SPAN_FACTOR, 0.5, 2},
    {"CContinuousBeam/m_TipModulus", STORED_NUMBER, D, IDC_CB_SUPPORT_FACTOR, 0.5, 2},
    {"CContinuousBeam/m_ProtectAs", STORED_NUMBER, D, IDC_CB_COVER, 10, 100},
    // The strength's box follows the check box that enables it: it is read only while that is checked.
    {"CContinuousBeam/m_StlIntension", STORED_NUMBER, D, IDC_CB_STRENGTH, 100, 10000, 1, NULL, 0, NULL, "指定主筋强度", 0,
     NULL, "CContinuousBeam/m_IntensionCheck", 1u << 1},
    {"CContinuousBeam/m_nSpanNum", STORED_COUNT, D, IDC_CB_SPANS, 0, BEAM_MAX_SPANS, 1, NULL, 0, NULL, "跨数"},
    {"CContinuousBeam/CContinuousBeam/m_dSpanLen_#", STORED_NUMBER, D, IDC_CB_SPAN_LENGTH, 1, 1000, 1, NULL, 0, NULL,
     "第%d跨跨度"},
    {"CContinuousBeam/m_dSecWidth#", STORED_WHOLE, D, IDC_CB_SPAN_WIDTH, 1, 10000, 1, NULL, 0, NULL, "第%d跨宽"},
    // h0 = h − 30 must remain for the crack width and the deflection.
    {"CContinuousBeam/m_dSecHeight#", STORED_WHOLE, D, IDC_CB_SPAN_HEIGHT, 31, 10000, 1, NULL, 0, NULL, "第%d跨高"},
    {"CContinuousBeam/ComNum", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0, BEAM_MAX_CASES, 1, NULL, 0, NULL, "工况数"},
    {"CContinuousBeam/_COM_#", STORED_CHOICE, D, IDC_CB_DEAD_CASE, 0, 0, 1, NULL, 0, NULL, "工况%d"},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0, BEAM_MAX_CASES, 1, NULL, 0, NULL,
     "第%d跨的荷载工况数"},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_nComIndex", STORED_WHOLE, D, IDC_CB_LOAD_TREE, 0, BEAM_MAX_CASES - 1, 1,
     NULL, 0, NULL, "第%d跨荷载的工况序号"},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_CenLoadArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0,
     BEAM_MAX_LOADS_PER_KIND, 1, NULL, 0, NULL, "第%d跨工况%d的集中荷载数", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_CenMomArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0,
     BEAM_MAX_LOADS_PER_KIND, 1, NULL, 0, NULL, "第%d跨工况%d的集中弯矩数", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_DisLoadArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0,
     BEAM_MAX_LOADS_PER_KIND, 1, NULL, 0, NULL, "第%d跨工况%d的均布荷载数", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_TriLoadArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0,
     BEAM_MAX_LOADS_PER_KIND, 1, NULL, 0, NULL, "第%d跨工况%d的三角形荷载数", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_TraLoadArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0,
     BEAM_MAX_LOADS_PER_KIND, 1, NULL, 0, NULL, "第%d跨工况%d的梯形荷载数", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_AnyLoadArr_Num", STORED_COUNT, D, IDC_CB_LOAD_TREE, 0,
     BEAM_MAX_LOADS_PER_KIND, 1, NULL, 0, NULL, "第%d跨工况%d的局部荷载数", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_CenLoadArr_#_m_dLoadValue", STORED_NUMBER, D, IDC_CB_LOAD_VALUE1, 0.01,
     BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的P(kN)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_CenLoadArr_#_m_dPosA", STORED_NUMBER, D, IDC_CB_LOAD_POS_A, 0, 1000, 1,
     NULL, 0, NULL, "第%d跨工况%d的a(m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_DisLoadArr_#", STORED_NUMBER, D, IDC_CB_LOAD_VALUE1, 0.01,
     BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的q(kN/m)", 0, kCaseOfRecord},
    // A moment of either sign (its least size is the page's check), a partial load's q1 and q2 of
    // either sign, as their box takes them.
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_CenMomArr_#_m_dLoadValue", STORED_NUMBER, D, IDC_CB_LOAD_VALUE1,
     -BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的M(kN-m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_CenMomArr_#_m_dPosA", STORED_NUMBER, D, IDC_CB_LOAD_POS_A, 0, 1000, 1,
     NULL, 0, NULL, "第%d跨工况%d的a(m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_TriLoadArr_#", STORED_NUMBER, D, IDC_CB_LOAD_VALUE1, 0.01,
     BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的q(kN/m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_TraLoadArr_#_m_dLoadValue", STORED_NUMBER, D, IDC_CB_LOAD_VALUE1, 0.01,
     BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的q(kN/m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_TraLoadArr_#_m_dPosA", STORED_NUMBER, D, IDC_CB_LOAD_POS_A, 0, 1000, 1,
     NULL, 0, NULL, "第%d跨工况%d的a(m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_AnyLoadArr_#_m_dLoadValue1", STORED_NUMBER, D, IDC_CB_LOAD_VALUE1,
     -BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的q1(kN/m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_AnyLoadArr_#_m_dLoadValue2", STORED_NUMBER, D, IDC_CB_LOAD_VALUE2,
     -BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT, 1, NULL, 0, NULL, "第%d跨工况%d的q2(kN/m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_AnyLoadArr_#_m_dPosA", STORED_NUMBER, D, IDC_CB_LOAD_POS_A, 0, 1000, 1,
     NULL, 0, NULL, "第%d跨工况%d的a(m)", 0, kCaseOfRecord},
    {"CContinuousBeam/_Span#_m_SpanLoadArr_#_m_AnyLoadArr_#_m_dPosC", STORED_NUMBER, D, IDC_CB_LOAD_POS_C, 0, 1000, 1,
     NULL, 0, NULL, "第%d跨工况%d的c(m)", 0, kCaseOfRecord},
    // What the calculation works out: the sections' stiffness, and the results of each section.
    {"CContinuousBeam/CContinuousBeam/m_dSectIx#_#", STORED_RESULT},
    {"CContinuousBeam/ResultNum", STORED_RESULT},
    {"CContinuousBeam/_Result_#m_bInitBotBar", STORED_RESULT},
    {"CContinuousBeam/_Result_#m_bInitTopBar", STORED_RESULT},
    {"CContinuousBeam/_Result_#m_bInitStiBar", STORED_RESULT},
    {"CContinuousBeam/_Result_#BotMBarKOne", STORED_RESULT},
    {"CContinuousBeam/_Result_#BotMBarKTwo", STORED_RESULT},
    {"CContinuousBeam/_Result_#BotMBarNOne", STORED_RESULT},
    {"CContinuousBeam/_Result_#BotMBarNTwo", STORED_RESULT},
    {"CContinuousBeam/_Result_#BotMainArea", STORED_RESULT},
    {"CContinuousBeam/_Result_#TopMBarKOne", STORED_RESULT},
    {"CContinuousBeam/_Result_#TopMBarKTwo", STORED_RESULT},
    {"CContinuousBeam/_Result_#TopMBarNOne", STORED_RESULT},
    {"CContinuousBeam/_Result_#TopMBarNTwo", STORED_RESULT},
    {"CContinuousBeam/_Result_#TopMainArea", STORED_RESULT},
    {"CContinuousBeam/_Result_#StiDia", STORED_RESULT},
    {"CContinuousBeam/_Result_#StiInt", STORED_RESULT},
    {"CContinuousBeam/_Result_#StiArea", STORED_RESULT},
    {"CContinuousBeam/_Result_#Deform", STORED_RESULT},
    {"CContinuousBeam/_Result_#DeformAt", STORED_RESULT},
    {"CContinuousBeam/_Result_#Crack", STORED_RESULT},
};

}  // namespace

void RegisterContinuousBeamStoredRules() {
    RegisterStoredRules("C:LXLJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}

const STOREDRULE& ContinuousBeamStoredRule(const char* pszKey) {
    static const bool bRegistered = (RegisterContinuousBeamStoredRules(), true);
    (void)bRegistered;
    return StoredRuleOf(pszKey);
}
