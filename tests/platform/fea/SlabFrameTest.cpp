// A slab drawn turned, its points typed to three decimals, is analysed and designed in its own frame
// as its twin drawn exactly along the axes: the same rows to the last bit where its bars lie along
// it, its results' places turned back onto the slab as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SlabFixtures.h"
#include "fea/SlabDesign.h"
#include "fea/SlabFrame.h"

namespace {

using namespace fea_test;

const double kPi = 3.14159265358979323846;

// The point turned about the origin by `degrees`, to three decimals where `typed`.
Point2 Turned(Point2 p, double degrees, bool typed) {
    const double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0);
    Point2 q{c * p.x - s * p.y, s * p.x + c * p.y};
    if (typed) q = {std::round(q.x * 1000.0) / 1000.0, std::round(q.y * 1000.0) / 1000.0};
    return q;
}

// An exact quarter turn, k times.
Point2 QuarterTurned(Point2 p, int k) {
    for (int i = 0; i < ((k % 4) + 4) % 4; ++i) p = {-p.y, p.x};
    return p;
}

// An L of 4 m × 3 m (arms 2 m wide) with a free 0.6 m × 0.5 m hole, a fixed edge, free edges at its
// re-entrant corner and three simply supported ones, under a line load: every point moved by `move`.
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
    slab.thickness = 150.0;
    slab.uniformLoad[0] = 4.0, slab.uniformLoad[1] = 2.5;
    return slab;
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

TEST(SlabFrame, TakesATurnedSlabAsItsTwin) {
    struct Case {
        double turn;     // degrees, the slab typed turned so to three decimals
        double bars;     // degrees, as drawn on the turned slab
        double twinBars; // on the twin turned by the nearest quarter turn exactly
        double within;   // relative; 0: to the last bit
    };
    const Case cases[] = {
        {28.93, 28.93, 0.0, 0.0}, {91.166, 91.166, 90.0, 0.0}, {184.893, 4.893, 0.0, 0.0}, {-3.5, 86.5, 90.0, 0.0},
        // Bars left at 0 on a slab turned 2.5°: the twin's bars at −2.5°, as the turn's rounding leaves them.
        {2.5, 0.0, -2.5, 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turned " << c.turn << "°, bars " << c.bars << "°");
        const int k = static_cast<int>(std::lround(c.turn / 90.0));
        const Slab twin = TwinL([&](Point2 p) { return QuarterTurned(p, k); });
        const Slab turned = TwinL([&](Point2 p) { return Turned(p, c.turn, true); });
        const Framed a = DesignInFrame(twin, c.twinBars), b = DesignInFrame(turned, c.bars);
        EXPECT_EQ(a.frame.Angle(), 0.0);
        EXPECT_NEAR(b.frame.Angle(), c.turn - 90.0 * k, 1e-3);
        ASSERT_EQ(a.design.rows.size(), b.design.rows.size());
        auto expectAlike = [&](double x, double y) {
            if (c.within == 0.0)
                EXPECT_EQ(x, y);
            else
                EXPECT_NEAR(x, y, c.within * std::fabs(x) + 1e-9);
        };
        for (std::size_t r = 0; r < a.design.rows.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            const DesignRow &x = a.design.rows[r], &y = b.design.rows[r];
            expectAlike(x.moment, y.moment);
            if (c.within == 0.0) {
                EXPECT_EQ(x.bars.area, y.bars.area);
            }
            // Where it governs, turned back onto the slab as drawn.
            const Point2 at = Turned(x.at, c.turn - 90.0 * k, false);
            if (x.node >= 0) {
                EXPECT_NEAR(std::hypot(y.at.x - at.x, y.at.y - at.y), 0.0, 0.01);
            }
        }
        expectAlike(a.design.longTermDeflection, b.design.longTermDeflection);
        expectAlike(a.design.upwardDeflection, b.design.upwardDeflection);
        // The nodes at the slab's points are those points as drawn.
        for (std::size_t i = 0; i < turned.outline.size(); ++i) {
            const Point2 node = b.analysis.mesh.nodes[std::size_t(b.analysis.mesh.outlineVertexNodes[i])];
            EXPECT_EQ(node.x, turned.outline[i].x);
            EXPECT_EQ(node.y, turned.outline[i].y);
        }
    }
}

// A regular octagon's straight length lies alike along two frames, 45° apart: the frame is its first
// edge's, whatever the last decimal of its typed points; drawn along the axes (its 45° edges typed
// to three decimals), its frame is 0° exactly.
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
            EXPECT_NEAR(frame, std::remainder(turn, 90.0), 1e-3);
    }
}

}  // namespace
