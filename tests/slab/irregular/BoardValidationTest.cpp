// The slab geometry checks and the messages of the input test, on small slabs drawn by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "slab/irregular/BoardValidation.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

struct Vertex {
    double x, y, bulge;
};

CBoardPolyline Poly(std::vector<Vertex> vertices, int kind = BOARD_OUTLINE)
{
    CBoardPolyline poly;
    for (const Vertex& v : vertices)
        poly.AddPoint(P(v.x, v.y), LOAD_DEAD, kind == BOARD_HOLE ? SEGMENT_HOLE_EDGE : 0, kind, 1.0, v.bulge);
    poly.Close(1);
    return poly;
}

CBoardPolyline Rect(double x0, double y0, double x1, double y1, int kind = BOARD_OUTLINE)
{
    return Poly({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, kind);
}

// A 6000 x 4000 slab.
CBoardData Slab()
{
    CBoardData data;
    data.m_BoardPoly = Rect(0, 0, 6000, 4000);
    data.m_HasBoard = 1;
    return data;
}

TEST(BoardChecks, CoincidentPoints) {
    CBoardData data = Slab();
    EXPECT_EQ(data.ShapeWithCoincidentPoints(), "");
    data.m_BoardPoly = Poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0.05, 0, 0}});
    EXPECT_EQ(data.ShapeWithCoincidentPoints(), "板边");
    data = Slab();
    data.m_PartLoadArray.Add(Poly({{100, 100, 0}, {200, 100, 0}, {300, 100, 0}, {100, 200, 0}}, BOARD_PART_LOAD));
    data.m_PartLoadArray.Add(Poly({{100, 100, 0}, {200, 100, 0}, {200.1, 100.1, 0}, {100, 200, 0}}, BOARD_PART_LOAD));
    EXPECT_EQ(data.ShapeWithCoincidentPoints(), "局部荷载2");
    data = Slab();
    data.m_LineLoadArray.Add(Poly({{100, 100, 0}, {100, 100, 0}}, BOARD_LINE_LOAD));
    EXPECT_EQ(data.ShapeWithCoincidentPoints(), "");
    EXPECT_EQ(PolylineHasCoincidentPoints(Poly({{5, 5, 0}})), 1);
    EXPECT_EQ(PolylineHasCoincidentPoints(CBoardPolyline()), 0);
}

TEST(BoardChecks, SelfIntersection) {
    CBoardData data = Slab();
    EXPECT_EQ(data.SelfIntersectingShape(), "");
    data.m_BoardPoly = Poly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}});
    EXPECT_EQ(data.SelfIntersectingShape(), "板边");
    // An arc that curls back across its straight neighbour: from (10, 0) to (10, 10) the long way
    // round the centre (10 / 3, 5) with radius 25 / 3 it meets the bottom edge again at (-10 / 3, 0).
    EXPECT_EQ(PolylineSelfIntersects(Poly({{-5, 0, 0}, {10, 0, -3}, {10, 10, 0}})), 1);
    EXPECT_EQ(PolylineSelfIntersects(Poly({{-5, 0, 0}, {10, 0, 0.3}, {10, 10, 0}})), 0);
}

TEST(BoardChecks, HolesInsideAndApart) {
    CBoardData data = Slab();
    EXPECT_EQ(data.HolesInsideOutline(), 1);
    data.m_HoleArray.Add(Rect(1000, 1000, 2000, 2000, BOARD_HOLE));
    EXPECT_EQ(data.HolesInsideOutline(), 1);
    data.m_HoleArray.Add(Rect(0, 3000, 500, 4000, BOARD_HOLE));  // a corner on the outline's corner
    EXPECT_EQ(data.HolesInsideOutline(), 1);
    data.m_HoleArray.Add(Rect(7000, 1000, 8000, 2000, BOARD_HOLE));
    EXPECT_EQ(data.HolesInsideOutline(), 0);
}

TEST(BoardChecks, InnerAngles) {
    CBoardData data = Slab();
    EXPECT_EQ(data.ShapeWithSharpAngles(), "");
    // A re-entrant corner of 300 degrees passes, one of 340 fails: a notch cut into the top edge.
    const auto notched = [](double degrees) {
        const double half = (360 - degrees) / 2 * M_PI / 180;
        const double depth = 1000;
        const double w = depth * std::tan(half);
        return Poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {3000 + w, 4000, 0}, {3000, 4000 - depth, 0},
                     {3000 - w, 4000, 0}, {0, 4000, 0}});
    };
    data.m_BoardPoly = notched(300);
    EXPECT_EQ(data.ShapeWithSharpAngles(), "");
    data.m_BoardPoly = notched(340);
    EXPECT_EQ(data.ShapeWithSharpAngles(), "板边");
    data = Slab();
    data.m_PartLoadArray.Add(Poly({{0, 0, 0}, {1000, 0, 0}, {1000 * std::cos(0.3), 1000 * std::sin(0.3), 0}}));
    EXPECT_EQ(data.ShapeWithSharpAngles(), "局部荷载1");
}

// A step or notch shorter than the slab's thickness at a corner that a supported edge meets is
// refused, naming the vertex: a step of 1 or 119 mm in a simply supported edge of a 120 mm slab (its
// re-entrant corner vertex 3), not one of 120 mm nor one between free edges; a corner of a supported
// hole beside a 50 mm edge (vertex 3), not of a free hole.
TEST(BoardChecks, ShortEdgesAtSupportedCorners) {
    const auto stepped = [](double step, int support) {
        CBoardPolyline poly =
            Poly({{0, 0, 0}, {3000, 0, 0}, {3000, step, 0}, {6000, step, 0}, {6000, 4000, 0}, {0, 4000, 0}});
        for (int i : {1, 2, 3}) poly.SetLineType(i, support);
        return poly;
    };
    const CString tail = "mm小于板厚120mm,小于板厚的凹凸超出薄板计算的适用范围,请修改板边";
    CBoardData data = Slab();
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), CString());
    data.m_BoardPoly = stepped(1.0, EDGE_SIMPLE);
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), "板边第3点处的凹角旁的边长1.0" + tail);
    data.m_BoardPoly = stepped(119.0, EDGE_FIXED);
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), "板边第3点处的凹角旁的边长119.0" + tail);
    data.m_BoardPoly = stepped(120.0, EDGE_SIMPLE);
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), CString());
    // A turned slab's rounding short of the thickness is the thickness.
    data.m_BoardPoly = stepped(119.9999, EDGE_SIMPLE);
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), CString());
    data.m_BoardPoly = stepped(1.0, EDGE_FREE);
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), CString());

    data = Slab();
    data.m_HoleArray.Add(Poly({{1000, 1000, 0}, {2000, 1000, 0}, {2000, 1500, 0}, {1950, 1500, 0}, {1950, 2000, 0},
                               {1000, 2000, 0}},
                              BOARD_HOLE));
    data.m_HoleArray[0].m_nHoleSupport = EDGE_FREE;
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0), CString());
    data.m_HoleArray[0].m_nHoleSupport = EDGE_SIMPLE;
    EXPECT_EQ(data.ShortEdgeAtSupportedCorner(120.0),
              CString("洞口1第3点处的角旁的边长50.0mm小于板厚120mm,小于板厚的凹凸超出薄板计算的适用范围,请修改洞口"));
}

TEST(BoardChecks, LoadPlaces) {
    CBoardData data = Slab();
    data.m_HoleArray.Add(Rect(1000, 1000, 2000, 2000, BOARD_HOLE));
    data.m_MassLoadArray.Add(CMassLoad(P(6000, 2000), LOAD_DEAD, 10));  // on the outline
    EXPECT_EQ(data.LoadsInsideOutline(), 1);
    EXPECT_EQ(data.LoadsInHoles(), 0);
    data.m_MassLoadArray.Add(CMassLoad(P(2000, 1500), LOAD_LIVE, 10));  // on the hole's edge
    EXPECT_EQ(data.LoadsInHoles(), 1);
    data.m_MassLoadArray.Add(CMassLoad(P(6500, 1500), LOAD_LIVE, 10));
    EXPECT_EQ(data.LoadsInsideOutline(), 0);

    data = Slab();
    data.m_HoleArray.Add(Rect(1000, 1000, 2000, 2000, BOARD_HOLE));
    data.m_PartLoadArray.Add(Rect(2000, 1200, 2500, 1800, BOARD_PART_LOAD));  // shares the hole's edge
    EXPECT_EQ(data.LoadsInHoles(), 1);
    data.m_PartLoadArray.RemoveAll();
    data.m_LineLoadArray.Add(Poly({{3000, 500, 0}, {3000, 3500, 0}}, BOARD_LINE_LOAD));
    EXPECT_EQ(data.LoadsInHoles(), 0);
    EXPECT_EQ(data.LoadsInsideOutline(), 1);
    data.m_TrapLoadArray.Add(Poly({{5000, 500, 0}, {7000, 500, 0}}, BOARD_TRAP_LOAD));
    EXPECT_EQ(data.LoadsInsideOutline(), 0);
}

TEST(BoardChecks, HoleDistance) {
    CBoardData data = Slab();
    const CBoardSetting setting;  // mesh control length 500
    EXPECT_EQ(data.CheckHoleDistance(setting), 1);
    data.m_HoleArray.Add(Rect(500, 1000, 1000, 2000, BOARD_HOLE));  // exactly 500 from the left edge
    EXPECT_EQ(data.CheckHoleDistance(setting), 1);
    // A turned slab's rounding short of 500 from the top is 500; 499.99 is not.
    data.m_HoleArray.Add(Rect(3000, 3000.0003, 3500, 3500.0003, BOARD_HOLE));
    EXPECT_EQ(data.CheckHoleDistance(setting), 1);
    data.m_HoleArray.RemoveAt(1);
    data.m_HoleArray.Add(Rect(3000, 3000.01, 3500, 3500.01, BOARD_HOLE));
    EXPECT_EQ(data.CheckHoleDistance(setting), 0);
    // A top edge a hair off the axis (its end typed 0.027 mm high) is as near the hole: 350 mm.
    data.m_BoardPoly = Poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000.027, 0}, {0, 4000, 0}});
    data.m_HoleArray.RemoveAll();
    data.m_HoleArray.Add(Rect(2800, 3200, 3200, 3650, BOARD_HOLE));
    EXPECT_EQ(data.CheckHoleDistance(setting), 0);
    data.m_BoardPoly = Slab().m_BoardPoly;
    // The bottom edge bulges down to y = -300 (radius 15150 about (3000, 14850)): a hole 250 above the
    // chord is 550 from the arc.
    data.m_BoardPoly = Poly({{0, 0, 300.0 / 3000}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}});
    data.m_HoleArray.RemoveAll();
    data.m_HoleArray.Add(Rect(2800, 250, 3200, 650, BOARD_HOLE));
    EXPECT_EQ(data.CheckHoleDistance(setting), 1);
}

struct InputRow {
    const char* name;
    void (*spoil)(CBoardData&);
    BOOL boundaryPage;
    const char* error;
    const char* warning;
};

const InputRow kInputs[] = {
    {"Sound", [](CBoardData&) {}, TRUE, nullptr, nullptr},
    {"NoOutline", [](CBoardData& d) { d.Reset(); }, TRUE, "请输入板边信息", nullptr},
    // On a load page the missing outline is not asked for; its empty shape fails the angle test.
    {"NoOutlineOnALoadPage", [](CBoardData& d) { d.Reset(); }, FALSE, "板边：多边形内角应在26.4~(360-26.4)度之间", nullptr},
    {"Coincident", [](CBoardData& d) { d.m_BoardPoly.MovePoint(1, P(0.05, 0)); }, TRUE, "板边：多边形不可以有重合点",
     nullptr},
    {"BowTie", [](CBoardData& d) { d.m_BoardPoly = Poly({{0, 0, 0}, {6000, 4000, 0}, {6000, 0, 0}, {0, 4000, 0}}); },
     TRUE, "板边：多边形不可以自交", nullptr},
    // A vertex on (or within 0.01 mm of) an edge of its own polygon that does not end at it pinches
    // the slab into two parts joined at a point; 0.02 mm off it does not.
    {"Pinched", [](CBoardData& d) { d.m_BoardPoly = Poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {3000, 0, 0}, {0, 4000, 0}}); },
     TRUE, "板边：多边形不可以自交", nullptr},
    {"PinchedWithinTheTolerance",
     [](CBoardData& d) { d.m_BoardPoly = Poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {3000, 0.009, 0}, {0, 4000, 0}}); },
     TRUE, "板边：多边形不可以自交", nullptr},
    {"HolePinched",
     [](CBoardData& d) {
         d.m_HoleArray.Add(Poly({{1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}, {1500, 1000.005, 0}, {1000, 2000, 0}},
                                BOARD_HOLE));
     },
     TRUE, "洞口1：多边形不可以自交", nullptr},
    {"HoleOutside", [](CBoardData& d) { d.m_HoleArray.Add(Rect(7000, 1000, 8000, 2000, BOARD_HOLE)); }, TRUE,
     "洞口必须在板边内", nullptr},
    {"HoleOutsideOnALoadPage", [](CBoardData& d) { d.m_HoleArray.Add(Rect(7000, 1000, 8000, 2000, BOARD_HOLE)); },
     FALSE, nullptr, nullptr},
    {"HolesOverlap",
     [](CBoardData& d) {
         d.m_HoleArray.Add(Rect(1000, 1000, 2000, 2000, BOARD_HOLE));
         d.m_HoleArray.Add(Rect(1500, 1500, 2500, 2500, BOARD_HOLE));
     },
     TRUE, "洞口之间不可以有重合部分", nullptr},
    {"LoadOutside", [](CBoardData& d) { d.m_MassLoadArray.Add(CMassLoad(P(7000, 100), LOAD_DEAD, 1)); }, FALSE,
     nullptr, "荷载应在板边的范围内"},
    {"LoadInHole",
     [](CBoardData& d) {
         d.m_HoleArray.Add(Rect(1000, 1000, 2000, 2000, BOARD_HOLE));
         d.m_MassLoadArray.Add(CMassLoad(P(1500, 1500), LOAD_DEAD, 1));
     },
     TRUE, "荷载应在洞口的范围外", nullptr},
    {"StepBelowTheThickness",
     [](CBoardData& d) {
         d.m_BoardPoly = Poly({{0, 0, 0}, {3000, 0, 0}, {3000, 1, 0}, {6000, 1, 0}, {6000, 4000, 0}, {0, 4000, 0}});
     },
     FALSE, "板边第3点处的凹角旁的边长1.0mm小于板厚100mm,小于板厚的凹凸超出薄板计算的适用范围,请修改板边", nullptr},
    {"HoleNearTheEdge", [](CBoardData& d) { d.m_HoleArray.Add(Rect(100, 1000, 1000, 2000, BOARD_HOLE)); }, TRUE,
     nullptr, "提示:洞口与板边的最小距离小于网格长度\n计算误差变大"},
};

void PrintTo(const InputRow& row, std::ostream* os) { *os << row.name; }
class InputTest : public testing::TestWithParam<InputRow> {};
TEST_P(InputTest, FirstFailureAndItsList) {
    const InputRow& row = GetParam();
    CBoardData data = Slab();
    row.spoil(data);
    CStringArray warnings, errors;
    const BOOL ok = CheckBoardInput(data, row.boundaryPage, CBoardSetting(), warnings, errors);
    EXPECT_EQ(ok, row.error == nullptr && row.warning == nullptr ? TRUE : FALSE);
    ASSERT_EQ(errors.GetSize(), row.error ? 1 : 0);
    ASSERT_EQ(warnings.GetSize(), row.warning ? 1 : 0);
    if (row.error) {
        EXPECT_EQ(errors[0], CString(row.error));
    }
    if (row.warning) {
        EXPECT_EQ(warnings[0], CString(row.warning));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, InputTest, testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The settings' factors that lower the design: each below the code's (or below 1.0) is asked
// about with the code's value, and the checks go on after it.
struct FactorRow {
    const char* name;
    void (*set)(CBoardSetting&);
    std::vector<const char*> warnings;
};

const FactorRow kFactors[] = {
    {"TheCodesOwn", [](CBoardSetting&) {}, {}},
    {"DeadOneFromTheList", [](CBoardSetting& s) { s.m_dEverLoadCoef = 1.0; },
     {"恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。"}},
    {"DeadAndLiveNinePointNine",
     [](CBoardSetting& s) {
         s.m_dEverLoadCoef = 0.9;
         s.m_dActLoadCoef = 0.9;
     },
     {"恒载分项系数γG=0.90小于GB 50009-2001第3.2.5条规定的1.2。",
      "活载分项系数γQ=0.90小于GB 50009-2001第3.2.5条规定的1.4。"}},
    // 1.3 is the code's only for an industrial floor of a live load above 4 kN/m².
    {"LiveOnePointThreeOnFour", [](CBoardSetting& s) { s.m_dActLoadCoef = 1.3; },
     {"活载分项系数γQ=1.30小于GB 50009-2001第3.2.5条规定的1.4。"}},
    {"LiveOnePointThreeAboveFour",
     [](CBoardSetting& s) {
         s.m_dActLoadCoef = 1.3;
         s.m_ActLoadVal = 5.0;
     },
     {}},
    {"CombinationZero", [](CBoardSetting& s) { s.m_dLoadZuHe = 0.0; },
     {"组合值系数ψc=0.00小于GB 50009-2001表4.1.1规定的0.7。"}},
    {"CombinationAboveTheCodes", [](CBoardSetting& s) { s.m_dLoadZuHe = 0.9; }, {}},
    {"QuasiPermanentBelowTheCodes", [](CBoardSetting& s) { s.m_dPreEverCoef = 0.2; },
     {"准永久值系数ψq=0.20小于GB 50009-2001表4.1.1规定的0.3。"}},
    {"QuasiPermanentTheCodesLeast", [](CBoardSetting& s) { s.m_dPreEverCoef = 0.3; }, {}},
    // θ's factor below 1.0 takes θ below 8.2.5's without compression bars.
    {"ThetaFactorBelowOne", [](CBoardSetting& s) { s.m_dNaoDu = 0.8; },
     {"荷载长期作用挠度增大系数θ的调整系数=0.80小于1.0,θ=1.60小于不计受压钢筋时混凝土规范8.2.5的θ=2.0,挠度将偏小。"}},
    {"ThetaFactorAboveOne", [](CBoardSetting& s) { s.m_dNaoDu = 1.2; }, {}},
    {"MomentsAndAreasBelowOne",
     [](CBoardSetting& s) {
         s.m_dPlusWanJu = 0.5;
         s.m_dMinusWanJu = 0.99;
         s.m_dPlusReinCoef = 0.85;
         s.m_dMinusReinCoef = 0.9;
     },
     {"正弯矩的调整系数=0.50小于1.0,配筋将低于按计算弯矩所需的配筋(不低于混凝土规范9.5.1的最小配筋率)。",
      "负弯矩的调整系数=0.99小于1.0,配筋将低于按计算弯矩所需的配筋(不低于混凝土规范9.5.1的最小配筋率)。",
      "正筋放大系数=0.85小于1.0,配筋将低于按计算弯矩所需的配筋(不低于混凝土规范9.5.1的最小配筋率)。",
      "负筋放大系数=0.90小于1.0,配筋将低于按计算弯矩所需的配筋(不低于混凝土规范9.5.1的最小配筋率)。"}},
    {"MomentsAndAreasAboveOne",
     [](CBoardSetting& s) {
         s.m_dPlusWanJu = 1.5;
         s.m_dMinusReinCoef = 1.3;
     },
     {}},
};

void PrintTo(const FactorRow& row, std::ostream* os) { *os << row.name; }
class FactorTest : public testing::TestWithParam<FactorRow> {};
TEST_P(FactorTest, EachFactorBelowTheCodesIsAsked) {
    const FactorRow& row = GetParam();
    CBoardSetting setting;
    row.set(setting);
    CStringArray warnings, errors;
    const BOOL ok = CheckBoardInput(Slab(), TRUE, setting, warnings, errors);
    EXPECT_EQ(ok, row.warnings.empty() ? TRUE : FALSE);
    EXPECT_EQ(errors.GetSize(), 0);
    ASSERT_EQ(warnings.GetSize(), static_cast<int>(row.warnings.size()));
    for (std::size_t i = 0; i < row.warnings.size(); ++i)
        EXPECT_EQ(warnings[int(i)], CString(row.warnings[i]));
}
INSTANTIATE_TEST_SUITE_P(Table, FactorTest, testing::ValuesIn(kFactors),
                         [](const auto& info) { return std::string(info.param.name); });

// A warning does not end the checks: the ones after it are still asked, and an error after it
// still refuses the slab.
TEST(BoardChecks, AWarningGoesOnToTheChecksAfterIt) {
    CBoardSetting setting;
    setting.m_dEverLoadCoef = 1.0;
    CBoardData data = Slab();
    data.m_MassLoadArray.Add(CMassLoad(P(7000, 100), LOAD_DEAD, 1));
    data.m_HoleArray.Add(Rect(100, 1000, 1000, 2000, BOARD_HOLE));
    CStringArray warnings, errors;
    EXPECT_EQ(CheckBoardInput(data, TRUE, setting, warnings, errors), FALSE);
    EXPECT_EQ(errors.GetSize(), 0);
    ASSERT_EQ(warnings.GetSize(), 3);
    EXPECT_EQ(warnings[0], CString("荷载应在板边的范围内"));
    EXPECT_EQ(warnings[1], CString("提示:洞口与板边的最小距离小于网格长度\n计算误差变大"));
    EXPECT_EQ(warnings[2], CString("恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。"));

    data.m_MassLoadArray.Add(CMassLoad(P(500, 1500), LOAD_DEAD, 1));  // in the hole
    warnings.RemoveAll();
    EXPECT_EQ(CheckBoardInput(data, TRUE, setting, warnings, errors), FALSE);
    ASSERT_EQ(errors.GetSize(), 1);
    EXPECT_EQ(errors[0], CString("荷载应在洞口的范围外"));
}

}  // namespace
