// A field row's strip: where a section across the bars falls does not decide the row. A run of slab
// shorter than a metre is taken whole where the slab is that narrow across the bars (the web between
// two holes), and as part of the metre beside it where an edge that the section runs nearly along
// cuts it short; bars at θ and θ + 180° are one row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SlabFixtures.h"
#include "fea/DesignStrips.h"
#include "fea/Mesher.h"

namespace {

using namespace fea_test;

std::vector<StripValues> Nodal(const Mesh& mesh, const std::function<double(Point2)>& design) {
    std::vector<StripValues> nodal;
    for (const Point2& p : mesh.nodes) {
        const double v = design(p);
        nodal.push_back({v, v, v});
    }
    return nodal;
}

std::vector<PolygonVertex> Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}};
}

// A 6 m × 4 m slab with two 0.65 m holes 175 mm apart across the bars (along x): 1 in the web
// between them and 0 elsewhere. The web is 175 mm wide across the bars and 650 mm long along them:
// its own mean is 1, at every bar sense and wherever the sections fall.
TEST(FieldStrip, TheWebBetweenTwoHolesIsTakenWhole) {
    Slab slab = Rectangle(6000, 4000, EdgeSupport::SimplySupported);
    slab.holes = {Box(3200, 2600, 3850, 3300), Box(3200, 1475, 3850, 2425)};
    const Mesh mesh = MeshOf(slab, 250.0);
    const auto nodal = Nodal(mesh, [](Point2 p) {
        return p.x >= 3200 - 1e-6 && p.x <= 3850 + 1e-6 && p.y >= 2425 - 1e-6 && p.y <= 2600 + 1e-6 ? 1.0 : 0.0;
    });
    for (double angle : {0.0, 180.0, -180.0}) {
        SCOPED_TRACE(angle);
        const StripMean strip = LargestFieldStrip(mesh, nodal, angle);
        ASSERT_TRUE(strip.found);
        EXPECT_NEAR(strip.mean.design, 1.0, 1e-9);
        EXPECT_NEAR(strip.centre.y, 2512.5, 1.0);
    }
}

// A 4 m × 3 m slab whose right edge leans 1.8° from the sections across bars along x, with a cone of
// 100 at its obtuse top right corner falling to 0 at 300 mm, on 1 everywhere. Beside the corner the
// sections' runs are cut short by the leaning edge: they are parts of the metre of slab beside them.
// The largest mean is that of the section 10 mm from the corner, whose run of 329 mm just covers the
// cone: its integral ∫ 100·(1 − √(10² + t²)/300) dt over 0…300 = 14 923 with the run's 329 × 1, over
// 1000 mm: 15.25 (a section through the cone's middle farther in reads less: 12.6 at 94 mm). A run of
// a few millimetres taken whole would read nearly 101.
TEST(FieldStrip, ARunCutShortByAnEdgeTheSectionRunsAlongIsPartOfAMetre) {
    const double lean = std::tan(1.8 * 3.14159265358979323846 / 180.0) * 3000.0;
    Slab slab;
    slab.outline = {Vertex(0, 0, EdgeSupport::SimplySupported), Vertex(4000, 0, EdgeSupport::SimplySupported),
                    Vertex(4000 + lean, 3000, EdgeSupport::SimplySupported), Vertex(0, 3000, EdgeSupport::SimplySupported)};
    const Mesh mesh = MeshOf(slab, 250.0);
    const Point2 corner{4000 + lean, 3000};
    const auto nodal = Nodal(mesh, [&](Point2 p) {
        return 1.0 + 100.0 * std::max(0.0, 1.0 - std::hypot(p.x - corner.x, p.y - corner.y) / 300.0);
    });
    for (double angle : {0.0, 180.0}) {
        SCOPED_TRACE(angle);
        const StripMean strip = LargestFieldStrip(mesh, nodal, angle);
        ASSERT_TRUE(strip.found);
        EXPECT_NEAR(strip.mean.design, 15.25, 1.0);
    }
}

// Bars at θ and at θ + 180° are the same bars: the same sections, the same row, on a slab of holes
// and a chamfered outline under a field that is not symmetric.
TEST(FieldStrip, IsTheSameForOppositeBarSenses) {
    Slab slab;
    for (const Point2& p : std::vector<Point2>{{850, 0}, {5100, 0}, {6050, 950}, {6050, 4200}, {5450, 4800}, {1500, 4800}, {0, 3300}, {0, 850}})
        slab.outline.push_back(Vertex(p.x, p.y, EdgeSupport::SimplySupported));
    slab.holes = {Box(3200, 2600, 3850, 3300), Box(3200, 1475, 3850, 2425)};
    const Mesh mesh = MeshOf(slab, 400.0);
    const auto nodal = Nodal(mesh, [](Point2 p) { return std::sin(p.x / 700.0) * std::cos(p.y / 900.0) + p.x / 3000.0; });
    for (double angle : {0.0, 10.0, 45.0, 276.0 - 360.0}) {
        SCOPED_TRACE(angle);
        const StripMean a = LargestFieldStrip(mesh, nodal, angle), b = LargestFieldStrip(mesh, nodal, angle + 180.0);
        ASSERT_TRUE(a.found && b.found);
        EXPECT_NEAR(a.mean.design, b.mean.design, 1e-9 * std::fabs(a.mean.design));
    }
}

}  // namespace
