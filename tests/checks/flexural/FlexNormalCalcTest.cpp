// The calculation paths of the flexural normal section against values worked by hand from the
// formulas (C20: fc 9.6, ft 1.10, α1 1.0; HRB335: fy 300, ξb = 0.8/(1+300/(2e5·0.0033)) = 0.55;
// b 400, h 800, as = as' = 35, so ho = 765, unless a case says otherwise).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "Printers.h"
#include "checks/flexural/FlexNormalParam.h"

namespace {

struct CalcCase {
    const char* name;
    std::function<void(CStlcnFlexNormalParam&)> setup;
    double as;    // expected As, mm²
    double asPs;  // expected A's, mm²
    double m;     // expected M, kN·m
};

void Design(CStlcnFlexNormalParam& p, const char* rein, double m) {
    p.m_strMatchBarType = rein;
    p.m_dM = m;
}

void Capacity(CStlcnFlexNormalParam& p, const char* section, const char* rein, double as, double asPs) {
    p.m_strCaltType = "已知配筋求弯矩";
    p.m_strSectionType = section;
    p.m_strMatchBarType = rein;
    p.m_dAreasPl = as;
    p.m_dAreasPs = asPs;
}

void KnownAsPs(CStlcnFlexNormalParam& p, double m, double asPs) {
    Design(p, "双筋(已知受压钢筋)", m);
    p.m_dAreasPs = asPs;
}

double XiOf(double dAlphaS) { return 1 - std::sqrt(1 - 2 * dAlphaS); }

const double kLimitedXi = (1.2e6 - 9.6 * 720 * 60) / (9.6 * 400 * 765);

// A T section of the default beam with a thin, wide flange: h'f 60, b'f 2000.
void LimitedFlange(CStlcnFlexNormalParam& p) {
    p.m_strSectionType = "T形";
    p.m_dHf = 60;
    p.m_dBf = 2000;
}

// 250 × 500, C30, HRB400 both, as = as' = 40, A's 1500 given, ρmin 0.2 %.
void KnownAsPsOfBeam(CStlcnFlexNormalParam& p, double m) {
    KnownAsPs(p, m, 1500);
    p.m_dB = 250;
    p.m_dH = 500;
    p.m_dAsPl = 40;
    p.m_dAsPs = 40;
    p.m_strConcreteGrade = "C30";
    p.m_strSteelBarGradePl = "HRB400";
    p.m_strSteelBarGradePs = "HRB400";
}

// b × h, as, as', concrete, tension and compression grades of a doubly reinforced section.
void DoubleSection(CStlcnFlexNormalParam& p, double b, double h, double as, double asPs, const char* concrete,
                   const char* steel, const char* steelPs) {
    p.m_dB = b;
    p.m_dH = h;
    p.m_dAsPl = as;
    p.m_dAsPs = asPs;
    p.m_strConcreteGrade = concrete;
    p.m_strSteelBarGradePl = steel;
    p.m_strSteelBarGradePs = steelPs;
}

// ξb of HRB400 with C50 and below: 0.8/(1 + 360/(2e5·0.0033)).
const double kXiB400 = 0.8 / (1 + 360 / 660.0);

// 250 × 500, C30, HRB335 in tension and 冷拉钢筋 (f'y 210, fy 250) in compression, as = as' = 35.
void ColdDrawnCompression(CStlcnFlexNormalParam& p) { DoubleSection(p, 250, 500, 35, 35, "C30", "HRB335", "冷拉钢筋"); }

// 250 × 600, as 40, C30, HPB235, M 30 with the typed ρmin.
void SmallBeamHpb(CStlcnFlexNormalParam& p, double dPmin) {
    p.m_dB = 250;
    p.m_dH = 600;
    p.m_dAsPl = 40;
    p.m_strConcreteGrade = "C30";
    p.m_strSteelBarGradePl = "HPB235";
    p.m_dM = 30;
    p.m_dPminPl = dPmin;
}

const CalcCase kCases[] = {
    // αs = 500e6/(9.6·400·765²) = 0.222493, ξ = 1-√(1-2αs) = 0.255007, As = 9.6·400·765·ξ/300.
    {"single design", [](CStlcnFlexNormalParam&) {}, 2497.029312, 500, 500},
    // As = 355.02 < ρmin·b·h = 0.002·400·800.
    {"single design below the minimum", [](CStlcnFlexNormalParam& p) { p.m_dM = 80; }, 640, 500, 80},
    // C30 (ft 1.43) with HPB235 (fy 210): ρmin = 0.45·1.43/210 = 0.0030643 > 0.002, As = ρmin·b·h.
    {"single design with the code minimum",
     [](CStlcnFlexNormalParam& p) {
         p.m_dM = 80;
         p.m_strConcreteGrade = "C30";
         p.m_strSteelBarGradePl = "HPB235";
         p.m_bIsAutoCalt = 1;
     },
     980.571429, 500, 80},
    // 250 × 600 of C30 with HPB235 (examples/zhjmjs.txt), M 30, ρmin typed 0.2 %: As 259 is raised to
    // 9.5.1's 0.45·1.43/210 = 0.30643 % of b·h, 459.64 (the typed 0.2 % would give 300); a typed 0.35 %
    // above it stands, 525.
    {"single design, typed minimum raised to 9.5.1's", [](CStlcnFlexNormalParam& p) { SmallBeamHpb(p, 0.002); },
     0.45 * 1.43 / 210 * 250 * 600, 500, 30},
    {"single design, typed minimum above 9.5.1's", [](CStlcnFlexNormalParam& p) { SmallBeamHpb(p, 0.0035); }, 525,
     500, 30},
    // The same in a T section (b'f 1000, h'f 100): the minimum is taken on b·h.
    {"T design, typed minimum raised to 9.5.1's",
     [](CStlcnFlexNormalParam& p) {
         SmallBeamHpb(p, 0.002);
         p.m_strSectionType = "T形";
     },
     0.45 * 1.43 / 210 * 250 * 600, 500, 30},
    // A double design whose A's is not needed: As of the single design, raised too.
    {"double design, typed minimum raised to 9.5.1's",
     [](CStlcnFlexNormalParam& p) {
         SmallBeamHpb(p, 0.002);
         p.m_strMatchBarType = "双筋";
     },
     0.45 * 1.43 / 210 * 250 * 600, 0, 30},
    // A's = (1100e6 - 9.6·400·765²·0.55·0.725)/(300·730) = 931.0661,
    // As = (9.6·400·0.55·765 + 300·A's)/300.
    {"double design", [](CStlcnFlexNormalParam& p) { Design(p, "双筋", 1100); }, 6316.666119, 931.066119, 1100},
    // A's = 474.45 < 0.002·b·h = 640 is raised to 640; As = (1615680 + 300·640)/300.
    {"double design with minimum compression steel", [](CStlcnFlexNormalParam& p) { Design(p, "双筋", 1000); },
     6025.6, 640, 1000},
    // A's < 0: none when the engineer chose single reinforcement, else ρ'min·b·h; As of the single design.
    {"double design needing no compression steel", [](CStlcnFlexNormalParam& p) { Design(p, "双筋", 500); },
     2497.029312, 0, 500},
    {"double design needing no compression steel, minimum kept",
     [](CStlcnFlexNormalParam& p) {
         Design(p, "双筋", 500);
         p.m_bIsSingleRein = 0;
     },
     2497.029312, 640, 500},
    // M1 = 300e6 - 300·2000·730 < 0, so x < 2as': As = γo·M/(fy·(ho-as')) = 300e6/(300·730) = 1369.9,
    // rounded (7.2.5), not the minimum alone.
    {"given A's carrying more than M", [](CStlcnFlexNormalParam& p) { KnownAsPs(p, 300, 2000); }, 1370, 2000, 300},
    // 250 × 500, C30, HRB400 (fy 360), as = as' = 40, A's 1500: fy'·A's·(ho-as') = 226.8 kN·m, so M1 < 0
    // up to M 226.8; As = M·1e6/(360·420): M 150 gives 992.06, M 226 gives 1494.7, and M 227 (M1 > 0,
    // x1 = 0.2 mm < 80) 1501.3, one formula on both sides; M 30 gives 198.4 < ρmin·b·h = 250.
    {"given A's outweighing M 150", [](CStlcnFlexNormalParam& p) { KnownAsPsOfBeam(p, 150); }, 992, 1500, 150},
    {"given A's outweighing M 226", [](CStlcnFlexNormalParam& p) { KnownAsPsOfBeam(p, 226); }, 1495, 1500, 226},
    {"given A's just below M 227", [](CStlcnFlexNormalParam& p) { KnownAsPsOfBeam(p, 227); }, 1501, 1500, 227},
    {"given A's outweighing M 30, minimum", [](CStlcnFlexNormalParam& p) { KnownAsPsOfBeam(p, 30); }, 250, 1500, 30},
    // γo = 1.1: M1 = 352e6 - 300·1500·730 = 23.5e6, x1 = 8.04 < 2as' = 70:
    // As = γo·M·1e6/(fy·(ho-as')) = 1.1·320e6/(300·730) = 1607.3, rounded.
    {"given A's with x below 2as'",
     [](CStlcnFlexNormalParam& p) {
         KnownAsPs(p, 320, 1500);
         p.m_dGo = 1.1;
     },
     1607, 1500, 320},
    // M1 = 500e6 - 300·500·730 = 390.5e6, αs1 = 0.173773, x1 = 147.068 ≤ ξb·ho = 420.75:
    // As = (9.6·400·x1 + 300·500)/300 = 2382.47, rounded.
    {"given A's within the limits", [](CStlcnFlexNormalParam& p) { KnownAsPs(p, 500, 500); }, 2382, 500, 500},
    // x1 = 578 > 420.75 with A's = 200: the compression steel is designed instead (931.0661) and As
    // with it, rounded.
    {"given A's too small", [](CStlcnFlexNormalParam& p) { KnownAsPs(p, 1100, 200); }, 6317, 931.066119, 1100},
    // 200 × 300, C50 (α1fc 23.1), HRB400, as = as' = 70: ho 230, ξb·ho = 119.1 < 2as' = 140, so the
    // compression steel never reaches f'y (7.2.5): As = 101.63e6/(360·160) = 1764.41, A's holds x at
    // ξb·ho: (360·As − ξb·23.1·200·230)/360 = 236.49.
    {"double design about the compression steel",
     [](CStlcnFlexNormalParam& p) {
         DoubleSection(p, 200, 300, 70, 70, "C50", "HRB400", "HRB400");
         Design(p, "双筋", 101.63);
     },
     101.63e6 / (360 * 160), (101.63e6 / 160 - kXiB400 * 23.1 * 200 * 230) / 360, 101.63},
    // 200 × 200, C30, as 40, as' 45: ξb·ho = 82.8 < 90: As = 40e6/(360·115) = 966.18.
    {"double design about the compression steel, as' above as",
     [](CStlcnFlexNormalParam& p) {
         DoubleSection(p, 200, 200, 40, 45, "C30", "HRB400", "HRB400");
         Design(p, "双筋", 40);
     },
     40e6 / (360 * 115), (40e6 / 115 - kXiB400 * 14.3 * 200 * 160) / 360, 40},
    // The same section with A's 50 given: M1 = 101.63e6 − 360·50·160, x1 = 129.4 > ξb·ho: both steels
    // are designed anew, about the compression steel; As rounded.
    {"given A's too small, designed about the compression steel",
     [](CStlcnFlexNormalParam& p) {
         DoubleSection(p, 200, 300, 70, 70, "C50", "HRB400", "HRB400");
         KnownAsPs(p, 101.63, 50);
     },
     1764, (101.63e6 / 160 - kXiB400 * 23.1 * 200 * 230) / 360, 101.63},
    // 冷拉钢筋 in compression at f'y 210: A's = (350e6 − 0.39875·14.3·250·465²)/(210·430) = 462.51,
    // As = (0.55·14.3·250·465 + 210·A's)/300 = 3371.44.
    {"double design, cold-drawn compression steel at f'y",
     [](CStlcnFlexNormalParam& p) {
         ColdDrawnCompression(p);
         Design(p, "双筋", 350);
     },
     3371.443356, 462.508366, 350},
    // As 2000, A's 500: x = (300·2000 − 210·500)/(14.3·250) = 138.46 between 70 and 255.75:
    // M = (14.3·250·x·(465 − x/2) + 210·500·430)·1e-6 = 241.0558.
    {"double capacity, cold-drawn compression steel at f'y",
     [](CStlcnFlexNormalParam& p) {
         ColdDrawnCompression(p);
         Capacity(p, "矩形", "双筋", 2000, 500);
     },
     2000, 500, 241.055769},
    // A's 600 given, M 250: M1 = 250e6 − 210·600·430, x1 = 138.39: As = (14.3·250·x1 + 210·600)/300 =
    // 2069.12, rounded.
    {"given A's, cold-drawn compression steel at f'y",
     [](CStlcnFlexNormalParam& p) {
         ColdDrawnCompression(p);
         KnownAsPs(p, 250, 600);
     },
     2069, 600, 250},
    // γo·M = 500 ≤ Mf = 9.6·1000·100·(765-50) = 686.4 kN·m: first class, αs = 500e6/(9.6·1000·765²),
    // As = 9.6·1000·765·ξ/300.
    {"T design, first class", [](CStlcnFlexNormalParam& p) { p.m_strSectionType = "T形"; }, 2285.321959, 500, 500},
    // γo·M = Mf exactly: first class with x = h'f, As = 9.6·1000·100/300.
    {"T design at the flange capacity",
     [](CStlcnFlexNormalParam& p) {
         p.m_strSectionType = "T形";
         p.m_dM = 686.4;
     },
     3200, 500, 686.4},
    // Second class: αs = (900e6 - 9.6·600·100·715)/(9.6·400·765²) = 0.217224,
    // As = 9.6·(400·ξ·765 + 600·100)/300.
    {"T design, second class",
     [](CStlcnFlexNormalParam& p) {
         p.m_strSectionType = "T形";
         p.m_dM = 900;
     },
     4348.105378, 500, 900},
    // The minimum of a T section is taken with the web: 0.002·400·800.
    {"T design below the minimum",
     [](CStlcnFlexNormalParam& p) {
         p.m_strSectionType = "T形";
         p.m_dM = 50;
     },
     640, 500, 50},
    // h'f 60 (h'f/ho = 0.078 < 0.1), b'f 2000: the flange counts b + 12h'f = 1120 wide (table 7.2.3).
    // Mf = 9.6·1120·60·735 = 474.2 kN·m < 500: second class, αs = (500e6 − 9.6·720·60·735)/(9.6·400·765²),
    // As = 9.6·(400·ξ·765 + 720·60)/300 = 2273.4 (b'f 2000 would give first class and 2229.4).
    {"T design with a flange limited to b + 12h'f",
     [](CStlcnFlexNormalParam& p) { LimitedFlange(p); },
     9.6 * (400 * XiOf((500e6 - 9.6 * 720 * 60 * 735) / (9.6 * 400 * 765.0 * 765)) * 765 + 720 * 60) / 300, 500, 500},
    // Its capacity with As 4000: fy·As = 1200 kN > 9.6·1120·60 = 645.12 kN, second class with 720 of
    // flange overhang: ξ = (1.2e6 − 9.6·720·60)/(9.6·400·765), M = 9.6·720·60·735 + 9.6·400·765²·ξ(1−ξ/2).
    {"T capacity with a flange limited to b + 12h'f",
     [](CStlcnFlexNormalParam& p) {
         LimitedFlange(p);
         Capacity(p, "T形", "单筋", 4000, 500);
     },
     4000, 500,
     (9.6 * 720 * 60 * 735 + 9.6 * 400 * 765.0 * 765 * kLimitedXi * (1 - kLimitedXi / 2)) / 1e6},
    // ξ = 300·2000/(9.6·400·765) = 0.204248 ≤ ξb: M = 9.6·400·765²·ξ·(1-0.5ξ)·1e-6.
    {"single capacity", [](CStlcnFlexNormalParam& p) { Capacity(p, "矩形", "单筋", 2000, 500); }, 2000, 500,
     412.125},
    // ξ = 0.81699 > ξb: M = 9.6·400·765²·0.55·0.725·1e-6.
    {"single capacity beyond the balanced depth", [](CStlcnFlexNormalParam& p) { Capacity(p, "矩形", "单筋", 8000, 500); }, 8000, 500,
     896.09652},
    // x = (300·600 - 300·600)/(9.6·400) = 0 < 70: 7.2.5 gives 300·600·730·1e-6 = 131.4; the tension
    // steel alone (x = 300·600/(9.6·400) = 46.875 ≤ ξb·ho) carries more: 300·600·(765 − 23.4375)·1e-6.
    {"double capacity, x below 2as', the tension steel alone carrying more",
     [](CStlcnFlexNormalParam& p) { Capacity(p, "矩形", "双筋", 600, 600); }, 600, 600, 133.48125},
    // x = (300·1200 − 300·600)/(9.6·400) = 46.875 < 70: 7.2.5, 300·1200·730·1e-6 = 262.8, above the
    // tension steel alone (x = 93.75: 300·1200·(765 − 46.875)·1e-6 = 258.525).
    {"double capacity, x below 2as'", [](CStlcnFlexNormalParam& p) { Capacity(p, "矩形", "双筋", 1200, 600); }, 1200,
     600, 262.8},
    // x = 187.5 between 70 and 420.75: M = (9.6·400·x·(765-x/2) + 300·600·730)·1e-6.
    {"double capacity", [](CStlcnFlexNormalParam& p) { Capacity(p, "矩形", "双筋", 3000, 600); }, 3000, 600, 614.7},
    // x = 578.125 > 420.75: M = (9.6·400·765²·0.55·0.725 + 300·600·730)·1e-6; the same member serves
    // the given compression steel.
    {"double capacity beyond the balanced depth",
     [](CStlcnFlexNormalParam& p) { Capacity(p, "矩形", "双筋(已知受压钢筋)", 8000, 600); }, 8000, 600,
     1027.49652},
    // fy·As = 600 kN ≤ 9.6·1000·100 = 960 kN: ξ = 600000/(9.6·1000·765), M = 9.6·1000·765²·ξ(1-ξ/2)·1e-6.
    {"T capacity, first class", [](CStlcnFlexNormalParam& p) { Capacity(p, "T形", "单筋", 2000, 500); }, 2000, 500,
     440.25},
    // fy·As = 960 kN exactly: first class, x = h'f, M = 960000·(765-50)·1e-6.
    {"T capacity at the flange force", [](CStlcnFlexNormalParam& p) { Capacity(p, "T形", "单筋", 3200, 500); }, 3200,
     500, 686.4},
    // Second class: ξ = (1200000 - 9.6·600·100)/(9.6·400·765) = 0.212418,
    // M = (9.6·600·100·715 + 9.6·400·765²·ξ(1-ξ/2))·1e-6.
    {"T capacity, second class", [](CStlcnFlexNormalParam& p) { Capacity(p, "T形", "单筋", 4000, 500); }, 4000, 500,
     838.5},
};

void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

// Table 7.2.3: with h'f/ho below 0.1 (ho 765: h'f 76.5) the flange counts at most b + 12h'f.
TEST(FlexNormalFlange, WidthLimitedBelowATenthOfHo) {
    const struct {
        double hf, bf, used;
    } cases[] = {{76.5, 2000, 2000}, {76, 2000, 1312}, {76, 1312, 1312}, {76, 1313, 1312}, {76, 1000, 1000}};
    for (const auto& c : cases) {
        CStlcnFlexNormalParam p;
        p.m_strSectionType = "T形";
        p.m_dHf = c.hf;
        p.m_dBf = c.bf;
        EXPECT_DOUBLE_EQ(p.GetBfUsed(), c.used) << c.hf << " " << c.bf;
    }
}

class FlexNormalCalc : public testing::TestWithParam<CalcCase> {};

TEST_P(FlexNormalCalc, GivesTheWorkedValues) {
    const CalcCase& c = GetParam();
    CStlcnFlexNormalParam p;
    c.setup(p);
    EXPECT_EQ(p.Calculate(), 1);
    EXPECT_NEAR(p.m_dAreasPl, c.as, 1e-5) << c.name;
    EXPECT_NEAR(p.m_dAreasPs, c.asPs, 1e-5) << c.name;
    EXPECT_NEAR(p.m_dM, c.m, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, FlexNormalCalc, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* ch = info.param.name; *ch; ch++)
        name += (std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_');
    return name;
});

}  // namespace
