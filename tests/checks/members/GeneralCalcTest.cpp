// The torsion check's calculation against values worked by hand from GB 50010-2002 7.6:
// Wt = b²(3h − b)/6 (+ (b'f − b)h'f²/2), the section limit 0.25βc·fc·0.8Wt (0.2 at hw/b = 6), the
// construction limit 0.7ft·Wt, Ast1 = (γoT − 0.35ft·Wt)s/(1.2√ζ·fyv·Acor), Astl = ζ·fyv·Ast1·ucor/(fy·s)
// and T = 1.2√ζ·fyv·Ast1·Acor/s + 0.35ft·Wt. Materials: C20 fc 9.6, ft 1.10; HRB335 300; HPB235 210.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Printers.h"
#include "checks/members/GeneralParam.h"

namespace {

const char kCapacity[] = "已知配筋求扭矩";

struct DesignCase {
    const char* name;
    std::function<void(CStlcnGeneralParam&)> setup;
    double ast1, astl;          // the rectangle's or the web's
    double flangeAst1, flangeAstl;
    const char* note1;
    const char* note2;
};

const DesignCase kDesignCases[] = {
    // 250 × 550, T = 20: Wt = 14.583e6, 0.7·ft·Wt = 11.229 < 20; core 190 × 490: Acor 93100, ucor 1360.
    {"rectangle", [](CStlcnGeneralParam&) {}, 61.31577527, 583.72618053, 78.5, 678, "截面符合要求",
     "截面不符合构造配筋要求,需按计算配置抗扭钢筋。"},
    // T = 11 ≤ 11.229: construction steel at the minimum ratios, the page's 0.2 % and 0.4 % above
    // 10.2.5's 0.28·1.1/210 = 0.147 % and 0.6·√2·1.1/300 = 0.311 %: 0.002·250·100/2 per leg,
    // 0.004·250·550 in all.
    {"rectangle, construction only", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 11; }, 25, 550,
     78.5, 678, "截面符合要求", "该截面可不进行受扭承载力计算，仅需按构造要求配置抗扭钢筋。"},
    // T exactly at the limit (11.229166…) counts as construction only.
    {"rectangle, at the construction limit",
     [](CStlcnGeneralParam& p) {
         p.InitMaterial();
         p.CalWt();
         p.m_dTwistMoment = p.CalConstructLimit();
     },
     25, 550,
     78.5, 678, "截面符合要求", "该截面可不进行受扭承载力计算，仅需按构造要求配置抗扭钢筋。"},
    // γo = 1.1 raises the torque of the design.
    {"rectangle, γo 1.1", [](CStlcnGeneralParam& p) { p.m_dImportantCoef = 1.1; },
     (1.1 * 20e6 - 0.35 * 1.1 * 14583333.333333334) * 100 / (1.2 * 210 * 93100),
     1360 * 210 * (1.1 * 20e6 - 0.35 * 1.1 * 14583333.333333334) * 100 / (1.2 * 210 * 93100) / (300 * 100), 78.5,
     678, "截面符合要求", "截面不符合构造配筋要求,需按计算配置抗扭钢筋。"},
    // T section b'f 450, h'f 100: W'tf = 1e6, Wt = 15.583e6; Tw = 18.717, T'f = 1.283; flange core
    // 140 × 40: Acor 5600, ucor 360.
    {"T section", [](CStlcnGeneralParam& p) { p.m_strSectionType = "T形"; }, 55.84537111, 531.64793296, 63.66372306,
     160.43258212, "截面符合要求", "截面不符合构造配筋要求,需按计算配置抗扭钢筋。"},
    // T = 5 ≤ 11.999: web and flange both at the construction areas; the flange's with (b'f − b) × h'f:
    // 0.002·200·100/2 and 0.004·200·100.
    {"T section, construction only",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dTwistMoment = 5;
     },
     25, 550, 20, 80, "截面符合要求", "该截面可不进行受扭承载力计算，仅需按构造要求配置抗扭钢筋。"},
    // h = 250, b = 250: Wt = 5.208e6, hw/b = 0.84, L = 0.25·9.6·0.8·5.208e6 = 10.0 < 20: no design, the
    // areas stay as they were and the construction test is not made.
    {"section too small", [](CStlcnGeneralParam& p) { p.m_dSectionHeight = 250; }, 50.3, 678, 78.5, 678,
     "截面不符合要求", ""},
    // The default section under T = 40 > L = 0.25·9.6·0.8·14.583e6 = 28.0: no design either.
    {"torque above the section limit", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 40; }, 50.3, 678, 78.5, 678,
     "截面不符合要求", ""},
};

TEST(GeneralCalc, Design) {
    for (const DesignCase& c : kDesignCases) {
        SCOPED_TRACE(c.name);
        CStlcnGeneralParam p;
        c.setup(p);
        EXPECT_EQ(p.Calculate(), 1);
        BOOL bT = p.m_strSectionType == "T形";
        EXPECT_NEAR(bT ? p.m_dBoardHoopAst1 : p.m_dSqrtSimpleHoopAst1, c.ast1, 1e-6);
        EXPECT_NEAR(bT ? p.m_dBoardAllVertiAstl : p.m_dSqrtAllVertiAstl, c.astl, 1e-6);
        EXPECT_NEAR(p.m_dEdgeHoopAst1, c.flangeAst1, 1e-6);
        EXPECT_NEAR(p.m_dEdgeAllVertiAstl, c.flangeAstl, 1e-6);
        EXPECT_EQ(p.m_strNote1, CString(c.note1));
        EXPECT_EQ(p.m_strNote2, CString(c.note2));
    }
}

// With the page's minima below 10.2.5's, the construction areas meet the code's exactly:
// n·Ast1/(b·s) = 0.28·ft/fyv and Astl/(b·h) = 0.6·√2·ft/fy.
TEST(GeneralCalc, ConstructionAreasMeetTheMinimumRatios) {
    for (double n : {1.0, 2.0, 4.0}) {
        CStlcnGeneralParam p;
        p.m_dPsvmin = 0.1;
        p.m_dPtlmin = 0;
        p.m_dTwistMoment = 5;
        p.m_dHoopSteelCount = n;
        p.Calculate();
        EXPECT_NEAR(n * p.m_dSqrtSimpleHoopAst1 / (250 * 100), 0.28 * 1.10 / 210, 1e-15) << n;
        EXPECT_NEAR(p.m_dSqrtAllVertiAstl / (250 * 550), 0.6 * std::sqrt(2.0) * 1.10 / 300, 1e-15) << n;
        EXPECT_EQ(p.m_dSqrtSimpleHoopAst1Used, p.m_dSqrtSimpleHoopAst1);
        EXPECT_EQ(p.m_dSqrtAllVertiAstlUsed, p.m_dSqrtAllVertiAstl);
    }
}

TEST(GeneralCalc, DesignRatiosAndVerdicts) {
    CStlcnGeneralParam p;
    p.Calculate();
    EXPECT_NEAR(p.m_dWt, 14583333.333333334, 1e-6);
    EXPECT_NEAR(p.m_dAcor, 93100, 1e-9);
    EXPECT_NEAR(p.m_dUcor, 1360, 1e-9);
    EXPECT_NEAR(p.m_dSquarePsv, 0.004905262021, 1e-12);
    EXPECT_NEAR(p.m_dSquarePtl, 0.004245281313, 1e-12);
    EXPECT_EQ(p.m_strNote4, CString("满足最小配箍率要求"));
    EXPECT_EQ(p.m_strNote5, CString("满足最小配筋率要求"));

    // The T web's 531.6 lies below 0.4 % of 250 × 550 = 550: the verdict names it, the page shows it.
    CStlcnGeneralParam t;
    t.m_strSectionType = "T形";
    t.Calculate();
    EXPECT_NEAR(t.m_dTw, 18.716577540107, 1e-9);
    EXPECT_NEAR(t.m_dTf, 1.283422459893, 1e-9);
    EXPECT_EQ(t.m_strNote5, CString("不满足最小配筋率要求\n      所以，计算面积为:Astl=ρtl,min*b*h=0.400%*250*550=550mm$2$\n"));
    EXPECT_NEAR(t.m_dBoardAllVertiAstlUsed, 550, 1e-9);
    EXPECT_NEAR(t.m_dMinAllVertiAstl, 550, 1e-9);
    EXPECT_NEAR(t.m_dBoardAllVertiAstl, 531.64793296, 1e-6);  // the required area stays
}

TEST(GeneralCalc, AutomaticMinima) {
    CStlcnGeneralParam p;
    p.m_bIsAutoCaltPsv = 1;
    p.m_bIsAutoCaltPtl = 1;
    p.InitMaterial();
    EXPECT_NEAR(p.m_dPsvmin, 0.28 * 1.10 / 210 * 100, 1e-12);  // 0.1467 %
    EXPECT_NEAR(p.m_dPtlmin, 0.6 * std::sqrt(2.0) * 1.10 / 300 * 100, 1e-12);  // 0.3111 %
}

struct LimitCase {
    double h;      // with b = 100 and as = 40: hw/b = (h − 40)/100
    double k;      // the coefficient before βc·fc·0.8·Wt
    const char* note;
};

// hw/b = 4 takes 0.25, 5 the interpolated 0.225, 6 the 0.2; above 6 there is no limit.
const LimitCase kLimitCases[] = {
    {440, 0.25, "截面符合要求"}, {540, 0.225, "截面符合要求"}, {640, 0.2, "截面符合要求"}, {740, -1, "截面不符合要求"},
};

// The defaults' limit 0.2·9.6·14.583e6 = 28 computes as 27.999999999999993: a design torque of 28
// fits and is designed; 28.001 is refused.
TEST(GeneralCalc, TorqueEqualToTheLimitFits) {
    const struct {
        double torque;
        const char* note;
    } cases[] = {{28, "截面符合要求"}, {28.001, "截面不符合要求"}};
    for (const auto& c : cases) {
        CStlcnGeneralParam p;
        p.m_dTwistMoment = c.torque;
        p.Calculate();
        EXPECT_EQ(p.m_strNote1, CString(c.note)) << c.torque;
    }
}

TEST(GeneralCalc, SectionLimitByHwOverB) {
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.h);
        CStlcnGeneralParam p;
        p.m_dSectionWidth = 100;
        p.m_dSectionHeight = c.h;
        p.m_dTwistMoment = 1;
        p.InitMaterial();
        p.CalWt();
        p.CalHoHw();
        p.CheckSection();
        double dWt = 100.0 * 100 * (3 * c.h - 100) / 6;
        if (c.k < 0)
            EXPECT_EQ(p.CalSectionLimit(), -1);
        else
            EXPECT_NEAR(p.CalSectionLimit(), c.k * 9.6 * 0.8 * dWt * 1e-6, 1e-9);
        EXPECT_EQ(p.m_strNote1, CString(c.note));
    }
}

struct CapacityCase {
    const char* name;
    std::function<void(CStlcnGeneralParam&)> setup;
    double steelTorque;  // of the steel and concrete
    double torque;       // the capacity, no more than the section limit
    double zeta;      // of the rectangle or the web, unclipped
    double zetaUsed;
};

const CapacityCase kCapacityCases[] = {
    // ζ = 300·678·100/(1360·210·50.3) = 1.4159; T = 1.2·√1.4159·210·50.3·93100/100 + 0.35·1.1·14.583e6.
    {"rectangle", [](CStlcnGeneralParam&) {}, 19.656635658845, 19.656635658845, 1.415874500894, 1.415874500894},
    // ζ = 3.56 is taken as 1.7; the capacity uses the given 20, not the minimum 25.
    {"rectangle, ζ above 1.7", [](CStlcnGeneralParam& p) { p.m_dSqrtSimpleHoopAst1 = 20; }, 11.732515792091,
     11.732515792091, 3.560924369748, 1.7},
    // ζ = 300·100·100/(1360·210·50.3) = 0.2088: the bars balance at ζ = 0.6 only
    // Ast1 = 300·100·100/(0.6·210·1360) = 17.507 of the 50.3 (7.6.4).
    {"rectangle, ζ below 0.6", [](CStlcnGeneralParam& p) { p.m_dSqrtAllVertiAstl = 100; },
     (1.2 * std::sqrt(0.6) * 210 * (300.0 * 100 * 100 / (0.6 * 210 * 1360)) * 93100 / 100 +
      0.35 * 1.1 * 14583333.333333334) * 1e-6,
     (1.2 * std::sqrt(0.6) * 210 * (300.0 * 100 * 100 / (0.6 * 210 * 1360)) * 93100 / 100 +
      0.35 * 1.1 * 14583333.333333334) * 1e-6,
     300.0 * 100 * 100 / (1360 * 210 * 50.3), 0.6},
    // Ast1 100, Astl 100: ζ = 0.105, Ast1 taken 17.507: T = 5.615 + 3.181 = 8.796 (8.80), not 23.788.
    {"rectangle, ζ 0.105",
     [](CStlcnGeneralParam& p) {
         p.m_dSqrtAllVertiAstl = 100;
         p.m_dSqrtSimpleHoopAst1 = 100;
     },
     8.796125240968, 8.796125240968, 300.0 * 100 * 100 / (1360 * 210 * 100), 0.6},
    // Astl 600, Ast1 150: ζ = 0.420, Ast1 taken 300·600·100/(0.6·210·1360) = 105.04: T = 5.615 + 19.089 =
    // 24.70 (not 28.000).
    {"rectangle, ζ 0.42",
     [](CStlcnGeneralParam& p) {
         p.m_dSqrtAllVertiAstl = 600;
         p.m_dSqrtSimpleHoopAst1 = 150;
     },
     24.703834779140, 24.703834779140, 300.0 * 600 * 100 / (1360 * 210 * 150), 0.6},
    // ζ exactly 0.6 (Astl = 0.6·1360·210·100/(300·100) = 571.2) keeps every stirrup: T = 0.35·1.1·Wt +
    // 1.2·√0.6·210·100·93100/100 = 23.788.
    {"rectangle, ζ at 0.6",
     [](CStlcnGeneralParam& p) {
         p.m_dSqrtAllVertiAstl = 571.2;
         p.m_dSqrtSimpleHoopAst1 = 100;
     },
     (0.35 * 1.1 * 14583333.333333334 + 1.2 * std::sqrt(0.6) * 210 * 100 * 93100 / 100) * 1e-6,
     (0.35 * 1.1 * 14583333.333333334 + 1.2 * std::sqrt(0.6) * 210 * 100 * 93100 / 100) * 1e-6, 0.6, 0.6},
    // Just below, Astl 571: Ast1 taken 100·571/571.2 = 99.965.
    {"rectangle, ζ just below 0.6",
     [](CStlcnGeneralParam& p) {
         p.m_dSqrtAllVertiAstl = 571;
         p.m_dSqrtSimpleHoopAst1 = 100;
     },
     (0.35 * 1.1 * 14583333.333333334 + 1.2 * std::sqrt(0.6) * 210 * (100 * 571 / 571.2) * 93100 / 100) * 1e-6,
     (0.35 * 1.1 * 14583333.333333334 + 1.2 * std::sqrt(0.6) * 210 * (100 * 571 / 571.2) * 93100 / 100) * 1e-6,
     0.6 * 571 / 571.2, 0.6},
    // Web ζ = 2.007 → 1.7 (29.627e6 N·mm), flange ζ = 3.43 → 1.7 (1.829e6 N·mm): 31.457 above the
    // limit 0.25·1.0·9.6·0.8·(14.583e6 + 200·100²/2) = 29.92, which is the capacity.
    {"T section",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dBoardAllVertiAstl = 1500;
     },
     31.456852288130, 29.92, 2.007172295670, 1.7},
    // Astl 2000, Ast1 200: ζ = 300·2000·100/(210·200·1360) = 1.0504, T = 0.35·1.1·14.583e6 +
    // 1.2·√1.0504·210·200·93100/100 = 53.705 above the limit 0.2·9.6·14.583e6 = 28.000: T = 28.
    {"rectangle beyond the section limit",
     [](CStlcnGeneralParam& p) {
         p.m_dSqrtAllVertiAstl = 2000;
         p.m_dSqrtSimpleHoopAst1 = 200;
     },
     53.705354711683, 28, 1.050420168067, 1.050420168067},
};

TEST(GeneralCalc, Capacity) {
    for (const CapacityCase& c : kCapacityCases) {
        SCOPED_TRACE(c.name);
        CStlcnGeneralParam p;
        p.m_strCaltType = kCapacity;
        c.setup(p);
        p.Calculate();
        EXPECT_NEAR(p.m_dSteelTorque, c.steelTorque, 1e-9);
        EXPECT_NEAR(p.m_dTwistMoment, c.torque, 1e-9);
        BOOL bT = p.m_strSectionType == "T形";
        EXPECT_NEAR(bT ? p.m_dZetaTBoard : p.m_dZetaSquare, c.zeta, 1e-9);
        EXPECT_NEAR(bT ? p.m_dZetaTBoardUsed : p.m_dZetaSquareUsed, c.zetaUsed, 1e-12);
    }
}

// In the capacity mode the T section's part torques stay in N·mm, and the section condition is
// tested with the capacity: 31.457 > 29.92 (0.25·9.6·0.8·15.583e6), which it takes.
TEST(GeneralCalc, CapacityOfATSection) {
    CStlcnGeneralParam p;
    p.m_strCaltType = kCapacity;
    p.m_strSectionType = "T形";
    p.m_dBoardAllVertiAstl = 1500;
    p.Calculate();
    EXPECT_NEAR(p.m_dTw, 29627468.23395697, 1e-6);
    EXPECT_NEAR(p.m_dTf, 1829384.0541728504, 1e-6);
    EXPECT_EQ(p.m_strNote1, CString("截面不符合条件,取T=29.920kN*m"));
}

// A given stirrup below the minimum: the capacity, which designs no area, gives the failing verdict only
// and keeps the stirrup given, 20 (the minimum 0.2 %·250·100/2 = 25 is not taken).
TEST(GeneralCalc, CapacityWithStirrupsBelowTheMinimum) {
    CStlcnGeneralParam p;
    p.m_strCaltType = kCapacity;
    p.m_dSqrtSimpleHoopAst1 = 20;
    p.Calculate();
    EXPECT_EQ(p.m_strNote4, CString("不满足最小配箍率要求"));
    EXPECT_EQ(p.m_dSqrtSimpleHoopAst1Used, 20);
    EXPECT_EQ(p.m_dSqrtSimpleHoopAst1, 20);
}

// The design adopts the minima with their formula: a web of 300 × 600 in C30 (ρtl,min 0.6·√2·1.43/300 =
// 0.404 % above the page's 0.4) and its stirrups at the page's 0.2 %: 0.404 %·300·600 = 728, 0.2 %·300·150/2 = 45.
TEST(GeneralCalc, DesignNamesTheMinimumItAdopts) {
    CStlcnGeneralParam p;
    p.m_dSectionWidth = 300;
    p.m_dSectionHeight = 600;
    p.m_strConcreteGrade = "C30";
    p.m_dHoopSteelInterval = 150;
    p.m_dSteelGradeRatio = 1.2;
    p.m_dTwistMoment = 25;
    p.m_bIsAutoCaltPtl = 1;
    p.Calculate();
    EXPECT_EQ(p.m_strNote5, CString("不满足最小配筋率要求\n      所以，计算面积为:Astl=ρtl,min*b*h=0.404%*300*600=728mm$2$"));
    EXPECT_NEAR(p.m_dSqrtAllVertiAstlUsed, 0.6 * std::sqrt(2.0) * 1.43 / 300 * 300 * 600, 1e-9);
}

}  // namespace
