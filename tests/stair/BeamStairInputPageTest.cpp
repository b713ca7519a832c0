// The beam stair's input page in the work dialog under a user script: the platform rule of the
// shapes, the range and depth warnings, the over-reinforcement errors of the force run, the silent
// restore of the limit fields, and a stair set up and calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BeamStairSession.h"
#include "Printers.h"
#include "StairRows.h"
#include "host/Store.h"

namespace {

using BeamStairInputSession = BeamStairSession;

// The engineer picks shape D, gives both platforms, makes both ends fixed and calculates.
TEST_F(BeamStairInputSession, ScriptSetsUpTheStairThatIsCalculated) {
    qelt::UserScript script;
    script.Row(IDC_BS_SELECTOR, 3)
        .Set(IDC_BS_L2, "800")
        .Set(IDC_BS_L3, "900")
        .Choose(IDC_BS_RESTRAINT, "两端固定")
        .Set(IDC_BS_LV, "3.5")
        .Choose(IDC_BS_STEEL, "HRB335")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    EXPECT_TRUE(Texts("prompt").empty());
    EXPECT_EQ(m_param.nStairType, BEAM_STAIR_D);
    EXPECT_EQ(m_param.nRestrictionType, 3);
    EXPECT_EQ(m_param.l2, 800);
    EXPECT_EQ(m_param.l3, 900);
    EXPECT_EQ(m_param.lv, 3.5);
    EXPECT_EQ(m_param.strSteelLevel, "HRB335");
    EXPECT_DOUBLE_EQ(m_param.l1, 3300);
    EXPECT_LT(m_param.MmaxL, 0);
    EXPECT_LT(m_param.MmaxR, 0);
    EXPECT_GT(m_param.wordC.GetRowCount(), 0);
}

// A platform edit is enabled by the shape and shows the length stored: a stored 0 of a platform the
// shape has is refused naming its box until a length is typed there; one the shape lacks is neither
// judged nor changed.
TEST_F(BeamStairInputSession, PlatformRuleOfTheShapes) {
    struct Case {
        int shape;
        bool l2, l3, h4;
        const char* refusal;  // of the first calculation, before the platforms are typed
    } cases[] = {{0, false, false, false, nullptr},
                 {1, false, true, true, "1.  L3：存储的值“0”不可用，应为150与5000之间的数。"},
                 {2, true, false, true, "1.  L2：存储的值“0”不可用，应为150与5000之间的数。"},
                 {3, true, true, true, "1.  L2：存储的值“0”不可用，应为150与5000之间的数。"}};
    for (const Case& c : cases) {
        qelt::InteractionLog::Instance().Clear();
        CBeamStairParam stored;  // the store of the case before holds its platforms
        stored.l2 = stored.l3 = 0;
        {
            qelt::host::StoreBatch batch;
            stored.WriteParam("CBeamStairParam/");
        }
        qelt::UserScript script;
        script.Row(IDC_BS_SELECTOR, c.shape);
        if (c.h4) script.Set(IDC_BS_H4, "80");
        if (c.refusal) {
            script.Click(IDC_WORK_CALCULATE).Answer(IDOK);
            if (c.l2) script.Set(IDC_BS_L2, "500");
            if (c.l3) script.Set(IDC_BS_L3, "500");
        }
        script.Click(IDC_WORK_CALCULATE).Close();
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(prompts.size(), c.refusal ? 1u : 0u) << c.shape;
        if (c.refusal) {
            EXPECT_GE(prompts[0].Find(c.refusal), 0) << prompts[0];
        }
        EXPECT_EQ(m_param.nStairType, c.shape);
        EXPECT_EQ(m_param.l2, c.l2 ? 500 : 0) << c.shape;
        EXPECT_EQ(m_param.l3, c.l3 ? 500 : 0) << c.shape;
        EXPECT_EQ(m_param.h4, c.h4 ? 80 : 70) << c.shape;
    }
}

// A stored shape B whose lower platform is stored as 0 is refused naming L3, on its own and after
// another box is typed; the same store calculated as shape A, which reads no platform, is not.
TEST_F(BeamStairInputSession, AStoredPlatformIsJudgedByTheShapeThatReadsIt) {
    const struct {
        int shape;  // chosen on the page; -1: as stored
        bool typed;  // another box typed first
        bool refused;
    } cases[] = {{-1, false, true}, {-1, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        qelt::InteractionLog::Instance().Clear();
        CBeamStairParam stored;
        stored.nStairType = BEAM_STAIR_B;
        stored.l3 = 0;
        {
            qelt::host::StoreBatch batch;
            stored.WriteParam("CBeamStairParam/");
        }
        qelt::UserScript script;
        if (c.shape >= 0) script.Row(IDC_BS_SELECTOR, c.shape);
        if (c.typed) script.Set(IDC_BS_LV, "3");
        script.Click(IDC_WORK_CALCULATE);
        if (c.refused) script.Answer(IDOK);
        script.Close();
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(prompts.size(), c.refused ? 1u : 0u) << c.shape;
        if (c.refused) {
            EXPECT_GE(prompts[0].Find("1.  L3：存储的值“0”不可用，应为150与5000之间的数。"), 0) << prompts[0];
        }
    }
}

TEST_F(BeamStairInputSession, WarningsAndErrorsBeforeACalculation) {
    struct Case {
        std::vector<std::pair<int, const char*>> edits;
        int shape;
        const char* prompt;
        int answer = IDYES;  // a warning: stay; an error has only OK
    } cases[] = {
        // A value outside its range stops the calculation, named with what its box takes (the cover
        // at most t - 10 of a sound t, a refused t bounding nothing; b1 below 1000; 150 and 5000
        // themselves a platform's length).
        {{{IDC_BS_B, "179.9"}}, 0, "1.  b：输入的值“179.9”不可用，应为180与350之间的数。", IDOK},
        {{{IDC_BS_T, "45"}, {IDC_BS_COVER, "36"}}, 0, "1.  c：输入的值“36”不可用，应为5与35之间的数。", IDOK},
        {{{IDC_BS_T, "30"}, {IDC_BS_COVER, "25"}}, 0, "1.  t：输入的值“30”不可用，应为40与300之间的数。", IDOK},
        {{{IDC_BS_B1, "1000"}}, 0, "1.  b1：输入的值“1000”不可用，应为不小于150且小于1000的数。", IDOK},
        {{{IDC_BS_L3, "100"}}, 1, "1.  L3：输入的值“100”不可用，应为150与5000之间的数。", IDOK},
        {{{IDC_BS_L2, "100"}, {IDC_BS_L3, "100"}}, 3, "1.  L2：输入的值“100”不可用，应为150与5000之间的数。", IDOK},
        {{{IDC_BS_N, "1"}}, 0, "1.  n：输入的值“1”不可用，应为3与100之间的整数。", IDOK},
        {{{IDC_BS_LV, "10000.5"}}, 0, "输入的值“10000.5”不可用，应为0与10000之间的数。", IDOK},
        // Slab bars 200 mm from the face of a slab strip 87 mm deep.
        {{{IDC_BS_AS1, "90"}}, 0, "1.  截面无法计算", IDOK},
        // Too shallow a landing beam is a warning.
        {{{IDC_BS_L3, "500"}, {IDC_BS_H2, "299"}, {IDC_BS_H3, "300.7"}}, 1, "1.  h2>=h3, 即大于300。"},
        {{{IDC_BS_H1, "400"}}, 0, "1.  h1>=h3/cos(a)+h, 即大于485.41。"},
        // Both landing beams too shallow: each is named.
        {{{IDC_BS_H1, "400"}, {IDC_BS_H2, "400"}}, 0,
         "1.  h1>=h3/cos(a)+h, 即大于485.41。\r\n2.  h2>=h3/cos(a)+h, 即大于485.41。"},
        // A heavy load on a long flight: the stair beam's section cannot take the shear.
        {{{IDC_BS_N, "24"}, {IDC_BS_LV, "60"}, {IDC_BS_H1, "1000"}, {IDC_BS_H2, "1000"}}, 0, "1.  配箍计算超筋!", IDOK},
    };
    for (const Case& c : cases) {
        qelt::InteractionLog::Instance().Clear();
        CBeamStairParam fresh;  // the store of the case before holds its faulty input
        fresh.l2 = fresh.l3 = 0;
        {
            qelt::host::StoreBatch batch;
            fresh.WriteParam("CBeamStairParam/");
        }
        qelt::UserScript script;
        script.Row(IDC_BS_SELECTOR, c.shape);
        for (const auto& edit : c.edits) script.Set(edit.first, edit.second);
        script.Click(IDC_WORK_CALCULATE).Answer(c.answer).Close();
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(prompts.size(), 1u) << c.prompt;
        EXPECT_GE(prompts[0].Find(c.prompt), 0) << c.prompt << " / " << prompts[0];
    }
}

// A lower support fixed by restraint 1 is tested for over-reinforcement too, as the upper one is.
TEST(BeamStairInputCheck, FixedLowerSupportOfShapeAIsTested) {
    CBeamStairParam p;
    p.l2 = p.l3 = 0;
    p.nRestrictionType = 1;
    p.nSteps = 24;
    p.lv = 12;
    p.w = 2400;
    p.h1 = p.h2 = 1000;
    p.CalBeamForces(0);
    const double h0 = 270, a1fc = 14.3;
    ASSERT_GT(std::fabs(p.MmaxR) / (a1fc * 200 * h0 * h0), 0.614 * (1 - 0.307));
    CBeamStairBasicDlg page;
    CStringArray warnings, errors;
    EXPECT_FALSE(page.CheckData(&p, warnings, errors));
    ASSERT_EQ(errors.GetSize(), 1);
    EXPECT_EQ(errors[0], "右支座处超筋!");
}

// A tread whose strip carries its area but whose own section, the bars where they lie, cannot: W
// 2999 between stair beams 300 × 700, C40, q 55. Only d20@70 at as 30 gives the strip's 1323.00 mm²,
// and the rectangle 300 × 119.72 at h0 86.18 has αs = 18.1695e6/(19.1·300·86.18²) = 0.4269 > 0.42548:
// refused as the stair beam is. At q 50 (αs 0.3914 with d20@80) the input check passes.
TEST(BeamStairInputCheck, TreadOverReinforcedWhereItsBarsLieIsRefused) {
    for (const double lv : {55.0, 50.0}) {
        CBeamStairParam p;
        p.l2 = p.l3 = 0;
        p.strConcreteLevel = "C40";
        p.w = 2999;
        p.b3 = 300;
        p.h3 = 700;
        p.h1 = p.h2 = 1000;
        p.lv = lv;
        CBeamStairBasicDlg page;
        CStringArray warnings, errors;
        EXPECT_EQ(page.CheckData(&p, warnings, errors), lv == 50.0) << lv;
        ASSERT_EQ(errors.GetSize(), lv == 50.0 ? 0 : 1) << lv;
        if (errors.GetSize() > 0) {
            EXPECT_EQ(errors[0], "楼梯板超筋!");
        }
    }
}

// The shear limit of 7.5.1 by hw/b: 12 steps of 280 × 165, t 50, W 1800, stair beam 200 × 350 (h0 320,
// hw/b = 270/200 = 1.35 ≤ 4), both ends pinned, C30 over HRB335, qm 1.7. gk2 = 1.8702·1800/560 +
// 27.5·0.07/0.86153 + 0.2 = 8.4459 kN/m; at q 100, qk2 = 90, p2 = 1.2·8.4459 + 1.4·90 = 136.135 and
// V = p2·3.08/2 = 209.648 kN: above 0.2·fc·b3·h0 = 183.04 kN, within 0.25·fc·b3·h0 = 228.80 kN, so the
// section holds; at q 110.5, V = 230.022 kN does not.
TEST(BeamStairInputCheck, ShearLimitFollowsTheWebRatio) {
    const struct {
        double lv, V;
        bool bRefused;
    } cases[] = {{100, 209648.0, false}, {110.5, 230022.2, true}};
    for (const auto& c : cases) {
        CBeamStairParam p;
        p.l2 = p.l3 = 0;
        p.b = 280, p.h = 165, p.t = 50, p.w = 1800, p.b3 = 200, p.h3 = 350;
        p.h1 = p.h2 = 600;
        p.lv = c.lv, p.lm = 1.7;
        p.strSteelLevel = "HRB335";
        p.CalBeamForces(0);
        ASSERT_NEAR(p.beamVmax, c.V, 1) << c.lv;
        CBeamStairBasicDlg page;
        CStringArray warnings, errors;
        page.CheckData(&p, warnings, errors);
        BOOL bShearRefused = FALSE;
        for (int i = 0; i < errors.GetSize(); i++) bShearRefused |= errors[i] == "配箍计算超筋!";
        EXPECT_EQ(bShearRefused != FALSE, c.bRefused) << c.lv;
    }
}

// Both ends fixed, 20 steps of 300 × 150, stair beam 150 × 250, q 6.3, HRB335 over C30: gk2 = 9.4416,
// qk2 = 5.67, p2 = 1.2·9.4416 + 1.4·5.67 = 16.0310 kN/m over L = 5700, M = p2·L²/12 = 43.404 kN·m;
// under α1·fc = 14.3: αs = 43.404e6/(14.3·150·220²) = 0.41808, ξ = 0.595 > ξb = 0.8/(1 + 300/660) =
// 0.550. (1.1·fc would give ξ = 0.510 and 882.88 mm².)
TEST(BeamStairInputCheck, FixedStairBeamOverReinforcedAtItsSupportsIsRefused) {
    CBeamStairParam p;
    p.l2 = p.l3 = 0;
    p.nRestrictionType = 3;
    p.nSteps = 20;
    p.b3 = 150;
    p.h3 = 250;
    p.lv = 6.3;
    p.strSteelLevel = "HRB335";
    CBeamStairBasicDlg page;
    CStringArray warnings, errors;
    EXPECT_FALSE(page.CheckData(&p, warnings, errors));
    EXPECT_NEAR(p.MmaxL, -43.404e6, 1e3);
    EXPECT_EQ(p.bZHZLBig, 1);
    EXPECT_EQ(p.bZHZRBig, 1);
    EXPECT_EQ(p.LXLZHZSteelAs, 0);
    ASSERT_EQ(errors.GetSize(), 1);
    EXPECT_EQ(errors[0], "左支座处超筋!");
}

// The input check designs the mid-span bars afresh for every shape, so a stair with platforms that
// was never calculated gets its bar ① and passes.
TEST(BeamStairInputCheck, ForceRunDesignsTheMidSpanForEveryShape) {
    CBeamStairParam p;
    p.nStairType = BEAM_STAIR_D;
    CBeamStairBasicDlg page;
    page.m_nShape = BEAM_STAIR_D;
    CStringArray warnings, errors;
    EXPECT_TRUE(page.CheckData(&p, warnings, errors));
    EXPECT_EQ(warnings.GetSize(), 0);
    EXPECT_EQ(errors.GetSize(), 0);
    EXPECT_GT(p.XLSteelAs, 0);
    EXPECT_GT(p.XLSteelAsReal, 0);
}

// A slab as thick as the stair beam is deep passes (its flange then reaches below h0, which
// divides by nothing); one millimetre more is refused by the range of t.
TEST(BeamStairInputCheck, SlabAsThickAsTheStairBeamPasses) {
    const struct {
        double t;
        int errors;
    } kCases[] = {{200, 0}, {201, 1}};
    for (const auto& c : kCases) {
        CBeamStairParam p;
        p.l2 = p.l3 = 0;
        p.h3 = 200;
        p.t = c.t;
        CBeamStairBasicDlg page;
        CStringArray warnings, errors;
        EXPECT_EQ(page.CheckData(&p, warnings, errors), c.errors == 0) << c.t;
        EXPECT_EQ(warnings.GetSize(), 0) << c.t;
        ASSERT_EQ(errors.GetSize(), c.errors) << c.t;
        if (c.errors) {
            EXPECT_EQ(errors[0], "t：输入的值“201”不可用，应为40与200之间的数。");
        }
    }
}

// What the page does with a bad value in one of its number fields.
enum BadValueOutcome {
    kRefused,   // the check-result prompt says so; nothing is calculated
    kWarned,    // a landing beam too shallow: the prompt asks, closing it goes on with finite values
    kTaken,     // a finite value within its range: calculated, every report number reads
};

// Every bad value in every number field, typed as a person types it before "计算": "nan", "inf",
// 1e400, "abc" and an empty text are no numbers; -1 and 1e-300 lie outside every range but those of
// the loads and the landing-beam depths, whose tiny values are taken (or warned of).
TEST_F(BeamStairInputSession, BadValuesInTheNumberFields) {
    const char* const kBadValues[] = {"nan", "inf", "1e400", "-1", "1e-300", "abc", ""};
    const struct {
        UINT nID;
        int shape;             // the shape that enables the field
        BadValueOutcome tiny;  // of 1e-300; every other bad value is refused
    } kFields[] = {
        {IDC_BS_B, 0, kRefused},  {IDC_BS_H, 0, kRefused},   {IDC_BS_N, 0, kRefused},
        {IDC_BS_T, 0, kRefused},  {IDC_BS_B1, 0, kRefused},  {IDC_BS_H1, 0, kWarned},
        {IDC_BS_B2, 0, kRefused}, {IDC_BS_H2, 0, kWarned},   {IDC_BS_B3, 0, kRefused},
        {IDC_BS_H3, 0, kRefused}, {IDC_BS_W, 0, kRefused},   {IDC_BS_H4, 1, kRefused},
        {IDC_BS_L2, 2, kRefused}, {IDC_BS_L3, 1, kRefused},  {IDC_BS_LV, 0, kTaken},
        {IDC_BS_LM, 0, kTaken},   {IDC_BS_LX, 0, kTaken},
        {IDC_BS_AS1, 0, kRefused},
        {IDC_BS_AS2, 0, kRefused},
        {IDC_BS_RG, 0, kRefused},
        {IDC_BS_RQ, 0, kRefused},
        {IDC_BS_WQ, 0, kRefused},
        {IDC_BS_COVER, 0, kRefused},
        {IDC_BS_CRACK, 0, kRefused},
        {IDC_BS_LIM1, 0, kRefused},
        {IDC_BS_LIM2, 0, kRefused},
        {IDC_BS_LIM3, 0, kRefused},
    };
    for (const auto& field : kFields) {
        for (const char* value : kBadValues) {
            SCOPED_TRACE(std::to_string(field.nID) + " \"" + value + "\"");
            qelt::InteractionLog::Instance().Clear();
            CBeamStairParam fresh;
            fresh.l2 = fresh.l3 = 0;
            {
                qelt::host::StoreBatch batch;
                fresh.WriteParam("CBeamStairParam/");
            }
            m_param.wordC.InitData();
            qelt::UserScript script;
            if (field.shape != 0) script.Row(IDC_BS_SELECTOR, field.shape);
            script.Set(field.nID, value).Click(IDC_WORK_CALCULATE).Close();
            Run(script);
            const BadValueOutcome outcome = std::string(value) == "1e-300" ? field.tiny : kRefused;
            const std::vector<CString> prompts = Texts("prompt");
            if (outcome == kRefused) {
                ASSERT_EQ(prompts.size(), 1u);
                EXPECT_GE(prompts[0].Find("请返回修改!"), 0) << prompts[0];
                EXPECT_EQ(m_param.wordC.GetRowCount(), 0);
                continue;
            }
            EXPECT_EQ(prompts.size(), outcome == kWarned ? 1u : 0u);
            ASSERT_GT(m_param.wordC.GetRowCount(), 0);
            EXPECT_EQ(UnreadableNumber(m_param.wordC), "");
            EXPECT_EQ(UnreadableNumber(m_param.wordS), "");
        }
    }
}

// A text that is no number is named with what its box takes, and the parameters keep their value.
TEST_F(BeamStairInputSession, TextThatIsNoNumberIsNamed) {
    qelt::UserScript script;
    script.Set(IDC_BS_LV, "abc").Click(IDC_WORK_CALCULATE).Answer(IDOK).Close();
    Run(script);
    const std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_GE(prompts[0].Find("1.  可变荷载(kN/m*m)：输入的值“abc”不可用，应为0与10000之间的数。"), 0) << prompts[0];
    EXPECT_EQ(m_param.lv, 2.5);
    EXPECT_EQ(m_param.wordC.GetRowCount(), 0);
}

}  // namespace
