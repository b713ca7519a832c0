// Wood–Armer design moments, the one-metre strip after GB 50010-2002, bar choice, crack width and
// stiffness, each against values worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "fea/Design.h"
#include "fea/Serviceability.h"

namespace {

using namespace qelt::fea;

struct TurnRow {
    const char* name;
    double mx, my, mxy, angle;
    BarMoments expected;
};

const TurnRow kTurns[] = {
    {"AlongXAndY", 10, -4, 3, 0, {10, -4, 3}},
    {"QuarterTurnSwaps", 10, -4, 3, 90, {-4, 10, -3}},
    // Pure twist at 45°: the principal moments ±m.
    {"PureTwistAt45", 0, 0, 5, 45, {5, -5, 0}},
    // 30°: m1 = 10·0.75 + 2·0.25 + 2·4·0.4330, m2 = 10·0.25 + 2·0.75 − 2·4·0.4330,
    // m12 = (2 − 10)·0.4330 + 4·0.5.
    {"ThirtyDegrees", 10, 2, 4, 30, {11.464102, 0.535898, -1.464102}},
};

void PrintTo(const TurnRow& row, std::ostream* os) { *os << row.name; }

class BarDirections : public testing::TestWithParam<TurnRow> {};

TEST_P(BarDirections, TurnTheMoments) {
    const TurnRow& row = GetParam();
    const BarMoments m = ToBarDirections(row.mx, row.my, row.mxy, row.angle);
    EXPECT_NEAR(m.m1, row.expected.m1, 1e-6);
    EXPECT_NEAR(m.m2, row.expected.m2, 1e-6);
    EXPECT_NEAR(m.m12, row.expected.m12, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Moments, BarDirections, testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

struct WoodArmerRow {
    const char* name;
    BarMoments m;
    DesignMoments expected;
};

const WoodArmerRow kWoodArmer[] = {
    {"PureTwist", {0, 0, 5}, {5, 5, 5, 5}},
    {"NoTwist", {10, -4, 0}, {10, 0, 0, 4}},
    {"SaggingBothWays", {10, 2, 3}, {13, 5, 0, 0}},
    // Top: m2 − |m12| = 4 > 0, so top2 = 0 and top1 = −(m1 − m12²/|m2|) = 2 + 16/8.
    {"TopOfOneDirection", {-2, 8, 4}, {2, 12, 4, 0}},
    // Bottom: m1 + |m12| = −4 < 0, so bottom1 = 0 and bottom2 = m2 + m12²/|m1| = 10 + 4/6.
    {"BottomOfOneDirection", {-6, 10, 2}, {0, 10.666667, 6.4, 0}},
    {"HoggingBothWays", {-10, -2, 3}, {0, 0, 13, 5}},
};

void PrintTo(const WoodArmerRow& row, std::ostream* os) { *os << row.name; }

class WoodArmerMoments : public testing::TestWithParam<WoodArmerRow> {};

TEST_P(WoodArmerMoments, MatchTheHandValues) {
    const DesignMoments d = WoodArmer(GetParam().m);
    const DesignMoments& e = GetParam().expected;
    EXPECT_NEAR(d.bottom1, e.bottom1, 1e-6);
    EXPECT_NEAR(d.bottom2, e.bottom2, 1e-6);
    EXPECT_NEAR(d.top1, e.top1, 1e-6);
    EXPECT_NEAR(d.top2, e.top2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, WoodArmerMoments, testing::ValuesIn(kWoodArmer),
                         [](const auto& info) { return std::string(info.param.name); });

// C25 (fc 11.9, ft 1.27, ftk 1.78, Ec 2.80·10⁴) with HRB335 (fy 300, ξb 0.550), h = 120, h0 = 100.
SlabSection C25Hrb335() {
    SlabSection s;
    s.thickness = 120.0, s.barCentroid = 20.0, s.cover = 15.0;
    s.fc = 11.9, s.ft = 1.27, s.ftk = 1.78, s.alpha1 = 1.0, s.xiB = 0.550, s.ec = 2.80e4;
    s.fy = 300.0, s.es = 2.0e5;
    return s;
}

struct StripRow {
    const char* name;
    double moment, minimumRatio, factor;
    double area;
    bool tooSmall;
};

// αs = M/(α1·fc·b·h0²), x = h0·(1 − √(1 − 2αs)), As = α1·fc·b·x/fy; the automatic minimum is
// max(0.2 %, 45·1.27/300 % = 0.19 %) of 1000 × 120.
const StripRow kStrips[] = {
    {"Flexure", 10.0, 0.0, 1.0, 348.656, false},
    {"MinimumGoverns", 2.0, 0.0, 1.0, 240.0, false},
    {"GivenMinimum", 2.0, 0.25, 1.0, 300.0, false},
    {"AreaFactor", 10.0, 0.0, 1.1, 383.522, false},
    // A factor below 1.0 lowers the flexural area (0.85 × 348.656) but never below ρmin·b·h; one
    // above 1.0 raises the minimum as well (1.2 × 240).
    {"AreaFactorBelowOne", 10.0, 0.0, 0.85, 296.358, false},
    {"AreaFactorBelowOneOnTheMinimum", 2.0, 0.0, 0.85, 240.0, false},
    {"AreaFactorAboveOneOnTheMinimum", 2.0, 0.0, 1.2, 288.0, false},
    {"NoMoment", 0.0, 0.0, 1.0, 240.0, false},
    // αs = 0.504: no x; the area at x = ξb·h0 = 55 mm with the flag.
    {"SectionTooSmall", 60.0, 0.0, 1.0, 2181.667, true},
};

void PrintTo(const StripRow& row, std::ostream* os) { *os << row.name; }

class Strip : public testing::TestWithParam<StripRow> {};

TEST_P(Strip, NeedsTheHandArea) {
    const StripRow& row = GetParam();
    SlabSection section = C25Hrb335();
    section.minimumRatio = row.minimumRatio;
    const StripDesign d = DesignStrip(row.moment, section, row.factor);
    EXPECT_NEAR(d.area, row.area, 1e-3);
    EXPECT_EQ(d.sectionTooSmall, row.tooSmall);
}

INSTANTIATE_TEST_SUITE_P(Moments, Strip, testing::ValuesIn(kStrips),
                         [](const auto& info) { return std::string(info.param.name); });

// The least ratio is 9.5.1's max(0.2 %, 45·ft/fy) at least, whatever the settings ask: HPB235 on C30
// (ft 1.43, fy 210) 0.306 %, 368 mm²/m of 1000 × 120, under a typed 0.2 or none; HRB335 on C25 0.2 %,
// 240 mm²/m, under a typed 0.15; HRB400 on C40 (ft 1.71, fy 360) 0.214 %; a larger typed one holds.
TEST(Strip, TakesTheLeastRatioOfTheCodeAtLeast) {
    const struct {
        double ft, fy, typed, ratio;
    } cases[] = {
        {1.43, 210.0, 0.2, 45.0 * 1.43 / 210.0}, {1.43, 210.0, 0.0, 45.0 * 1.43 / 210.0}, {1.27, 300.0, 0.15, 0.2},
        {1.27, 300.0, 0.25, 0.25},               {1.71, 360.0, 0.2, 45.0 * 1.71 / 360.0},
    };
    for (const auto& c : cases) {
        SlabSection section = C25Hrb335();
        section.ft = c.ft, section.fy = c.fy, section.minimumRatio = c.typed;
        const StripDesign d = DesignStrip(0.5, section, 1.0);
        EXPECT_NEAR(d.leastRatio, c.ratio, 1e-12) << c.fy << " " << c.typed;
        EXPECT_NEAR(d.area, c.ratio / 100.0 * 1000.0 * 120.0, 1e-9) << c.fy << " " << c.typed;
    }
    SlabSection hpb235 = C25Hrb335();
    hpb235.ft = 1.43, hpb235.fy = 210.0, hpb235.minimumRatio = 0.2;
    EXPECT_NEAR(DesignStrip(0.5, hpb235, 1.0).area, 367.7, 0.05);
}

// Bars at the slab's far face (as = h) have no lever arm: too small for any moment, and the least
// area 0.2 %·1000·120 = 240 mm²/m.
TEST(Strip, WithoutEffectiveDepthIsTooSmall) {
    SlabSection section = C25Hrb335();
    section.barCentroid = section.thickness;
    const StripDesign d = DesignStrip(1.0, section, 1.0);
    EXPECT_TRUE(d.sectionTooSmall);
    EXPECT_NEAR(d.area, 240.0, 1e-9);
}

struct BarsRow {
    const char* name;
    double required, leastDiameter, greatestSpacing;
    double mk, crackLimit;  // the row's characteristic moment (kN·m/m) and the allowed width (mm)
    BarChoice expected;
    double greatestDiameter = 32.0;
};

// The crack widths of the section below under Mk = 8 (by hand as in the serviceability test after
// the table): 8@140 0.1778, 8@130 0.1563, 10@200 0.1758, 10@190 0.1598, 8@100 0.0916,
// 10@100 0.0420 mm; of every bars that give 348.66 mm², 32@70 cracks least.
const BarsRow kBars[] = {
    // 8@150 gives 335.1 < 348.66; 8@140 gives 359.04, less than 10@200 (392.70).
    {"LeastAreaAbove", 348.656, 8, 200, 0, 0.3, {8, 140, 359.039, BarFit::Fits}},
    // No 8 mm bars: 10@200 is the least.
    {"LeastDiameter", 348.656, 10, 200, 0, 0.3, {10, 200, 392.699, BarFit::Fits}},
    // Up to 300 mm: 6@... are out (least 8), 8@300 gives 167.55.
    {"WideSpacing", 150.0, 8, 300, 0, 0.3, {8, 300, 167.552, BarFit::Fits}},
    // Nothing at 100 mm or more gives 10000 (32@100 8042.5): closer, 32@80 (10053.1) does.
    {"CloserWhereNothingWiderServes", 10000.0, 8, 200, 0, 0.3, {32, 80, 10053.096, BarFit::Fits}},
    {"NothingEnough", 12000.0, 8, 200, 0, 0.3, {32, 70, 11489.253, BarFit::TooLittleArea}},
    // Limits that leave no bars at all.
    {"NoBarsWithinTheLimits", 100.0, 40, 200, 0, 0.3, {0, 0, 0, BarFit::TooLittleArea}},
    {"NoSpacingWithinTheLimits", 100.0, 8, 60, 0, 0.3, {0, 0, 0, BarFit::TooLittleArea}},
    // 8@140 cracks 0.178 > 0.16: the next area up that keeps it, 8@130 (0.156).
    {"CrackWantsACloserSpacing", 348.656, 8, 200, 8, 0.16, {8, 130, 386.658, BarFit::Fits}},
    // Spacings of 100 mm only: 8@100 cracks 0.092 > 0.09, 10@100 0.042.
    {"CrackWantsALargerBar", 348.656, 8, 100, 8, 0.09, {10, 100, 785.398, BarFit::Fits}},
    {"CrackTooWideForEveryBar", 348.656, 8, 200, 8, 0.001, {32, 70, 11489.253, BarFit::CrackTooWide}},
    // Bars no thicker than a cover of 15 mm: 14@100 (1539.4) the most; 1233 needs 14@120 (1282.8),
    // not 16@160 (1256.6).
    {"NoThickerThanTheCover", 1233.0, 8, 200, 0, 0.3, {14, 120, 1282.817, BarFit::Fits}, 15.0},
    // 1602 is past 14@100: 12@70 (1615.7) gives it, less than 14@90 (1710.4); 2300 is past 14@70 (2199.1).
    {"CloserWithinTheCover", 1602.0, 8, 200, 0, 0.3, {12, 70, 1615.676, BarFit::Fits}, 15.0},
    {"NothingEnoughWithinTheCover", 2300.0, 8, 200, 0, 0.3, {14, 70, 2199.115, BarFit::TooLittleArea}, 15.0},
};

void PrintTo(const BarsRow& row, std::ostream* os) { *os << row.name; }

class Bars : public testing::TestWithParam<BarsRow> {};

TEST_P(Bars, AreTheLeastThatSufficeAndCrackWithinTheLimit) {
    const BarsRow& row = GetParam();
    const SlabSection section = C25Hrb335();
    const BarChoice c = ChooseBars([&](double) { return row.required; }, row.leastDiameter, row.greatestDiameter,
                                   row.greatestSpacing,
                                   [&](double d, double area) { return CrackWidth(row.mk, d, area, section); },
                                   row.crackLimit);
    EXPECT_EQ(c.diameter, row.expected.diameter);
    EXPECT_EQ(c.spacing, row.expected.spacing);
    EXPECT_NEAR(c.area, row.expected.area, 1e-3);
    EXPECT_EQ(c.fit, row.expected.fit);
}

INSTANTIATE_TEST_SUITE_P(Areas, Bars, testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

// The greatest spacing of a slab's bars (GB 50010-2002 10.1.5): 200 mm up to 150 mm thick, 1.5·h
// above (240 at 160 mm), 250 at most (from 167 mm).
TEST(Bars, NoFartherApartThanTheCodeAllows) {
    for (const auto& [thickness, spacing] : {std::pair{100.0, 200.0}, {150.0, 200.0}, {160.0, 240.0}, {200.0, 250.0}})
        EXPECT_NEAR(GreatestSpacing(thickness), spacing, 1e-9) << thickness;
}

// 8@140 (As 359.04) under Mk = 8: σsk = 8·10⁶/(0.87·100·359.04) = 256.11, ρte = 0.00598 → 0.01,
// ψ = 1.1 − 0.65·1.78/(0.01·256.11) = 0.6482, c = 15 → 20;
// ribbed: w = 2.1·ψ·σsk/Es·(1.9·20 + 0.08·8/0.01) = 0.1778 mm; plain: deq = 8/0.7, 0.2256 mm.
// Bs = Es·As·h0²/(1.15ψ + 0.2 + 6·(2·10⁵/2.8·10⁴)·0.0035904) = 6.5318·10¹¹ N·mm²;
// B with Mq = 6, θ = 2: 8/(6 + 8)·Bs = 3.7325·10¹¹.
TEST(Serviceability, CrackWidthAndStiffnessMatchTheHandValues) {
    SlabSection section = C25Hrb335();
    const double area = 359.03916;
    EXPECT_NEAR(CrackWidth(8.0, 8.0, area, section), 0.177810, 1e-5);
    section.ribbed = false;
    EXPECT_NEAR(CrackWidth(8.0, 8.0, area, section), 0.225625, 1e-5);
    EXPECT_EQ(CrackWidth(0.0, 8.0, area, section), 0.0);
    section.ribbed = true;
    const double bs = ShortTermStiffness(8.0, area, section);
    EXPECT_NEAR(bs, 6.53182e11, 1e6);
    EXPECT_NEAR(LongTermStiffness(8.0, 6.0, bs, 2.0), 3.73247e11, 1e6);
}

}  // namespace
