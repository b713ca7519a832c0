// The point of a slab whose deflection stands highest against the limit on its own span: a leg or
// a band that deflects less than the slab's largest but spans much less governs; a point where no
// line meets two supported edges takes the slab's own l0; and the search (a coarse fan of
// directions first) finds the same largest ratio as the fine fan at every node.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SlabFixtures.h"
#include "fea/Combinations.h"
#include "fea/GoverningDeflection.h"

namespace {

using namespace fea_test;

const EdgeSupport S = EdgeSupport::SimplySupported, F = EdgeSupport::Free;
const double kPi = 3.14159265358979323846;

// Table 3.3.2 of GB 50010-2002 for a floor slab.
double TableLimit(double l0) { return l0 / (l0 < 7000.0 ? 200.0 : l0 <= 9000.0 ? 250.0 : 300.0); }

Slab Outline(std::vector<OutlineVertex> vertices) {
    Slab slab;
    slab.outline = std::move(vertices);
    slab.thickness = 165.0;
    slab.uniformLoad[0] = 7.0;
    return slab;
}

// A panel of 4 × 4.5 m with a leg of 8 × 3 m; the least width 4500 (across the panel).
Slab PanelWithLeg() {
    return Outline({Vertex(0, 0, S), Vertex(12000, 0, S), Vertex(12000, 3000, S), Vertex(4000, 3000, S),
                    Vertex(4000, 4500, S), Vertex(0, 4500, S)});
}

// Every edge supported but the 2 × 2 m wing's on the right of a 6 m square.
Slab SquareWithWing() {
    return Outline({Vertex(0, 0, S), Vertex(6000, 0, S), Vertex(6000, 2000, F), Vertex(8000, 2000, F),
                    Vertex(8000, 4000, F), Vertex(6000, 4000, S), Vertex(6000, 6000, S), Vertex(0, 6000, S)});
}

// A field of hand values: those given at the nodes nearest the points, 0 elsewhere.
struct Peak {
    Point2 at;
    double w;
};
std::vector<double> Field(const Mesh& mesh, std::initializer_list<Peak> peaks, int& largest) {
    std::vector<double> w(mesh.nodes.size(), 0.0);
    double top = 0.0;
    for (const Peak& p : peaks) {
        const int node = NearestNode(mesh, p.at.x, p.at.y);
        w[std::size_t(node)] = p.w;
        if (p.w > top) top = p.w, largest = node;
    }
    return w;
}

// Hand ratios. The panel's 21.80 at (2000, 1500) spans 4500 (22.50; its chords to the leg's edges
// are longer, the least 4950 to the bottom edge at 45°): 0.969; the leg's 16.80 at (8000, 1500)
// spans 3000 (15.00): 1.120, which governs at 16.80/21.80 of the largest. The wing's tip at
// (7500, 3000) meets a free edge on one side of every line: the slab's own 6000 (30.00) holds there,
// 24.0/30.00 = 0.800 above the panel's 20.0 on its 6000 (0.667). Beside a corner, at (a, b) from its
// edges, the least chord is (a^⅔ + b^⅔)^{3/2}: 8.0 at about (500, 500), 1414 (7.07), gives 1.13.
TEST(GoverningDeflection, IsThePointOfTheLargestRatioOnItsOwnSpan) {
    auto corner = [](Point2 p) { return std::pow(std::pow(p.x, 2.0 / 3.0) + std::pow(p.y, 2.0 / 3.0), 1.5); };
    const struct {
        const char* name;
        Slab (*slab)();
        double slabSpan;
        std::initializer_list<Peak> peaks;
        Point2 governs;
        double share;
        bool found;
        double length;  // 0: across the corner at the origin
    } cases[] = {
        {"leg", PanelWithLeg, 4500, {{{2000, 1500}, 21.80}, {{8000, 1500}, 16.80}}, {8000, 1500}, 16.80 / 21.80, true, 3000},
        {"panel", PanelWithLeg, 4500, {{{2000, 1500}, 21.80}, {{8000, 1500}, 14.00}}, {2000, 1500}, 1.0, true, 4500},
        {"wing", SquareWithWing, 6000, {{{3000, 3000}, 20.0}, {{7500, 3000}, 24.0}}, {7500, 3000}, 1.0, false, 0},
        {"corner", SquareWithWing, 6000, {{{3000, 3000}, 25.0}, {{7500, 3000}, 12.0}, {{500, 500}, 8.0}}, {500, 500},
         8.0 / 25.0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Slab slab = c.slab();
        const Mesh mesh = MeshOf(slab, 250.0);
        int largest = -1;
        const std::vector<double> w = Field(mesh, c.peaks, largest);
        const GoverningPoint point = GoverningDeflection(slab, mesh, w, largest, c.slabSpan, TableLimit);
        ASSERT_GE(point.node, 0);
        EXPECT_EQ(point.node, NearestNode(mesh, c.governs.x, c.governs.y));
        EXPECT_DOUBLE_EQ(point.share, c.share);
        EXPECT_EQ(point.span.found, c.found);
        if (c.found) {
            EXPECT_NEAR(point.span.length, c.length > 0.0 ? c.length : corner(mesh.nodes[std::size_t(point.node)]), 0.5);
        }
    }
}

// Without a rule or a slab's l0 the largest deflection governs, as before; nothing governs a way
// the slab does not deflect.
TEST(GoverningDeflection, FallsBackToTheLargestDeflection) {
    const Slab slab = PanelWithLeg();
    const Mesh mesh = MeshOf(slab, 250.0);
    int largest = -1;
    const std::vector<double> w = Field(mesh, {{{2000, 2250}, 21.80}, {{8000, 1500}, 16.80}}, largest);
    EXPECT_EQ(GoverningDeflection(slab, mesh, w, largest, 4500, nullptr).node, largest);
    EXPECT_EQ(GoverningDeflection(slab, mesh, w, largest, 0.0, TableLimit).node, largest);
    EXPECT_EQ(GoverningDeflection(slab, mesh, std::vector<double>(mesh.nodes.size(), 0.0), 0, 4500, TableLimit).node, -1);
}

// The largest characteristic deflection at each node of a plate analysis (G + Q of the dead case).
std::vector<double> PlateField(const PlateAnalysis& analysis, int& largest) {
    std::vector<double> w = analysis.cases[int(Action::Dead)].w;
    largest = 0;
    for (int n = 0; n < static_cast<int>(w.size()); ++n)
        if (w[std::size_t(n)] > w[std::size_t(largest)]) largest = n;
    return w;
}

// The leg of the panel with a leg deflects as a long simply supported plate 3 m wide: at its
// middle, 4 m from the panel and from its end, within 3 % of Navier's series for a 3 × 8 m plate's
// centre (the panel's own largest deflection is not the one that governs).
TEST(GoverningDeflection, InTheLegAsPlateTheoryHasIt) {
    const Slab slab = PanelWithLeg();
    const PlateAnalysis analysis = AnalyseAt(slab, 200.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    int largest = -1;
    const std::vector<double> w = PlateField(analysis, largest);
    EXPECT_LT(analysis.mesh.nodes[std::size_t(largest)].x, 4000.0);
    const GoverningPoint point = GoverningDeflection(slab, analysis.mesh, w, largest, 4500, TableLimit);
    const Point2 at = analysis.mesh.nodes[std::size_t(point.node)];
    EXPECT_GT(at.x, 6000.0);
    EXPECT_NEAR(at.y, 1500.0, 300.0);
    EXPECT_NEAR(point.span.length, 3000.0, 1.0);
    EXPECT_GT(point.ratio, w[std::size_t(largest)] / TableLimit(4500.0));

    // w = Σ 16q/(π⁶ D) sin(mπx/a) sin(nπy/b) / (m n (m²/a² + n²/b²)²), m, n odd, at the point.
    const double q = 7.0e-3, a = 8000.0, b = 3000.0;
    const double d = 2.80e4 * std::pow(165.0, 3) / (12.0 * (1.0 - 0.2 * 0.2));
    double navier = 0.0;
    for (int m = 1; m < 200; m += 2)
        for (int n = 1; n < 200; n += 2) {
            const double k = m * m / (a * a) + n * n / (b * b);
            navier += std::sin(m * kPi * (at.x - 4000.0) / a) * std::sin(n * kPi * at.y / b) / (m * n * k * k);
        }
    navier *= 16.0 * q / (std::pow(kPi, 6) * d);
    EXPECT_GT(w[std::size_t(point.node)] / navier, 1.0);
    EXPECT_LT(w[std::size_t(point.node)] / navier, 1.05);
}

// The search finds the largest ratio that the fine fan of directions gives at every node, over
// slabs whose governing point lies off their largest deflection: an L with equal legs, a T beside
// its stem, a U's base.
TEST(GoverningDeflection, FindsTheLargestRatioOverEveryNode) {
    const struct {
        const char* name;
        Slab slab;
        double slabSpan;
    } cases[] = {
        {"equalL", Outline({Vertex(0, 0, S), Vertex(6000, 0, S), Vertex(6000, 2500, S), Vertex(2500, 2500, S),
                            Vertex(2500, 6000, S), Vertex(0, 6000, S)}),
         6000},
        {"T", Outline({Vertex(0, 0, S), Vertex(9000, 0, S), Vertex(9000, 3000, S), Vertex(6000, 3000, S),
                       Vertex(6000, 7000, S), Vertex(3000, 7000, S), Vertex(3000, 3000, S), Vertex(0, 3000, S)}),
         7000},
        {"U", Outline({Vertex(0, 0, S), Vertex(9000, 0, S), Vertex(9000, 6000, S), Vertex(6000, 6000, S),
                       Vertex(6000, 3000, S), Vertex(3000, 3000, S), Vertex(3000, 6000, S), Vertex(0, 6000, S)}),
         6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlateAnalysis analysis = AnalyseAt(c.slab, 500.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        int largest = -1;
        const std::vector<double> w = PlateField(analysis, largest);
        double best = 0.0;
        for (int n = 0; n < static_cast<int>(w.size()); ++n) {
            if (!(w[std::size_t(n)] > 0.0)) continue;
            const SupportedSpan span = LeastSupportedSpan(c.slab, JustInside(analysis.mesh, n));
            best = std::max(best, w[std::size_t(n)] / TableLimit(span.found ? std::min(span.length, c.slabSpan) : c.slabSpan));
        }
        const GoverningPoint point = GoverningDeflection(c.slab, analysis.mesh, w, largest, c.slabSpan, TableLimit);
        EXPECT_NEAR(point.ratio, best, best * 1e-12);
        EXPECT_NE(point.node, largest);
    }
}

}  // namespace
