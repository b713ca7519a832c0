// The beam stair's calculation against worked values: the example with the defaults by hand, the
// stair beam's forces of every shape and restraint against the span integrated point by point, the
// handbook's closed forms of shape A, and the design and searches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Printers.h"
#include "StairRows.h"
#include "host/QeltSteelBar.h"
#include "stair/BeamStairParam.h"
#include "stair/StairBeamModel.h"
#include "stair/StairSlabCase.h"

namespace {

// Defaults: shape A, both ends pinned, C30 (α1·fc 14.3, ft 1.43, ftk 2.01, Ec 3.0e4), HPB235
// (fy 210, Es 2.1e5), 12 steps of 300 × 150, t 40, W 1800, stair beam 200 × 300; the platform
// lengths 0 as the input page leaves them for shape A (the span includes them whatever the shape).
CBeamStairParam DefaultStair() {
    CBeamStairParam p;
    p.l2 = p.l3 = 0;
    return p;
}

TEST(BeamStairCalc, WorkedExampleWithTheDefaults) {
    CBeamStairParam p = DefaultStair();
    p.Calculate();
    EXPECT_DOUBLE_EQ(p.l1, 3300);
    EXPECT_NEAR(p.ht, 119.721, 0.001);            // (2·40/0.894427 + 150)/2
    EXPECT_NEAR(p.m_dGk, 1.79707, 1e-5);          // 0.765 + 0.89791 + 0.13416
    EXPECT_NEAR(p.Mmax1, 785590, 1);              // p1 3.20649 (γG·gk + γQ·qk) × 1400²/8
    EXPECT_NEAR(p.Mmax2, 16.6666, 1e-4);          // p2 12.24357 × 3300²/8
    EXPECT_NEAR(p.beamVmax, 20201.9, 0.1);        // p2·L/2
    EXPECT_DOUBLE_EQ(p.MmaxL, 0);
    EXPECT_DOUBLE_EQ(p.MmaxR, 0);
    EXPECT_DOUBLE_EQ(p.Mmax4, 0);
    EXPECT_DOUBLE_EQ(p.m_dEs, 2.1e5);

    // Rectangular section 550 wide under α1·fc = 14.3: αs = 16.6666e6/(14.3·550·270²) = 0.029068,
    // ξ = 0.029504, As = 14.3·ξ·550·270/210 = 298.34; 9.5.1's ratio on the web b3·h3 (the flight on
    // top is the compression flange): 298.34/(200·300) = 0.49724 % above ρmin 0.45·1.43/210 = 0.30643 %.
    EXPECT_EQ(p.bXLSteelBig, 0);
    EXPECT_NEAR(p.XLRho, 0.0049724, 1e-7);
    EXPECT_NEAR(p.XLSteelAs, 298.344, 0.001);
    // Pinned ends: 0.2 %·b3·h3 = 120, above a quarter of the span bars (74.59).
    EXPECT_NEAR(p.LXLZHZSteelAs, 120.00, 0.01);
    EXPECT_NEAR(p.RXLZHZSteelAs, 120.00, 0.01);
    // V below 0.7·ft·b3·h0 = 54054: the minimum 0.24·ft·b3/210.
    EXPECT_EQ(p.bXLJMFail, 0);
    EXPECT_NEAR(p.XLGJSteelAs, 0.326857, 1e-6);
    // Slab strip 335.41 × 87.08: As 43.39 below ρmin of the tread's own section,
    // 0.0030643·300·(150/2 + 40/0.894427) = 0.0030643·35916.4 = 110.06.
    EXPECT_EQ(p.bTDBSteelBig, 0);
    EXPECT_NEAR(p.TDBSteelAs, 110.06, 0.01);

    // n·a between 298.34 and 596.69 within the bar-count limits (HPB235 from 10 mm under h3 300), of
    // the bars that keep a beam's cover at C30, 25 mm (table 9.2.1), at as2 30: 10 mm (25 + 5); 12 mm
    // and thicker bars need 31 and more.
    const BarScheme kMid[] = {{10, 4}, {10, 5}};
    ASSERT_EQ(p.nXLSchemeNum, 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(p.XLScheme[i].Dia, kMid[i].Dia) << i;
        EXPECT_EQ(p.XLScheme[i].Int, kMid[i].Int) << i;
    }
    EXPECT_EQ(p.m_dBeamAs[BEAM_FACE_SPAN], 30);
    const BarScheme kSupport[] = {{10, 2}, {10, 3}};
    ASSERT_EQ(p.nLZHZSchemeNum, 2);
    ASSERT_EQ(p.nRZHZSchemeNum, 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(p.LZHZScheme[i].Dia, kSupport[i].Dia) << i;
        EXPECT_EQ(p.LZHZScheme[i].Int, kSupport[i].Int) << i;
    }
    const BarScheme kStirrups[] = {{6, 150}, {6, 100}, {8, 200}};
    ASSERT_EQ(p.nXLGJSchemeNum, 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(p.XLGJScheme[i].Dia, kStirrups[i].Dia) << i;
        EXPECT_EQ(p.XLGJScheme[i].Int, kStirrups[i].Int) << i;
    }
    // Tread bars between 110.06 and 165.09 over the strip's 335.41: d6@80, d8@110 … 150, d10@160 … 200.
    ASSERT_EQ(p.nTDBSchemeNum, 11);
    EXPECT_EQ(p.TDBScheme[0].Dia, 6);
    EXPECT_EQ(p.TDBScheme[0].Int, 80);
    EXPECT_EQ(p.TDBScheme[1].Dia, 8);
    EXPECT_EQ(p.TDBScheme[1].Int, 110);
    EXPECT_EQ(p.TDBScheme[10].Dia, 10);
    EXPECT_EQ(p.TDBScheme[10].Int, 200);

    // The seven schemes are the first candidates.
    EXPECT_EQ(p.shpbar1_Dia, 10);
    EXPECT_EQ(p.shpbar1_Int, 4);
    EXPECT_EQ(p.shpbar4_Dia, 10);
    EXPECT_EQ(p.shpbar2_Dia, 10);
    EXPECT_EQ(p.shpbar2_Int, 2);
    EXPECT_EQ(p.shpbar5_Dia, 10);
    EXPECT_EQ(p.shpbar3_Dia, 6);
    EXPECT_EQ(p.shpbar3_Int, 150);
    EXPECT_EQ(p.shpbar6_Dia, 6);
    EXPECT_EQ(p.shpbar7_Int, 80);

    // 4d10 (314.16): Mk 13.185, Mq 11.654, σsk 178.67, ρte 0.010472, ψ 0.4017, ρ 0.5818 %,
    // Bs = 2.1e5·314.16·270²/(1.15ψ + 0.2 + 6·7·ρ) = 5.3066e12, B 2.8168e12; q = 7.43587 + 2.25 N/mm,
    // f = 5·9.68587·3300⁴/(384·B) = 5.310 mm. Plain bars: deq = 10/0.7; the bars' cover as2 − d/2 =
    // 30 − 5 = 25 mm; ω = 2.1·ψ·σsk/2.1e5·(1.9·25 + 0.08·14.286/0.010472) = 0.1124 mm.
    EXPECT_NEAR(p.XLSteelAsReal, 314.16, 0.01);
    EXPECT_NEAR(p.XLKZHWY, 5.310, 0.002);
    EXPECT_EQ(p.bPassed, 1);
    EXPECT_EQ(p.m_bBeamCrackOK, 1);
    const BeamStairBeamCheck c = p.EvaluateBeam(13.18504, 11.65416);
    EXPECT_NEAR(c.dPsi, 0.4017, 1e-4);
    EXPECT_NEAR(c.dBs, 5.3066e12, 0.0001e12);
    EXPECT_NEAR(c.dDeq, 10 / 0.7, 1e-12);
    EXPECT_DOUBLE_EQ(c.dCover, 25);
    EXPECT_NEAR(c.dWmax, 0.1124, 1e-4);
}

// HPB235 bars are plain whatever the page's 受拉区纵向钢筋类别 says (νi 0.7, table 8.1.2-2): the defaults'
// stair beam of 4d10 called 带肋钢筋 keeps deq 10/0.7 and ω 0.1124 mm (0.0889 with deq 10); HRB335 bars
// called so are ribbed.
TEST(BeamStairCalc, PlainGradeIsPlainWhateverThePageSays) {
    CBeamStairParam p = DefaultStair();
    p.m_strSteelStypeVor = "带肋钢筋";
    p.Calculate();
    ASSERT_EQ(p.shpbar1_Dia, 10);
    ASSERT_EQ(p.shpbar1_Int, 4);
    const BeamStairBeamCheck c = p.EvaluateBeam(13.18504, 11.65416);
    EXPECT_NEAR(c.dDeq, 10 / 0.7, 1e-12);
    EXPECT_NEAR(c.dWmax, 0.1124, 1e-4);
    // A ribbed grade is ribbed whatever the page's list says: νi 1.0 of table 8.1.2-2, deq = d, and by
    // hand (Es kept at 2.1e5) ω = 2.1·0.4017·178.67/2.1e5·(1.9·25 + 0.08·10/0.010472) = 0.0889 mm.
    p.strSteelLevel = "HRB335";
    for (const char* pszListed : {"带肋钢筋", "光面钢筋"}) {
        p.m_strSteelStypeVor = pszListed;
        const BeamStairBeamCheck ribbed = p.EvaluateBeam(13.18504, 11.65416);
        EXPECT_NEAR(ribbed.dDeq, 10, 1e-12) << pszListed;
        EXPECT_NEAR(ribbed.dWmax, 0.0889, 1e-4) << pszListed;
    }
}

// The bars keep the cover of table 9.2.1 (environment class 一) on the defaults (C30): the stair beam's
// 10 mm bars need as2 25 + 5 = 30 (a beam's 25), the tread's 6 mm bars as1 max(6, 15, c 20) + 3 = 23
// (a slab's 15 and the page's c). Just at those the typed values hold, just below they are raised to
// them, and the design is the same: ① 4d10 for 298.34 mm² at h0 270; the tread d6@80 for 110.06 mm²
// (its strength on the strip's depth), whose checks take h0 = 87.08 − 23 = 64.08.
TEST(BeamStairCalc, TypedAsHeldOrRaisedForTheCover) {
    const struct {
        double as2, as1;
        int nBeamDia, nTreadDia;
    } cases[] = {{30, 23, 0, 0}, {29.9, 22.9, 10, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.as2 << " " << c.as1);
        CBeamStairParam p = DefaultStair();
        p.as2 = c.as2;
        p.as1 = c.as1;
        p.Calculate();
        EXPECT_EQ(p.m_dBeamAs[BEAM_FACE_SPAN], 30);
        EXPECT_EQ(p.m_nBeamAsDia[BEAM_FACE_SPAN], c.nBeamDia);
        EXPECT_NEAR(p.XLSteelAs, 298.344, 0.001);
        EXPECT_EQ(p.shpbar1_Dia, 10);
        EXPECT_EQ(p.shpbar1_Int, 4);
        EXPECT_EQ(p.m_dTreadAs, 23);
        EXPECT_EQ(p.m_nTreadAsDia, c.nTreadDia);
        EXPECT_EQ(p.nTDBSchemeNum, 1);  // d6@80; 8 mm bars need 24
        EXPECT_EQ(p.shpbar6_Dia, 6);
        EXPECT_EQ(p.shpbar6_Int, 80);
        EXPECT_NEAR(StairSlabEvaluate(p.GetSlabCase()).dH0, 87.082 - 23, 0.001);
        EXPECT_FALSE(p.HasSchemesOffCover());
        p.BuildWordC();
        const std::vector<StairRow> rows = StairRows(p.wordC);
        const bool bRaised = c.nBeamDia > 0;
        EXPECT_EQ(FindRow(rows, "\t\t纵筋①保护层(规范9.2.1)：a~s2~ = max(d,c~min~)+d/2 = max(10,25)+10/2 = 30 mm > 29.9 mm\n"
                                "\t\t所以a~s2~加大为30 mm，h~0~ = h~3~－a~s2~ = 300－30 = 270 mm\n") >= 0,
                  bRaised);
        EXPECT_EQ(FindRow(rows, "\t\t纵筋⑥/⑦保护层(规范9.2.1)：a~s1~ = max(d,c~min~,c)+d/2 = max(6,15,20)+6/2 = 23 mm > "
                                "22.9 mm，所以a~s1~加大为23 mm\n") >= 0,
                  bRaised);
        // The short report's results name the as taken.
        p.BuildWordS();
        const std::vector<StairRow> brief = StairRows(p.wordS);
        EXPECT_EQ(FindRow(brief, "\t\ta~s2~ = 30 mm，h~0~ = 270 mm(钢筋保护层规范9.2.1，a~s2~由29.9 mm加大)\n") >= 0, bRaised);
        EXPECT_EQ(FindRow(brief, "\t\ta~s1~ = 23 mm(钢筋保护层规范9.2.1，a~s1~由22.9 mm加大)\n") >= 0, bRaised);
    }
}

// The stair beam integrated point by point: each load element q·dx as a point load, with the
// fixed-end moments P·a·b²/L² and P·a²·b/L² and the simple beam's reactions; then the moment and the
// deflection of a section summed over the point loads (a point load's deflection P·b·x·(L² − b² −
// x²)/(6L) left of it, the end moments' M·x·(L − x)·(2L − x)/(6L) and M·x·(L² − x²)/(6L)), their
// largest values found on a grid and refined by a ternary search.
struct PointSum {
    double ML = 0, MR = 0, RL = 0, RR = 0, Mspan = 0, dFB = 0;
};

struct PointLoad {
    double a, P;
};

double PointMoment(const PointSum& s, const std::vector<PointLoad>& loads, double x) {
    double M = s.ML + s.RL * x;
    for (const PointLoad& l : loads)
        if (l.a < x) M -= l.P * (x - l.a);
    return M;
}

double PointDeflection(const PointSum& s, const std::vector<PointLoad>& loads, double L, double x) {
    double v = 0;
    for (const PointLoad& l : loads) {
        const double b = L - l.a;
        v += x <= l.a ? l.P * b * x * (L * L - b * b - x * x) / (6 * L)
                      : l.P * l.a * (L - x) * (2 * L * x - x * x - l.a * l.a) / (6 * L);
    }
    // Hogging end moments are negative and lift the span.
    v += s.ML * x * (L - x) * (2 * L - x) / (6 * L) + s.MR * x * (L * L - x * x) / (6 * L);
    return v;
}

template <class F>
double LargestOf(F f, double L) {
    const int nGrid = 64;
    int iBest = 0;
    for (int i = 1; i <= nGrid; i++)
        if (f(L * i / nGrid) > f(L * iBest / nGrid)) iBest = i;
    double lo = L * std::max(0, iBest - 1) / nGrid, hi = L * std::min(nGrid, iBest + 1) / nGrid;
    for (int k = 0; k < 60; k++) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (f(m1) < f(m2))
            lo = m1;
        else
            hi = m2;
    }
    return f((lo + hi) / 2);
}

PointSum Integrate(double L, const std::vector<StairBeamSegment>& segments, int nRestraint) {
    PointSum s;
    double FL = 0, FR = 0, RL0 = 0, RR0 = 0;
    const int nSteps = 600;
    std::vector<PointLoad> loads;
    for (const StairBeamSegment& seg : segments) {
        const double dx = (seg.x2 - seg.x1) / nSteps;
        for (int i = 0; i < nSteps && dx > 0; i++) {
            const double a = seg.x1 + (i + 0.5) * dx, bb = L - a, P = seg.q * dx;
            FL -= P * a * bb * bb / (L * L);
            FR -= P * a * a * bb / (L * L);
            RL0 += P * bb / L;
            RR0 += P * a / L;
            loads.push_back({a, P});
        }
    }
    if (nRestraint == 1) s.MR = FR + FL / 2;
    if (nRestraint == 2) s.ML = FL + FR / 2;
    if (nRestraint == 3) {
        s.ML = FL;
        s.MR = FR;
    }
    s.RL = RL0 + (s.MR - s.ML) / L;
    s.RR = RR0 - (s.MR - s.ML) / L;
    s.Mspan = LargestOf([&](double x) { return PointMoment(s, loads, x); }, L);
    s.dFB = LargestOf([&](double x) { return PointDeflection(s, loads, L, x); }, L);
    return s;
}

TEST(BeamStairCalc, BeamModelAgreesWithTheSpanIntegratedPointByPoint) {
    struct Case {
        double l2, l1, l3, q1, q2;
    } cases[] = {
        {0, 3300, 0, 12, 0},       {0, 2000, 900, 10, 6},     {1200, 2400, 0, 9, 7},
        {600, 2700, 1500, 11, 5},  {0, 1000, 3000, 10, 5},    {2800, 900, 300, 8, 14},
    };
    for (const Case& c : cases) {
        const double L = c.l1 + c.l2 + c.l3;
        const std::vector<StairBeamSegment> segs = {
            {0, c.l2, c.q2}, {c.l2, c.l2 + c.l1, c.q1}, {c.l2 + c.l1, L, c.q2}};
        for (int r = 0; r < 4; r++) {
            const StairBeamForces f = StairBeamSolve(L, segs.data(), 3, r);
            const PointSum s = Integrate(L, segs, r);
            const double tol = 1e-5 * c.q1 * L * L;
            EXPECT_NEAR(f.ML, s.ML, tol) << L << " r" << r;
            EXPECT_NEAR(f.MR, s.MR, tol) << L << " r" << r;
            EXPECT_NEAR(f.Mspan, s.Mspan, tol) << L << " r" << r;
            EXPECT_NEAR(f.RL, s.RL, 1e-6 * c.q1 * L) << L << " r" << r;
            EXPECT_NEAR(f.RR, s.RR, 1e-6 * c.q1 * L) << L << " r" << r;
            EXPECT_NEAR(f.dFB, s.dFB, 1e-5 * c.q1 * L * L * L * L) << L << " r" << r;
        }
    }
}

// The largest span moment of a beam with one end fixed lies off mid-span: shape D fixed at its lower
// end, no lower landing, flight 3300 at 10 N/mm, landing 1500 at 6 N/mm (L 4800). By hand: fixed-end
// moments ∫q·x·(L − x)²/L² and ∫q·x²·(L − x)/L² of the flight −17 405 566 (upper) and −12 088 184
// (lower), of the landing −1 076 660 and −4 267 090; MR = −16 355 274 − 0.5·18 482 226 = −25 596 387
// N·mm; RL = (33 000·3150 + 9 000·750)/4800 + MR/4800 = 17 729.92 N; zero shear at x = 1772.99 mm on
// the flight: M = RL²/(2q) = 15.718 kN·m, where mid-span (2400) gives 17 729.92·2.4 − 10·2.4²/2·1000
// = 13.752 kN·m.
TEST(BeamStairCalc, LargestSpanMomentOfAOneEndFixedBeamIsAtZeroShear) {
    const std::vector<StairBeamSegment> segs = {{0, 0, 6}, {0, 3300, 10}, {3300, 4800, 6}};
    const StairBeamForces f = StairBeamSolve(4800, segs.data(), 3, STAIR_BEAM_LOWER_FIXED);
    EXPECT_NEAR(f.MR, -25596387, 1);
    EXPECT_NEAR(f.RL, 17729.92, 0.01);
    EXPECT_NEAR(f.Mspan * 1e-6, 15.7175, 0.0001);
}

CBeamStairParam Stair(int nShape, int nRestraint, int nSteps, double l2, double l3) {
    CBeamStairParam p;
    p.nStairType = nShape;
    p.nRestrictionType = nRestraint;
    p.nSteps = nSteps;
    p.l1 = (nSteps - 1) * p.b;
    p.l2 = l2;
    p.l3 = l3;
    return p;
}

// The stair beam's stiffness takes the modulus of its bars' grade: HRB335's 2.0·10⁵ over C30's 3.0·10⁴
// gives αE 6.667 (HPB235's 2.1·10⁵ gave 7.0 for every grade), and Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ)
// by hand for Mk 10 kN·m on the chosen bars (b3 200, h3 300, ftk 2.01); HRB335's bars start at 12 mm,
// which keep C30's cover of a beam, 25 mm (table 9.2.1), at as 25 + 6 = 31: h0 269.
TEST(BeamStairCalc, StairBeamStiffnessTakesTheGradesModulus) {
    CBeamStairParam p = DefaultStair();
    p.strSteelLevel = "HRB335";
    p.Calculate();
    const BeamStairBeamCheck c = p.EvaluateBeam(10, 8);
    ASSERT_TRUE(c.bValid);
    const double A = c.dA1, h0 = 269, Es = 2.0e5;
    EXPECT_EQ(p.shpbar1_Dia, 12);
    const double sigma = 10e6 / (0.87 * h0 * A), rhoTe = std::max(A / (0.5 * 200 * 300), 0.01);
    const double psi = std::min(1.0, std::max(0.2, 1.1 - 0.65 * 2.01 / (rhoTe * sigma)));
    const double alphaE = Es / 3.0e4, rho = A / (200 * h0);
    EXPECT_NEAR(c.dAlphaE, 6.6667, 1e-4);
    EXPECT_NEAR(c.dBs, Es * A * h0 * h0 / (1.15 * psi + 0.2 + 6 * alphaE * rho), 1e-9 * c.dBs);
}

TEST(BeamStairCalc, SpanMomentWithAPlatformOverMidSpanIsTheBeamsLargest) {
    // Shape B pinned, flight 1000 (4 steps of 333.3…), platform 3000, q1 10, q2 5: RL = (10·1000·3500 +
    // 5·3000·1500)/4000 = 14375 N; the shear 14375 − 10 000 = 4375 at the flight's end falls to zero
    // 875 mm into the platform: M(1875) = 14375·1875 − 10 000·1375 − 5·875²/2 = 11.2891 kN·m (11.25 at
    // mid-span).
    CBeamStairParam p = Stair(1, 0, 4, 0, 3000);
    p.b = 1000.0 / 3;
    p.l1 = 1000;
    EXPECT_NEAR(p.CalSpanMoment(10, 5), 11.2890625, 1e-9);
}

TEST(BeamStairCalc, ShapeAKeepsTheHandbookCoefficients) {
    const double q = 12, L = 3300;
    struct Case {
        int restraint;
        double mid, ML, MR, V, defl;
    } cases[] = {
        {0, q * L * L / 8, 0, 0, q * L / 2, 5 * q * std::pow(L, 4) / 384},
        {1, 9 * q * L * L / 128, 0, -q * L * L / 8, 5 * q * L / 8, 0.00542 * q * std::pow(L, 4)},
        {2, 9 * q * L * L / 128, -q * L * L / 8, 0, 5 * q * L / 8, 0.00542 * q * std::pow(L, 4)},
        {3, q * L * L / 24, -q * L * L / 12, -q * L * L / 12, q * L / 2, q * std::pow(L, 4) / 384},
    };
    for (const Case& c : cases) {
        const CBeamStairParam p = Stair(0, c.restraint, 12, 0, 0);
        const StairBeamForces f = p.BeamForces(q, 99);
        EXPECT_NEAR(f.Mspan, c.mid, 1e-6) << c.restraint;
        EXPECT_NEAR(f.ML, c.ML, 1e-6) << c.restraint;
        EXPECT_NEAR(f.MR, c.MR, 1e-6) << c.restraint;
        EXPECT_NEAR(std::max(f.RL, f.RR), c.V, 1e-9) << c.restraint;
        EXPECT_NEAR(f.dFB, c.defl, 1e-3 * c.defl) << c.restraint;
    }
    // Out-of-range shape or restraint: no moment.
    CBeamStairParam p = Stair(4, 0, 12, 0, 0);
    EXPECT_EQ(p.CalSpanMoment(10, 10), 0);
    p = Stair(1, 4, 12, 0, 500);
    EXPECT_EQ(p.CalSpanMoment(10, 10), 0);
}

TEST(BeamStairCalc, ForcesOfAllShapesFollowTheRestraint) {
    // Shape D both fixed with equal platforms: equal end moments.
    CBeamStairParam d = Stair(3, 3, 12, 800, 800);
    d.Calculate();
    EXPECT_NEAR(d.MmaxL, d.MmaxR, 1e-6 * std::fabs(d.MmaxL));
    EXPECT_LT(d.MmaxL, 0);
    // Shape C with l2 = x mirrors shape B with l3 = x: the same deflection, the end moments swapped.
    CBeamStairParam c = Stair(2, 2, 12, 1100, 0), b = Stair(1, 1, 12, 0, 1100);
    c.Calculate();
    b.Calculate();
    EXPECT_NEAR(c.XLKZHWY, b.XLKZHWY, 1e-9);
    EXPECT_NEAR(c.MmaxL, b.MmaxR, 1e-6);
    EXPECT_DOUBLE_EQ(c.MmaxR, 0);
    EXPECT_NEAR(c.beamVmax, b.beamVmax, 1e-6);
    // The quasi-permanent load takes the page's ψq on the platforms too: more of it, more deflection.
    CBeamStairParam q1 = Stair(3, 0, 12, 500, 500), q2 = q1;
    q2.m_dWq = 0.9;
    q1.Calculate();
    q2.Calculate();
    EXPECT_GT(q2.XLKZHWY, q1.XLKZHWY);
}

// Shape D, both ends fixed, HRB335 over C25: the flanged mid-span section and the support bars.
TEST(BeamStairCalc, FixedStairBeamDesign) {
    CBeamStairParam p = Stair(3, 3, 12, 800, 800);
    p.strSteelLevel = "HRB335";
    p.strConcreteLevel = "C25";
    p.lv = 3.5;
    p.Calculate();
    // Mid-span and supports from the beam's moments by GB 50010 (α1·fc 11.9, fy 300); HRB335's bars start
    // at 12 mm, which keep C25's cover of a beam, 25 mm (table 9.2.1), at as 25 + 6 = 31: h0 269.
    const double a1fc = 11.9, fy = 300, h0 = 269, L = 4900, bf = L / 6;
    const double M = p.Mmax2 * 1e6;
    ASSERT_GE(a1fc * bf * 40 * (h0 - 20), M);  // the flange takes the moment: rectangle bf wide
    const double as = M / (a1fc * bf * h0 * h0);
    const double As = a1fc * (1 - std::sqrt(1 - 2 * as)) * bf * h0 / fy;
    // 9.5.1: max(0.2 %, 0.45·1.27/300 = 0.1905 %) on b3·h3 = 200·300, the flange left out.
    const double rhoMin = 0.002;
    EXPECT_NEAR(p.XLSteelAs, std::max(As, rhoMin * 200 * 300), 1e-6);
    // The fixed ends: at least that minimum and a quarter of the span bars.
    const double asL = std::fabs(p.MmaxL) / (a1fc * 200 * h0 * h0);
    const double AsL = (1 - std::sqrt(1 - 2 * asL)) * 200 * h0 * a1fc / fy;
    EXPECT_NEAR(p.LXLZHZSteelAs, std::max(AsL, std::max(rhoMin * 200 * 300, 0.25 * p.XLSteelAs)), 1e-6);
    EXPECT_EQ(p.bZHZLBig, 0);
    // HRB335 candidates start at 12 mm.
    ASSERT_GT(p.nLZHZSchemeNum, 0);
    EXPECT_GE(p.LZHZScheme[0].Dia, 12);
}

// A fixed end's top bars take 9.5.1's minimum on b3·h3 beside a quarter of the span bars; a pinned
// end keeps 10.2.6's quarter, not below 0.2 %·b3·h3. The defaults' flight (shape A, W 1800):
// - 200 × 450, C50 (ft 1.89), HRB335, both ends fixed: 45·1.89/300 = 0.2835 %, 255.15 mm² (3D12),
//   where 0.2 % gave 180.00 and 2D12 (226);
// - 200 × 400, C40 (ft 1.71), HPB235, both ends fixed: 45·1.71/210 = 0.36643 %, 293.14 mm²;
// - the first beam pinned at both ends: max(0.2 %·200·450 = 180, ¼·As①).
TEST(BeamStairCalc, FixedEndTopBarsTakeTheMinimumOfTheSection) {
    const struct {
        const char* name;
        int restraint;
        double h3;
        const char* concrete;
        const char* steel;
        double minimum;  // mm²; 0: the pinned end's rule
    } cases[] = {
        {"C50 HRB335 fixed", STAIR_BEAM_FIXED, 450, "C50", "HRB335", 255.15},
        {"C40 HPB235 fixed", STAIR_BEAM_FIXED, 400, "C40", "HPB235", 293.14},
        {"C50 HRB335 pinned", STAIR_BEAM_PINNED, 450, "C50", "HRB335", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBeamStairParam p = DefaultStair();
        p.nRestrictionType = c.restraint;
        p.h3 = c.h3;
        p.strConcreteLevel = c.concrete;
        p.strSteelLevel = c.steel;
        p.Calculate();
        const double expected = c.minimum > 0 ? c.minimum : std::max(180.0, 0.25 * p.XLSteelAs);
        // The support moments need less than the minimum here.
        EXPECT_LT(std::fabs(p.MmaxL) / (0.87 * (c.h3 - 30) * CQeltSteelBar::GetFy(c.steel)), expected);
        EXPECT_NEAR(p.LXLZHZSteelAs, expected, 0.01);
        EXPECT_NEAR(p.RXLZHZSteelAs, expected, 0.01);
        EXPECT_GE(p.SchemeArea(2), expected);
        EXPECT_GE(p.SchemeArea(5), expected);
    }
}

// The mid-span minimum on the web b3·h3, not on the flange: shape C fixed at its upper end, 12 steps
// of 280 × 165, t 50, W 1800, stair beam 200 × 350, landing 1500, C30, HRB335, q 3.5, qm 1.7. HRB335's
// bars start at 12 mm, which keep C30's cover of a beam, 25 mm (table 9.2.1), at as 25 + 6 = 31. The
// flange 4580/6 = 763.3 wide takes the moment as a rectangle (α1·fc 14.3, h0 319): As =
// 14.3·763.3·319·ξ/300 = 221.76 mm² (221.06 at h0 320), above 0.2145 %·200·350 = 150.2 (0.2145 % of
// (L/6)·h gave 573.07): 2D12 (226) where 4D14 (616) was given.
TEST(BeamStairCalc, MidSpanMinimumIsTakenOnTheWeb) {
    CBeamStairParam p = Stair(BEAM_STAIR_C, STAIR_BEAM_UPPER_FIXED, 12, 1500, 0);
    p.b = 280, p.h = 165, p.t = 50, p.h3 = 350, p.lv = 3.5;
    p.l1 = 11 * 280;
    p.strSteelLevel = "HRB335";
    p.Calculate();
    const double bf = 4580.0 / 6, M = p.Mmax2 * 1e6;
    EXPECT_EQ(p.m_dBeamAs[BEAM_FACE_SPAN], 31);
    ASSERT_GE(14.3 * bf * 50 * (319 - 25), M);
    const double xi = 1 - std::sqrt(1 - 2 * M / (14.3 * bf * 319 * 319));
    const double As = 14.3 * bf * 319 * xi / 300;
    EXPECT_NEAR(As, 221.76, 0.005);
    EXPECT_NEAR(p.XLSteelAs, As, 1e-6);
    EXPECT_NEAR(p.XLRho, As / (200 * 350), 1e-12);
    EXPECT_EQ(p.shpbar1_Dia, 12);
    EXPECT_EQ(p.shpbar1_Int, 2);
    // Below the minimum the web's 0.2145 %·200·350 = 150.15 is taken.
    p.Mmax2 = 10;
    p.CalMidSteel();
    EXPECT_NEAR(p.XLSteelAs, 0.45 * 1.43 / 300 * 200 * 350, 1e-9);
}

// The crack width over a fixed end with its top bars (8.1.2): the stair of the test above with
// HRB400 (Es 2.0e5, ribbed), upper end fixed; its 12 mm bars lie at as 25 + 6 = 31 for C30's cover of a
// beam (table 9.2.1), h0 319. Its characteristic moment 28.16 kN·m on 3f12 (339.3): σsk =
// 28.16e6/(0.87·319·339.3) = 299.05, ρte 339.3/35000 → 0.01, ψ = 1.1 − 0.65·2.01/(0.01·299.05) = 0.6631;
// the bars' cover 31 − 6 = 25 mm, ω = 2.1·0.6631·299.05/2e5·(1.9·25 + 0.08·12/0.01) = 0.2988 mm (0.2933
// at as 30); mid-span on 2f12 (σsk 266.70, ψ 0.6101) 0.2452 mm. 4f12 over the end (452.4): σsk 224.29,
// ρte 0.012925, ψ 0.6493, ω 0.1862 mm.
TEST(BeamStairCalc, FixedEndCrackWidthWithItsTopBars) {
    CBeamStairParam p = Stair(BEAM_STAIR_C, STAIR_BEAM_UPPER_FIXED, 12, 1500, 0);
    p.b = 280, p.h = 165, p.t = 50, p.h3 = 350, p.lv = 3.5;
    p.l1 = 11 * 280;
    p.strSteelLevel = "HRB400";
    p.m_strSteelStypeVor = "带肋钢筋";
    p.Calculate();
    ASSERT_EQ(p.shpbar2_Dia, 12);
    ASSERT_EQ(p.shpbar2_Int, 3);
    EXPECT_NEAR(p.FixedEndMoment(0), 28.16, 0.005);
    EXPECT_DOUBLE_EQ(p.FixedEndMoment(1), 0);
    const BeamStairBeamCheck end = p.EvaluateFixedEnd(0);
    ASSERT_TRUE(end.bValid);
    EXPECT_NEAR(end.dSigmaSk, 299.05, 0.05);
    EXPECT_NEAR(end.dPsi, 0.6631, 5e-4);
    EXPECT_DOUBLE_EQ(end.dCover, 25);
    EXPECT_NEAR(end.dWmax, 0.2988, 1e-4);
    EXPECT_FALSE(p.EvaluateFixedEnd(1).bValid);
    const struct {
        double limit;
        int ok;
    } limits[] = {{0.20, 0}, {0.25, 0}, {0.298, 0}, {0.299, 1}};
    for (const auto& l : limits) {
        p.m_dCrackWidth = l.limit;
        p.CheckStairBeam();
        EXPECT_EQ(p.m_bBeamCrackOK, l.ok) << l.limit;
    }
    EXPECT_NEAR(p.EvaluateBeam(16.7425, 14.4198).dWmax, 0.2452, 1e-4);
    // More top bars: the end passes 0.2, and so would the mid-span alone at 0.25.
    p.shpbar2_Int = 4;
    EXPECT_NEAR(p.EvaluateFixedEnd(0).dWmax, 0.1862, 1e-4);
    p.m_dCrackWidth = 0.25;
    p.CheckStairBeam();
    EXPECT_EQ(p.m_bBeamCrackOK, 1);
    // A typed as2 below what the bars need brings them no nearer the face: the design takes 31, the
    // cover 25 (where 27 and 25 gave 21 and 19, counted 20 by 8.1.2).
    for (double dAs2 : {27.0, 25.0}) {
        p.as2 = dAs2;
        p.Calculate();
        EXPECT_EQ(p.m_dBeamAs[BEAM_FACE_UPPER], 31) << dAs2;
        EXPECT_DOUBLE_EQ(p.EvaluateFixedEnd(0).dCover, 25) << dAs2;
    }
    p.as2 = 30;
    // No top bars over a fixed end cannot pass.
    p.shpbar2_Dia = 0;
    p.CheckStairBeam();
    EXPECT_EQ(p.m_bBeamCrackOK, 0);
}

// The stair beam's Mq takes the page's ψq as the tread's does. The example (12 steps of 280 × 165,
// t 50, stair beam 200 × 350, q 3.5, HRB335 ribbed, bars ① 2D12 = 226.19 mm² at as 25 + 6 = 31 for
// C30's cover of a beam, h0 319): gk2 8.4459, qk2 3.15, Mk = 11.5959·3.08²/8 = 13.7504 kN·m, σsk 219.04,
// ψ 0.5035, Bs 4999.10 kN·m²; ψq 0.5 gives Mq 11.8828, B 2681.66 and f = 5·11.5959·3080⁴/(384·B) =
// 5.067 mm (5.021 at h0 320); ψq 0.8 gives Mq 13.0034, B 2569.34, f 5.288 mm.
TEST(BeamStairCalc, StairBeamDeflectionTakesThePagesPsiQ) {
    const struct {
        double psiQ, f;
    } cases[] = {{0.5, 5.0669}, {0.8, 5.2884}};
    for (const auto& c : cases) {
        CBeamStairParam p = DefaultStair();
        p.b = 280, p.h = 165, p.t = 50, p.h3 = 350, p.lv = 3.5;
        p.strSteelLevel = "HRB335";
        p.m_strSteelStypeVor = "带肋钢筋";
        p.m_dWq = c.psiQ;
        p.Calculate();
        ASSERT_EQ(p.shpbar1_Dia, 12);
        ASSERT_EQ(p.shpbar1_Int, 2);
        EXPECT_NEAR(p.XLKZHWY, c.f, 1e-3) << c.psiQ;
    }
}

// Table 3.3.2: l0/200 below 7 m, l0/250 from 7 m up to 9 m included, l0/300 beyond.
TEST(BeamStairCalc, DeflectionLimitOfTheStairBeamBySpan) {
    const CBeamStairParam p = DefaultStair();
    const struct {
        double L, divisor;
    } cases[] = {{6999, 200}, {7000, 250}, {9000, 250}, {9001, 300}};
    for (const auto& c : cases) EXPECT_EQ(p.BeamDeflectionDivisor(c.L), c.divisor) << c.L;
}

// The flight is the stair beam's flange on one side (table 7.2.3, an L section): min(l0/6, W/2) =
// min(550, 900), and b3 + 5t = 400 where t/h0 < 0.1. The defaults' flight (t 40) under 80 kN·m, the
// flange taking it as a rectangle bf wide (α1·fc 14.3, HPB235); its bars keep C30's cover of a beam,
// 25 mm (table 9.2.1): four 18 mm bars (1017.9) at as 25 + 9 = 34, four 16 mm (804.2) at 33. h0 400
// gives t/h0 = 0.1, bf 550 and As 984.7; h0 401 gives 0.0998, bf 400 and As 995.4 (982.1 on 550);
// h0 567 gives bf 400, As 687.2.
TEST(BeamStairCalc, FlangeWidthOfTheFlight) {
    const struct {
        double h3, as, bf;
    } cases[] = {{434, 34, 550}, {435, 34, 400}, {600, 33, 400}};
    for (const auto& c : cases) {
        CBeamStairParam p = DefaultStair();
        p.h3 = c.h3;
        p.l1 = 3300;
        p.Mmax2 = 80;
        p.CalMidSteel();
        EXPECT_EQ(p.m_dBeamAs[BEAM_FACE_SPAN], c.as) << c.h3;
        const double h0 = c.h3 - c.as;
        ASSERT_GE(14.3 * c.bf * 40 * (h0 - 20), 80e6) << c.h3;
        const double xi = 1 - std::sqrt(1 - 2 * 80e6 / (14.3 * c.bf * h0 * h0));
        EXPECT_NEAR(p.XLSteelAs, 14.3 * c.bf * h0 * xi / 210, 1e-9) << c.h3;
    }
}

// The tread slab's minimum on its own section b·(h/2 + t/cosα): treads 300 × 150, t 80, C30:
// 0.30643 %·300·(75 + 80/0.894427) = 0.30643 %·49333 = 151.17 mm² (110.06 on the strip's
// 335.41 × 107.08); the strength keeps the strip's depth, and its area is the smaller here.
TEST(BeamStairCalc, TreadMinimumIsTakenOnTheTreadsSection) {
    CBeamStairParam p = DefaultStair();
    p.t = 80;
    p.strSteelLevel = "HRB335";
    p.Calculate();
    EXPECT_NEAR(p.TreadArea(), 49333, 1);
    EXPECT_NEAR(p.TDBSteelAs, 0.45 * 1.43 / 210 * 49332.9, 0.01);
    EXPECT_NEAR(p.TDBSteelAs, 151.17, 0.01);
    EXPECT_GE(p.SchemeArea(6), p.TDBSteelAs);
}

// Heavily loaded treads between 300 mm stair beams (W 3000: B0 2400), by hand: Pb = 1.2·gk + 1.4·q·b
// per tread, M = Pb·B0²/8; the area on the strip bw = b/cosα, hs = (t + h·cosα)/2, As = M/(γs·hs·210);
// the bars held to the tread's own rectangle b·ht, ht = h/2 + t/cosα, h0 = ht − as/cosα, within αs,max
// = 0.42548 of HPB235 (ξb = 0.8/(1 + 210/(2.1e5·0.0033)) = 0.614). A d20 keeps its cover at as
// max(20, 15, 20) + 10 = 30, a d18 at 29.
// - C40 (19.1), b 300, h 150 (bw 335.41), t 40 (hs 87.08, ht 119.72, gk 1.7971), q 50: M 16.6727 kN·m,
//   strip As 1168.85; the rectangle at d20's as 30 needs more: αs = M/(19.1·300·86.18²) = 0.3918, ξ
//   0.53475, As = 19.1·300·86.18·0.53475/210 = 1257.47, which d20@80 (1317.15) still gives.
// - The same at W 2999, q 55: M = 25.2565·2.399²/8 = 18.1695, As 1323.00, which only d20@70 (1505.32)
//   at 30 gives (d18@70 1219.31): αs = 0.4269 > 0.42548, over-reinforced, refused without bars.
// - C30 (14.3), t 60 (hs 97.08, ht 142.08, gk 1.9648), q 57: M 18.9344, As 1324.06 above d20@80's
//   1317.15: d20@70 at 30, αs = M/(14.3·300·108.54²) = 0.3746.
// - C30, b 260, h 165 (cosα 0.84433, bw 307.94), t 40 (hs 89.66, ht 129.87, gk 1.6899), q 49: M 14.3020,
//   As 1056.42: d20@80 (1209.26) at 30 would give αs = M/(14.3·260·94.34²) = 0.4322, over the limit;
//   d18@70 (1119.43) at 29 holds: h0 95.53, αs 0.4215.
TEST(BeamStairCalc, TreadBarsAreHeldToTheTreadsOwnSection) {
    const struct {
        const char* concrete;
        double fc, W, t, b, h, lv, M, As, as, dAlphaS;
        int nDia, nSpacing;
    } cases[] = {
        {"C40", 19.1, 3000, 40, 300, 150, 50, 16.6727, 1257.47, 30, 0.39177, 20, 80},
        {"C40", 19.1, 2999, 40, 300, 150, 55, 18.1695, 0, 30, 0.42695, 0, 0},
        {"C30", 14.3, 3000, 60, 300, 150, 57, 18.9344, 1324.06, 30, 0.37463, 20, 70},
        {"C30", 14.3, 3000, 40, 260, 165, 49, 14.3020, 1056.42, 29, 0.42153, 18, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lv);
        CBeamStairParam p = DefaultStair();
        p.strConcreteLevel = c.concrete;
        p.w = c.W;
        p.t = c.t;
        p.b = c.b;
        p.h = c.h;
        p.b3 = 300;
        p.h3 = 700;
        p.lv = c.lv;
        p.Calculate();
        EXPECT_NEAR(p.Mmax1 / 1e6, c.M, 1e-4);
        const double dCos = c.b / std::hypot(c.b, c.h), h0 = c.h / 2 + (c.t - c.as) / dCos;
        EXPECT_NEAR(c.M * 1e6 / (c.fc * c.b * h0 * h0), c.dAlphaS, 1e-4);
        const BOOL bRefused = c.As == 0;
        EXPECT_EQ(p.bTDBSteelBig, bRefused ? 1 : 0);
        EXPECT_EQ(p.IsTreadOverReinforced(), bRefused);
        EXPECT_NEAR(p.TDBSteelAs, c.As, 0.01);
        EXPECT_EQ(p.shpbar6_Dia, c.nDia);
        EXPECT_EQ(p.shpbar6_Int, c.nSpacing);
        EXPECT_EQ(p.m_dTreadAs, c.as);
        EXPECT_GE(p.SchemeArea(6), p.TDBSteelAs);
    }
}

// Treads whose own rectangle b × (ht − as/cosα) needs more than the strip take the rectangle's area at
// each bar's as. b 295, h 150 (cosα 0.89140, bw 330.95, hs 86.85, ht 119.87), t 40, W 2650 between
// 200 mm stair beams (B0 2250), finish 1.7, q 53.2, C40 (19.1), as1 26, c 25: gk = 0.7565 + 0.88404 +
// 0.13238 = 1.77292, Pb = 1.2·1.77292 + 1.4·15.694 = 24.0991, M = Pb·2.25²/8 = 15.2502 kN·m; strip As
// 1044.95, which d18@80 (1052.71) gives. At d18's as max(18, 25) + 9 = 34 the rectangle's h0 = 119.87 −
// 34/0.89140 = 81.73: αs = M/(19.1·295·81.73²) = 0.40518, ξ 0.56452, As = 19.1·295·81.73·0.56452/210 =
// 1237.95, more than d18@80 gives; at d20's as 35 h0 = 80.61, αs 0.41653 ≤ 0.42548, ξ 0.59143, As =
// 19.1·295·80.61·0.59143/210 = 1279.16, which d20@80 (1299.62) gives.
TEST(BeamStairCalc, TreadTakesItsOwnRectangleWhereItNeedsMore) {
    CBeamStairParam p = DefaultStair();
    p.strConcreteLevel = "C40";
    p.b = 295;
    p.t = 40;
    p.w = 2650;
    p.lm = 1.7;
    p.lv = 53.2;
    p.as1 = 26;
    p.m_dC = 25;
    p.h3 = 600;
    p.Calculate();
    EXPECT_NEAR(p.Mmax1 / 1e6, 15.2502, 1e-4);
    const BeamStairTreadDesign at34 = p.DesignTread(34);
    EXPECT_NEAR(at34.strip.As, 1044.95, 0.01);
    EXPECT_NEAR(at34.dRectangleH0, 81.73, 0.01);
    EXPECT_NEAR(at34.rectangle.As, 1237.95, 0.01);
    EXPECT_TRUE(at34.bRectangleGoverns);
    EXPECT_EQ(p.bTDBSteelBig, 0);
    EXPECT_EQ(p.m_dTreadAs, 35);
    EXPECT_NEAR(p.TDBSteelAs, 1279.16, 0.01);
    EXPECT_EQ(p.shpbar6_Dia, 20);
    EXPECT_EQ(p.shpbar6_Int, 80);
    EXPECT_NEAR(p.SchemeArea(6), 1299.62, 0.01);
}

// A strip's area that no bar gives leaves the tread without bars, for the input check to refuse: C40,
// b 300, h 150 (cosα 0.89443, bw 335.41), t 60 (hs 97.08, ht 142.08, gk 1.9648), q 59, W 2999 between
// 200 mm stair beams (B0 2599). M = (1.2·1.9648 + 1.4·17.7)·2.599²/8 = 22.9138 kN·m, strip αs 0.37950,
// As 1507.69: 0.16 % above d20@70's 1505.32, the most any bar gives (d18@70 1219.31). The rectangle
// holds at d20's as 30 (h0 108.54, αs 0.3394): the tread is not over-reinforced.
TEST(BeamStairCalc, TreadAreaBeyondEveryBarLeavesNoScheme) {
    CBeamStairParam p = DefaultStair();
    p.strConcreteLevel = "C40";
    p.w = 2999;
    p.t = 60;
    p.h3 = 700;
    p.lv = 59;
    p.Calculate();
    EXPECT_NEAR(p.Mmax1 / 1e6, 22.9138, 1e-4);
    EXPECT_NEAR(p.TDBSteelAs, 1507.69, 0.01);
    EXPECT_EQ(p.bTDBSteelBig, 0);
    EXPECT_EQ(p.nTDBSchemeNum, 0);
}

// A tread designed as it always was keeps its area and bars: b 260, h 150, t 80, as1 25, C20, q 3.5,
// qm 1.0, W 2800 between 200 mm stair beams (B0 2400). cosα 0.86619, ht 167.359, gk = 0.41 + 1.08783 +
// 0.12007 = 1.61790, Pb = 1.2·1.61790 + 1.4·0.91 = 3.21548, M = Pb·2.4²/8 = 2.31515 kN·m; strip 300.17 ×
// 104.96 under 9.6: αs 0.072923, γs 0.96210, As = M/(γs·hs·210) = 109.17 (above ρmin·b·ht = 102.57),
// d8@100 (150.88; d6@80 gives 106.10, d8@90 167.64 is above 1.5·As); the rectangle at h0 = 167.359 −
// 25/0.86619 = 138.50 has αs 0.0484.
TEST(BeamStairCalc, TreadWithinItsSectionKeepsItsDesign) {
    CBeamStairParam p = DefaultStair();
    p.strConcreteLevel = "C20";
    p.b = 260;
    p.t = 80;
    p.lm = 1.0;
    p.lv = 3.5;
    p.w = 2800;
    p.Calculate();
    EXPECT_EQ(p.bTDBSteelBig, 0);
    EXPECT_FALSE(p.IsTreadOverReinforced());
    EXPECT_NEAR(p.Mmax1, 2315145.5, 0.5);
    EXPECT_NEAR(p.TDBSteelAs, 109.17, 0.01);
    EXPECT_EQ(p.m_dTreadAs, 25);
    EXPECT_EQ(p.shpbar6_Dia, 8);
    EXPECT_EQ(p.shpbar6_Int, 100);
}

TEST(BeamStairCalc, SectionAndBarLimits) {
    // 200 mm web, 20 mm bars: three bars at most (175/45), the second limit allowing four (170/40).
    CBeamStairParam p = DefaultStair();
    p.XLSteelAs = 900;
    p.MakeMidSchemes();
    for (int i = 0; i < p.nXLSchemeNum; i++) {
        if (p.XLScheme[i].Dia == 20) {
            EXPECT_LE(p.XLScheme[i].Int, 3);
        }
    }
    // h3 below 300 lets HPB235 start at 8 mm.
    p.h3 = 280;
    p.XLSteelAs = 100;
    p.MakeMidSchemes();
    ASSERT_GT(p.nXLSchemeNum, 0);
    EXPECT_EQ(p.XLScheme[0].Dia, 8);
    // Shear: hw/b3 = 4 exactly gives 0.25·βc·fc·b3·h0, 6 gives 0.2 through the interpolation; a
    // shear equal to the limit passes, one above it fails.
    struct Case {
        double h3, factor;
    } cases[] = {{870, 0.25}, {1270, 0.2}};  // h0 − t = 800 and 1200 over b3 200
    for (const Case& c : cases) {
        CBeamStairParam s;
        s.h3 = c.h3;
        const double Vlimit = c.factor * 14.3 * 200 * (c.h3 - 30);
        s.beamVmax = Vlimit;
        s.CalShearSteel();
        EXPECT_EQ(s.bXLJMFail, 0) << c.h3;
        EXPECT_GT(s.XLGJSteelAs, 0) << c.h3;
        s.beamVmax = Vlimit * 1.001;
        s.CalShearSteel();
        EXPECT_EQ(s.bXLJMFail, 1) << c.h3;
        EXPECT_EQ(s.XLGJSteelAs, 0) << c.h3;
    }
    // Vc equal to V gives the minimum stirrups.
    CBeamStairParam v;
    v.beamVmax = 0.7 * 1.43 * 200 * 270;
    v.CalShearSteel();
    EXPECT_NEAR(v.XLGJSteelAs, 0.24 * 1.43 * 200 / 210, 1e-12);
}

// αs,max = ξb·(1 − 0.5·ξb) with ξb = β1/(1 + fy/(Es·εcu)): over C30 0.42548 for HPB235, 0.39875 for
// HRB335, 0.38367 for HRB400; over C80 (β1 0.74, εcu 0.003) 0.35555 for HRB400.
TEST(BeamStairCalc, LimitOfTheSectionFollowsTheGrades) {
    CBeamStairParam p;
    EXPECT_NEAR(p.AlphaSMax("HPB235"), 0.425484, 1e-6);
    EXPECT_NEAR(p.AlphaSMax("HRB335"), 0.39875, 1e-9);
    EXPECT_NEAR(p.AlphaSMax("HRB400"), 0.383668, 1e-6);
    p.strConcreteLevel = "C80";
    EXPECT_NEAR(p.AlphaSMax("HRB400"), 0.355547, 1e-6);

    // The defaults' flanged mid-span section (bf' 550, o 350, t 40, h0 270, α1·fc 14.3) at αs = 0.39:
    // M = 14.3·350·40·250 + 0.39·14.3·200·270² = 131.36 kN·m, over-reinforced with HRB400 only.
    const struct {
        const char* grade;
        int big;
    } kCases[] = {{"HRB335", 0}, {"HRB400", 1}, {"RRB400", 1}, {"HPB235", 0}};
    for (const auto& c : kCases) {
        CBeamStairParam s = DefaultStair();
        s.strSteelLevel = c.grade;
        s.l1 = 3300;
        s.Mmax2 = 131.362;
        s.CalMidSteel();
        EXPECT_EQ(s.bXLSteelBig, c.big) << c.grade;
    }
}

TEST(BeamStairCalc, OverReinforcementLeavesEmptySchemesThatFailWithoutDividing) {
    // A stair beam far too small for a long heavy flight.
    CBeamStairParam p = Stair(3, 0, 40, 3000, 3000);
    p.h3 = 150;
    p.t = 40;
    p.lv = 50;
    p.Calculate();
    EXPECT_EQ(p.bXLSteelBig, 1);
    EXPECT_EQ(p.XLSteelAs, 0);
    EXPECT_EQ(p.nXLSchemeNum, 0);
    EXPECT_EQ(p.shpbar1_Dia, 0);
    EXPECT_EQ(p.XLSteelAsReal, 0);
    EXPECT_EQ(p.bPassed, 0);
    EXPECT_EQ(p.m_bBeamCrackOK, 0);
    EXPECT_TRUE(std::isfinite(p.XLKZHWY));
}

// The slab strip of the defaults, one tread strip throughout, with d6@80: bw 335.41, hs 87.08,
// h0 62.08; gk 1.79707 + qk 2.5·0.3 = 0.75 kN/m over 1.4 m gives Mk 0.62403, Mq 0.53216 kN·m;
// As 118.54, σsk 97.464, Ate 0.5·335.41·87.08 = 14604, ρte 0.8117 % (1 % for the crack width),
// ψ −0.2405 → 0.2 for both checks, deq 6/0.7 = 8.5714 (plain bars), Es 2.1e5: ωmax 0.020774 mm; deflection αE 7, ρ 0.5693 %, Bs 143.396, B 77.395 kN·m², f 1.6462 mm against 1400/200.
TEST(BeamStairCalc, SlabStripChecksOfTheDefaults) {
    CBeamStairParam p = DefaultStair();
    p.Calculate();
    const StairSlabCheck c = StairSlabEvaluate(p.GetSlabCase());
    EXPECT_NEAR(c.dAreaS, 118.544, 0.001);
    EXPECT_NEAR(c.dMk, 0.624033, 1e-6);
    EXPECT_NEAR(c.dMq, 0.532158, 1e-6);
    EXPECT_NEAR(c.dSigmaSk, 97.464, 0.001);
    EXPECT_NEAR(c.dAte, 14604.1, 0.1);
    EXPECT_NEAR(c.dRhoTe, 0.008117, 1e-6);
    EXPECT_NEAR(c.dPsiRaw, -0.2405, 1e-4);
    EXPECT_NEAR(c.dPsi, 0.2, 1e-12);
    EXPECT_NEAR(c.dDeq, 6 / 0.7, 1e-12);
    EXPECT_NEAR(c.dWmax, 0.020774, 1e-6);
    EXPECT_NEAR(c.dRho, 0.005693, 1e-6);
    EXPECT_NEAR(c.dBs, 143.396, 0.001);
    EXPECT_NEAR(c.dBl, 77.395, 0.001);
    EXPECT_NEAR(c.dFmax, 1.6462, 1e-4);
    EXPECT_NEAR(c.dF0, 7.0, 1e-12);
    EXPECT_EQ(p.m_bCrackOK, 1);
    EXPECT_EQ(p.m_bFlexOK, 1);
    EXPECT_NEAR(p.m_dL0, 1.4, 1e-12);
    // The tread's bars are HPB235 whatever the stair beam's are: plain (deq 6/0.7 still), Es 2.1e5.
    p.m_strSteelStypeVor = "带肋钢筋";
    p.strSteelLevel = "HRB335";
    p.SetStripAndMaterials();
    EXPECT_NEAR(StairSlabEvaluate(p.GetSlabCase()).dDeq, 6 / 0.7, 1e-12);
    EXPECT_DOUBLE_EQ(p.GetSlabCase().dEs5, 2.1);
    EXPECT_NEAR(StairSlabEvaluate(p.GetSlabCase()).dAlphaE, 7.0, 1e-12);
}

TEST(BeamStairCalc, ChosenSchemesSurviveACalculation) {
    CBeamStairParam p = DefaultStair();
    p.Calculate();
    p.bSchemeChosen = 1;
    p.shpbar1_Dia = 16;
    p.shpbar1_Int = 4;
    p.shpbar6_Dia = 8;
    p.shpbar6_Int = 150;
    p.Calculate();
    EXPECT_EQ(p.shpbar1_Dia, 16);
    EXPECT_EQ(p.shpbar1_Int, 4);
    EXPECT_EQ(p.shpbar6_Dia, 8);
    EXPECT_EQ(p.shpbar6_Int, 150);
    EXPECT_NEAR(p.XLSteelAsReal, M_PI * 64 * 4, 1e-9);
    // Without the flag the first candidates come back.
    p.bSchemeChosen = 0;
    p.Calculate();
    EXPECT_EQ(p.shpbar1_Dia, 10);
}

}  // namespace
