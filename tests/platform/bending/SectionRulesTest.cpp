// The section rules against values worked by hand from GB 50010-2002.
#include "bending/SectionRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qelt::bending;

// ξb of the grades' fy and Es, β1 0.8 and εcu 0.0033 (up to C50).
const double kXiB335 = 0.55, kXiB400 = 0.8 / (1 + 360 / 660.0);

Materials Mat(double fy, double fyPrime, double alpha1fc, double xiB) { return {fy, fyPrime, alpha1fc, xiB}; }

TEST(SectionRules, BalancedDepthRatioAndLimits) {
    EXPECT_NEAR(BalancedDepthRatio(0.8, 300, 2.0e5, 0.0033), 0.550, 1e-12);
    EXPECT_NEAR(BalancedDepthRatio(0.8, 360, 2.0e5, 0.0033), 0.5176, 1e-4);
    EXPECT_NEAR(BalancedDepthRatio(0.8, 210, 2.1e5, 0.0033), 0.6140, 1e-4);
    EXPECT_EQ(BalancedDepthRatio(0.8, 300, 0, 0.0033), 0.0);
    EXPECT_NEAR(AlphaSMax(0.55), 0.39875, 1e-12);
    EXPECT_NEAR(GammaS(0.157725), 0.5 * (1 + std::sqrt(1 - 0.31545)), 1e-12);
    EXPECT_EQ(XiOfAlphaS(0.6), 1.0);
    EXPECT_NEAR(LeastRatio(1.43, 300), 0.002145, 1e-9);  // 45 ft/fy governs
    EXPECT_EQ(LeastRatio(1.43, 360), 0.002);              // 0.2 % governs
}

TEST(SectionRules, SingleSection) {
    // 250 × 600, as 35, C30, HRB400, M 180 kN·m: αs 0.1577, ξ 0.1726, As 968.6.
    const Design d = DesignSingle(180e6, {250, 565, 0}, Mat(360, 360, 14.3, kXiB400));
    EXPECT_NEAR(d.alphaS, 0.15772, 1e-5);
    EXPECT_NEAR(d.xi, 0.17262, 1e-5);
    EXPECT_NEAR(d.As, 968.55, 0.01);
    EXPECT_EQ(d.rule, Rule::Single);
    EXPECT_EQ(DesignSingle(450e6, {250, 565, 0}, Mat(360, 360, 14.3, kXiB400)).rule, Rule::OverReinforced);
}

struct DoubleCase {
    const char* name;
    double M, b, h0, aPrime;
    Materials m;
    double As, AsPrime;
    Rule rule;
};

TEST(SectionRules, DoubleSection) {
    const DoubleCase cases[] = {
        // 2a′ 140 > ξb h0 119.1: As = M/(fy (h0 − a′)), A′s holds x at ξb h0.
        {"200x300 C50 as' 70", 101.63e6, 200, 230, 70, Mat(360, 360, 23.1, kXiB400), 1764.41, 236.49,
         Rule::AboutCompression},
        {"200x200 C30 as' 45", 40e6, 200, 160, 45, Mat(360, 360, 14.3, kXiB400), 966.18, 308.20,
         Rule::AboutCompression},
        // x = ξb h0 ≥ 2a′ (7.2.1), compression bars of 冷拉钢筋 at f′y 210.
        {"250x500 C30 HRB335/cold-drawn", 350e6, 250, 465, 35, Mat(300, 210, 14.3, kXiB335), 3371.44, 462.51,
         Rule::Balanced},
        // Within αs,max: no compression bars.
        {"250x600 single", 180e6, 250, 565, 35, Mat(360, 360, 14.3, kXiB400), 968.55, 0, Rule::Single},
    };
    for (const DoubleCase& c : cases) {
        const Design d = DesignDouble(c.M, {c.b, c.h0, c.aPrime}, c.m);
        EXPECT_NEAR(d.As, c.As, 0.01) << c.name;
        EXPECT_NEAR(d.AsPrime, c.AsPrime, 0.01) << c.name;
        EXPECT_EQ(d.rule, c.rule) << c.name;
        // The bars designed hold x within ξb h0 and carry M.
        const Capacity cap = CapacityOf(d.As, d.AsPrime + 1e-6, {c.b, c.h0, c.aPrime}, c.m);
        EXPECT_LE(cap.x, cap.xLimit + 1e-6) << c.name;
        EXPECT_GE(CarriedMoment(cap), c.M * (1 - 1e-9)) << c.name;
    }
}

TEST(SectionRules, GivenCompressionBars) {
    const Materials m = Mat(300, 210, 14.3, kXiB335);
    // A′s 600 of 冷拉钢筋, M 250: M1 = 250 − 54.18, x 138.4, As 2069.1.
    Design d = DesignWithCompression(250e6, 600, {250, 465, 35}, m);
    EXPECT_EQ(d.rule, Rule::WithCompression);
    EXPECT_NEAR(d.x, 138.388, 1e-3);
    EXPECT_NEAR(d.As, 2069.12, 0.01);
    // A′s alone outweighs M: about the compression bars.
    d = DesignWithCompression(50e6, 1500, {250, 465, 35}, m);
    EXPECT_EQ(d.rule, Rule::AboutCompression);
    EXPECT_NEAR(d.As, 50e6 / (300 * 430.0), 1e-9);
    // Too few: x past ξb h0.
    EXPECT_EQ(DesignWithCompression(450e6, 100, {250, 465, 35}, m).rule, Rule::OverReinforced);
    // 200 × 300, C50, HRB400, as′ 70, A′s 50, M 101.63: x of M1 129.2 < 2a′ 140, but the 7.2.5 As
    // 1764.4 over A′s 50 gives x = 360·1714.4/(23.1·200) = 133.6 > ξb h0 119.1: too few.
    d = DesignWithCompression(101.63e6, 50, {200, 230, 70}, Mat(360, 360, 23.1, kXiB400));
    EXPECT_EQ(d.rule, Rule::OverReinforced);
    EXPECT_NEAR(d.x, 360 * (101.63e6 / (360 * 160) - 50) / (23.1 * 200), 1e-9);
}

TEST(SectionRules, CapacityOfGivenBars) {
    // As 2000 HRB335, A′s 500 冷拉钢筋: x 138.46 within 2a′ … ξb h0, Mu 241.056.
    Capacity c = CapacityOf(2000, 500, {250, 465, 35}, Mat(300, 210, 14.3, kXiB335));
    EXPECT_NEAR(c.x, 138.4615, 1e-4);
    EXPECT_NEAR(c.mu, 241.0558e6, 100);
    EXPECT_EQ(c.rule, Rule::WithCompression);
    // x < 2a′: fy As (h0 − a′) 145.8, below the tension bars alone 149.27, which the bars carry.
    const Materials m400 = Mat(360, 360, 14.3, kXiB400);
    c = CapacityOf(1000, 1000, {250, 465, 60}, m400);
    EXPECT_EQ(c.rule, Rule::AboutCompression);
    EXPECT_NEAR(c.mu, 145.8e6, 1);
    EXPECT_NEAR(CarriedMoment(c), 149.2741e6, 100);
    // Past ξb h0 (x 503.5 > 240.7): nothing by the rule; 296.577 with x held at ξb h0.
    c = CapacityOf(5000, 0, {250, 465, 35}, m400);
    EXPECT_EQ(c.rule, Rule::OverReinforced);
    EXPECT_EQ(CarriedMoment(c), 0.0);
    EXPECT_NEAR(c.muAtLimit, 296.5769e6, 100);
    // 300 × 300, C40, as 70, a′ 80, As 4667 of fy 250, A′s 1821 of f′y 210, ξb 0.588: x 136.9 past ξb
    // h0 135.2, which lies below 2a′ 160: over-reinforced, nothing as the bars lie. Held at ξb h0 it is
    // 7.2.5 with the tension that the block and A′s balance there, (19.1·300·135.22 + 210·1821)·150 =
    // 173.58, the 7.2.5 moment of As 4628.9 at x = ξb h0 itself, not fy As (h0 − a′) = 175.01 of all
    // the bars: tension bars past the limit add nothing.
    const Materials mCold = Mat(250, 210, 19.1, 0.8 / (1 + 250 / 693.0));
    c = CapacityOf(4667, 1821, {300, 230, 80}, mCold);
    EXPECT_EQ(c.rule, Rule::OverReinforced);
    EXPECT_TRUE(c.overReinforced);
    EXPECT_NEAR(c.muAtLimit, 173.5827e6, 100);
    EXPECT_EQ(CarriedMoment(c), 0.0);
    const Capacity atLimit = CapacityOf(4628.8712, 1821, {300, 230, 80}, mCold);
    EXPECT_EQ(atLimit.rule, Rule::AboutCompression);
    EXPECT_NEAR(atLimit.mu, c.muAtLimit, 100);
    // 310 × 300, C35, as 75, a′ 80, As 3011 冷拉钢筋, A′s 170 HPB235: x past ξb h0 = 0.5879·225 = 132.28
    // < 2a′ = 160. Held there by 7.2.5, (16.7·310·132.28 + 210·170)·145 = 104.47, less than the tension
    // bars alone held at ξb h0, αs,max α1 fc b h0² = 0.41509·16.7·310·225² = 108.789, which is taken.
    const double xiBCold = 0.8 / (1 + 250 / 693.0);
    c = CapacityOf(3011, 170, {310, 225, 80}, Mat(250, 210, 16.7, xiBCold));
    EXPECT_TRUE(c.overReinforced);
    EXPECT_NEAR(c.muHeldAtLimit, (16.7 * 310 * xiBCold * 225 + 210 * 170) * 145, 1);
    EXPECT_NEAR(c.muHeldAtLimit, 104.474e6, 1e3);
    EXPECT_NEAR(c.muAtLimit, xiBCold * (1 - 0.5 * xiBCold) * 16.7 * 310 * 225 * 225, 1);
    EXPECT_NEAR(c.muAtLimit, 108.789e6, 1e3);
    // 360 × 250, C20, as 67, a′ 95, As 2136, A′s 1150, HPB235 both: x = 210·986/(9.6·360) = 59.9 < 2a′, 7.2.5
    // gives 210·2136·88 = 39.47; the tension bars alone pass ξb h0 (129.8 > 0.6143·183 = 112.4) and held
    // there carry 0.42548·9.6·360·183² = 49.245, which they always may.
    const double xiB235 = 0.8 / (1 + 210 / 693.0);
    c = CapacityOf(2136, 1150, {360, 183, 95}, Mat(210, 210, 9.6, xiB235));
    EXPECT_EQ(c.rule, Rule::AboutCompression);
    EXPECT_NEAR(c.mu, 210 * 2136 * 88.0, 1);
    EXPECT_EQ(c.muTensionAlone, 0.0);
    EXPECT_NEAR(c.muTensionAloneHeld, xiB235 * (1 - 0.5 * xiB235) * 9.6 * 360 * 183 * 183, 1);
    EXPECT_NEAR(c.muTensionAloneHeld, 49.245e6, 1e3);
}

TEST(SectionRules, CompressionNeeded) {
    const Materials m = Mat(360, 360, 14.3, kXiB400);
    // As 2500 alone passes ξb h0; M 350 needs x 183.07 and A′s 682.0.
    EXPECT_NEAR(CompressionNeeded(350e6, 2500, {250, 465, 35}, m), 682.03, 0.01);
    EXPECT_EQ(CompressionNeeded(100e6, 1000, {250, 465, 35}, m), 0.0);
    EXPECT_LT(CompressionNeeded(500e6, 2500, {250, 465, 35}, m), 0.0);  // fy As (h0 − a′) < M
}

TEST(SectionRules, TSection) {
    const Materials m = Mat(360, 360, 14.3, kXiB400);
    // b 250, b′f 600, h′f 100, h0 565: Mf 441.87; M 300 is of the first kind, 550 of the second.
    EXPECT_NEAR(FlangeMoment({250, 565, 0}, {600, 100}, m), 441.87e6, 1);
    EXPECT_NEAR(DesignT(300e6, {250, 565, 0}, {600, 100}, m).As, 1565.98, 0.01);
    const Design d = DesignT(550e6, {250, 565, 0}, {600, 100}, m);
    EXPECT_NEAR(d.alphaS, 0.256077, 1e-6);
    EXPECT_NEAR(d.As, 3082.15, 0.01);
}

// b 400, b′f 1000, h′f 100, h0 765, C20, HRB335: the flange's force 9.6·1000·100 = 960 kN; the
// overhangs' 9.6·600·100 = 576 kN at 765 − 50.
TEST(SectionRules, CapacityOfATSection) {
    const Materials m = Mat(300, 300, 9.6, kXiB335);
    const struct {
        double As, x, mu;
        bool overReinforced;
    } cases[] = {
        {2000, 62.5, 600000 * (765 - 31.25), false},                  // first kind: a 1000-wide rectangle
        {3200, 100, 960000 * 715.0, false},                           // fy As at the flange's force
        {4000, 162.5, 576000 * 715.0 + 3840 * 162.5 * (765 - 81.25), false},  // second kind: the web
        {12000, 787.5, 0, true},                                      // the web's x past ξb h0 = 420.75
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithinFlangeForce(c.As, {1000, 100}, m), c.As <= 3200) << c.As;
        const Capacity cap = CapacityOfT(c.As, {400, 765, 0}, {1000, 100}, m);
        EXPECT_NEAR(cap.x, c.x, 1e-9) << c.As;
        EXPECT_EQ(cap.overReinforced, c.overReinforced) << c.As;
        if (!c.overReinforced) {
            EXPECT_NEAR(cap.mu, c.mu, 1e-3) << c.As;
        }
    }
    // Held at ξb h0: 0.39875·9.6·400·765² + 576000·715.
    EXPECT_NEAR(CapacityOfT(12000, {400, 765, 0}, {1000, 100}, m).muAtLimit, 896.09652e6 + 411.84e6, 1);
    // Where ξb h0 lies within the flange, held there the zone is a b′f rectangle: T 250 × 300, b′f 600,
    // h′f 150, h0 260, C30, HRB335 (ξb 0.55), As 4500: ξb h0 = 143 < 150, 14.3·600·143·(260 − 71.5) =
    // 231.278, not the web and overhangs' 235.255.
    const Capacity inFlange = CapacityOfT(4500, {250, 260, 0}, {600, 150}, Mat(300, 300, 14.3, 0.55));
    EXPECT_TRUE(inFlange.overReinforced);
    EXPECT_TRUE(LimitWithinFlange({250, 260, 0}, {600, 150}, Mat(300, 300, 14.3, 0.55)));
    EXPECT_NEAR(inFlange.muAtLimit, 14.3 * 600 * 143 * (260 - 71.5), 1);
    EXPECT_NEAR(inFlange.muAtLimit, 231.278e6, 1e3);
}

}  // namespace
