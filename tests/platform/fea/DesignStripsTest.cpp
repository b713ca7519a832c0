// A field row's strip: where a section across the bars falls does not decide the row. A run of slab
// shorter than a metre is taken whole where the slab is that narrow across the bars (a web between
// two holes or a hole and the edge, wherever the sections fall), and as part of the metre beside it
// where an edge that the section runs nearly along cuts it short; bars at θ and θ + 180° are one row; bars a hair off an edge that leaves a singular
// corner read the line through the corner along it, as bars along it do.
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
        const StripMean strip = LargestFieldStrip(mesh, nodal, {}, angle);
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
        const StripMean strip = LargestFieldStrip(mesh, nodal, {}, angle);
        ASSERT_TRUE(strip.found);
        EXPECT_NEAR(strip.mean.design, 15.25, 1.0);
    }
}

// Bars at θ and at θ + 180° are the same bars: the same sections, the same row, on a slab of holes
// and a chamfered outline under a field that is not symmetric; also with the holes' corners
// singular, whose edges' lines the row reads in full at 2° and in part at 10°.
TEST(FieldStrip, IsTheSameForOppositeBarSenses) {
    Slab slab;
    for (const Point2& p : std::vector<Point2>{{850, 0}, {5100, 0}, {6050, 950}, {6050, 4200}, {5450, 4800}, {1500, 4800}, {0, 3300}, {0, 850}})
        slab.outline.push_back(Vertex(p.x, p.y, EdgeSupport::SimplySupported));
    slab.holes = {Box(3200, 2600, 3850, 3300), Box(3200, 1475, 3850, 2425)};
    const Mesh mesh = MeshOf(slab, 400.0);
    const auto nodal = Nodal(mesh, [](Point2 p) { return std::sin(p.x / 700.0) * std::cos(p.y / 900.0) + p.x / 3000.0; });
    std::vector<SingularCorner> corners;
    for (const auto& hole : slab.holes)
        for (std::size_t k = 0; k < hole.size(); ++k) {
            const PolygonVertex &v = hole[k], &next = hole[(k + 1) % hole.size()], &last = hole[(k + 3) % hole.size()];
            auto unit = [&](const PolygonVertex& to) {
                const double l = std::hypot(to.x - v.x, to.y - v.y);
                return Point2{(to.x - v.x) / l, (to.y - v.y) / l};
            };
            corners.push_back({{v.x, v.y}, {unit(next), unit(last)}});
        }
    for (const auto& singular : {std::vector<SingularCorner>{}, corners})
        for (double angle : {0.0, 2.0, 10.0, 45.0, 276.0 - 360.0}) {
            SCOPED_TRACE(testing::Message() << angle << "° with " << singular.size() << " corners");
            const StripMean a = LargestFieldStrip(mesh, nodal, singular, angle),
                            b = LargestFieldStrip(mesh, nodal, singular, angle + 180.0);
            ASSERT_TRUE(a.found && b.found);
            EXPECT_NEAR(a.mean.design, b.mean.design, 1e-9 * std::fabs(a.mean.design));
        }
}

// A 4 m L whose re-entrant corner (2000, 2000) has a free edge leaving it along x, under a field of
// 10 + 1000·r^(-2/3) about the corner (r in mm), bars at 90° + θ. The line through the corner along
// the edge, the bars-along section, reads 10 + 2·3·500^(1/3) = 57.62 over the metre centred on the
// corner. For θ < 0 a line through the corner stays in the slab on both sides and keeps it; for
// θ > 0 it leaves the slab at the corner, and the largest mean over every line at θ (the exact rule,
// each line's best metre, by quadrature: r² = t² + d² along a line passing the corner at d) is 53.45
// at 0.1°, 46.94 at 2°, 43.80 at 5°, 41.32 at 10° (d ≈ 11 mm), 40.17 at 15° and 40.00 at 20° (the
// metre ending at the corner, 10 + 3·1000^(1/3)). The row takes the along line in full within 5°,
// half its excess at 10° (41.32 + (57.62 − 41.32)/2 = 49.47) and the exact rule from 15°: never below
// the exact rule, and no jump at 0°.
TEST(FieldStrip, BarsAHairOffAnEdgeLeavingASingularCornerReadTheLineAlongIt) {
    Slab slab;
    const EdgeSupport s = EdgeSupport::SimplySupported;
    slab.outline = {Vertex(0, 0, s), Vertex(4000, 0, s), Vertex(4000, 2000, EdgeSupport::Free),
                    Vertex(2000, 2000, s), Vertex(2000, 4000, s), Vertex(0, 4000, s)};
    const Mesh mesh = MeshOf(slab, 300.0);
    const Point2 corner{2000, 2000};
    const auto nodal = Nodal(mesh, [&](Point2 p) {
        return 10.0 + 1000.0 * std::pow(std::max(std::hypot(p.x - corner.x, p.y - corner.y), 1e-3), -2.0 / 3.0);
    });
    const struct {
        double theta, exact, row;
    } cases[] = {{-2.0, 57.62, 57.62}, {-0.1, 57.62, 57.62}, {0.0, 57.62, 57.62}, {0.1, 53.45, 57.62},
                 {2.0, 46.94, 57.62},  {5.0, 43.80, 57.62},  {10.0, 41.32, 49.47}, {15.0, 40.17, 40.17},
                 {20.0, 40.00, 40.00}};
    for (const auto& c : cases)
        for (double sense : {90.0, 270.0}) {
            SCOPED_TRACE(testing::Message() << "bars at " << sense + c.theta << "°");
            const StripMean strip = LargestFieldStrip(mesh, nodal, {{corner, {{1, 0}, {0, 1}}}}, sense + c.theta);
            ASSERT_TRUE(strip.found);
            EXPECT_NEAR(strip.mean.design, c.row, 0.015 * c.row);
            EXPECT_GT(strip.mean.design, 0.97 * c.exact);
        }
}

}  // namespace

// The web between two holes is taken whole wherever the sections fall: two round holes 163 mm apart
// (r 600 at (3500, 3400), r 300 at (2700, 2700)), whose web is narrow along the bars for only about
// 100 mm, two 600 mm square holes whose extents along the bars overlap by 100 mm at bars along x,
// and a round hole 163 mm from the slab's edge (r 300 at (3000, 4537));
// the slab also moved by a fraction of the sections' spacing and turned a quarter, and the bars at
// θ + 180°. The field is 1 within 420 mm of the web and 0 beyond: a web's own mean is 1, while no
// metre of slab lies within the 840 mm disc, so that the row is 1 only where the web is taken whole.
TEST(FieldStrip, TheWebBetweenTwoHolesIsItsOwnMeanWhereverTheSectionsFall) {
    const double pi = 3.14159265358979323846, bulge = std::tan(pi / 8.0);
    auto circle = [&](double x, double y, double r) {
        return std::vector<PolygonVertex>{{x + r, y, bulge}, {x, y + r, bulge}, {x - r, y, bulge}, {x, y - r, bulge}};
    };
    const struct {
        const char* name;
        std::vector<std::vector<PolygonVertex>> holes;
        Point2 web;
        std::vector<double> angles;
    } cases[] = {
        {"round", {circle(3500, 3400, 600), circle(2700, 2700, 300)}, {2950, 3050}, {-2.275, 0.0, 5.0, 90.0}},
        {"square", {Box(3000, 3100, 3600, 3700), Box(2500, 2400, 3100, 2900)}, {3050, 3000}, {-2.275, 0.0, 10.0}},
        {"edge", {circle(3000, 4537, 300)}, {3000, 4918}, {-2.275, 0.0, 3.0}},
    };
    const struct {
        double turn;
        Point2 move;
    } copies[] = {{0.0, {0.0, 0.0}}, {0.0, {13.7, -21.3}}, {90.0, {8000.0, 1234.5}}};
    for (const auto& c : cases)
        for (const auto& copy : copies) {
            const double cs = std::cos(copy.turn * pi / 180.0), sn = std::sin(copy.turn * pi / 180.0);
            auto place = [&](double x, double y) { return Point2{cs * x - sn * y + copy.move.x, sn * x + cs * y + copy.move.y}; };
            Slab slab;
            for (const Point2& p : std::vector<Point2>{{0, 0}, {6000, 0}, {6000, 5000}, {0, 5000}}) {
                const Point2 q = place(p.x, p.y);
                slab.outline.push_back(Vertex(q.x, q.y, EdgeSupport::SimplySupported));
            }
            for (const auto& hole : c.holes) {
                slab.holes.emplace_back();
                for (const PolygonVertex& v : hole) {
                    const Point2 q = place(v.x, v.y);
                    slab.holes.back().push_back({q.x, q.y, v.bulge});
                }
            }
            const Mesh mesh = MeshOf(slab, 100.0);
            const Point2 web = place(c.web.x, c.web.y);
            const auto nodal = Nodal(mesh, [&](Point2 p) { return std::hypot(p.x - web.x, p.y - web.y) <= 420.0 ? 1.0 : 0.0; });
            for (double angle : c.angles)
                for (double sense : {0.0, 180.0}) {
                    SCOPED_TRACE(testing::Message() << c.name << " holes turned " << copy.turn << "°, moved ("
                                                    << copy.move.x << ", " << copy.move.y << "), bars at " << angle + sense << "°");
                    const StripMean strip = LargestFieldStrip(mesh, nodal, {}, copy.turn + angle + sense);
                    ASSERT_TRUE(strip.found);
                    EXPECT_NEAR(strip.mean.design, 1.0, 1e-9);
                }
        }
}

// A 200 mm web between two square holes (x 3000…3600, y 3100…3700 and x 2500…3100, y 2400…2900)
// under 1 + 100·r^(-1/2) about the corner (3000, 3100) (r in mm): a section through the web t mm
// beside the corner reads 1 + (100/200)·∫ (t² + s²)^(-1/4) ds over 0…200, 15.14 as t → 0 and
// 14.54 at 1 mm, while a metre that passes the corner along the hole's side reads at most 9.94. The
// row stays there with a section a hair beside the corner (through a point load placed there), its
// peak at the corner's node taken over the corner's tiny elements only.
TEST(FieldStrip, AWebBesideAHoleCornerIsNotItsPeak) {
    const Point2 corner{3000, 3100};
    for (double beside : {0.0, 1e-4, 0.3, 7.0}) {
        Slab slab = Rectangle(6000, 5000, EdgeSupport::SimplySupported);
        slab.holes = {Box(3000, 3100, 3600, 3700), Box(2500, 2400, 3100, 2900)};
        if (beside > 0.0) slab.pointLoads.push_back({{corner.x + beside, 500.0}, 10.0});
        const Mesh mesh = MeshOf(slab, 150.0);
        const auto nodal = Nodal(mesh, [&](Point2 p) {
            return 1.0 + 100.0 * std::pow(std::max(std::hypot(p.x - corner.x, p.y - corner.y), 1e-3), -0.5);
        });
        for (double angle : {0.0, 180.0}) {
            SCOPED_TRACE(testing::Message() << "a section " << beside << " mm beside the corner, bars at " << angle << "°");
            const StripMean strip = LargestFieldStrip(mesh, nodal, {}, angle);
            ASSERT_TRUE(strip.found);
            EXPECT_GT(strip.mean.design, 0.99 * 14.54);
            EXPECT_LT(strip.mean.design, 1.02 * 15.14);
        }
    }
}

// A 300 mm web between a hole (x 1900…3400, y 3300…4000) and the edge that leaves the re-entrant
// corner (2000, 3000) of an L along x, under 1 + 100·r^(-1/2) about the corner (r in mm), bars along
// x. A section t mm beside the corner reads the web whole, 1 + (100/300)·∫ (t² + s²)^(-1/4) ds over
// 0…300, 12.55 as t → 0 (12.15 at 1 mm, 11.65 at 5 mm, 10.77 at 20 mm); the section through the
// corner runs down the L's other edge and reads the metre across the corner,
// 1 + 100·(2√700 + 2√300)/1000 = 9.76. The row is the web's beside the corner wherever the regular
// sections fall (the slab moved by parts of their spacing), at either bar sense.
TEST(FieldStrip, AWebEndingAtACornerIsReadBesideItWhereverTheSectionsFall) {
    for (const double shift : {0.0, 7.3, 17.3, 33.1}) {
        const Point2 corner{2000 + shift, 3000};
        Slab slab;
        for (const Point2 p : {Point2{0, 0}, Point2{2000, 0}, Point2{2000, 3000}, Point2{6000, 3000}, Point2{6000, 5000},
                               Point2{0, 5000}})
            slab.outline.push_back(Vertex(p.x + shift, p.y, EdgeSupport::SimplySupported));
        slab.holes = {Box(1900 + shift, 3300, 3400 + shift, 4000)};
        slab.thickness = 150.0;
        const Mesh mesh = MeshOf(slab, 300.0);
        const auto nodal = Nodal(mesh, [&](Point2 p) {
            return 1.0 + 100.0 * std::pow(std::max(std::hypot(p.x - corner.x, p.y - corner.y), 1e-3), -0.5);
        });
        for (double angle : {0.0, 180.0}) {
            SCOPED_TRACE(testing::Message() << "moved " << shift << " mm, bars at " << angle << "°");
            const StripMean strip = LargestFieldStrip(mesh, nodal, {{corner, {{0, -1}, {1, 0}}, true}}, angle);
            ASSERT_TRUE(strip.found);
            EXPECT_GT(strip.mean.design, 0.99 * 12.55);
            EXPECT_LT(strip.mean.design, 1.02 * 12.55);
        }
    }
}

// A hole 60 mm from the slab's edge (x 3200…3850, y 60…700) under 1 + 100·r^(-1/2) about its corner
// (3200, 60): the sliver between them is narrower than a slab is thick, no web. Taken whole 1 mm
// inside the hole's end it would read 1 + (100/60)·∫ (1 + s²)^(-1/4) ds over 0…60 ≈ 27; where it
// stays narrow along the bars (50 mm in) it reads at most 1 + (100/60)·∫ (50² + s²)^(-1/4) ds ≈ 13.7,
// and a metre through the corner along the edge about 8.7.
TEST(FieldStrip, ASliverBetweenAHoleAndTheEdgeIsNoWeb) {
    const Point2 corner{3200, 60};
    Slab slab = Rectangle(6000, 4000, EdgeSupport::SimplySupported);
    slab.holes = {Box(3200, 60, 3850, 700)};
    const Mesh mesh = MeshOf(slab, 150.0);
    const auto nodal = Nodal(mesh, [&](Point2 p) {
        return 1.0 + 100.0 * std::pow(std::max(std::hypot(p.x - corner.x, p.y - corner.y), 1e-3), -0.5);
    });
    for (double angle : {0.0, 180.0}) {
        SCOPED_TRACE(angle);
        const StripMean strip = LargestFieldStrip(mesh, nodal, {}, angle);
        ASSERT_TRUE(strip.found);
        EXPECT_LT(strip.mean.design, 16.0);
    }
}
