// The irregular slab's two reports: the rows of two slabs, the short report's sections and the
// full report's loads, edge rows and units, against texts worked from the slabs' data. The rows
// come as UTF-8, so the texts looked for are UTF-8 too.
#include <gtest/gtest.h>

#include <string>

#include "ReportRows.h"
#include "SlabDrawingFixture.h"

namespace {

using slabtest::P;
using slabtest::Polyline;

int Count(const std::string& rows, const std::string& what)
{
    int count = 0;
    for (size_t at = rows.find(what); at != std::string::npos; at = rows.find(what, at + 1)) ++count;
    return count;
}

class BoardReportTest : public testing::Test {
protected:
    BoardReportTest() { param.SetDefaultData(); }
    std::string Full()
    {
        param.wordC.InitData();
        param.BuildWordC();
        return ReportRows(param.wordC);
    }
    std::string Short()
    {
        param.wordS.InitData();
        param.BuildWordS();
        return ReportRows(param.wordS);
    }
    CAtypicalBoardParam param;
};

// A rectangle with a corner column at vertex 3, a hole, one load of each kind and six result rows
// (two bottom rows, one per edge), as the server names them.
void FillSlab(CAtypicalBoardParam& param)
{
    CBoardData& data = param.m_BoardData;
    data.m_BoardPoly = Polyline(BOARD_OUTLINE, 1, {P(0, 0), P(4000, 0), P(4000, 3000), P(0, 3000)});
    data.m_BoardPoly.SetHasColu(2, 1);
    data.m_HasBoard = 1;
    data.m_HoleArray.Add(Polyline(BOARD_HOLE, SEGMENT_HOLE_EDGE, {P(500, 500), P(1000, 500), P(1000, 1000)}));
    data.m_MassLoadArray.Add(CMassLoad(P(2000, 1500), LOAD_LIVE, 50.0));
    // A local load whose first side is an arc of chord 1000 and bulge 0.5: chord height 250.
    CBoardPolyline part = Polyline(BOARD_PART_LOAD, LOAD_DEAD, {P(2000, 500), P(3000, 500), P(3000, 1000)}, 0.5);
    for (int i = 0; i < 3; ++i) part.SetLoadVal(i, 3.0);
    data.m_PartLoadArray.Add(part);
    data.m_LineLoadArray.Add(Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(500, 2500), P(1500, 2500)}));
    CBoardPolyline full = Polyline(BOARD_TRAP_LOAD, LOAD_LIVE, {P(0, 2000), P(4000, 2000)});
    full.SetLoadWidth(-1.0);
    CBoardPolyline part2 = Polyline(BOARD_TRAP_LOAD, LOAD_LIVE, {P(500, 1800), P(2000, 1800)});
    part2.SetLoadWidth(1500.0);
    data.m_TrapLoadArray.Add(full);
    data.m_TrapLoadArray.Add(part2);
    for (int i = 0; i < 6; ++i) {
        BoardReinResult row;
        row.m_dMoment = 10.0 + i;
        row.m_dCalArea = 300.0;
        row.m_dDiameter = 10.0;
        row.m_dSpace = 200.0;
        row.m_dRealArea = 393.0;
        row.m_dCrack = 0.1 + 0.01 * i;
        row.m_dDeflection = 5.5;
        row.m_nKind = i == 0 ? kRowBottom1 : i == 1 ? kRowBottom2 : kRowEdge;
        row.m_dEffectiveDepth = i == 1 ? 80.0 : 90.0;  // the bottom's second direction in the inner layer
        row.m_nEdge = i < 2 ? -1 : i - 2;
        param.m_ReinResults.Add(row);
    }
}

// Before any calculation both reports end after the units row, with all nine pictures.
TEST_F(BoardReportTest, WithoutResultsTheReportsEndAfterTheUnits)
{
    param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 1, {P(0, 0), P(4000, 0), P(4000, 3000), P(0, 3000)});
    param.m_BoardData.m_HasBoard = 1;
    param.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, SEGMENT_HOLE_EDGE, {P(500, 500), P(1000, 500), P(1000, 1000)}));
    const std::string full = Full(), brief = Short();
    for (const std::string* rows : {&full, &brief}) {
        EXPECT_EQ(Count(*rows, "<picture>"), 9);
        const std::string units = u8"\"\\t\\t弯矩:  kN·m/m\\t\\t钢筋面积:  mm$2$/m\\n\"\n";
        ASSERT_GE(rows->size(), units.size());
        EXPECT_EQ(rows->substr(rows->size() - units.size()), units);
        EXPECT_NE(rows->find(u8"\"\\t\\t  洞口1\\n\"\n\"\\t\\t\\t洞边支座:自由\\n\"\n\"\\t\\t\\t点编号\\t\\tX向坐标\\t\\tY向坐标\\n\"\n\"\\t\\t\\t 1 \\t\\t500.000 \\t\\t500.000\\n\""),
                  std::string::npos);
    }
    EXPECT_EQ(full.find(u8"集中荷载"), std::string::npos);
    EXPECT_NE(brief.find(u8"\"一、计算简图与几何条件:\\n\"\n\"\\t1.1 计算简图:\\n\""), std::string::npos);
    EXPECT_NE(full.find(u8"\"一、构件编号:YX-1\\n\"\n\"二、计算简图与几何条件:\\n\"\n\"\\t2.1 计算简图:\\n\""), std::string::npos);
    EXPECT_EQ(brief.find(u8"构件编号"), std::string::npos);
}

// The full report of a slab with every kind of load and six result rows: a concentrated load in kN,
// a local load in kN/m² with its chord heights, the load kinds, 满布 or a width in mm, the corner
// column, and the edge rows 1-2 .. 4-1 that the short report leaves out.
TEST_F(BoardReportTest, FullReportOfASlabWithEveryLoad)
{
    FillSlab(param);
    const std::string full = Full(), brief = Short();
    const char* const expected[] = {
        u8"\"\\t\\t\\t 3 \\t\\t4000.000 \\t\\t3000.000  \\t\\t是\\t\\t固支\\n\"",
        u8"\"\\t\\t\\t 2 \\t\\t4000.000 \\t\\t0.000  \\t\\t否\\t\\t固支\\n\"",
        u8"\"\\t\\t  集中荷载1\\n\"\n\"\\t\\t\\t类型:活载\\n\"\n\"\\t\\t\\tX向坐标\\t\\t\\tY向坐标\\n\"\n\"\\t\\t\\t2000.000 \\t\\t\\t1500.000\\n\"\n"
        u8"\"\\t\\t\\t荷载值:\"\n\"\\t\\t\\t50.000kN\\n\"",
        u8"\"\\t\\t\\t弦高\\n\"\n\"\\t\\t\\t 1 \\t\\t250.000\\n\"\n\"\\t\\t\\t 2 \\t\\t0.000\\n\"",
        u8"\"\\t\\t\\t荷载值\\n\"\n\"\\t\\t\\t 1 \\t\\t3.000kN/m$2$\\n\"",
        u8"\"\\t\\t  线荷载1\\n\"\n\"\\t\\t\\t类型:恒载\\n\"",
        u8"\"\\t\\t  梯形荷载1\\n\"\n\"\\t\\t\\t类型:活载\\n\"",
        u8"\"\\t\\t\\t分布宽度 \\t\\t满布\\n\"",
        u8"\"\\t\\t\\t分布宽度 \\t\\t1500.000mm\\n\"",
        u8"\"\\t   1     10.000     90     300       10@200       393      板底配筋方向\\n\"\n"
        u8"\"\\t   1     11.000     80     300       10@200       393      板底垂直配筋方向\\n\"\n"
        "\"\\t  1-2     12.000     90     300       10@200       393      \\n\"",
        u8"\"\\t  4-1     15.000     90     300       10@200       393      \\n\"\n\"\\t4.3 挠度裂缝:\\n\"",
        u8"\"\\t\\t3-4方向裂缝的宽度为:\\t\\t    0.1400 mm\\n\"",
        u8"\"\\t\\t挠度为:    5.5000 mm\\n\"",
        // The allowed crack width, with the bar conditions and against the widths; the rule of the
        // moments before the table.
        u8"\"\\t\\t允许裂缝宽度:            \\t\\t0.30   mm\\n\"",
        // How each row's h0 was taken, and the rows that print it.
        u8"\"\\t\\t截面有效高度:            \\t\\th0 = h - as,as取合力点as与钢筋中心至板面距离的较大者:外层c + d/2,\\n\"\n"
        u8"\"\\t\\t                        \\t\\t内层c + d外层 + d/2(板底、板面各以弯矩较大方向的钢筋为外层,板边、角部的板面钢筋在外层)\\n\"",
        u8"\"\\t  编号    弯矩    h0    计算面积    配筋方案    实配面积    备注\\n\"",
        u8"\"\\t    ==========　裂缝计算结果 ==========\\n\"\n\"\\t\\t允许裂缝宽度为:    0.30 mm\\n\"",
        u8"\"\\t4.2 弯矩及配筋:\\n\"\n\"\\t\\t弯矩取1000mm宽板带内的平均值:板底、板面钢筋的板带垂直于钢筋,板边、洞边钢筋的板带沿板边、洞边\\n\"",
    };
    for (const char* text : expected) EXPECT_NE(full.find(text), std::string::npos) << text;
    EXPECT_EQ(full.find("kN/m\\n\"\n\"\\t\\t\\t 2 \\t\\t3.000"), std::string::npos) << "a local load is no line load";
    EXPECT_EQ(brief.find("1-2"), std::string::npos);
    EXPECT_EQ(brief.find(u8"集中荷载"), std::string::npos);
    EXPECT_NE(brief.find(u8"\"\\t3.2 弯矩及配筋:\\n\""), std::string::npos);
    // A row without bars says so in place of its scheme.
    param.m_ReinResults[3].m_dSpace = 0.0;
    EXPECT_NE(Full().find(u8"\"\\t  2-3     13.000     90     300       无配筋方案       393      \\n\""), std::string::npos);
    EXPECT_NE(brief.find(u8"\"\\t\\t板底垂直配筋方向裂缝的宽度为:    0.1100 mm\\n\"\n\"\\t    ==========　挠度计算结果 ==========\\n\""),
              std::string::npos);
}

// The report gives the larger long-term deflection of the two bottom rows against the limit of
// GB 50010-2002 table 3.3.2 on the outline's shorter side, with the verdict:
//   3000 → l0/200 = 15.00 mm; 8000 → l0/250 = 32.00 mm; 9500 → l0/300 = 31.67 mm;
// a cantilevered slab's on twice its projection, as the server gives it (6000 × 1500 fixed along
// a long edge: l0 = 3000 → 15.00 mm, where its short side would give 7.50).
TEST_F(BoardReportTest, TheLargerDeflectionAgainstItsLimit)
{
    const struct {
        double width, height, row0, row1;
        const char* rows;
        double cantileverSpan;  // 0 for a slab on supports round it
    } cases[] = {
        {4000, 3000, 5.5, 12.0,
         u8"\"\\t\\t挠度为:    12.0000 mm\\n\"\n"
         u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    l0/200 = 3000/200 = 15.00 mm\\n\"\n"
         u8"\"\\t\\tf = 12.0000 mm ≤ 15.00 mm, 满足规范要求\\n\"", 0.0},
        {4000, 3000, 16.0, 5.5,
         u8"\"\\t\\t挠度为:    16.0000 mm\\n\"\n"
         u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    l0/200 = 3000/200 = 15.00 mm\\n\"\n"
         u8"\"\\t\\tf = 16.0000 mm > 15.00 mm, 不满足规范要求\\n\"", 0.0},
        {12000, 8000, 30.0, 31.0, u8"l0/250 = 8000/250 = 32.00 mm\\n\"\n\"\\t\\tf = 31.0000 mm ≤ 32.00 mm, 满足规范要求", 0.0},
        {9500, 12000, 32.0, 31.0, u8"l0/300 = 9500/300 = 31.67 mm\\n\"\n\"\\t\\tf = 32.0000 mm > 31.67 mm, 不满足规范要求", 0.0},
        {6000, 1500, 10.4, 10.4,
         u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取悬臂长度的2倍):    l0/200 = 3000/200 = 15.00 mm\\n\"\n"
         u8"\"\\t\\tf = 10.4000 mm ≤ 15.00 mm, 满足规范要求\\n\"",
         3000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        param.m_BoardData.Reset();
        param.m_ReinResults.RemoveAll();
        FillSlab(param);
        param.m_BoardData.m_BoardPoly =
            Polyline(BOARD_OUTLINE, 1, {P(0, 0), P(c.width, 0), P(c.width, c.height), P(0, c.height)});
        param.m_ReinResults[0].m_dDeflection = c.row0;
        param.m_ReinResults[1].m_dDeflection = c.row1;
        param.m_ReinResults[0].m_dDeflectionSpan = c.cantileverSpan;
        for (const std::string& rows : {Full(), Short()}) EXPECT_NE(rows.find(c.rows), std::string::npos);
    }
}

// The coordinates table names the support of each outline edge, the one from the point to the next,
// in both reports, as the page's node list does (and the holes' "洞边支座").
TEST_F(BoardReportTest, TheCoordinatesNameEachEdgesSupport)
{
    FillSlab(param);
    const int supports[] = {EDGE_SIMPLE, EDGE_FIXED, EDGE_FREE, EDGE_SIMPLE};
    for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, supports[edge]);
    for (const std::string& rows : {Full(), Short()})
        EXPECT_NE(rows.find(u8"\"\\t\\t板的各点坐标为(板边支座为该点至下一点的板边的支座):\\n\"\n"
                            u8"\"\\t\\t\\t点编号\\t\\tX向坐标\\t\\tY向坐标\\t\\t角柱\\t\\t板边支座\\n\"\n"
                            u8"\"\\t\\t\\t 1 \\t\\t0.000 \\t\\t0.000  \\t\\t否\\t\\t简支\\n\"\n"
                            u8"\"\\t\\t\\t 2 \\t\\t4000.000 \\t\\t0.000  \\t\\t否\\t\\t固支\\n\"\n"
                            u8"\"\\t\\t\\t 3 \\t\\t4000.000 \\t\\t3000.000  \\t\\t是\\t\\t自由\\n\"\n"
                            u8"\"\\t\\t\\t 4 \\t\\t0.000 \\t\\t3000.000  \\t\\t否\\t\\t简支\\n\""),
                  std::string::npos);
}

// l0 is the slab's own short span whatever the axes: the 9 m × 3 m slab drawn at 30° checks its
// 24.9221 mm against 3000/200 = 15.00 mm (not 7098/250 = 28.39, its bounding box's shorter side),
// as the same slab along the axes does; the report says how l0 was found.
TEST_F(BoardReportTest, TheDeflectionLimitTakesTheSlabsOwnShortSpan)
{
    for (const bool rotated : {true, false}) {
        SCOPED_TRACE(rotated);
        param.m_BoardData.Reset();
        param.m_ReinResults.RemoveAll();
        FillSlab(param);
        param.m_BoardData.m_BoardPoly =
            rotated ? Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(7794.229, 4500), P(6294.229, 7098.076), P(-1500, 2598.076)})
                    : Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(9000, 0), P(9000, 3000), P(0, 3000)});
        param.m_ReinResults[0].m_dDeflection = 24.9221;
        for (const std::string& rows : {Full(), Short()})
            EXPECT_NE(rows.find(u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    "
                                u8"l0/200 = 3000/200 = 15.00 mm\\n\"\n\"\\t\\tf = 24.9221 mm > 15.00 mm, 不满足规范要求\\n\""),
                      std::string::npos);
    }
}

// l0 is the span of the part that deflects: the L of 7 × 7 m with 2.5 m legs deflects most in its
// leg, whose supported edges 1-2 and 3-4 are 2500 apart through the point (5000, 1250): 18.94 mm
// fails 2500/200 = 12.50 (not 6718/200 = 33.59 of the hull's width). Upward, the point at the
// junction spans the diagonal 3535.5 between edges 6-1 and 1-2 (17.68). A span the server found no
// shorter than the slab's own short span (a rectangle's) keeps that one and its name.
TEST_F(BoardReportTest, TheDeflectionLimitTakesTheSpanThroughThePointOfTheLargestDeflection)
{
    FillSlab(param);
    param.m_BoardData.m_BoardPoly = Polyline(
        BOARD_OUTLINE, 0, {P(0, 0), P(7000, 0), P(7000, 2500), P(2500, 2500), P(2500, 7000), P(0, 7000)});
    BoardReinResult& bottom = param.m_ReinResults[0];
    bottom.m_dDeflection = 18.94;
    bottom.m_Span = {2500, 5000, 1250, 5000, 0, 5000, 2500, -1, 0, -1, 2};
    std::string rows = Full();
    EXPECT_NE(rows.find(u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取过最大挠度点(5000, 1250)沿"
                        u8"90.0°方向的直线两端所遇支承边板边1-2与板边3-4之间的最小跨度):    l0/200 = 2500/200 = 12.50 mm\\n\"\n"
                        u8"\"\\t\\tf = 18.9400 mm > 12.50 mm, 不满足规范要求\\n\""),
              std::string::npos)
        << rows;

    // Each way its own point: the upward one at the junction (the top field rows carry it).
    BoardReinResult top = bottom;
    top.m_nKind = kRowTop1;
    top.m_dDeflection = 16.0;
    top.m_Span = {3535.534, 1250, 1250, 0, 2500, 2500, 0, -1, 5, -1, 0};
    param.m_ReinResults.Add(top);
    for (const std::string& report : {Full(), Short()}) {
        EXPECT_NE(report.find(u8"向下挠度限值(混凝土规范表3.3.2,l0取过最大挠度点(5000, 1250)"), std::string::npos);
        EXPECT_NE(report.find(u8"\"\\t\\t向上挠度限值(混凝土规范表3.3.2,l0取过最大挠度点(1250, 1250)沿135.0°方向的直线两端所遇支承边"
                              u8"板边6-1与板边1-2之间的最小跨度):    l0/200 = 3536/200 = 17.68 mm\\n\""),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find(u8"\"\\t\\t向下 f = 18.9400 mm > 12.50 mm, 不满足规范要求\\n\"\n"
                              u8"\"\\t\\t向上 f = 16.0000 mm ≤ 17.68 mm, 满足规范要求\\n\""),
                  std::string::npos);
    }

    // A span no shorter than the least width keeps the short span: a 6000 × 4000 rectangle.
    param.m_ReinResults.RemoveAt(param.m_ReinResults.GetSize() - 1);
    param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)});
    bottom.m_Span = {4000, 3000, 2000, 3000, 0, 3000, 4000, -1, 0, -1, 2};
    EXPECT_NE(Full().find(u8"l0取板的短向跨度,即板在各方向上宽度的最小值):    l0/200 = 4000/200 = 20.00 mm"), std::string::npos);
}

// Every part of the slab is checked on its own span. The panel of 4 × 4.5 m with an 8 × 3 m leg
// deflects most in the panel, 21.80 mm against 4500/200 = 22.50 (0.969), but its leg, at 16.80/21.80
// of that, spans 3000 between edges 1-2 and 3-4: 16.80 > 15.00 fails, and the report says where
// and shows the largest deflection with its own limit. A point that stands no higher against its
// limit than the largest deflection (10.90 on 3000: 0.727), or no such point from the server,
// leaves the report as it was. The upward check keeps its own.
TEST_F(BoardReportTest, EveryPartOfTheSlabIsCheckedOnItsOwnSpan)
{
    const std::string largestDown =
        u8"\"\\t\\t%s最大挠度处挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    "
        u8"l0/200 = 4500/200 = 22.50 mm\\n\"\n"
        u8"\"\\t\\t%s最大挠度处 f/[f] = 21.8000/22.50 = 0.969\\n\"\n"
        u8"\"\\t\\t%s挠度与其限值之比最大处为控制点(8000, 1500),其挠度按该点与最大挠度点的标准组合挠度之比:    16.8000 mm\\n\"\n"
        u8"\"\\t\\t%s控制点挠度限值(混凝土规范表3.3.2,l0取过控制点(8000, 1500)沿90.0°方向的直线两端所遇支承边板边1-2与"
        u8"板边3-4之间的最小跨度):    l0/200 = 3000/200 = 15.00 mm\\n\"\n"
        u8"\"\\t\\t%sf = 16.8000 mm > 15.00 mm, 不满足规范要求\\n\"";
    auto way = [&](const char* name, const char* verdict) {
        std::string text = largestDown;
        for (const char* part : {name, name, name, name, verdict}) text.replace(text.find("%s"), 2, part);
        return text;
    };
    const std::string today = u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    "
                              u8"l0/200 = 4500/200 = 22.50 mm\\n\"\n\"\\t\\tf = 21.8000 mm ≤ 22.50 mm, 满足规范要求\\n\"";
    const struct {
        const char* name;
        double share;
        double upward;
        std::string rows;
    } cases[] = {
        {"legFails", 16.80 / 21.80, 0.0, u8"\"\\t\\t挠度为:    21.8000 mm\\n\"\n" + way("", "")},
        {"legPasses", 10.90 / 21.80, 0.0, today},
        {"noPointNamed", 0.0, 0.0, today},
        {"bothWays", 16.80 / 21.80, 2.0,
         u8"\"\\t\\t向下挠度为:    21.8000 mm\\n\"\n" + way(u8"向下", u8"向下 ") +
             u8"\n\"\\t\\t向上挠度为:    2.0000 mm\\n\"\n"
             u8"\"\\t\\t向上挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    l0/200 = 4500/200 = 22.50 mm\\n\"\n"
             u8"\"\\t\\t向上 f = 2.0000 mm ≤ 22.50 mm, 满足规范要求\\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        param.m_BoardData.Reset();
        param.m_ReinResults.RemoveAll();
        FillSlab(param);
        param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0,
                                                 {P(0, 0), P(12000, 0), P(12000, 3000), P(4000, 3000), P(4000, 4500), P(0, 4500)});
        for (int r = 0; r < 2; ++r) {
            BoardReinResult& bottom = param.m_ReinResults[r];
            bottom.m_dDeflection = r == 0 ? 21.80 : 20.0;
            bottom.m_Span = {4500, 2000, 1500, 2000, 0, 2000, 4500, -1, 0, -1, 4};
            bottom.m_dGovernShare = c.share;
            bottom.m_Govern = {3000, 8000, 1500, 8000, 0, 8000, 3000, -1, 0, -1, 2};
        }
        if (c.upward > 0.0) {
            BoardReinResult top = param.m_ReinResults[0];
            top.m_nKind = kRowTop1;
            top.m_dDeflection = c.upward;
            top.m_Span = {};
            top.m_dGovernShare = 1.0;
            top.m_Govern = {};
            param.m_ReinResults.Add(top);
        }
        for (const std::string& rows : {Full(), Short()}) EXPECT_NE(rows.find(c.rows), std::string::npos) << rows;
    }
}

// The report states the loads the calculation took: the dead load with the self weight when the
// slab adds it (120 mm · 25 kN/m³ = 3.00 kN/m², 4.00 + 3.00 = 7.00), and θ = 2.0 times the grid's
// adjustment factor (1.0 → 2.00, 0.75 → 1.50, noted as below 8.2.5's θ without compression bars).
TEST_F(BoardReportTest, TheInputsAsTheCalculationTookThem)
{
    const struct {
        int selfWeight;
        double adjustment;
        const char* dead;
        const char* theta;
    } cases[] = {
        {1, 1.0, u8"\"\\t\\t均布恒载:        \\t\\t7.00  kN/m$2$ (含板自重3.00 kN/m$2$)\\n\"",
         u8"\"\\t\\t荷载长期作用挠度增大系数θ:\\t\\t2.00\\n\""},
        {0, 0.75, u8"\"\\t\\t均布恒载:        \\t\\t4.00  kN/m$2$ (不含板自重)\\n\"",
         u8"\"\\t\\t荷载长期作用挠度增大系数θ:\\t\\t1.50（小于不计受压钢筋时混凝土规范8.2.5的θ=2.0）\\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dead);
        param.m_BoardData.Reset();
        param.m_ReinResults.RemoveAll();
        FillSlab(param);
        param.m_param.m_nBoardWidth = 120.0;
        param.m_param.m_EverLoadVal = 4.0;
        param.m_bIsAutoCalSelfH = c.selfWeight;
        param.m_param.m_dNaoDu = c.adjustment;
        for (const std::string& rows : {Full(), Short()}) {
            EXPECT_NE(rows.find(c.dead), std::string::npos);
            EXPECT_NE(rows.find(c.theta), std::string::npos);
        }
    }
}

// A re-entrant corner's row is in both reports (the short one leaves out only the edges' rows),
// named by its vertex, with its crack width and the rule of its moment; without one, no such rule.
TEST_F(BoardReportTest, AReentrantCornerRowInBothReports)
{
    FillSlab(param);
    EXPECT_EQ(Full().find(u8"阴角"), std::string::npos);
    BoardReinResult corner = param.m_ReinResults[2];
    corner.m_nKind = kRowCorner;
    corner.m_nEdge = -1;
    corner.m_nCorner = 3;
    corner.m_dMoment = 12.345;
    corner.m_dCrack = 0.2127;
    param.m_ReinResults.Add(corner);
    for (const std::string& rows : {Full(), Short()}) {
        EXPECT_NE(rows.find(u8"\"\\t  阴角4     12.345     90     300       10@200       393      阴角板面配筋(垂直于角平分线)\\n\""),
                  std::string::npos);
        EXPECT_NE(rows.find(u8"\"\\t\\t阴角4处裂缝的宽度为:\\t\\t    0.2127 mm\\n\""), std::string::npos);
        EXPECT_NE(rows.find(u8"\"\\t\\t阴角板面钢筋垂直于角平分线,弯矩取角平分线上自阴角起1000mm内的平均值\\n\""),
                  std::string::npos);
    }
    EXPECT_EQ(Short().find("1-2"), std::string::npos);
}

// The top bars of the field follow the bottom bars in both reports, by their face and direction,
// each with its crack width; the upward deflection of their rows is checked beside the downward one,
// on the same limit (the slab's short side 3000: 15.00 mm).
TEST_F(BoardReportTest, TheTopBarsOfTheFieldAndTheUpwardDeflection)
{
    FillSlab(param);
    for (int kind : {kRowTop1, kRowTop2}) {
        BoardReinResult top = param.m_ReinResults[0];
        top.m_nKind = kind;
        top.m_dMoment = kind == kRowTop1 ? 36.601 : 36.572;
        top.m_dCrack = kind == kRowTop1 ? 0.1432 : 0.1537;
        top.m_dDeflection = kind == kRowTop1 ? 12.25 : 16.5;
        param.m_ReinResults.Add(top);
    }
    param.m_ReinResults[0].m_dDeflection = 0.0;
    param.m_ReinResults[1].m_dDeflection = 0.0;
    for (const std::string& rows : {Full(), Short()}) {
        EXPECT_NE(rows.find(u8"\"\\t   1     11.000     80     300       10@200       393      板底垂直配筋方向\\n\"\n"
                            u8"\"\\t   1     36.601     90     300       10@200       393      板面配筋方向\\n\"\n"
                            u8"\"\\t   1     36.572     90     300       10@200       393      板面垂直配筋方向\\n\""),
                  std::string::npos);
        EXPECT_NE(rows.find(u8"\"\\t\\t板底垂直配筋方向裂缝的宽度为:    0.1100 mm\\n\"\n"
                            u8"\"\\t\\t板面平行配筋方向裂缝的宽度为:    0.1432 mm\\n\"\n"
                            u8"\"\\t\\t板面垂直配筋方向裂缝的宽度为:    0.1537 mm\\n\""),
                  std::string::npos);
        EXPECT_NE(rows.find(u8"\"\\t\\t向下挠度为:    0.0000 mm\\n\"\n"
                            u8"\"\\t\\t向上挠度为:    16.5000 mm\\n\"\n"
                            u8"\"\\t\\t挠度限值(混凝土规范表3.3.2,l0取板的短向跨度,即板在各方向上宽度的最小值):    l0/200 = 3000/200 = 15.00 mm\\n\"\n"
                            u8"\"\\t\\t向下 f = 0.0000 mm ≤ 15.00 mm, 满足规范要求\\n\"\n"
                            u8"\"\\t\\t向上 f = 16.5000 mm > 15.00 mm, 不满足规范要求\\n\""),
                  std::string::npos);
    }
    EXPECT_EQ(Short().find("1-2"), std::string::npos);
}

// A supported hole's rows: the fixed hole's edges in the full report only, as the outline's edges,
// named by the hole and the edge's vertices; its corners in both, as the re-entrant corners, named
// by the hole and the vertex, with the rule of their moment; each with its crack width.
TEST_F(BoardReportTest, TheRowsOfASupportedHole)
{
    FillSlab(param);
    param.m_BoardData.m_HoleArray[0].m_nHoleSupport = EDGE_FIXED;
    BoardReinResult edge = param.m_ReinResults[2];
    edge.m_nHole = 0;
    edge.m_nEdge = 2;
    edge.m_dMoment = 43.305;
    edge.m_dCrack = 0.2183;
    param.m_ReinResults.Add(edge);
    BoardReinResult corner = edge;
    corner.m_nKind = kRowCorner;
    corner.m_nEdge = -1;
    corner.m_nCorner = 1;
    corner.m_dMoment = 30.292;
    corner.m_dCrack = 0.2371;
    param.m_ReinResults.Add(corner);
    EXPECT_EQ(BoardRowName(edge, param.m_BoardData), "洞1:3-1");
    EXPECT_EQ(BoardRowName(corner, param.m_BoardData), "洞1角2");
    const std::string full = Full(), brief = Short();
    EXPECT_NE(full.find(u8"\"\\t  洞1:3-1     43.305     90     300       10@200       393      洞边板面配筋\\n\""), std::string::npos);
    EXPECT_NE(full.find(u8"\"\\t\\t洞1:3-1方向裂缝的宽度为:\\t\\t    0.2183 mm\\n\""), std::string::npos);
    EXPECT_EQ(brief.find(u8"洞1:3-1"), std::string::npos);
    for (const std::string* rows : {&full, &brief}) {
        EXPECT_NE(rows->find(u8"\"\\t  洞1角2     30.292     90     300       10@200       393      洞口角部板面配筋(垂直于角平分线)\\n\""),
                  std::string::npos);
        EXPECT_NE(rows->find(u8"\"\\t\\t洞1角2处裂缝的宽度为:\\t\\t    0.2371 mm\\n\""), std::string::npos);
        EXPECT_NE(rows->find(u8"\"\\t\\t洞口角部板面钢筋垂直于角平分线,弯矩取角平分线上自洞口角点起1000mm内的平均值\\n\""),
                  std::string::npos);
        EXPECT_EQ(rows->find(u8"阴角板面钢筋垂直于角平分线"), std::string::npos);
    }
}

}  // namespace
