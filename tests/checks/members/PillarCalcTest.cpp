// The axial compression check's calculation against values worked by hand from GB 50010-2002 7.3.1:
// φ of table 7.3.1 interpolated between rows, A's = (γo·N/(0.9φ) − fc·A)/fy', N = 0.9φ(fc·A + fy'·A's)/γo,
// the 3 % rule (A − A's in place of A, solved: A's = (γo·N/(0.9φ) − fc·A)/(fy' − fc)) and the minimum
// ratio, at least 9.5.1's total (0.6 % HPB235/HRB335/冷拉钢筋, 0.5 % HRB400/RRB400, 0.1 % more from C60).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Printers.h"
#include "ReportRows.h"
#include "checks/members/PillarParam.h"

namespace {

struct PhiCase {
    double x;
    int column;
    double phi;
};

const PhiCase kPhiCases[] = {
    {5, 0, 1.0},        {8, 0, 1.0},       {8.0000005, 0, 1.0}, {9, 0, 0.99},     {12.5, 0, 0.9425},
    {13, 0, 0.935},     {49, 0, 0.20},     {50, 0, 0.19},       {60, 0, 0.19},    {7, 1, 1.0},
    {7.5, 1, 0.99 + 1.0 / 300}, {12.5, 1, 0.9075}, {20, 1, 0.675}, {43, 1, 0.19},
};

TEST(PillarCalc, StabilityFactorOfTable731) {
    for (const PhiCase& c : kPhiCases)
        EXPECT_NEAR(CStlcnPillarParam::GetStabilityFactor(c.x, c.column), c.phi, 1e-12) << c.x << " column " << c.column;
}

struct CalcCase {
    const char* name;
    std::function<void(CStlcnPillarParam&)> setup;
    double phi;          // rounded to three decimals
    double grossArea;    // A
    double usedArea;     // A, or A − A's beyond 3 %
    double steelArea;    // design: first A's; capacity: the given A's
    double adoptedArea;  // A's after the calculation
    double axialForce;   // N, kN
};

// C30: fc = 14.3; HRB335: fy' = 300; 400 × 400, lo = 5000: lo/b = 12.5, φ = 0.9425 → 0.943.
// Design N = 2000: A's = (2e6/(0.9·0.943) − 14.3·160000)/300 = 228.48, below 0.6 % of A: 960.
const CalcCase kCalcCases[] = {
    {"design, minimum governs", [](CStlcnPillarParam&) {}, 0.943, 160000, 160000, 228.48434861, 960, 2000},
    {"design, concrete alone carries N", [](CStlcnPillarParam& p) { p.m_dAxialForce = 800; }, 0.943, 160000, 160000,
     -4484.60626056, 960, 800},
    // A's1 = 15938.79 > 3 % of A: A's = (6e6/(0.9·0.943) − 14.3·160000)/(300 − 14.3) = 16736.563, and
    // A − A's = 143263.437.
    {"design beyond 3 %", [](CStlcnPillarParam& p) { p.m_dAxialForce = 6000; }, 0.943, 160000, 143263.43747375,
     15938.78637917, 16736.56252625, 6000},
    // C80 (fc 35.9), 400 × 400, lo 4000: φ = 0.98; A's1 = 5418.715 > 3 %: A's = (6.5e6/(0.9·0.98) −
    // 35.9·160000)/(300 − 35.9) = 6155.299.
    {"design beyond 3 %, C80",
     [](CStlcnPillarParam& p) {
         p.m_strGrade = "C80";
         p.m_dCaltLength = 4000;
         p.m_dAxialForce = 6500;
     },
     0.98, 160000, 160000 - 6155.29917634, 5418.71504157, 6155.29917634, 6500},
    // Circle d = 400: lo/d = 12.5, φ = 0.9075 → 0.907 (0.9075 lies just below the half); A = 40000π.
    {"design, circle",
     [](CStlcnPillarParam& p) { p.m_strSectionType = "圆形"; }, 0.907, 40000 * M_PI, 40000 * M_PI, 2176.96209912,
     2176.96209912, 2000},
    // d = 280 with the 0.8 factor: lo/d = 17.857, φ = 0.75 + (0.70 − 0.75)/2·0.857 = 0.729;
    // fc = 0.8·14.3 = 11.44; A = 19600π.
    {"design, small circle with 0.8 fc",
     [](CStlcnPillarParam& p) {
         p.m_strSectionType = "圆形";
         p.m_dSectionDiameter = 280;
         p.m_bIsMultCoef = 1;
         p.m_dAxialForce = 500;
     },
     0.729, 19600 * M_PI, 19600 * M_PI, 192.19493407, 369.45129606, 500},
    // Given 500 < 960: the capacity takes the 500 that is there: 0.9·0.943·(14.3·160000 + 300·500)/1000.
    {"capacity, given steel below the minimum",
     [](CStlcnPillarParam& p) { p.m_strCaltType = "已知配筋求压力"; }, 0.943, 160000, 160000, 500, 500, 2069.1306},
    // 100 mm²: 0.9·0.943·(14.3·160000 + 300·100)/1000 = 1967.2866, not the 2186 of the minimum's 960.
    {"capacity, 100 mm2 given",
     [](CStlcnPillarParam& p) {
         p.m_strCaltType = "已知配筋求压力";
         p.m_dPressedSteelArea = 100;
     },
     0.943, 160000, 160000, 100, 100, 1967.2866},
    // Table 7.3.1 takes the shorter side, whichever field holds it. 500 × 300, lo 6000, N 2500:
    // lo/b = 6000/300 = 20, φ = 0.75; A's1 = (2.5e6/(0.9·0.75) − 14.3·150000)/300 = 5195.679 = 3.46 %
    // of A > 3 %: A's = (3703703.704 − 14.3·150000)/(300 − 14.3) = 5455.736.
    {"design, short side in h",
     [](CStlcnPillarParam& p) {
         p.m_dSectionWidth = 500;
         p.m_dSectionHeight = 300;
         p.m_dCaltLength = 6000;
         p.m_dAxialForce = 2500;
     },
     0.75, 150000, 144544.26425025, 5195.67901235, 5455.73574975, 2500},
    {"design, short side in b",
     [](CStlcnPillarParam& p) {
         p.m_dSectionWidth = 300;
         p.m_dSectionHeight = 500;
         p.m_dCaltLength = 6000;
         p.m_dAxialForce = 2500;
     },
     0.75, 150000, 144544.26425025, 5195.67901235, 5455.73574975, 2500},
    // Given 6000 = 3.75 % of A: 0.9·0.943·(14.3·154000 + 300·6000)/1000.
    {"capacity beyond 3 %",
     [](CStlcnPillarParam& p) {
         p.m_strCaltType = "已知配筋求压力";
         p.m_dPressedSteelArea = 6000;
     },
     0.943, 160000, 154000, 6000, 6000, 3396.66714},
    // γo = 1.1 divides the capacity.
    {"capacity with γo 1.1",
     [](CStlcnPillarParam& p) {
         p.m_strCaltType = "已知配筋求压力";
         p.m_dPressedSteelArea = 2000;
         p.m_dImportantModulus = 1.1;
     },
     0.943, 160000, 160000, 2000, 2000, 0.9 * 0.943 * (14.3 * 160000 + 300 * 2000) / 1.1 / 1000},
};

TEST(PillarCalc, DesignAndCapacity) {
    for (const CalcCase& c : kCalcCases) {
        SCOPED_TRACE(c.name);
        CStlcnPillarParam p;
        c.setup(p);
        EXPECT_EQ(p.Calculate(), 1);
        EXPECT_DOUBLE_EQ(p.m_dQ, c.phi);
        EXPECT_NEAR(p.m_dOldA, c.grossArea, 1e-6);
        EXPECT_NEAR(p.m_dA, c.usedArea, 1e-6);
        EXPECT_NEAR(p.m_dSteelArea, c.steelArea, 1e-6);
        EXPECT_NEAR(p.m_dPressedSteelArea, c.adoptedArea, 1e-6);
        EXPECT_NEAR(p.m_dAxialForce, c.axialForce, 1e-9);
    }
}

// The 3 % rule's area carries N exactly: the capacity of the designed A's is the design's N.
TEST(PillarCalc, AreaBeyondThreePercentCarriesTheForce) {
    CStlcnPillarParam p;
    p.m_strGrade = "C80";
    p.m_dCaltLength = 4000;
    p.m_dAxialForce = 6500;
    p.Calculate();
    p.m_strCaltType = "已知配筋求压力";
    p.Calculate();
    EXPECT_NEAR(p.m_dAxialForce, 6500, 1e-6);
}

struct MinimumCase {
    const char* concrete;
    const char* steel;
    double pageRatio;  // ρmin typed, percent
    double ratio;      // the governing one, a fraction
};

// 400 × 400, lo 4000, N 1000: the concrete alone carries N, A's is the minimum ratio times 160000.
const MinimumCase kMinimumCases[] = {
    {"C30", "HRB335", 0, 0.006},   {"C30", "HPB235", 0, 0.006},   {"C30", "冷拉钢筋", 0, 0.006},
    {"C30", "HRB400", 0, 0.005},   {"C30", "RRB400", 0, 0.005},   {"C55", "HRB335", 0, 0.006},
    {"C60", "HRB335", 0, 0.007},   {"C60", "HRB400", 0, 0.006},   {"C30", "HRB335", 0.6, 0.006},
    {"C30", "HRB335", 0.599, 0.006}, {"C30", "HRB335", 0.601, 0.00601}, {"C30", "HRB335", 0.8, 0.008},
};

TEST(PillarCalc, LeastTotalRatioOf951IsAFloorUnderThePagesRatio) {
    for (const MinimumCase& c : kMinimumCases) {
        SCOPED_TRACE(std::string(c.concrete) + " " + c.steel + " " + std::to_string(c.pageRatio));
        CStlcnPillarParam p;
        p.m_strGrade = c.concrete;
        p.m_strSteelType = c.steel;
        p.m_dPgMin = c.pageRatio;
        p.m_dCaltLength = 4000;
        p.m_dAxialForce = 1000;
        p.Calculate();
        EXPECT_NEAR(p.GetMinRatio(), c.ratio, 1e-15);
        EXPECT_NEAR(p.m_dPressedSteelArea, c.ratio * 160000, 1e-9);
    }
    // The full report names the ratio used and where it comes from.
    CStlcnPillarParam r;
    r.m_dPgMin = 0;
    r.m_dCaltLength = 4000;
    r.m_dAxialForce = 1000;
    r.Calculate();
    r.BuildWordC();
    const std::string full = ReportRows(r.wordC);
    EXPECT_NE(full.find(u8"C30、HRB335全部纵向钢筋的最小配筋率为0.600%>0.000%,取ρmin=0.600%    【9.5.1】"), std::string::npos)
        << full;
    EXPECT_NE(full.find(u8"A's=A's,min=ρmin*A=0.600%*160000=960mm$2$"), std::string::npos) << full;

    // The capacity of given steel below the floor is told as failing, with the floor.
    CStlcnPillarParam q;
    q.m_strCaltType = "已知配筋求压力";
    q.m_dPgMin = 0;
    q.m_dPressedSteelArea = 959;
    q.Calculate();
    q.BuildWordS();
    EXPECT_NE(ReportRows(q.wordS).find(u8"＜ρmin=0.600%    纵筋配筋率不满足要求"), std::string::npos);
    q.m_dPressedSteelArea = 960;
    q.Calculate();
    q.wordS.InitData();
    q.BuildWordS();
    EXPECT_EQ(ReportRows(q.wordS).find(u8"不满足"), std::string::npos);
}

// N comes back in kN: calculating again gives the same area.
TEST(PillarCalc, DesignCanBeRepeated) {
    CStlcnPillarParam p;
    p.m_dAxialForce = 3000;
    p.Calculate();
    double dFirst = p.m_dPressedSteelArea;
    p.Calculate();
    EXPECT_DOUBLE_EQ(p.m_dPressedSteelArea, dFirst);
    EXPECT_NEAR(p.m_dAxialForce, 3000, 1e-9);
}

// A circle takes only d and lo/d; a rectangle only b, h and lo/b.
TEST(PillarCalc, EachSectionUsesItsOwnDimensions) {
    CStlcnPillarParam rect, rectOther;
    rectOther.m_dSectionDiameter = 123;
    rect.Calculate();
    rectOther.Calculate();
    EXPECT_EQ(rect.m_dPressedSteelArea, rectOther.m_dPressedSteelArea);

    CStlcnPillarParam circle, circleOther;
    circle.m_strSectionType = circleOther.m_strSectionType = "圆形";
    circleOther.m_dSectionWidth = 50;
    circleOther.m_dSectionHeight = 7000;
    circle.Calculate();
    circleOther.Calculate();
    EXPECT_EQ(circle.m_dPressedSteelArea, circleOther.m_dPressedSteelArea);
}

// An unknown mode stops after the material values; an unknown section leaves φ and the areas.
TEST(PillarCalc, UnknownTextsLeaveTheResults) {
    CStlcnPillarParam p;
    p.m_strCaltType = "其它";
    p.Calculate();
    EXPECT_EQ(p.m_dFc, 14.3);
    EXPECT_EQ(p.m_dFy, 300);
    EXPECT_EQ(p.m_dQ, 0);
    EXPECT_EQ(p.m_dPressedSteelArea, 500);

    CStlcnPillarParam q;
    q.m_strSectionType = "六边形";
    q.m_dQ = 0.5;
    q.m_dA = 1000;
    q.m_strCaltType = "已知配筋求压力";
    q.Calculate();
    EXPECT_EQ(q.m_dOldA, 1000);
}

}  // namespace
