// Bad values typed into the continuous beam's numeric boxes as a person types them: each is refused
// with the page's message, the box keeps the value it held, and the calculation that follows runs
// on the beam as it was. The first "计算" of an empty store is told that the beam has no span.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ContinuousBeamSession.h"
#include "Printers.h"
#include "resources/FrameworkResource.h"
#include "sibling/SteelSpanLoad.h"

namespace {

const std::vector<const char*> kBadValues = {"nan", "inf", "1e400", "-1", "abc", ""};

class ContinuousBeamInputValues : public ContinuousBeamSession {};

// The boxes with a range, left with each bad value in turn, then "计算": the range's message each
// time, the box's own value back, and the beam calculated on that value.
TEST_F(ContinuousBeamInputValues, RangedBoxesRefuseBadValuesAndKeepTheirOwn) {
    const std::vector<RefusedBox> fields = {
        {IDC_CB_SPAN_LENGTH, "输入值应在1与1000之间", "6"},     {IDC_CB_COVER, "输入值应在10与100之间", "35"},
        {IDC_CB_SPAN_FACTOR, "输入值应在0.5与2之间", "1"},      {IDC_CB_SUPPORT_FACTOR, "输入值应在0.5与2之间", "1"},
        {IDC_CB_DEAD_FACTOR, "输入值应在1与2之间", "1.2"},      {IDC_CB_LIVE_FACTOR, "输入值应在1与2之间", "1.4"},
        {IDC_CB_STRENGTH, "输入值应在100与10000之间", "210"},
    };
    StoreOneSpan();
    qelt::UserScript script;
    script.Check(IDC_CB_OWN_STRENGTH, true);
    TypeIntoEach(script, fields, kBadValues);
    script.Click(IDC_WORK_CALCULATE);
    Run(script);
    ExpectEachRefused(fields, kBadValues);
    EXPECT_EQ(35, m_beam.m_ProtectAs);
    EXPECT_EQ(1, m_beam.m_MidModulus);
    EXPECT_EQ(1, m_beam.m_TipModulus);
    EXPECT_EQ(1.2, m_beam.m_dConLoadScale);
    EXPECT_EQ(1.4, m_beam.m_dVarLoadScale);
    EXPECT_EQ(210, m_beam.m_StlIntension);
    // Dead load only: the permanent-governed combination, 1.35 · 10 · 6²/8 = 60.75 kN·m.
    ASSERT_EQ(3, m_beam.m_ResultArr.GetSize());
    double dPos = 0;
    EXPECT_NEAR(60.75, CContinuousBeam::GetSpanSagging(*m_beam.getSpan(0), dPos).m_dValue, 1e-9);
}

// The span editor's width and height take digits only; an empty or an overlong number, a size of
// 0 and a height that leaves no h0 = h − 30 are refused with their messages and add no span.
TEST_F(ContinuousBeamInputValues, SpanSizesOutsideTheirLimitsAddNoSpan) {
    const struct Case {
        UINT nID;
        const char* pszTyped;
        const char* pszMessage;
    } cases[] = {
        {IDC_CB_SPAN_HEIGHT, "", "请输入一个整数。"},
        {IDC_CB_SPAN_WIDTH, "99999999999", "请输入一个整数。"},
        {IDC_CB_SPAN_WIDTH, "0", "跨长、梁高或者梁宽不能小于或等于0！"},
        {IDC_CB_SPAN_HEIGHT, "30", "梁高必须大于30mm！"},
        {IDC_CB_SPAN_HEIGHT, "20000", "跨长不能大于1000m，梁高和梁宽不能大于10000mm！"},
    };
    StoreOneSpan();
    qelt::UserScript script;
    for (const Case& c : cases) script.Set(c.nID, c.pszTyped).Click(IDC_CB_APPEND_SPAN).Set(c.nID, "300");
    Run(script);
    const std::vector<CString> messages = Texts("message box");
    ASSERT_EQ(std::size(cases), messages.size());
    for (size_t k = 0; k < messages.size(); ++k) EXPECT_EQ(CString(cases[k].pszMessage), messages[k]);
    EXPECT_EQ(1, m_beam.getSpanNum());
}

// A load value that is no number, or beyond its box's range, is refused by the exchange when the
// load is inserted; -1 is a number but no uniform load. The span keeps its one load.
TEST_F(ContinuousBeamInputValues, LoadValuesThatAreNoLoadAreNotInserted) {
    StoreOneSpan();
    qelt::UserScript script;
    const char* const bad[] = {"nan", "inf", "1e400", "-1", "abc", "", "20000"};
    for (const char* pszBad : bad)
        script.Add(Pick(IDC_CB_LOAD_TREE, "工况1(恒载)/第1跨")).Set(IDC_CB_LOAD_VALUE1, pszBad).Click(IDC_CB_INSERT_LOAD);
    Run(script);
    const std::vector<CString> messages = Texts("message box");
    ASSERT_EQ(std::size(bad), messages.size());
    for (size_t k = 0; k < messages.size(); ++k) {
        const std::string strBad = bad[k];
        EXPECT_EQ(CString(strBad == "-1"      ? "q值必须>0!"
                          : strBad == "20000" ? "请输入一个介于 -10000 和 10000 之间的数字。"
                                              : "请输入一个数字。"),
                  messages[k])
            << strBad;
    }
    ASSERT_EQ(1, m_beam.getSpanNum());
    ASSERT_NE(nullptr, m_beam.getSpan(0)->GetCurComLoad());
    EXPECT_EQ(1, m_beam.getSpan(0)->GetCurComLoad()->m_DisLoadArr.GetSize());
}

// A store damaged outside the pages: a cover, a factor and a load beyond what the boxes take, and a
// span too shallow for its bars, stop the calculation with a refusal each naming the stored value.
// The boxes' own values are named first, as the page shows them; the beam's follow once those hold.
TEST_F(ContinuousBeamInputValues, StoredValuesBeyondTheBoxesStopTheCalculation) {
    CContinuousBeam beam;
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = 6;
    pSpan->m_dSecWidth = 300;
    pSpan->m_dSecHeight = 20;
    beam.AddSpan(pSpan);
    beam.SetCurrentCom(0);
    pSpan->AddSpanLoad(BEAM_LOAD_UNIFORM, 1e300);
    const struct {
        double dFactor, dCover;
        std::vector<const char*> errors;
    } kRuns[] = {{5, 1e300,
                  {"恒载系数：存储的值“5”不可用，应为1与2之间的数。",
                   "保护层厚度as(mm)：存储的值“1e+300”不可用，应为10与100之间的数。"}},
                 {1.2, 25,
                  {"第1跨高：存储的值“20”不可用，应为31与10000之间的整数。",
                   "第1跨工况1的q(kN/m)：存储的值“1e+300”不可用，应为0.01与10000之间的数。"}}};
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.dFactor);
        qelt::InteractionLog::Instance().Clear();
        beam.m_dConLoadScale = run.dFactor;
        beam.m_ProtectAs = run.dCover;
        ASSERT_TRUE(beam.WriteParam("CContinuousBeam/"));
        qelt::UserScript script;
        script.Click(IDC_WORK_CALCULATE);
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(1u, prompts.size());
        for (const char* pszError : run.errors) EXPECT_GE(prompts[0].Find(pszError), 0) << pszError;
        EXPECT_EQ(0, m_beam.m_ResultArr.GetSize());
    }
}

// The main bars' own strength may lie below their grade's fy of table 4.2.3-1, never above it: the
// stored span's HPB235 bars (fy 210) calculate at 210 typed or stored, and 210.5 typed or 300
// stored stops the calculation, naming the strength and the grade's fy. Cold-stretched bars are
// designed as HPB235: 210 calculates, 250 (their strength of the code of 1989) is refused.
TEST_F(ContinuousBeamInputValues, TheBarsOwnStrengthKeepsWithinTheirGrade) {
    const struct {
        const char* pszTyped;  // null: the stored strength, not typed
        double dStored;
        const char* pszError;
        const char* pszGrade = "HPB235";
    } cases[] = {
        {"210", 210, nullptr},
        {"210.5", 210, "指定主筋强度210.5大于HPB235钢筋的强度设计值fy=210(规范表4.2.3-1)，请重新输入！"},
        {nullptr, 210, nullptr},
        {nullptr, 300, "指定主筋强度300大于HPB235钢筋的强度设计值fy=210(规范表4.2.3-1)，请重新输入！"},
        {nullptr, 210, nullptr, "冷拉钢筋"},
        {nullptr, 250, "指定主筋强度250大于冷拉钢筋(按HPB235)的强度设计值fy=210(规范表4.2.3-1)，请重新输入！", "冷拉钢筋"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped ? c.pszTyped : "stored");
        StoreOneSpan([&c](CContinuousBeam& beam) {
            beam.m_strMainReinLv = c.pszGrade;
            beam.m_IntensionCheck = c.pszTyped ? 0 : 1;
            beam.m_StlIntension = c.dStored;
        });
        qelt::InteractionLog::Instance().Clear();
        m_beam.m_ResultArr.RemoveAll();
        qelt::UserScript script;
        if (c.pszTyped) script.Check(IDC_CB_OWN_STRENGTH, true).Set(IDC_CB_STRENGTH, c.pszTyped);
        script.Click(IDC_WORK_CALCULATE);
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        if (!c.pszError) {
            EXPECT_TRUE(prompts.empty());
            EXPECT_EQ(3, m_beam.m_ResultArr.GetSize());
            continue;
        }
        ASSERT_EQ(1u, prompts.size());
        EXPECT_GE(prompts[0].Find(c.pszError), 0);
        EXPECT_EQ(0, m_beam.m_ResultArr.GetSize());
    }
}

// An empty store holds no beam: the first "计算" is told so and calculates nothing.
TEST_F(ContinuousBeamInputValues, TheFirstCalculationOfAnEmptyStoreFindsNoBeam) {
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE);
    Run(script);
    EXPECT_EQ(0, m_beam.getSpanNum());
    const std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(1u, prompts.size());
    EXPECT_GE(prompts[0].Find("连续梁还没有跨，请输入跨度和截面后按“追加”！"), 0);
    EXPECT_EQ(0, m_beam.m_ResultArr.GetSize());
}

}  // namespace
