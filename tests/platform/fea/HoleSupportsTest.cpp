// The supports of hole edges against the closed form of the annular plate: a circular slab of
// radius a, simply supported round its outline, with a circular hole of radius b whose edge is
// free, simply supported or fixed, under a uniform load; and the rows of top bars at a supported
// hole: across each edge of a fixed hole, at each corner of a supported one.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "SlabFixtures.h"
#include "fea/Assembly.h"
#include "fea/PlateAnalysis.h"
#include "fea/SlabDesign.h"

namespace {

using namespace fea_test;

const double kOuter = 3000.0;  // mm
const double kInner = 1000.0;  // mm
const double kQ = 5.0;         // kN/m²

// The axisymmetric solution w = A + B·ρ² + C·ln ρ + E·ρ²·ln ρ + q·r⁴/(64·D), ρ = r/a (so that
// the constants are of one size), with its constants from the two conditions at each edge: simply
// supported w = 0, Mr = 0; fixed w = 0, w' = 0; free Mr = 0, Qr = 0. Lengths in mm, q in N/mm², w
// in mm, moments in N·mm/mm.
class AnnularPlate {
public:
    AnnularPlate(EdgeSupport inner, EdgeSupport outer, double q, double d, double nu) : m_q(q), m_d(d), m_nu(nu) {
        Eigen::Matrix4d m;
        Eigen::Vector4d rhs;
        int row = 0;
        for (const auto& [support, r] : {std::pair{inner, kInner}, std::pair{outer, kOuter}}) {
            const auto conditions = support == EdgeSupport::Fixed ? std::pair{&AnnularPlate::W, &AnnularPlate::Slope}
                                    : support == EdgeSupport::Free ? std::pair{&AnnularPlate::Mr, &AnnularPlate::Qr}
                                                                   : std::pair{&AnnularPlate::W, &AnnularPlate::Mr};
            for (auto condition : {conditions.first, conditions.second}) {
                // Each value is linear in the constants: its load part plus one column per constant.
                m_c.setZero();
                const double load = (this->*condition)(r);
                for (int k = 0; k < 4; ++k) {
                    m_c = Eigen::Vector4d::Unit(k);
                    m(row, k) = (this->*condition)(r) - load;
                }
                rhs(row++) = -load;
            }
        }
        m_c = m.fullPivLu().solve(rhs);
    }

    double W(double r) const {
        const double p = r / kOuter;
        return m_c(0) + m_c(1) * p * p + m_c(2) * std::log(p) + m_c(3) * p * p * std::log(p) +
               m_q * std::pow(r, 4) / (64.0 * m_d);
    }
    double Slope(double r) const {
        const double p = r / kOuter;
        return (2.0 * m_c(1) * p + m_c(2) / p + m_c(3) * (2.0 * p * std::log(p) + p)) / kOuter +
               m_q * std::pow(r, 3) / (16.0 * m_d);
    }
    double Curvature(double r) const {
        const double p = r / kOuter;
        return (2.0 * m_c(1) - m_c(2) / (p * p) + m_c(3) * (2.0 * std::log(p) + 3.0)) / (kOuter * kOuter) +
               3.0 * m_q * r * r / (16.0 * m_d);
    }
    double Mr(double r) const { return -m_d * (Curvature(r) + m_nu * Slope(r) / r); }
    double Mt(double r) const { return -m_d * (Slope(r) / r + m_nu * Curvature(r)); }
    double Qr(double r) const { return -m_d * 4.0 * m_c(3) / (kOuter * kOuter * r) - m_q * r / 2.0; }

private:
    double m_q, m_d, m_nu;
    Eigen::Vector4d m_c = Eigen::Vector4d::Zero();
};

struct HoleCase {
    const char* name;
    EdgeSupport inner;
};

void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }

class HoleSupports : public testing::TestWithParam<HoleCase> {};

// The deflection and the moments at the hole's edge and across the ring, at the nodes on the x
// axis, against the closed form: within 2 % of the ring's largest deflection and 5 % of its
// largest moment at 150 mm elements (arcs as chords).
TEST_P(HoleSupports, FollowTheAnnularPlate) {
    Slab slab = Circle(kOuter, EdgeSupport::SimplySupported);
    const double bulge = std::tan(3.14159265358979323846 / 8.0);
    slab.holes.push_back({{kInner, 0, bulge}, {0, kInner, bulge}, {-kInner, 0, bulge}, {0, -kInner, bulge}});
    slab.holeSupports.push_back(GetParam().inner);
    slab.thickness = 150.0;
    slab.uniformLoad[0] = kQ;
    for (double x : {1500.0, 2000.0, 2500.0}) slab.pointLoads.push_back({{x, 0}, 0.0, LoadCase::Dead});  // nodes there
    const PlateAnalysis analysis = AnalyseAt(slab, 150.0);
    ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;

    const AnnularPlate plate(GetParam().inner, EdgeSupport::SimplySupported, kQ * 1e-3, FlexuralRigidity(slab),
                             slab.poisson);
    const NodalResults& r = analysis.cases[0];
    // The scales: the largest deflection and the largest moment of the ring.
    double wScale = 0.0, mScale = 0.0;
    for (double x : {kInner, 1500.0, 2000.0, 2500.0}) {
        wScale = std::max(wScale, std::fabs(plate.W(x)));
        mScale = std::max({mScale, std::fabs(plate.Mr(x)) * 1e-3, std::fabs(plate.Mt(x)) * 1e-3});
    }
    for (double x : {kInner, 1500.0, 2000.0, 2500.0}) {
        const int node = NearestNode(analysis.mesh, x, 0.0);
        ASSERT_NEAR(analysis.mesh.nodes[node].x, x, 1e-6);
        EXPECT_NEAR(r.w[node], plate.W(x), 0.02 * wScale) << "w at r = " << x;
        // Mr is Mx on the x axis, Mθ is My. A free edge holds Mr = 0 only on average over its
        // elements, not at its nodes.
        if (x != kInner || GetParam().inner != EdgeSupport::Free) {
            EXPECT_NEAR(r.mx[node], plate.Mr(x) * 1e-3, 0.05 * mScale) << "Mr at r = " << x;
        }
        EXPECT_NEAR(r.my[node], plate.Mt(x) * 1e-3, 0.05 * mScale) << "Mθ at r = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Holes, HoleSupports,
                         testing::Values(HoleCase{"Free", EdgeSupport::Free}, HoleCase{"SimplySupported", EdgeSupport::SimplySupported},
                                         HoleCase{"Fixed", EdgeSupport::Fixed}),
                         [](const auto& info) { return std::string(info.param.name); });

// The annular plate again, 200 mm, its hole of four quarter arcs: a fixed hole gets a row of top
// bars across each of its edges, which takes the hogging Mr at the hole's edge (constant round it)
// times 1.35, within 3 % at 150 mm elements (the elements' moments at an edge are averaged over
// one side: 2 % below); the arcs meet smoothly, so the hole has no corners and no corner rows. A simply
// supported or free round hole gets no row.
TEST(HoleRows, AFixedHoleHasARowAcrossEachEdgeForItsHogging) {
    for (EdgeSupport inner : {EdgeSupport::Fixed, EdgeSupport::SimplySupported, EdgeSupport::Free}) {
        SCOPED_TRACE(int(inner));
        Slab slab = Circle(kOuter, EdgeSupport::SimplySupported);
        const double bulge = std::tan(3.14159265358979323846 / 8.0);
        slab.holes.push_back({{kInner, 0, bulge}, {0, kInner, bulge}, {-kInner, 0, bulge}, {0, -kInner, bulge}});
        slab.holeSupports.push_back(inner);
        slab.thickness = 200.0;
        slab.uniformLoad[0] = kQ;
        const PlateAnalysis analysis = AnalyseAt(slab, 150.0);
        ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
        DesignSettings settings;
        settings.section.thickness = 200.0;
        const SlabDesign design = DesignSlab(slab, analysis, settings);
        const std::size_t plain = 2 + 4 + 2;  // the field's, the outline's four arcs'
        if (inner != EdgeSupport::Fixed) {
            EXPECT_EQ(design.rows.size(), plain);
            continue;
        }
        ASSERT_EQ(design.rows.size(), plain + 4);
        const AnnularPlate plate(inner, EdgeSupport::SimplySupported, kQ * 1e-3, FlexuralRigidity(slab), slab.poisson);
        const double hogging = -plate.Mr(kInner) * 1e-3;  // kN·m/m
        ASSERT_GT(hogging, 0.0);
        for (std::size_t r = plain; r < plain + 4; ++r) {
            const DesignRow& row = design.rows[r];
            EXPECT_EQ(row.place, RowPlace::Edge);
            EXPECT_FALSE(row.bottom);
            EXPECT_EQ(row.hole, 0);
            EXPECT_EQ(row.edge, int(r - plain));
            EXPECT_NEAR(row.moment, 1.35 * hogging, 0.03 * 1.35 * hogging) << "edge " << row.edge;
            EXPECT_NEAR(row.characteristic, row.moment / 1.35, 1e-9 * row.moment);
            EXPECT_NEAR(std::hypot(row.at.x, row.at.y), kInner, 0.02 * kInner);
            EXPECT_EQ(row.status, RowStatus::Designed);
            EXPECT_GT(row.crackWidth, 0.0);
            EXPECT_EQ(row.deflection, design.longTermDeflection);
        }
    }
}

// The slab of a free 6 m square round a central 2 m hole, 200 mm, 9 kN/m² dead and 4 live, hanging
// on the hole's edges. Fixed, they hog across them: a row for each edge (about 44 kN·m/m), and one
// for each corner across its bisector (about 30). Simply supported, the moment across an edge is 0
// and the hogging gathers at the corners (about 60 over the bisector's first metre): a row for each
// corner and none for the edges. The corners' bisectors point away from the hole along the
// diagonals, the strips' middles half a metre out; the slab's symmetry gives four equal rows each
// (within 2 % on a mesh that is not quite symmetric), whichever way and from whichever vertex the
// hole is drawn, and at 250 and 125 mm elements the same within 3 %.
TEST(HoleRows, ASupportedHoleHasARowAtEachCornerAndAFixedOneAtEachEdge) {
    const std::vector<PolygonVertex> hole = {{2000, 2000, 0}, {4000, 2000, 0}, {4000, 4000, 0}, {2000, 4000, 0}};
    for (EdgeSupport support : {EdgeSupport::Fixed, EdgeSupport::SimplySupported}) {
        const bool fixed = support == EdgeSupport::Fixed;
        std::vector<std::vector<DesignRow>> runs;
        for (double size : {250.0, 125.0})
            for (int drawing = 0; drawing < (size == 250.0 ? 3 : 1); ++drawing) {
                SCOPED_TRACE(testing::Message() << (fixed ? "fixed, " : "simply supported, ") << size << ", drawing "
                                                << drawing);
                Slab slab = Rectangle(6000.0, 6000.0, EdgeSupport::Free);
                slab.poisson = 0.2;
                slab.thickness = 200.0;
                slab.uniformLoad[0] = 9.0, slab.uniformLoad[1] = 4.0;
                // Drawn counter-clockwise from (2000, 2000), clockwise from there, or from (4000, 4000).
                std::vector<PolygonVertex> drawn = hole;
                if (drawing == 1) std::reverse(drawn.begin() + 1, drawn.end());
                if (drawing == 2) std::rotate(drawn.begin(), drawn.begin() + 2, drawn.end());
                slab.holes.push_back(drawn);
                slab.holeSupports.push_back(support);
                const PlateAnalysis analysis = AnalyseAt(slab, size);
                ASSERT_EQ(analysis.status, AnalysisStatus::Solved) << analysis.message;
                DesignSettings settings;
                settings.section.thickness = 200.0;
                const SlabDesign design = DesignSlab(slab, analysis, settings);
                ASSERT_EQ(design.rows.size(), 2u + 4u + 2u + (fixed ? 4u : 0u) + 4u);
                std::vector<DesignRow> holeRows(design.rows.begin() + 8, design.rows.end());
                for (std::size_t r = 0; r < holeRows.size(); ++r) {
                    const DesignRow& row = holeRows[r];
                    EXPECT_EQ(row.hole, 0);
                    EXPECT_FALSE(row.bottom);
                    EXPECT_EQ(row.status, RowStatus::Designed);
                    EXPECT_GT(row.crackWidth, 0.0);
                    const bool edge = fixed && r < 4;
                    EXPECT_EQ(row.place, edge ? RowPlace::Edge : RowPlace::Corner);
                    if (edge) {
                        EXPECT_EQ(row.edge, int(r));
                        EXPECT_NEAR(row.moment, 44.0, 0.1 * 44.0);
                        continue;
                    }
                    EXPECT_EQ(row.corner, int(fixed ? r - 4 : r));
                    EXPECT_NEAR(row.moment, fixed ? 30.0 : 60.0, 0.1 * (fixed ? 30.0 : 60.0));
                    // Half a metre out along the diagonal, away from the hole; the bars across it.
                    const PolygonVertex& corner = drawn[std::size_t(row.corner)];
                    const double out = 500.0 / std::sqrt(2.0);
                    EXPECT_NEAR(row.at.x, corner.x + (corner.x > 3000.0 ? out : -out), 1e-6);
                    EXPECT_NEAR(row.at.y, corner.y + (corner.y > 3000.0 ? out : -out), 1e-6);
                    EXPECT_NEAR(std::fabs(std::remainder(row.barAngle - 45.0, 90.0)), 0.0, 1e-9);
                }
                // Sorted by where they stand, so that the drawings compare row by row.
                std::sort(holeRows.begin(), holeRows.end(), [](const DesignRow& a, const DesignRow& b) {
                    return std::tie(a.place, a.at.x, a.at.y) < std::tie(b.place, b.at.x, b.at.y);
                });
                runs.push_back(holeRows);
            }
        for (std::size_t run = 1; run < runs.size(); ++run)
            for (std::size_t r = 0; r < runs[0].size(); ++r) {
                const double tolerance = run < 3 ? 1e-6 : 0.03;  // the same mesh; a finer one
                EXPECT_NEAR(runs[run][r].moment, runs[0][r].moment, tolerance * runs[0][r].moment) << run << " " << r;
            }
        for (const DesignRow& a : runs[0])
            for (const DesignRow& b : runs[0])
                EXPECT_NEAR(a.moment, a.place == b.place ? b.moment : a.moment, 0.02 * a.moment);
    }
}

}  // namespace
