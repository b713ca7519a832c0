// The slab's full calculation report, whole, for a few slabs: four sides simply supported, one
// fixed edge between table rows, a one-way strip, a cantilever, a plastic slab, a strip between two
// free edges.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Printers.h"
#include "ReportRows.h"
#include "TempStore.h"
#include "host/WordRow.h"
#include "slab/rect/RectBoardParam.h"
#include "slab/rect/SlabReportParts.h"

namespace {

struct SlabCase {
    const char* name;
    int nTop, nBottom, nLeft, nRight;
    int nLength, nWidth, nThick;
    int nBoardKind;
    double dCrackWidth = 0.3;
};

void Apply(CRectBoardParam& p, const SlabCase& c) {
    p.m_nTop = c.nTop;
    p.m_nBottom = c.nBottom;
    p.m_nLeft = c.nLeft;
    p.m_nRight = c.nRight;
    p.m_nLength = c.nLength;
    p.m_nWidth = c.nWidth;
    p.m_nThick = c.nThick;
    p.m_nBoardKind = c.nBoardKind;
    p.m_dCrackWidth = c.dCrackWidth;
    p.strNumber = "LB-7";
}

std::string FullReport(CRectBoardParam& p) {
    p.CalBoard();
    p.wordC.InitData();
    p.BuildWordC();
    return ReportRows(p.wordC);
}

class SlabFullReport : public ::testing::TestWithParam<SlabCase> {};

TEST_P(SlabFullReport, WholeReport) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, GetParam());
    EXPECT_EQ(FullReport(p), ExpectedReportRowsIn("slab/rect", GetParam().name, "full"));
}

INSTANTIATE_TEST_SUITE_P(
    Slabs, SlabFullReport,
    ::testing::Values(SlabCase{"simple4", 1, 1, 1, 1, 6000, 4200, 100, 0},
                      SlabCase{"topfixed", 0, 1, 1, 1, 3700, 4000, 100, 0},
                      SlabCase{"strip", 0, 0, 0, 0, 6000, 2400, 100, 0},
                      SlabCase{"cantilever", 0, 2, 2, 2, 3000, 1500, 120, 0},
                      SlabCase{"plastic", 0, 0, 1, 0, 4800, 6000, 120, 1, 0.4},
                      SlabCase{"freestrip", 1, 0, 2, 2, 3000, 3300, 100, 0}),
    [](const ::testing::TestParamInfo<SlabCase>& info) { return std::string(info.param.name); });

// The cantilever's deflection in section 七 is the one the calculation gives (and the brief report
// and the result page show): (gk + qk)·Lo⁴/(8·B), not with (2·Lo)⁴.
TEST(SlabFullReportDeflection, CantileverPrintsTheCalculatedDeflection) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"cantilever", 0, 2, 2, 2, 3000, 1500, 120, 0});
    const std::string rows = FullReport(p);
    const double dDeflection = p.GetCalc()->m_dDeflection;
    // d10@125 at as 25, C20's cover of 20 mm: 11·1500⁴/(8·4.311e11 N·mm²), worked by hand (cantilever.txt).
    EXPECT_NEAR(dDeflection, 16.15, 0.01);
    const CString strLine = SlabFormat("fmax=%.3lfmm", dDeflection);  // ASCII: the rows are UTF-8
    EXPECT_NE(rows.find(static_cast<LPCTSTR>(strLine)), std::string::npos) << rows;
}

// gk 10, qk 2: 1.35·10 + 0.7·1.4·2 = 15.46 governs 1.2·10 + 1.4·2 = 14.8; the report gives both,
// names the larger and writes every design moment with it.
TEST(SlabFullReportLoads, TheGoverningCombinationIsNamedAndUsed) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"simple4", 1, 1, 1, 1, 6000, 4200, 100, 0});
    p.m_dQgk = 10, p.m_dQqk = 2;
    const std::string rows = FullReport(p);
    for (const char* line : {u8"由可变荷载效应控制的组合: γG*ｑgk+γQ*ｑqk = 1.200*10.000+1.400*2.000 = 14.800kN/m$2$",
                             u8"由永久荷载效应控制的组合: 1.35*ｑgk+0.7*γQ*ｑqk = 1.35*10.000+0.7*1.400*2.000 = 15.460kN/m$2$",
                             u8"取较大者: 由永久荷载效应控制的组合(荷载规范 3.2.3)",
                             u8"My = 表中系数(1.35*ｑgk+0.7*γQ*ｑqk)*Lo$2$",
                             u8"*(1.350*10.000+0.7*1.400*2.000)*4.2$2$"})
        EXPECT_NE(rows.find(line), std::string::npos) << line;
    EXPECT_EQ(rows.find(u8"表中系数(γG*ｑgk+γQ*ｑqk)"), std::string::npos);
}

// Top edge free, the others simply supported, 4000², C30, HRB400, h 120, gk 5, qk 3 (q 10.2): the x
// bars print the centre moment 0.077575·q·4² = 12.660 and the free edge's 0.10915·q·4² = 17.813 and
// take the larger, which the crack check of the free edge takes too.
TEST(SlabFullReportFreeEdge, BothMomentsAndTheLarger) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"free", 2, 1, 1, 1, 4000, 4000, 120, 0});
    std::strcpy(p.m_szConcrete, "C30");
    std::strcpy(p.m_szSteelBar, "HRB400");
    p.m_dQgk = 5, p.m_dQqk = 3;
    const std::string rows = FullReport(p);
    for (const char* line : {u8"跨中Mx = 表中系数(γG*ｑgk+γQ*ｑqk)*Lo$2$", u8"*4$2$ = 12.660 kN*m",
                             u8"自由边Mox = 表中系数(γG*ｑgk+γQ*ｑqk)*Lo$2$", u8"*4$2$ = 17.813 kN*m",
                             u8"平行于自由边的钢筋按二者较大值计算:\\n       Mx = max(12.660, 17.813)\\n          = 17.813 kN*m",
                             u8"= 530mm$2$", u8"   1.自由边X方向裂缝", u8"   2.跨中Y方向裂缝"})
        EXPECT_NE(rows.find(line), std::string::npos) << line;
}

// A free edge's deflection in both reports: 4200 × 3000, h 140, top free, bottom fixed, C30, HRB400,
// gk 5, qk 3.5, ψq 0.5: Mk 0.0609·8.5·4.2² = 9.135 kN·m on the x bars d8@160 (314), which lie on the
// y bars d8 at as 20 + (8 + 8)/2 = 28 (h0 112), f 44.289 mm above 4200/200 (SlabCalculatorTest works it
// by hand); the slab fails. Both reports say which bars lie inner.
TEST(SlabFullReportFreeEdge, DeflectionOnTheFreeEdgeFails) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"free", 2, 0, 1, 1, 4200, 3000, 140, 0});
    std::strcpy(p.m_szConcrete, "C30");
    std::strcpy(p.m_szSteelBar, "HRB400");
    p.m_dQgk = 5, p.m_dQqk = 3.5, p.m_dWq = 0.5;
    p.m_nKindSteel = 1;  // ribbed bars, as the calculation test takes them
    const std::string rows = FullReport(p);
    for (const char* line : {u8"自由边挠度最大，取平行于自由边的X向钢筋及其最大弯矩计算刚度",
                             u8"= 0.0609*(5.000+3.500)*4.2$2$ = 9.135 kN*m", u8"(0.87*112*314)",
                             u8"fmax=44.289", u8">fo=21.000mm，不满足规范要求!",
                             u8"       X向钢筋在内层，置于Y向钢筋d8之上: as = as~y~+(d~y~+d~x~)/2 = 20+(8+8)/2 = 28mm\\n"
                             u8"       ho = h-as = 140-28 = 112mm\\n",
                             u8"       Y向钢筋在外层，X向钢筋置于其上: as = 20mm，ho = h-as = 140-20 = 120mm\\n"})
        EXPECT_NE(rows.find(line), std::string::npos) << line;
    p.wordS.InitData();
    p.BuildWordS();
    const std::string brief = ReportRows(p.wordS);
    for (const char* line : {u8"挠度 fmax = 44.289", u8"> 21.000, 不满足规范要求",
                             u8"      X向跨中钢筋在内层(置于Y向钢筋d8之上): as = 20+(8+8)/2 = 28mm，ho = 112mm\\n"
                             u8"      Y向跨中钢筋在外层: as = 20mm，ho = 120mm\\n"})
        EXPECT_NE(brief.find(line), std::string::npos) << line << brief;
}

// A one-way slab's span bars take their scheme before the distribution step, and the distribution
// bars theirs after it: 3000 × 6010 simply supported, h 120, C30, HRB400, gk 8, qk 1.5: q = 1.35·8 +
// 0.98·1.5 = 12.27, Mx = 12.27·3²/8 = 13.804 kN·m, As 404 (d8@120, 419); the distribution
// max(0.15·404, 0.15 %·1000·120) = 180 (d8@200, 251).
TEST(SlabDesignText, OneWaySchemesFollowTheirOwnBars) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"oneway", 1, 1, 1, 1, 3000, 6010, 120, 0});
    std::strcpy(p.m_szConcrete, "C30");
    std::strcpy(p.m_szSteelBar, "HRB400");
    p.m_dQgk = 8, p.m_dQqk = 1.5;
    const std::string rows = FullReport(p);
    const size_t nSpanArea = rows.find(u8"= 404mm$2$");
    const size_t nSpanScheme = rows.find(u8"采取方案d8@120, 实配面积419 mm$2$");
    const size_t nDistribution = rows.find(u8"所以分布钢筋面积As = 180mm$2$");
    const size_t nDistributionScheme = rows.find(u8"采取方案d8@200, 实配面积251 mm$2$");
    ASSERT_NE(nSpanArea, std::string::npos) << rows;
    ASSERT_NE(nSpanScheme, std::string::npos) << rows;
    ASSERT_NE(nDistribution, std::string::npos) << rows;
    ASSERT_NE(nDistributionScheme, std::string::npos) << rows;
    EXPECT_LT(nSpanArea, nSpanScheme);
    EXPECT_LT(nSpanScheme, nDistribution);
    EXPECT_LT(nDistribution, nDistributionScheme);
}

// A slab without load takes the minimum ratio and says it neither bends nor cracks; no number of
// its report is undefined.
TEST(SlabFullReportNoLoad, MinimumBarsNoDeflectionNoCrack) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"simple4", 1, 1, 1, 1, 6000, 4200, 100, 0});
    p.m_dQgk = p.m_dQqk = 0;
    const std::string rows = FullReport(p);
    EXPECT_EQ(p.m_bCalculated, 1);
    for (const char* line : {u8"所以取面积为As = ρmin*b*h = 0.200%*1000*100 = 200 mm$2$",
                             u8"荷载标准值为零，fmax = 0.000mm", u8"fmax=0.000mm≤fo=21.000mm，满足规范要求!",
                             u8"八、裂缝宽度验算:\\n\"\n\"     荷载标准值为零，不产生裂缝"})
        EXPECT_NE(rows.find(line), std::string::npos) << line;
    EXPECT_EQ(rows.find("nan"), std::string::npos);
    EXPECT_EQ(rows.find("inf"), std::string::npos);
}

// The two-way case line compares the long span over the short with the limit, equal included.
TEST(SlabFullReportCase, RatioAtTheLimitIsTwoWay) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"simple4", 1, 1, 1, 1, 6000, 3000, 100, 0});
    EXPECT_NE(FullReport(p).find(u8"(lx/ly=6000/3000=2.000≤2.000 所以按双向板计算)"), std::string::npos);
    Apply(p, SlabCase{"simple4", 1, 1, 1, 1, 3000, 6000, 100, 0});
    EXPECT_NE(FullReport(p).find(u8"(ly/lx=6000/3000=2.000≤2.000 所以按双向板计算)"), std::string::npos);
}

// The picture is 270 × 170 when Ly < Lx and 250 × 230 otherwise.
TEST(SlabFullReportPicture, SizeBySpans) {
    const struct {
        int nLength, nWidth, nPictureWidth, nPictureHeight;
    } cases[] = {{6000, 4200, 270, 170}, {4200, 6000, 250, 230}, {4800, 4800, 250, 230}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLength);
        TempStore store;
        CRectBoardParam p;
        p.m_nLength = c.nLength;
        p.m_nWidth = c.nWidth;
        FullReport(p);
        const CWordRow* pPicture = nullptr;
        for (int i = 0; i < p.wordC.GetRowCount(); ++i)
            if (p.wordC.GetRow(i)->GetKind() == CWordRow::kindPicture) pPicture = p.wordC.GetRow(i);
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(pPicture->GetPictureWidth(), c.nPictureWidth);
        EXPECT_EQ(pPicture->GetPictureHeight(), c.nPictureHeight);
    }
}

// A calculation stopped by its status leaves no report behind, not even the previous run's.
TEST(SlabFullReportPicture, StoppedCalculationWritesNothing) {
    TempStore store;
    CRectBoardParam p;
    ASSERT_FALSE(FullReport(p).empty());
    p.m_dBS = 0.45;  // outside [0, 0.3]: status 4
    EXPECT_EQ(FullReport(p), "");
}

// A cantilever fixed at its bottom edge: the bottom support's block, and construction bottom bars
// (ρmin·b·h = 0.2 %·1000·120 = 240) only when the slab is at least as thick as the limit.
TEST(SlabFullReportCantilever, BottomEdgeAndConstructionBars) {
    const struct {
        int nThickLim;
        bool bConstruction;
    } cases[] = {{100, true}, {120, true}, {121, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nThickLim);
        TempStore store;
        CRectBoardParam p;
        Apply(p, SlabCase{"cantilever", 2, 0, 2, 2, 3000, 1500, 120, 0});
        p.m_bThickLim = 1;
        p.m_nThickLim = c.nThickLim;
        const std::string rows = FullReport(p);
        EXPECT_NE(rows.find(u8"   1.Y向支座钢筋\\n     1) 确定下端端支座弯距\\n"), std::string::npos);
        EXPECT_NE(rows.find(u8"   1.下端支座(悬臂根部)裂缝"), std::string::npos);
        const std::string construction = u8"     6) 构造Y向底板钢筋\\n       当悬臂板时，底板相应方向布置构造钢筋，120板厚限值" +
                                         std::to_string(c.nThickLim) +
                                         u8"\\n       所以构造底板钢筋面积As = ρmin*b*h = 0.200%*1000*120 = 240.00\\n";
        EXPECT_EQ(rows.find(construction) != std::string::npos, c.bConstruction) << rows;
    }
}

// A span that hogs: Lx 6300, Ly 2000, h 120, the top edge free and the others fixed, C30, HRB400, gk 5,
// qk 3. The y span's table moment is negative (a plate hogs over most of the 2 m between the fixed
// edges): its bottom face is in compression, takes ρmin·b·h = 0.2 %·1000·120 = 240 mm², never a negative
// area, and has no crack width; both reports say the top bars over the fixed edge run on over it.
TEST(SlabReports, HoggingSpanTakesTheMinimumWithoutACrackWidth) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"hogging", 2, 0, 0, 0, 6300, 2000, 120, 0});
    std::strcpy(p.m_szConcrete, "C30");
    std::strcpy(p.m_szSteelBar, "HRB400");
    p.m_dQgk = 5, p.m_dQqk = 3, p.m_dWq = 0.5;
    p.m_nKindSteel = 1;
    const std::string rows = FullReport(p);
    ASSERT_LT(p.GetCalc()->m_moments.dMy, 0);
    EXPECT_EQ(p.GetCalc()->m_nAreas[5], 240);
    EXPECT_NE(rows.find(u8"Y向跨中弯矩为负("), std::string::npos) << rows;
    EXPECT_NE(rows.find(u8"固定边支座的板面钢筋应伸过跨中负弯矩区，不按常规截断点切断"), std::string::npos);
    EXPECT_NE(rows.find(u8"板底钢筋按最小配筋率: As = ρmin*b*h = 0.200%*1000*120 = 240 mm$2$"), std::string::npos);
    EXPECT_EQ(rows.find(u8"αs = γo*My"), std::string::npos);
    p.wordS.InitData();
    p.BuildWordS();
    const std::string brief = ReportRows(p.wordS);
    const size_t nWidths = brief.find(u8"裂缝宽度");
    ASSERT_NE(nWidths, std::string::npos);
    EXPECT_EQ(brief.substr(brief.find("\\n", nWidths) - 2, 2), " -") << brief;
    EXPECT_NE(brief.find(u8"Y向跨中弯矩为负，板底受压，板底按最小配筋率配筋；固定边支座的板面钢筋应伸过跨中负弯矩区"),
              std::string::npos)
        << brief;
}

// A cantilever fixed on its left edge, 1500 long: the crack step names M^(o)x and writes Lo in metres
// as the design step does, (7 + 4)·1.5²/2 = 12.375 kN·m; the short report lists no bars on its three
// free edges.
TEST(SlabReports, LeftCantileverCrackStepAndFreeEdges) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"cantilever", 2, 2, 0, 2, 1500, 3000, 120, 0});
    const std::string rows = FullReport(p);
    EXPECT_NE(rows.find(u8"   1.左端支座(悬臂根部)裂缝\\n     1) 计算荷载效应\\n         M$o$x = (ｑgk+ｑqk)*Lo$2$/2\\n"
                        u8"            = (7.000+4.000)*1.5$2$/2\\n            = 12.375 kN*m\\n"),
              std::string::npos)
        << rows;
    p.wordS.InitData();
    p.BuildWordS();
    const std::string brief = ReportRows(p.wordS);
    EXPECT_NE(brief.find(u8"      计算面积      -             -             "), std::string::npos) << brief;
    EXPECT_NE(brief.find(u8"      实配面积      -             -             d"), std::string::npos) << brief;
    EXPECT_NE(brief.find(u8"      裂缝宽度      -             -             0."), std::string::npos) << brief;
}

// The short report names the cantilever's distribution bars over its top bars: the top edge fixed,
// h 120, As 615 at the root, max(0.15·615, 0.15 %·1000·120) = 180 in the horizontal column, d8@200;
// the vertical column, its bottom face without a moment or bars, a dash.
TEST(SlabBriefReportCantilever, DistributionBarsNamed) {
    TempStore store;
    CRectBoardParam p;
    Apply(p, SlabCase{"cantilever", 0, 2, 2, 2, 3000, 1500, 120, 0});
    p.CalBoard();
    p.wordS.InitData();
    p.BuildWordS();
    const std::string rows = ReportRows(p.wordS);
    EXPECT_NE(rows.find(u8"      计算面积      180             -\\n      实配面积      d8@200(251)     -\\n"
                        u8"      裂缝宽度      0.0000          -\\n"),
              std::string::npos)
        << rows;
    EXPECT_NE(rows.find(u8"水平跨中一栏为悬臂板支座钢筋的分布钢筋(板顶，规范10.1.8): 计算面积180，实配d8@200(251)"),
              std::string::npos)
        << rows;
}

// The distribution bars across the main bars (10.1.8): 15 % of the main bars as designed, at least
// ρmin·b·h, amplified once with the factor of the face they lie in. Areas: top, left, right, bottom
// support, x span, y span (-1 not checked).
//
// A one-way strip with the bottom factor 1.2. Ly 2400, h 100, C25 (fc 11.9, slab cover 15 of table
// 9.2.1), HRB335, q = 1.2·15 + 1.4·10 = 32: My = 32·2.4²/8 = 23.04 kN·m. At as 20 (h0 80) As = 1179.0,
// ×1.2 = 1415, which no bar of at most 10 mm (15 + 10/2 = 20) gives: d14 at as 15 + 14/2 = 22 (h0 78):
// αs = 23.04e6/(11.9·1000·78²) = 0.3182, ξ = 0.3971, As = 11.9·1000·78·ξ/300 = 1228.51, ×1.2 = 1474
// (d14@100, 1539); distribution max(0.15·1228.51, 1.5·100) = 184.28, ×1.2 = 221.1 → 221 (not
// 0.15·1474·1.2 = 265).
//
// A cantilever: its distribution bars lie in the top face with its top bars and take the supports'
// factor, not the bottom one, so that they stay 15 % of the top bars as placed. Fixed at the right,
// Lx 2500, h 160, C30, HPB235, q = 1.2·8 + 1.4·6 = 18: M = 18·2.5²/2 = 56.25 kN·m; d22 at
// as max(22, 15, c) + 22/2 = 33 (h0 127): αs = 56.25e6/(14.3·1000·127²) = 0.24388, ξ = 0.28429,
// As = 14.3·1000·127·ξ/210 = 2458.59, ×1.5 = 3688; across it max(0.15·2458.59 = 368.79,
// 0.15 %·1000·160 = 240) ×1.5 = 553.2 → 553, 15 % of 3688 (×1.3, the bottom factor, gave 479).
//
// The plastic method's strip between two free edges: 15 % of the span bars where that is more than
// ρmin·b·h, and the report says so. Lx 4000 simply supported, h 120, C20, HPB235 (ρmin max(0.2,
// 45·1.10/210) = 0.236 %: 283 mm²), q = 1.2·6.5 + 1.4·5 = 14.8: Mx = 14.8·4²/8 = 29.6 kN·m; d18 at
// as max(18, 20, c) + 9 = 29 (h0 91): αs = 0.37234, ξ = 0.49471, As = 9.6·1000·91·ξ/210 = 2057.97;
// across it 0.15·2057.97 = 308.7 → 309 (the report gave 283).
TEST(SlabDesignText, DistributionBarsTakeTheirShareAndTheirFacesFactor) {
    const struct {
        SlabCase slab;
        const char* concrete;  // nullptr: the default C20
        const char* steel;     // nullptr: the default HRB335
        double dGk, dQk;
        double dBottomFactor, dSupportFactor;  // 0: none chosen
        std::vector<const char*> lines;
        int areas[6];
    } cases[] = {
        {SlabCase{"strip", 1, 1, 1, 1, 6000, 2400, 100, 0, 0.4}, "C25", nullptr, 15, 10, 1.2, 0,
         {u8"as = max(d,c~min~,c)+d/2 = max(14,15,10)+14/2 = 22mm > 20mm", u8"所以as加大为22mm，ho = h-as = 100-22 = 78mm",
          u8"所以最后面积As = 1229*1.20 = 1474 mm$2$", u8"As1 = As*0.15 = 1228.51*0.15 = 184 mm$2$",
          u8"所以最后面积As = 184*1.20 = 221 mm$2$", u8"采取方案d14@100, 实配面积1539 mm$2$"},
         {-1, -1, -1, -1, 221, 1474}},
        {SlabCase{"cantilever", 2, 2, 2, 0, 2500, 5000, 160, 0}, "C30", "HPB235", 8, 6, 1.3, 1.5,
         {u8"所以最后面积As = 2459*1.50 = 3688 mm$2$", u8"As1 = As*0.15 = 2458.59*0.15 = 368.79mm$2$",
          u8"所以分布钢筋面积As = 369 mm$2$\\n       用户选择了支座放大系数，系数值为:1.50\\n"
          u8"       所以最后面积As = 369*1.50 = 553 mm$2$"},
         {-1, -1, 3688, -1, 0, 553}},
        // C20 with HPB235: ρmin = 45·1.10/210 = 0.23571 %, taken rounded up as 0.2358 %: 0.002358·1000·120 = 283.
        {SlabCase{"plasticstrip", 2, 2, 1, 1, 4000, 6000, 120, 1}, nullptr, "HPB235", 6.5, 5, 0, 0,
         {u8"As = α1*fc*b*ho*ξ/fy = 1.000*9.6*1000*91*0.495/210\\n          = 2058mm$2$",
          u8"钢筋面积As = ρmin*b*h = 0.2358%*1000*120 = 283 mm$2$\\n"
          u8"       不宜小于受力钢筋面积的15%(规范10.1.8): As1 = As*0.15 = 2057.97*0.15 = 309 mm$2$，取较大值"},
         {-1, -1, -1, -1, 2058, 309}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slab.name);
        TempStore store;
        CRectBoardParam p;
        Apply(p, c.slab);
        if (c.concrete) std::strcpy(p.m_szConcrete, c.concrete);
        if (c.steel) std::strcpy(p.m_szSteelBar, c.steel);
        p.m_dQgk = c.dGk, p.m_dQqk = c.dQk;
        if (c.dBottomFactor > 0) p.m_nMagnify1 = 1, p.m_dMagnifyValue1 = c.dBottomFactor;
        if (c.dSupportFactor > 0) p.m_nMagnify2 = 1, p.m_dMagnifyValue2 = c.dSupportFactor;
        const std::string rows = FullReport(p);
        for (const char* line : c.lines) EXPECT_NE(rows.find(line), std::string::npos) << line << rows;
        int areas[6];
        p.GetCalc()->GetAreas(areas);
        for (int i = 0; i < 6; ++i) {
            if (c.areas[i] < 0) continue;
            EXPECT_EQ(areas[i], c.areas[i]) << "area " << i;
        }
    }
}

// The construction bars of a one-way support without moment: ρmin·b·h, at least a third of the span
// bars across it (as designed, before the span factor) under the one-third option; the larger of the
// two is amplified with the support factor, as the calculation's area is: top max(200, 900/3)·1.5 = 450.
TEST(SlabDesignText, OneWayConstructionRows) {
    RectBoardInputs in{};
    in.nTop = SLAB_FIXED;
    in.nBottom = SLAB_FIXED;
    in.nLeft = SLAB_SIMPLE;
    in.nRight = SLAB_SIMPLE;
    in.nLength = 6000;
    in.nWidth = 2400;
    in.nThick = 100;
    in.nAs = 20;
    in.dP = 0.002;
    in.nAs1 = 1;
    in.nMagnify2 = 1;
    in.dMagnifyValue2 = 1.5;
    std::strcpy(in.szConcrete, "C20");
    std::strcpy(in.szSteelBar, "HRB335");
    const struct {
        int nPosition;
        const char* text;
    } cases[] = {
        {POS_TOP, u8"\"     1) 构造上边钢筋面积\\n       构造钢筋面积As = ρmin*b*h = 0.200%*1000*100 = 200 mm$2$\\n"
                  u8"       用户选择了单向板上部板边构造钢筋截面面积不宜小于板跨中相应\\n"
                  u8"       方向纵向钢筋截面面积的三分之一,所以:\\n       面积s = 纵跨板底钢筋面积/3 = 300 mm$2$\\n"
                  u8"       我们去其中两个值较大者，所以构造钢筋面积为300 mm$2$\\n"
                  u8"       用户选择了支座放大系数，系数值为:1.50\\n       所以最后面积As = 300*1.50 = 450 mm$2$\\n\"\n"},
        {POS_LEFT, u8"\"     1) 构造左边钢筋面积\\n       钢筋面积As = ρmin*b*h = 0.200%*1000*100 = 200\\n"
                   u8"       用户选择了单向板左部板边构造钢筋截面面积不宜小于板跨中相应\\n"
                   u8"       方向横跨方向钢筋截面面积的三分之一,所以:\\n       面积s = 横跨跨板底钢筋面积/3 = 40 mm$2$\\n"
                   u8"       我们去其中两个值较大者，所以构造钢筋面积为200 mm$2$\\n"
                   u8"       用户选择了支座放大系数，系数值为:1.50\\n       所以最后面积As = 200*1.50 = 300 mm$2$\\n\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPosition);
        CRectBoardCalculator calc(in);
        const double dAreas[6] = {0, 0, 0, 0, 120, 900};  // top, left, right, bottom, x span, y span
        std::memcpy(calc.m_moment.m_dDesignAreas, dAreas, sizeof(dAreas));
        CWordObject report;
        const int nCode = SLAB_CODE_ONE_WAY;
        int nStep = 1;
        calc.WriteReinLimitText(&report, &nCode, &c.nPosition, &nStep);
        EXPECT_EQ(ReportRows(report), c.text);
        EXPECT_EQ(nStep, 2);
    }
}

}  // namespace
