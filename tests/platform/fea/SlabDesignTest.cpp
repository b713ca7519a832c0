// The reinforcement rows of a solved slab: which moment each row takes, where, and what follows
// from it, against plate theory and the design formulas by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SlabFixtures.h"
#include "fea/Serviceability.h"
#include "fea/SlabDesign.h"

namespace {

using namespace fea_test;

const double kA = 4000.0;  // mm
const double kG = 5.0;     // kN/m², dead load only: 1.35·G governs the design

// A clamped 4 m square slab, 150 mm thick.
struct ClampedSquare : testing::Test {
    void SetUp() override {
        slab = Rectangle(kA, kA, EdgeSupport::Fixed);
        slab.thickness = 150.0;
        slab.uniformLoad[0] = kG;
        for (const auto& [x, y] : {std::pair{kA / 2, 0.0}, {kA, kA / 2}, {kA / 2, kA}, {0.0, kA / 2}, {kA / 2, kA / 2}}) {
            PointLoad probe;  // nothing, for nodes where the moments are largest
            probe.at = {x, y};
            slab.pointLoads.push_back(probe);
        }
        analysis = AnalyseAt(slab, 200.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        settings.section.thickness = 150.0;
    }
    Slab slab;
    PlateAnalysis analysis;
    DesignSettings settings;
};

// A slab 2 m × 12 m clamped all round bends as a one-way slab over its middle: the moment across
// it is q·L²/24 at mid-span and −q·L²/12 at the long edges, along a long stretch (plate theory:
// 0.0417 and −0.0833 for b/a = ∞, 0.0415 and −0.0829 for b/a = 2). A strip a metre wide there
// takes just these, within 1 % and (at the edges, where the elements' moments are averaged over
// one side only) 2 % at 100 mm elements.
TEST(DesignRows, TakeTheMeanOverAStripOfAMetre) {
    const double span = 2000.0, length = 12000.0;
    Slab slab = Rectangle(length, span, EdgeSupport::Fixed);
    slab.thickness = 120.0;
    slab.uniformLoad[0] = kG;
    const PlateAnalysis analysis = AnalyseAt(slab, 100.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    DesignSettings settings;
    settings.barAngle = 90.0;  // direction 1 across the span
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    ASSERT_EQ(design.rows.size(), 8u);
    const double ql2 = kG * span * span * 1e-6;  // kN·m/m
    const DesignRow& bottom = design.rows[0];
    EXPECT_NEAR(bottom.characteristic, ql2 / 24.0, 0.01 * ql2 / 24.0);
    EXPECT_NEAR(bottom.moment, 1.35 * bottom.characteristic, 1e-9);
    EXPECT_NEAR(bottom.at.y, span / 2.0, span / 10.0);
    // The long edges, 0 (y = 0) and 2 (y = span): bars across them, the strip on the edge.
    for (int k : {0, 2}) {
        const DesignRow& row = design.rows[2 + k];
        EXPECT_FALSE(row.bottom);
        EXPECT_NEAR(row.characteristic, ql2 / 12.0, 0.02 * ql2 / 12.0) << "edge " << k;
        EXPECT_NEAR(row.at.y, k == 0 ? 0.0 : span, 1e-6) << "edge " << k;
        EXPECT_NEAR(std::fabs(std::sin(row.barAngle * 3.14159265358979 / 180.0)), 1.0, 1e-9) << "edge " << k;
    }
}

// Peaks at a re-entrant corner and beside an opening grow as the mesh is refined; the strips' means
// do not: an L-shaped slab (a 6 m square less a 3 m corner) and a 6 m × 4 m slab with a 1 m opening
// in its middle, free or simply supported, design alike at 500 and at 250 mm.
TEST(DesignRows, ConvergeAsTheMeshIsRefined) {
    const EdgeSupport s = EdgeSupport::SimplySupported;
    Slab l = LShape(s);
    std::vector<std::pair<const char*, Slab>> slabs = {{"L-shaped", l}};
    for (EdgeSupport hole : {EdgeSupport::Free, EdgeSupport::SimplySupported}) {
        Slab opening = Rectangle(6000, 4000, s);
        opening.holes.push_back({{2500, 1500, 0}, {3500, 1500, 0}, {3500, 2500, 0}, {2500, 2500, 0}});
        opening.holeSupports.push_back(hole);
        slabs.emplace_back(hole == EdgeSupport::Free ? "free opening" : "supported opening", opening);
    }
    for (auto& [name, slab] : slabs) {
        slab.thickness = 120.0;
        slab.uniformLoad[0] = 7.0, slab.uniformLoad[1] = 4.0;
        DesignSettings settings;
        settings.section.thickness = 120.0;
        std::vector<SlabDesign> designs;
        for (double size : {500.0, 250.0}) {
            const PlateAnalysis analysis = AnalyseAt(slab, size);
            ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << name << ": " << analysis.message;
            designs.push_back(DesignSlab(slab, analysis, settings));
        }
        ASSERT_EQ(designs[0].rows.size(), designs[1].rows.size());
        for (std::size_t r = 0; r < designs[0].rows.size(); ++r) {
            // A re-entrant corner's row needs finer elements (AReentrantCornerGetsTopBarsAcrossItsBisector),
            // and so do the L's top rows, whose strips run past its corner and take its peak
            // (TopRowsBesideAReentrantCornerConverge).
            const DesignRow& row = designs[0].rows[r];
            if (row.corner >= 0 || (std::string(name) == "L-shaped" && row.place == RowPlace::Field && !row.bottom))
                continue;
            const double coarse = designs[0].rows[r].moment, fine = designs[1].rows[r].moment;
            EXPECT_NEAR(coarse, fine, 0.03 * fine) << name << ", row " << r;
            EXPECT_EQ(designs[1].rows[r].status, RowStatus::Designed) << name << ", row " << r;
        }
    }
}

// An L-shaped slab (a 6 m square less a 3 m corner), simply supported, 120 mm, 7 kN/m² dead
// (design load 1.35 · 7 = 9.45 kN/m²): its one re-entrant corner, vertex 3 at (3000, 3000), gets a
// row of top bars across the bisector (into the slab along (−1, −1)/√2, so the bars run at −45°).
// The hogging there, averaged over the first metre of the bisector, is about 12 kN·m/m by an
// independent plate model; the row takes it within 10 % at 250 and at 125 mm elements, the two
// within 3 %, whichever way the outline runs. A convex outline has no such row.
TEST(DesignRows, AReentrantCornerGetsTopBarsAcrossItsBisector) {
    const EdgeSupport s = EdgeSupport::SimplySupported;
    Slab l = LShape(s);
    l.thickness = 120.0;
    l.uniformLoad[0] = 7.0;
    DesignSettings settings;
    settings.section.thickness = 120.0;
    for (bool clockwise : {false, true}) {
        std::vector<double> moments;
        for (double size : {250.0, 125.0}) {
            SCOPED_TRACE(testing::Message() << (clockwise ? "clockwise, " : "counter-clockwise, ") << size);
            Slab slab = l;
            if (clockwise) std::reverse(slab.outline.begin(), slab.outline.end());
            const PlateAnalysis analysis = AnalyseAt(slab, size);
            ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
            const SlabDesign design = DesignSlab(slab, analysis, settings);
            ASSERT_EQ(design.rows.size(), 2u + 6u + 1u + 2u);
            const DesignRow& corner = design.rows[2 + 6];
            EXPECT_EQ(corner.place, RowPlace::Corner);
            EXPECT_EQ(corner.hole, -1);
            EXPECT_EQ(corner.corner, clockwise ? 2 : 3);
            EXPECT_FALSE(corner.bottom);
            EXPECT_NEAR(std::remainder(corner.barAngle - 135.0, 180.0), 0.0, 1e-9);
            EXPECT_NEAR(corner.moment, 12.0, 0.1 * 12.0);
            // The strip's middle half a metre from the corner along the bisector.
            EXPECT_NEAR(corner.at.x, 3000.0 - 500.0 / std::sqrt(2.0), 1e-6);
            EXPECT_NEAR(corner.at.y, 3000.0 - 500.0 / std::sqrt(2.0), 1e-6);
            EXPECT_EQ(corner.status, RowStatus::Designed);
            EXPECT_EQ(corner.deflection, design.longTermDeflection);
            for (std::size_t r = 0; r < design.rows.size(); ++r)
                EXPECT_EQ(design.rows[r].corner, r == 2 + 6 ? corner.corner : -1);
            moments.push_back(corner.moment);
        }
        EXPECT_NEAR(moments[0], moments[1], 0.03 * moments[1]);
    }
    Slab square = Rectangle(6000, 6000, s);
    square.thickness = 120.0;
    square.uniformLoad[0] = 7.0;
    const PlateAnalysis analysis = AnalysePlate(square, MeshOptions{});
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    EXPECT_EQ(DesignSlab(square, analysis, settings).rows.size(), 2u + 4u + 2u);
}

// The default run (500 mm elements, graded toward corners) of two slabs, simply supported, 120 mm,
// 7 kN/m² dead (4 and the self weight) and 4 kN/m² live, drawn from two vertices each way round:
// every row is the same whatever the order (the edges' rows follow their edges), and none falls
// more than 2 % below the engine's own converged values (uniform elements of 100, 50, 35 and 25
// mm give 17.31, 17.38, 17.31, 17.26 at the L's re-entrant corner; 30.57, 30.73, 30.86, 30.93 in
// X beside the opening, 30.64, 31.01, 30.95, 30.86 in Y), nor below 0.98 times 17.14 and 30.50.
TEST(DesignRows, OneAnswerWhateverTheDrawingOrder) {
    const EdgeSupport s = EdgeSupport::SimplySupported;
    Slab l = LShape(s);
    Slab opening = Rectangle(6000, 6000, s);
    opening.poisson = 0.2;
    opening.holes.push_back({{2000, 2000, 0}, {4000, 2000, 0}, {4000, 4000, 0}, {2000, 4000, 0}});
    struct Case {
        const char* name;
        Slab slab;
        std::vector<std::pair<int, double>> least;  // row (of the slab as given), least moment
    };
    const Case cases[] = {{"L-shaped", l, {{8, 17.14}}}, {"opening", opening, {{0, 30.50}, {1, 30.50}}}};
    for (const Case& c : cases) {
        std::vector<double> reference;
        for (int start : {0, 1})
            for (bool clockwise : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << " from " << start << (clockwise ? " clockwise" : ""));
                Slab slab = c.slab;
                slab.thickness = 120.0;
                slab.uniformLoad[0] = 7.0, slab.uniformLoad[1] = 4.0;
                const int n = static_cast<int>(slab.outline.size());
                // Vertex i of the slab as given is vertex at[i] of the one drawn; edge i its edge edgeAt[i].
                std::vector<int> at(n), edgeAt(n);
                std::vector<OutlineVertex> drawn(n);
                for (int i = 0; i < n; ++i) {
                    at[i] = clockwise ? (start - i + n) % n : (i - start + n) % n;
                    drawn[at[i]] = slab.outline[i];
                }
                for (int i = 0; i < n; ++i) edgeAt[i] = clockwise ? (at[(i + 1) % n]) : at[i];
                if (clockwise) {
                    for (int i = 0; i < n; ++i) drawn[edgeAt[i]].support = slab.outline[i].support;
                }
                slab.outline = drawn;
                for (auto& hole : slab.holes)
                    if (clockwise) std::reverse(hole.begin(), hole.end());
                DesignSettings settings;
                settings.section.thickness = 120.0;
                const PlateAnalysis analysis = AnalysePlate(slab, MeshOptions{});
                ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
                const SlabDesign design = DesignSlab(slab, analysis, settings);
                ASSERT_EQ(design.rows.size(), c.slab.outline.size() + (c.slab.holes.empty() ? 3u : 2u) + 2u);
                // The rows in the order of the slab as given.
                std::vector<double> moments = {design.rows[0].moment, design.rows[1].moment};
                for (int i = 0; i < n; ++i) moments.push_back(design.rows[2 + edgeAt[i]].moment);
                for (std::size_t r = 2 + n; r < design.rows.size(); ++r) moments.push_back(design.rows[r].moment);
                if (reference.empty()) reference = moments;
                for (std::size_t r = 0; r < moments.size(); ++r) EXPECT_NEAR(moments[r], reference[r], 1e-9) << "row " << r;
                for (const auto& [row, least] : c.least) EXPECT_GE(moments[row], 0.98 * least) << "row " << row;
            }
    }
}

// A cantilevered slab, 6 m × 1.5 m fixed along a long edge and free elsewhere, 150 mm, 7.75 kN/m²
// dead and 4 live: its deflection comes from the root, whose top row (q·l²/2 = 13.2 kN·m/m of
// G + Q) gives the stiffness; every row carries that deflection, and l0 is twice the projection,
// 3000 mm. A slab on supports round it keeps l0 0 (its short dimension).
TEST(DesignRows, ACantileverTakesTheStiffnessOfItsRoot) {
    Slab slab = Rectangle(6000, 1500, EdgeSupport::Free);
    slab.outline[0].support = EdgeSupport::Fixed;
    slab.poisson = 0.2;
    slab.thickness = 150.0;
    slab.uniformLoad[0] = 7.75, slab.uniformLoad[1] = 4.0;
    const PlateAnalysis analysis = AnalyseAt(slab, 250.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    DesignSettings settings;
    settings.section.thickness = 150.0;
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    EXPECT_NEAR(design.cantileverSpan, 3000.0, 1e-9);
    const DesignRow& root = design.rows[2];
    EXPECT_NEAR(root.characteristic, 11.75 * 1.5 * 1.5 / 2.0, 0.03 * 13.2);
    const double wk = analysis.cases[0].w[design.deflectionNode] + analysis.cases[1].w[design.deflectionNode];
    const double d = slab.elasticModulus * std::pow(150.0, 3) / (12.0 * (1.0 - 0.04));
    const double b = LongTermStiffness(root.characteristic, root.quasiPermanent,
                                       ShortTermStiffness(root.characteristic, root.bars.area, settings.section), 2.0);
    EXPECT_NEAR(design.longTermDeflection, wk * d * 1000.0 / b, 1e-9 * design.longTermDeflection);
    // Nothing rises: the top field rows carry no upward deflection.
    EXPECT_EQ(design.upwardDeflection, 0.0);
    for (const DesignRow& row : design.rows)
        EXPECT_EQ(row.deflection, row.place == RowPlace::Field && !row.bottom ? 0.0 : design.longTermDeflection);

    // The same loads upward: the tip rises, and the root sags, its bottom face in tension: the
    // upward deflection takes the stiffness of the bottom row of the largest moment (the one across
    // the root), as the downward one took the root's top row: alike within a few per cent.
    Slab lifted = slab;
    lifted.uniformLoad[0] = -7.75, lifted.uniformLoad[1] = -4.0;
    const PlateAnalysis rising = AnalyseAt(lifted, 250.0);
    ASSERT_EQ(rising.status, AnalysisStatus::Solved) << rising.message;
    const SlabDesign up = DesignSlab(lifted, rising, settings);
    const DesignRow& across = up.rows[0].characteristic > up.rows[1].characteristic ? up.rows[0] : up.rows[1];
    EXPECT_NEAR(across.characteristic, 11.75 * 1.5 * 1.5 / 2.0, 0.03 * 13.2);
    double rise = 0.0;
    for (const NodalResults& action : rising.cases) rise -= action.w[up.upwardNode];
    const double bottom = LongTermStiffness(across.characteristic, across.quasiPermanent,
                                            ShortTermStiffness(across.characteristic, across.bars.area, settings.section), 2.0);
    EXPECT_NEAR(up.upwardDeflection, rise * d * 1000.0 / bottom, 1e-9 * up.upwardDeflection);
    EXPECT_NEAR(up.upwardDeflection, design.longTermDeflection, 0.05 * design.longTermDeflection);
    EXPECT_EQ(up.longTermDeflection, 0.0);
    for (const DesignRow& row : up.rows)
        EXPECT_EQ(row.deflection, row.place == RowPlace::Field && row.bottom ? 0.0 : up.upwardDeflection);

    Slab supported = slab;
    supported.outline[2].support = EdgeSupport::SimplySupported;
    const PlateAnalysis both = AnalyseAt(supported, 250.0);
    ASSERT_EQ(both.status, AnalysisStatus::Solved) << both.message;
    EXPECT_EQ(DesignSlab(supported, both, settings).cantileverSpan, 0.0);
}

TEST_F(ClampedSquare, RowsFollowTheSettings) {
    settings.negativeAdjustment = 0.8;
    settings.topAreaFactor = 1.5;
    settings.leastDiameter = 10.0;
    settings.crackLimit = 0.1;
    const SlabDesign plain = DesignSlab(slab, analysis, DesignSettings{});
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    const DesignRow& row = design.rows[2];
    EXPECT_NEAR(row.moment, 0.8 * plain.rows[2].moment, 1e-9);
    // An edge's bars in the outer layer, at their own depth.
    EXPECT_EQ(row.below, 0.0);
    const SlabSection own = LayerSection(settings.section, 0.0, row.bars.diameter);
    EXPECT_NEAR(row.strip.area, 1.5 * DesignStrip(row.moment, own, 1.0).area, 1e-9);
    EXPECT_GE(row.bars.diameter, 10.0);
    EXPECT_GE(row.bars.area, row.strip.area);
    EXPECT_LE(row.crackWidth, 0.1);
    EXPECT_EQ(row.status, RowStatus::Designed);
    EXPECT_NEAR(row.crackWidth, CrackWidth(row.characteristic, row.bars.diameter, row.bars.area, own), 1e-12);
    EXPECT_NEAR(RowCrackWidth(row, settings.section, 12.0, 150.0),
                CrackWidth(row.characteristic, 12.0, BarArea(12.0, 150.0), LayerSection(settings.section, 0.0, 12.0)), 1e-12);
}

// A moment adjustment below 1.0 lowers the bars, not the moments the slab carries in service: the
// crack widths and the stiffness keep the elastic characteristic and quasi-permanent moments. The
// square's bottom rows designed at half their moment keep the crack width of those moments on the
// bars chosen, and the deflection with them; an adjustment above 1.0 raises them all.
TEST_F(ClampedSquare, AdjustmentsBelowOneLeaveTheServiceMoments) {
    const SlabDesign plain = DesignSlab(slab, analysis, settings);
    for (double adjustment : {0.5, 1.2}) {
        DesignSettings adjusted = settings;
        adjusted.positiveAdjustment = adjustment;
        adjusted.negativeAdjustment = adjustment;
        const SlabDesign design = DesignSlab(slab, analysis, adjusted);
        const double service = std::max(adjustment, 1.0);
        for (std::size_t r = 0; r < design.rows.size(); ++r) {
            const DesignRow &row = design.rows[r], &own = plain.rows[r];
            EXPECT_NEAR(row.moment, adjustment * own.moment, 1e-9) << adjustment << " row " << r;
            EXPECT_NEAR(row.characteristic, service * own.characteristic, 1e-9) << adjustment << " row " << r;
            EXPECT_NEAR(row.quasiPermanent, service * own.quasiPermanent, 1e-9) << adjustment << " row " << r;
        }
        for (int r = 0; r < 2; ++r) {
            const DesignRow& row = design.rows[r];
            const SlabSection layer = LayerSection(settings.section, row.below, row.bars.diameter);
            EXPECT_NEAR(row.crackWidth, CrackWidth(service * plain.rows[r].characteristic, row.bars.diameter, row.bars.area, layer),
                        1e-12) << adjustment << " row " << r;
        }
    }
}

// Long-term deflection: the largest deflection under G + Q (plate theory: 0.00126·q·a⁴/D at the
// centre) times D·1000/B of the row's section, in its layer.
TEST_F(ClampedSquare, DeflectionIsTheElasticOneScaledByTheLongTermStiffness) {
    settings.deflectionAdjustment = 1.2;
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    const double d = slab.elasticModulus * std::pow(150.0, 3) / (12.0 * (1.0 - 0.09));
    const double wk = 0.00126 * kG * 1e-3 * std::pow(kA, 4) / d;
    EXPECT_NEAR(analysis.mesh.nodes[design.deflectionNode].x, kA / 2, 1e-6);
    EXPECT_NEAR(analysis.mesh.nodes[design.deflectionNode].y, kA / 2, 1e-6);
    for (int r = 0; r < 2; ++r) {
        const DesignRow& row = design.rows[r];
        const SlabSection layer = LayerSection(settings.section, row.below, row.bars.diameter);
        const double b = LongTermStiffness(row.characteristic, row.quasiPermanent,
                                           ShortTermStiffness(row.characteristic, row.bars.area, layer), 2.4);
        EXPECT_NEAR(row.deflection, wk * d * 1000.0 / b, 0.01 * row.deflection) << "row " << r;
    }
    // Nothing rises: the top field rows carry no upward deflection, the others the downward one.
    EXPECT_EQ(design.upwardNode, -1);
    for (std::size_t r = 2; r < design.rows.size(); ++r) {
        const DesignRow& row = design.rows[r];
        EXPECT_EQ(row.deflection, row.place == RowPlace::Field ? 0.0 : design.longTermDeflection) << "row " << r;
    }
}

// Navier's series for a simply supported a × b plate under q (kN/m², lengths in m): Mx at x,
// averaged over y from y1 to y2 (the strip of a section across the x bars), kN·m/m.
//   Mx = Σ 16q/(π⁴ m n (m²/a² + n²/b²)²) · (m²/a² + ν n²/b²) · sin(mπx/a) sin(nπy/b), m, n odd;
//   the strip mean of sin(nπy/b) is (cos(nπy1/b) − cos(nπy2/b)) · b / (nπ (y2 − y1)).
double NavierStripMx(double q, double a, double b, double nu, double x, double y1, double y2) {
    const double pi = 3.14159265358979323846;
    double sum = 0.0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            const double k = m * m / (a * a) + n * n / (b * b);
            const double mean = y2 > y1 ? (std::cos(n * pi * y1 / b) - std::cos(n * pi * y2 / b)) * b / (n * pi * (y2 - y1))
                                        : std::sin(n * pi * y1 / b);
            sum += 16.0 / (std::pow(pi, 4) * m * n * k * k) * (m * m / (a * a) + nu * n * n / (b * b)) *
                   std::sin(m * pi * x / a) * mean;
        }
    return q * sum;
}

bool TopField(const DesignRow& row) { return row.place == RowPlace::Field && !row.bottom; }
bool BottomField(const DesignRow& row) { return row.place == RowPlace::Field && row.bottom; }

// A 6 m square, simply supported, 140 mm, ν = 0.2, under a net upward load of 17 kN/m² (dead):
// it hogs as the same square sags under a downward load. The top rows of both directions take the
// mean over the middle metre of the centre's section, 1.35 · 17 · 1.576 = 36.2 kN·m/m by Navier's
// series (the centre's own 0.0442·q·a², Timoshenko's 0.0479 at ν = 0.3 scaled by (1 + 0.2)/(1 + 0.3),
// less 1.2 % over the metre), within 1 % at 250 mm elements, about the middle. Nothing goes down: the bottom rows take
// no deflection; the top rows take the upward one, the elastic 0.00406·q·a⁴/D scaled by D/B of
// their own section, each in its layer (at 120 mm the inner layer would hold no bars).
TEST(DesignRows, AnUpwardLoadDesignsTheTopFaceAndTheUpwardDeflection) {
    const double a = 6000.0, q = 17.0;
    // The series itself against Timoshenko's table at ν = 0.3.
    EXPECT_NEAR(NavierStripMx(1.0, 1.0, 1.0, 0.3, 0.5, 0.5, 0.5), 0.0479, 0.0005);
    EXPECT_NEAR(NavierStripMx(1.0, 1.0, 1.0, 0.2, 0.5, 0.5, 0.5), 0.0479 * 1.2 / 1.3, 0.0005);
    Slab slab = Rectangle(a, a, EdgeSupport::SimplySupported);
    slab.poisson = 0.2;
    slab.thickness = 140.0;
    slab.uniformLoad[0] = -q;
    const PlateAnalysis analysis = AnalyseAt(slab, 250.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    DesignSettings settings;
    settings.section.thickness = 140.0;
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    ASSERT_EQ(design.rows.size(), 2u + 4u + 2u);
    const double expected = 1.35 * NavierStripMx(q, 6.0, 6.0, 0.2, 3.0, 2.5, 3.5);
    for (std::size_t r : {6u, 7u}) {
        const DesignRow& row = design.rows[r];
        ASSERT_TRUE(TopField(row));
        EXPECT_EQ(row.direction, int(r) - 6);
        EXPECT_NEAR(row.moment, expected, 0.01 * expected) << "row " << r;
        EXPECT_NEAR(row.characteristic, row.moment / 1.35, 1e-9 * row.moment);
        EXPECT_LT(std::hypot(row.at.x - a / 2, row.at.y - a / 2), 500.0);
        EXPECT_EQ(row.status, RowStatus::Designed);
        EXPECT_GT(row.crackWidth, 0.0);
    }
    // Upward: the largest rise at the centre, as the series' 0.00406·q·a⁴/D.
    const double d = FlexuralRigidity(slab);
    ASSERT_GE(design.upwardNode, 0);
    const double rise = -analysis.cases[static_cast<int>(Action::DeadUpward)].w[design.upwardNode];
    EXPECT_NEAR(rise, 0.00406 * q * 1e-3 * std::pow(a, 4) / d, 0.01 * rise);
    double upward = 0.0;
    for (const DesignRow& row : design.rows) {
        if (BottomField(row)) {
            EXPECT_EQ(row.deflection, 0.0);
        } else if (TopField(row)) {
            const SlabSection layer = LayerSection(settings.section, row.below, row.bars.diameter);
            const double b = LongTermStiffness(row.characteristic, row.quasiPermanent,
                                               ShortTermStiffness(row.characteristic, row.bars.area, layer), 2.0);
            EXPECT_NEAR(row.deflection, rise * d * 1000.0 / b, 1e-9 * row.deflection);
            upward = std::max(upward, row.deflection);
        }
    }
    EXPECT_EQ(design.longTermDeflection, 0.0);
    EXPECT_EQ(design.upwardDeflection, upward);
    for (const DesignRow& row : design.rows)
        EXPECT_EQ(row.deflection, row.place == RowPlace::Field ? row.deflection : upward);
}

// An upward deflection of a few ten-millionths of the downward one, as the solve's round-off leaves
// at a node beside a fixed corner in one frame of a slab and not in its twin, is no uplift: nothing
// rises and no upward deflection is checked (one frame printed an uplift of 0.0000 mm). A
// thousandth of it is an uplift.
TEST(DesignRows, RoundOffIsNoUplift) {
    Slab slab = Rectangle(6000.0, 6000.0, EdgeSupport::Fixed);
    slab.thickness = 150.0;
    slab.uniformLoad[0] = 5.0, slab.uniformLoad[1] = 2.0;
    const PlateAnalysis solved = AnalyseAt(slab, 500.0);
    ASSERT_EQ(solved.status, AnalysisStatus::Solved) << solved.message;
    DesignSettings settings;
    settings.section.thickness = 150.0;
    const int node = NearestNode(solved.mesh, 300.0, 300.0);
    double largest = 0.0;
    for (std::size_t n = 0; n < solved.mesh.nodes.size(); ++n)
        largest = std::max(largest, solved.cases[int(Action::Dead)].w[n] + solved.cases[int(Action::Live)].w[n]);
    for (const auto& [part, rises] : {std::pair{5e-7, false}, std::pair{1e-3, true}}) {
        PlateAnalysis analysis = solved;
        for (NodalResults& action : analysis.cases) action.w[std::size_t(node)] = 0.0;
        analysis.cases[int(Action::Dead)].w[std::size_t(node)] = -part * largest;
        const SlabDesign design = DesignSlab(slab, analysis, settings);
        EXPECT_EQ(design.upwardNode, rises ? node : -1) << part;
        EXPECT_EQ(design.upwardDeflection > 0.0, rises) << part;
        EXPECT_GT(design.longTermDeflection, 0.0) << part;
    }
}

// A load upward is designed as the same load downward, faces swapped: under a uniform load, a point
// load of 100 kN at the centre or a line load of 50 kN/m across the middle (dead, the self weight
// left out), the top rows under the load upward are the bottom rows under it downward and the
// other way round, the edges' rows the same, and the upward deflection the downward one.
TEST(DesignRows, ALoadUpwardIsDesignedAsTheSameLoadDownward) {
    struct Case {
        const char* name;
        void (*load)(Slab&, double sign);
    };
    const Case cases[] = {
        {"uniform", [](Slab& s, double sign) { s.uniformLoad[0] = sign * 10.0; }},
        {"point", [](Slab& s, double sign) { s.pointLoads.push_back({{3000.0, 3000.0}, sign * 100.0, LoadCase::Dead}); }},
        {"line",
         [](Slab& s, double sign) {
             LineLoad line;
             line.start = {1000.0, 3000.0}, line.end = {5000.0, 3000.0};
             line.value1 = line.value2 = sign * 50.0;
             s.lineLoads.push_back(line);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlabDesign designs[2];
        for (int up = 0; up < 2; ++up) {
            Slab slab = Rectangle(6000.0, 6000.0, EdgeSupport::SimplySupported);
            slab.poisson = 0.2;
            slab.thickness = 200.0;
            c.load(slab, up ? -1.0 : 1.0);
            const PlateAnalysis analysis = AnalysePlate(slab, MeshOptions{});
            ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
            DesignSettings settings;
            settings.section.thickness = 200.0;
            designs[up] = DesignSlab(slab, analysis, settings);
        }
        const SlabDesign &down = designs[0], &up = designs[1];
        ASSERT_EQ(down.rows.size(), 8u);
        ASSERT_EQ(up.rows.size(), 8u);
        for (std::size_t r = 0; r < 8; ++r) {
            // The mirror row: bottom row d ↔ top row 6 + d; an edge's row itself.
            const std::size_t m = r < 2 ? 6 + r : r >= 6 ? r - 6 : r;
            const DesignRow &a = down.rows[r], &b = up.rows[m];
            EXPECT_NEAR(a.moment, b.moment, 1e-9 * std::max(a.moment, 1.0)) << "row " << r;
            EXPECT_NEAR(a.characteristic, b.characteristic, 1e-9 * std::max(a.characteristic, 1.0)) << "row " << r;
            EXPECT_EQ(a.bars.diameter, b.bars.diameter) << "row " << r;
            EXPECT_EQ(a.bars.spacing, b.bars.spacing) << "row " << r;
            EXPECT_NEAR(a.crackWidth, b.crackWidth, 1e-9) << "row " << r;
            EXPECT_NEAR(a.deflection, b.deflection, 1e-9 * std::max(a.deflection, 1.0)) << "row " << r;
        }
        EXPECT_GT(down.rows[0].moment, down.rows[6].moment);  // the load's own face governs
        EXPECT_GT(down.longTermDeflection, 0.0);
        EXPECT_NEAR(up.upwardDeflection, down.longTermDeflection, 1e-9 * down.longTermDeflection);
        EXPECT_EQ(up.longTermDeflection, 0.0);
        EXPECT_EQ(down.upwardDeflection, 0.0);
    }
}

// The combinations each face takes: a 6 m square, simply supported, 200 mm, under 5 kN/m² dead
// downward and 8 kN/m² live upward. The centre sags most with the dead load alone, γG = 1.35 (live
// left off): 6.75, and hogs most with the dead load at 1.0 (it relieves) and the live load at 1.4:
// 11.2 − 5 = 6.2; so the bottom rows are 6.75/1.35 = 5, and the top rows 6.2/1.35 times those of a
// unit dead load (1.2·G + 1.4·Q, what was taken alone before, gives only 5.2 upward and no sagging).
// The crack widths and stiffness take the characteristic combination of each face: the bottom G
// alone (5, quasi-permanent 5), the top G + Q (3 upward; its quasi-permanent G + 0.4·Q still sags:
// 0); the deflections G alone downward and G + Q upward.
TEST(DesignRows, EachFaceTakesTheCombinationThatBendsItMost) {
    DesignSettings settings;
    settings.section.thickness = 200.0;
    SlabDesign designs[2];
    PlateAnalysis analyses[2];
    Slab slab = Rectangle(6000.0, 6000.0, EdgeSupport::SimplySupported);
    slab.poisson = 0.2;
    slab.thickness = 200.0;
    for (int mixed = 0; mixed < 2; ++mixed) {
        slab.uniformLoad[0] = mixed ? 5.0 : 1.0;
        slab.uniformLoad[1] = mixed ? -8.0 : 0.0;
        analyses[mixed] = AnalyseAt(slab, 250.0);
        ASSERT_EQ(analyses[mixed].status, AnalysisStatus::Solved) << analyses[mixed].message;
        designs[mixed] = DesignSlab(slab, analyses[mixed], settings);
    }
    const SlabDesign &unit = designs[0], &mixed = designs[1];
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const DesignRow &bottom = mixed.rows[d], &top = mixed.rows[6 + d], &reference = unit.rows[d];
        ASSERT_TRUE(BottomField(bottom));
        ASSERT_TRUE(TopField(top));
        EXPECT_NEAR(bottom.moment, 5.0 * reference.moment, 1e-9 * bottom.moment);
        EXPECT_NEAR(top.moment, 6.2 / 1.35 * reference.moment, 1e-9 * top.moment);
        EXPECT_NEAR(bottom.characteristic, 5.0 * reference.characteristic, 1e-9 * bottom.moment);
        EXPECT_NEAR(bottom.quasiPermanent, 5.0 * reference.characteristic, 1e-9 * bottom.moment);
        EXPECT_NEAR(top.characteristic, 3.0 * reference.characteristic, 1e-9 * top.moment);
        EXPECT_NEAR(top.quasiPermanent, 0.0, 1e-9 * top.moment);
    }
    const double wUnit = analyses[0].cases[0].w[unit.deflectionNode];
    const double d = FlexuralRigidity(slab);
    auto longTerm = [&](const DesignRow& row, double wk) {
        const SlabSection layer = LayerSection(settings.section, row.below, row.bars.diameter);
        const double b = LongTermStiffness(row.characteristic, row.quasiPermanent,
                                           ShortTermStiffness(row.characteristic, row.bars.area, layer), 2.0);
        return wk * d * 1000.0 / b;
    };
    EXPECT_NEAR(mixed.rows[0].deflection, longTerm(mixed.rows[0], 5.0 * wUnit), 1e-6 * mixed.rows[0].deflection);
    EXPECT_NEAR(mixed.rows[6].deflection, longTerm(mixed.rows[6], 3.0 * wUnit), 1e-6 * mixed.rows[6].deflection);
}

// Every row of the default mesh (500 mm) is within 2 % below the converged row, and at most 5 %
// above it: the sections run through the re-entrant and hole corners and through point loads, where
// the rows' means are largest, and the mesh resolves the singularities there. Simply supported,
// 120 mm, ν = 0.2, 7 kN/m² dead (4 and the self weight) and 4 live; the rows in the engine's order
// (bottom 1, 2; the outline's edges; its re-entrant corners; top 1, 2). The converged rows: the 6 m
// L's top rows 31.9 both ways (as an independent Morley model has them); the point load's bottom
// rows by Navier's series, the mean of mx over the metre of the section through the load (mxy is
// nil there): per kN/m² 0.87935, per kN 0.27753 (summed to 800 terms each way and the tail, which
// halves as the terms double), so G = 7·0.87935 + 60·0.27753 = 22.807 and Q = 4·0.87935 = 3.517
// give 1.35·22.807 + 1.4·0.7·3.517 = 34.24 (1.2·G + 1.4·Q = 32.29); the others of this engine
// graded from 0.003 mm at supported corners (0.03 mm at free ones and loads) with elements growing by
// a twentieth of their distance, where a grading from 0.01 mm differs by under 1 % (2 % at the L's
// edges beside the corner).
TEST(DesignRows, TheDefaultMeshIsWithinTwoPercentOfTheConvergedRows) {
    auto polygon = [](std::vector<Point2> points) {
        Slab slab;
        for (const Point2& p : points) slab.outline.push_back(Vertex(p.x, p.y, EdgeSupport::SimplySupported));
        return slab;
    };
    auto withHole = [](Slab slab, double x0, double y0, double x1, double y1) {
        slab.holes.push_back({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
        slab.holeSupports.push_back(EdgeSupport::Free);
        return slab;
    };
    Slab point = Rectangle(4500, 4500, EdgeSupport::SimplySupported);
    point.pointLoads.push_back({{2250, 2250}, 60.0, LoadCase::Dead});
    const struct {
        const char* name;
        Slab slab;
        std::vector<double> converged;
    } cases[] = {
        {"6 m L less a 3 m corner", LShape(EdgeSupport::SimplySupported),
         {11.68, 11.68, 5.97, 4.57, 6.23, 6.23, 4.56, 5.97, 17.14, 31.9, 31.9}},
        {"8 m × 6 m L less a 4 m × 3 m corner",
         polygon({{0, 0}, {8000, 0}, {8000, 3000}, {4000, 3000}, {4000, 6000}, {0, 6000}}),
         {15.60, 15.44, 8.69, 4.90, 7.40, 10.72, 8.18, 8.89, 26.40, 51.57, 41.62}},
        {"T: a 9 m × 3 m flange on a 3 m × 3 m stem",
         polygon({{0, 3000}, {0, 6000}, {9000, 6000}, {9000, 3000}, {6000, 3000}, {6000, 0}, {3000, 0}, {3000, 3000}}),
         {8.84, 11.93, 4.60, 5.02, 4.60, 6.35, 5.18, 3.97, 5.18, 6.35, 15.77, 15.77, 28.69, 31.76}},
        {"12 m × 8 m with a free 2 m × 1.5 m hole", withHole(Rectangle(12000, 8000, EdgeSupport::SimplySupported), 7000, 3000, 9000, 4500),
         {73.52, 111.96, 44.82, 44.54, 43.98, 42.36, 44.51, 44.67}},
        {"7.2 m × 6 m with a free 1 m hole", withHole(Rectangle(7200, 6000, EdgeSupport::SimplySupported), 3100, 2500, 4100, 3500),
         {33.70, 42.69, 20.79, 20.58, 20.79, 20.57, 20.56, 20.73}},
        {"4.5 m square with 60 kN at the middle", point, {34.24, 34.24, 14.12, 14.11, 14.11, 14.11, 14.09, 14.10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slab slab = c.slab;
        slab.poisson = 0.2;
        slab.thickness = 120.0;
        slab.uniformLoad[0] = 7.0, slab.uniformLoad[1] = 4.0;
        const PlateAnalysis analysis = AnalysePlate(slab, MeshOptions{});
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        DesignSettings settings;
        settings.section.thickness = 120.0;
        const SlabDesign design = DesignSlab(slab, analysis, settings);
        ASSERT_EQ(design.rows.size(), c.converged.size());
        for (std::size_t r = 0; r < c.converged.size(); ++r) {
            EXPECT_GE(design.rows[r].moment, 0.98 * c.converged[r]) << "row " << r;
            EXPECT_LE(design.rows[r].moment, 1.05 * c.converged[r]) << "row " << r;
        }
    }
}

// The two layers of a face: the bars of the direction of the larger moment lie outside, the others
// one outer bar deeper, and each layer's h0 is that of its own bars. A 4 m square, simply supported,
// 120 mm, ν = 0.2, 29 kN/m² dead, C25 / HRB335, cover 20 (bars up to 20 mm), as 30: the bottom
// moments about 27.8 kN·m/m both ways. Outside, h0 = 120 − max(30, 20 + d/2) = 90 needs 1246 mm²/m,
// whose least bars are 16@160 (1257); under them no inner bars at 100 mm or more serve (16: h0 = 76,
// x = 42.7 > ξb·h0 = 41.8; 14: h0 = 77, 1644 > 14@100's 1539; 12: h0 = 78, 1604 > 12@100's 1131), so
// the closer spacings are tried: 12@70 (1616) is the least area that serves (14@90: 1710); its crack
// width with the cover 20 + 16 to its bars.
TEST(DesignRows, TheInnerLayerLiesOneOuterBarDeeper) {
    Slab slab = Rectangle(4000.0, 4000.0, EdgeSupport::SimplySupported);
    slab.poisson = 0.2;
    slab.thickness = 120.0;
    slab.uniformLoad[0] = 29.0;
    const PlateAnalysis analysis = AnalysePlate(slab, MeshOptions{});
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    DesignSettings settings;
    settings.section.thickness = 120.0;
    settings.section.cover = 20.0;
    settings.section.barCentroid = 30.0;
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    const DesignRow &outer = design.rows[0].moment >= design.rows[1].moment ? design.rows[0] : design.rows[1];
    const DesignRow &inner = &outer == &design.rows[0] ? design.rows[1] : design.rows[0];
    ASSERT_NEAR(inner.moment, 27.8, 0.01 * 27.8);
    // α1·fc·b·x = fy·As, M = α1·fc·b·x·(h0 − x/2).
    auto area = [](double moment, double h0) {
        return 11.9 * 1000.0 * (h0 - std::sqrt(h0 * h0 - 2.0 * moment * 1e6 / 11900.0)) / 300.0;
    };
    EXPECT_EQ(outer.status, RowStatus::Designed);
    EXPECT_EQ(outer.effectiveDepth, 90.0);
    EXPECT_NEAR(outer.strip.area, area(outer.moment, 90.0), 1e-6 * outer.strip.area);
    EXPECT_EQ(outer.bars.diameter, 16.0);
    EXPECT_EQ(outer.bars.spacing, 160.0);
    EXPECT_EQ(inner.status, RowStatus::Designed);
    EXPECT_EQ(inner.effectiveDepth, 78.0);
    EXPECT_NEAR(inner.strip.area, area(inner.moment, 78.0), 1e-6 * inner.strip.area);
    EXPECT_EQ(inner.bars.diameter, 12.0);
    EXPECT_EQ(inner.bars.spacing, 70.0);
    // GB 50010-2002 8.1.2 with Mk = M/1.35, ftk 1.78, c = 36.
    const double as = inner.bars.area, mk = inner.moment / 1.35;
    const double sigma = mk * 1e6 / (0.87 * 78.0 * as), rhoTe = std::max(as / (0.5 * 1000.0 * 120.0), 0.01);
    const double psi = std::clamp(1.1 - 0.65 * 1.78 / (rhoTe * sigma), 0.2, 1.0);
    EXPECT_NEAR(inner.crackWidth, 2.1 * psi * sigma / 2.0e5 * (1.9 * 36.0 + 0.08 * 12.0 / rhoTe), 1e-9);
    EXPECT_NEAR(RowCrackWidth(inner, settings.section, 12.0, 70.0), inner.crackWidth, 1e-12);
}

// Each permanent action takes its own factor (GB 50009-2001 3.2.5): the self weight and the dead
// loads downward are an action apart from a dead load upward, each at 1.0 where it relieves the face
// designed; and the dead-governed combination takes the settings' γQ·ψc on the live load.
// - 5.4 m × 4.2 m, simply supported, 140 mm, dead −12 kN/m² with the self weight 3.5, no live load:
//   the top face takes 1.35·12 − 1.0·3.5 = 12.70 kN/m² upward, as the same slab's bottom face under
//   12.70 downward, to round-off; across the short span Navier's strip mean of 12.70 over the middle
//   metre is 14.43 kN·m/m (the two as one action gave 1.35·8.5 = 11.48: 13.0).
// - A 4.5 m square, 150 mm, dead 4 with the self weight 3.75, live 2, and −60 kN dead at the centre:
//   the section through the load takes 1.35·60 upward less 1.0·7.75 downward, the live load left
//   off: 15.67 kN·m/m by Navier's series (the load's strip mean 16.65, the uniform's 6.81), within
//   −2 % … +3 % at the default elements.
// - Dead 20 and live 5 kN/m² at γQ = 1.3: the dead load governs, 1.35·20 + 1.3·0.7·5 = 31.55 against
//   1.2·20 + 1.3·5 = 30.5, so the rows take 31.55/25 of the characteristic moment (1.4·0.7 gave 31.9).
TEST(DesignRows, EachPermanentActionTakesItsOwnFactor) {
    auto design = [](Slab slab, double thickness, const LoadFactors& factors = {}) {
        slab.poisson = 0.2;
        slab.thickness = thickness;
        const PlateAnalysis analysis = AnalysePlate(slab, MeshOptions{});
        EXPECT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        DesignSettings settings;
        settings.section.thickness = thickness;
        settings.factors = factors;
        return DesignSlab(slab, analysis, settings);
    };
    Slab lifted = Rectangle(5400.0, 4200.0, EdgeSupport::SimplySupported);
    lifted.selfWeight = 3.5;
    lifted.uniformLoad[0] = -12.0;
    Slab pressed = Rectangle(5400.0, 4200.0, EdgeSupport::SimplySupported);
    pressed.uniformLoad[0] = 12.70 / 1.35;
    const SlabDesign up = design(lifted, 140.0), down = design(pressed, 140.0);
    for (int d = 0; d < 2; ++d) {
        const DesignRow &top = up.rows[6 + d], &bottom = down.rows[d];
        ASSERT_TRUE(TopField(top));
        EXPECT_NEAR(top.moment, bottom.moment, 1e-9 * bottom.moment) << d;
    }
    EXPECT_NEAR(up.rows[7].moment, 14.43, 0.015 * 14.43);

    Slab loaded = Rectangle(4500.0, 4500.0, EdgeSupport::SimplySupported);
    loaded.selfWeight = 3.75;
    loaded.uniformLoad[0] = 4.0, loaded.uniformLoad[1] = 2.0;
    loaded.pointLoads.push_back({{2250.0, 2250.0}, -60.0, LoadCase::Dead});
    const SlabDesign point = design(loaded, 150.0);
    for (int d = 0; d < 2; ++d) {
        const DesignRow& top = point.rows[6 + d];
        ASSERT_TRUE(TopField(top));
        EXPECT_GE(top.moment, 0.98 * 15.67) << d;
        EXPECT_LE(top.moment, 1.03 * 15.67) << d;
        EXPECT_NEAR(top.at.x, 2250.0, 10.0) << d;
        EXPECT_NEAR(top.at.y, 2250.0, 10.0) << d;
    }

    Slab plain = Rectangle(6000.0, 6000.0, EdgeSupport::SimplySupported);
    plain.uniformLoad[0] = 20.0, plain.uniformLoad[1] = 5.0;
    LoadFactors factors;
    factors.live = 1.3;
    const SlabDesign governed = design(plain, 200.0, factors);
    for (int d = 0; d < 2; ++d)
        EXPECT_NEAR(governed.rows[d].moment, 31.55 / 25.0 * governed.rows[d].characteristic, 1e-9 * governed.rows[d].moment) << d;
}

// The top rows of the L-shaped slab (a 6 m square less a 3 m corner, simply supported, 120 mm,
// 7 kN/m² dead and 4 live) run past its re-entrant corner, where the orthogonal top bars take the
// twist with the hogging (about 31 kN·m/m against the 17 across the bisector): like the corner's
// own row, their mean there needs finer elements, and at 100 and at 50 mm they agree within 3 %.
TEST(DesignRows, TopRowsBesideAReentrantCornerConverge) {
    Slab l = LShape(EdgeSupport::SimplySupported);
    l.thickness = 120.0;
    l.uniformLoad[0] = 7.0, l.uniformLoad[1] = 4.0;
    DesignSettings settings;
    settings.section.thickness = 120.0;
    std::vector<SlabDesign> designs;
    for (double size : {100.0, 50.0}) {
        const PlateAnalysis analysis = AnalyseAt(l, size);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        designs.push_back(DesignSlab(l, analysis, settings));
    }
    for (std::size_t r : {9u, 10u}) {
        ASSERT_TRUE(TopField(designs[1].rows[r]));
        EXPECT_NEAR(designs[0].rows[r].moment, designs[1].rows[r].moment, 0.03 * designs[1].rows[r].moment) << r;
        EXPECT_GT(designs[1].rows[r].moment, designs[1].rows[8].moment) << r;
        // The strip beside the corner at (3000, 3000).
        EXPECT_LT(std::hypot(designs[1].rows[r].at.x - 3000.0, designs[1].rows[r].at.y - 3000.0), 500.0) << r;
    }
}

// The same L with the edge that leaves its re-entrant corner along x free: bars a hair either way off
// the axes read each field row as the bars along them, within 1 % (the sections a hair off the free
// edge pass the corner outside the slab on one side, and alone read the top rows up to a quarter less).
TEST(DesignRows, BarsAHairOffTheEdgesOfAReentrantCornerReadAsBarsAlongThem) {
    Slab l = LShape(EdgeSupport::SimplySupported);
    l.outline[2].support = EdgeSupport::Free;
    l.thickness = 120.0;
    l.uniformLoad[0] = 7.0, l.uniformLoad[1] = 4.0;
    const PlateAnalysis analysis = AnalyseAt(l, 300.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    auto design = [&](double angle) {
        DesignSettings settings;
        settings.section.thickness = 120.0;
        settings.barAngle = angle;
        return DesignSlab(l, analysis, settings);
    };
    const SlabDesign along = design(0.0);
    for (double angle : {-0.1, 0.1, 89.9, 90.1}) {
        const SlabDesign off = design(angle);
        for (const DesignRow& row : along.rows)
            for (const DesignRow& other : off.rows) {
                // The rows of one bar line: bars near 90° are the along design's other direction.
                if (row.place != RowPlace::Field || other.place != RowPlace::Field || row.bottom != other.bottom ||
                    row.direction != (angle > 45.0 ? 1 - other.direction : other.direction))
                    continue;
                EXPECT_NEAR(other.moment, row.moment, 0.01 * row.moment)
                    << "bars at " << angle << "°, " << (row.bottom ? "bottom" : "top") << " " << row.direction;
            }
    }
}

// A quadrilateral 6 m wide and 4 m high whose corner at the origin has the interior angle α (its
// edges along x and at α from x), the others 90° and 180° − α, each edge's support given.
Slab ObtuseQuadrilateral(double alphaDegrees, EdgeSupport alongX, EdgeSupport slanted) {
    const double h = 4000.0, alpha = alphaDegrees * 3.14159265358979323846 / 180.0;
    const EdgeSupport s = EdgeSupport::SimplySupported;
    Slab slab;
    slab.outline = {Vertex(0, 0, alongX), Vertex(6000, 0, s), Vertex(6000, h, s), Vertex(h / std::tan(alpha), h, slanted)};
    slab.thickness = 150.0;
    slab.uniformLoad[0] = 7.0, slab.uniformLoad[1] = 3.0;
    return slab;
}

// The design of a slab, its section 150 mm thick.
SlabDesign Designed150(const Slab& slab, const PlateAnalysis& analysis) {
    DesignSettings settings;
    settings.section.thickness = 150.0;
    return DesignSlab(slab, analysis, settings);
}

// Each field row of `design` within `part` of the same row of `reference` (two designs of one
// outline, whose rows come in the same order).
void ExpectFieldRowsNear(const SlabDesign& design, const SlabDesign& reference, double part, const std::string& what) {
    ASSERT_EQ(design.rows.size(), reference.rows.size()) << what;
    for (std::size_t r = 0; r < reference.rows.size(); ++r) {
        if (reference.rows[r].place != RowPlace::Field) continue;
        EXPECT_NEAR(design.rows[r].moment, reference.rows[r].moment, part * reference.rows[r].moment)
            << what << ", row " << r;
    }
}

// A convex corner is a singular point, as a re-entrant one is, once its moments grow as r^λ with
// λ ≤ −0.1 (the corner's eigenvalue, worked apart from the program: π/α − 2 between simply
// supported edges, −0.25 at 115° and −0.42 at 150° between a simply supported and a free edge,
// −0.185 at 115° between a fixed and a free one, −0.27 at 150° between a fixed and a simply
// supported one); not a right angle, a corner just past it, nor one whose law is bounded (+0.25 at
// 115° between a fixed and a simply supported edge, +0.40 between free edges). Between simply
// supported edges past 135.5° (λ < −2/3, toward −1 at a straight edge: a polygon standing for a
// curve) it is read with r^(−2/3) at most, the cap falling linearly to r^0 from 163° to 165°, the
// least turn that makes a corner; every other singular point with the rows' steepest law. An arc's
// chords make no corner.
TEST(ObtuseCorners, WhoseMomentsGrowWithoutBoundAreSingularPoints) {
    const EdgeSupport s = EdgeSupport::SimplySupported, f = EdgeSupport::Fixed, o = EdgeSupport::Free;
    const double steep = kSteepestLaw, capped = kSteepestConvexLaw;
    const struct {
        double alpha;
        EdgeSupport alongX, slanted;
        bool singular;
        double steepest;
    } cases[] = {{115.0, s, s, true, steep},  {134.0, s, s, true, steep},  {135.0, s, s, true, steep},
                 {136.0, s, s, true, capped}, {150.0, s, s, true, capped}, {163.0, s, s, true, capped},
                 {164.0, s, s, true, capped / 2.0}, {164.9, s, s, true, capped / 20.0},
                 {115.0, s, o, true, steep},  {150.0, s, o, true, steep},  {115.0, f, o, true, steep},
                 {150.0, f, s, true, steep},  {164.0, f, s, true, steep},  {115.0, s, f, false, steep},
                 {115.0, o, o, false, steep}, {115.0, f, f, false, steep}, {100.0, f, o, false, steep},
                 {93.0, s, s, false, steep},  {90.0, s, s, false, steep},  {166.0, s, s, false, steep}};
    for (const auto& c : cases) {
        const Mesh mesh = MeshOf(ObtuseQuadrilateral(c.alpha, c.alongX, c.slanted), 500.0);
        const auto at = std::find_if(mesh.singularPoints.begin(), mesh.singularPoints.end(),
                                     [](const RefinedPoint& p) { return p.at.x == 0.0 && p.at.y == 0.0; });
        EXPECT_EQ(at != mesh.singularPoints.end(), c.singular) << c.alpha << "°";
        EXPECT_EQ(mesh.obtuseCorners.size(), c.singular ? 1u : 0u) << c.alpha << "°";
        if (c.singular && at != mesh.singularPoints.end()) {
            EXPECT_EQ(at->element, kSingularElement) << c.alpha << "°";
            EXPECT_NEAR(at->steepest, c.steepest, 1e-9) << c.alpha << "°";
        }
    }
    const Mesh circle = MeshOf(Circle(3000.0, s), 300.0);
    EXPECT_TRUE(circle.singularPoints.empty());
    EXPECT_TRUE(circle.obtuseCorners.empty());
}

// The field rows beside a corner of simply supported edges change smoothly through 135.5°, where
// its law passes r^(−2/3) and is capped: a 135° and a 136° corner read within 3 % (read as a plain
// convex corner, the 136° one's rows were up to 15 % less).
TEST(ObtuseCorners, RowsAreContinuousWhereTheLawIsCapped) {
    std::vector<SlabDesign> designs;
    for (double alpha : {135.0, 136.0}) {
        const Slab slab = ObtuseQuadrilateral(alpha, EdgeSupport::SimplySupported, EdgeSupport::SimplySupported);
        const PlateAnalysis analysis = AnalyseAt(slab, 500.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        designs.push_back(Designed150(slab, analysis));
    }
    ExpectFieldRowsNear(designs[1], designs[0], 0.03, "135° to 136°");
}

// A slab 6 m wide whose bottom edge is fixed and whose simply supported top is a polygon of eleven
// corners each turning `turn` degrees between 3 m sides at right angles to the bottom, joined to
// them by two lesser turns.
Slab FixedEdgeUnderPolygon(double turn) {
    const double pi = 3.14159265358979323846, width = 6000.0, join = (180.0 - 11.0 * turn) / 2.0;
    std::vector<double> directions;
    double direction = 90.0 + join, across = 0.0;
    for (int k = 0; k < 12; ++k, direction += turn) {
        directions.push_back(direction);
        across += std::cos(direction * pi / 180.0);
    }
    const double side = -width / across;
    const EdgeSupport s = EdgeSupport::SimplySupported;
    Slab slab;
    slab.outline = {Vertex(0, 0, EdgeSupport::Fixed), Vertex(width, 0, s), Vertex(width, 3000, s)};
    double x = width, y = 3000.0;
    for (int k = 0; k < 11; ++k) {
        x += side * std::cos(directions[std::size_t(k)] * pi / 180.0);
        y += side * std::sin(directions[std::size_t(k)] * pi / 180.0);
        slab.outline.push_back(Vertex(x, y, s));
    }
    slab.outline.push_back(Vertex(0, 3000, s));
    slab.thickness = 180.0;
    slab.uniformLoad[0] = 7.5, slab.uniformLoad[1] = 3.0;
    return slab;
}

// A slab with convex corners of simply supported edges past 135.5° is designed on both meshes, the
// corners graded and plain, each row taking the larger moment. Graded, the thin plate's corners are
// held as if clamped at a point, and a fixed edge under corners of 164.9° took 4 % less than under
// ones of 165.1°, which make no corners: with the envelope it takes the same within 1 %. The rows
// are never below the plain mesh's, and the bottom row along the fixed edge keeps the graded
// mesh's, 1.7 % more; the deflection is never below the plain mesh's own, its place a node of the
// graded mesh.
TEST(ObtuseCorners, RowsTakeTheLargerOfTheGradedAndThePlainCorners) {
    DesignSettings settings;
    settings.section.thickness = 180.0;
    auto fixedEdge = [](const SlabDesign& design) {
        const auto row = std::find_if(design.rows.begin(), design.rows.end(), [](const DesignRow& r) {
            return r.place == RowPlace::Edge && r.hole < 0 && r.edge == 0;
        });
        return row == design.rows.end() ? 0.0 : row->moment;
    };
    const Slab corners = FixedEdgeUnderPolygon(15.1), noCorners = FixedEdgeUnderPolygon(14.9);
    const PlateAnalysis graded = AnalyseAt(corners, 400.0), straight = AnalyseAt(noCorners, 400.0);
    ASSERT_EQ(graded.status, AnalysisStatus::Solved) << graded.message;
    ASSERT_EQ(straight.status, AnalysisStatus::Solved) << straight.message;
    ASSERT_TRUE(graded.mesh.cappedCorners);
    MeshOptions options = graded.options;
    options.plainCappedCorners = true;
    const PlateAnalysis plain = AnalysePlate(corners, options);
    ASSERT_EQ(plain.status, AnalysisStatus::Solved) << plain.message;
    const SlabDesign both = DesignSlab(corners, graded, settings), plainOnly = DesignSlab(corners, plain, settings);
    const SlabDesign other = DesignSlab(noCorners, straight, settings);
    ASSERT_GT(fixedEdge(other), 0.0);
    EXPECT_NEAR(fixedEdge(both), fixedEdge(other), 0.01 * fixedEdge(other));
    ASSERT_EQ(both.rows.size(), plainOnly.rows.size());
    for (std::size_t r = 0; r < both.rows.size(); ++r)
        EXPECT_GE(both.rows[r].moment, plainOnly.rows[r].moment) << "row " << r;
    EXPECT_GT(both.rows[0].moment, 1.01 * plainOnly.rows[0].moment);
    EXPECT_GE(both.longTermDeflection, plainOnly.longTermDeflection);
    EXPECT_GE(both.deflectionNode, 0);
    EXPECT_LT(both.deflectionNode, int(graded.mesh.nodes.size()));
}

// A slab with such corners is solved on the plain mesh too, a slab without them once. The plain
// solve cannot fail where the graded one did not (its mesh is the coarser, its supports and loads the
// same), but should it, the slab is refused with that solve's own status and reason, never designed
// on one mesh of the two.
TEST(ObtuseCorners, ASlabIsSolvedOnBothMeshesOrRefused) {
    const PlateAnalysis graded = AnalyseAt(FixedEdgeUnderPolygon(15.1), 400.0);
    ASSERT_EQ(graded.status, AnalysisStatus::Solved) << graded.message;
    ASSERT_TRUE(graded.plain);
    EXPECT_EQ(graded.plain->status, AnalysisStatus::Solved);
    EXPECT_TRUE(graded.plain->options.plainCappedCorners);
    EXPECT_LT(graded.plain->mesh.nodes.size(), graded.mesh.nodes.size());
    EXPECT_FALSE(AnalyseAt(FixedEdgeUnderPolygon(14.9), 400.0).plain);
    for (AnalysisStatus failed : {AnalysisStatus::BadInput, AnalysisStatus::Mechanism, AnalysisStatus::TooLarge}) {
        PlateAnalysis analysis = graded, plain;
        plain.status = failed;
        plain.message = "the plain mesh's reason";
        AddPlainMesh(analysis, plain);
        EXPECT_EQ(analysis.status, failed);
        EXPECT_EQ(analysis.message, "the plain mesh's reason");
    }
}

// A regular 20-gon of simply supported edges: graded, its corners hold the thin plate as point
// clamps would; on soft supports it deflects about a tenth more, and its deflection governs. The
// combinations that the deflection's contours are drawn from are that solve's, their peak the
// larger (they were the graded mesh's, under the printed deflection).
TEST(ObtuseCorners, TheDeflectionIsDrawnFromTheMeshItComesFrom) {
    const double pi = 3.14159265358979323846, radius = 3125.0;
    Slab slab;
    for (int k = 0; k < 20; ++k) {
        const double angle = (-99.0 + 18.0 * k) * pi / 180.0;
        slab.outline.push_back(Vertex(radius * std::cos(angle), radius * std::sin(angle), EdgeSupport::SimplySupported));
    }
    slab.thickness = 200.0;
    slab.uniformLoad[0] = 8.0, slab.uniformLoad[1] = 3.0;
    const PlateAnalysis analysis = AnalyseAt(slab, 300.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    ASSERT_TRUE(analysis.plain && analysis.soft);
    DesignSettings settings;
    settings.section.thickness = 200.0;
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    EXPECT_TRUE(design.softDeflection);
    EXPECT_FALSE(design.plainDeflection);
    const std::vector<double>& drawn = design.combinations.characteristic.w;
    ASSERT_EQ(drawn.size(), DeflectionMesh(analysis, design).nodes.size());
    ASSERT_EQ(drawn.size(), analysis.soft->mesh.nodes.size());
    const std::vector<double> graded = CombineCases(analysis.cases, settings.factors).characteristic.w;
    EXPECT_GT(*std::max_element(drawn.begin(), drawn.end()), 1.05 * *std::max_element(graded.begin(), graded.end()));
}

// A regular 20-gon of simply supported edges, one edge along each axis, so that it is the same turned
// a quarter turn: its rows of bars along x and along y are the same. Its corners lie in pairs on
// lines across the bars, and the sections through the two of a pair are one (a rounding apart, they
// were two, each reading one corner's ends: a row 13 % apart from the other).
TEST(DesignRows, CornersOnOneLineAcrossTheBarsAreReadOnOneSection) {
    const double pi = 3.14159265358979323846, radius = 3125.0;
    Slab slab;
    for (int k = 0; k < 20; ++k) {
        const double angle = (-99.0 + 18.0 * k) * pi / 180.0;
        slab.outline.push_back(Vertex(std::round(radius * std::cos(angle) * 1000.0) / 1000.0,
                                      std::round(radius * std::sin(angle) * 1000.0) / 1000.0, EdgeSupport::SimplySupported));
    }
    slab.thickness = 200.0;
    slab.uniformLoad[0] = 8.0, slab.uniformLoad[1] = 3.0;
    const PlateAnalysis analysis = AnalyseAt(slab, 300.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    DesignSettings settings;
    settings.section.thickness = 200.0;
    const SlabDesign design = DesignSlab(slab, analysis, settings);
    for (bool bottom : {true, false}) {
        const DesignRow *x = nullptr, *y = nullptr;
        for (const DesignRow& row : design.rows)
            if (row.place == RowPlace::Field && row.bottom == bottom) (row.direction == 0 ? x : y) = &row;
        ASSERT_TRUE(x && y);
        EXPECT_NEAR(y->moment, x->moment, 0.01 * x->moment) << (bottom ? "bottom" : "top");
    }
}

// A regular 48-gon of simply supported edges, R 4 m, 200 mm, 5 kN/m² dead (6.75 by 1.35): its sides turn
// 7.5°, too little for corners, and a thin plate held along them clamps it at every vertex, its
// field rows falling as its mesh is refined (−6.8 % under the circle at 250 mm). On soft supports
// its bottom rows are the circle's: the 1 m mean of M = q/16·((3 + ν)·R² − (1 + 3ν)·y²) over
// |y| ≤ 0.5 m, 21.54 kN·m/m, drawn along the axes or turned 13.7° and typed to 0.001 mm.
TEST(SoftSupports, AManySidedPolygonsFieldRowsAreTheCircles) {
    const double pi = 3.14159265358979323846, radius = 4000.0, q = 6.75, nu = 0.2;
    const double circle = q / 16.0 * ((3.0 + nu) * 16.0 - (1.0 + 3.0 * nu) / 12.0);
    for (double turn : {0.0, 13.7}) {
        Slab slab;
        for (int k = 0; k < 48; ++k) {
            const double angle = (turn + 7.5 * k) * pi / 180.0;
            slab.outline.push_back(Vertex(std::round(radius * std::cos(angle) * 1000.0) / 1000.0,
                                          std::round(radius * std::sin(angle) * 1000.0) / 1000.0,
                                          EdgeSupport::SimplySupported));
        }
        slab.thickness = 200.0;
        slab.poisson = nu;
        slab.uniformLoad[0] = q / 1.35;
        const PlateAnalysis analysis = AnalyseAt(slab, 250.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        ASSERT_TRUE(analysis.soft);
        DesignSettings settings;
        settings.section.thickness = 200.0;
        settings.barAngle = turn;
        const SlabDesign design = DesignSlab(slab, analysis, settings);
        for (int direction : {0, 1}) {
            EXPECT_GT(design.rows[direction].moment, 0.97 * circle) << "turned " << turn << ", row " << direction;
            EXPECT_LT(design.rows[direction].moment, 1.03 * circle) << "turned " << turn << ", row " << direction;
        }
    }
}

// A slab is solved on soft supports where simply supported edges meet at a kink of more than 1°
// (or at a capped corner), and only there: an edge drawn in two pieces a hair off one line, kinks
// between fixed or free edges and right angles leave the thin plate alone.
TEST(SoftSupports, OnlyKinksOfSimplySupportedEdgesAddTheSolve) {
    const EdgeSupport s = EdgeSupport::SimplySupported, f = EdgeSupport::Fixed, o = EdgeSupport::Free;
    const double pi = 3.14159265358979323846;
    // A 6 × 4 m rectangle whose bottom side kinks by `kink` degrees at its middle point, away from
    // the slab, the two pieces of the support `bottom`, the others simply supported.
    auto bowed = [&](double kink, EdgeSupport bottom) {
        const double drop = 3000.0 * std::tan(kink / 2.0 * pi / 180.0);
        Slab slab;
        slab.outline = {Vertex(0, 0, bottom), Vertex(3000, -drop, bottom), Vertex(6000, 0, s), Vertex(6000, 4000, s),
                        Vertex(0, 4000, s)};
        slab.thickness = 150.0;
        slab.uniformLoad[0] = 5.0;
        return slab;
    };
    const struct {
        const char* name;
        Slab slab;
        bool soft;
    } cases[] = {
        {"a straight side in two pieces", bowed(0.0, s), false},
        {"a hair off one line", bowed(0.5, s), false},
        {"a kink of 2°", bowed(2.0, s), true},
        {"a kink of 14°", bowed(14.0, s), true},
        {"fixed pieces", bowed(8.0, f), false},
        {"free pieces", bowed(8.0, o), false},
    };
    for (const auto& c : cases) {
        const PlateAnalysis analysis = AnalyseAt(c.slab, 400.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << c.name << ": " << analysis.message;
        EXPECT_EQ(bool(analysis.soft), c.soft) << c.name;
    }
}

// The moments at such a corner follow the plate's law, m ∝ r^λ with the corner's own λ (the
// eigenvalue worked apart from the program, as above), between 1 and 10 mm from it on the graded
// mesh. Its peak's integral is in the field rows, and they agree within 1 % at 500 and 250 mm
// elements; between simply supported edges the bars along x take the strip on the section x = 0
// from the corner, where its twist governs (read as a plain convex corner, as before, that row rose
// 2 % from 500 to 100 mm elements at 115° and stayed 7 % under the converged row).
TEST(ObtuseCorners, FollowThePlateLawAndTheirRowsConverge) {
    const EdgeSupport s = EdgeSupport::SimplySupported, o = EdgeSupport::Free;
    const struct {
        double alpha;
        EdgeSupport slanted;
        double lambda;
    } cases[] = {{115.0, s, 180.0 / 115.0 - 2.0}, {135.0, s, 180.0 / 135.0 - 2.0}, {115.0, o, -0.253}};
    for (const auto& c : cases) {
        const Slab slab = ObtuseQuadrilateral(c.alpha, s, c.slanted);
        std::vector<SlabDesign> designs;
        for (double size : {500.0, 250.0}) {
            const PlateAnalysis analysis = AnalyseAt(slab, size);
            ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
            // The slope of log |m| against log r, every moment of the law alike.
            const NodalResults& dead = analysis.cases[int(Action::Dead)];
            double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0, n = 0.0;
            for (std::size_t k = 0; k < analysis.mesh.nodes.size(); ++k) {
                const double r = std::hypot(analysis.mesh.nodes[k].x, analysis.mesh.nodes[k].y);
                if (r < 1.0 || r > 10.0) continue;
                const double m = std::sqrt(dead.mx[k] * dead.mx[k] + dead.my[k] * dead.my[k] + 2.0 * dead.mxy[k] * dead.mxy[k]);
                const double x = std::log(r), y = std::log(m);
                sx += x, sy += y, sxx += x * x, sxy += x * y, n += 1.0;
            }
            ASSERT_GT(n, 50.0) << c.alpha << "°";
            EXPECT_NEAR((n * sxy - sx * sy) / (n * sxx - sx * sx), c.lambda, 0.02) << c.alpha << "°, " << size;
            designs.push_back(Designed150(slab, analysis));
        }
        ExpectFieldRowsNear(designs[0], designs[1], 0.01, std::to_string(int(c.alpha)) + "°");
        if (c.slanted == s) {
            EXPECT_LT(std::hypot(designs[1].rows[0].at.x, designs[1].rows[0].at.y - 500.0), 50.0) << c.alpha << "°";
        }
    }
}

}  // namespace

namespace {

// GB 50010-2002 8.2.3 by hand for a metre of slab, C25 and HRB335: B of bars As (mm²/m) at depth h0
// under Mk and Mq (kN·m/m), θ = 2.
double HandStiffness(double as, double h0, double thickness, double mk, double mq) {
    const double es = 2.0e5, alphaE = es / 2.80e4, ftk = 1.78;
    const double sigma = mk * 1e6 / (0.87 * h0 * as);
    const double rhoTe = std::max(as / (0.5 * 1000.0 * thickness), 0.01);
    const double psi = std::clamp(1.1 - 0.65 * ftk / (rhoTe * sigma), 0.2, 1.0);
    const double bs = es * as * h0 * h0 / (1.15 * psi + 0.2 + 6.0 * alphaE * as / (1000.0 * h0));
    return mk / (mq * (2.0 - 1.0) + mk) * bs;
}

// Bars at θ and at θ ± 180° are the same bars, as typed in decimals that the doubles hold a
// rounding apart: every row, bar and deflection is the same to the last bit, on a free mesh and on a
// mesh laid along the bars. A chamfered panel with a hole under a line load, with clamped, simply
// supported and free edges, so that field, edge and corner rows and both deflections are in it; at
// 2° the field rows read the lines along the hole's edges too.
TEST(DesignRows, AreTheSameForOppositeBarSenses) {
    const EdgeSupport f = EdgeSupport::Fixed, s = EdgeSupport::SimplySupported, o = EdgeSupport::Free;
    Slab slab;
    slab.outline = {Vertex(400, 0, f),    Vertex(2500, 0, s),    Vertex(3000, 500, o), Vertex(3000, 2100, f),
                    Vertex(2700, 2400, s), Vertex(750, 2400, o), Vertex(0, 1650, o),   Vertex(0, 400, f)};
    slab.holes = {{{1600, 1300, 0}, {1900, 1300, 0}, {1900, 1650, 0}, {1600, 1650, 0}}};
    slab.thickness = 150.0;
    slab.uniformLoad[0] = 3.0, slab.uniformLoad[1] = 3.5;
    LineLoad line;
    line.start = {2400, 250}, line.end = {2400, 950}, line.value1 = line.value2 = 15.0;
    slab.lineLoads.push_back(line);
    auto analyse = [&](int rule, double angle) {
        MeshOptions options;
        options.elementSize = 300.0;
        options.rule = rule;
        options.barAngle = angle;
        return AnalysePlate(slab, options);
    };
    struct Case {
        int rule;
        double angles[3];  // θ, θ + 180°, θ − 180° (or θ − 360°) as a person would type them
    };
    const Case cases[] = {{1, {0.0, 180.0, -180.0}}, {1, {149.664, -30.336, 329.664}}, {1, {2.0, 182.0, -178.0}},
                          {3, {-39.4, 140.6, -219.4}}, {3, {90.0, -90.0, 270.0}}};
    const PlateAnalysis free = analyse(1, 0.0);
    ASSERT_EQ(free.status, AnalysisStatus::Solved) << free.message;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << ", " << c.angles[0] << "°");
        std::vector<SlabDesign> designs;
        for (const double angle : c.angles) {
            const PlateAnalysis analysis = c.rule == 1 ? free : analyse(c.rule, angle);
            ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
            DesignSettings settings;
            settings.section.thickness = slab.thickness;
            settings.barAngle = angle;
            designs.push_back(DesignSlab(slab, analysis, settings));
        }
        for (std::size_t k = 1; k < designs.size(); ++k) {
            const SlabDesign &a = designs.front(), &b = designs[k];
            ASSERT_EQ(a.rows.size(), b.rows.size());
            for (std::size_t r = 0; r < a.rows.size(); ++r) {
                SCOPED_TRACE(testing::Message() << c.angles[k] << "°, row " << r);
                EXPECT_EQ(a.rows[r].moment, b.rows[r].moment);
                EXPECT_EQ(a.rows[r].bars.area, b.rows[r].bars.area);
                EXPECT_EQ(a.rows[r].bars.diameter, b.rows[r].bars.diameter);
                EXPECT_EQ(a.rows[r].bars.spacing, b.rows[r].bars.spacing);
                EXPECT_EQ(a.rows[r].crackWidth, b.rows[r].crackWidth);
            }
            EXPECT_EQ(a.longTermDeflection, b.longTermDeflection);
            EXPECT_EQ(a.upwardDeflection, b.upwardDeflection);
        }
    }
}

// A layer's share of its area in the stiffness along a principal direction at θ to it, under principal
// curvatures whose anisotropy (κ1 − κ2)/κ1 is r: its strain κ1·cos²θ + κ2·sin²θ times its lever cos²θ,
// over κ1.
double LayerShare(double thetaDegrees, double r) {
    const double c2 = std::pow(std::cos(thetaDegrees * std::acos(-1.0) / 180.0), 2);
    return c2 * (c2 + (1.0 - r) * (1.0 - c2));
}

struct Layer {
    double angle, area, depth;  // degrees, mm²/m, mm
};

// A net of field bars over a simply supported a × b panel under a uniform load, by Navier's series
// (ν given, q = D = 1) on a grid of 100 mm cells: each cell of the bottom face in tension adds its
// curvature energy (M1² + M2² − 2ν·M1·M2)·dA over the net's Σ As·share in its greater principal
// direction (r from the elastic curvatures, within 0 … 1). The face's effective area is the energy
// over those compliances, its depth their weighted mean; the same of the net laid along the axes;
// the energy-weighted mean skew and r; and w and the greater principal moment at the middle (α, β of
// w = α·q·b⁴/D and M = β·q·b² with b the short side).
struct NavierFace {
    double area = 0.0, depth = 0.0, alignedArea = 0.0, skew = 0.0, anisotropy = 0.0, alpha = 0.0, beta = 0.0;
};

NavierFace NavierNet(double a, double b, double nu, const std::vector<Layer>& net) {
    const double pi = std::acos(-1.0);
    struct State {
        double w, mx, my, mxy;
    };
    auto at = [&](double x, double y) {
        State s{0.0, 0.0, 0.0, 0.0};
        for (int m = 1; m <= 41; m += 2)
            for (int n = 1; n <= 41; n += 2) {
                const double am = m * pi / a, bn = n * pi / b;
                const double amp = 16.0 / (pi * pi * m * n) / std::pow(am * am + bn * bn, 2);
                const double ss = std::sin(am * x) * std::sin(bn * y), cc = std::cos(am * x) * std::cos(bn * y);
                s.w += amp * ss;
                s.mx += amp * (am * am + nu * bn * bn) * ss;
                s.my += amp * (bn * bn + nu * am * am) * ss;
                s.mxy -= amp * (1.0 - nu) * am * bn * cc;
            }
        return s;
    };
    const double shortSide = std::min(a, b), turn = std::remainder(net.front().angle, 90.0);
    NavierFace face;
    double energy = 0.0, compliance = 0.0, aligned = 0.0, depth = 0.0;
    const int nx = int(std::lround(a / 100.0)), ny = int(std::lround(b / 100.0));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const State s = at((i + 0.5) * a / nx, (j + 0.5) * b / ny);
            const double mean = (s.mx + s.my) / 2.0, radius = std::hypot((s.mx - s.my) / 2.0, s.mxy);
            const double m1 = mean + radius, m2 = mean - radius;
            if (!(m1 > 0.0)) continue;
            const double direction = std::atan2(2.0 * s.mxy, s.mx - s.my) * 90.0 / pi;
            const double r = std::clamp((1.0 + nu) * (m1 - m2) / (m1 - nu * m2), 0.0, 1.0);
            const double e = m1 * m1 + m2 * m2 - 2.0 * nu * m1 * m2;
            double area = 0.0, moment = 0.0, along = 0.0;
            for (const Layer& layer : net) {
                area += layer.area * LayerShare(layer.angle - direction, r);
                moment += layer.area * LayerShare(layer.angle - direction, r) * layer.depth;
                along += layer.area * LayerShare(layer.angle - turn - direction, r);
            }
            energy += e;
            compliance += e / area;
            aligned += e / along;
            depth += e / area * moment / area;
            face.skew += e * std::fabs(std::remainder(net.front().angle - direction, 90.0));
            face.anisotropy += e * r;
        }
    face.area = energy / compliance;
    face.depth = depth / compliance;
    face.alignedArea = energy / aligned;
    face.skew /= energy;
    face.anisotropy /= energy;
    const State middle = at(a / 2.0, b / 2.0);
    face.alpha = middle.w / std::pow(shortSide, 4);
    face.beta = std::max(middle.mx, middle.my) / (shortSide * shortSide);
    return face;
}

// The share a net keeps in one-way bending at 15° to it: cos⁴15° + sin⁴15° of each layer's area
// (equal layers); below it over the face, the bars read as skewed.
const double kSkewedShare = std::pow(std::cos(15.0 * std::acos(-1.0) / 180.0), 4) +
                            std::pow(std::sin(15.0 * std::acos(-1.0) / 180.0), 4);

// The face's net of field bars as designed.
std::vector<Layer> FieldNet(const SlabDesign& design) {
    std::vector<Layer> net;
    for (int row : {0, 1})
        net.push_back({design.rows[std::size_t(row)].barAngle, design.rows[std::size_t(row)].bars.area,
                       design.rows[std::size_t(row)].effectiveDepth});
    return net;
}

// An 11 m × 3.2 m panel, 140 mm, simply supported all round, under dead 3.5 + 3.5 (self weight)
// and live 2.5 kN/m² bends one way over 3.2 m in its middle (plate theory for b/a = 3.4: w and the
// moment across within 3 % of the strip's): Mk = 9.5·3.2²/8 = 12.16 kN·m/m, Mq = (7 + 0.4·2.5)·3.2²/8
// = 10.24, f = 5·qk·l⁴/(384·B). With the bars along the spans B is each row's own (the lesser
// governs). With a net at 45° the middle bends one way (r = 0.974 there, each layer's share
// (1 − r/2)/2 = 0.2565, about cos⁴45°), but the panel's ends bend two ways with their principal
// moments near 45°, along the net: over the face's energy the net keeps 0.69 of what it keeps laid
// along the axes, well below the 0.875 of 15° one way, so it reads as skewed, and f is α·qk·b⁴/B on
// the face's area under the middle's moments, at least 4/3 of the aligned one's; at 10° (0.98 of the
// aligned) nothing changes.
TEST(SkewedBars, InOneWayBendingStiffenTheSpanByTheirShareOverTheFace) {
    const double span = 3200.0, thickness = 140.0, qk = 9.5, qq = 8.0;
    Slab slab = Rectangle(11000.0, span, EdgeSupport::SimplySupported);
    slab.thickness = thickness;
    slab.selfWeight = 3.5;
    slab.uniformLoad[0] = 3.5, slab.uniformLoad[1] = 2.5;
    slab.poisson = 0.2;
    const PlateAnalysis analysis = AnalyseAt(slab, 250.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    const double l4 = std::pow(span, 4);
    auto design = [&](double barAngle) {
        DesignSettings settings;
        settings.section.thickness = thickness;
        settings.barAngle = barAngle;
        return DesignSlab(slab, analysis, settings);
    };
    // Along the spans each row has its own stiffness under its own strip's moments, the lesser giving
    // f; within 5 %, as the plate's w and moments stand a little below the strip's at 250 mm elements.
    const SlabDesign aligned = design(0.0);
    EXPECT_EQ(aligned.downwardSkew.skew, 0.0);
    double alignedF = 0.0;
    for (int row : {0, 1}) {
        const DesignRow& r = aligned.rows[row];
        alignedF = std::max(alignedF, 5.0 * qk * l4 /
                                          (384.0 * HandStiffness(r.bars.area, r.effectiveDepth, thickness, r.characteristic,
                                                                 r.quasiPermanent)));
    }
    EXPECT_NEAR(aligned.longTermDeflection, alignedF, 0.05 * alignedF);

    const SlabDesign turned = design(45.0);
    const NavierFace face = NavierNet(11000.0, span, 0.2, FieldNet(turned));
    EXPECT_NEAR(face.area / face.alignedArea, 0.66, 0.01);
    EXPECT_NEAR(turned.downwardSkew.skew, face.skew, 1.0);
    EXPECT_NEAR(turned.downwardSkew.anisotropy, face.anisotropy, 0.02);
    const double ratio = face.area / (1000.0 * face.depth);
    EXPECT_NEAR(turned.downwardSkew.effectiveRatio, ratio, 0.03 * ratio);
    const double b2 = span * span * 1e-6;
    const double skewedF = face.alpha * qk * l4 / HandStiffness(face.area, face.depth, thickness, face.beta * qk * b2,
                                                                face.beta * qq * b2);
    EXPECT_NEAR(turned.longTermDeflection, skewedF, 0.05 * skewedF);
    EXPECT_GE(turned.longTermDeflection, 4.0 / 3.0 * aligned.longTermDeflection);
    for (int row : {0, 1}) EXPECT_NEAR(turned.rows[row].deflection, turned.longTermDeflection, 1e-9);

    // 10° off: the bars count as along the span.
    const SlabDesign nearly = design(10.0);
    const NavierFace nearlyFace = NavierNet(11000.0, span, 0.2, FieldNet(nearly));
    EXPECT_GT(nearlyFace.area, kSkewedShare * nearlyFace.alignedArea);
    EXPECT_EQ(nearly.downwardSkew.skew, 0.0);
}

// Panels 6 m × b, 160 mm, simply supported all round, under 4 (self weight) + 3.5 dead and 2.5 live
// kN/m², bars skewed to their spans. Plate theory (Navier, ν = 0.2): the twist of the corners, which
// a net along the axes takes at 45° to its bars, weighs as much in the panel's curvature energy as
// the middle's bending, so a net at 30° or 45° keeps more over the face than one along the axes: no
// skew is read, and f is the rows' own, α·qk·b⁴/B of the weaker row under its own moments.
TEST(SkewedBars, InTwoWayPanelsKeepWhatTheCornersTwistGivesBack) {
    struct Case {
        double b, barAngle;
    };
    const Case cases[] = {{5400.0, 45.0}, {5700.0, 45.0}, {5700.0, 30.0}, {6000.0, 45.0}};
    const double thickness = 160.0, qk = 10.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "b " << c.b << ", bars at " << c.barAngle << "°");
        Slab slab = Rectangle(6000.0, c.b, EdgeSupport::SimplySupported);
        slab.thickness = thickness;
        slab.selfWeight = 4.0;
        slab.uniformLoad[0] = 3.5, slab.uniformLoad[1] = 2.5;
        slab.poisson = 0.2;
        const PlateAnalysis analysis = AnalyseAt(slab, 250.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        DesignSettings settings;
        settings.section.thickness = thickness;
        settings.barAngle = c.barAngle;
        const SlabDesign skewed = DesignSlab(slab, analysis, settings);
        const NavierFace face = NavierNet(6000.0, c.b, 0.2, FieldNet(skewed));
        EXPECT_GT(face.area, face.alignedArea);
        EXPECT_EQ(skewed.downwardSkew.skew, 0.0);
        double rowsF = 0.0;
        for (int row : {0, 1}) {
            const DesignRow& d = skewed.rows[std::size_t(row)];
            rowsF = std::max(rowsF, face.alpha * qk * std::pow(c.b, 4) /
                                        HandStiffness(d.bars.area, d.effectiveDepth, thickness, d.characteristic, d.quasiPermanent));
        }
        EXPECT_NEAR(skewed.longTermDeflection, rowsF, 0.05 * rowsF);
    }
}

// A strip 6 m × 1.5 m, 150 mm, simply supported on its short edges and free along its long ones,
// bends one way over 6 m as a beam (r = 1: on the free edges the moment across them is nil, inside
// it is near nil), its principal direction along the span, so a net at θ to the span keeps
// Σ As·cos⁴θ of its layers over the whole face: f = 5·qk·l⁴/(384·(1 − ν²)·B) with Mk = qk·l²/8, the
// beam's E·h³/12 being (1 − ν²)·D. At ±30° the row across the span, under its own Wood–Armer moment,
// is the weaker and governs; bars at 4° lie along the axes; at 10° the net keeps cos⁴10° + sin⁴10° =
// 0.94 of itself, more than 15°'s 0.875.
TEST(SkewedBars, InAOneWayStripKeepTheirCosineToTheFourth) {
    const double span = 6000.0, width = 1500.0, thickness = 150.0, qk = 4.0 + 3.75 + 2.5, qq = 7.75 + 0.4 * 2.5;
    Slab slab = Rectangle(span, width, EdgeSupport::SimplySupported);
    slab.outline[0].support = slab.outline[2].support = EdgeSupport::Free;
    slab.poisson = 0.2;
    slab.thickness = thickness;
    slab.selfWeight = 3.75;
    slab.uniformLoad[0] = 4.0, slab.uniformLoad[1] = 2.5;
    const PlateAnalysis analysis = AnalyseAt(slab, 150.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
    const double l2 = span * span * 1e-6, l4 = std::pow(span, 4);
    struct Case {
        double barAngle;
        bool skewed;
    };
    for (const Case& c : {Case{45.0, true}, {-45.0, true}, {30.0, false}, {-30.0, false}, {10.0, false}, {4.0, false}}) {
        SCOPED_TRACE(testing::Message() << "bars at " << c.barAngle << "°");
        DesignSettings settings;
        settings.section.thickness = thickness;
        settings.barAngle = c.barAngle;
        const SlabDesign design = DesignSlab(slab, analysis, settings);
        double area = 0.0, moment = 0.0;
        for (const Layer& layer : FieldNet(design)) {
            area += layer.area * std::pow(std::cos(layer.angle * std::acos(-1.0) / 180.0), 4);
            moment += layer.area * std::pow(std::cos(layer.angle * std::acos(-1.0) / 180.0), 4) * layer.depth;
        }
        const double f = 5.0 * qk * l4 /
                         (384.0 * 0.96 * HandStiffness(area, moment / area, thickness, qk * l2 / 8.0, qq * l2 / 8.0));
        if (!c.skewed) {
            EXPECT_EQ(design.downwardSkew.skew, 0.0);
            if (std::fabs(c.barAngle) > 15.0) {
                EXPECT_GT(design.longTermDeflection, f);
            }
            continue;
        }
        EXPECT_NEAR(design.downwardSkew.skew, std::fabs(c.barAngle), 1.0);
        EXPECT_NEAR(design.downwardSkew.anisotropy, 1.0, 0.02);
        EXPECT_NEAR(design.downwardSkew.effectiveRatio, area * area / (1000.0 * moment), 0.03 * area * area / (1000.0 * moment));
        EXPECT_NEAR(design.longTermDeflection, f, 0.03 * f);
    }
}

}  // namespace
