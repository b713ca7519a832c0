// The deep flexural oblique section: its calculation paths against values worked by hand from the
// code's formulas (C30: fc 14.3, ft 1.43, βc 1.0; HRB335 both ways: fy 300; b 600, h 2000, lo 3600,
// as 200, so ho = hw = 1800, lo/h = 1.8 taken as 2, hw/b = 3; Sv = Sh = 100; uniform load, unless a
// case says otherwise), its member classes, its stored keys and its list entry.
//
// At lo/h = 2: Vlim = (10 + 2)/60·14.3·600·1800 = 3088800, Vc = 0.7/3·6·1.43·600·1800 = 2162160.
// At lo = 6000 (lo/h = 3): Vlim = 13/60·15444000 = 3346200, Vc = 0.7/3·5·1544400 = 1801800.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "Printers.h"
#include "checks/flexural/DeepFlexObliqueParam.h"
#include "host/VuskMainInfo.h"
#include "host/VuskSave.h"
#include "TempStore.h"

namespace {

struct CalcCase {
    const char* name;
    std::function<void(CStlcnDeepFlexObliqueParam&)> setup;
    double ash, asv, v;       // expected fields
    double ratioSh, ratioSv;  // expected final ratios
};

void Mode(CStlcnDeepFlexObliqueParam& p, int nMode) {
    const char* modes[] = {"已知剪力、Asv求Ash", "已知剪力、Ash求Asv", "已知Asv、Ash求剪力"};
    p.m_strDeepCaltType = modes[nMode];
}

const CalcCase kCases[] = {
    // V below the resistance of the concrete (the vertical steel carries nothing at lo/h = 2).
    {"find Ash, constructional", [](CStlcnDeepFlexObliqueParam&) {}, 120, 500, 500000, 0.002, 0},
    // Ash = 6·(2500000 − 2162160)·100/(3·300·1800) = 125.126, ρsh 0.2085 %.
    {"find Ash by the formula", [](CStlcnDeepFlexObliqueParam& p) { p.m_dV = 2500000; }, 125.125926, 500, 2500000,
     125.125926 / 60000, 0},
    // lo/h = 3: Vsv = 1.25/3·1·300·500·1800/100 = 1125000; Ash = 6·(3000000 − 2926800)·100/(2·300·1800)
    // = 40.67, raised to 0.002·600·100.
    {"find Ash raised to the minimum",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_dLo = 6000;
         p.m_dV = 3000000;
     },
     120, 500, 3000000, 0.002, 0},
    // lo/h below 2: the minimum vertical steel whatever V.
    {"find Asv at lo/h = 2",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 1);
         p.m_dV = 3000000;
     },
     500, 120, 3000000, 0, 0.002},
    // lo/h = 3: Vsh = 1/6·2·300·500·1800/100 = 900000; Asv = 3·(3000000 − 2701800)·100/(1.25·1·300·1800).
    {"find Asv by the formula",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 1);
         p.m_dLo = 6000;
         p.m_dV = 3000000;
     },
     500, 132.533333, 3000000, 0, 132.533333 / 60000},
    // Vu = 2162160 + 0 + 1/6·3·300·500·1800/100 = 3512160 above the limit.
    {"capacity capped at the limit", [](CStlcnDeepFlexObliqueParam& p) { Mode(p, 2); }, 500, 500, 3088800,
     500.0 / 60000, 500.0 / 60000},
    // Both areas below the minimum of 120 count as given: Vu = 2162160 + 1/6·3·300·50·1800/100 = 2297160.
    {"capacity with steel below the minimum",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 2);
         p.m_dAreasSh = 50;
         p.m_dAreasSv = 50;
     },
     50, 50, 2297160, 50.0 / 60000, 50.0 / 60000},
    // lo/h = 3, Ash 1: Vc 1801800 + Vsv 1.25/3·1·300·500·18 = 1125000 + Vsh 1/6·2·300·1·18 = 1800:
    // 2928600 (the minimum's 120 would give 3142800).
    {"capacity with 1 mm2 of horizontal steel",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 2);
         p.m_dLo = 6000;
         p.m_dAreasSh = 1;
     },
     1, 500, 2928600, 1.0 / 60000, 500.0 / 60000},
    // hw/b = 1800/360 = 5: k = 8.5, Vlim = (8.5 + 2)/60·14.3·360·1800 = 1621620.
    {"capacity with the interpolated limit",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 2);
         p.m_dB = 360;
     },
     500, 500, 1621620, 500.0 / 36000, 500.0 / 36000},
    // Concentrated load at lo/h = 3, λ = a/ho = 1: Vc = 1.75/2·1544400 = 1351350, Vsv = 1/3·300·500·18 = 900000,
    // Vsh = 900000: Vu = 3151350.
    {"capacity under a concentrated load",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 2);
         p.m_strDeepFType = "集中荷载独立梁";
         p.m_dLo = 6000;
         p.m_dA = 1800;
     },
     500, 500, 3151350, 500.0 / 60000, 500.0 / 60000},
    // A support section at lo/h ≤ 2 takes as = 0.2h = 400 over the typed 0.1h (10.7.3): ho 1600,
    // Vlim = 12/60·14.3·600·1600 = 2745600 caps Vu = 0.7/3·6·1.43·600·1600 + 1/6·3·300·500·16 =
    // 1921920 + 1200000 (ho 1800 would give 3088800).
    {"capacity at a support with as raised to 0.2h",
     [](CStlcnDeepFlexObliqueParam& p) {
         Mode(p, 2);
         p.m_strDeepSectPosit = "支座截面";
     },
     500, 500, 2745600, 500.0 / 60000, 500.0 / 60000},
    // From lo/h = 5 on nothing is calculated: the sought field keeps its value, the ratios are 0.
    {"lo/h of 5: no result",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_dLo = 10000;
         p.m_strDeepFType = "集中荷载独立梁";
     },
     500, 500, 500000, 0, 0},
};

void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

class DeepFlexObliqueCalc : public testing::TestWithParam<CalcCase> {};

TEST_P(DeepFlexObliqueCalc, GivesTheWorkedValues) {
    const CalcCase& c = GetParam();
    CStlcnDeepFlexObliqueParam p;
    c.setup(p);
    EXPECT_EQ(p.Calculate(), 1);
    EXPECT_NEAR(p.m_dAreasSh, c.ash, 1e-5);
    EXPECT_NEAR(p.m_dAreasSv, c.asv, 1e-5);
    EXPECT_NEAR(p.m_dV, c.v, 1e-3);
    EXPECT_NEAR(p.m_dRatioSh, c.ratioSh, 1e-10);
    EXPECT_NEAR(p.m_dRatioSv, c.ratioSv, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Paths, DeepFlexObliqueCalc, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST(DeepFlexObliqueMembers, ShearSpanRatio) {
    struct {
        double lo, a, lambda;
    } cases[] = {
        {4000, 1800, 0.25},   // lo/h = 2
        {6000, 3000, 1.18},   // a/ho = 1.667 above 0.92·3 − 1.58
        {6000, 900, 0.68},    // a/ho = 0.5 below 0.42·3 − 0.58
        {6000, 1800, 1.0},
        {10000, 1800, -1},    // lo/h = 5
    };
    for (const auto& c : cases) {
        CStlcnDeepFlexObliqueParam p;
        p.m_dLo = c.lo;
        p.m_dA = c.a;
        EXPECT_NEAR(p.CalLambda(), c.lambda, 1e-12) << "lo=" << c.lo << " a=" << c.a;
    }
}

TEST(DeepFlexObliqueMembers, ClassAndMinimumRatios) {
    struct {
        const char* type;
        double lo;
        const char* steel;
        int nClass;
        double horizontal, vertical;
    } cases[] = {
        // A deep beam by table 10.7.13: horizontal 0.25 / 0.20 %, vertical 0.20 / 0.15 %.
        {"单跨简支梁", 3600, "HPB235", 0, 0.0025, 0.002},
        {"单跨简支梁", 3600, "HRB335", 0, 0.002, 0.0015},
        {"单跨简支梁", 3600, "HRB400", 0, 0.002, 0.0015},
        {"单跨简支梁", 3600, "RRB400", 0, 0.002, 0.0015},
        {"单跨简支梁", 4600, "HRB335", 1, 0.24 * 1.43 / 300, 0.24 * 1.43 / 300},
        {"多跨连续梁", 4600, "HRB335", 0, 0.002, 0.0015},
        {"多跨连续梁", 10000, "HRB335", 2, 0.24 * 1.43 / 300, 0.24 * 1.43 / 300},
        {"?", 3600, "HRB335", -1, 0.24 * 1.43 / 300, 0.24 * 1.43 / 300},
    };
    for (const auto& c : cases) {
        CStlcnDeepFlexObliqueParam p;
        p.m_strDeepType = c.type;
        p.m_dLo = c.lo;
        p.m_strSteelBarGradeHor = c.steel;
        p.m_strSteelBarGradeVer = c.steel;
        SCOPED_TRACE(std::string(c.type) + " " + c.steel + " lo=" + std::to_string(c.lo));
        EXPECT_EQ(p.GetDeepType(), c.nClass);
        EXPECT_DOUBLE_EQ(p.GetMinSteelRatioSh(), c.horizontal);
        EXPECT_DOUBLE_EQ(p.GetMinSteelRatioSv(), c.vertical);
    }
}

TEST(DeepFlexObliqueMembers, SectionLimitFactor) {
    CStlcnDeepFlexObliqueParam p;
    struct {
        double b, k;
    } cases[] = {{450 - 1e-5, 10}, {360, 8.5}, {300 + 1e-5, 7}};
    for (const auto& c : cases) {
        p.m_dB = c.b;
        EXPECT_NEAR(p.CalSectionLimitFactor(), c.k, 1e-9) << "b=" << c.b;
    }
}

// Beyond lo/h = 5 under a concentrated load no member divides by zero on the way to a report.
TEST(DeepFlexObliqueMembers, NoResultGivesNoUndefinedNumber) {
    for (int nMode = 0; nMode < 3; nMode++) {
        CStlcnDeepFlexObliqueParam p;
        Mode(p, nMode);
        p.m_dLo = 10000;
        p.m_strDeepFType = "集中荷载独立梁";
        EXPECT_FALSE(p.HasResult());
        p.Calculate();
        EXPECT_TRUE(std::isfinite(p.m_dAreasSh) && std::isfinite(p.m_dAreasSv) && std::isfinite(p.m_dV));
        EXPECT_EQ(p.CalVc(), -1);
        EXPECT_EQ(p.CalAsh(), -1);
    }
}

TEST(DeepFlexObliqueParam, EveryKeyRoundTripsUnderTheClassName) {
    TempStore store;
    CStlcnDeepFlexObliqueParam written;
    written.strNumber = "SL-5";
    written.m_strDeepType = "多跨连续梁";
    written.m_strDeepFType = "集中荷载独立梁";
    written.m_strDeepSectPosit = "支座截面";
    written.m_strDeepCaltType = "已知Asv、Ash求剪力";
    written.m_dB = 450.5;
    written.m_dH = 2100.5;
    written.m_dLo = 4200.5;
    written.m_dA = 700.5;
    written.m_strConcreteGrade = "C35";
    written.m_strSteelBarGradeHor = "HPB235";
    written.m_strSteelBarGradeVer = "HRB400";
    written.m_dSv = 150.5;
    written.m_dSh = 200.5;
    written.m_dPminSh = 0.0021;
    written.m_dPminSv = 0.0023;
    written.m_dAs = 420.1;
    written.m_dGo = 0.9;
    written.m_dV = 654321.5;
    written.m_dAreasSh = 321.5;
    written.m_dAreasSv = 432.5;
    written.m_bIsAutoCaltSh = 1;
    written.m_bIsAutoCaltSv = 1;
    EXPECT_TRUE(written.WriteParam("CStlcnDeepFlexObliqueParam/"));
    CStlcnDeepFlexObliqueParam read;
    EXPECT_TRUE(read.ReadParam("CStlcnDeepFlexObliqueParam/"));
    EXPECT_EQ(read.strNumber, written.strNumber);
    EXPECT_EQ(read.m_strDeepType, written.m_strDeepType);
    EXPECT_EQ(read.m_strDeepFType, written.m_strDeepFType);
    EXPECT_EQ(read.m_strDeepSectPosit, written.m_strDeepSectPosit);
    EXPECT_EQ(read.m_strDeepCaltType, written.m_strDeepCaltType);
    EXPECT_EQ(read.m_dB, written.m_dB);
    EXPECT_EQ(read.m_dH, written.m_dH);
    EXPECT_EQ(read.m_dLo, written.m_dLo);
    EXPECT_EQ(read.m_dA, written.m_dA);
    EXPECT_EQ(read.m_strConcreteGrade, written.m_strConcreteGrade);
    EXPECT_EQ(read.m_strSteelBarGradeHor, written.m_strSteelBarGradeHor);
    EXPECT_EQ(read.m_strSteelBarGradeVer, written.m_strSteelBarGradeVer);
    EXPECT_EQ(read.m_dSv, written.m_dSv);
    EXPECT_EQ(read.m_dSh, written.m_dSh);
    EXPECT_EQ(read.m_dPminSh, written.m_dPminSh);
    EXPECT_EQ(read.m_dPminSv, written.m_dPminSv);
    EXPECT_EQ(read.m_dAs, written.m_dAs);
    EXPECT_EQ(read.m_dGo, written.m_dGo);
    EXPECT_EQ(read.m_dV, written.m_dV);
    EXPECT_EQ(read.m_dAreasSh, written.m_dAreasSh);
    EXPECT_EQ(read.m_dAreasSv, written.m_dAreasSv);
    EXPECT_EQ(read.m_bIsAutoCaltSh, 1);
    EXPECT_EQ(read.m_bIsAutoCaltSv, 1);
    int bAuto = 0;
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnDeepFlexObliqueParam//bIsAutoCaltSh", bAuto, 0));
    EXPECT_EQ(bAuto, 1);
}

TEST(DeepFlexObliqueParam, ListEntryByModeAndLoad) {
    struct {
        int mode;
        const char* load;
        const char* type;
        const char* dims;
        const char* given;
        const char* result;
    } cases[] = {
        {0, "均布荷载一般梁", "深受弯构件水平分布钢筋计算", "b=600mm\nh=2000mm\nlo=3600mm\n", "V=500.000kN\nAsv=500mm^2\n",
         "Ash=500mm^2\n"},
        {1, "集中荷载独立梁", "深受弯构件竖向分布钢筋计算", "b=600mm\nh=2000mm\nlo=3600mm\na=200mm\n",
         "V=500.000kN\nAsh=500mm^2\n", "Asv=500mm^2\n"},
        {2, "均布荷载一般梁", "深受弯构件剪力计算", "b=600mm\nh=2000mm\nlo=3600mm\n", "Ash=500mm^2\nAsv=500mm^2\n",
         "V=500.000kN\n"},
    };
    for (const auto& c : cases) {
        CStlcnDeepFlexObliqueParam p;
        Mode(p, c.mode);
        p.m_strDeepFType = c.load;
        p.GetListData();
        const CVuskCmdEntry& entry = g_VuskMainInfo.GetCurCmdEntry();
        SCOPED_TRACE(c.type);
        EXPECT_EQ(entry.strType, CString(c.type));
        EXPECT_EQ(entry.strDimInfo, CString(c.dims));
        EXPECT_EQ(entry.strLoadInfo, CString(c.given));
        EXPECT_EQ(entry.strResultInfo, CString(c.result));
    }
    // No result from lo/h = 5 on: the list says why instead of showing the stale field.
    CStlcnDeepFlexObliqueParam p;
    p.m_dLo = 10000;
    p.GetListData();
    EXPECT_EQ(g_VuskMainInfo.GetCurCmdEntry().strResultInfo, CString("不宜按深受弯构件进行设计\n"));
}

}  // namespace
