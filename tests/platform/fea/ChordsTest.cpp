// The chords the mesh draws arcs and holes' edges with: an arc's chords, however coarse, make no
// corner, while an arc meeting an edge at an angle still does; and a hole's edge is split into as
// many pieces when it is drawn a hair longer or shorter, as a turned and rounded copy of it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SlabFixtures.h"
#include "fea/Mesher.h"

namespace {

using namespace fea_test;

const double kPi = 3.14159265358979323846;

// A circle of two half arcs about (x, y).
std::vector<PolygonVertex> Round(double x, double y, double radius) { return {{x - radius, y, 1}, {x + radius, y, 1}}; }

Slab Outline(const std::vector<Point2>& points) {
    Slab slab;
    for (const Point2& p : points) slab.outline.push_back(Vertex(p.x, p.y, EdgeSupport::SimplySupported));
    return slab;
}

struct ArcRow {
    const char* name;
    Slab slab;
    double size;
    std::vector<Point2> corners;  // the singular points expected
};

void PrintTo(const ArcRow& row, std::ostream* os) { *os << row.name; }

Slab WithHoles(std::vector<std::vector<PolygonVertex>> holes) {
    Slab slab = Rectangle(6000, 4000, EdgeSupport::SimplySupported);
    slab.holes = std::move(holes);
    return slab;
}

Slab WithRoundHole() {
    Slab slab = Rectangle(4000, 3000, EdgeSupport::SimplySupported);
    slab.holes.push_back(Round(2000, 1500, 300));
    return slab;
}

// A rectangle 3 m × 0.8 m whose right end is a half circle.
Slab RoundEnded() {
    Slab slab = Outline({{0, 0}, {3000, 0}, {3000, 800}, {0, 800}});
    slab.outline[1].bulge = 1.0;
    return slab;
}

// A rectangle 4 m × 3 m whose top is an arc of 120° outward, meeting the sides at 150°.
Slab ArcTopped() {
    Slab slab = Outline({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    slab.outline[2].bulge = std::tan(kPi / 6.0);
    return slab;
}

const ArcRow kArcs[] = {
    // At 300 mm its chords turn by 15.0°, the least turn of a corner; at 500 mm by 20°.
    {"HoleOfChordsAtTheCornerTurn", WithRoundHole(), 300.0, {}},
    {"HoleOfCoarseChords", WithRoundHole(), 500.0, {}},
    {"HalfCircleEnd", RoundEnded(), 500.0, {}},
    {"ArcMeetingTheSidesAt150", ArcTopped(), 500.0, {{0, 3000}, {4000, 3000}}},
};

class ArcChords : public testing::TestWithParam<ArcRow> {};

TEST_P(ArcChords, MakeNoCorner) {
    const ArcRow& row = GetParam();
    MeshOptions options;
    options.elementSize = row.size;
    for (double turn : {0.0, 10.0, 33.3}) {
        // The slab turned about the origin and typed to three decimals.
        const double c = std::cos(turn * kPi / 180.0), s = std::sin(turn * kPi / 180.0);
        auto turned = [&](auto& v) {
            const double x = v.x, y = v.y;
            v.x = std::round((c * x - s * y) * 1000.0) / 1000.0, v.y = std::round((s * x + c * y) * 1000.0) / 1000.0;
        };
        Slab slab = row.slab;
        for (auto& v : slab.outline) turned(v);
        for (auto& hole : slab.holes)
            for (auto& v : hole) turned(v);
        Mesh mesh;
        std::string message;
        ASSERT_TRUE(MeshSlab(slab, options, mesh, message)) << message;
        ASSERT_EQ(mesh.singularPoints.size(), row.corners.size()) << turn;
        for (Point2 corner : row.corners) {
            turned(corner);
            EXPECT_TRUE(std::any_of(mesh.singularPoints.begin(), mesh.singularPoints.end(), [&](const RefinedPoint& q) {
                return q.at.x == corner.x && q.at.y == corner.y;
            })) << turn;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slabs, ArcChords, testing::ValuesIn(kArcs),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2 m × 1 m hole is split into pieces of an eighth of its width, 16 along its long edges: drawn
// 0.004 or 0.01 mm longer or shorter, as a turned and rounded copy lands, it keeps the 16 (it took
// 17 when a hair longer), and its long edge the same nodes away from the corners' grading.
TEST(HoleEdges, KeepTheirPiecesAHairLongerOrShorter) {
    MeshOptions options;
    options.elementSize = 500.0;
    auto nodesAlong = [&](double longer) {
        const double x1 = 3500.0 + longer;
        Mesh mesh;
        std::string message;
        const Slab slab = WithHoles({{{1500, 1500, 0}, {x1, 1500, 0}, {x1, 2500, 0}, {1500, 2500, 0}}});
        EXPECT_TRUE(MeshSlab(slab, options, mesh, message)) << message;
        return std::count_if(mesh.nodes.begin(), mesh.nodes.end(),
                             [&](const Point2& n) { return n.y == 1500.0 && n.x > 1600.0 && n.x < x1 - 100.0; });
    };
    const auto exact = nodesAlong(0.0);
    EXPECT_GT(exact, 15);
    for (double longer : {0.004, -0.004, 0.01}) EXPECT_EQ(nodesAlong(longer), exact) << longer;
}

}  // namespace
