#include <gtest/gtest.h>

#include "Printers.h"
#include "host/Problem.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

namespace {

TEST(Materials, ConcreteOfTheCode) {
    struct Case {
        const char* grade;
        double fcuk, fc, ft, fck, ftk, ec, alpha1, beta1, betac, ecu;
        const char *alpha1Text, *betacText;
    } cases[] = {
        {"C20", 20, 9.6, 1.10, 13.4, 1.54, 2.55e4, 1.0, 0.8, 1.0, 0.0033, "1.0", "1.0"},
        {"C30", 30, 14.3, 1.43, 20.1, 2.01, 3.00e4, 1.0, 0.8, 1.0, 0.0033, "1.0", "1.0"},
        {"C50", 50, 23.1, 1.89, 32.4, 2.64, 3.45e4, 1.0, 0.8, 1.0, 0.0033, "1.0", "1.0"},
        {"C60", 60, 27.5, 2.04, 38.5, 2.85, 3.60e4, 0.98, 0.78, 0.8 + 0.2 * 2 / 3, 0.0032, "0.98", "0.93"},
        {"C80", 80, 35.9, 2.22, 50.2, 3.11, 3.80e4, 0.94, 0.74, 0.8, 0.0030, "0.94", "0.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(CQeltConcrete::GetFcuk(c.grade), c.fcuk);
        EXPECT_EQ(CQeltConcrete::GetFc(c.grade), c.fc);
        EXPECT_EQ(CQeltConcrete::GetFt(c.grade), c.ft);
        EXPECT_EQ(CQeltConcrete::GetFck(c.grade), c.fck);
        EXPECT_EQ(CQeltConcrete::GetFtk(c.grade), c.ftk);
        EXPECT_EQ(CQeltConcrete::GetEc(c.grade), c.ec);
        EXPECT_DOUBLE_EQ(CQeltConcrete::GetAlpha1(c.grade), c.alpha1);
        EXPECT_DOUBLE_EQ(CQeltConcrete::GetBeta1(c.grade), c.beta1);
        EXPECT_DOUBLE_EQ(CQeltConcrete::GetBetac(c.grade), c.betac);
        EXPECT_DOUBLE_EQ(CQeltConcrete::GetEcu(c.grade), c.ecu);
        EXPECT_EQ(CQeltConcrete::GetAlpha1Str(c.grade), c.alpha1Text);
        EXPECT_EQ(CQeltConcrete::GetBetacStr(c.grade), c.betacText);
    }
}

TEST(Materials, SteelOfTheCode) {
    struct Case {
        const char* grade;
        double fy, fyCompression, es;
        BOOL plain;
    } cases[] = {
        {"HPB235", 210, 210, 2.1e5, TRUE},  {"HRB335", 300, 300, 2.0e5, FALSE}, {"HRB400", 360, 360, 2.0e5, FALSE},
        {"RRB400", 360, 360, 2.0e5, FALSE}, {"冷拉钢筋", 250, 210, 2.1e5, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(CQeltSteelBar::GetFy(c.grade), c.fy);
        EXPECT_EQ(CQeltSteelBar::GetFy_(c.grade), c.fyCompression);
        EXPECT_EQ(CQeltSteelBar::GetEs(c.grade), c.es);
        EXPECT_EQ(CQeltSteelBar::IsPlain(c.grade), c.plain);
        EXPECT_EQ(CQeltSteelBar::GetSurface(c.grade), c.plain ? "光面钢筋" : "带肋钢筋");
    }
}

TEST(Materials, RelativeDepthOfTheCompressionZone) {
    EXPECT_NEAR(CQeltConcrete::GetEb("HPB235", "C30"), 0.614, 0.0005);
    EXPECT_NEAR(CQeltConcrete::GetEb("HRB335", "C30"), 0.550, 0.0005);
    EXPECT_NEAR(CQeltConcrete::GetEb("HRB400", "C30"), 0.518, 0.0005);
    // Above C50 β1 and εcu fall: 0.74 / (1 + 360 / (2e5 · 0.0030)) at C80.
    EXPECT_NEAR(CQeltConcrete::GetEb("HRB400", "C80"), 0.74 / 1.6, 1e-12);
}

// 9.5.1: 45·ft/fy % where it is above 0.2 % (C30 with HPB235: 45·1.43/210 = 0.306 %; C40 with
// HRB400: 0.214 %), else 0.2 % (C25 with HRB335: 0.191 %).
TEST(Materials, LeastRatioOfFlexuralTensionSteel) {
    EXPECT_NEAR(CQeltConcrete::GetFlexMinRatio(1.43, 210), 0.0030643, 1e-7);
    EXPECT_NEAR(CQeltConcrete::GetFlexMinRatio(1.71, 360), 0.0021375, 1e-7);
    EXPECT_EQ(CQeltConcrete::GetFlexMinRatio(1.27, 300), 0.002);
}

// Table 9.2.1 in environment class 一: slabs 20 up to C20 and 15 from C25, beams 30 and 25; an
// unknown grade takes the larger.
TEST(Materials, CoverOfTheBars) {
    struct Case {
        const char* grade;
        double slab, beam;
    } cases[] = {{"C15", 20, 30}, {"C20", 20, 30}, {"C25", 15, 25}, {"C30", 15, 25}, {"C80", 15, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(CQeltConcrete::GetBarCover(c.grade, TRUE), c.slab);
        EXPECT_EQ(CQeltConcrete::GetBarCover(c.grade, FALSE), c.beam);
    }
    const int problems = qelt::host::ProblemCount();
    EXPECT_EQ(CQeltConcrete::GetBarCover("C33", TRUE), 20);
    EXPECT_GT(qelt::host::ProblemCount(), problems);
}

// as ≥ max(d, the table's c, the given c) + d/2: the typed as where it holds, else that.
TEST(Materials, AsOfTheBarsKeepsTheCover) {
    struct Case {
        const char* grade;
        BOOL bSlab;
        double d, typed, given, as;
    } cases[] = {
        // Beams (30 up to C20, 25 above).
        {"C30", FALSE, 20, 35, 0, 35}, {"C30", FALSE, 22, 35, 0, 36}, {"C30", FALSE, 25, 35, 0, 37.5},
        {"C30", FALSE, 36, 35, 0, 54}, {"C20", FALSE, 12, 35, 0, 36},  {"C20", FALSE, 20, 35, 0, 40},
        {"C15", FALSE, 12, 20, 0, 36}, {"C50", FALSE, 28, 50, 0, 50},  {"C30", FALSE, 12, 30, 0, 31},
        // Slabs: C20 d8 needs 20 + 4 = 24, just kept at 24 and raised from 23.9; C30 d8 19.
        {"C20", TRUE, 8, 24, 10, 24},    {"C20", TRUE, 8, 23.9, 10, 24}, {"C20", TRUE, 8, 20, 10, 24},
        {"C30", TRUE, 8, 20, 15, 20},    {"C30", TRUE, 8, 18, 15, 19},   {"C30", TRUE, 10, 20, 18, 23},
        {"C30", TRUE, 22, 20, 15, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << " " << c.bSlab << " d" << c.d << " as" << c.typed);
        EXPECT_EQ(CQeltConcrete::GetBarsAs(c.typed, c.d, c.grade, c.bSlab, c.given), c.as);
    }
}

// The bars' cover: the given c held to 9.2.1's floor where the typed as held, as − d/2 where it was
// raised.
TEST(Materials, CoverOfBarsAtTheirAs) {
    EXPECT_EQ(CQeltConcrete::GetBarsCover(24, 24, 8, "C20", TRUE, 10), 20);  // c 10 below the table's 20
    EXPECT_EQ(CQeltConcrete::GetBarsCover(20, 20, 8, "C30", TRUE, 15), 15);  // kept: the page's c
    EXPECT_EQ(CQeltConcrete::GetBarsCover(30, 30, 22, "C30", TRUE, 15), 22); // at least d
    EXPECT_EQ(CQeltConcrete::GetBarsCover(20, 26, 12, "C20", TRUE, 10), 20); // raised: 26 − 6
    EXPECT_EQ(CQeltConcrete::GetBarsCover(20, 26, 8, "C20", TRUE, 10), 22);  // a thinner bar at 26
}

TEST(Materials, UnknownGradeGivesZero) {
    int problems = qelt::host::ProblemCount();
    for (const char* grade : {"C33", "c30", " C30", "", "HRB500"}) {
        EXPECT_EQ(CQeltConcrete::GetFc(grade), 0.0) << grade;
        EXPECT_EQ(CQeltSteelBar::GetFy(grade), 0.0) << grade;
    }
    EXPECT_EQ(CQeltConcrete::GetFc(nullptr), 0.0);
    EXPECT_EQ(CQeltConcrete::GetAlpha1Str("C33"), "");
    EXPECT_EQ(CQeltConcrete::GetEb("HRB335", "C33"), 0.0);
    EXPECT_EQ(CQeltConcrete::GetEb("HRB500", "C30"), 0.0);
    EXPECT_GT(qelt::host::ProblemCount(), problems);
}

TEST(Materials, GradeListsInDisplayOrder) {
    CStringArray grades;
    grades.Add("left over");
    CQeltConcrete::GetConcreteGradeString(grades);
    ASSERT_EQ(grades.GetSize(), 14);
    EXPECT_EQ(grades[0], "C15");
    EXPECT_EQ(grades[13], "C80");

    CQeltSteelBar::GetSteelBarGradeString(grades);
    ASSERT_EQ(grades.GetSize(), 5);
    const char* steel[] = {"HPB235", "HRB335", "HRB400", "RRB400", "冷拉钢筋"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(grades[i], steel[i]);
}

TEST(Materials, BarArea) {
    EXPECT_NEAR(CQeltSteelBar::GetSteelBarArea(20, 1), 314.159, 0.001);
    EXPECT_NEAR(CQeltSteelBar::GetSteelBarArea(12, 4), 452.389, 0.001);
    EXPECT_EQ(CQeltSteelBar::GetSteelBarArea(12, 0), 0.0);
    EXPECT_EQ(CQeltSteelBar::GetSteelBarArea(-12, 2), 0.0);
    EXPECT_EQ(CQeltSteelBar::GetSteelBarArea(12, -2), 0.0);
}

}  // namespace
