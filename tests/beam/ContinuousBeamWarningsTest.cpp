// What the continuous beam's input check asks before a calculation ("是否返回修改"): load factors
// below GB 50009-2001 3.2.5's, a deep span, a support adjusted by more than 25 %, a span adjusted
// below what equilibrium leaves it.
#include <gtest/gtest.h>

#include <vector>

#include "ContinuousBeamSession.h"
#include "Printers.h"
#include "ReportRows.h"
#include "resources/FrameworkResource.h"

namespace {

CSteelSpan* NewSpan(double L, double b, double h) {
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = L;
    pSpan->m_dSecWidth = b;
    pSpan->m_dSecHeight = h;
    return pSpan;
}

// Two spans of 6 m, 250 × 500, dead 20 kN/m on both and live 10 kN/m on each in a case of its own:
// 1.2 · 20 + 1.4 · 10 = 38 kN/m governs, M0 = 38 · 6²/8 = 171 kN·m and the inner support −171. The
// span's largest moment, with the live load on it alone, is R²/(2q) with R = 114 − (108 + 31.5)/6 =
// 90.75: 108.36 kN·m. Supports at
// 0.75 (Mr = 128.25) leave the span 1.02 M0 − Mr/2 = 110.30: too little; at 0.8, 106.02: enough; at
// 0.7 also a support reduced by 30 %. A span factor of 0.5 designs 54.18.
void MakeTwoSpans(CContinuousBeam& beam) {
    beam.AddSpan(NewSpan(6, 250, 500));
    beam.AddSpan(NewSpan(6, 250, 500));
    beam.SetCurrentCom(0);
    for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
    for (int i = 0; i < 2; ++i) {
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(i + 1);
        beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    }
}

// The input check's warnings of the beam are exactly these, in this order.
void ExpectWarnings(CContinuousBeam& beam, const std::vector<const char*>& warnings) {
    CStringArray arrWarnings;
    beam.FindDesignWarnings(arrWarnings);
    ASSERT_EQ(static_cast<int>(warnings.size()), arrWarnings.GetSize());
    for (size_t k = 0; k < warnings.size(); ++k) EXPECT_EQ(CString(warnings[k]), arrWarnings[static_cast<int>(k)]);
}

TEST(ContinuousBeamWarnings, MomentAdjustmentBeyondItsBounds) {
    const char* pszSpan1 = "第1跨跨中设计弯矩108.36kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=110.30kN·m(M0=171.00kN·m)。";
    const char* pszSupport = "支座弯矩调整系数0.70小于0.75，支座弯矩调幅超过25%。";
    struct Case {
        double dSpan, dSupport;
        std::vector<const char*> warnings;
    } cases[] = {
        {1, 1, {}},
        {1, 0.8, {}},
        {1, 0.75, {pszSpan1, "第2跨跨中设计弯矩108.36kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=110.30kN·m(M0=171.00kN·m)。"}},
        {1, 0.7,
         {pszSupport, "第1跨跨中设计弯矩108.36kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=114.57kN·m(M0=171.00kN·m)。",
          "第2跨跨中设计弯矩108.36kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=114.57kN·m(M0=171.00kN·m)。"}},
        {0.5, 1,
         {"第1跨跨中设计弯矩54.18kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=88.92kN·m(M0=171.00kN·m)。",
          "第2跨跨中设计弯矩54.18kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=88.92kN·m(M0=171.00kN·m)。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dSpan << " " << c.dSupport);
        CContinuousBeam beam;
        MakeTwoSpans(beam);
        beam.m_MidModulus = c.dSpan;
        beam.m_TipModulus = c.dSupport;
        ExpectWarnings(beam, c.warnings);
        // The check leaves the beam's cases as they were.
        EXPECT_EQ(3, beam.GetComNum());
    }
}

// One span of 6 m, 250 × 500, dead 20 kN/m (1.35: M0 = 121.5 kN·m). Simply supported, its supports
// carry no moment, so a support factor of 0.75 reduces nothing and the span keeps its M0; a span
// factor of 0.98 designs 119.07 below 1.02 M0 = 123.93. Fixed at both ends the supports' −81 at 0.75
// (60.75) leave the span's 40.5 below 123.93 − 60.75 = 63.18.
TEST(ContinuousBeamWarnings, ASpanWithoutSupportMomentsKeepsItsWholeMoment) {
    struct Case {
        int nEnd;
        double dSpan, dSupport;
        const char* pszWarning;
    } cases[] = {
        {BEAM_END_SIMPLE, 1, 0.75, nullptr},
        {BEAM_END_SIMPLE, 0.98, 1, "第1跨跨中设计弯矩119.07kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=123.93kN·m(M0=121.50kN·m)。"},
        {BEAM_END_FIXED, 1, 0.75, "第1跨跨中设计弯矩40.50kN·m小于平衡所需的1.02M0-(Ml+Mr)/2=63.18kN·m(M0=121.50kN·m)。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nEnd << " " << c.dSpan << " " << c.dSupport);
        CContinuousBeam beam;
        beam.m_nLeftSupport = beam.m_nRightSupport = c.nEnd;
        beam.AddSpan(NewSpan(6, 250, 500));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
        beam.m_MidModulus = c.dSpan;
        beam.m_TipModulus = c.dSupport;
        CStringArray arrWarnings;
        beam.FindDesignWarnings(arrWarnings);
        ASSERT_EQ(c.pszWarning ? 1 : 0, arrWarnings.GetSize());
        if (c.pszWarning) {
            EXPECT_EQ(CString(c.pszWarning), arrWarnings[0]);
        }
    }
}

// A span of 2 m and 500 deep (l/h = 4) is a deep flexural member; 2.5 m (l/h = 5) is not; nor is a
// cantilever of 2 m.
TEST(ContinuousBeamWarnings, DeepSpans) {
    const struct {
        double L;
        int nLeft;
        int nWarnings;
    } cases[] = {{2, BEAM_END_SIMPLE, 1}, {2.5, BEAM_END_SIMPLE, 0}, {2, BEAM_END_FREE, 0}};
    for (const auto& c : cases) {
        CContinuousBeam beam;
        beam.m_nLeftSupport = c.nLeft;
        beam.AddSpan(NewSpan(c.L, 250, 500));
        beam.AddSpan(NewSpan(6, 250, 500));
        CStringArray arrWarnings;
        beam.FindDesignWarnings(arrWarnings);
        ASSERT_EQ(c.nWarnings, arrWarnings.GetSize()) << c.L << " " << c.nLeft;
        if (c.nWarnings) {
            EXPECT_EQ(CString("第1跨跨高比(l/h)小于5，应该按深受弯构件计算。"), arrWarnings[0]);
        }
    }
}

// γG below 1.2 and γQ below 1.4 (the beam carries no area load) are asked about, the code's values
// and any above them are not; a stored value that is no number is below every one.
TEST(ContinuousBeamWarnings, LoadFactorsBelowTheCode) {
    const char* pszDead = "恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。";
    const char* pszLive = "活载分项系数γQ=1.00小于GB 50009-2001第3.2.5条规定的1.4。";
    struct Case {
        double dDead, dLive;
        std::vector<const char*> warnings;
    } cases[] = {
        {1.2, 1.4, {}},
        {1.35, 2, {}},
        {1, 1.4, {pszDead}},
        {1.2, 1, {pszLive}},
        {1, 1, {pszDead, pszLive}},
        {1.19, 1.39,
         {"恒载分项系数γG=1.19小于GB 50009-2001第3.2.5条规定的1.2。",
          "活载分项系数γQ=1.39小于GB 50009-2001第3.2.5条规定的1.4。"}},
        {std::nan(""), 1.4, {"恒载分项系数γG=nan小于GB 50009-2001第3.2.5条规定的1.2。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dDead << " " << c.dLive);
        CContinuousBeam beam;
        MakeTwoSpans(beam);
        beam.m_dConLoadScale = c.dDead;
        beam.m_dVarLoadScale = c.dLive;
        ExpectWarnings(beam, c.warnings);
    }
}

class ContinuousBeamWarningPrompt : public ContinuousBeamSession {};

// One span of 6 m, 250 × 550 (h0 515), C30, HRB400, dead 10 kN/m and live 20 kN/m in a case of its
// own, at γG = γQ = 1.0. Answered "是", the page stays and nothing is calculated. Answered "否", the
// beam is designed as typed: 1.0·10 + 1.0·20 = 30 kN/m (above 1.35·10 + 0.7·20 = 27.5), M = 30·6²/8
// = 135.00 kN·m, αs = 0.14238, As = 789.02 mm² on 4D16 (804.25), whose crack width under Mk = 135
// fails: σsk = 374.61, ρte = 0.011698, ψ = 0.80186, c = 27, w = 0.507 mm > 0.3; both reports say
// that the factors lie below the code's. At the code's 1.2 and 1.4 nothing is asked: 40 kN/m,
// M = 180.00, As = 1086.23.
TEST_F(ContinuousBeamWarningPrompt, LoadFactorsBelowTheCodeAreAskedAboutAndNamedInTheReports) {
    const struct {
        double dDead, dLive;
        int nAnswer;  // 0: no prompt
        double M, dArea;
    } runs[] = {{1, 1, IDYES, 0, 0}, {1, 1, IDNO, 135, 789.02}, {1.2, 1.4, 0, 180, 1086.23}};
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << run.dDead << " " << run.nAnswer);
        CContinuousBeam stored;
        stored.AddSpan(NewSpan(6, 250, 550));
        stored.m_strConLevel = "C30";
        stored.m_strMainReinLv = "HRB400";
        stored.m_dConLoadScale = run.dDead;
        stored.m_dVarLoadScale = run.dLive;
        stored.SetCurrentCom(0);
        stored.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
        stored.AddComStyle(BEAM_CASE_LIVE);
        stored.SetCurrentCom(1);
        stored.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
        ASSERT_TRUE(stored.WriteParam("CContinuousBeam/"));
        qelt::InteractionLog::Instance().Clear();
        m_beam.m_ResultArr.RemoveAll();
        qelt::UserScript script;
        script.Click(IDC_WORK_CALCULATE);
        if (run.nAnswer) script.Answer(run.nAnswer);
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(run.nAnswer ? 1u : 0u, prompts.size());
        if (run.nAnswer) {
            EXPECT_GE(prompts[0].Find("恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。"), 0);
            EXPECT_GE(prompts[0].Find("活载分项系数γQ=1.00小于GB 50009-2001第3.2.5条规定的1.4。"), 0);
        }
        if (run.nAnswer == IDYES) {
            EXPECT_EQ(0, m_beam.m_ResultArr.GetSize());
            continue;
        }
        ASSERT_EQ(3, m_beam.m_ResultArr.GetSize());
        ASSERT_EQ(1, m_beam.m_MidDesignArr.GetSize());
        EXPECT_NEAR(run.M, m_beam.m_MidDesignArr[0]->m_dSagging, 0.005);
        EXPECT_NEAR(run.dArea, m_beam.m_ResultArr[1].BotMainArea, 0.005);
        const std::string strFull = ReportRows(m_beam.wordC), strShort = ReportRows(m_beam.wordS);
        const BOOL bBelow = run.dDead < 1.2;
        if (bBelow) {
            EXPECT_EQ(CString("4f16"), m_beam.m_ResultArr[1].BotBar.GetText("HRB400"));
            EXPECT_NEAR(0.507, m_beam.m_ResultArr[1].Crack, 0.0005);
            EXPECT_FALSE(m_beam.IsCrackWithinLimit(1));
        }
        const std::string strFactors =
            bBelow ? u8R"(\t恒载系数：  1.00（小于GB 50009-2001第3.2.5条规定的1.2）\t\t活载系数：  1.00（小于GB 50009-2001第3.2.5条规定的1.4）\n)"
                   : u8R"(\t恒载系数：  1.20\t\t活载系数：  1.40\n)";
        EXPECT_NE(std::string::npos, strFull.find(strFactors)) << strFull;
        const std::string strCombination =
            bBelow ? u8R"(控制组合: 1.00恒+1.00活 恒载系数（小于GB 50009-2001第3.2.5条规定的1.2） 活载系数（小于GB 50009-2001第3.2.5条规定的1.4）\n)"
                   : u8R"(控制组合: 1.20恒+1.40活\n)";
        EXPECT_NE(std::string::npos, strShort.find(strCombination)) << strShort;
        EXPECT_NE(std::string::npos, strFull.find(strCombination));
    }
}

// A stored beam the check asks about: "是" goes back to the page, calculating nothing; a prompt
// left unanswered goes on with the calculation.
TEST_F(ContinuousBeamWarningPrompt, GoesBackOnlyWhenAsked) {
    CContinuousBeam stored;
    stored.AddSpan(NewSpan(2, 250, 500));
    stored.SetCurrentCom(0);
    stored.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    stored.m_TipModulus = 0.7;
    ASSERT_TRUE(stored.WriteParam("CContinuousBeam/"));
    for (BOOL bBack : {TRUE, FALSE}) {
        SCOPED_TRACE(bBack);
        qelt::InteractionLog::Instance().Clear();
        m_beam.m_ResultArr.RemoveAll();
        qelt::UserScript script;
        script.Click(IDC_WORK_CALCULATE);
        if (bBack) script.Answer(IDYES);
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(1u, prompts.size());
        EXPECT_GE(prompts[0].Find("第1跨跨高比(l/h)小于5，应该按深受弯构件计算。"), 0);
        EXPECT_GE(prompts[0].Find("支座弯矩调整系数0.70小于0.75"), 0);
        EXPECT_EQ(bBack ? 0 : 3, m_beam.m_ResultArr.GetSize());
    }
}

}  // namespace
