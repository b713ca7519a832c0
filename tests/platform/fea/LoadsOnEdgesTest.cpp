// Loads whose points lie on, or a hair off, an edge of the slab: a trapezoid load ending on a
// slanted edge at a rounded point, ends a hair inside or outside an edge or a hole, an area load
// along a slanted edge, a load through or near a vertex. Each is solved with the load it has on the
// slab (worked by hand) or refused with a message, never left to break the triangulation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <string>

#include "SlabFixtures.h"
#include "fea/PlateAnalysis.h"

namespace {

using namespace fea_test;

// 6 m × 6 m less the 3 m × 3 m corner above a slanted free edge from (6000, 3500) to (3000, 3000),
// with a 1 m free hole.
Slab Notched() {
    Slab slab;
    slab.outline = {Vertex(0, 0, EdgeSupport::SimplySupported),    Vertex(6000, 0, EdgeSupport::Fixed),
                    Vertex(6000, 3500, EdgeSupport::Free),         Vertex(3000, 3000, EdgeSupport::SimplySupported),
                    Vertex(3000, 6000, EdgeSupport::SimplySupported), Vertex(0, 6000, EdgeSupport::SimplySupported)};
    slab.holes.push_back({{1000, 1000}, {1000, 2000}, {2000, 2000}, {2000, 1000}});
    return slab;
}

// The slanted edge's y at x.
double SlantedY(double x) { return 3000.0 + (x - 3000.0) / 6.0; }

struct NearEdgeRow {
    const char* name;
    std::function<void(Slab&)> load;
    double total;  // kN on the slab, by hand; 0 where the load is refused
    const char* refusal = "";  // what the refusal names
};

LineLoad Line(Point2 a, Point2 b, double value) { return {a, b, value, value, LoadCase::Dead}; }

const NearEdgeRow kNearEdge[] = {
    // 3 kN/m from the fixed edge up to the slanted edge at x = 4000 (y = 3166.667): 3 × 3.1667 m.
    {"EndRoundedOnTheSlantedEdge", [](Slab& s) { s.lineLoads.push_back(Line({4000, 0}, {4000, 3166.67}, 3.0)); }, 9.5},
    {"EndAsCalculatedOnTheSlantedEdge", [](Slab& s) { s.lineLoads.push_back(Line({4000, 0}, {4000, SlantedY(4000)}, 3.0)); }, 9.5},
    {"EndAHairOutsideTheSlantedEdge", [](Slab& s) { s.lineLoads.push_back(Line({4000, 0}, {4000, 3166.72}, 3.0)); }, 9.5},
    {"EndAHairInsideTheSlantedEdge", [](Slab& s) { s.lineLoads.push_back(Line({4000, 0}, {4000, 3166.62}, 3.0)); }, 9.5},
    // Drawn from the edge down, with values 2 → 4 kN/m: 3.1667 m × 3.
    {"TrapezoidFromTheSlantedEdge",
     [](Slab& s) { s.lineLoads.push_back({{4000, 3166.67}, {4000, 0}, 2.0, 4.0, LoadCase::Dead}); }, 9.5},
    // 2 kN/m from the hole's top edge to the outline's: 4 m.
    {"EndsAHairOffTheHoleAndTheOutline", [](Slab& s) { s.lineLoads.push_back(Line({1500, 2000.04}, {1500, 5999.96}, 2.0)); }, 8.0},
    // 2 kN/m² between x = 3600 and 5400 from y = 1000 to the slanted edge (y 3100 … 3400), its top
    // corners a hair off it: 1.8 m × 2.25 m.
    {"AreaLoadAlongTheSlantedEdge",
     [](Slab& s) {
         s.areaLoads.push_back({{{3600, 1000, 0}, {5400, 1000, 0}, {5400, SlantedY(5400) + 0.03, 0}, {3600, SlantedY(3600) - 0.02, 0}},
                                {2, 2, 2, 2},
                                LoadCase::Dead});
     },
     2.0 * 1.8 * 2.25},
    {"PointLoadAHairOffTheSlantedEdge", [](Slab& s) { s.pointLoads.push_back({{4800, SlantedY(4800) + 0.05}, 10.0, LoadCase::Dead}); }, 10.0},
    // 1 kN/m through the re-entrant vertex (3000, 3000), 2.236 m; then ending a hair from it, 1.118 m.
    {"ThroughAVertex", [](Slab& s) { s.lineLoads.push_back(Line({2000, 3500}, {4000, 2500}, 1.0)); }, std::sqrt(5.0)},
    {"EndAHairFromAVertex", [](Slab& s) { s.lineLoads.push_back(Line({2000, 3500}, {3000.00004, 3000.00003}, 1.0)); }, std::sqrt(5.0) / 2.0},
    // Two loads of 1 kN/m whose ends meet a hair apart: 0.5 m and 1 m.
    {"TwoEndsAHairApart",
     [](Slab& s) {
         s.lineLoads.push_back(Line({2000, 4000}, {2500, 4000}, 1.0));
         s.lineLoads.push_back(Line({2500.00003, 4000.00002}, {2500.00003, 5000.00002}, 1.0));
     },
     1.5},
    // Past the slanted edge by 0.8 mm: off the slab, refused.
    {"EndOutsideTheSlantedEdge", [](Slab& s) { s.lineLoads.push_back(Line({4000, 0}, {4000, 3167.5}, 3.0)); }, 0.0},
};

void PrintTo(const NearEdgeRow& row, std::ostream* os) { *os << row.name; }

// The slab with the row's loads is solved, its reactions adding up to the load by hand, or refused
// with a message (naming what the row says). A point moved onto an edge or a line moves by at most
// 0.1 mm: the load by that part of a 3 m length.
void ExpectTheLoadOrItsRefusal(Slab slab, const NearEdgeRow& row) {
    row.load(slab);
    MeshOptions options;
    options.elementSize = 500.0;
    const PlateAnalysis analysis = AnalysePlate(slab, options);
    if (row.total == 0.0) {
        EXPECT_NE(analysis.status, AnalysisStatus::Solved);
        EXPECT_FALSE(analysis.message.empty());
        if (*row.refusal != '\0') {
            EXPECT_EQ(analysis.status, AnalysisStatus::BadInput) << analysis.message;
            EXPECT_NE(analysis.message.find(row.refusal), std::string::npos) << analysis.message;
        }
        return;
    }
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    const auto& reactions = analysis.reactions[static_cast<int>(LoadCase::Dead)];
    EXPECT_NEAR(std::accumulate(reactions.begin(), reactions.end(), 0.0), row.total, 5e-5 * row.total);
}

class LoadsNearAnEdge : public testing::TestWithParam<NearEdgeRow> {};

TEST_P(LoadsNearAnEdge, AreSolvedWithTheirLoadOrRefused) { ExpectTheLoadOrItsRefusal(Notched(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Loads, LoadsNearAnEdge, testing::ValuesIn(kNearEdge),
                         [](const auto& info) { return std::string(info.param.name); });


// Loads whose lines cross each other or pass through another load's point: the mesh has them meet
// only at points placed once, on both, so that the triangulation constructs none of its own. The
// slab is Notched() with its slanted edge from (6000, 4100.3) to (3000, 3000), the triangle of
// 2 kN/m² (3500, 500)-(5500, 500)-(5500, 2500), 4 kN, under most rows.
Slab Crossed() {
    Slab slab = Notched();
    slab.outline[2].y = 4100.3;
    return slab;
}

void AddTriangle(Slab& s) {
    s.areaLoads.push_back({{{3500, 500, 0}, {5500, 500, 0}, {5500, 2500, 0}}, {2, 2, 2}, LoadCase::Dead});
}

void AddAreaLoad(Slab& s, std::vector<PolygonVertex> polygon, double value) {
    s.areaLoads.push_back({polygon, std::vector<double>(polygon.size(), value), LoadCase::Dead});
}

const NearEdgeRow kCrossing[] = {
    // The calculation that failed: 10 kN on the triangle's diagonal, the diagonal and the base
    // crossed by 3 kN/m along x = 4000 from the fixed edge to the slanted one (y 3366.7667, typed
    // rounded to 3366.77), and 5 kN/m over 2 m: 10 + 4 + 3 × 3.3667667 + 10.
    {"ThePointOnTheDiagonalAndTheLineAcross",
     [](Slab& s) {
         AddTriangle(s);
         s.pointLoads.push_back({{4500, 1500}, 10.0, LoadCase::Dead});
         s.lineLoads.push_back(Line({4000, 0}, {4000, 3366.77}, 3.0));
         s.lineLoads.push_back(Line({500, 4000}, {2500, 4000}, 5.0));
     },
     24.0 + 3.0 * (1100.3 / 3.0 + 3000.0) / 1000.0},
    // 3 kN/m over 3 m across the base and the diagonal: 4 + 9.
    {"ALineAcrossAnAreaLoad", [](Slab& s) { AddTriangle(s); s.lineLoads.push_back(Line({4000, 0}, {4000, 3000}, 3.0)); }, 13.0},
    // Across at a slant, the crossings not whole numbers: 1 kN/m over (3700, 100)-(4900, 2900).
    {"ASlantedLineAcrossAnAreaLoad",
     [](Slab& s) {
         AddTriangle(s);
         s.lineLoads.push_back(Line({3700, 100}, {4900, 2900}, 1.0));
     },
     4.0 + std::hypot(1.2, 2.8)},
    // 10 kN a hair (0.05 mm) off the diagonal that the line crosses.
    {"APointAHairOffTheDiagonal",
     [](Slab& s) {
         AddTriangle(s);
         s.pointLoads.push_back({{4500, 1500.05}, 10.0, LoadCase::Dead});
         s.lineLoads.push_back(Line({3700, 100}, {4900, 2900}, 1.0));
     },
     14.0 + std::hypot(1.2, 2.8)},
    // 10 kN 0.08 mm off a line of 1 kN/m 133 mm long, 10 mm from its end: put on the line, which
    // keeps its length.
    {"APointAHairOffAShortLineNearItsEnd",
     [](Slab& s) {
         s.lineLoads.push_back(Line({4000, 1000}, {4133, 1000}, 1.0));
         s.pointLoads.push_back({{4010, 1000.08}, 10.0, LoadCase::Dead});
     },
     10.133},
    // Two lines of 1 kN/m crossing at about half a degree.
    {"TwoLinesAtAShallowAngle",
     [](Slab& s) {
         s.lineLoads.push_back(Line({3200, 1000}, {5800, 1011}, 1.0));
         s.lineLoads.push_back(Line({3200, 1011.3}, {5800, 999.7}, 1.0));
     },
     std::hypot(2.6, 0.011) + std::hypot(2.6, 0.0116)},
    // 2 → 4 kN/m from (5000, 0) to (6000, 1000), through the triangle's corner (5500, 500).
    {"ATrapezoidThroughAnAreaLoadsCorner",
     [](Slab& s) {
         AddTriangle(s);
         s.lineLoads.push_back({{5000, 0}, {6000, 1000}, 2.0, 4.0, LoadCase::Dead});
     },
     4.0 + 3.0 * std::sqrt(2.0)},
    // A parallelogram of 1 kN/m², 1 m², over the triangle's base and diagonal.
    {"TwoAreaLoadsOverlapping",
     [](Slab& s) {
         AddTriangle(s);
         AddAreaLoad(s, {{4010, 200, 0}, {5010, 220, 0}, {5010, 1220, 0}, {4010, 1200, 0}}, 1.0);
     },
     5.0},
    // A line ending a hair (0.04 mm) short of the triangle's base, and one ending on it: 2 × 1 kN/m × 0.5 m.
    {"LinesEndingOnAnAreaLoadsEdge",
     [](Slab& s) {
         AddTriangle(s);
         s.lineLoads.push_back(Line({4200, 0}, {4200, 499.96}, 2.0));
         s.lineLoads.push_back(Line({4700, 0}, {4700, 500}, 2.0));
     },
     6.0},
    // 1 kN/m passing 0.03 mm over the re-entrant vertex (3000, 3000), a hair through the notch
    // beyond it: put through the vertex, 2.236 m.
    {"ALineAHairPastAVertex", [](Slab& s) { s.lineLoads.push_back(Line({2000, 3500.03}, {4000, 2500.03}, 1.0)); }, std::sqrt(5.0)},
    // Refused: a polygon whose edges cross each other, one whose corners lie on a line, and a line
    // across the hole, whose crossings with the hole's edges are placed as the loads' are.
    {"AnAreaLoadCrossingItself",
     [](Slab& s) { AddAreaLoad(s, {{3500, 500, 0}, {5500, 2500, 0}, {5500, 500, 0}, {3500, 2500, 0}}, 1.0); }, 0.0,
     "area load 1's edges cross"},
    {"AFlatAreaLoad", [](Slab& s) { AddAreaLoad(s, {{3500, 500, 0}, {4500, 500, 0}, {5500, 500, 0}}, 1.0); }, 0.0,
     "area load 1 encloses no area"},
    {"ALineAcrossTheHole", [](Slab& s) { s.lineLoads.push_back(Line({500, 1500.3}, {2500, 1499.7}, 1.0)); }, 0.0,
     "a line load leaves the slab"},
};

class CrossingLoads : public testing::TestWithParam<NearEdgeRow> {};

TEST_P(CrossingLoads, AreSolvedWithTheirLoadOrRefused) { ExpectTheLoadOrItsRefusal(Crossed(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Loads, CrossingLoads, testing::ValuesIn(kCrossing),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
