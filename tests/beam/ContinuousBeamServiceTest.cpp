// Serviceability of the continuous beam against values worked by hand: the long-term stiffness
// B = Bs/θ (the quasi-permanent moment taken as the characteristic one), θ = 2.0 − 0.4 ρ′/ρ, the
// crack width 2.1 ψ σsk/Es (1.9 c + 0.08 deq/ρte) at every span and support with its own moment
// and bars, the limits they are held to, and a beam left undesigned.
#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "ReportRows.h"
#include "TempStore.h"
#include "beam/ContinuousBeam.h"
#include "beam/TransformCal.h"
#include "mfc/person/InteractionLog.h"
#include "sibling/BeamRecords.h"

namespace {

CSteelSpan* NewSpan(double L, double b, double h) {
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = L;
    pSpan->m_dSecWidth = b;
    pSpan->m_dSecHeight = h;
    return pSpan;
}

// Bars n × d (mm) as a scheme.
CBarScheme Bars(int n, int d) {
    for (int i = 0; i < 12; ++i)
        if (g_BarDiameters[i] == d) return CBarScheme{i, 0, n, 0};
    return CBarScheme{-1, 0, 0, 0};
}

void SetBars(SectionResult& result, CBarScheme bottom, CBarScheme top) {
    result.m_bInitBotBar = result.m_bInitTopBar = 1;
    result.BotBar = bottom;
    result.TopBar = top;
}

bool ReportHas(CContinuousBeam& beam, const char* pszRow) {
    beam.wordC.InitData();
    beam.BuildWordC();
    return ReportRows(beam.wordC).find(pszRow) != std::string::npos;
}

// One simply supported span of 6 m under dead and live uniform loads (factor 1 for the checks), its
// mid-span bars set as the case gives them: the deflection 5 q L⁴/(384 B) (the end rotations of the
// uncracked span, q L³/(24 Ec I), taken with B as well) and the crack width at mid-span.
TEST(ContinuousBeamService, SimplySupportedSpans) {
    struct Case {
        const char* pszName;
        const char* pszConcrete;
        const char* pszSteel;
        double b, h, qDead, qLive;
        int bWeight;
        CBarScheme bottom, top;
        double dDeflection;  // mm
        double dCrack;       // mm
        const char* pszLimitRow;
    } cases[] = {
        // C40 (ftk 2.39, Ec 3.25e4), HRB400, 250 × 500, 55 kN/m: Mk = 247.5 kN·m; 28 mm bars keep
        // 9.2.1's cover (≥ d) only at as = 28 + 14 = 42, so h0 = 458, As = 2463.0, As′ = 763.4:
        // σsk = 252.19, ρte = 0.03941, ψ = 0.9437, Bs = 4.9690e13, θ = 2 − 0.4 · 0.3099 = 1.8760,
        // B = 2.6487e13: f = 35.04 mm > 6000/200 = 30; c = 42 − 14 = 28, w = 0.275 mm.
        {"C40, 55 kN/m", "C40", "HRB400", 250, 500, 55, 0, 0, Bars(4, 28), Bars(3, 18), 35.041, 0.2750,
         u8R"("\t\t\t\t 挠度限值 l0/200 = 30.00mm (l0 = 6.00m),\t 不满足\n")"},
        // C30 (ftk 2.01, Ec 3.0e4), HRB335, 300 × 500, 10 + 10 kN/m: Mk = 90 (not the design's 117),
        // As = 942.48, As′ = 226.19: θ = 1.904, f = 19.37 mm; c = 25, w = 0.286 mm.
        {"C30, dead and live", "C30", "HRB335", 300, 500, 10, 10, 0, Bars(3, 20), Bars(2, 12), 19.373, 0.2858,
         u8R"("\t\t\t\t 挠度限值 l0/200 = 30.00mm (l0 = 6.00m),\t 满足\n")"},
        // The same with the self-weight 25 · 0.3 · 0.5 = 3.75 kN/m: q = 23.75, Mk = 106.875,
        // f = 24.50 mm.
        {"C30, with the self-weight", "C30", "HRB335", 300, 500, 10, 10, 1, Bars(3, 20), Bars(2, 12), 24.502, -1,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CContinuousBeam beam;
        beam.m_strConLevel = c.pszConcrete;
        beam.m_strMainReinLv = c.pszSteel;
        beam.m_CalBeamWeightCheck = c.bWeight;
        beam.AddSpan(NewSpan(6, c.b, c.h));
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.qDead);
        if (c.qLive > 0) {
            beam.SetCurrentCom(1);
            beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.qLive);
        }
        beam.Calculate();
        ASSERT_EQ(3, beam.m_ResultArr.GetSize());
        SetBars(beam.m_ResultArr[1], c.bottom, c.top);
        beam.CheckServiceability();
        EXPECT_NEAR(c.dDeflection, 1000 * beam.m_ResultArr[1].Deform, 0.001);
        if (c.dCrack > 0) {
            EXPECT_NEAR(c.dCrack, beam.m_ResultArr[1].Crack, 0.0001);
        }
        if (c.pszLimitRow) {
            EXPECT_TRUE(ReportHas(beam, c.pszLimitRow));
        }
        // The result page checks the same loads again after the calculation: the same figure.
        const double dFirst = beam.m_ResultArr[1].Deform;
        beam.CheckServiceability();
        EXPECT_EQ(dFirst, beam.m_ResultArr[1].Deform);
    }
}

// A case held in two records on the span (a store the page did not write) deflects with both, as the
// analysis takes them: the 300 × 500 span above with its dead 10 kN/m as two records of 5 gives the
// same 19.37 mm.
TEST(ContinuousBeamService, ADeflectionTakesEveryRecordOfACase) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB335";
    beam.AddSpan(NewSpan(6, 300, 500));
    beam.AddComStyle(BEAM_CASE_LIVE);
    CSteelSpan& span = *beam.getSpan(0);
    for (int c : {0, 0, 1}) {
        CSteelSpanLoad* pLoad = new CSteelSpanLoad;
        pLoad->m_nComIndex = c;
        pLoad->m_DisLoadArr.Add(c == 0 ? 5.0 : 10.0);
        span.m_SpanLoadArr.Add(pLoad);
    }
    beam.Calculate();
    ASSERT_EQ(3, beam.m_ResultArr.GetSize());
    SetBars(beam.m_ResultArr[1], Bars(3, 20), Bars(2, 12));
    beam.CheckServiceability();
    EXPECT_NEAR(19.373, 1000 * beam.m_ResultArr[1].Deform, 0.001);
}

// Two spans of 6 m with 20 kN/m dead: support 1 has Mk = q L²/8 = 90 kN·m hogging, checked on its
// own top bars. C30, HRB335, 300 × 500, 4 × 20 top (1256.6): σsk = 177.05, ρte = 0.01676, ψ =
// 0.6597, c = 25: w = 0.175 mm. With a deeper second span (300 × 800) and 40 kN/m, HRB400, the
// support (Mk = 180) is checked on the shallower section: 4 × 22 top (1520.5) at the as 25 + 11 =
// 36 their cover needs, h0 = 464, σsk = 293.25, ψ = 0.8802, c = 25: w = 0.364 mm > 0.3. With a
// narrower second span (200 × 500) and 21 kN/m (Mk = 94.5 still: equal spans), 3 × 20 top (942.5),
// h0 465: σsk = 247.86; the wider first span's end (ρte 0.01257, ψ 0.6805) gives w = 0.310 mm > 0.3,
// the second span's own (ρte 0.01885, ψ 0.8204) only 0.283.
TEST(ContinuousBeamService, SupportsAreCheckedWithTheirOwnMomentAndBars) {
    struct Case {
        const char* pszName;
        const char* pszSteel;
        double b2, h2, q;
        CBarScheme top;
        double dCrack;
        const char* pszRow;
    } cases[] = {
        {"equal spans", "HRB335", 300, 500, 20, Bars(4, 20), 0.1753,
         u8R"("\t\t\t\t 裂缝  0.176mm,\t 限值 0.300mm,\t 满足\n")"},
        {"a deeper second span", "HRB400", 300, 800, 40, Bars(4, 22), 0.3640,
         u8R"("\t\t\t\t 裂缝  0.365mm,\t 限值 0.300mm,\t 不满足\n")"},
        {"a narrower second span", "HRB335", 200, 500, 21, Bars(3, 20), 0.3096,
         u8R"("\t\t\t\t 裂缝  0.310mm,\t 限值 0.300mm,\t 不满足\n")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CContinuousBeam beam;
        beam.m_strMainReinLv = c.pszSteel;
        beam.AddSpan(NewSpan(6, 300, 500));
        beam.AddSpan(NewSpan(6, c.b2, c.h2));
        beam.SetCurrentCom(0);
        for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        beam.Calculate();
        ASSERT_EQ(5, beam.m_ResultArr.GetSize());
        SetBars(beam.m_ResultArr[2], Bars(2, 16), c.top);
        beam.CheckServiceability();
        EXPECT_NEAR(c.dCrack, beam.m_ResultArr[2].Crack, 0.0001);
        EXPECT_TRUE(ReportHas(beam, c.pszRow));
    }
}

// A cantilever of 3 m (free left end, fixed right end), 300 × 500, C30, HRB335, 10 kN/m dead: its
// root (support 1) carries Mk = q L²/2 = 45 kN·m on its own top bars 3 × 16 (603.19), bottom 2 × 12:
// θ = 2 − 0.4 · 226.19/603.19 = 1.85, f = q L⁴/(8 B) = 5.91 mm at the free end against
// 2 · 3000/200 = 30; the root's crack (c = 27, deq 16) 0.136 mm. The free end has no moment: no
// crack check there and no required area.
TEST(ContinuousBeamService, ACantileverIsCheckedAtItsRoot) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB335";
    beam.m_nLeftSupport = BEAM_END_FREE;
    beam.m_nRightSupport = BEAM_END_FIXED;
    beam.AddSpan(NewSpan(3, 300, 500));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    beam.Calculate();
    ASSERT_EQ(3, beam.m_ResultArr.GetSize());
    SetBars(beam.m_ResultArr[1], Bars(2, 12), Bars(2, 12));
    SetBars(beam.m_ResultArr[2], Bars(2, 12), Bars(3, 16));
    beam.CheckServiceability();
    EXPECT_NEAR(5.9115, 1000 * beam.m_ResultArr[1].Deform, 0.0005);
    EXPECT_NEAR(0.1359, beam.m_ResultArr[2].Crack, 0.0001);
    EXPECT_TRUE(ReportHas(beam, u8R"("\t\t\t\t 挠度限值 l0/200 = 30.00mm (l0 = 6.00m),\t 满足\n")"));
    EXPECT_EQ(0, beam.m_ResultArr[0].TopMainArea);
    EXPECT_EQ(0, beam.m_ResultArr[0].BotMainArea);
    const std::string strRows = ReportRows(beam.wordC);
    const size_t nFreeEnd = strRows.find(u8"0支座"), nSpan = strRows.find(u8"1跨中");
    ASSERT_NE(std::string::npos, nSpan);
    const std::string strFreeEnd = strRows.substr(nFreeEnd, nSpan - nFreeEnd);
    EXPECT_NE(std::string::npos, strFreeEnd.find(u8", 构造配筋 (as=35.00mm)\\n"));
    EXPECT_EQ(std::string::npos, strFreeEnd.find(u8"计算面积"));
    EXPECT_EQ(std::string::npos, strFreeEnd.find(u8"裂缝"));
}

// Results read back from the store have no analysis behind them: a check keeps their figures.
TEST(ContinuousBeamService, StoredFiguresStayWithoutAnAnalysis) {
    TempStore store;
    CContinuousBeam beam;
    beam.AddSpan(NewSpan(6, 300, 500));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
    ASSERT_EQ(1, beam.Calculate());
    const double dDeform = beam.m_ResultArr[1].Deform, dCrack = beam.m_ResultArr[1].Crack;
    ASSERT_GT(dCrack, 0);
    ASSERT_TRUE(beam.WriteParam("CContinuousBeam/"));
    CContinuousBeam read;
    ASSERT_TRUE(read.ReadParam("CContinuousBeam/"));
    read.CheckServiceability();
    ASSERT_EQ(3, read.m_ResultArr.GetSize());
    EXPECT_NEAR(dDeform, read.m_ResultArr[1].Deform, 1e-12);
    EXPECT_NEAR(dCrack, read.m_ResultArr[1].Crack, 1e-12);
}

// A crack width or deflection just beyond its limit reads above the limit in the report, beside its
// verdict: 0.3048 and 0.30003 mm against 0.3 mm, 30.004 mm against 6000/200 = 30 mm.
TEST(ContinuousBeamService, FiguresJustBeyondTheirLimitsReadAboveThem) {
    CContinuousBeam beam;
    beam.AddSpan(NewSpan(6, 300, 500));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
    ASSERT_EQ(1, beam.Calculate());
    SectionResult& mid = beam.m_ResultArr[1];
    const struct {
        double dCrack, dDeform;
        const char *pszCrack, *pszDeform;
    } cases[] = {
        {0.3048, 0.030004, u8R"(裂缝  0.305mm,\t 限值 0.300mm,\t 不满足)", u8R"(挠度 30.01mm(↓),)"},
        {0.30003, 0.03, u8R"(裂缝  0.301mm,\t 限值 0.300mm,\t 不满足)", u8R"(挠度 30.00mm(↓),)"},
        {0.3, 0.0299999, u8R"(裂缝  0.300mm,\t 限值 0.300mm,\t 满足)", u8R"(挠度 30.00mm(↓),)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dCrack);
        mid.Crack = c.dCrack;
        mid.Deform = c.dDeform;
        EXPECT_TRUE(ReportHas(beam, c.pszCrack));
        EXPECT_TRUE(ReportHas(beam, c.pszDeform));
        const char* pszVerdict =
            c.dDeform > 0.03 ? u8R"(= 30.00mm (l0 = 6.00m),\t 不满足)" : u8R"(= 30.00mm (l0 = 6.00m),\t 满足)";
        EXPECT_TRUE(ReportHas(beam, pszVerdict));
    }
}

// l0/200 below 7 m, l0/250 from 7 to 9 m, l0/300 beyond; a cantilever's l0 is twice its length.
TEST(ContinuousBeamService, DeflectionLimits) {
    struct Case {
        double L;
        int nLeft;
        double l0;
        int nDivisor;
    } cases[] = {
        {6.9, BEAM_END_SIMPLE, 6.9, 200}, {7, BEAM_END_SIMPLE, 7, 250},   {9, BEAM_END_FIXED, 9, 250},
        {9.1, BEAM_END_SIMPLE, 9.1, 300}, {3.4, BEAM_END_FREE, 6.8, 200}, {3.6, BEAM_END_FREE, 7.2, 250},
        {4.6, BEAM_END_FREE, 9.2, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.L << " " << c.nLeft);
        CContinuousBeam beam;
        beam.m_nLeftSupport = c.nLeft;
        beam.m_nRightSupport = BEAM_END_FIXED;
        beam.AddSpan(NewSpan(c.L, 300, 500));
        double l0 = 0;
        int nDivisor = 0;
        beam.GetDeflectionLimit(0, l0, nDivisor);
        EXPECT_NEAR(c.l0, l0, 1e-12);
        EXPECT_EQ(c.nDivisor, nDivisor);
    }
}

// A span no bars fit (200 × 300, 6 m, 100 kN/m: M = 540 kN·m needs As′ = (M − αs,max α1 fc b h0²)/
// (fy (h0 − as′)) ≈ 9400 mm² at the top, more than any row gives, and V = 360 kN exceeds
// 0.25 βc fc b h0 = 189.5 kN): the calculation refuses the run with the reason,
// and the report prints no figure for what was not designed.
TEST(ContinuousBeamService, AnUndesignedSpanRefusesTheRun) {
    qelt::InteractionLog::Instance().Clear();
    CContinuousBeam beam;
    beam.AddSpan(NewSpan(6, 200, 300));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 100.0);
    EXPECT_EQ(0, beam.Calculate());
    ASSERT_EQ(3, beam.m_ResultArr.GetSize());
    EXPECT_EQ(0, beam.m_ResultArr[1].m_bInitBotBar);
    EXPECT_EQ(CString("1跨中上钢筋、1跨中下钢筋、1跨中箍筋"), beam.FindUndesignedSections());
    ASSERT_FALSE(qelt::InteractionLog::Instance().Entries().empty());
    EXPECT_EQ(CString("连续梁配筋未完成：1跨中上钢筋、1跨中下钢筋、1跨中箍筋无钢筋方案，请加大截面或修改荷载。"),
              qelt::InteractionLog::Instance().Entries().back().text);
    EXPECT_TRUE(ReportHas(beam, u8R"("\t\t\t\t 挠度 —\t(未配筋)\n")"));
    EXPECT_TRUE(ReportHas(beam, u8R"("\t\t\t\t 裂缝 —\t(未配筋)\n")"));
    EXPECT_FALSE(ReportHas(beam, u8"挠度 0"));
}

}  // namespace

namespace {

// The long-term stiffness B (kN·m²) a span's deflection is taken with: its governing section's
// characteristic moment on that section's bars (the stiffness itself is checked by hand above).
double SpanStiffness(CContinuousBeam& beam, int i, int nRecord, BOOL bHogging, double M) {
    const SectionResult& result = beam.m_ResultArr[nRecord];
    const CBarScheme& tension = bHogging ? result.TopBar : result.BotBar;
    const CBarScheme& compression = bHogging ? result.BotBar : result.TopBar;
    double b = 0, h = 0;
    beam.GetRecordSection(nRecord, b, h);
    const CTransformCal cal(beam.getSpan(i), b, h, beam.GetEffectiveDepth(h, tension), M, tension.GetArea(),
                            compression.GetArea(), &beam);
    return cal.m_dB * 1e-9;
}

// Deflection (× B) at x of a simple span L under a uniform w with end moments Ml, Mr (sagging
// positive): w x (L³ − 2Lx² + x³)/24 + Ml (L − x)(2Lx − x²)/(6L) + Mr x (L² − x²)/(6L).
double SimpleSpanDeflection(double L, double w, double Ml, double Mr, double x) {
    const double u = L - x;
    return w * x * (L * L * L - 2 * L * x * x + x * x * x) / 24 + Ml * u * (L * L - u * u) / (6 * L) +
           Mr * x * (L * L - x * x) / (6 * L);
}

// The largest of a deflection curve f(x) over 0 … L, sampled finely.
template <class F>
double LargestAlong(double L, F f) {
    double dLargest = 0;
    for (int k = 1; k < 20000; ++k) {
        const double v = f(L * k / 20000);
        if (std::fabs(v) > std::fabs(dLargest)) dLargest = v;
    }
    return dLargest;
}

}  // namespace

// Each span's deflection under the live arrangement unfavourable for it, every span at its own
// long-term stiffness in the analysis that turns its ends. Three spans of 7 m, 250 × 500, C30,
// HRB400, dead 6 kN/m on all, live 22 kN/m on each span in a case of its own; the outer spans at B1,
// the middle one at B2 (its bars, its moment). The support moments of a uniform w_i on span i by the
// three-moment equation with flexibilities L/B_i: 2M_B(L/B1 + L/B2) + M_C L/B2 = −(w1/B1 + w2/B2)L³/4,
// M_B L/B2 + 2M_C(L/B2 + L/B1) = −(w2/B2 + w3/B1)L³/4. At each point dead on all and each live span
// where it adds; the largest over the span, off mid-span in an outer span (its ends' moments differ).
// Span 1 takes 35.10 mm (33.84 at mid-span with the moments of equal stiffness), above l0/250 = 28.
TEST(ContinuousBeamService, EachSpanDeflectsUnderItsOwnArrangement) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB400";
    for (int i = 0; i < 3; ++i) beam.AddSpan(NewSpan(7, 250, 500));
    for (int i = 0; i < 3; ++i) beam.AddComStyle(BEAM_CASE_LIVE);
    for (int c = 0; c < 4; ++c) {
        beam.SetCurrentCom(c);
        for (int i = 0; i < 3; ++i)
            if (c == 0 || c == i + 1) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, c == 0 ? 6.0 : 22.0);
    }
    beam.Calculate();
    ASSERT_EQ(7, beam.m_ResultArr.GetSize());
    const double L = 7, g = 6, q = 22;
    double M = 0;
    ASSERT_FALSE(beam.GetServiceMoment(0, M));
    const double B1 = SpanStiffness(beam, 0, 1, FALSE, M);
    ASSERT_FALSE(beam.GetServiceMoment(1, M));
    const double B2 = SpanStiffness(beam, 1, 3, FALSE, M);
    // Support moments (M_B, M_C) of the loads w on the three spans.
    auto supportMoments = [&](const double w[3], double& MB, double& MC) {
        const double a11 = 2 * (L / B1 + L / B2), a12 = L / B2, a22 = a11;
        const double r1 = -(w[0] / B1 + w[1] / B2) * L * L * L / 4, r2 = -(w[1] / B2 + w[2] / B1) * L * L * L / 4;
        const double det = a11 * a22 - a12 * a12;
        MB = (r1 * a22 - a12 * r2) / det;
        MC = (a11 * r2 - a12 * r1) / det;
    };
    // Deflection at x of span i under case c (0 dead, 1 … 3 live on span c).
    auto caseDeflection = [&](int i, int c, double x) {
        double w[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) w[k] = c == 0 ? g : c == k + 1 ? q : 0;
        double MB = 0, MC = 0;
        supportMoments(w, MB, MC);
        const double Ml = i == 0 ? 0 : i == 1 ? MB : MC, Mr = i == 0 ? MB : i == 1 ? MC : 0;
        return SimpleSpanDeflection(L, w[i], Ml, Mr, x) / (i == 1 ? B2 : B1);
    };
    auto governing = [&](int i) {
        return LargestAlong(L, [&](double x) {
            double dDown = caseDeflection(i, 0, x), dUp = dDown;
            for (int c = 1; c <= 3; ++c) {
                dDown += std::max(caseDeflection(i, c, x), 0.0);
                dUp += std::min(caseDeflection(i, c, x), 0.0);
            }
            return std::fabs(dUp) > std::fabs(dDown) ? dUp : dDown;
        });
    };
    const double f1 = governing(0), f2 = governing(1);
    EXPECT_NEAR(1000 * f1, 1000 * beam.m_ResultArr[1].Deform, 0.005);
    EXPECT_NEAR(1000 * f2, 1000 * beam.m_ResultArr[3].Deform, 0.005);
    EXPECT_NEAR(1000 * f1, 1000 * beam.m_ResultArr[5].Deform, 0.005);
    EXPECT_NEAR(35.10, 1000 * f1, 0.005);
    EXPECT_FALSE(beam.IsDeflectionWithinLimit(0));
    EXPECT_TRUE(beam.IsDeflectionWithinLimit(1));
    EXPECT_TRUE(ReportHas(beam, u8R"("\t\t\t\t 挠度 35.11mm(↓),)"));  // rounded up, as figures near a limit are
    EXPECT_TRUE(ReportHas(beam, u8R"("\t\t\t\t 挠度限值 l0/250 = 28.00mm (l0 = 7.00m),\t 不满足\n")"));
}

// A cantilever's tip under the arrangement unfavourable for it: a simple span of 6 m at Bb with a
// right cantilever of 2 m at Bc (its root's bars and moment), 250 × 500, dead 6 kN/m on both, live
// 22 kN/m on each in a case of its own. The tip deflects by (−q_b L³/24 + q_c a²L/6)a/Bb + q_c a⁴/(8Bc)
// (the back span's load q_b turns the root up, the cantilever's q_c, through the root moment
// −q_c a²/2, down). Down: live on the cantilever alone; up: live on the back span alone. The larger
// of the two governs: with dead 6 on the cantilever the tip goes up further than down; under an
// uplift of the cantilever (dead −6 on it) no arrangement takes it down. Bc is the cantilever's own
// section's, also beside a shallower back span (250 × 400: not 400 deep at the root).
TEST(ContinuousBeamService, ACantileverTipTakesItsUnfavourableArrangement) {
    struct Case {
        const char* pszName;
        double gCantilever, qLiveCantilever, hBack;
    } cases[] = {
        {"dead load on the cantilever", 6, 22, 500},
        {"uplift of the cantilever", -6, 0, 500},
        {"a shallower back span", 6, 22, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.m_nRightSupport = BEAM_END_FREE;
        beam.AddSpan(NewSpan(6, 250, c.hBack));
        beam.AddSpan(NewSpan(2, 250, 500));
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 6.0);
        beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.gCantilever);
        beam.SetCurrentCom(1);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 22.0);
        beam.SetCurrentCom(2);
        if (c.qLiveCantilever > 0) beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.qLiveCantilever);
        beam.Calculate();
        ASSERT_EQ(5, beam.m_ResultArr.GetSize());
        SetBars(beam.m_ResultArr[1], Bars(3, 18), Bars(2, 18));
        for (int r : {0, 2, 3, 4}) SetBars(beam.m_ResultArr[r], Bars(3, 18), Bars(3, 18));
        beam.CheckServiceability();
        double dSagging = 0, dHogging = 0, M = 0;
        beam.GetRecordServiceMoments(2, dSagging, dHogging);
        const SectionResult& root = beam.m_ResultArr[2];
        const CTransformCal cantilever(beam.getSpan(1), 250, 500, beam.GetEffectiveDepth(500, root.TopBar), dHogging,
                                       root.TopBar.GetArea(), root.BotBar.GetArea(), &beam);
        const double Bc = cantilever.m_dB * 1e-9;
        ASSERT_FALSE(beam.GetServiceMoment(0, M));
        const double Bb = SpanStiffness(beam, 0, 1, FALSE, M);
        ASSERT_NE(Bb, Bc);
        const double L = 6, a = 2;
        auto tip = [&](double qb, double qc) {
            return (-qb * L * L * L / 24 + qc * a * a * L / 6) * a / Bb + qc * a * a * a * a / (8 * Bc);
        };
        const double dDown = tip(6, c.gCantilever + c.qLiveCantilever), dUp = tip(28, c.gCantilever);
        const double f = dDown > 0 && dDown > -dUp ? dDown : dUp;
        EXPECT_GT(0, f);
        EXPECT_NEAR(1000 * f, 1000 * beam.m_ResultArr[3].Deform, 0.005);
    }
}

// Where the largest deflection lies, and the report's place for it. Two spans of 6 m, 250 × 500,
// HRB400, 20 kN/m dead on span 2 alone: span 1 is only lifted by the support moment M1 =
// −w L³/(8 B2 (L/B1 + L/B2)) (three-moment equation, each span at its own B), f(x) = M1 x (L² −
// x²)/(6 L B1), largest M1 L²/(9√3 B1) at L/√3 = 3.46 m from its outer support, not mid-span. The
// cantilever of the issue's beam: fixed left end, 8.59 m 250 × 950 with a 2.88 m cantilever 250 ×
// 450, C30, HRB335, self-weight on, dead 29.8 kN/m and 30.3 kN at 5.39 m on span 1, 11.8 kN/m on the
// cantilever: the back span lifts its tip by 0.49 mm, yet its largest, 1.726 mm up, lies at 1.16 m
// from its support (an independent model of the same stiffnesses: 1.72 at 1.16).
TEST(ContinuousBeamService, TheLargestDeflectionIsPrintedWhereItLies) {
    {
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.AddSpan(NewSpan(6, 250, 500));
        beam.AddSpan(NewSpan(6, 250, 500));
        beam.SetCurrentCom(0);
        beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
        ASSERT_EQ(1, beam.Calculate());
        const double L = 6, w = 20;
        double M = 0;
        const BOOL bHogging1 = beam.GetServiceMoment(0, M);
        const double B1 = SpanStiffness(beam, 0, 1, bHogging1, M);
        const BOOL bHogging2 = beam.GetServiceMoment(1, M);
        const double B2 = SpanStiffness(beam, 1, 3, bHogging2, M);
        const double M1 = -w * L * L * L / (8 * B2 * (L / B1 + L / B2));
        EXPECT_NEAR(1000 * M1 * L * L / (9 * std::sqrt(3.0) * B1), 1000 * beam.m_ResultArr[1].Deform, 0.0005);
        EXPECT_NEAR(L / std::sqrt(3.0), beam.m_ResultArr[1].DeformAt, 0.005);
        EXPECT_TRUE(ReportHas(beam, u8R"(,\t\t位置： 3.46m\n")"));
    }
    {
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB335";
        beam.m_CalBeamWeightCheck = 1;
        beam.m_nLeftSupport = BEAM_END_FIXED;
        beam.m_nRightSupport = BEAM_END_FREE;
        beam.AddSpan(NewSpan(8.59, 250, 950));
        beam.AddSpan(NewSpan(2.88, 250, 450));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 29.8);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{30.3, 5.39});
        beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 11.8);
        ASSERT_EQ(1, beam.Calculate());
        EXPECT_NEAR(-1.7255, 1000 * beam.m_ResultArr[3].Deform, 0.005);
        EXPECT_NEAR(1.16, beam.m_ResultArr[3].DeformAt, 0.005);
        EXPECT_TRUE(ReportHas(beam, u8R"("\t\t\t\t 挠度 1.73mm(↑),\t\t位置： 1.16m\n")"));  // rounded up
    }
}

namespace {

// One simply supported span of 6 m under dead g and live q (kN/m), C30 unless given.
void MakeOneSpan(CContinuousBeam& beam, double b, double h, double g, double q, LPCTSTR lpszSteel,
                 LPCTSTR lpszConcrete = "C30", double L = 6) {
    beam.m_strMainReinLv = lpszSteel;
    beam.m_strConLevel = lpszConcrete;
    beam.AddSpan(NewSpan(L, b, h));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, g);
    if (q > 0) {
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(1);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, q);
    }
}

}  // namespace

// One h0, that of the bars chosen, in every check. 200 × 800, C30, HRB335, 6 m, dead 40 and live
// 40 kN/m: M = (1.2 · 40 + 1.4 · 40) · 6²/8 = 468 kN·m; bars of 20 mm and 22 mm, which keep their
// cover at as 35 and 36, do not reach the area in two rows of three, so the design takes 3D25+3D22
// at the as 37.5 of 25 mm bars (top 3D20): h0 = 800 − 37.5 − 25 = 737.5 for the deflection
// (Mk = 80·6²/8 = 360, As = 2613.0, As′ = 942.5: Bs of 8.2.3, θ = 2 − 0.4 ρ′/ρ, f = 5 qk L⁴/(384 B)
// = 17.27 mm, not 15.78 at 765) and for the stirrups (V = 312 kN: (V − 0.7 ft b h0)/
// (1.25 fyv h0) = 848.96 mm²/m, not 791.02 at 765). 300 × 600, as 60, dead 15 and live 45 kN/m
// (V = 243 kN) on 4f28 in one row: h0 = 540, 570.3 mm²/m (494.43 at h − 35).
TEST(ContinuousBeamService, TheBarsChosenGiveTheEffectiveDepth) {
    {
        CContinuousBeam beam;
        MakeOneSpan(beam, 200, 800, 40, 40, "HRB335");
        ASSERT_EQ(1, beam.Calculate());
        const SectionResult& mid = beam.m_ResultArr[1];
        ASSERT_EQ(CString("3D25+3D22"), mid.BotBar.GetText("HRB335"));
        ASSERT_EQ(CString("3D20"), mid.TopBar.GetText("HRB335"));
        EXPECT_EQ(37.5, beam.m_MidDesignArr[0]->m_dBotAs);
        const double h0 = 737.5, b = 200, h = 800, Es = 2.0e5, Ec = 3.0e4, ftk = 2.01;
        const double As = M_PI / 4 * (3 * 25 * 25 + 3 * 22 * 22), AsPrime = M_PI / 4 * 3 * 20 * 20;
        const double sigma = 360e6 / (0.87 * h0 * As), rhoTe = As / (0.5 * b * h);
        const double psi = 1.1 - 0.65 * ftk / (rhoTe * sigma);
        const double Bs = Es * As * h0 * h0 / (1.15 * psi + 0.2 + 6 * Es / Ec * As / (b * h0));
        const double B = Bs / (2 - 0.4 * AsPrime / As) * 1e-9;
        EXPECT_NEAR(5 * 80 * 1296 / (384 * B) * 1000, 1000 * mid.Deform, 1e-6);
        EXPECT_NEAR(17.27, 1000 * mid.Deform, 0.005);
        const double V = 312e3;
        EXPECT_NEAR((V - 0.7 * 1.43 * b * h0) / (1.25 * 210 * h0) * 1000, mid.StiArea, 1e-6);
        EXPECT_NEAR(848.96, mid.StiArea, 0.05);
    }
    {
        CContinuousBeam beam;
        beam.m_ProtectAs = 60;
        MakeOneSpan(beam, 300, 600, 15, 45, "HRB400");
        ASSERT_EQ(1, beam.Calculate());
        ASSERT_EQ(CString("4f28"), beam.m_ResultArr[1].BotBar.GetText("HRB400"));
        const double h0 = 540, V = 243e3;
        EXPECT_NEAR((V - 0.7 * 1.43 * 300 * h0) / (1.25 * 210 * h0) * 1000, beam.m_ResultArr[1].StiArea, 1e-6);
        EXPECT_NEAR(570.3, beam.m_ResultArr[1].StiArea, 0.05);
    }
}

// Plain main bars crack with deq = d/ν, ν = 0.7 (8.1.2): 250 × 600, C25 (ftk 1.78), 6 m, dead 16 and
// live 10 kN/m on 5d20 (h0 565): Mk = 117 kN·m, σsk = 151.54, ρte = 0.020944, c = 35 − 10 = 25,
// Es 2.1·10⁵: w = 0.175 mm (0.140 with deq = d).
TEST(ContinuousBeamService, PlainBarsCrackWithTheirBondFactor) {
    CContinuousBeam beam;
    MakeOneSpan(beam, 250, 600, 16, 10, "HPB235", "C25");
    ASSERT_EQ(1, beam.Calculate());
    ASSERT_EQ(CString("5d20"), beam.m_ResultArr[1].BotBar.GetText("HPB235"));
    const double As = 5 * M_PI * 100, sigma = 117e6 / (0.87 * 565 * As), rhoTe = As / (0.5 * 250 * 600);
    const double psi = 1.1 - 0.65 * 1.78 / (rhoTe * sigma);
    const double w = 2.1 * psi * sigma / 2.1e5 * (1.9 * 25 + 0.08 * (20 / 0.7) / rhoTe);
    EXPECT_NEAR(w, beam.m_ResultArr[1].Crack, 1e-9);
    EXPECT_NEAR(0.175, beam.m_ResultArr[1].Crack, 0.0005);
}

// Stirrups nobody can build leave the span undesigned: 400 × 500, C60, 3 m, dead 400 kN/m needs
// Asv/s = 4.46 mm²/mm (V = 810 kN with 1.35 G, 720 with 1.2 G: 3.72), 10 mm stirrups 35 (42) mm
// apart: no option at 50 mm or more, and the run is refused.
TEST(ContinuousBeamService, StirrupsCloserThanFiftyMillimetresRefuseTheRun) {
    qelt::InteractionLog::Instance().Clear();
    CContinuousBeam beam;
    MakeOneSpan(beam, 400, 500, 400, 0, "HRB400", "C60", 3);
    EXPECT_EQ(0, beam.Calculate());
    EXPECT_EQ(0, beam.m_ResultArr[1].m_bInitStiBar);
    EXPECT_EQ(STIRRUP_TOO_SMALL, beam.m_StirrupSetArr[0]->m_nCode);
    EXPECT_NE(-1, beam.FindUndesignedSections().Find("1跨中箍筋"));
}
