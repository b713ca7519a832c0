// The slab calculators' decision sequence, crack width and deflection, worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardServiceability.h"
#include "slab/rect/RectBoardCalculator.h"
#include "mfc/gdi/GdiApi.h"
#include "slab/rect/SlabDesignLoad.h"
#include "slab/rect/SlabReportParts.h"
#include "slab/rect/SlabSteps.h"

namespace {

// The defaults of a fresh slab: C20, HRB335, h 100, as 20, Qgk 7, Qqk 4, γG 1.2, γQ 1.4.
RectBoardInputs Slab(int top, int bottom, int left, int right, int lx, int ly, int kind = 0) {
    RectBoardInputs in{};
    in.nTop = top, in.nBottom = bottom, in.nLeft = left, in.nRight = right;
    in.nLength = lx, in.nWidth = ly, in.nThick = 100, in.nAs = 20, in.nBoardKind = kind;
    std::strcpy(in.szConcrete, "C20");
    std::strcpy(in.szSteelBar, "HRB335");
    in.dP = 0.002, in.dImpro = 1.0, in.dQgk = 7.0, in.dQqk = 4.0, in.dBS = 0.2, in.dWq = 1.0, in.dB = 1.8;
    in.nC = 15, in.nKindSteel = 1;
    in.dFleLim1 = 200, in.dFleLim2 = 250, in.dFleLim3 = 300;
    in.dMagnifyValue1 = in.dMagnifyValue2 = 1.0;
    in.dRg = 1.2, in.dRq = 1.4;
    in.dUserValue = 2.0;
    in.dCrackWidth = 0.3;
    return in;
}

const double kQ = 1.2 * 7 + 1.4 * 4;  // 14 kN/m²

struct StepCase {
    const char* name;
    RectBoardInputs slab;
    int status, method, span;
    double SlabMoments::*moment;
    double expected;  // N·mm per metre
};

RectBoardInputs WithPost(RectBoardInputs in) {
    in.nTopLeft = 1;
    return in;
}

RectBoardInputs Thick(RectBoardInputs in) {
    in.nThick = 250;
    return in;
}

const StepCase kSteps[] = {
    {"FourSimpleTable", Slab(1, 1, 1, 1, 6000, 4200), 1, 1, 4200, &SlabMoments::dMy,
     (0.0683 + 0.2 * 0.0296) * kQ * 4200.0 * 4200.0},
    {"LongSlabIsAStrip", Thick(Slab(1, 1, 1, 1, 9000, 4000)), 1, 0, 4000, &SlabMoments::dMy, kQ * 16e6 / 8},
    {"RatioAtTheLimitUsesTheTable", Slab(1, 1, 1, 1, 8000, 4000), 1, 1, 4000, &SlabMoments::dMx, -1},
    {"PlasticLongSlabUsesItsTable", Slab(1, 1, 1, 1, 9000, 4000, 1), 3, 0, 0, nullptr, 0},
    {"Cantilever", Thick(Slab(0, 2, 2, 2, 3000, 1500)), 1, -1, 1500, &SlabMoments::dTop, kQ * 1500.0 * 1500.0 / 2},
    // A propped strip's largest span moment: 9·q·l0²/128, at 3·l0/8 from the simply supported end.
    {"StripBetweenFreeEdges", Thick(Slab(2, 2, 0, 1, 4000, 6000)), 1, -2, 4000, &SlabMoments::dMx,
     kQ * 16e6 * 9 / 128},
    {"StripBetweenFreeEdgesFixedEnd", Thick(Slab(2, 2, 0, 1, 4000, 6000)), 1, -2, 4000, &SlabMoments::dLeft, kQ * 16e6 / 8},
    {"PostsWithoutACase", WithPost(Slab(1, 1, 1, 1, 5000, 4000)), 2, 0, 0, nullptr, 0},
    // Past the one-way ratio a strip across Ly would end at the free bottom edge: the free-edge table
    // takes the slab (Ly/Lx = 0.333 within its 0.3 … 2.0), l the free edge's 12000.
    {"FreeEndAcrossTheStripTakesTheTable", Thick(Slab(1, 2, 1, 1, 12000, 4000)), 1, 1, 12000, &SlabMoments::dMx, -1},
    // One free edge and no table (sides fixed and simple; the plastic tables have no free edge): no
    // strip across the shorter span. 5800 × 5000, left free, bottom and right fixed: a plate at ν 0.2
    // hogs 0.134·q·5² at the bottom and 0.081·q·5² at the right, the strip q·5²/8 and the minimum.
    {"OneFreeEdgeWithoutATable", Thick(Slab(1, 0, 2, 0, 5800, 5000)), 2, 0, 0, nullptr, 0},
    {"PlasticOneFreeEdge", Thick(Slab(2, 0, 0, 0, 4500, 6000, 1)), 2, 0, 0, nullptr, 0},
    // Between two free edges the plastic method takes the strip: 10.1.2's slab on two opposite edges.
    {"PlasticStripBetweenFreeEdges", Thick(Slab(2, 2, 0, 0, 4000, 6000, 1)), 1, 2, 4000, &SlabMoments::dLeft,
     kQ * 16e6 / 12},
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class DecisionSequence : public testing::TestWithParam<StepCase> {};

TEST_P(DecisionSequence, FindsTheMoments) {
    const StepCase& c = GetParam();
    CRectBoardCalculator calculator(c.slab);
    ASSERT_EQ(calculator.CalStrength(), c.status);
    if (c.status != 1) return;
    EXPECT_EQ(calculator.m_moment.GetMethod(), c.method);
    EXPECT_EQ(calculator.m_moment.GetSpan(), c.span);
    if (c.expected > 0) {
        EXPECT_NEAR(calculator.m_moments.*c.moment, c.expected, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Slabs, DecisionSequence, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecisionSequence, CantileverListAndZeroLoad) {
    CRectBoardCalculator cantilever(Thick(Slab(0, 2, 2, 2, 3000, 1500)));
    ASSERT_EQ(cantilever.CalStrength(), 1);
    SlabMomentList list;
    cantilever.GetMomentList(list);
    EXPECT_NEAR(list.M0y, kQ * 1500.0 * 1500.0 / 2, 1e-3);
    RectBoardInputs unloaded = Slab(1, 1, 1, 1, 6000, 4200);
    unloaded.dQgk = unloaded.dQqk = 0;
    // No load: the minimum ratio everywhere, 0.2 %·1000·100 = 200 mm², and no deflection.
    CRectBoardCalculator nothing(unloaded);
    ASSERT_EQ(nothing.CalStrength(), 1);
    int areas[6];
    nothing.GetAreas(areas);
    for (int area : areas) EXPECT_EQ(area, 200);
}

// GB 50009-2001 3.2.3: γG·gk + γQ·qk against 1.35·gk + 0.7·γQ·qk, the larger (strictly) governing;
// they meet at gk = 2.8·qk.
TEST(DesignLoad, BothCombinationsTheLargerGoverns) {
    const struct {
        double gk, qk, q;
        BOOL permanent;
    } cases[] = {
        {10, 2, 1.35 * 10 + 0.7 * 1.4 * 2, TRUE},   // 15.46 against 14.8
        {7, 4, 1.2 * 7 + 1.4 * 4, FALSE},           // 14.0 against 13.37
        {2.8, 1, 1.2 * 2.8 + 1.4, FALSE},           // 4.76 both
        {2.81, 1, 1.35 * 2.81 + 0.7 * 1.4, TRUE},   // 4.7735 against 4.772
        {0, 0, 0, FALSE},
    };
    for (const auto& c : cases) {
        const SlabDesignLoad load = GetSlabDesignLoad(1.2, 1.4, c.gk, c.qk);
        EXPECT_NEAR(load.dQ, c.q, 1e-12) << c.gk;
        EXPECT_EQ(load.bPermanent, c.permanent) << c.gk;
    }
    // The strip 9000 × 4000 simply supported under gk 10, qk 2: My = 15.46·4²/8 = 30.92 kN·m.
    RectBoardInputs in = Thick(Slab(1, 1, 1, 1, 9000, 4000));
    in.dQgk = 10, in.dQqk = 2;
    CRectBoardCalculator strip(in);
    ASSERT_EQ(strip.CalStrength(), 1);
    EXPECT_NEAR(strip.m_moments.dMy, 30.92e6, 1e-3);
}

// The bars parallel to a free edge carry the larger of the centre and the free edge's moment (ν 0.2:
// a quarter of the way from the 1/6 column to the 0.3 one), and the crack check takes it too.
// C30, HRB400, h 120, h0 100, gk 5, qk 3: q = 10.2 (1.35·5 + 0.98·3 = 9.69 is less).
TEST(FreeEdges, BarsAlongAFreeEdgeTakeTheLargerMoment) {
    const struct {
        const char* name;
        RectBoardInputs slab;
        double mx, my;  // coefficients of q·l² the bars are designed for
        int l;
    } cases[] = {
        // Top free, three edges simply supported, 4000²: centre 0.0768 + 0.25·0.0031 = 0.077575,
        // free edge 0.1083 + 0.25·0.0034 = 0.10915: Mx 17.813 kN·m, not 12.660. Across the free edge
        // the slab bends most 0.41·l from the opposite edge, not at the centre (0.0334): Lévy's series
        // gives 0.03425 there, the table of largest moments 0.0325 + 0.25·(0.0395 − 0.0325) = 0.03425.
        {"one free edge", Slab(2, 1, 1, 1, 4000, 4000), 0.10915, 0.03425, 4000},
        // Top and left free with a post between them, 4000²: centre 0.0674 + 0.25·0.0052 = 0.0687,
        // free edges 0.1158 + 0.25·0.0020 = 0.1163 both ways.
        {"two free edges and a post", WithPost(Slab(2, 1, 2, 1, 4000, 4000)), 0.1163, 0.1163, 4000},
        // Four posts, 3000 × 6000 (l 6000, ratio 0.5): centre x 0.0189 + 0.25·0.0025 = 0.019525,
        // free edge x 0.0592 − 0.25·0.0048 = 0.0580; y 0.1304 − 0.25·0.0003 = 0.130325 at the free edge.
        {"four posts", [] {
             RectBoardInputs in = Slab(2, 2, 2, 2, 3000, 6000);
             in.nTopLeft = in.nTopRight = in.nBottomLeft = in.nBottomRight = 1;
             return in;
         }(), 0.0580, 0.130325, 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectBoardInputs in = c.slab;
        in.nThick = 120;
        std::strcpy(in.szConcrete, "C30");
        std::strcpy(in.szSteelBar, "HRB400");
        in.dQgk = 5, in.dQqk = 3;
        CRectBoardCalculator calculator(in);
        ASSERT_EQ(calculator.CalStrength(), 1);
        const double scale = 10.2 * c.l * static_cast<double>(c.l);
        EXPECT_NEAR(calculator.m_moments.dMx, c.mx * scale, 1e-6 * scale);
        EXPECT_NEAR(calculator.m_moments.dMy, c.my * scale, 1e-6 * scale);
        calculator.ClearResults();
        ASSERT_EQ(calculator.CalCrack(), 1);
        SlabMoments crack;
        calculator.m_crack.GetMoments(crack);
        EXPECT_NEAR(crack.dMx, c.mx * 8 * c.l * static_cast<double>(c.l), 1e-6 * scale);
    }
    // The first slab's bars: αs = 17.813e6/(14.3·1000·100²) = 0.12457, ξ = 0.13347,
    // As = 14.3·1000·100·ξ/360 = 530 mm² (the centre moment alone gave 369).
    RectBoardInputs in = Slab(2, 1, 1, 1, 4000, 4000);
    in.nThick = 120;
    std::strcpy(in.szConcrete, "C30");
    std::strcpy(in.szSteelBar, "HRB400");
    in.dQgk = 5, in.dQqk = 3;
    CRectBoardCalculator calculator(in);
    ASSERT_EQ(calculator.CalStrength(), 1);
    EXPECT_EQ(calculator.m_nAreas[4], 530);
}

// The areas of the results are the ones both reports print: the nearest whole mm², after the
// amplification. A strip fixed all round across Ly (Lx 6000), h0 80, C20, HRB335, q 14: the
// support moment q·Ly²/12, αs = M/(9.6·1000·80²), ξ = 1 − √(1 − 2αs), As = 9.6·1000·80·ξ/300.
TEST(DecisionSequence, SupportAreaRoundedOnceAfterTheFactor) {
    const struct {
        int ly;
        double factor;  // support bars' amplification, 1 when off
        int area;
    } cases[] = {
        {2600, 1.0, 353},  // M 7.887 kN·m: As 352.94
        {2400, 1.0, 297},  // M 6.720: As 297.26
        {2400, 1.1, 327},  // 297.26·1.1 = 326.98, not 297·1.1 = 326.7 cut to 326
    };
    for (const auto& c : cases) {
        RectBoardInputs in = Slab(0, 0, 0, 0, 6000, c.ly);
        in.nMagnify2 = c.factor != 1.0;
        in.dMagnifyValue2 = c.factor;
        CRectBoardCalculator calculator(in);
        ASSERT_EQ(calculator.CalStrength(), 1);
        int areas[6];  // top, left, right, bottom support, x span, y span
        calculator.GetAreas(areas);
        EXPECT_EQ(areas[0], c.area) << c.ly << " " << c.factor;
        EXPECT_EQ(areas[3], c.area) << c.ly << " " << c.factor;
    }
}

// Picks each bar result for its area, as the parameter object does.
// The bars of the calculation, 8 mm and more, without the grade switch.
void PickSchemes(CRectBoardCalculator& calculator) { ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1); }

// A free edge deflects along itself: 8.2.1's stiffness is taken at its moment (the largest of the
// slab) with the bars along it, whichever side it lies on. C30 (ftk 2.01, Ec 3.0e4), HRB400 (Es 2.0e5),
// as 20, ν 0.2, gk 5, qk 3.5, ψq 0.5 (Mq = Mk·6.75/8.5), ρte of d8 bars floored at 0.01:
// - 4200 × 3000, h 140, top free, bottom fixed, sides simply supported: the free edge's 0.0609·8.5·4.2²
//   = 9.135 kN·m on the x bars, the long span's, which lie on the y bars d8@160 (the minimum 280 mm²)
//   at as 20 + (8 + 8)/2 = 28: Mx = 0.060921·10.9·4.2² = 11.714 kN·m at h0 112 asks αs 0.06530,
//   ξ 0.06759, As 301 (d8@160, 314; d10 at h0 111 asks 304, d10@200 392); σsk = 9.135e6/(0.87·112·314)
//   = 298.55, ψ 0.662, Bs 7.336e11, B 4.089e11 N·mm², f = 0.006846·8.5·4200⁴/B = 44.29 mm > 21 (the
//   coefficients of ratio 0.714 and ν 0.2 between the table's columns; 37.02 at h0 120; the centre's
//   1.681 kN·m on the y bars gave ψ 0.2 and 19.2).
// - the same slab turned a quarter (3000 × 4200, left free, right fixed): the same plate, the same
//   44.29 mm, on the y bars.
// - 3000 × 5400, h 120, top free: 0.1266·8.5·3² = 9.685 kN·m on d8@130 (the list's 386 mm²), h0 100:
//   σsk 288.3, ψ 0.647, Bs 7.03e11, B 3.918e11, f = 0.01381·8.5·3000⁴/B = 24.27 mm (the centre's 0.0975
//   gave 20.8).
// - four posts, 3000 × 6000, h 140: the free edges' larger moment, y's 0.130325·8.5·6², on the y bars
//   (at h 120 its 1851 mm² need d16 at as 15 + 8 = 24 for C30's cover, where ξ passes ξb).
TEST(FreeEdges, DeflectionTakesTheFreeEdgesMomentAndBars) {
    const struct {
        const char* name;
        RectBoardInputs slab;
        int thick;
        BOOL alongX;
        double mk;          // kN·m per metre
        double deflection;  // mm; 0: not checked
    } cases[] = {
        {"long edge free", Slab(2, 0, 1, 1, 4200, 3000), 140, TRUE, 9.135, 44.29},
        {"turned a quarter", Slab(1, 1, 2, 0, 3000, 4200), 140, FALSE, 9.135, 44.29},
        {"short edge free", Slab(2, 0, 1, 1, 3000, 5400), 120, TRUE, 9.685, 24.27},
        {"four posts", [] {
             RectBoardInputs in = Slab(2, 2, 2, 2, 3000, 6000);
             in.nTopLeft = in.nTopRight = in.nBottomLeft = in.nBottomRight = 1;
             return in;
         }(), 140, FALSE, 0.130325 * 8.5 * 36, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectBoardInputs in = c.slab;
        in.nThick = c.thick;
        std::strcpy(in.szConcrete, "C30");
        std::strcpy(in.szSteelBar, "HRB400");
        in.dQgk = 5, in.dQqk = 3.5, in.dWq = 0.5;
        CRectBoardCalculator calculator(in);
        ASSERT_EQ(calculator.CalStrength(), 1);
        PickSchemes(calculator);
        ASSERT_EQ(calculator.CalDeflection(), 1);
        EXPECT_EQ(calculator.SpansAlongX(), c.alongX);
        EXPECT_EQ(calculator.GetAs(), calculator.m_schemes[c.alongX ? SCHEME_XSPAN : SCHEME_YSPAN].nArea);
        EXPECT_NEAR(calculator.m_dMk * 1e-6, c.mk, 0.005);
        EXPECT_NEAR(calculator.m_dMq / calculator.m_dMk, 6.75 / 8.5, 1e-12);
        if (c.deflection > 0) {
            EXPECT_NEAR(calculator.m_dDeflection, c.deflection, 0.02);
        }
    }
    // The first slab's ψ by the hand values above.
    const double sigma = 9.135e6 / (0.87 * 112 * 314);
    const BoardPsi psi = CalBoardPsi(314, 140, 2.01, sigma);
    EXPECT_NEAR(psi.dPsi, 0.662, 5e-4);
}

// A cantilever fixed at the left takes its stiffness from the bars over the left edge, not from
// the smallest scheme a free edge is given.
TEST(SlabServiceability, CantileverDeflectsOnItsFixedEdgesBars) {
    RectBoardInputs in = Thick(Slab(2, 2, 0, 2, 1500, 3000));
    in.nAs = 30;  // bars up to 20 mm keep C20's cover of 20 mm there, the free edge's d8 among them
    CRectBoardCalculator calculator(in);
    ASSERT_EQ(calculator.CalStrength(), 1);
    PickSchemes(calculator);
    ASSERT_GT(calculator.m_schemes[SCHEME_TOP].nArea, 0);  // the free top edge's phantom scheme
    ASSERT_EQ(calculator.CalDeflection(), 1);
    EXPECT_EQ(calculator.GetAs(), calculator.m_schemes[SCHEME_LEFT].nArea);
    EXPECT_EQ(calculator.GetCase(), DEFLECT_CANTILEVER);
    EXPECT_NEAR(calculator.m_dMk, 11.0 * 1500.0 * 1500.0 / 2, 1e-6);
}

TEST(SlabServiceability, ChecksNeedAStrengthRun) {
    CRectBoardCalculator calculator(Slab(1, 1, 1, 1, 6000, 4200));
    EXPECT_EQ(calculator.CalDeflection(), 0);
    EXPECT_EQ(calculator.CalCrack(), 0);
    ASSERT_EQ(calculator.CalStrength(), 1);
    PickSchemes(calculator);
    EXPECT_EQ(calculator.CalCrack(), 1);
    EXPECT_EQ(calculator.GetBarsCover(POS_YSPAN), 20);  // C20's 20 of table 9.2.1 over the page's 15
    EXPECT_EQ(calculator.CalDeflection(), 1);
    EXPECT_EQ(calculator.GetCase(), DEFLECT_TABLE);
    EXPECT_DOUBLE_EQ(calculator.GetCoef(), 0.00727);
}

// A simply supported strip, worked by hand: l0 4000, h 100, as 20, As 523 (d10@150), C20 (ftk 1.54,
// Ec 2.55e4), HRB335 (Es 2.0e5), Qgk 7, Qqk 4, ψq 0.5: Mk = 11·4000²/8 = 22e6, Mq = 9·4000²/8 = 18e6.
TEST(SlabServiceability, DeflectionOfASimpleStrip) {
    const double dMk = 22e6, dMq = 18e6, h0 = 80, as = 523;
    const double sigma = dMk / (0.87 * h0 * as), rhoTe = as / 50000.0;
    const double psi = 1.1 - 0.65 * 1.54 / (rhoTe * sigma);
    const double bs = 2.0e5 * as * h0 * h0 / (1.15 * psi + 0.2 + 6 * (2.0e5 / 2.55e4) * (as / 80000.0));
    const double expected = 5 * 11.0 * std::pow(4000.0, 4) / (384 * bs * 22.0 / 40.0);
    EXPECT_NEAR(CalBoardDeflection(DEFLECT_SIMPLE, 4000, 100, 20, as, dMk, dMq, 1.54, 2.0e5, 2.55e4, 7, 4, 0),
                expected, 1e-9 * expected);
}

// ψ of the short-term stiffness takes ρte = As/(0.5·b·h) not below 0.01, as the crack width does.
// A 120 mm slab with d8@200 (251 mm², ρte = 0.0042), h0 = 100, C30 (ftk 2.01, Ec 3.0e4), Es 2.0e5,
// the table coefficient 0.00663 of a 4800 × 3600 slab simply supported all round (l0 3600, gk 4.5,
// qk 2.5): Mk = (0.0620 + 0.2·0.0317)·7·3.6² = 6.1998 kN·m, σsk = 6.1998e6/(0.87·100·251) = 283.91,
// ψ = 1.1 − 0.65·2.01/(0.01·283.91) = 0.6398 (0.2 from the unfloored ρte),
// Bs = 2e5·251·100²/(1.15·0.6398 + 0.2 + 6·6.667·0.00251) = 4.845e11 N·mm².
TEST(SlabServiceability, StiffnessTakesTheFlooredRhoTe) {
    const double mk = (0.0620 + 0.2 * 0.0317) * 7 * 3600.0 * 3600.0;
    const struct {
        const char* name;
        double mk, mq;
        double deflection;  // mm
    } cases[] = {
        // ψq 1.0: Mq = Mk, B = Bs/2 = 2.422e11, f = 0.00663·7·3600⁴/B.
        {"psiq 1.0", mk, mk, 32.18},
        // ψq 0.4: Mq = Mk·(4.5 + 0.4·2.5)/7, B = Bs·7/12.5 = 2.713e11.
        {"psiq 0.4", mk, mk * 5.5 / 7, 28.73},
        // A tenth of the moment: ψ = 1.1 − 1.3065/28.39 < 0.2 is held to 0.2 all the same,
        // Bs = 5.02e11/(0.23 + 0.2 + 0.1004) = 9.465e11, f = 0.00663·7·3600⁴/(Bs/2) (the load is not the moment's).
        {"psi at its bound", mk / 10, mk / 10, 16.47},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CalBoardDeflection(DEFLECT_TABLE, 3600, 120, 20, 251, c.mk, c.mq, 2.01, 2.0e5, 3.0e4, 4.5, 2.5,
                                       0.00663),
                    c.deflection, 0.005)
            << c.name;
    }
    const BoardPsi psi = CalBoardPsi(251, 120, 2.01, mk / (0.87 * 100 * 251));
    EXPECT_NEAR(psi.dRhoTeRaw, 251 / 60000.0, 1e-12);
    EXPECT_DOUBLE_EQ(psi.dRhoTe, 0.01);
    EXPECT_NEAR(psi.dPsi, 0.6398, 5e-5);
}

// That slab through the calculator: the design gives 240 mm² (ρmin 0.2 % of 120 mm) both ways,
// d8@200 (251); the deflection 32.18 mm exceeds l0/200 = 18 mm. Crack widths with deq = 8, ρte 0.01:
// y span (the short one, the outer layer at as 20, c = 15 taken as 20) σ = 283.91, ψ = 0.6398,
// w = 2.1·ψ·σ/2e5·(1.9·20 + 0.08·8/0.01) = 0.1946; x span on it at as 20 + (8 + 8)/2 = 28 (h0 92,
// c = 28 − 8/2 = 24): Mx = (0.0317 + 0.2·0.0620)·7·3.6² = 4.0008, σ = 199.14, ψ = 0.4439,
// w = 2.1·ψ·σ/2e5·(1.9·24 + 0.08·8/0.01) = 0.1017 (0.0759 at h0 100, c 20).
TEST(SlabServiceability, SimplySupportedSlabFailsItsDeflection) {
    RectBoardInputs in = Slab(1, 1, 1, 1, 4800, 3600);
    in.nThick = 120;
    std::strcpy(in.szConcrete, "C30");
    std::strcpy(in.szSteelBar, "HRB400");
    in.dQgk = 4.5, in.dQqk = 2.5;
    CRectBoardCalculator calculator(in);
    ASSERT_EQ(calculator.CalStrength(), 1);
    PickSchemes(calculator);
    ASSERT_EQ(calculator.m_schemes[SCHEME_YSPAN].nArea, 251);
    ASSERT_EQ(calculator.CalDeflection(), 1);
    EXPECT_NEAR(calculator.m_dDeflection, 32.18, 0.005);
    EXPECT_NEAR(calculator.GetAllowedDeflection(), 18.0, 1e-9);
    ASSERT_EQ(calculator.CalCrack(), 1);
    EXPECT_NEAR(calculator.m_crackWidths[4], 0.1946, 5e-5);  // y span
    EXPECT_NEAR(calculator.m_crackWidths[5], 0.1017, 5e-5);  // x span
}

// HPB235 bars are plain, HRB335 ones ribbed, whatever the page's 钢筋类别 says (νi 0.7, table 8.1.2-2): the slab above with
// HPB235 takes ρmin 45·1.43/210 = 0.3064 % (367.7 mm²) and its moment 386.4 mm² at h0 100, d8@130
// (386); the y span: σ = 6.19981e6/(0.87·100·386) = 184.616, ψ = 1.1 − 0.65·2.01/(0.01·184.616) =
// 0.39232, deq = 8/0.7, w = 2.1·ψ·σ/2.1e5·(1.9·20 + 0.08·11.4286/0.01) = 0.09374 (0.07388 with deq 8).
TEST(SlabServiceability, SurfaceComesFromTheGradeWhateverThePageSays) {
    for (int nKind : {0, 1}) {
        RectBoardInputs in = Slab(1, 1, 1, 1, 4800, 3600);
        in.nThick = 120;
        std::strcpy(in.szConcrete, "C30");
        std::strcpy(in.szSteelBar, "HPB235");
        in.dQgk = 4.5, in.dQqk = 2.5, in.nKindSteel = nKind;
        CRectBoardCalculator calculator(in);
        ASSERT_EQ(calculator.CalStrength(), 1);
        PickSchemes(calculator);
        ASSERT_EQ(calculator.m_schemes[SCHEME_YSPAN].nArea, 386) << nKind;
        EXPECT_FALSE(calculator.BarsRibbed()) << nKind;
        ASSERT_EQ(calculator.CalCrack(), 1);
        EXPECT_NEAR(calculator.m_crackWidths[4], 0.09374, 5e-5) << nKind;
    }
    // HRB335 is ribbed whatever the page says.
    RectBoardInputs in = Slab(1, 1, 1, 1, 4800, 3600);
    for (int nKind : {0, 1}) {
        in.nKindSteel = nKind;
        EXPECT_TRUE(CRectBoardCalculator(in).BarsRibbed()) << nKind;
    }
}

TEST(SlabServiceability, CrackWidthOfOneBarResult) {
    BoardReinScheme schemes[6] = {};
    schemes[1] = BoardReinScheme{10, 200, 392, CString()};  // x span, plain bars
    SlabMoments m{};
    m.dMx = 5e6;
    double widths[6];
    const double as[6] = {20, 20, 20, 20, 20, 20}, cover[6] = {70, 70, 70, 70, 70, 70};
    // σ = 5e6/(0.87·80·392) = 183.3; ρte = 392/50000 < 0.01 → 0.01; ψ = 1.1 − 0.65·1.54/(0.01·183.3) = 0.554;
    // deq = 10/0.7; w = 2.1·ψ·σ/Es·(1.9·65 + 0.08·deq/0.01).
    const double sigma = 5e6 / (0.87 * 80 * 392), psi = 1.1 - 0.65 * 1.54 / (0.01 * sigma);
    const double expected = 2.1 * psi * sigma / 2.1e5 * (1.9 * 65 + 0.08 * (10 / 0.7) / 0.01);
    ASSERT_EQ(CalBoardCrackWidth(100, 0, 1.54, 2.1e5, as, cover, m, schemes, widths, 1.0), 1);
    EXPECT_EQ(SlabCrackCover(70), 65);
    EXPECT_EQ(SlabCrackCover(15), 20);
    EXPECT_NEAR(widths[5], expected, 1e-12);
    EXPECT_DOUBLE_EQ(widths[4], 0.0);
    EXPECT_EQ(CalBoardCrackWidth(100, 0, 1.54, 2.1e5, as, cover, m, schemes, widths, expected * 0.99), 0);
}

}  // namespace

namespace {

TEST(SlabReport, PictureRowOrThrow) {
    CRectBoardCalculator calculator(Slab(1, 1, 1, 1, 6000, 4200));
    HBITMAP bitmap = CreateBitmap(40, 30, 1, 32, nullptr);
    CWordObject report;
    EXPECT_NE(calculator.WriteReportPicture(&report, bitmap), 0);
    EXPECT_EQ(report.GetRowCount(), 1);
    EXPECT_THROW(calculator.WriteReportPicture(nullptr, bitmap), int);
    EXPECT_EQ(report.GetRowCount(), 1);
    DeleteObject(bitmap);
}

struct ServiceCase {
    const char* name;
    RectBoardInputs slab;
    int deflectCase;
    double SlabMoments::*crackMoment;
    double crack;  // N·mm per metre under Qgk + Qqk = 11
};

void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }

RectBoardInputs Plastic(RectBoardInputs in) {
    in.nBoardKind = 1;
    return in;
}

const ServiceCase kService[] = {
    // Fixed at both ends across the short span by the span ratio: k/24 and case 0.
    {"FixedStripByRatio", Thick(Slab(1, 1, 0, 0, 4000, 9000)), DEFLECT_FIXED_FIXED, &SlabMoments::dMx,
     11.0 * 16e6 / 24},
    // A propped strip between free edges: the crack moment takes 9/128.
    {"ProppedStripBetweenFreeEdges", Thick(Slab(2, 2, 0, 1, 4000, 6000)), DEFLECT_FIXED_SIMPLE, &SlabMoments::dMx,
     11.0 * 16e6 * 9 / 128},
    // A plastic two-way slab deflects as its short strip between Left and Right.
    {"PlasticShortStrip", Plastic(Slab(0, 0, 1, 1, 4000, 6000)), DEFLECT_SIMPLE, nullptr, 0},
};

class ServiceSteps : public testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceSteps, CrackMomentsAndDeflectionCase) {
    const ServiceCase& c = GetParam();
    CRectBoardCalculator calculator(c.slab);
    ASSERT_EQ(calculator.CalStrength(), 1);
    PickSchemes(calculator);
    ASSERT_EQ(calculator.CalDeflection(), 1);
    EXPECT_EQ(calculator.GetCase(), c.deflectCase);
    calculator.CalCrack();
    if (c.crackMoment) {
        SlabMoments moments;
        calculator.m_crack.GetMoments(moments);
        EXPECT_NEAR(moments.*c.crackMoment, c.crack, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Slabs, ServiceSteps, testing::ValuesIn(kService),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Lx 6000, Ly 4200 simply supported all round, h 100, c 15, gk 3, qk 2: q = 1.2·3 + 1.4·2 = 6.4,
// My = (0.0683 + 0.2·0.0296)·6.4·4.2² = 8.379 kN·m, which d8 bars carry.
RectBoardInputs LightSlab(const char* pszConcrete, int nAs) {
    RectBoardInputs in = Slab(1, 1, 1, 1, 6000, 4200);
    std::strcpy(in.szConcrete, pszConcrete);
    in.nAs = nAs;
    in.dQgk = 3, in.dQqk = 2;
    return in;
}

// Table 9.2.1 in the design: d8 bars need as ≥ max(8, 20 up to C20 or 15 from C25, c 15) + 4, just
// held and just past it.
TEST(SlabCover, TypedAsHeldOrRaised) {
    const struct {
        const char* concrete;
        int nTyped;
        double dAs;  // the y span's design as
        int nAsDia, nArea, nSpacing;
        double dCover;
    } cases[] = {
        // 20 + 4 = 24 held: h0 76, αs = 8.379e6/(9.6·1000·76²) = 0.15111, ξ = 0.16467, As = 400 (d8@125,
        // 402); c = max(15, 20, 8).
        {"C20", 24, 24, 0, 400, 125, 20},
        // 23 raised to 24: the same design; c = 24 − 8/2.
        {"C20", 23, 24, 8, 400, 125, 20},
        // 15 + 4 = 19 under 20, held: h0 80, αs = 8.379e6/(14.3·1000·80²) = 0.09156, ξ = 0.09618, As = 367
        // (d8@130, 386); c 15.
        {"C30", 20, 20, 0, 367, 130, 15},
        // 18 raised to 19, h0 81: αs = 0.08931, ξ = 0.09370, As = 362 (d8@130); c = 19 − 4.
        {"C30", 18, 19, 8, 362, 130, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.concrete << " as " << c.nTyped);
        CRectBoardCalculator calculator(LightSlab(c.concrete, c.nTyped));
        ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1);
        EXPECT_EQ(calculator.GetDesignAs(POS_YSPAN), c.dAs);
        EXPECT_EQ(calculator.GetAsDia(POS_YSPAN), c.nAsDia);
        int areas[6];
        calculator.GetAreas(areas);
        EXPECT_EQ(areas[5], c.nArea);
        const BoardReinScheme& y = calculator.m_schemes[SCHEME_YSPAN];
        EXPECT_EQ(y.nDiameter, 8);
        EXPECT_EQ(y.nSpacing, c.nSpacing);
        EXPECT_EQ(calculator.GetBarsCover(POS_YSPAN), c.dCover);
        EXPECT_FALSE(calculator.HasSchemesOffCover());
    }
}

// Lx 3800, Ly 5900, h 90, as 20, c 15, top and left fixed, bottom and right simply supported, plastic
// with β 1.84, C30 (α1fc 14.3), HPB235 (fy 210, ξb 0.614), gk 9.05, qk 7.67. The left edge's 24.76
// kN·m/m has no scheme at 100 mm or wider at the typed as, and the bar that gives it at 100 mm
// over-reinforces the section at its own as. Every bar at its own as with spacings down to 70 mm: d14
// (as 22, h0 68: ξ 0.498, As 2307) gives at most 2198 at 70 mm; d18 (as 27, h0 63: ξ 0.643 > ξb)
// cannot; d16 at as max(16, 15, 15) + 8 = 24, h0 66: αs = 24.76e6/(14.3e3·66²) = 0.3975, ξ = 0.547,
// As = 14.3·1000·66·0.547/210 = 2459, and d16@80 gives 2513.
TEST(SlabCover, CloseSpacingWhereRaisingTheAsOverReinforces) {
    RectBoardInputs in = Slab(SLAB_FIXED, SLAB_SIMPLE, SLAB_FIXED, SLAB_SIMPLE, 3800, 5900, 1);
    in.nThick = 90;
    std::strcpy(in.szConcrete, "C30");
    std::strcpy(in.szSteelBar, "HPB235");
    in.nKindSteel = 0;
    in.dP = 0.00306;
    in.dB = 1.84;
    in.dQgk = 9.05, in.dQqk = 7.67, in.dWq = 0.4;
    CRectBoardCalculator calculator(in);
    ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1);
    EXPECT_NEAR(calculator.m_moments.dLeft, 24.76e6, 0.005e6);
    const double dXi = 1 - std::sqrt(1 - 2 * calculator.m_moments.dLeft / (14.3 * 1000 * 66 * 66));
    EXPECT_NEAR(dXi, 0.547, 5e-4);
    EXPECT_EQ(calculator.GetDesignAs(POS_LEFT), 24);
    EXPECT_EQ(calculator.GetAsDia(POS_LEFT), 16);
    EXPECT_NEAR(calculator.m_nAreas[1], 14.3 * 1000 * 66 * dXi / 210, 1);
    const BoardReinScheme& left = calculator.m_schemes[SCHEME_LEFT];
    EXPECT_EQ(left.nDiameter, 16);
    EXPECT_EQ(left.nSpacing, 80);
    EXPECT_EQ(left.nArea, 2513);
    EXPECT_EQ(calculator.GetLeastSpacing(POS_LEFT), SLAB_CLOSEST_SPACING);
    // The positions designed at the usual spacings keep them.
    for (int nPosition : {POS_XSPAN, POS_YSPAN, POS_TOP})
        EXPECT_EQ(calculator.GetLeastSpacing(nPosition), SLAB_USUAL_SPACING) << nPosition;
    EXPECT_GE(calculator.m_schemes[SCHEME_TOP].nSpacing, 100);
    // Its hinge lies past ξ 0.35, which the plastic rule names.
    EXPECT_NE(calculator.HingeXiText("").Find("左边支座塑性铰截面 ξ = 0.547 > 0.35"), -1);
}

// A square panel simply supported all round, 5000 x 5000, h 120, as 20, c 15, C30 (α1fc 14.3), HPB235
// (fy 210, ξb 0.614), gk 15, qk 10: M = (1 + 0.2)·0.0368·(1.2·15 + 1.4·10)·5² = 35.33 kN·m/m both ways,
// the y bars outside. Raised to d18 (as 25) for an area at 100 mm, they leave the x bars on them no bar
// that carries (d16 at 25 + (18 + 16)/2 = 42, h0 78: ξ 0.567, As 3009 against d16@70's 2872). Thinner
// outer bars at closer spacings carry both: d14 at as 22 (h0 98: ξ 0.3032, As = 14.3·1000·98·0.3032/210
// = 2023) by d14@75 (2052), and on them the x bars at 22 + (14 + 16)/2 = 37 (h0 83: ξ 0.4682, As 2646)
// by d16@75 (2681), the least steel of the pairs. At h 114 no pair carries.
TEST(SlabCover, BothLayersAtCloseSpacingWhereTheInnerFindsNoBars) {
    RectBoardInputs in = Slab(SLAB_SIMPLE, SLAB_SIMPLE, SLAB_SIMPLE, SLAB_SIMPLE, 5000, 5000);
    in.nThick = 120;
    std::strcpy(in.szConcrete, "C30");
    std::strcpy(in.szSteelBar, "HPB235");
    in.nKindSteel = 0;
    in.dP = 0.00307;
    in.dQgk = 15, in.dQqk = 10;
    CRectBoardCalculator calculator(in);
    ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1);
    EXPECT_NEAR(calculator.m_moments.dMx, 35.328e6, 1e3);
    EXPECT_NEAR(calculator.m_moments.dMy, 35.328e6, 1e3);
    const struct {
        int position, scheme, area, dia, spacing, schemeArea;
        double as, need;
    } kLayers[] = {{POS_YSPAN, SCHEME_YSPAN, 5, 14, 75, 2052, 22, 2023.4},
                   {POS_XSPAN, SCHEME_XSPAN, 4, 16, 75, 2681, 37, 2646.4}};
    for (const auto& layer : kLayers) {
        SCOPED_TRACE(layer.position);
        const BoardReinScheme& scheme = calculator.m_schemes[layer.scheme];
        EXPECT_EQ(scheme.nDiameter, layer.dia);
        EXPECT_EQ(scheme.nSpacing, layer.spacing);
        EXPECT_EQ(scheme.nArea, layer.schemeArea);
        EXPECT_DOUBLE_EQ(calculator.GetBarsAs(layer.position), layer.as);
        EXPECT_NEAR(calculator.m_nAreas[layer.area], layer.need, 1);
        EXPECT_EQ(calculator.GetLeastSpacing(layer.position), SLAB_CLOSEST_SPACING);
    }
    in.nThick = 114;
    CRectBoardCalculator thinner(in);
    EXPECT_EQ(thinner.DesignBars(SlabBarRules{8, 0, 12}), SLAB_OVER_REINFORCED);
}

// Bars chosen on the result page that need more than the design's as (d12 at C20: 20 + 6 = 26 over
// 24) read as not keeping their cover, and crack at their own as: Mk = 0.07422·5·4.2² = 6.546 kN·m on
// d12@200 (565) at h0 74: σ = 6.546e6/(0.87·74·565) = 179.97, ρte = 0.0113, ψ = 0.6078, ribbed deq 12,
// c 20: w = 2.1·ψ·σ/2e5·(1.9·20 + 0.08·12/0.0113) = 0.1412 (0.1345 at the design's h0 76).
// The x bars lie on them: designed on the y bars' d8 at as 24 + (8 + 8)/2 = 32 (Mx = 0.04326·6.4·4.2² =
// 4.884 kN·m at h0 68: αs 0.11002, ξ 0.11685, As 254, d8@180, 279), on d12 they need 26 + (12 + 8)/2 = 36
// and crack there: Mk 3.816 kN·m at h0 64, σ = 245.61, ρte 0.01, ψ = 0.6924, c = 36 − 4 = 32,
// w = 2.1·ψ·σ/2e5·(1.9·32 + 0.08·8/0.01) = 0.2229.
TEST(SlabCover, ChosenBarsThatNeedALargerAs) {
    CRectBoardCalculator calculator(LightSlab("C20", 24));
    ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1);
    ASSERT_EQ(calculator.GetLayers().nInner, POS_XSPAN);
    EXPECT_EQ(calculator.GetDesignAs(POS_XSPAN), 32);
    EXPECT_EQ(calculator.m_nAreas[4], 254);
    EXPECT_EQ(calculator.m_schemes[SCHEME_XSPAN].nArea, 279);
    EXPECT_FALSE(calculator.IsSchemeOffCover(POS_XSPAN));
    calculator.m_schemes[SCHEME_YSPAN] = BoardReinScheme{12, 200, 565, "HRB335"};
    EXPECT_TRUE(calculator.IsSchemeOffCover(POS_YSPAN));
    EXPECT_TRUE(calculator.IsSchemeOffCover(POS_XSPAN));
    EXPECT_EQ(calculator.GetBarsAs(POS_YSPAN), 26);
    EXPECT_EQ(calculator.GetBarsCover(POS_YSPAN), 20);
    EXPECT_EQ(calculator.GetBarsAs(POS_XSPAN), 36);
    EXPECT_EQ(calculator.GetBarsCover(POS_XSPAN), 32);
    ASSERT_EQ(calculator.CalCrack(), 1);
    EXPECT_NEAR(calculator.m_crackWidths[4], 0.1412, 5e-5);
    EXPECT_NEAR(calculator.m_crackWidths[5], 0.2229, 5e-5);
    EXPECT_EQ(calculator.OffCoverText(POS_YSPAN, "     "),
              "     钢筋d12保护层(规范9.2.1)需as≥26mm，大于计算所取as = 24mm，不满足规范要求\n");
    EXPECT_EQ(calculator.OffCoverText(POS_XSPAN, "     "),
              "     钢筋d8在内层，置于Y向钢筋d12之上需as≥36mm，大于计算所取as = 32mm，不满足规范要求\n");
}

// A cover that leaves a slab no room for bars: c 98 in h 100 (as 99, no load: the minimum 200 mm²)
// asks even 8 mm bars an as of 98 + 4 = 102; no result gets bars, each reads short, and the reports
// say why. Without outer bars the x bars are no inner layer on them.
TEST(SlabCover, CoverThatLeavesNoRoomForBars) {
    RectBoardInputs in = LightSlab("C20", 99);
    in.nC = 98;
    in.dQgk = in.dQqk = 0;
    CRectBoardCalculator calculator(in);
    ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1);
    EXPECT_EQ(calculator.m_schemes[SCHEME_YSPAN].nArea, 0);
    EXPECT_TRUE(calculator.IsSchemeShort(POS_YSPAN));
    EXPECT_TRUE(calculator.IsCoverTooThick(POS_YSPAN));
    EXPECT_EQ(calculator.GetLayers().nInner, -1);
    EXPECT_TRUE(calculator.IsCoverTooThick(POS_XSPAN));
    EXPECT_EQ(calculator.RaisedAsText(POS_XSPAN), "");
    EXPECT_EQ(calculator.CoverTooThickText("     "),
              "     钢筋保护层(规范9.2.1，c = 98mm)之下板厚h = 100mm放不下钢筋，请减小保护层厚度或加大板厚\n");
    CRectBoardCalculator held(LightSlab("C20", 24));
    ASSERT_EQ(held.DesignBars(SlabBarRules{8, 0, 12}), 1);
    EXPECT_FALSE(held.IsCoverTooThick(POS_YSPAN));
}

}  // namespace

namespace {

// The bottom bars in two layers: the short span's outer, the long span's (a one-way slab's
// distribution bars) on them at as = as of the outer bars + (d outer + d inner)/2, each diameter
// designed at its own as and the scheme of least excess taken. C20 (fc 9.6, cover 20), HRB335, h 100,
// as 20, q 14:
// - 6000 × 4200 simply supported: My = 0.07422·14·4.2² = 18.329 kN·m on the y bars d12@100 at as 26
//   (d12's own cover); Mx = 0.04326·14·4.2² = 10.683 kN·m: d8 at 36 (h0 64) asks 664 mm², more than
//   d8 gives; d10 at 37 (h0 63) 680 (d10@110, 713); d12 at 38 (h0 62) αs 0.28951, ξ 0.35117, 697
//   (d12@160, 706, the least excess); d14 at 39 715 (d14@200, 769).
// - 3700 × 4000, top fixed: Mx 7.233 kN·m on d8@140 at as 24; My 7.785 kN·m: d8 at 32 (h0 68) asks
//   423 (d8@110, 457), d10 at 33 (h0 67) αs 0.18065, ξ 0.20081, 431 (d10@180, 436), d12 at 34 439
//   (d12@200, 565).
// - a square takes the larger moment outer: simply supported all round both are equal and y is outer
//   (as the deflection takes y); fixed left and right, the x strip between the fixed edges carries
//   0.0285 + 0.2·0.0158 = 0.0317 against 0.0158 + 0.2·0.0285 = 0.0215 (the plate with two opposite edges
//   built in, ν 0 columns of the tables), and x is outer.
// - a one-way strip across Ly: its distribution bars on its span bars, between free edges as well; a
//   cantilever has one layer.
TEST(SlabLayers, InnerLayerOnTheOuterBars) {
    const struct {
        const char* name;
        RectBoardInputs slab;
        int nInner, nOuter;
        double dInnerAs;  // 0: not checked by hand
        int nArea, nDia, nSpacing;
    } cases[] = {
        {"long x", Slab(1, 1, 1, 1, 6000, 4200), POS_XSPAN, POS_YSPAN, 38, 697, 12, 160},
        {"long y", Slab(0, 1, 1, 1, 3700, 4000), POS_YSPAN, POS_XSPAN, 33, 431, 10, 180},
        {"square", Slab(1, 1, 1, 1, 4000, 4000), POS_XSPAN, POS_YSPAN, 0, 0, 0, 0},
        {"square fixed across x", Slab(1, 1, 0, 0, 4000, 4000), POS_YSPAN, POS_XSPAN, 0, 0, 0, 0},
        {"one-way", Thick(Slab(1, 1, 1, 1, 9000, 4000)), POS_XSPAN, POS_YSPAN, 0, 0, 0, 0},
        {"cantilever", Thick(Slab(0, 2, 2, 2, 3000, 1500)), -1, -1, 0, 0, 0, 0},
        {"strip between free edges", Thick(Slab(2, 2, 0, 1, 4000, 6000)), POS_YSPAN, POS_XSPAN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRectBoardCalculator calculator(c.slab);
        ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), 1);
        const SlabLayers& layers = calculator.GetLayers();
        EXPECT_EQ(layers.nInner, c.nInner);
        EXPECT_EQ(layers.nOuter, c.nOuter);
        if (c.nInner < 0) continue;
        const BoardReinScheme& inner = SlabSchemeAt(calculator.m_schemes, c.nInner);
        const BoardReinScheme& outer = SlabSchemeAt(calculator.m_schemes, c.nOuter);
        ASSERT_GT(inner.nDiameter, 0);
        const double dInnerAs = calculator.GetBarsAs(c.nOuter) + 0.5 * (outer.nDiameter + inner.nDiameter);
        EXPECT_EQ(calculator.GetDesignAs(c.nInner), dInnerAs);
        EXPECT_EQ(calculator.GetBarsAs(c.nInner), dInnerAs);
        EXPECT_EQ(calculator.GetBarsCover(c.nInner), dInnerAs - 0.5 * inner.nDiameter);
        EXPECT_FALSE(calculator.HasSchemesOffCover());
        if (c.dInnerAs == 0) continue;
        EXPECT_EQ(dInnerAs, c.dInnerAs);
        EXPECT_EQ(SlabAreaAt(calculator.m_nAreas, c.nInner), c.nArea);
        EXPECT_EQ(inner.nDiameter, c.nDia);
        EXPECT_EQ(inner.nSpacing, c.nSpacing);
        // The result page offers bars no thicker than those the layer was laid with.
        EXPECT_EQ(calculator.GetFittingDia(c.nInner), c.nDia);
    }
}

// An inner layer that no bar can carry stops the design as over-reinforced: 4800 × 3600 simply
// supported, C30 (fc 14.3, cover 15), HRB400 (ξb = 0.8/(1 + 360/(0.0033·2e5)) = 0.5176), q 8.9:
// My = 0.06834·8.9·3.6² = 7.883 kN·m on the y bars, Mx = 0.04410·8.9·3.6² = 5.087 kN·m on them. At h 58
// the y bars at as 20 (h0 38) ask αs 0.3817, ξ 0.5137, As 775, which d8 cannot give (718 at d8@70),
// and the x bars on d10 at 20 + (10 + 8)/2 = 29 (h0 29) ask αs 0.4230, ξ > ξb. At h 60 the y bars ask
// 703 at h0 40 (d10@110, 713), and the x bars find bars only closer than 100 mm: d8 at 29 (h0 31) asks
// αs 0.370, ξ 0.490, As 604, which d8@80 gives (628, d8@100 503); d10 at 30 (h0 30) αs 0.3952, ξ 0.5423
// > ξb. At h 65 they find bars at 100 mm or wider: y 581 at h0 45 (d10@130, 603), x d8 at 29 (h0 36)
// 470 (d8@100, 503), d10 at 30 (h0 35) αs 0.29038, ξ 0.35251, As 490 (d10@160, 490).
TEST(SlabLayers, InnerLayerThatNoBarCarries) {
    RectBoardInputs in = Slab(1, 1, 1, 1, 4800, 3600);
    in.nThick = 58;
    std::strcpy(in.szConcrete, "C30");
    std::strcpy(in.szSteelBar, "HRB400");
    in.dQgk = 4.5, in.dQqk = 2.5;
    CRectBoardCalculator calculator(in);
    EXPECT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), SLAB_OVER_REINFORCED);
    const struct {
        int thick, dia, spacing, area;
        double as;
    } kCases[] = {{60, 8, 80, 604, 29}, {65, 10, 160, 490, 30}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.thick);
        in.nThick = c.thick;
        CRectBoardCalculator thicker(in);
        ASSERT_EQ(thicker.DesignBars(SlabBarRules{8, 0, 12}), SLAB_DONE);
        EXPECT_EQ(thicker.GetDesignAs(POS_XSPAN), c.as);
        EXPECT_EQ(thicker.m_nAreas[4], c.area);
        EXPECT_EQ(thicker.m_schemes[SCHEME_XSPAN].nDiameter, c.dia);
        EXPECT_EQ(thicker.m_schemes[SCHEME_XSPAN].nSpacing, c.spacing);
    }
}

// The least pair of bottom layers where the outer one needs bars closer than 100 mm, against a search
// of every pair worked here by hand: each bar at its own as (max(typed, max(d, table 9.2.1's c, c) +
// d/2); the inner bars on the outer ones at least at their as + (d outer + d inner)/2), its area
// As = ξ·α1fc·1000·h0/fy (αs = M/(α1fc·1000·h0²), ξ ≤ ξb) and at least ρmin·1000·h, rounded, given by d
// at s (π·d²/4 to 0.1 mm², ·1000/s truncated) at every spacing from 200 down to 70 mm.
struct PairSlab {
    const char* name;
    RectBoardInputs slab;
    double fc, fy, xib, cover;  // N/mm², and table 9.2.1's c (mm)
    int total;                   // the least pair's steel, where worked by hand (0: not)
};

int PairArea(double dM, double dAs, const PairSlab& c) {
    const double dH0 = c.slab.nThick - dAs;
    const double dAlpha = dM / (c.fc * 1000 * dH0 * dH0);
    if (1 - 2 * dAlpha < 0) return -1;
    const double dXi = 1 - std::sqrt(1 - 2 * dAlpha);
    if (dXi > c.xib) return -1;
    const double dArea = std::max(dXi * c.fc * 1000 * dH0 / c.fy, c.slab.dP * 1000 * c.slab.nThick);
    return static_cast<int>(std::floor(dArea + 0.5));
}

int BarsArea(int nDia, int nSpacing) {
    const double dBar = std::floor(3.14159265358979 * nDia * nDia / 4 * 10 + 0.5) / 10;
    return static_cast<int>(dBar * 1000 / nSpacing);
}

// The least steel of every pair that carries both layers (0 where none does).
int LeastPair(const PairSlab& c, double dOuterM, double dInnerM) {
    const int kDias[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
    const int kSpacings[] = {70, 75, 80, 90, 100, 110, 120, 125, 130, 140, 150, 160, 180, 200};
    auto ownAs = [&](int d) { return std::max<double>(c.slab.nAs, std::max<double>({double(d), c.cover, double(c.slab.nC)}) + d / 2.0); };
    int nLeast = 0;
    for (int d1 : kDias) {
        const double dAs1 = ownAs(d1);
        const int nNeed1 = dAs1 < c.slab.nThick ? PairArea(dOuterM, dAs1, c) : -1;
        if (nNeed1 < 0) continue;
        for (int d2 : kDias) {
            const double dAs2 = std::max(ownAs(d2), dAs1 + (d1 + d2) / 2.0);
            const int nNeed2 = dAs2 < c.slab.nThick ? PairArea(dInnerM, dAs2, c) : -1;
            if (nNeed2 < 0) continue;
            for (int s1 : kSpacings)
                for (int s2 : kSpacings) {
                    const int a1 = BarsArea(d1, s1), a2 = BarsArea(d2, s2);
                    if (a1 >= nNeed1 && a2 >= nNeed2 && (nLeast == 0 || a1 + a2 < nLeast)) nLeast = a1 + a2;
                }
        }
    }
    return nLeast;
}

RectBoardInputs PairInputs(int lx, int ly, int h, int as, const char* concrete, const char* steel, double gk,
                           double qk, double rho) {
    RectBoardInputs in = Slab(SLAB_SIMPLE, SLAB_SIMPLE, SLAB_SIMPLE, SLAB_SIMPLE, lx, ly);
    in.nThick = h, in.nAs = as;
    std::strcpy(in.szConcrete, concrete);
    std::strcpy(in.szSteelBar, steel);
    in.nKindSteel = 0;
    in.dQgk = gk, in.dQqk = qk, in.dWq = 0.5, in.dP = rho;
    return in;
}

// 4500 × 7000 simply supported, h 118, as 25, c 15, C40 (fc 19.1), HPB235 (fy 210, ξb 0.614), gk 11.38,
// qk 15.59: the x bars outside, raised by their close search to d20@70 (4488) at 30 (max(20, 15) + 10);
// the y bars on them took d28@200 (3079) at 30 + (20 + 28)/2 = 54, where d16 at 30 + (20 + 16)/2 = 48 asks
// less: My at h0 70. d16@75 (2681) carries it, 7169 mm² in all against 7567. Slabs like it, thinner and
// thicker, of C25 (fc 11.9), C30 (fc 14.3) and C40, loaded from 0.7 to 1.1 times as much, whose outer
// layer took bars closer than 100 mm, each against the search; and the square slab of
// BothLayersAtCloseSpacingWhereTheInnerFindsNoBars.
TEST(SlabLayers, LeastPairWhereTheOuterLayerTookCloseBars) {
    auto slab = [](const char* name, int lx, int h, const char* concrete, double fc, double k, int total) {
        return PairSlab{name, PairInputs(lx, 7000, h, 25, concrete, "HPB235", 11.38 * k, 15.59 * k, 0.00367),
                        fc, 210, 0.614, 15, total};
    };
    const PairSlab kSlabs[] = {
        slab("4500 h 118 C40", 4500, 118, "C40", 19.1, 1.0, 7169),
        slab("4500 h 105 C40 x0.7", 4500, 105, "C40", 19.1, 0.7, 0),
        slab("4000 h 115 C40", 4000, 115, "C40", 19.1, 1.0, 0),
        slab("5000 h 125 C30 x0.8", 5000, 125, "C30", 14.3, 0.8, 0),
        slab("4000 h 110 C30 x0.8", 4000, 110, "C30", 14.3, 0.8, 0),
        slab("4000 h 130 C25", 4000, 130, "C25", 11.9, 1.0, 0),
        slab("5000 h 125 C40 x1.0", 5000, 125, "C40", 19.1, 1.0, 0),
        {"5000 square C30", PairInputs(5000, 5000, 120, 20, "C30", "HPB235", 15, 10, 0.00307), 14.3, 210, 0.614, 15, 0},
    };
    for (const PairSlab& c : kSlabs) {
        SCOPED_TRACE(c.name);
        CRectBoardCalculator calculator(c.slab);
        ASSERT_EQ(calculator.DesignBars(SlabBarRules{8, 0, 12}), SLAB_DONE);
        const SlabLayers& layers = calculator.GetLayers();
        ASSERT_GE(layers.nOuter, 0);
        const BoardReinScheme& outer = SlabSchemeAt(calculator.m_schemes, layers.nOuter);
        const BoardReinScheme& inner = SlabSchemeAt(calculator.m_schemes, layers.nInner);
        ASSERT_LT(outer.nSpacing, SLAB_USUAL_SPACING) << "the slab does not reach the close search";
        const double dOuterM = SlabMomentAt(calculator.m_moments, layers.nOuter);
        const double dInnerM = SlabMomentAt(calculator.m_moments, layers.nInner);
        const int nLeast = LeastPair(c, dOuterM, dInnerM);
        EXPECT_EQ(outer.nArea + inner.nArea, nLeast);
        if (c.total > 0) {
            EXPECT_EQ(nLeast, c.total);
        }
        // Each layer's bars give what their own as asks.
        const double dOuterAs = calculator.GetBarsAs(layers.nOuter), dInnerAs = calculator.GetBarsAs(layers.nInner);
        EXPECT_EQ(dInnerAs, dOuterAs + 0.5 * (outer.nDiameter + inner.nDiameter));
        EXPECT_GE(outer.nArea, PairArea(dOuterM, dOuterAs, c));
        EXPECT_GE(inner.nArea, PairArea(dInnerM, dInnerAs, c));
        EXPECT_FALSE(calculator.HasShortSchemes());
        EXPECT_FALSE(calculator.HasSchemesOffCover());
    }
}

}  // namespace
