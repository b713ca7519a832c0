// The least span between two supported edges through a point, against the slabs' own dimensions:
// a rectangle's short span, an L's or U's leg, the diagonal of an L's junction, the band beside a
// supported hole, the outer span beside a free hole; none where every line through the point ends
// at a free edge on one side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "SlabFixtures.h"
#include "fea/DeflectionSpan.h"

namespace {

using namespace fea_test;

const EdgeSupport S = EdgeSupport::SimplySupported, F = EdgeSupport::Free, C = EdgeSupport::Fixed;

Slab Outline(std::vector<OutlineVertex> vertices) {
    Slab slab;
    slab.outline = std::move(vertices);
    return slab;
}

// An L of 7 × 7 m with 2.5 m legs.
Slab SevenMetreL() {
    return Outline({Vertex(0, 0, S), Vertex(7000, 0, S), Vertex(7000, 2500, S), Vertex(2500, 2500, S),
                    Vertex(2500, 7000, S), Vertex(0, 7000, S)});
}

// A U 9 m wide and 6 m high with 3 m legs.
Slab NineMetreU() {
    return Outline({Vertex(0, 0, S), Vertex(9000, 0, S), Vertex(9000, 6000, S), Vertex(6000, 6000, S),
                    Vertex(6000, 3000, S), Vertex(3000, 3000, S), Vertex(3000, 6000, S), Vertex(0, 6000, S)});
}

// A 6 m square with a 2 m hole in its middle.
Slab SquareWithHole(EdgeSupport hole) {
    Slab slab = Rectangle(6000, 6000, S);
    slab.holes.push_back({{2000, 2000, 0}, {4000, 2000, 0}, {4000, 4000, 0}, {2000, 4000, 0}});
    slab.holeSupports.push_back(hole);
    return slab;
}

// A 6000 × 4000 rectangle turned by 30° about the origin.
Slab TurnedRectangle() {
    const double c = std::cos(3.14159265358979323846 / 6), s = std::sin(3.14159265358979323846 / 6);
    auto at = [&](double x, double y) { return Vertex(c * x - s * y, s * x + c * y, S); };
    return Outline({at(0, 0), at(6000, 0), at(6000, 4000), at(0, 4000)});
}

// A 9 × 9 m L with 3 m legs turned by 30.05° about the origin, with a free hole 0.6 × 2.6 m across
// its leg (x 6000 … 6600, y 200 … 2800): only lines within ±0.044° of the leg's width pass 1 mm
// beside the hole's side, a fan that the 0.1° steps (120.0°, 120.1°) step over.
Point2 TurnedBy3005(double x, double y) {
    const double a = 30.05 * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
    return {c * x - s * y, s * x + c * y};
}

Slab TurnedLWithALongFreeHole() {
    auto at = [](double x, double y) { const Point2 p = TurnedBy3005(x, y); return Vertex(p.x, p.y, S); };
    Slab slab = Outline({at(0, 0), at(9000, 0), at(9000, 3000), at(3000, 3000), at(3000, 9000), at(0, 9000)});
    std::vector<PolygonVertex> hole;
    for (const Point2& p : {TurnedBy3005(6000, 200), TurnedBy3005(6600, 200), TurnedBy3005(6600, 2800),
                            TurnedBy3005(6000, 2800)})
        hole.push_back({p.x, p.y, 0.0});
    slab.holes.push_back(hole);
    slab.holeSupports.push_back(F);
    return slab;
}

// A 6 m square with a round hole of 1 m radius in its middle, of two half circles.
Slab SquareWithRoundHole(EdgeSupport hole) {
    Slab slab = Rectangle(6000, 6000, S);
    slab.holes.push_back({{4000, 3000, 1.0}, {2000, 3000, 1.0}});
    slab.holeSupports.push_back(hole);
    return slab;
}

struct SpanRow {
    const char* name;
    Slab (*slab)();
    Point2 through;
    bool found;
    double length;
    Point2 from, to;  // the ends, in either order
};

const SpanRow kSpans[] = {
    {"RectangleShortSpan", [] { return Rectangle(6000, 4000, S); }, {3000, 2000}, true, 4000, {3000, 0}, {3000, 4000}},
    {"FixedRectangle", [] { return Rectangle(6000, 4000, C); }, {3000, 2000}, true, 4000, {3000, 0}, {3000, 4000}},
    // Near a corner the chord across it is the least: from (0, 2000) to (2000, 0) through (1000, 1000).
    {"NearACorner", [] { return Rectangle(6000, 4000, S); }, {1000, 1000}, true, 2828.427, {0, 2000}, {2000, 0}},
    {"TurnedRectangle", TurnedRectangle, {1598.08, 3232.05}, true, 4000, {2598.08, 1500}, {598.08, 4964.10}},
    // The leg spans 2.5 m between its supported edges; the junction's least chord is its diagonal.
    {"LInTheLeg", SevenMetreL, {5000, 1250}, true, 2500, {5000, 0}, {5000, 2500}},
    {"LAtTheJunction", SevenMetreL, {1250, 1250}, true, 3535.534, {0, 0}, {2500, 2500}},
    {"UInTheLeg", [] { return NineMetreU(); }, {1500, 4500}, true, 3000, {0, 4500}, {3000, 4500}},
    // The top edge free: the vertical lines end at it; the horizontal one spans 6 m.
    {"FreeTopEdge",
     [] { return Outline({Vertex(0, 0, S), Vertex(6000, 0, S), Vertex(6000, 4000, F), Vertex(0, 4000, S)}); },
     {3000, 2000}, true, 6000, {0, 2000}, {6000, 2000}},
    {"Cantilever",
     [] { return Outline({Vertex(0, 0, C), Vertex(6000, 0, F), Vertex(6000, 2000, F), Vertex(0, 2000, F)}); },
     {3000, 1000}, false, 0, {}, {}},
    {"BesideASupportedHole", [] { return SquareWithHole(S); }, {3000, 1000}, true, 2000, {3000, 0}, {3000, 2000}},
    {"BesideAFreeHole", [] { return SquareWithHole(F); }, {1999, 3000}, true, 6000, {1999, 0}, {1999, 6000}},
    // In a circle of 4 m radius the least chord through a point 3 m from the centre is at right
    // angles to the radius: 2·√(4² − 3²) m.
    {"InACircle", [] { return Circle(4000, S); }, {3000, 0}, true, 5291.503, {3000, -2645.751}, {3000, 2645.751}},
    {"BesideASupportedRoundHole", [] { return SquareWithRoundHole(S); }, {3000, 1000}, true, 2000, {3000, 0}, {3000, 2000}},
    // A millimetre below a free round hole only lines within ±2.6° of the level one pass it.
    {"BesideAFreeRoundHole", [] { return SquareWithRoundHole(F); }, {3000, 1999}, true, 6000, {0, 1999}, {6000, 1999}},
    {"PastALongFreeHoleTurned", TurnedLWithALongFreeHole, TurnedBy3005(5999, 1500), true, 3000, TurnedBy3005(5999, 0),
     TurnedBy3005(5999, 3000)},
};

void PrintTo(const SpanRow& row, std::ostream* os) { *os << row.name; }
class Span : public testing::TestWithParam<SpanRow> {};

TEST_P(Span, IsTheLeastBetweenTwoSupportedEdges) {
    const SpanRow& row = GetParam();
    const SupportedSpan span = LeastSupportedSpan(row.slab(), row.through);
    ASSERT_EQ(span.found, row.found);
    if (!row.found) return;
    EXPECT_NEAR(span.length, row.length, 0.05);
    const bool asGiven = std::hypot(span.from.at.x - row.from.x, span.from.at.y - row.from.y) < 1.0;
    const Point2 from = asGiven ? row.from : row.to, to = asGiven ? row.to : row.from;
    EXPECT_NEAR(span.from.at.x, from.x, 1.0);
    EXPECT_NEAR(span.from.at.y, from.y, 1.0);
    EXPECT_NEAR(span.to.at.x, to.x, 1.0);
    EXPECT_NEAR(span.to.at.y, to.y, 1.0);
}

// The refined search finds the fine fan's span wherever it lies: at each row's point and over a
// 24 × 24 grid of each row's slab, the narrow fans beside holes and corners among them.
TEST_P(Span, RefinedFromACoarseFanIsTheFineFansSpan) {
    const SpanRow& row = GetParam();
    const SupportedSpans spans(row.slab());
    double lowX = HUGE_VAL, lowY = HUGE_VAL, highX = -HUGE_VAL, highY = -HUGE_VAL;
    for (const OutlineVertex& v : row.slab().outline) {
        lowX = std::min(lowX, v.x), highX = std::max(highX, v.x);
        lowY = std::min(lowY, v.y), highY = std::max(highY, v.y);
    }
    std::vector<Point2> points{row.through};
    for (int i = 1; i < 24; ++i)
        for (int j = 1; j < 24; ++j) points.push_back({lowX + (highX - lowX) * i / 24, lowY + (highY - lowY) * j / 24});
    for (const Point2& p : points) {
        const SupportedSpan fine = spans.Through(p), refined = spans.Refined(p, 90, 0.02);
        ASSERT_EQ(refined.found, fine.found) << p.x << ", " << p.y;
        if (fine.found) {
            EXPECT_NEAR(refined.length, fine.length, 1e-6) << p.x << ", " << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slabs, Span, testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

// The ends name their edges: the L's leg from its bottom edge (segment 0) to the top of the leg
// (segment 2); the band beside the supported hole from the outline's bottom to the hole's edge 0.
TEST(Span, NamesTheEdgesAtItsEnds) {
    SupportedSpan leg = LeastSupportedSpan(SevenMetreL(), {5000, 1250});
    if (leg.from.segment != 0) std::swap(leg.from, leg.to);
    EXPECT_EQ(leg.from.hole, -1);
    EXPECT_EQ(leg.from.segment, 0);
    EXPECT_EQ(leg.to.hole, -1);
    EXPECT_EQ(leg.to.segment, 2);
    SupportedSpan band = LeastSupportedSpan(SquareWithHole(S), {3000, 1000});
    if (band.from.hole != -1) std::swap(band.from, band.to);
    EXPECT_EQ(band.from.segment, 0);
    EXPECT_EQ(band.to.hole, 0);
    EXPECT_EQ(band.to.segment, 0);
}

}  // namespace
