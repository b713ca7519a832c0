// The plate stair's calculation against worked values: the example with the defaults, the span and
// largest moment of every type (the moment against the strip's moment line sampled along the span),
// the bar areas and the scheme options, and the stored parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Printers.h"
#include "StairRows.h"
#include "host/VuskSave.h"
#include "mfc/person/InteractionLog.h"
#include "stair/StairBoardParam.h"
#include "TempStore.h"

namespace {

// Default example: C20 (fc 9.6), HPB235 (fy 210), type A, n 10, H 1500, L1 2000, t 100, b1 = b2 = 200.
TEST(StairBoardCalc, WorkedExampleWithTheDefaults) {
    CStairBoardParam p;
    p.Calculate();
    EXPECT_NEAR(p.m_dL0, 2.20, 1e-9);
    EXPECT_NEAR(p.m_dGk, 8.42, 0.005);
    EXPECT_NEAR(p.m_dMmax, 8.36, 0.005);
    EXPECT_NEAR(p.m_dAs1, 579.85, 0.01);
    EXPECT_NEAR(p.m_dAs23, 144.96, 0.01);
    EXPECT_EQ(p.m_bOverReinforced, 0);
    EXPECT_DOUBLE_EQ(p.m_dFc, 9600);
    EXPECT_DOUBLE_EQ(p.m_dFy, 210000);
    EXPECT_DOUBLE_EQ(p.m_dEs5, 2.1);

    // The options keep C20's cover of a slab, 20 mm (table 9.2.1), at as 25: bars up to 20 + 10/2 = 25,
    // 10 mm; 12 mm bars (26) and thicker are not offered.
    ASSERT_EQ(p.m_Options1.nCount, 4);
    const int kFirst1[][2] = {{10, 100}, {10, 110}, {10, 120}, {10, 130}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(p.m_Options1.aDiaSpace[i][0], kFirst1[i][0]) << i;
        EXPECT_EQ(p.m_Options1.aDiaSpace[i][1], kFirst1[i][1]) << i;
    }
    EXPECT_NEAR(p.m_Options1.aArea[0], 785.4, 0.05);
    ASSERT_EQ(p.m_Options23.nCount, 6);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(p.m_Options23.aDiaSpace[i][0], 6);
        EXPECT_EQ(p.m_Options23.aDiaSpace[i][1], 140 + 10 * i);
    }
    // The first choice: bars 1 and 5 the first bar-1 option, 2, 3 and 6 the first support option,
    // bar 4 the least of 10.1.8, max(15 %·785.4, 0.15 %·1000·100) = 150: 6 mm at 150 (188.5).
    const int kDia[6] = {10, 6, 6, 6, 10, 6};
    const int kSpace[6] = {100, 140, 140, 150, 100, 140};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(p.m_nBarDia[i], kDia[i]) << "bar " << i + 1;
        EXPECT_EQ(p.m_nBarSpace[i], kSpace[i]) << "bar " << i + 1;
    }
    // Lengths stay in mm.
    EXPECT_EQ(p.M_LN, 2000);
    EXPECT_EQ(p.M_T, 100);
}

// The bars keep C20's cover of a slab, 20 mm (table 9.2.1, c 20): HRB335 bars start at 10 mm, which
// need as 20 + 10/2 = 25. The defaults' span moment 8.36 kN·m at h0 75 gives As1 = 579.85·210/300 =
// 405.90 (ξ 0.16912), d10@130 (604.15); at as 25 it is kept, at 24.9 raised to 25 with the same design.
// The supports' 0.25·405.90 = 101.47 lie below every 10 mm option within half as much again, and the
// d12@200 that takes a small area needs 20 + 12/2 = 26: the supports' as goes to 26 in both.
TEST(StairBoardCalc, SpanAndSupportBarsKeepTheirCover) {
    for (double dAs : {25.0, 24.9}) {
        SCOPED_TRACE(dAs);
        CStairBoardParam p;
        p.M_STRSTEEL = "HRB335";
        p.M_AS = dAs;
        ASSERT_EQ(p.Calculate(), TRUE);
        EXPECT_EQ(p.m_dBarsAs[0], 25);
        EXPECT_EQ(p.m_nBarsAsDia[0], dAs < 25 ? 10 : 0);
        EXPECT_NEAR(p.m_dAs1, 405.90, 0.01);
        EXPECT_EQ(p.m_nBarDia[0], 10);
        EXPECT_EQ(p.m_nBarSpace[0], 130);
        EXPECT_EQ(p.m_dBarsAs[1], 26);
        EXPECT_EQ(p.m_nBarsAsDia[1], 12);
        EXPECT_NEAR(p.m_dAs23, 101.47, 0.01);
        EXPECT_EQ(p.m_nBarDia[1], 12);
        EXPECT_EQ(p.m_nBarSpace[1], 200);
        EXPECT_FALSE(p.HasBarsOffCover());
        CWordObject report;
        p.CalStairBoard(&report);
        const std::vector<StairRow> rows = StairRows(report);
        const CString strTyped = dAs < 25 ? "24.9" : "25";
        const CString strRaised = "\t\t2、3号钢筋保护层(规范9.2.1)：a~s~' = max(d,c~min~,c)+d/2 = max(12,20,20)+12/2 = 26 mm > " +
                                  strTyped + " mm\n\t\t所以a~s~'加大为26 mm，h~0~' = t－a~s~' = 100－26 = 74 mm\n";
        EXPECT_GE(FindRow(rows, strRaised), 0);
        EXPECT_EQ(FindRow(rows, "1号钢筋保护层") >= 0, dAs < 25);
        // The short report's results name the supports' as.
        CWordObject brief;
        p.WriteShortReport(&brief);
        const CString strSupportAs = "\t\ta~s~ = 26 mm，h~0~ = 74 mm(钢筋保护层规范9.2.1，a~s~由" + strTyped + " mm加大)\n";
        EXPECT_GE(FindRow(StairRows(brief), strSupportAs), 0);
    }
}

// The strip's moment at x (m from the upper support) from statics alone, for the segment loads.
struct Strip {
    double a3, Lf, a2, Pl, Pn;
    double Load(double x) const { return x < a3 || x > a3 + Lf ? Pl : Pn; }
    double L0() const { return a3 + Lf + a2; }
    // The largest moment, sampled at a millimetre.
    double MaxMoment() const {
        const double L = L0();
        // The left reaction from the moment about the right support.
        const double first = Pl * a3 * (L - a3 / 2), flight = Pn * Lf * (a2 + Lf / 2), last = Pl * a2 * a2 / 2;
        const double Rl = (first + flight + last) / L;
        double best = 0, shear = Rl, moment = 0;
        const double dx = 1e-4;
        for (double x = 0; x < L; x += dx) {
            moment += shear * dx - Load(x) * dx * dx / 2;
            shear -= Load(x) * dx;
            best = std::max(best, moment);
        }
        return best;
    }
};

// Design loads of the example's materials: flight from the slope, landing flat (t = 0.1 m).
double FlightLoad(const CStairBoardParam& p) {
    const double h = p.M_H / p.M_N / 1000, b = p.M_LN / (p.M_N - 1) / 1000;
    const double cosA = b / std::hypot(b, h);
    const double Pk = (1 + h / b) * p.M_PM + 25 * (p.M_T / 1000 / cosA + h / 2) + 0.4 / cosA + p.M_PF;
    return std::max(1.35 * Pk + 0.98 * p.M_P, 1.2 * Pk + 1.4 * p.M_P);
}
double LandingLoad(const CStairBoardParam& p) {
    const double Pk = p.M_PM + 25 * p.M_T / 1000 + 0.4 + p.M_PF;
    return std::max(1.35 * Pk + 0.98 * p.M_P, 1.2 * Pk + 1.4 * p.M_P);
}

struct SpanCase {
    const char* name;
    int kind;
    double L1, L2, L3;
    double a3, Lf, a2;  // m
};

const SpanCase kSpans[] = {
    {"A", 1, 2000, 300, 300, 0, 2.2, 0},
    // B: no lower beam, one tread (0.2222 m) short of L1 + b1/2.
    {"B", 2, 2000, 300, 300, 0, 2.0 + 0.1 - 2.0 / 9, 0},
    {"C", 3, 2000, 300, 300, 0, 2.1, 0.4},
    {"D", 4, 2000, 300, 300, 0.4, 2.1, 0},
    {"E", 5, 2000, 300, 300, 0.4, 2.0, 0.4},
    // Zero shear on the long upper landing, then on the long lower landing.
    {"D, long landing", 4, 1000, 0, 4000, 4.1, 1.1, 0},
    {"C, long landing", 3, 1000, 4000, 0, 0, 1.1, 4.1},
};

// HPB235 bars are plain whatever the page's 受拉区纵向钢筋类别 says (νi 0.7, table 8.1.2-2); HRB335 bars
// called ribbed are ribbed.
TEST(StairBoardCalc, PlainGradeIsPlainWhateverThePageSays) {
    CStairBoardParam p;
    p.m_strSteelStypeVor = "带肋钢筋";
    p.Calculate();
    EXPECT_EQ(p.GetSlabCase().strSurface, CString("光面钢筋"));
    EXPECT_NEAR(StairSlabEvaluate(p.GetSlabCase()).dDeq, p.m_nBarDia[0] / 0.7, 1e-12);
    p.M_STRSTEEL = "HRB335";
    EXPECT_EQ(p.GetSlabCase().strSurface, CString("带肋钢筋"));
}

TEST(StairBoardCalc, SpanAndLargestMomentOfEveryType) {
    for (const SpanCase& c : kSpans) {
        SCOPED_TRACE(c.name);
        CStairBoardParam p;
        p.M_STAIR_KIND = c.kind;
        p.M_LN = c.L1;
        p.M_LR = c.L2;
        p.M_LL = c.L3;
        p.Calculate();
        Strip strip{c.a3, c.Lf, c.a2, LandingLoad(p), FlightLoad(p)};
        EXPECT_NEAR(p.m_dL0, strip.L0(), 1e-9);
        EXPECT_NEAR(p.m_dMmax, strip.MaxMoment(), 2e-3);
    }
}

// Landings of 800 (L2) and 700 (L3) typed on every type: the span takes those the type has, L0 = L1 +
// its landings + (b1 + b2)/2 (type B one tread short of L1 + b1/2), and the parameters keep both for a
// type chosen later.
TEST(StairBoardCalc, MissingLandingsAreLeftOutOfTheSpanAndKept) {
    const struct {
        int kind;
        double L0;
    } kCases[] = {{1, 2.2}, {2, 2.0 + 0.1 - 2.0 / 9}, {3, 3.0}, {4, 2.9}, {5, 3.7}};
    for (const auto& c : kCases) {
        CStairBoardParam p;
        p.M_STAIR_KIND = c.kind;
        p.M_LR = 800;
        p.M_LL = 700;
        p.Calculate();
        EXPECT_NEAR(p.m_dL0, c.L0, 1e-9) << c.kind;
        EXPECT_EQ(p.M_LR, 800) << c.kind;
        EXPECT_EQ(p.M_LL, 700) << c.kind;
    }
}

TEST(StairBoardCalc, FixityReducesTheMomentAndTakesTheSpanAreaForTheSupports) {
    CStairBoardParam p;
    p.M_BUILDING = 1;
    p.Calculate();
    EXPECT_NEAR(p.m_dMmax, 0.8 * 8.36, 0.005);
    EXPECT_DOUBLE_EQ(p.m_dAs23, p.m_dAs1);
}

// Kind C with restrained ends, C35 (α1fc 16.7), HRB335 (ξb 0.55, αs,max 0.3988), t 120, typed as 25 and
// c 20: L0 = 4.5 + 0.8 + (0.25 + 0.3)/2 = 5.575 m and 0.8·M = 54.76 kN·m. The support bars, raised as
// far as a bar that gives the area at 100 mm, take d20 at as 20 + 10 = 30 (h0 90: αs = 54.76e6/(16.7e3·
// 90²) = 0.4048, over-reinforced). Every bar at every spacing down to 70 mm, each at its own as: d16 (as
// 28) and d18 (as 29) carry the span's 2755 mm² (h0 91: αs 0.3960, ξ 0.5439, As = 0.5439·16.7·1000·91/
// 300); the least steel is d18@90, 2827 mm², against d16@70's 2872. The span bars, which today's search
// designs (d16@70 heads their options at as 29), stay.
TEST(StairBoardCalc, SupportBarsOverReinforcedAtTheFirstBarTakeTheLeastSteelThatCarries) {
    CStairBoardParam p;
    p.M_STAIR_KIND = 3;
    p.M_BUILDING = 1;
    p.M_STRCONCRETE = "C35";
    p.M_STRSTEEL = "HRB335";
    p.M_N = 16;
    p.M_LN = 4500;
    p.M_H = 2800;
    p.M_LR = 800;
    p.M_T = 120;
    p.M_FB1 = 250;
    p.M_FB2 = 300;
    p.M_P = 5.0;
    p.M_PM = 2.0;
    p.M_PF = 0.2;
    p.m_dRq = 1.3;
    ASSERT_TRUE(p.Calculate());
    EXPECT_NEAR(p.m_dL0, 5.575, 1e-9);
    EXPECT_NEAR(p.m_dMmax, 54.76, 0.005);
    const double dXi = 1 - std::sqrt(1 - 2 * p.m_dMmax / (16700 * 0.091 * 0.091));
    EXPECT_NEAR(dXi, 0.5439, 5e-5);
    EXPECT_NEAR(p.m_dAs1, dXi * 16.7 * 1000 * 91 / 300, 0.01);
    EXPECT_NEAR(p.m_dAs1, 2755, 0.5);
    EXPECT_EQ(p.m_dBarsAs[0], 29);
    EXPECT_EQ(p.m_nBarDia[0], 16);
    EXPECT_EQ(p.m_nBarSpace[0], 70);
    EXPECT_EQ(p.m_dBarsAs[1], 29);
    EXPECT_EQ(p.m_nBarsAsDia[1], 18);
    EXPECT_NEAR(p.m_dAs23, p.m_dAs1, 1e-9);
    for (int nBar : {1, 2, 5}) {
        EXPECT_EQ(p.m_nBarDia[nBar], 18) << "bar " << nBar + 1;
        EXPECT_EQ(p.m_nBarSpace[nBar], 90) << "bar " << nBar + 1;
    }
    EXPECT_NEAR(p.m_Options23.aArea[0], 254.469 * 1000 / 90, 0.01);
    EXPECT_FALSE(p.HasBarsOffCover());
}

// The span line prints the span taken to the mm: type B L1 + b1/2 − b = 3.080 + 0.125 − 0.280 = 2.925 m
// (12 steps over 3080), C L1 + L2 + (b1 + b2)/2 = 2.8 + 0.6 + 0.205 = 3.605 m, E 2.4 + 0.6 + 0.7 +
// 0.205 = 3.905 m.
TEST(StairBoardCalc, SpanLineGivesTheSpanTakenToTheMillimetre) {
    const struct {
        int kind, n, L1, L2, L3, b1;
        const char* line;
    } kCases[] = {
        {2, 12, 3080, 0, 0, 250, "L~0~ = L~1~＋b~1~/2－b = 3.080＋0.250/2－0.280 = 2.925 m"},
        {3, 10, 2800, 600, 0, 210, "L~0~ = L~1~＋L~2~＋(b~1~＋b~2~)/2 = 2.800＋0.600＋(0.210＋0.200)/2 = 3.605 m"},
        {5, 10, 2400, 600, 700, 210,
         "L~0~ = L~1~＋L~2~＋L~3~＋(b~1~＋b~2~)/2 = 2.400＋0.600＋0.700＋(0.210＋0.200)/2 = 3.905 m"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kind);
        CStairBoardParam p;
        p.M_STAIR_KIND = c.kind;
        p.M_N = c.n;
        p.M_LN = c.L1;
        p.M_LR = c.L2;
        p.M_LL = c.L3;
        p.M_FB1 = c.b1;
        p.M_T = 120;  // a waist that carries the longest of them
        ASSERT_TRUE(p.Calculate());
        CWordObject report;
        p.CalStairBoard(&report);
        EXPECT_GE(FindRow(StairRows(report), c.line), 0);
    }
}

// A thin, long flight: M beyond α1fc·b·h0²·ξb(1 − ξb/2) gives no area and the calculation fails,
// without a message of its own (the input check tells it); there is nothing to report.
TEST(StairBoardCalc, OverReinforcedSectionFailsWithoutReports) {
    qelt::InteractionLog::Instance().Clear();
    CStairBoardParam p;
    p.M_LN = 6000;
    p.M_T = 60;
    EXPECT_FALSE(p.Calculate());
    EXPECT_EQ(p.m_bOverReinforced, 1);
    EXPECT_EQ(p.m_dAs1, 0);
    EXPECT_TRUE(qelt::InteractionLog::Instance().Entries().empty());
    EXPECT_FALSE(p.BuildWordC());
    EXPECT_FALSE(p.BuildWordS());
    EXPECT_EQ(p.wordC.GetRowCount(), 0);
    EXPECT_EQ(p.wordS.GetRowCount(), 0);
}

// ξb = β1/(1 + fy/(Es·εcu)) of the bar grade over C20 (β1 0.8, εcu 0.0033): 0.61395 for HPB235
// (Mu = 54·0.42548 = 22.976 kN·m on 1 m × 75 mm at α1fc 9600), 0.55 for HRB335 (21.533) and 0.51765
// for HRB400 (20.718). A rule of 0.544 for every ribbed grade (Mu 21.386) would pass HRB400 at 21 and
// refuse HRB335 at 21.45.
TEST(StairBoardCalc, LimitMomentFollowsTheGrade) {
    const struct {
        const char* grade;
        double M;
        int over;
    } kCases[] = {{"HPB235", 22.97, 0}, {"HPB235", 22.98, 1}, {"HRB335", 21.45, 0},
                  {"HRB335", 21.54, 1}, {"HRB400", 20.71, 0}, {"HRB400", 21.0, 1}};
    for (const auto& c : kCases) {
        CStairBoardParam p;
        p.M_STRSTEEL = c.grade;
        const double dArea = p.CalBarArea(c.M, 300000, 9600, 1100, 0.1, 0.075, 1.0, NULL);
        EXPECT_EQ(p.m_bOverReinforced, c.over) << c.grade << " " << c.M;
        EXPECT_EQ(dArea == 0, c.over == 1) << c.grade << " " << c.M;
    }
}

TEST(StairBoardCalc, BarAreaAtTheLimitMomentIsOverReinforced) {
    CStairBoardParam p;
    const double xib = 0.8 / (1 + 210 / (2.1e5 * 0.0033));
    const double dMu = 9600 * 0.075 * 0.075 * xib * (1 - 0.5 * xib);
    EXPECT_EQ(p.CalBarArea(dMu, 210000, 9600, 1100, 0.1, 0.075, 1.0, NULL), 0);
    EXPECT_EQ(p.m_bOverReinforced, 1);
    EXPECT_GT(p.CalBarArea(dMu * 0.999, 210000, 9600, 1100, 0.1, 0.075, 1.0, NULL), 0);
    EXPECT_EQ(p.m_bOverReinforced, 0);
}

// A small moment takes ρmin = max(0.2 %, 45·ft/fy %) over the whole section b·t, 1 m × 100 mm here:
// C20/HPB235 45·1.1/210 = 0.2357 % → 235.71 mm², C50/HPB235 45·1.89/210 = 0.405 % → 405.00,
// C20/HRB400 45·1.1/360 = 0.1375 %, so 0.2 % → 200.00.
TEST(StairBoardCalc, MinimumRatioOverTheWholeSection) {
    const struct {
        const char* concrete;
        const char* steel;
        double fy, a1fc, ft, area;
    } kCases[] = {{"C20", "HPB235", 210000, 9600, 1100, 235.714},
                  {"C50", "HPB235", 210000, 23100, 1890, 405.0},
                  {"C20", "HRB400", 360000, 9600, 1100, 200.0}};
    for (const auto& c : kCases) {
        CStairBoardParam p;
        p.M_STRCONCRETE = c.concrete;
        p.M_STRSTEEL = c.steel;
        EXPECT_NEAR(p.CalBarArea(0.5, c.fy, c.a1fc, c.ft, 0.1, 0.075, 1.0, NULL), c.area, 0.001) << c.concrete << c.steel;
    }
}

// n 5, L1 1200, H 750, t 150, C20, HPB235 (type A, b1 = b2 = 200): h 0.15, b 0.3, cosα 0.8944,
// L0 1.4; Pk = 2.55 + 25·(0.15/0.8944 + 0.075) + 0.4472 + 0.2 = 9.265, Pn = 1.35·9.265 + 1.4·0.7·2.5
// = 14.958 kN/m, M = Pn·1.4²/8 = 3.665 kN·m gives αs 0.02443, ξ 0.02474, 141.4 mm² on h0 125, below
// ρmin·b·t = 0.2357 %·1000·150 = 353.57 mm² (0.15 % gave 225).
TEST(StairBoardCalc, ShortThickFlightTakesTheMinimumRatio) {
    CStairBoardParam p;
    p.M_N = 5;
    p.M_LN = 1200;
    p.M_H = 750;
    p.M_T = 150;
    EXPECT_TRUE(p.Calculate());
    EXPECT_NEAR(p.m_dMmax, 3.665, 0.001);
    EXPECT_NEAR(p.m_dAs1, 353.571, 0.001);
    CWordObject report;
    p.CalStairBoard(&report);
    EXPECT_GE(FindRow(StairRows(report), "ρ~min~ = max{0.2%,45*f~t~/f~y~%} = 0.2357%"), 0);
}

struct OptionCase {
    const char* grade;
    double area;
    int count;
    int firstDia, firstSpace;
    int lastDia, lastSpace;
};

const OptionCase kOptions[] = {
    // 6 mm at 200 gives 141.37: the window up to 1.5·141.37 holds 6 mm at 140 to 200; 94 (below 2/3
    // of 141.4) finds nothing.
    {"HPB235", 141.37, 7, 6, 140, 6, 200},
    {"HPB235", 94, 1, 12, 200, 12, 200},
    // 20 mm at 100 (3141.59) just misses 3141.6: closer spacings down to 70 mm, 18 at 70 (3635.3) and
    // 80 (3180.9), 20 at 70 to 90 (4488.0 … 3490.7); 3579 (a 30 kN/m² flight) finds 18 at 70, 20 at
    // 70 and 80; 22 and 25 are not offered, so 5000 is beyond 20 at 70 and finds nothing.
    {"HPB235", 3141.6, 5, 18, 70, 20, 90},
    {"HPB235", 3579, 3, 18, 70, 20, 80},
    {"HPB235", 3000, 1, 20, 100, 20, 100},
    // 25 at 70 (7012.6) is the largest ribbed scheme.
    {"HRB335", 7000, 1, 25, 70, 25, 70},
    // The ribbed grades end at 25 mm, which follows 22: 18 at 100, 20 at 100 to 130, 22 at 110 to 150,
    // 25 at 140 to 200.
    {"HRB335", 2400, 17, 18, 100, 25, 200},
    {"冷拉钢筋", 150, 6, 6, 130, 6, 180},
};

TEST(StairBoardCalc, BarOptionsByGradeAndArea) {
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.area));
        CStairBoardParam p;
        p.M_STRSTEEL = c.grade;
        p.MakeBarOptions(2, c.area, 1000, 25);
        const StairBarOptionList& list = p.m_Options23;
        ASSERT_EQ(list.nCount, c.count);
        EXPECT_EQ(list.aDiaSpace[0][0], c.firstDia);
        EXPECT_EQ(list.aDiaSpace[0][1], c.firstSpace);
        EXPECT_EQ(list.aDiaSpace[c.count - 1][0], c.lastDia);
        EXPECT_EQ(list.aDiaSpace[c.count - 1][1], c.lastSpace);
        const bool bFallback = c.firstDia == 12 && c.firstSpace == 200;
        for (int i = 0; i < list.nCount && !bFallback; i++) {
            EXPECT_GE(list.aArea[i], c.area);
            EXPECT_LE(list.aArea[i], 1.5 * c.area);
        }
        EXPECT_EQ(list.aDiaSpace[c.count][0], 0);
    }
}

// Beyond the largest scheme of the grade (HPB235: 20 at 70, 4488.0) no bar is offered.
TEST(StairBoardCalc, NoSchemeReachesAnAreaBeyondTheLargestBar) {
    CStairBoardParam p;
    p.M_STRSTEEL = "HPB235";
    EXPECT_TRUE(p.MakeBarOptions(1, 4487, 1000, 25));
    EXPECT_FALSE(p.MakeBarOptions(1, 4489, 1000, 25));
    EXPECT_EQ(p.m_Options1.nCount, 0);
}

// 10.1.8: at least 15 % of the main bars and 0.15 % of the section, the least area of d6 to d12 at
// 250 mm or closer; the largest (d12@100) where none reaches the need.
TEST(StairBoardCalc, DistributionBarMeetsTenOneEight) {
    const struct {
        double main, t, need;
        int dia, space;
    } kCases[] = {
        {785.40, 100, 150.00, 6, 150},    // d10@100 main: 0.15 %·100·1000 governs; d6@150 188.5
        {1130.97, 150, 225.00, 8, 200},   // d8@200 251.3 below d6@100 282.7
        {2010.62, 200, 301.59, 10, 250},  // 15 % of d16@100 governs; d10@250 314.2 below d8@150 335.1
        {753.98, 80, 120.00, 6, 200},     // d6@200 141.4 (d6@250 113.1 falls short)
        {10000, 100, 1500.00, 12, 100},   // no scheme: d12@100, 1131
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(StairDistributionNeed(c.main, c.t), c.need, 0.01) << c.main;
        int nDia = 0, nSpace = 0;
        StairDistributionBar(StairDistributionNeed(c.main, c.t), nDia, nSpace);
        EXPECT_EQ(nDia, c.dia) << c.main;
        EXPECT_EQ(nSpace, c.space) << c.main;
    }
}

// A value that is not a finite int never becomes one: no tread width without steps, no picture
// height from an empty world window.
TEST(StairBoardCalc, NonFiniteValuesAreNotCutToInts) {
    EXPECT_EQ(StairTruncate(std::nan("")), 0);
    EXPECT_EQ(StairTruncate(HUGE_VAL), 0);
    EXPECT_EQ(StairTruncate(-1e12), 0);
    EXPECT_EQ(StairTruncate(-7.9), -7);
}

TEST(StairBoardCalc, ALaterCalculationKeepsTheChosenBars) {
    CStairBoardParam p;
    p.Calculate();
    p.m_nBarDia[0] = 14;
    p.m_nBarSpace[0] = 180;
    p.M_LN = 3000;
    p.Calculate();
    EXPECT_EQ(p.m_nBarDia[0], 14);
    EXPECT_EQ(p.m_nBarSpace[0], 180);
    EXPECT_EQ(p.m_nBarSpace[3], 150);
}

// Stored under the host base's prefix, "/M_H" and "/M_T" twice; read back unchanged.
TEST(StairBoardParam, StoresItsFieldsUnderTheBasePrefix) {
    TempStore store;
    CStairBoardParam fresh;
    EXPECT_TRUE(fresh.ReadParam("CVuskParam/"));
    EXPECT_EQ(fresh.strNumber, CString("LT-1"));
    EXPECT_EQ(fresh.M_STAIR_KIND, 1);
    EXPECT_EQ(fresh.M_STRSTEEL, CString("HPB235"));

    CStairBoardParam p;
    p.strNumber = "LT-7";
    p.M_STAIR_KIND = 5;
    p.M_N = 12;
    p.M_H = 1800;
    p.M_T = 120;
    p.M_DSACLE = 0.45;
    p.M_BUILDING = 1;
    p.M_STRCONCRETE = "C30";
    p.m_strSteelStypeVor = "带肋钢筋";
    p.m_dFlexibilityLim3 = 320;
    p.m_bIsCalRAL = 0;
    EXPECT_TRUE(p.WriteParam("CVuskParam/"));

    int nSteps = 0;
    EXPECT_TRUE(CVuskSave::GetValue("CVuskParam//M_N", nSteps, 0));
    EXPECT_EQ(nSteps, 12);
    double dValue = 0;
    EXPECT_FALSE(CVuskSave::GetValue("CStairBoardParam//M_N", dValue, 0));

    CStairBoardParam back;
    back.ReadParam("CVuskParam/");
    EXPECT_EQ(back.strNumber, CString("LT-7"));
    EXPECT_EQ(back.M_STAIR_KIND, 5);
    EXPECT_EQ(back.M_N, 12);
    EXPECT_EQ(back.M_H, 1800);
    EXPECT_EQ(back.M_T, 120);
    EXPECT_EQ(back.M_DSACLE, 0.45);
    EXPECT_EQ(back.M_BUILDING, 1);
    EXPECT_EQ(back.M_STRCONCRETE, CString("C30"));
    EXPECT_EQ(back.m_strSteelStypeVor, CString("带肋钢筋"));
    EXPECT_EQ(back.m_dFlexibilityLim3, 320);
    EXPECT_EQ(back.m_bIsCalRAL, 0);
}

TEST(StairBoardParam, RestoringDefaultsKeepsTheRunsBars) {
    CStairBoardParam p;
    p.M_N = 14;
    p.Calculate();
    const int nCount = p.m_Options1.nCount;
    const int nDia = p.m_nBarDia[0];
    p.InitDefaultParam();
    EXPECT_EQ(p.M_N, 10);
    EXPECT_EQ(p.m_Options1.nCount, nCount);
    EXPECT_EQ(p.m_nBarDia[0], nDia);
}

}  // namespace
