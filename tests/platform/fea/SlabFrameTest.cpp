// A slab drawn turned or moved, its points typed to three decimals, is analysed and designed in its own
// frame as its twin drawn there exactly: the same rows to the last bit where its bars lie along it,
// its results' places turned and moved back onto the slab as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SlabFixtures.h"
#include "fea/SlabDesign.h"
#include "fea/SlabFrame.h"

namespace {

using namespace fea_test;

const double kPi = 3.14159265358979323846;

// The point turned about the origin by `degrees` and moved by `shift`, to three decimals where `typed`.
Point2 Turned(Point2 p, double degrees, bool typed, Point2 shift = {}) {
    const double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0);
    Point2 q{c * p.x - s * p.y + shift.x, s * p.x + c * p.y + shift.y};
    if (typed) q = {std::round(q.x * 1000.0) / 1000.0, std::round(q.y * 1000.0) / 1000.0};
    return q;
}

// An L of 4 m × 3 m (arms 2 m wide) with a free 0.6 m × 0.5 m hole, a fixed edge, free edges at its
// re-entrant corner and three simply supported ones, under a line load and a point load: every point
// moved by `move`.
template <typename Move>
Slab TwinL(Move move) {
    const EdgeSupport s = EdgeSupport::SimplySupported;
    Slab slab;
    const Point2 outline[] = {{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 3000}, {0, 3000}};
    const EdgeSupport supports[] = {s, EdgeSupport::Fixed, EdgeSupport::Free, EdgeSupport::Free, s, s};
    for (int i = 0; i < 6; ++i) {
        const Point2 p = move(outline[i]);
        slab.outline.push_back(Vertex(p.x, p.y, supports[i]));
    }
    std::vector<PolygonVertex> hole;
    for (const Point2 p : {Point2{800, 700}, Point2{1400, 700}, Point2{1400, 1200}, Point2{800, 1200}}) {
        const Point2 q = move(p);
        hole.push_back({q.x, q.y, 0.0});
    }
    slab.holes.push_back(hole);
    LineLoad load;
    load.start = move(Point2{3000, 500}), load.end = move(Point2{3000, 1500});
    load.value1 = load.value2 = 15.0;
    slab.lineLoads.push_back(load);
    PointLoad point;
    point.at = move(Point2{1000, 2400});
    point.value = 8.0;
    slab.pointLoads.push_back(point);
    slab.thickness = 150.0;
    slab.uniformLoad[0] = 4.0, slab.uniformLoad[1] = 2.5;
    return slab;
}

// A 24-gon of 835.37 mm edges, every corner 165°, simply supported, its first edge along +x from the
// origin (its points to the hundredth): every point moved by `move`.
template <typename Move>
Slab TwinPolygon(Move move) {
    Slab slab;
    Point2 at{0, 0};
    for (int k = 0; k < 24; ++k) {
        const Point2 p = move(at);
        slab.outline.push_back(Vertex(p.x, p.y, EdgeSupport::SimplySupported));
        at = {std::round((at.x + 835.37 * std::cos(k * kPi / 12.0)) * 100.0) / 100.0,
              std::round((at.y + 835.37 * std::sin(k * kPi / 12.0)) * 100.0) / 100.0};
    }
    slab.thickness = 180.0;
    slab.uniformLoad[0] = 5.0, slab.uniformLoad[1] = 3.0;
    return slab;
}

// A circle of four quarter arcs through the corners of a 4 m square from the origin, fixed: no edge
// is straight, the first arc's chord runs along +x. Every point moved by `move`.
template <typename Move>
Slab TwinCircle(Move move) {
    Slab slab;
    for (const Point2 p : {Point2{0, 0}, Point2{4000, 0}, Point2{4000, 4000}, Point2{0, 4000}}) {
        const Point2 q = move(p);
        slab.outline.push_back(Vertex(q.x, q.y, EdgeSupport::Fixed, std::tan(kPi / 8.0)));
    }
    slab.thickness = 160.0;
    slab.uniformLoad[0] = 4.0, slab.uniformLoad[1] = 2.0;
    return slab;
}

enum class Shape { L, Polygon, Circle };

template <typename Move>
Slab TwinOf(Shape shape, Move move) {
    return shape == Shape::L ? TwinL(move) : shape == Shape::Polygon ? TwinPolygon(move) : TwinCircle(move);
}

// Every point of the slab, in the order of its outline, holes and loads.
std::vector<Point2> PointsOf(const Slab& slab) {
    std::vector<Point2> points;
    for (const OutlineVertex& v : slab.outline) points.push_back({v.x, v.y});
    for (const auto& hole : slab.holes)
        for (const PolygonVertex& v : hole) points.push_back({v.x, v.y});
    for (const AreaLoad& load : slab.areaLoads)
        for (const PolygonVertex& v : load.polygon) points.push_back({v.x, v.y});
    for (const PointLoad& load : slab.pointLoads) points.push_back(load.at);
    for (const LineLoad& load : slab.lineLoads) points.push_back(load.start), points.push_back(load.end);
    return points;
}

// Each slab typed turned and moved lands in its frame on its twin's points and arcs: the twin lies in
// its own frame (its longest edge of the governing direction along +x from the origin,
// its points on the hundredth) and is taken as it lies.
TEST(SlabFrame, LaysATurnedAndMovedCopyOnItsTwin) {
    const Point2 far{-52345.678, 31234.567}, near{12.345, -6.789};
    const struct {
        double turn;
        Point2 shift;
    } copies[] = {{0.0, far}, {0.004, near}, {89.996, far}, {90.004, near}, {180.0, far},
                  {269.996, near}, {33.3, far}, {-135.7, near}, {-90.0, {}}};
    for (const Shape shape : {Shape::L, Shape::Polygon, Shape::Circle}) {
        const Slab twin = TwinOf(shape, [](Point2 p) { return p; });
        const SlabFrame own(twin);
        EXPECT_EQ(own.Angle(), 0.0);
        const std::vector<Point2> expected = PointsOf(twin);
        ASSERT_EQ(PointsOf(own.Turned()).size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(PointsOf(own.Turned())[i].x, expected[i].x);
            EXPECT_EQ(PointsOf(own.Turned())[i].y, expected[i].y);
        }
        for (const auto& copy : copies) {
            SCOPED_TRACE(testing::Message() << "shape " << int(shape) << ", turned " << copy.turn << "°, moved "
                                            << copy.shift.x << ", " << copy.shift.y);
            Slab typed = TwinOf(shape, [&](Point2 p) { return Turned(p, copy.turn, true, copy.shift); });
            // An arc typed through a point takes its bulge from that point's rounding.
            for (OutlineVertex& v : typed.outline) v.bulge *= 1.0 + 2e-7;
            const SlabFrame frame(typed);
            EXPECT_NEAR(frame.Angle(), std::remainder(copy.turn, 360.0), 1e-3);
            const std::vector<Point2> points = PointsOf(frame.Turned());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_NEAR(points[i].x, expected[i].x, 0.01) << "point " << i;
                EXPECT_NEAR(points[i].y, expected[i].y, 0.01) << "point " << i;
            }
            for (std::size_t i = 0; i < twin.outline.size(); ++i)
                EXPECT_EQ(frame.Turned().outline[i].bulge, own.Turned().outline[i].bulge);
        }
    }
}

struct Framed {
    SlabFrame frame;
    PlateAnalysis analysis;
    SlabDesign design;
};

Framed DesignInFrame(const Slab& slab, double barAngle) {
    Framed f{SlabFrame(slab), {}, {}};
    MeshOptions options;
    options.elementSize = 600.0;
    DesignSettings settings;
    settings.section.thickness = slab.thickness;
    settings.barAngle = f.frame.Bars(barAngle);
    f.analysis = AnalysePlate(f.frame.Turned(), options);
    EXPECT_EQ(f.analysis.status, AnalysisStatus::Solved) << f.analysis.message;
    f.design = DesignSlab(f.frame.Turned(), f.analysis, settings);
    f.frame.TurnBack(f.analysis, &f.design);
    return f;
}

// A copy designed in its frame gives its twin's rows, and the places of its results are the twin's
// turned and moved onto the copy as drawn.
TEST(SlabFrame, TakesATurnedSlabAsItsTwin) {
    const Point2 far{-52345.678, 31234.567};
    struct Case {
        Shape shape;
        double turn;     // degrees, the slab typed turned so (and moved) to three decimals
        Point2 shift;
        double bars;     // degrees, as drawn on the copy
        double twinBars; // on the twin
        double within;   // relative; 0: to the last bit
    };
    const Case cases[] = {
        {Shape::L, 28.93, {}, 28.93, 0.0, 0.0},
        {Shape::L, 91.166, far, 91.166, 0.0, 0.0},
        {Shape::L, 184.893, {}, 4.893, 0.0, 0.0},
        {Shape::L, -3.5, far, 86.5, 90.0, 0.0},
        {Shape::L, 269.996, far, -0.004, 90.0, 0.0},
        // Bars left at 0 on a slab turned 2.5°: the twin's bars at −2.5°, as the turn's rounding leaves them.
        {Shape::L, 2.5, {}, 0.0, -2.5, 1e-3},
        {Shape::Polygon, 266.853, far, 266.853, 0.0, 0.0},
        {Shape::Circle, -47.25, far, -47.25, 0.0, 0.0},
        {Shape::Circle, 0.0, far, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << int(c.shape) << ", turned " << c.turn << "°, bars " << c.bars << "°");
        auto place = [&](Point2 p) { return Turned(p, c.turn, false, c.shift); };
        const Slab twin = TwinOf(c.shape, [](Point2 p) { return p; });
        const Slab turned = TwinOf(c.shape, [&](Point2 p) { return Turned(p, c.turn, true, c.shift); });
        const Framed a = DesignInFrame(twin, c.twinBars), b = DesignInFrame(turned, c.bars);
        ASSERT_EQ(a.design.rows.size(), b.design.rows.size());
        auto expectAlike = [&](double x, double y) {
            if (c.within == 0.0)
                EXPECT_EQ(x, y);
            else
                EXPECT_NEAR(x, y, c.within * std::fabs(x) + 1e-9);
        };
        auto expectPlaced = [&](Point2 twinAt, Point2 at) {
            const Point2 p = place(twinAt);
            EXPECT_NEAR(std::hypot(at.x - p.x, at.y - p.y), 0.0, 0.01);
        };
        for (std::size_t r = 0; r < a.design.rows.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            const DesignRow &x = a.design.rows[r], &y = b.design.rows[r];
            expectAlike(x.moment, y.moment);
            if (c.within == 0.0) {
                EXPECT_EQ(x.bars.area, y.bars.area);
            }
            // Where it governs, turned back onto the slab as drawn.
            if (x.node >= 0) expectPlaced(x.at, y.at);
        }
        expectAlike(a.design.longTermDeflection, b.design.longTermDeflection);
        expectAlike(a.design.upwardDeflection, b.design.upwardDeflection);
        if (c.within != 0.0) continue;
        // The deflection's spans, the singular points and the line loads come back as drawn too.
        for (const auto& [x, y] : {std::pair{a.design.downwardSpan, b.design.downwardSpan},
                                   std::pair{a.design.downwardGoverning.span, b.design.downwardGoverning.span}}) {
            ASSERT_EQ(x.found, y.found);
            expectPlaced(x.through, y.through), expectPlaced(x.from.at, y.from.at), expectPlaced(x.to.at, y.to.at);
        }
        const Mesh &ma = a.analysis.mesh, &mb = b.analysis.mesh;
        ASSERT_EQ(ma.nodes.size(), mb.nodes.size());
        for (std::size_t n = 0; n < ma.nodes.size(); ++n) expectPlaced(ma.nodes[n], mb.nodes[n]);
        ASSERT_EQ(ma.singularPoints.size(), mb.singularPoints.size());
        for (std::size_t i = 0; i < ma.singularPoints.size(); ++i)
            expectPlaced(ma.singularPoints[i].at, mb.singularPoints[i].at);
        ASSERT_EQ(mb.lineLoads.size(), turned.lineLoads.size());
        for (std::size_t i = 0; i < turned.lineLoads.size(); ++i) {
            EXPECT_EQ(mb.lineLoads[i].start.x, turned.lineLoads[i].start.x);
            EXPECT_EQ(mb.lineLoads[i].end.y, turned.lineLoads[i].end.y);
        }
        // The nodes at the slab's points are those points as drawn.
        for (std::size_t i = 0; i < turned.outline.size(); ++i) {
            const Point2 node = mb.nodes[std::size_t(mb.outlineVertexNodes[i])];
            EXPECT_EQ(node.x, turned.outline[i].x);
            EXPECT_EQ(node.y, turned.outline[i].y);
        }
    }
}

// The outline drawn from vertex `first` onwards, or the other way round from it (each edge keeping
// its support).
Slab DrawnFrom(const Slab& slab, std::size_t first, bool backwards) {
    Slab drawn = slab;
    const std::size_t n = slab.outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t at = backwards ? (first + n - k) % n : (first + k) % n;
        drawn.outline[k] = slab.outline[at];
        if (backwards) drawn.outline[k].support = slab.outline[(at + n - 1) % n].support;  // the edge to the next vertex
    }
    return drawn;
}

// A slab drawn from any of its vertices, either way round, lies in one frame and is designed alike:
// the same rows (its edges' under other numbers) and deflections.
TEST(SlabFrame, TakesASlabDrawnFromAnyVertexEitherWayRoundAlike) {
    for (const double turn : {0.0, 33.3}) {
        const Slab twin = TwinL([&](Point2 p) { return Turned(p, turn, true); });
        const Framed a = DesignInFrame(twin, turn);
        auto moments = [](const SlabDesign& design) {
            std::vector<double> m;
            for (const DesignRow& row : design.rows) m.push_back(row.moment);
            std::sort(m.begin(), m.end());
            return m;
        };
        const std::vector<double> ma = moments(a.design);
        for (std::size_t first = 0; first < twin.outline.size(); ++first) {
            for (const bool backwards : {false, true}) {
                SCOPED_TRACE(testing::Message() << "turned " << turn << "°, from vertex " << first
                                                << (backwards ? ", clockwise" : ""));
                const Slab drawn = DrawnFrom(twin, first, backwards);
                EXPECT_EQ(SlabFrame(drawn).Angle(), a.frame.Angle());
                const Framed b = DesignInFrame(drawn, turn);
                const std::vector<double> mb = moments(b.design);
                ASSERT_EQ(ma.size(), mb.size());
                for (std::size_t r = 0; r < ma.size(); ++r) EXPECT_NEAR(ma[r], mb[r], 1e-9 * std::fabs(ma[r]) + 1e-9);
                EXPECT_NEAR(a.design.longTermDeflection, b.design.longTermDeflection, 1e-9 * a.design.longTermDeflection);
            }
        }
    }
}

// A regular octagon's straight length lies alike along two frames, 45° apart: the frame is its first
// edge's, whatever the last decimal of its typed points; drawn with its first edge along +x (its 45°
// edges typed to three decimals), its frame is 0° exactly.
TEST(SlabFrame, OfTwoDirectionsAlikeIsTheFirstEdges) {
    for (const double turn : {0.0, 17.321, 33.5, 71.004, 301.5}) {
        SCOPED_TRACE(turn);
        Slab octagon;
        Point2 at{0, 0};
        for (int k = 0; k < 8; ++k) {
            const Point2 p = Turned(at, turn, true);
            octagon.outline.push_back(Vertex(p.x, p.y, EdgeSupport::SimplySupported));
            at = {at.x + 2000.0 * std::cos(k * kPi / 4.0), at.y + 2000.0 * std::sin(k * kPi / 4.0)};
        }
        const double frame = SlabFrame(octagon).Angle();
        if (turn == 0.0)
            EXPECT_EQ(frame, 0.0);
        else
            EXPECT_NEAR(frame, std::remainder(turn, 360.0), 1e-3);
    }
}

}  // namespace
