// The mesh of a slab with a hole, a line load and a point load under each meshing rule: it covers
// the slab less the hole exactly, keeps to the element size and the angle bound, has nodes where
// the loads and supports need them, and follows the rule's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SlabFixtures.h"
#include "fea/Contours.h"
#include "fea/Mesher.h"

namespace {

using namespace fea_test;

const double kSize = 250.0;

// 3 m × 2 m less a 1 m × 0.5 m hole: 5.5 m².
Slab Holed() {
    Slab slab = Rectangle(3000, 2000, EdgeSupport::SimplySupported);
    slab.holes.push_back({{1800, 500, 0}, {2800, 500, 0}, {2800, 1000, 0}, {1800, 1000, 0}});
    slab.lineLoads.push_back({{300, 1500}, {1300, 1700}, 1.0, 1.0, LoadCase::Dead});
    slab.pointLoads.push_back({{600, 400}, 1.0, LoadCase::Dead});
    return slab;
}

struct RuleRow {
    const char* name;
    int rule;
    double angle;
    Point2 gridPoint;  // a point of the rule's grid far from every edge
};

const double kCos30 = std::cos(3.14159265358979323846 / 6.0), kSin30 = 0.5;

const RuleRow kRules[] = {
    {"Free", 1, 0.0, {}},
    {"GridAlongXY", 2, 0.0, {4 * kSize, 3 * kSize}},
    // The grid point (u, v) = (5, 1)·size turned by 30°.
    {"GridAlongBars", 3, 30.0, {kCos30 * 5 * kSize - kSin30 * kSize, kSin30 * 5 * kSize + kCos30 * kSize}},
};

void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.name; }

class MeshRules : public testing::TestWithParam<RuleRow> {};

bool HasNodeAt(const Mesh& mesh, Point2 p) {
    return std::any_of(mesh.nodes.begin(), mesh.nodes.end(),
                       [&](const Point2& n) { return std::hypot(n.x - p.x, n.y - p.y) < 1e-6; });
}

TEST_P(MeshRules, CoverTheSlabWithGoodTriangles) {
    const Slab slab = Holed();
    MeshOptions options;
    options.elementSize = kSize;
    options.rule = GetParam().rule;
    options.barAngle = GetParam().angle;
    Mesh mesh;
    std::string message;
    ASSERT_TRUE(MeshSlab(slab, options, mesh, message)) << message;

    double area = 0.0;
    for (const auto& t : mesh.triangles) {
        const Point2 &a = mesh.nodes[t[0]], &b = mesh.nodes[t[1]], &c = mesh.nodes[t[2]];
        const double doubled = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        EXPECT_GT(doubled, 0.0);  // counter-clockwise
        area += doubled / 2.0;
    }
    EXPECT_NEAR(area, 5.5e6, 1e-3);
    for (const auto& [a, b] : UniqueEdges(mesh))
        EXPECT_LE(std::hypot(mesh.nodes[a].x - mesh.nodes[b].x, mesh.nodes[a].y - mesh.nodes[b].y), kSize * (1 + 1e-9));
    EXPECT_GE(mesh.minimumAngle, 20.0);

    for (const OutlineVertex& v : slab.outline) EXPECT_TRUE(HasNodeAt(mesh, {v.x, v.y}));
    EXPECT_TRUE(HasNodeAt(mesh, slab.pointLoads[0].at));
    EXPECT_EQ(mesh.nodes[mesh.pointLoadNodes[0]].x, 600.0);
    EXPECT_TRUE(HasNodeAt(mesh, slab.lineLoads[0].start));
    EXPECT_TRUE(HasNodeAt(mesh, slab.lineLoads[0].end));
    double loaded = 0.0, outline = 0.0, hole = 0.0;
    for (const MeshEdge& e : mesh.edges) {
        const double length = std::hypot(mesh.nodes[e.a].x - mesh.nodes[e.b].x, mesh.nodes[e.a].y - mesh.nodes[e.b].y);
        (e.source == EdgeSource::LineLoad ? loaded : e.source == EdgeSource::Outline ? outline : hole) += length;
    }
    EXPECT_NEAR(loaded, std::hypot(1000.0, 200.0), 1e-6);
    EXPECT_NEAR(outline, 10000.0, 1e-6);
    EXPECT_NEAR(hole, 3000.0, 1e-6);
    if (GetParam().rule != 1) {
        EXPECT_TRUE(HasNodeAt(mesh, GetParam().gridPoint));
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, MeshRules, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Toward the points where the moments concentrate the elements shrink to 100 mm at 500 mm elements,
// growing by a quarter of the distance: within 50 mm of the hole's corner (1800, 500) and of the
// point load no edge is longer than 100 + 0.25·(50 + 100) mm, nor anywhere one longer than 500 mm.
TEST(MeshGrading, FinerWhereTheMomentsConcentrate) {
    MeshOptions options;
    options.elementSize = 500.0;
    Mesh mesh;
    std::string message;
    ASSERT_TRUE(MeshSlab(Holed(), options, mesh, message)) << message;
    for (const auto& [a, b] : UniqueEdges(mesh)) {
        const Point2 &p = mesh.nodes[a], &q = mesh.nodes[b];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        EXPECT_LE(length, 500.0 * (1 + 1e-9));
        for (const Point2 at : {Point2{1800, 500}, Point2{600, 400}})
            if (std::hypot(p.x - at.x, p.y - at.y) < 50.0) {
                EXPECT_LE(length, 100.0 + 0.25 * 150.0) << p.x << ", " << p.y;
            }
    }
}

// The same slab drawn from another vertex or the other way round is meshed alike, node for node.
TEST(MeshGrading, TheSameWhateverTheDrawingOrder) {
    const Slab first = Holed();
    MeshOptions options;
    options.elementSize = 500.0;
    Mesh reference;
    std::string message;
    ASSERT_TRUE(MeshSlab(first, options, reference, message)) << message;
    for (bool reverse : {false, true}) {
        Slab slab = first;
        std::rotate(slab.outline.begin(), slab.outline.begin() + 2, slab.outline.end());
        std::rotate(slab.holes[0].begin(), slab.holes[0].begin() + 1, slab.holes[0].end());
        if (reverse) {
            std::reverse(slab.outline.begin(), slab.outline.end());
            std::reverse(slab.holes[0].begin(), slab.holes[0].end());
            std::swap(slab.lineLoads[0].start, slab.lineLoads[0].end);
        }
        Mesh mesh;
        ASSERT_TRUE(MeshSlab(slab, options, mesh, message)) << message;
        ASSERT_EQ(mesh.nodes.size(), reference.nodes.size()) << reverse;
        for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
            EXPECT_EQ(mesh.nodes[n].x, reference.nodes[n].x);
            EXPECT_EQ(mesh.nodes[n].y, reference.nodes[n].y);
        }
        EXPECT_EQ(mesh.triangles, reference.triangles);
    }
}

// A vertex of the outline a denormal (5e-324 mm) off an edge leaves the mesh nothing to refine
// between them: refused at once with a message, never refined without end. A point load or a hole's
// vertices that near the outline lie on it: the load is meshed on the edge, the hole as the one whose
// side lies on the outline's edge exactly.
TEST(MeshGrading, AVertexADenormalOffAnEdgeIsRefused) {
    const double tiny = 5e-324;
    // Two triangles whose tips meet a denormal apart.
    Slab outline = Rectangle(3000, 2000, EdgeSupport::SimplySupported);
    outline.outline.insert(outline.outline.begin() + 3, Vertex(1500, tiny, EdgeSupport::SimplySupported));
    {
        Mesh mesh;
        std::string message;
        EXPECT_FALSE(MeshSlab(outline, MeshOptions{}, mesh, message));
        EXPECT_EQ(message, "a vertex or a load lies closer to an edge than the mesh can resolve");
    }
    Slab load = Holed();
    load.pointLoads[0].at = {tiny, 1000};
    {
        Mesh mesh;
        std::string message;
        ASSERT_TRUE(MeshSlab(load, MeshOptions{}, mesh, message)) << message;
        const Point2 at = mesh.nodes[mesh.pointLoadNodes[0]];
        EXPECT_EQ(at.x, 0.0);
        EXPECT_EQ(at.y, 1000.0);
    }
    Slab hole = Holed(), onTheEdge = Holed();
    hole.holes[0][0].x = hole.holes[0][3].x = tiny;
    onTheEdge.holes[0][0].x = onTheEdge.holes[0][3].x = 0.0;
    Mesh mesh, twin;
    std::string message;
    ASSERT_TRUE(MeshSlab(hole, MeshOptions{}, mesh, message)) << message;
    ASSERT_TRUE(MeshSlab(onTheEdge, MeshOptions{}, twin, message)) << message;
    EXPECT_EQ(mesh.nodes.size(), twin.nodes.size());
    EXPECT_EQ(mesh.triangles, twin.triangles);
}

// Outlines turned and typed to the drawing's three decimals, or drawn point by point with polar
// input (a length and an angle from the point before), whose ends of legs lie a hair off one line
// across the mouth between them: each is meshed as its exactly typed twin is, over its own area, with
// about as many nodes; the mouth's flat slivers are never taken as slab (they stopped the refinement
// on a non-finite point or ran it into the node limit).
struct TurnedRow {
    const char* name;
    std::vector<Point2> outline;  // unturned, exact
    const char* supports;         // one letter an edge: s simply supported, f fixed, - free
    double turn;                  // degrees about the origin
    bool polar;                   // drawn with polar input, else typed to three decimals
};

void PrintTo(const TurnedRow& row, std::ostream* os) { *os << row.name; }

Slab OutlineOf(const std::vector<Point2>& points, const char* supports) {
    Slab slab;
    for (std::size_t i = 0; i < points.size(); ++i)
        slab.outline.push_back(Vertex(points[i].x, points[i].y,
                                      supports[i] == 'f' ? EdgeSupport::Fixed
                                      : supports[i] == '-' ? EdgeSupport::Free
                                                           : EdgeSupport::SimplySupported));
    return slab;
}

double ThreeDecimals(double v) { return std::round(v * 1000.0) / 1000.0; }

std::vector<Point2> Turned(const TurnedRow& row) {
    const double pi = 3.14159265358979323846, c = std::cos(row.turn * pi / 180.0), s = std::sin(row.turn * pi / 180.0);
    const std::vector<Point2>& p = row.outline;
    std::vector<Point2> turned{{ThreeDecimals(c * p[0].x - s * p[0].y), ThreeDecimals(s * p[0].x + c * p[0].y)}};
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (!row.polar) {
            turned.push_back({ThreeDecimals(c * p[i].x - s * p[i].y), ThreeDecimals(s * p[i].x + c * p[i].y)});
            continue;
        }
        const double dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y;
        const double length = ThreeDecimals(std::hypot(dx, dy));
        const double angle = ThreeDecimals(std::atan2(dy, dx) * 180.0 / pi + row.turn) * pi / 180.0;
        turned.push_back({turned.back().x + length * std::cos(angle), turned.back().y + length * std::sin(angle)});
    }
    return turned;
}

double MeshArea(const Mesh& mesh) {
    double area = 0.0;
    for (const auto& t : mesh.triangles) {
        const Point2 &a = mesh.nodes[t[0]], &b = mesh.nodes[t[1]], &c = mesh.nodes[t[2]];
        area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
    }
    return area;
}

const std::vector<Point2> kU54 = {{0, 0}, {5000, 0}, {5000, 4000}, {3000, 4000}, {3000, 1000}, {1500, 1000}, {1500, 4000}, {0, 4000}};
const std::vector<Point2> kU96 = {{0, 0}, {9000, 0}, {9000, 6000}, {6000, 6000}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
const std::vector<Point2> kE = {{0, 0},       {9100, 0},    {9100, 1700}, {2000, 1700}, {2000, 3300}, {9100, 3300},
                                {9100, 5000}, {2000, 5000}, {2000, 6600}, {9100, 6600}, {9100, 8300}, {0, 8300}};

const TurnedRow kTurned[] = {
    {"UTypedAt135", kU54, "ssssssss", 135.0, false},
    {"UMostlyFreeAt135", kU54, "s---s---", 135.0, false},
    {"UPolarAt90", kU96, "ssssssss", 90.0, true},
    {"EPolarAt135", kE, "f--f--ssfs-s", 135.0, true},
    {"EPolarAt315", kE, "f--f--ssfs-s", 315.0, true},
};

class TurnedOutlines : public testing::TestWithParam<TurnedRow> {};

TEST_P(TurnedOutlines, AreMeshedAsTheirTwins) {
    const TurnedRow& row = GetParam();
    MeshOptions options;
    options.elementSize = 500.0;
    Mesh twin, mesh;
    std::string message;
    ASSERT_TRUE(MeshSlab(OutlineOf(row.outline, row.supports), options, twin, message)) << message;
    const Slab turned = OutlineOf(Turned(row), row.supports);
    ASSERT_TRUE(MeshSlab(turned, options, mesh, message)) << message;
    EXPECT_NEAR(MeshArea(mesh), MeshArea(twin), 1e-6 * MeshArea(twin));
    EXPECT_NEAR(double(mesh.nodes.size()), double(twin.nodes.size()), 0.1 * double(twin.nodes.size()));
    EXPECT_EQ(mesh.singularPoints.size(), twin.singularPoints.size());
}

INSTANTIATE_TEST_SUITE_P(Drawn, TurnedOutlines, testing::ValuesIn(kTurned),
                         [](const auto& info) { return std::string(info.param.name); });

// An E of 9.5 m × 7 m (arms 2 m, slots 0.5 m) with a free 1 m hole whose lower edge lies on the
// edge of the upper slot and which reaches past the outline into the slot, turned and typed to three
// decimals: the hole's edge and the outline's, a hair apart, are meshed as one line as in the exact
// twin, not as a sliver refined into the node limit or left unmeshable.
class TurnedHoleOnTheOutline : public testing::TestWithParam<double> {};

TEST_P(TurnedHoleOnTheOutline, IsMeshedAsItsTwin) {
    const std::vector<Point2> outline = {{0, 0},       {9500, 0},    {9500, 2000}, {2500, 2000}, {2500, 2500}, {9500, 2500},
                                         {9500, 4500}, {2500, 4500}, {2500, 5000}, {9500, 5000}, {9500, 7000}, {0, 7000}};
    const std::vector<Point2> hole = {{5500, 4500}, {6500, 4500}, {6500, 5500}, {5500, 5500}};
    const TurnedRow outlineRow{"", outline, "ssssfssfsff", GetParam(), false};
    const TurnedRow holeRow{"", hole, "", GetParam(), false};
    auto slabOf = [](const std::vector<Point2>& points, const std::vector<Point2>& opening) {
        Slab slab = OutlineOf(points, "ssssfssfsffs");
        slab.holes.emplace_back();
        for (const Point2& p : opening) slab.holes.back().push_back({p.x, p.y, 0.0});
        return slab;
    };
    MeshOptions options;
    options.elementSize = 500.0;
    Mesh twin, mesh;
    std::string message;
    ASSERT_TRUE(MeshSlab(slabOf(outline, hole), options, twin, message)) << message;
    ASSERT_TRUE(MeshSlab(slabOf(Turned(outlineRow), Turned(holeRow)), options, mesh, message)) << message;
    // The slab less the hole's part in the upper arm (1 m × 0.5 m).
    const double area = 9500.0 * 7000.0 - 2.0 * 7000.0 * 500.0 - 1000.0 * 500.0;
    EXPECT_NEAR(MeshArea(twin), area, 1e-9 * area);
    EXPECT_NEAR(MeshArea(mesh), area, 1e-6 * area);
    EXPECT_NEAR(double(mesh.nodes.size()), double(twin.nodes.size()), 0.1 * double(twin.nodes.size()));
    EXPECT_EQ(mesh.singularPoints.size(), twin.singularPoints.size());
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedHoleOnTheOutline, testing::Values(320.634, 12.5, 47.3, 101.9, 200.2, 277.7),
                         [](const auto& info) { return "Turn" + std::to_string(info.index); });

// Contours of w = x over a 1 m square: the levels 250, 500, 750 and, at each, straight pieces on
// x = level that add up to the square's height.
TEST(Contours, OfALinearFieldAreStraightLines) {
    Mesh mesh;
    std::string message;
    MeshOptions options;
    options.elementSize = 200.0;
    ASSERT_TRUE(MeshSlab(Rectangle(1000, 1000, EdgeSupport::Free), options, mesh, message)) << message;
    std::vector<double> values;
    for (const Point2& n : mesh.nodes) values.push_back(n.x);
    EXPECT_EQ(ContourLevels(values, 3), (std::vector<double>{250.0, 500.0, 750.0}));
    double lengths[3] = {0.0, 0.0, 0.0};
    for (const ContourSegment& s : ContourLines(mesh, values, 3)) {
        EXPECT_NEAR(s.a.x, s.value, 1e-9);
        EXPECT_NEAR(s.b.x, s.value, 1e-9);
        lengths[s.level] += std::fabs(s.b.y - s.a.y);
    }
    for (double length : lengths) EXPECT_NEAR(length, 1000.0, 1e-6);
    EXPECT_TRUE(ContourLines(mesh, std::vector<double>(values.size(), 1.0), 3).empty());
    EXPECT_TRUE(ContourLines(mesh, values, 0).empty());
}

}  // namespace
