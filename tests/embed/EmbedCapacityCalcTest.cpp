// The capacities of the anchor types, against values worked by hand from the formulas (the pages'
// worked examples and GB 50010-2002 formula 10.9.1) and the guards that keep a result shown finite
// and not negative.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "embed/EmbedAngleAnchorCalc.h"
#include "embed/EmbedBentAnchorCalc.h"
#include "embed/EmbedEndPlateCalc.h"
#include "embed/EmbedLiftingRing.h"
#include "embed/EmbedShearKeyCalc.h"
#include "embed/EmbedStraightAnchorCalc.h"

namespace {

struct StraightCase {
    const char* name;
    int nConLevel, nD, nN0, nN1, nT, nLa, nB, nB1, nE;
    double dN, dV, dM;
    int nScale;
    double dK;
    CEmbedStraightResults expected;
};

// Compression-bending-shear by 10.9.1-3 and -4 with K on the anchors' F = K·αr·fy·As alone, M0 = 0.4·N·z:
// Vc = 0.3N + αv·F − αv·max(M − M0, 0)/(1.3·αb·ψ·z) at the typed M, Mc = min(M0 + 1.3·αb·ψ·z·(F − (V − 0.3N)/αv),
// M0 + 0.4·αb·ψ·z·F) at the typed V.
const StraightCase kStraight[] = {
    // The defaults: y/t = 45/8 < 8 keeps αb = 0.6 + 0.25·8/8 = 0.85 (no raise); Nu = 0.0008·210·4·0.85·50.27
    // = 28.71, Vu = 0.001·210·4·0.7·50.27 = 29.56. Compression with N 1, M 1, V 1 (z 45, M0 0.018):
    // F = 42.223, Vc = 0.3 + 0.7·42.223 − 0.7·0.982e3/(1.3·0.85·45) = 16.032; Mc = min(2.068, 0.018 +
    // 0.4·0.85·0.045·42.223 = 0.664), -4 governs.
    {"defaults", 0, 8, 2, 2, 8, 250, 45, 45, 8, 1, 1, 1, 0, 1.0,
     {28.711644, 29.556104, 26.564433, 0.893495, 0.631797, 0.631797, 0.631797, 16.032072, 0.664012,
      EMBED_PRESS_MOMENT_FORMULA_4}},
    // d 20 in C20, 3 × 3, width 1.2b = 108 < 8·14: αb = 0.6 + 0.25·14/20 = 0.775; K 0.7, la 780 = la_req:
    // ψ 1. M 5 lies 1.4 above M0 = 0.4·50·0.18 = 3.6; F = 0.7·0.9·300·2827.4/1000 = 534.385,
    // Vc = 15 + 0.4293·534.385 − 0.4293·1.4e3/(1.3·0.775·180) = 241.110; Mc = 3.6 + 0.4·0.775·0.18·534.385.
    {"3x3 d20", 0, 20, 3, 3, 14, 780, 90, 90, 50, 50, 20, 5, 1, 0.7,
     {368.131827, 229.424829, 205.142301, 177.434801, 164.744077, 65.897631, 16.474408, 241.110492, 33.418678,
      EMBED_PRESS_MOMENT_FORMULA_4}},
    // No moment: e0 = 0, R = R1 and RM = 0; αb = 0.6 + 0.25·10/16 = 0.75625. 10.9.1-3 gives
    // 0.3·10 + 196.058 = 199.058.
    {"no moment", 1, 16, 2, 3, 10, 600, 60, 60, 8, 10, 5, 0, 0, 1.0,
     {218.956442, 196.057793, 182.639235, 157.084898, 140.501004, 70.250502, 0, 199.057793, 6.808693,
      EMBED_PRESS_MOMENT_FORMULA_4}},
    // d 25 with la 500 < la_req 975: ψ = 0.513 shrinks Nu and the bars' tension from a moment, not the
    // shear: Ve = 0.001·300·4·490.87/(1/0.3578 + 8/(1.3·0.76·0.513·150)) = 203.096 (ψ once; it took
    // 104.15 with ψ on the shear too), αb = 0.6 + 0.25·16/25 = 0.76. Vc = 0.3 + 210.744 −
    // 0.3578·0.94e3/(1.3·0.76·0.513·150) = 206.619 at M 1 above M0 = 0.06.
    {"short la", 0, 25, 2, 2, 16, 500, 75, 150, 8, 1, 1, 1, 0, 1.0,
     {183.662340, 210.744442, 203.095834, 18.121240, 12.813652, 12.813652, 12.813652, 206.619381, 13.834675,
      EMBED_PRESS_MOMENT_FORMULA_4}},
    // 3 × 2 HRB335 d 16 in C30, t 14, b 100 (y/t = 7.1: αb = 0.6 + 0.25·14/16 = 0.81875, not 0.859),
    // N 100, M 8 = M0 (z 200): Vc = 0.3·100 + 0.9·0.59385·300·1206.37/1000 = 223.43. Mc = 8 + 0.4·0.81875·0.2·325.72.
    {"compression within 10.9.1-3", 2, 16, 3, 2, 14, 500, 100, 100, 8, 100, 1, 8, 0, 1.0,
     {237.052015, 193.428809, 189.206236, 125.504400, 125.498126, 1.254981, 10.039850, 223.428809, 29.334681,
      EMBED_PRESS_MOMENT_FORMULA_4}},
};

TEST(EmbedStraightAnchors, CapacitiesOfEveryLoadCase) {
    for (const StraightCase& c : kStraight) {
        SCOPED_TRACE(c.name);
        CPreComSub3 in;
        in.m_nConLevel = c.nConLevel;
        in.m_nSteelD = c.nD;
        in.m_nSteelN0 = c.nN0;
        in.m_nSteelN1 = c.nN1;
        in.m_nSlabT = c.nT;
        in.m_nAnchorLa = c.nLa;
        in.m_nSteelB = c.nB;
        in.m_nSteelB1 = c.nB1;
        in.m_nShearE = c.nE;
        in.m_dForceN = c.dN;
        in.m_dForceV = c.dV;
        in.m_dForceM = c.dM;
        CEmbedStraightResults r;
        CalcStraightAnchors(in, c.nScale, c.dK, r);
        const CEmbedStraightResults& x = c.expected;
        EXPECT_NEAR(r.m_dNu, x.m_dNu, 1e-5);
        EXPECT_NEAR(r.m_dVu, x.m_dVu, 1e-5);
        EXPECT_NEAR(r.m_dVe, x.m_dVe, 1e-5);
        EXPECT_NEAR(r.m_dR, x.m_dR, 1e-5);
        EXPECT_NEAR(r.m_dRN, x.m_dRN, 1e-5);
        EXPECT_NEAR(r.m_dRV, x.m_dRV, 1e-5);
        EXPECT_NEAR(r.m_dRM, x.m_dRM, 1e-5);
        EXPECT_NEAR(r.m_dVc, x.m_dVc, 1e-5);
        EXPECT_NEAR(r.m_dMc, x.m_dMc, 1e-5);
        EXPECT_EQ(r.m_nMcRule, x.m_nMcRule);
    }
}

// 2 × 2 II-16 HRB335 in C30, t 14, b 100, b1 200 (z 200), la 480 ≥ 30·16 (ψ 1): As = 804.25, αv =
// 2.72·√(14.3/300) = 0.593849, αb = 0.6 + 0.25·14/16 = 0.81875.
CPreComSub3 PressPlate(double dN, double dM, double dV) {
    CPreComSub3 in;
    in.m_nConLevel = 2;
    in.m_nSteelD = 16;
    in.m_nSteelN0 = in.m_nSteelN1 = 2;
    in.m_nSlabT = 14;
    in.m_nAnchorLa = 480;
    in.m_nSteelB = 100;
    in.m_nSteelB1 = 200;
    in.m_nShearE = 8;
    in.m_dForceN = dN;
    in.m_dForceM = dM;
    in.m_dForceV = dV;
    return in;
}

// Compression-bending-shear takes the typed moment, and its V and M hold together: with N 100 (M0 =
// 0.4·100·0.2 = 8) 10.9.1-3 leaves V = 30 + 0.593849·241.274 − 0.593849·(M − 8)·1e3/(1.3·0.81875·200), 173.28
// up to M0, 139.80 at M 20 and 129.20 at M 23.80 (-4's moment); at V 150 it leaves M = 8 + 0.2129·(241.274 −
// 120/0.593849) = 16.35 whatever M is, below -4's 23.80. N 100, M 20, V 150 fails both ways: it needs As =
// 120e3/(0.593849·300) + 12e6/(1.3·0.81875·300·200) = 861.5 > 804.25.
TEST(EmbedStraightAnchors, CompressionTakesTheTypedMoment) {
    const struct {
        double dM, dV;
        double dVc, dMc;
        int nRule;
    } cases[] = {
        {0.001, 150, 173.280599, 16.345311, EMBED_PRESS_MOMENT_FORMULA_3},
        {8, 150, 173.280599, 16.345311, EMBED_PRESS_MOMENT_FORMULA_3},
        {20, 150, 139.804651, 16.345311, EMBED_PRESS_MOMENT_FORMULA_3},
        {23.80, 150, 129.203934, 16.345311, EMBED_PRESS_MOMENT_FORMULA_3},
        // A small V: -4's 8 + 0.4·0.81875·0.2·241.274 = 23.80 governs.
        {20, 40, 139.804651, 23.803468, EMBED_PRESS_MOMENT_FORMULA_4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.dM << " V " << c.dV);
        CEmbedStraightResults r;
        CalcStraightAnchors(PressPlate(100, c.dM, c.dV), 0, 1.0, r);
        EXPECT_NEAR(r.m_dVc, c.dVc, 1e-5);
        EXPECT_NEAR(r.m_dMc, c.dMc, 1e-5);
        EXPECT_EQ(r.m_nMcRule, c.nRule);
    }
    // The failing part reads as failing on both: V 150 > Vc and M 20 > Mc.
    CEmbedStraightResults r;
    CalcStraightAnchors(PressPlate(100, 20, 150), 0, 1.0, r);
    EXPECT_LT(r.m_dVc, 150);
    EXPECT_LT(r.m_dMc, 20);
}

// K reduces the anchors' fy·As once and never 0.3N: C25 2 × 2 II-16 (αv = 2.72·√(11.9/300) = 0.541729),
// N 259.26, V 157.9 with no moment gives 77.778 + K·0.541729·300·804.25/1000: 169.27 at K 0.7, 208.48 at
// 1.0; C30 2 × 2 II-14 (αv 0.628782, As 615.75), z 150, N 300, V 170: 90 + K·116.15, 171.31 at K 0.7.
TEST(EmbedStraightAnchors, CompressionTakesKOnTheAnchorsOnce) {
    const struct {
        int nConLevel, nD, nT, nB, nB1, nLa;
        double dN, dV, dK;
        double dVc;
    } cases[] = {
        {1, 16, 11, 48, 164, 684, 259.26, 157.9, 0.7, 169.271637},
        {1, 16, 11, 48, 164, 684, 259.26, 157.9, 1.0, 208.483195},
        {2, 14, 14, 100, 150, 480, 300, 170, 0.7, 171.306472},
        {2, 14, 14, 100, 150, 480, 300, 170, 1.0, 206.152103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.nD << " K " << c.dK);
        CPreComSub3 in = PressPlate(c.dN, 0.001, c.dV);
        in.m_nConLevel = c.nConLevel;
        in.m_nSteelD = c.nD;
        in.m_nSlabT = c.nT;
        in.m_nSteelB = c.nB;
        in.m_nSteelB1 = c.nB1;
        in.m_nAnchorLa = c.nLa;
        CEmbedStraightResults r;
        CalcStraightAnchors(in, 0, c.dK, r);
        EXPECT_NEAR(r.m_dVc, c.dVc, 1e-5);
    }
}

TEST(EmbedStraightAnchors, ShearOfFormulaTenNineOne) {
    // 4 bars of 16 mm, HRB335, C30, anchored fully: As ≥ V/(αr·αv·fy) gives V = 1.0·αv·300·804.25
    // with αv = (4 − 0.08·16)·√(14.3/300) = 0.593849: 143.28 kN.
    CPreComSub3 in;
    in.m_nConLevel = 2;
    in.m_nSteelD = 16;
    in.m_nSteelN0 = in.m_nSteelN1 = 2;
    in.m_nSlabT = 10;
    in.m_nAnchorLa = 480;
    in.m_nSteelB = in.m_nSteelB1 = 100;
    in.m_nShearE = 8;
    in.m_dForceN = in.m_dForceV = in.m_dForceM = 1;
    CEmbedStraightResults r;
    CalcStraightAnchors(in, 3, 1.0, r);
    const double dAs = 4 * M_PI / 4 * 256;
    EXPECT_NEAR(r.m_dVu, 0.593849 * 300 * dAs / 1000, 1e-3);
    // With a backing plate (αb = 1) the tension is 0.8·αb·fy·As: 193.02 kN.
    EXPECT_NEAR(r.m_dNu, 0.8 * 300 * dAs / 1000, 1e-9);
}

// The bracket plate of examples/ymjjs.txt: 3 × 2 II-16 (As = 6·201.06 = 1206.37, fy 300) in C30, t 14,
// la 500 ≥ 30·16 (ψ 1), b = b1 = 100: αv = 2.72·√(14.3/300) = 0.593849, αb = 0.6 + 0.25·14/16 = 0.81875,
// αr 0.9, z 200, Nu = 0.8·αb·fy·As = 237.05 kN.
CPreComSub3 BracketPlate(double dN, double dM, double dV) {
    CPreComSub3 in;
    in.m_nConLevel = 2;
    in.m_nSteelD = 16;
    in.m_nSteelN0 = 3;
    in.m_nSteelN1 = 2;
    in.m_nSlabT = 14;
    in.m_nAnchorLa = 500;
    in.m_nSteelB = in.m_nSteelB1 = 100;
    in.m_nShearE = 8;
    in.m_dForceN = dN;
    in.m_dForceM = dM;
    in.m_dForceV = dV;
    return in;
}

const double kBracketAs = 6 * M_PI * 64;
const double kBracketAlphaV = 2.72 * std::sqrt(14.3 / 300);
const double kBracketAlphaB = 0.6 + 0.25 * 14 / 16.0;
const double kBracketNu = 0.0008 * kBracketAlphaB * 300 * kBracketAs;

// 10.9.1-1 and -2 scaled to the ratio N : M : V (kN, kN·m): the largest N each lets As carry.
double Formula1N(double dN, double dM, double dV) {
    return 0.3 * kBracketAs * dN /
           (dV / (0.9 * kBracketAlphaV) + dN / (0.8 * kBracketAlphaB) + 1000 * dM / (1.3 * 0.9 * kBracketAlphaB * 200));
}
double Formula2N(double dN, double dM) { return kBracketNu / (1 + 2 * 1000 * dM / dN / (0.9 * 200)); }

// Tension-bending-shear along a ratio: the smaller of 10.9.1-1 and -2, the same at every scale of the
// typed numbers. 1000 : 300 : 500 (e0 = 300 mm): -2 gives N = 237.05/(1 + 600/180) = 54.70 below -1's
// 89.85 (shown before for large numbers); 0.1 : 0.15 : 1 (e0 = 1500 mm): -1 gives V = 128.95 below
// -2's N 13.42.
TEST(EmbedStraightAnchors, TensionBendingShearTakesTheSmallerFormulaAtEveryScale) {
    const struct {
        double dN, dM, dV;
        double dExpectedN;
    } ratios[] = {{1000, 300, 500, Formula2N(1000, 300)}, {0.1, 0.15, 1, Formula1N(0.1, 0.15, 1)}};
    EXPECT_NEAR(ratios[0].dExpectedN, 54.70, 5e-3);
    EXPECT_NEAR(Formula1N(1000, 300, 500), 89.85, 5e-3);
    EXPECT_NEAR(ratios[1].dExpectedN * 10, 128.95, 5e-3);
    for (const auto& ratio : ratios) {
        for (double dScale : {0.001, 0.1, 1.0, 1000.0}) {
            SCOPED_TRACE(testing::Message() << ratio.dN << ":" << ratio.dM << ":" << ratio.dV << " ×" << dScale);
            CEmbedStraightResults r;
            CalcStraightAnchors(BracketPlate(ratio.dN * dScale, ratio.dM * dScale, ratio.dV * dScale), 0, 1.0, r);
            EXPECT_NEAR(r.m_dRN, ratio.dExpectedN, 1e-6);
            EXPECT_NEAR(r.m_dRM, ratio.dExpectedN * ratio.dM / ratio.dN, 1e-6);
            EXPECT_NEAR(r.m_dRV, ratio.dExpectedN * ratio.dV / ratio.dN, 1e-6);
        }
    }
}

// Bending-shear, M = V·e: 10.9.1-1 gives V = 0.9·300·As/(1/αv + e/(1.3·αb·z)), -2 gives 0.4·0.9·αb·300·As·z/e;
// they cross at e/z = 0.5778·αb/αv (159.32 mm here), not at the 0.57·αb/αv = 157.17 mm of the old switch.
// e 158 lies between: -1's 134.25 governs (the switch took -2's 135.03); at e 160 -2's 133.34 does.
TEST(EmbedStraightAnchors, BendingShearTakesTheSmallerFormula) {
    for (int e : {150, 157, 158, 159, 160, 300}) {
        SCOPED_TRACE(e);
        CPreComSub3 in = BracketPlate(1, 1, 1);
        in.m_nShearE = e;
        CEmbedStraightResults r;
        CalcStraightAnchors(in, 0, 1.0, r);
        const double dFormula1 = 0.27 * kBracketAs / (1 / kBracketAlphaV + e / (1.3 * kBracketAlphaB * 200));
        const double dFormula2 = 0.108 * kBracketAlphaB * kBracketAs * 200 / e;
        EXPECT_NEAR(r.m_dVe, std::min(dFormula1, dFormula2), 1e-9);
        EXPECT_EQ(dFormula1 < dFormula2, e <= 159);
    }
}

TEST(EmbedStraightAnchors, NoNonFiniteOrNegativeResult) {
    CPreComSub3 in;
    in.m_nConLevel = 0;
    in.m_nSteelD = 8;
    in.m_nSteelN0 = in.m_nSteelN1 = 2;
    in.m_nSlabT = 8;
    in.m_nAnchorLa = 250;
    in.m_nSteelB = in.m_nSteelB1 = 45;
    in.m_nShearE = 8;
    struct Loads {
        double dN, dV, dM;
    } loads[] = {{0, 1, 1}, {0, 0, 0}, {1, 0, 1}, {0.001, 1e6, 1e6}, {std::numeric_limits<double>::quiet_NaN(), 1, 1}};
    for (const Loads& l : loads) {
        SCOPED_TRACE(testing::Message() << l.dN << " " << l.dV << " " << l.dM);
        in.m_dForceN = l.dN;
        in.m_dForceV = l.dV;
        in.m_dForceM = l.dM;
        CEmbedStraightResults r;
        CalcStraightAnchors(in, 0, 1.0, r);
        for (double d : {r.m_dNu, r.m_dVu, r.m_dVe, r.m_dR, r.m_dRN, r.m_dRV, r.m_dRM, r.m_dVc, r.m_dMc}) {
            EXPECT_TRUE(std::isfinite(d));
            EXPECT_GE(d, 0);
        }
        EXPECT_NEAR(r.m_dNu, 28.711644, 1e-5);
    }
}

TEST(EmbedStraightAnchors, ZeroThicknessLeavesTheResults) {
    CPreComSub3 in;
    CEmbedStraightResults r;
    r.m_dNu = 7;
    CalcStraightAnchors(in, 0, 1.0, r);
    EXPECT_EQ(r.m_dNu, 7);
}

struct AngleCase {
    const char* name;
    int nConLevel;
    const char* pszStyle;
    int nRows, nColumns, nT, nLa, nB1, nB, nBe;
    double dN, dV, dM;
    CEmbedAngleResults expected;
    double dTolerance;
};

// Area shared by two circles of radius R whose centres are s apart.
double Lens(double R, double s) { return 2 * R * R * std::acos(s / (2 * R)) - s / 2 * std::sqrt(4 * R * R - s * s); }

// L63x6 in C20, 3 × 1 with b1 = be = 63 and la = 300: h = 265, R = 296.5, ψ = 300/378. The three cones
// cover πR² + 2·(πR² − lens(63)) = 350762 mm², where the formula's rectangle takes 423954:
// N2 = 0.6·1.1·265·328/1000/296.5²·Ap·ψ = 181.66 governs N1 = 0.168·3·729·ψ = 291.6 and
// N3 = 0.003·(63² − 729)·3·9.6·ψ = 222.17. Vu = 0.003·√(63·6·9.6·210000)·3·0.9; with N = V and no
// moment Ru = 1/(sin 45°/Nu + cos 45°/Vu).
const double kPsi3x1 = 300.0 / 378;
const double kNu3x1 = 0.6 * 1.1 * 265 * 328 / 1000 / (296.5 * 296.5) *
                      (3 * M_PI * 296.5 * 296.5 - 2 * Lens(296.5, 63)) * kPsi3x1;
const double kVu3x1 = 0.003 * std::sqrt(63 * 6 * 9.6 * 210000) * 3 * 0.9;
const double kRu3x1 = 1 / (std::sin(M_PI / 4) / kNu3x1 + std::cos(M_PI / 4) / kVu3x1);

const double kNu2x3 = 665.105045 / 1.182;
const double kSin2x3 = 30 / std::hypot(30.0, 20.0);
const double kCos2x3 = 20 / std::hypot(30.0, 20.0);
const double kRu2x3 = 1 / (kSin2x3 / kNu2x3 + kCos2x3 / 553.224663);

// L90x10 4 × 1 (Nu 1153.824, Vu 751.790998) along 50 : 5 : 30: the interaction with the moment,
// 1/(sin θ/Nu + 100·sin θ/(1.625·0.85·360·Nu) + cos θ/Vu).
const double kSin4x1 = 50 / std::hypot(50.0, 30.0);
const double kCos4x1 = 30 / std::hypot(50.0, 30.0);
const double kRu4x1 =
    1 / (kSin4x1 / 1153.824 + 100 * kSin4x1 / (1.625 * 0.85 * 360 * 1153.824) + kCos4x1 / 751.790998);

const AngleCase kAngle[] = {
    // L63x6 in C25, 2 × 3 with R = 35 + 365 = 400: the formula's 871408 mm² exceed the union of the six
    // cones, 744142 mm² (by numerical integration across the grid), so N2 = 0.6·1.27·365·435/1000/400²·
    // 744142 = 562.69 governs N1 = 0.168·6·729 = 734.83; ft holds the grade, no kc (1.182 gave 665.11).
    // N : V = 30 : 20 without a moment: Ru = 1/(sin θ/Nu + cos θ/Vu).
    {"L63x6 2x3", 1, "L63x6", 2, 3, 12, 400, 100, 90, 70, 30, 20, 0,
     {kNu2x3, 553.224663, kRu2x3, kRu2x3 * kSin2x3, kRu2x3 * kCos2x3, 0}, 1e-3},
    // 4 × 1: no spacing b, αb = 1; the union of the cones is taken, but N1 governs. N : M : V = 50 : 5 : 30
    // (e = 100 mm, z = 360, αr 0.85): the interaction with the moment, 634.12, lies below the tension
    // with the moment alone, 1153.82/((1 + 200/306)·sin θ) = 813.74 (and the moment is counted: 700.51
    // without it).
    {"L90x10 4x1", 2, "L90x10", 4, 1, 16, 600, 120, 0, 100, 50, 30, 5,
     {1153.824, 751.790998, kRu4x1, kRu4x1 * kSin4x1, kRu4x1 * kCos4x1, kRu4x1 * kSin4x1 * 0.1}, 1e-5},
    {"L63x6 3x1, the cones' union governing", 0, "L63x6", 3, 1, 12, 300, 63, 0, 63, 1, 1, 0,
     {kNu3x1, kVu3x1, kRu3x1, kRu3x1 * std::sin(M_PI / 4), kRu3x1 * std::cos(M_PI / 4), 0}, 1e-5},
};

TEST(EmbedAngleAnchors, CapacitiesOfTheLoadCases) {
    for (const AngleCase& c : kAngle) {
        SCOPED_TRACE(c.name);
        CPreComSub4 in;
        in.m_nConLevel = c.nConLevel;
        in.m_strJGStyle = c.pszStyle;
        in.m_nSteelN0 = c.nRows;
        in.m_nSteelN1 = c.nColumns;
        in.m_nSlabT = c.nT;
        in.m_nAnchorLa = c.nLa;
        in.m_nSteelB1 = c.nB1;
        in.m_nSteelB = c.nB;
        in.m_nSlabBe = c.nBe;
        in.m_dForceN = c.dN;
        in.m_dForceV = c.dV;
        in.m_dForceM = c.dM;
        CEmbedAngleResults r;
        CalcAngleAnchors(in, c.nColumns != 1, 0, 1.0, r);
        const CEmbedAngleResults& x = c.expected;
        EXPECT_NEAR(r.m_dNu, x.m_dNu, c.dTolerance);
        EXPECT_NEAR(r.m_dVu, x.m_dVu, c.dTolerance);
        EXPECT_NEAR(r.m_dRu, x.m_dRu, c.dTolerance);
        EXPECT_NEAR(r.m_dRuN, x.m_dRuN, c.dTolerance);
        EXPECT_NEAR(r.m_dRuV, x.m_dRuV, c.dTolerance);
        EXPECT_NEAR(r.m_dRuM, x.m_dRuM, c.dTolerance);
    }
}

// The same anchors along 50 : 5 : 30 and 5 : 50 : 30 (e = 10 m, where the tension with the moment
// alone, Nu/((1 + 2e/(αr·z))·sin θ), governs) give the same capacity at every scale of the numbers.
TEST(EmbedAngleAnchors, CombinedCapacityAtEveryScale) {
    const struct {
        double dN, dM, dV, dRu;
    } ratios[] = {{50, 5, 30, kRu4x1},
                  {5, 50, 30, 1153.824 / ((1 + 2 * 10000 / (0.85 * 360)) * (5 / std::hypot(5.0, 30.0)))}};
    for (const auto& ratio : ratios) {
        for (double dScale : {0.001, 1.0, 1000.0}) {
            SCOPED_TRACE(testing::Message() << ratio.dN << ":" << ratio.dM << ":" << ratio.dV << " ×" << dScale);
            CPreComSub4 in;
            in.m_nConLevel = 2;
            in.m_strJGStyle = "L90x10";
            in.m_nSteelN0 = 4;
            in.m_nSteelN1 = 1;
            in.m_nSlabT = 16;
            in.m_nAnchorLa = 600;
            in.m_nSteelB1 = 120;
            in.m_nSlabBe = 100;
            in.m_dForceN = ratio.dN * dScale;
            in.m_dForceM = ratio.dM * dScale;
            in.m_dForceV = ratio.dV * dScale;
            CEmbedAngleResults r;
            CalcAngleAnchors(in, FALSE, 0, 1.0, r);
            EXPECT_NEAR(r.m_dRu, ratio.dRu, 1e-6);
        }
    }
}

TEST(EmbedAngleAnchors, GridWithInteriorAnchorsHasAPositiveCapacity) {
    // 4 × 4 anchors close together: the overlapping-cones formula as written goes far below zero.
    CPreComSub4 in;
    in.m_nConLevel = 0;
    in.m_strJGStyle = "L63x6";
    in.m_nSteelN0 = in.m_nSteelN1 = 4;
    in.m_nSlabT = 12;
    in.m_nAnchorLa = 400;
    in.m_nSteelB1 = in.m_nSteelB = 400;
    in.m_nSlabBe = 70;
    in.m_dForceN = in.m_dForceV = in.m_dForceM = 1;
    CEmbedAngleResults r;
    CalcAngleAnchors(in, TRUE, 0, 1.0, r);
    EXPECT_GT(r.m_dNu, 0);
    EXPECT_GT(r.m_dRu, 0);
}

TEST(EmbedEndPlate, CapacitiesOfTheLoadCases) {
    struct Row {
        const char* name;
        int nD, nT, nLa, nB1, nB, nBe;
        double dN, dV, dM;
        CEmbedAngleResults expected;
    } rows[] = {
        // The defaults: the bars govern, as on the straight-bar page (αb 0.85 at y/t 5.6).
        {"defaults", 8, 8, 250, 45, 45, 24, 1, 1, 1, {28.711644, 29.556104, 0.893495, 0.631797, 0.631797, 0.631797}},
        // d 20, la 900 above la_req 780: ψ 1, γ from la' = 780; the end plates govern (N3).
        {"la above required", 20, 14, 900, 100, 100, 40, 10, 5, 2, {184.32, 161.851731, 41.215205, 36.864, 18.432, 7.3728}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPreComSub7 in;
        in.m_nConLevel = 0;
        in.m_nSteelD = row.nD;
        in.m_nSteelN0 = in.m_nSteelN1 = 2;
        in.m_nSlabT = row.nT;
        in.m_nAnchorLa = row.nLa;
        in.m_nSteelB1 = row.nB1;
        in.m_nSteelB = row.nB;
        in.m_nSlabBe = row.nBe;
        in.m_dForceN = row.dN;
        in.m_dForceV = row.dV;
        in.m_dForceM = row.dM;
        CEmbedAngleResults r;
        CalcEndPlateAnchors(in, 0, 1.0, r);
        const CEmbedAngleResults& x = row.expected;
        EXPECT_NEAR(r.m_dNu, x.m_dNu, 1e-5);
        EXPECT_NEAR(r.m_dVu, x.m_dVu, 1e-5);
        EXPECT_NEAR(r.m_dRu, x.m_dRu, 1e-5);
        EXPECT_NEAR(r.m_dRuN, x.m_dRuN, 1e-5);
        EXPECT_NEAR(r.m_dRuV, x.m_dRuV, 1e-5);
        EXPECT_NEAR(r.m_dRuM, x.m_dRuM, 1e-5);
    }
}

// The end plates' cones without kc: I-10 in C30, 2 × 2 with b = b1 = be = 45, t 8 and la 100 (ψ =
// 100/250 = 0.4, h = 65, R = 87.5). The four cones cover 41652.48 mm² (integrated about the grid's
// centre; the formula's rectangle takes 45845), so N2 = 0.6·1.43·65·110/1000/87.5²·41652.48·0.4 = 13.35
// governs N1 = 0.0008·4·210·0.4·0.8·78.54 = 16.89 and N3 = 0.003·45²·4·14.3·0.4 = 139.00; with kc
// (1.364) the cones would give 18.21 and N1 would govern.
TEST(EmbedEndPlate, ConesTakeTheGradeOnceThroughFt) {
    CPreComSub7 in;
    in.m_nConLevel = 2;
    in.m_nSteelD = 10;
    in.m_nSteelN0 = in.m_nSteelN1 = 2;
    in.m_nSlabT = 8;
    in.m_nAnchorLa = 100;
    in.m_nSteelB1 = in.m_nSteelB = 45;
    in.m_nSlabBe = 45;
    CEmbedAngleResults r;
    CalcEndPlateAnchors(in, 0, 1.0, r);
    EXPECT_NEAR(r.m_dNu, 0.6 * 1.43 * 65 * 110 / 1000 / (87.5 * 87.5) * 41652.4838 * 0.4, 1e-3);
}

// Tension-bending-shear of the end plates of d 20 (2 × 2, C20, la 900, t 14, b = b1 = 100, be 40) along
// N : M : V = 500 : 200 : 800: Nu = 0.003·40²·4·9.6 = 184.32 (the plates), V0 = 0.429325·300·4·314.16 =
// 161.85, e = 400 mm, z 100, tan θ = 500/800. 10.9.1-1: R1 = V0/(cos θ + (1 + 400/162.5)·V0/Nu·sin θ) =
// 65.82; -2: Nu/((1 + 800/100)·sin θ) = 38.64, which governs at every scale (R1 was shown for these).
TEST(EmbedEndPlate, TensionBendingShearTakesTheSmallerFormulaAtEveryScale) {
    const double dSin = 500 / std::hypot(500.0, 800.0);
    const double dCos = 800 / std::hypot(500.0, 800.0);
    const double dNu = 0.003 * 40 * 40 * 4 * 9.6;
    const double dV0 = 0.001 * 2.4 * std::sqrt(9.6 / 300) * 300 * 4 * M_PI * 100;
    const double dR1 = dV0 / (dCos + (1 + 400 / 162.5) * dV0 / dNu * dSin);
    const double dR2 = dNu / (9 * dSin);
    EXPECT_NEAR(dR1, 65.82, 5e-3);
    EXPECT_NEAR(dR2, 38.64, 5e-3);
    for (double dScale : {0.001, 1.0, 1000.0}) {
        SCOPED_TRACE(dScale);
        CPreComSub7 in;
        in.m_nConLevel = 0;
        in.m_nSteelD = 20;
        in.m_nSteelN0 = in.m_nSteelN1 = 2;
        in.m_nSlabT = 14;
        in.m_nAnchorLa = 900;
        in.m_nSteelB1 = in.m_nSteelB = 100;
        in.m_nSlabBe = 40;
        in.m_dForceN = 500 * dScale;
        in.m_dForceM = 200 * dScale;
        in.m_dForceV = 800 * dScale;
        CEmbedAngleResults r;
        CalcEndPlateAnchors(in, 0, 1.0, r);
        EXPECT_NEAR(r.m_dRu, dR2, 1e-6);
        EXPECT_NEAR(r.m_dRuN, dR2 * dSin, 1e-6);
        EXPECT_NEAR(r.m_dRuM, dR2 * dSin * 0.4, 1e-6);
        EXPECT_NEAR(r.m_dRuV, dR2 * dCos, 1e-6);
    }
}

// 10.9.1-1 along the ratio takes K and ψ once: R = 1/(cos θ/(K·V0) + sin θ·(1 + e/(1.625·αr·z))/Nu), Nu holding
// both. 4 × 4 II-12 in C30 with a backing plate (αb 1), K 0.8, b 300, b1 195 (z 585, αr 0.85), la 532 (ψ 1),
// end plates 26: αv = 3.04·√(14.3/300) = 0.663714, K·V0 = 0.8·0.663714·0.85·16·300·113.10/1000 = 245.01, Nu
// = N1 = 0.0008·0.8·16·300·113.10 = 347.44 (N3 371.21, the cones far more). Along 0.108 : 0.05 : 0.088
// (e 462.96 mm) -1 gives 164.26 and -2 156.59, which governs: N 121.39, M 56.20, V 98.91 (111.30, 51.53,
// 90.69 with K twice on the tension). I-10 in C30 with la 100 (ψ 0.4): the cones' Nu 13.350 and V0 =
// 0.7·4·210·78.54/1000 = 46.18 along 1 : 0 : 1 give 1/(0.7071/46.18 + 0.7071/13.350) = 14.646 (5.858 with
// ψ on the shear as well).
TEST(EmbedEndPlate, TensionBendingShearTakesKAndPsiOnce) {
    struct Row {
        const char* name;
        int nConLevel, nD, nRows, nT, nLa, nB1, nB, nBe, nTe, nScale;
        double dK, dN, dM, dV;
        double dRuN, dRuM, dRuV;
    } rows[] = {
        {"K 0.8", 2, 12, 4, 40, 532, 195, 300, 26, 13, 3, 0.8, 0.108, 0.05, 0.088, 121.391922, 56.199964, 98.911936},
        {"short la", 2, 10, 2, 8, 100, 45, 45, 45, 8, 0, 1.0, 1, 0, 1, 10.356186, 0, 10.356186},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPreComSub7 in;
        in.m_nConLevel = row.nConLevel;
        in.m_nSteelD = row.nD;
        in.m_nSteelN0 = in.m_nSteelN1 = row.nRows;
        in.m_nSlabT = row.nT;
        in.m_nAnchorLa = row.nLa;
        in.m_nSteelB1 = row.nB1;
        in.m_nSteelB = row.nB;
        in.m_nSlabBe = row.nBe;
        in.m_nSlabTe = row.nTe;
        in.m_dForceN = row.dN;
        in.m_dForceM = row.dM;
        in.m_dForceV = row.dV;
        CEmbedAngleResults r;
        CalcEndPlateAnchors(in, row.nScale, row.dK, r);
        EXPECT_NEAR(r.m_dRuN, row.dRuN, 1e-5);
        EXPECT_NEAR(r.m_dRuM, row.dRuM, 1e-5);
        EXPECT_NEAR(r.m_dRuV, row.dRuV, 1e-5);
    }
}

TEST(EmbedEndPlate, NothingToComputeShowsZero) {
    // A group without a bar leaves the results as they start: 0, never an unset value.
    CPreComSub7 in;
    CEmbedAngleResults r;
    CalcEndPlateAnchors(in, 0, 1.0, r);
    for (double d : {r.m_dNu, r.m_dVu, r.m_dRu, r.m_dRuN, r.m_dRuV, r.m_dRuM}) EXPECT_EQ(d, 0);
}

TEST(EmbedBentAnchors, ShearWithTheBentBarsOwnDiameter) {
    struct Row {
        const char* name;
        int nConLevel, nD, nRows, nColumns, nLa, nDb, nNb, nLab;
        double dK, dExpected;
    } rows[] = {
        // 10.9.2: Asb ≥ 1.4·V/fy − 1.25·αv·As, V = (1.25·αr·αv·γ·fy·As + ψb·fyb·Asb)/1.4:
        // 0.001·(1.25/1.4·0.7·4·50.27·210 + 50.27·210/1.4) = 33.929 (0.9 and 0.72 gave 34.201).
        {"defaults", 0, 8, 2, 2, 250, 8, 1, 250, 1.0, 0.001 * (1.25 / 1.4 * 0.7 * 4 * 50.265482 * 210 + 50.265482 * 210 / 1.4)},
        // Straight II-20 (αv = 2.4·√(9.6/300) = 0.429325, αr 0.9 for 3 rows), bent II-12 in C20: the bent
        // bars' la_req is 468 (12·39), ψb = 300/468; K 0.8: 180.928 (182.375 with 0.9 and 0.72).
        {"bent II-12", 0, 20, 3, 2, 800, 12, 2, 300, 0.8,
         0.0008 * (1.25 / 1.4 * 0.9 * 0.429325 * 6 * M_PI * 100 * 300 + 2 * 300.0 / 468 * M_PI * 36 * 300 / 1.4)},
        // Bent I-10 under straight II-20: the bent bars take 210, not 300.
        {"bent I-10", 0, 20, 2, 2, 800, 10, 1, 400, 1.0,
         0.001 * (1.25 / 1.4 * 0.429325 * 4 * M_PI * 100 * 300 + M_PI * 25 * 210 / 1.4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPreComSub5 in;
        in.m_nConLevel = row.nConLevel;
        in.m_nSteelD = row.nD;
        in.m_nSteelN0 = row.nRows;
        in.m_nSteelN1 = row.nColumns;
        in.m_nAnchorLa = row.nLa;
        in.m_nSlabT = 8;
        in.m_nSteelCa = 50;
        in.m_nSteelB = 120;
        in.m_nWanSteelD1 = row.nDb;
        in.m_nWanSteelN = row.nNb;
        in.m_nWanAnchorLa = row.nLab;
        double dVu = 0;
        EXPECT_TRUE(CalcBentAnchorShear(in, row.dK, dVu));
        EXPECT_NEAR(dVu, row.dExpected, 2e-5);
    }
}

// 2 × 3 II-16 in C30 by 10.9.1: αr·αv·fy·As = 1.0·(4 − 0.08·16)·√(14.3/300)·300·6·π/4·16² = 214.92 kN.
const double kAnchors2x3 = 0.001 * 2.72 * std::sqrt(14.3 / 300) * 300 * 6 * M_PI * 64;

TEST(EmbedShearKey, ShearAndTheShareOfTheKey) {
    struct Row {
        const char* name;
        int nConLevel, nD, nColumns, nLa, nBv, nHv;
        double dVu;
        BOOL bWithin;
    } rows[] = {
        // C20: the key's 0.7·200·9.6/1000 = 1.344 against 0.3·30.90.
        {"defaults", 0, 8, 2, 250, 20, 10, 30.900104, TRUE},
        // C25, 4 × II-12 (αv = 3.04·√(11.9/300) = 0.605463): 0.605463·300·452.39/1000 = 82.171 and the
        // key's 0.0007·8000·11.9 = 66.64, above 0.3·148.811; no kc (1.182 gave 175.895). The key may carry
        // 30 % at most: the anchors' 82.171 as 70 %, 117.39, not the sum 148.81.
        {"big key", 1, 12, 2, 500, 200, 40, 0.001 * 3.04 * std::sqrt(11.9 / 300) * 300 * 4 * M_PI * 36 / 0.7, FALSE},
        // The same anchors with a key of 120 × 40: 82.171 + 39.984 = 122.16 above 117.39, which is shown.
        {"key of 120 x 40", 1, 12, 2, 500, 120, 40, 0.001 * 3.04 * std::sqrt(11.9 / 300) * 300 * 4 * M_PI * 36 / 0.7, FALSE},
        // C30, 2 × 3 II-16 (αv = 0.593849): the anchors carry 0.593849·300·1206.37/1000 = 214.92 and a key
        // of 7200 mm² 0.7·14.3·7200/1000 = 72.07: 286.99 (391.46 with kc 1.364). The key may give 30 %,
        // 3/7 of the anchors' 214.92 = 92.11: Av 9200 (92.09) passes, 9240 (92.49) does not.
        {"key within 30 %", 2, 16, 3, 500, 180, 40, kAnchors2x3 + 72.072, TRUE},
        {"key at 30 %", 2, 16, 3, 500, 230, 40, kAnchors2x3 + 92.092, TRUE},
        {"key beyond 30 %", 2, 16, 3, 500, 231, 40, kAnchors2x3 / 0.7, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPreComSub6 in;
        in.m_nConLevel = row.nConLevel;
        in.m_nSteelD = row.nD;
        in.m_nSteelN0 = 2;
        in.m_nSteelN1 = row.nColumns;
        in.m_nAnchorLa = row.nLa;
        in.m_nSteelB = 48;
        in.m_nShearBv = row.nBv;
        in.m_nShearHv = row.nHv;
        double dVu = 0;
        BOOL bWithin = FALSE;
        EXPECT_TRUE(CalcShearKeyShear(in, 1.0, dVu, bWithin));
        EXPECT_NEAR(dVu, row.dVu, 1e-5);
        EXPECT_EQ(bWithin, row.bWithin);
    }
}

TEST(EmbedLiftingRing, LoadByDiameter) {
    float fLoad = 5.03f;
    EXPECT_TRUE(GetRingLoad(23, fLoad));
    EXPECT_FLOAT_EQ(fLoad, 41.5f);
    EXPECT_TRUE(GetRingLoad(34, fLoad));
    EXPECT_FLOAT_EQ(fLoad, 90.8f);
    EXPECT_FALSE(GetRingLoad(29, fLoad));
    EXPECT_FLOAT_EQ(fLoad, 90.8f);
}

}  // namespace
