// The deep flexural normal section: its calculation paths against values worked by hand from the
// code's formulas (C30: fc 14.3, ft 1.43, α1 1.0; HRB335: fy 300, ξb 0.55; b 600, h 2000, lo 3600,
// as 200, so ho = 1800, αd = 0.8 + 0.04·1.8 = 0.872 and A = 14.3·600·0.872 = 7481.76, unless a case
// says otherwise), its member classes, its stored keys and its list entry.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "Printers.h"
#include "checks/flexural/DeepFlexNormalParam.h"
#include "host/VuskMainInfo.h"
#include "host/VuskSave.h"
#include "TempStore.h"

namespace {

struct CalcCase {
    const char* name;
    std::function<void(CStlcnDeepFlexNormalParam&)> setup;
    double as;   // expected As, mm²
    double m;    // expected M, kN·m
    int root;    // expected root flag
    double z;    // expected lever arm, mm
};

void Capacity(CStlcnDeepFlexNormalParam& p, double dAs) {
    p.m_strCalType = "已知配筋求弯矩";
    p.m_dAreas = dAs;
}

void DeepC20(CStlcnDeepFlexNormalParam& p, double dM) {
    p.m_dB = 200;
    p.m_dLo = 3000;
    p.m_strConcreteGrade = "C20";
    p.m_dM = dM;
}

// The C20 beam over a span shorter than its depth: z = 0.6·lo; the compression zone α1·fc·b·ξb·ho =
// 9.6·200·0.55·1800 = 1900.8 kN bounds the steel's force for every lo.
void ShortC20(CStlcnDeepFlexNormalParam& p, double dLo, double dM) {
    DeepC20(p, dM);
    p.m_dLo = dLo;
}

// The transfer girder of examples/shzhjm.txt: 300 × 2400, as 0.1h (ho 2160), C30 (α1·fc·b = 4290),
// HRB400 (fy 360), M 2000, over the span lo.
void Girder(CStlcnDeepFlexNormalParam& p, double dLo) {
    p.m_dB = 300;
    p.m_dH = 2400;
    p.m_dAs = 240;
    p.m_dLo = dLo;
    p.m_strSteelBarGrade = "HRB400";
    p.m_dM = 2000;
}

// The girder as an ordinary beam (7.2): x = ho − √(ho² − 2·γo·M/(α1·fc·b)), z = ho − x/2.
const double kGirderX = 2160 - std::sqrt(2160.0 * 2160 - 2 * 2000e6 / 4290);
const double kGirderZ = 2160 - kGirderX / 2;

// 300 × 1500, lo 4500, C40, HRB335, as 70, ρmin 0.2 %, M 200: a general deep member (lo/h = 3).
void GeneralMember(CStlcnDeepFlexNormalParam& p) {
    p.m_dB = 300;
    p.m_dH = 1500;
    p.m_dLo = 4500;
    p.m_strConcreteGrade = "C40";
    p.m_dAs = 70;
    p.m_dM = 200;
}

// The girder over lo with as typed, under M 2500.
void GirderAs(CStlcnDeepFlexNormalParam& p, double dLo, double dAs) {
    Girder(p, dLo);
    p.m_dAs = dAs;
    p.m_dM = 2500;
}

const double kSupportX = 1920 - std::sqrt(1920.0 * 1920 - 2 * 2500e6 / (4290 * 0.87));
const double kSupportZ = 0.87 * (1920 - kSupportX / 2);

const CalcCase kCases[] = {
    // x0 = 1800 − √(1800² − 2e6·500/A) = 37.52 < 0.2·ho: x = 360, z = 0.872·1620 = 1412.64,
    // As = 500e6/(300·z) = 1179.8 < 0.002·600·2000 = 2400.
    {"design raised to the minimum", [](CStlcnDeepFlexNormalParam&) {}, 2400, 500, 1, 1412.64},
    // x0 = 420.357, z = 0.872·(1800 − x0/2) = 1386.325, As = 5000e6/(300·z).
    {"design", [](CStlcnDeepFlexNormalParam& p) { p.m_dM = 5000; }, 12022.196859, 5000, 1, 1386.324551},
    // γo enters the root as it enters As: x0 = 1800 − √(1800² − 2e6·1.1·5000/A) = 469.678.
    {"design with γo",
     [](CStlcnDeepFlexNormalParam& p) {
         p.m_dM = 5000;
         p.m_dGo = 1.1;
     },
     13432.779187, 5000, 1, 1364.820569},
    // 2e6·30000/A > ho²: no root, no design: As stays as it was, no lever arm.
    {"design without a root", [](CStlcnDeepFlexNormalParam& p) { p.m_dM = 30000; }, 2500, 30000, 0, 0},
    // 200 × 2000, lo 3000, C20 (fc 9.6, α1 1.0), HRB335 (ξb 0.55): ho 1800, αd = 0.8 + 0.04·1.5 = 0.86,
    // A = 9.6·200·0.86 = 1651.2. M 2200: x0 = 1800 − √(1800² − 2e6·2200/1651.2) = 1041.53 > ξb·ho = 990:
    // over-reinforced, no design.
    {"design over-reinforced", [](CStlcnDeepFlexNormalParam& p) { DeepC20(p, 2200); }, 2500, 2200, 1, 0},
    // M 3000: 1800² − 2e6·3000/1651.2 = −393720.9 < 0: no root.
    {"design of a C20 beam without a root", [](CStlcnDeepFlexNormalParam& p) { DeepC20(p, 3000); }, 2500, 3000, 0, 0},
    // lo < h: z = 0.6·lo = 900, As = 500e6/(300·900) = 1851.85, above an entered 0.05 %.
    {"short span",
     [](CStlcnDeepFlexNormalParam& p) {
         p.m_dLo = 1500;
         p.m_dPmin = 0.0005;
     },
     500e6 / 270000, 500, 1, 900},
    // x0 = 300·2500/(14.3·600) = 87.4 < 0.2·ho: x = 360, M = 300·1412.64·2500/1e6.
    {"capacity", [](CStlcnDeepFlexNormalParam& p) { Capacity(p, 2500); }, 2500, 1059.48, 1, 1412.64},
    // x0 = 699.3 ≤ ξb·ho = 990: z = 0.872·(1800 − x0/2) = 1264.705.
    {"capacity with much steel", [](CStlcnDeepFlexNormalParam& p) { Capacity(p, 20000); }, 20000, 7588.229371, 1,
     1264.704895},
    // The C20 beam with As 8000: x0 = 300·8000/(9.6·200) = 1250 > ξb·ho = 990, so x = 990,
    // z = 0.86·(1800 − 495) = 1122.3 and M = 9.6·200·990·1122.3/1e6 = 2133.268 (not 300·8000·1010.5).
    {"capacity over-reinforced, x capped at ξb·ho",
     [](CStlcnDeepFlexNormalParam& p) {
         DeepC20(p, 500);
         Capacity(p, 8000);
     },
     8000, 2133.26784, 1, 1122.3},
    // As 6336 = 9.6·200·990/300 reaches ξb·ho exactly: z = 1122.3, M = 300·6336·1122.3/1e6, as the cap.
    {"capacity at ξb·ho",
     [](CStlcnDeepFlexNormalParam& p) {
         DeepC20(p, 500);
         Capacity(p, 6336);
     },
     6336, 2133.26784, 1, 1122.3},
    {"capacity of a short span with γo",
     [](CStlcnDeepFlexNormalParam& p) {
         Capacity(p, 2500);
         p.m_dLo = 1500;
         p.m_dGo = 1.1;
     },
     2500, 675 / 1.1, 1, 900},
    // lo 1999 < h: M 2279 needs As = 2279e6/(300·1199.4) = 6333.7, fy·As = 1900.1 kN within 1900.8 kN
    // (M ≤ 1900.8·1.1994 = 2279.87 kN·m); M 2280 needs 1900.95 kN and M 3000 (As 8337.5, x 1303 mm)
    // far more: no design, As stays as it was.
    {"short span at the compression zone's limit", [](CStlcnDeepFlexNormalParam& p) { ShortC20(p, 1999, 2279); },
     2279e6 / (300 * 1199.4), 2279, 1, 1199.4},
    {"short span just beyond the compression zone's limit",
     [](CStlcnDeepFlexNormalParam& p) { ShortC20(p, 1999, 2280); }, 2500, 2280, 1, 0},
    {"short span far beyond the compression zone's limit",
     [](CStlcnDeepFlexNormalParam& p) { ShortC20(p, 1999, 3000); }, 2500, 3000, 1, 0},
    // lo 1800: As 20 000 carries at most 1900.8 kN × 1.080 m = 2052.864 kN·m, as As 6336 (fy·As = 1900.8 kN
    // exactly) does; As 6000 carries 300·6000·1080.
    {"short span capacity capped at ξb·ho",
     [](CStlcnDeepFlexNormalParam& p) {
         ShortC20(p, 1800, 500);
         Capacity(p, 20000);
     },
     20000, 2052.864, 1, 1080},
    {"short span capacity at ξb·ho",
     [](CStlcnDeepFlexNormalParam& p) {
         ShortC20(p, 1800, 500);
         Capacity(p, 6336);
     },
     6336, 2052.864, 1, 1080},
    {"short span capacity within ξb·ho",
     [](CStlcnDeepFlexNormalParam& p) {
         ShortC20(p, 1800, 500);
         Capacity(p, 6000);
     },
     6000, 1944, 1, 1080},
    // lo/h = 4.99: αd = 0.9996, x0 = 227.75 < 0.2·ho, so x = 432, z = 0.9996·1944 = 1943.2224,
    // As = 2000e6/(360·z) = 2858.9.
    {"girder at lo/h 4.99", [](CStlcnDeepFlexNormalParam& p) { Girder(p, 11976); }, 2000e6 / (360 * 1943.2224), 2000,
     1, 1943.2224},
    // lo/h = 5 and 8.33: an ordinary beam, x = 227.85 without the 0.2·ho floor, z = 2046.07, As 2715.2
    // (not αd = 1.133's z = 2203 > ho and As 2522).
    {"girder at lo/h 5", [](CStlcnDeepFlexNormalParam& p) { Girder(p, 12000); }, 2000e6 / (360 * kGirderZ), 2000, 1,
     kGirderZ},
    {"girder at lo 20000", [](CStlcnDeepFlexNormalParam& p) { Girder(p, 20000); }, 2000e6 / (360 * kGirderZ), 2000, 1,
     kGirderZ},
    // Its capacity with As 3000: x = 360·3000/4290 = 251.75, z = ho − x/2, M = 360·3000·z.
    {"girder capacity at lo 20000",
     [](CStlcnDeepFlexNormalParam& p) {
         Girder(p, 20000);
         Capacity(p, 3000);
     },
     3000, 360 * 3000 * (2160 - 360 * 3000 / 4290.0 / 2) / 1e6, 1, 2160 - 360 * 3000 / 4290.0 / 2},
    // 300 × 1500, lo 4500 (a general deep member), C40 (ft 1.71, fc 19.1), HRB335, as 70 (ho 1430), M 200,
    // ρmin typed 0.2 %: x = 0.2·ho = 286, z = 0.92·(1430 − 143) = 1184.04, As = 563 is raised to 9.5.1's
    // 0.45·1.71/300 = 0.2565 % of b·h = 1154.25 (not the typed 0.2 %'s 900).
    {"general member's typed minimum raised to 9.5.1's", GeneralMember, 0.45 * 1.71 / 300 * 300 * 1500, 200, 1, 1184.04},
    // A typed 0.3 % above it stands: 1350.
    {"general member's larger typed minimum stands",
     [](CStlcnDeepFlexNormalParam& p) {
         GeneralMember(p);
         p.m_dPmin = 0.003;
     },
     1350, 200, 1, 1184.04},
    // A deep beam's 10.7.13 minimum (0.25 % for HPB235) is advice: the typed 0.2 % stays, 2400
    // (500e6/(210·1412.64) = 1685.5 below it).
    {"deep beam keeps its typed minimum",
     [](CStlcnDeepFlexNormalParam& p) { p.m_strSteelBarGrade = "HPB235"; }, 2400, 500, 1, 1412.64},
    // 10.7.3's as at lo/h ≤ 2: the girder over 4200 (lo/h 1.75, αd 0.87, A = 4290·0.87 = 3732.3) with
    // as typed 100 takes 0.1h = 240 (ho 2160): x0 = 336.27 < 0.2·ho = 432, z = 0.87·1944 = 1691.28,
    // As = 2500e6/(360·z) = 4106.0 (as 100 would give 3856).
    {"deep beam's mid-span as raised to 0.1h", [](CStlcnDeepFlexNormalParam& p) { GirderAs(p, 4200, 100); },
     2500e6 / (360 * 1691.28), 2500, 1, 1691.28},
    // At lo/h = 2 exactly still 0.1h: αd 0.88, z = 0.88·1944.
    {"mid-span as at lo/h 2", [](CStlcnDeepFlexNormalParam& p) { GirderAs(p, 4800, 100); },
     2500e6 / (360 * 0.88 * 1944), 2500, 1, 0.88 * 1944},
    // Just past lo/h = 2 the bars' own as holds: ho 2300, αd = 0.8 + 0.04·4801/2400, A = 4290·αd,
    // x0 = ho − √(ho² − 2·2500e6/A) below 0.2·ho = 460.
    {"as typed just past lo/h 2", [](CStlcnDeepFlexNormalParam& p) { GirderAs(p, 4801, 100); },
     2500e6 / (360 * (0.8 + 0.04 * 4801 / 2400) * (2300 - 230)), 2500, 1, (0.8 + 0.04 * 4801 / 2400) * (2300 - 230)},
    // A larger typed as is on the safe side and stays: as 300, ho 2100, z = 0.87·(2100 − 210).
    {"larger typed as stands", [](CStlcnDeepFlexNormalParam& p) { GirderAs(p, 4200, 300); },
     2500e6 / (360 * 0.87 * 1890), 2500, 1, 0.87 * 1890},
    // A continuous beam's support takes 0.2h = 480 (ho 1920) over a typed 0.1h: x0 = 1920 −
    // √(1920² − 2·2500e6/3732.3) = 388.09 ≥ 0.2·ho, z = 0.87·(1920 − x0/2) = 1501.58, As 4624.7 (not 4106).
    {"continuous beam's support as raised to 0.2h",
     [](CStlcnDeepFlexNormalParam& p) {
         GirderAs(p, 4200, 240);
         p.m_strGenType = "多跨连续梁";
         p.m_strSectPosit = "支座截面";
     },
     2500e6 / (360 * kSupportZ), 2500, 1, kSupportZ},
    // The capacity of As 4106 at as typed 100 takes ho 2160 too: x = 360·4106/4290 = 344.6 < 432, so
    // x = 432, M = 360·4106·1691.28 = 2499.98 kN·m (2662.0 at ho 2300).
    {"capacity with as raised to 0.1h",
     [](CStlcnDeepFlexNormalParam& p) {
         GirderAs(p, 4200, 100);
         Capacity(p, 4106);
     },
     4106, 360 * 4106 * 1691.28 / 1e6, 1, 1691.28},
    // A mode text that is neither choice calculates nothing.
    {"unknown mode", [](CStlcnDeepFlexNormalParam& p) { p.m_strCalType = "?"; }, 2500, 500, 1, 0},
};

void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

class DeepFlexNormalCalc : public testing::TestWithParam<CalcCase> {};

TEST_P(DeepFlexNormalCalc, GivesTheWorkedValues) {
    const CalcCase& c = GetParam();
    CStlcnDeepFlexNormalParam p;
    c.setup(p);
    EXPECT_EQ(p.Calculate(), 1);
    EXPECT_NEAR(p.m_dAreas, c.as, 1e-5);
    EXPECT_NEAR(p.m_dM, c.m, 1e-5);
    EXPECT_EQ(p.m_bHasRoot, c.root);
    EXPECT_NEAR(p.m_dZ, c.z, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Paths, DeepFlexNormalCalc, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

struct ClassCase {
    double lo;  // with h = 1000
    int simple;
    int continuous;
};

const ClassCase kClasses[] = {
    {2000, 0, 0}, {2000.0005, 0, 0}, {2300, 1, 0}, {2500, 1, 0}, {2600, 1, 1}, {4999, 1, 1}, {5000, 2, 2}, {0, -1, -1},
};

TEST(DeepFlexNormalClass, BySpanToDepthRatio) {
    for (const ClassCase& c : kClasses) {
        EXPECT_EQ(CStlcnDeepFlexNormalParam::GetDeepTypeSimple(1000, c.lo), c.simple) << "lo=" << c.lo;
        EXPECT_EQ(CStlcnDeepFlexNormalParam::GetDeepTypeContinuous(1000, c.lo), c.continuous) << "lo=" << c.lo;
    }
    EXPECT_EQ(CStlcnDeepFlexNormalParam::GetBeamTypeIndex("单跨简支梁"), 0);
    EXPECT_EQ(CStlcnDeepFlexNormalParam::GetBeamTypeIndex("多跨连续梁"), 1);
    EXPECT_EQ(CStlcnDeepFlexNormalParam::GetBeamTypeIndex("?"), -1);
}

TEST(DeepFlexNormalClass, CodeMinimumRatio) {
    struct {
        const char* type;
        double lo;
        const char* steel;
        double ratio;
    } cases[] = {
        {"单跨简支梁", 3600, "HPB235", 0.0025},               // a deep beam
        {"单跨简支梁", 3600, "HRB335", 0.002},
        {"单跨简支梁", 6000, "HRB335", 0.45 * 1.43 / 300},   // general: 0.2145 % above 0.2 %
        {"多跨连续梁", 6000, "HPB235", 0.45 * 1.43 / 210},
        {"?", 3600, "HRB335", -1},
    };
    for (const auto& c : cases) {
        CStlcnDeepFlexNormalParam p;
        p.m_strGenType = c.type;
        p.m_dLo = c.lo;
        p.m_strSteelBarGrade = c.steel;
        EXPECT_DOUBLE_EQ(p.GetMinSteelRatio(), c.ratio) << c.type << " " << c.lo << " " << c.steel;
    }
}

// The general member's capacity against 9.5.1's 45·1.71/300 = 0.2565 % of 300 × 1500, 1154.25 mm²:
// 1154 falls short of it, 1155 reaches it.
TEST(DeepFlexNormalClass, CapacityMinimumAtTheMinimumArea) {
    for (double dAs : {1154.0, 1155.0}) {
        SCOPED_TRACE(dAs);
        CStlcnDeepFlexNormalParam p;
        GeneralMember(p);
        Capacity(p, dAs);
        p.m_strSteelBarGrade = "HRB335";
        EXPECT_NEAR(p.GetPmin() * 300 * 1500, 1154.25, 1e-9);
        EXPECT_EQ(p.PassesCapacityMin(), dAs > 1154.25);
    }
}

// A ratio below ρmin by 5e-7 (0.6 mm² of b·h = 1.2e6 mm²) is raised to it: only float noise counts as
// equal, a ratio a hair above it is kept.
TEST(DeepFlexNormalClass, DesignRaisesARatioJustBelowTheMinimum) {
    const double dAs = 500e6 / (300 * 1412.64);
    for (double dBelow : {5e-7, -5e-7}) {
        SCOPED_TRACE(dBelow);
        CStlcnDeepFlexNormalParam p;
        p.m_dPmin = dAs / 1.2e6 + dBelow;
        p.Calculate();
        EXPECT_NEAR(p.m_dAreas, dBelow > 0 ? p.m_dPmin * 1.2e6 : dAs, 1e-6);
    }
}

TEST(DeepFlexNormalParam, EveryKeyRoundTripsUnderTheClassName) {
    TempStore store;
    CStlcnDeepFlexNormalParam written;
    written.strNumber = "SL-2";
    written.m_strGenType = "多跨连续梁";
    written.m_strCalType = "已知配筋求弯矩";
    written.m_strSectPosit = "支座截面";
    written.m_dB = 500.5;
    written.m_dH = 2500.5;
    written.m_dLo = 4000.25;
    written.m_strConcreteGrade = "C40";
    written.m_strSteelBarGrade = "HRB400";
    written.m_dAs = 500.1;
    written.m_dPmin = 0.0025;
    written.m_dGo = 1.1;
    written.m_dM = 1234.567;
    written.m_dAreas = 3456.5;
    written.m_bIsAutoCalt = 1;
    EXPECT_TRUE(written.WriteParam("CStlcnDeepFlexNormalParam/"));
    CStlcnDeepFlexNormalParam read;
    EXPECT_TRUE(read.ReadParam("CStlcnDeepFlexNormalParam/"));
    EXPECT_EQ(read.strNumber, written.strNumber);
    EXPECT_EQ(read.m_strGenType, written.m_strGenType);
    EXPECT_EQ(read.m_strCalType, written.m_strCalType);
    EXPECT_EQ(read.m_strSectPosit, written.m_strSectPosit);
    EXPECT_EQ(read.m_dB, written.m_dB);
    EXPECT_EQ(read.m_dH, written.m_dH);
    EXPECT_EQ(read.m_dLo, written.m_dLo);
    EXPECT_EQ(read.m_strConcreteGrade, written.m_strConcreteGrade);
    EXPECT_EQ(read.m_strSteelBarGrade, written.m_strSteelBarGrade);
    EXPECT_EQ(read.m_dAs, written.m_dAs);
    EXPECT_EQ(read.m_dPmin, written.m_dPmin);
    EXPECT_EQ(read.m_dGo, written.m_dGo);
    EXPECT_EQ(read.m_dM, written.m_dM);
    EXPECT_EQ(read.m_dAreas, written.m_dAreas);
    EXPECT_EQ(read.m_bIsAutoCalt, 1);
    double dLo = 0;
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnDeepFlexNormalParam//dLo", dLo, 0.0));
    EXPECT_EQ(dLo, 4000.25);

    // An empty store leaves the defaults.
    TempStore empty;
    CStlcnDeepFlexNormalParam fresh;
    fresh.ReadParam("CStlcnDeepFlexNormalParam/");
    EXPECT_EQ(fresh.strNumber, CString("L-1"));
    EXPECT_EQ(fresh.m_strGenType, CString("单跨简支梁"));
    EXPECT_EQ(fresh.m_strSectPosit, CString("跨中截面"));
    EXPECT_EQ(fresh.m_dAs, 200);
    EXPECT_EQ(fresh.m_dAreas, 2500);
}

TEST(DeepFlexNormalParam, ListEntryByMode) {
    struct {
        const char* mode;
        const char* type;
        const char* given;
        const char* result;
    } cases[] = {
        {"已知弯矩求配筋", "深受弯构件纵向受拉钢筋计算", "M=500.000kN*m\n", "As=2500mm^2\n"},
        {"已知配筋求弯矩", "深受弯构件弯矩计算", "As=2500mm^2\n", "M=500.000kN*m\n"},
        {"?", "深受弯构件弯矩计算", "As=2500mm^2\n", "M=500.000kN*m\n"},
    };
    for (const auto& c : cases) {
        CStlcnDeepFlexNormalParam p;
        p.m_strCalType = c.mode;
        p.GetListData();
        const CVuskCmdEntry& entry = g_VuskMainInfo.GetCurCmdEntry();
        EXPECT_EQ(entry.strType, CString(c.type));
        EXPECT_EQ(entry.strDimInfo, CString("b=600mm\nh=2000mm\nlo=3600mm\n"));
        EXPECT_EQ(entry.strLoadInfo, CString(c.given));
        EXPECT_EQ(entry.strResultInfo, CString(c.result));
    }
}

}  // namespace
