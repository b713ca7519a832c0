// The plastic lookups against the yield-line rows worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "slab/rect/EdgeCodes.h"
#include "slab/rect/PlasticLookups.h"
#include "slab/rect/YieldLine.h"

namespace {

struct Result {
    int status = 0;
    double abc[3] = {};
    SlabMoments moments{};
    int span = 0;
};

Result Looked(int nCase, double lx, double ly, int top, int left, int right, int bottom, double beta, int half = 0,
           double q = 10.0) {
    const int edges[8] = {top, left, right, bottom, 0, 0, 0, 0};
    Result r;
    r.status = GetPlasticCoef(nCase, lx, ly, r.abc, r.moments, edges, r.span, q, beta, half);
    return r;
}

// Johansen's coefficient of a square slab with four edges fixed by β: the affine slab is square
// with sides 1/√(1+β), r = 1, ζ = 1/(24·(1+β)); 1/72 at β 2.0.
TEST(PlasticLookup, SquareFixedSlab) {
    const Result r = Looked(14, 4000, 4000, 0, 0, 0, 0, 2.0);
    ASSERT_EQ(r.status, 1);
    const double m = 10 * 4000.0 * 4000.0 / 72;
    EXPECT_DOUBLE_EQ(r.abc[0], 1.0);
    EXPECT_NEAR(r.abc[1], 1.0 / 72, 1e-12);
    EXPECT_NEAR(r.moments.dMx, m, 1e-3);
    EXPECT_NEAR(r.moments.dMy, m, 1e-3);
    EXPECT_NEAR(r.moments.dTop, 2 * m, 1e-3);
    EXPECT_NEAR(r.moments.dLeft, 2 * m, 1e-3);
    EXPECT_EQ(r.span, 4000);
}

// β is the slab's own, not a straight line between the handbook's blocks: at 1.4, 1/(24·2.4).
TEST(PlasticLookup, TheSlabsOwnBeta) {
    EXPECT_NEAR(Looked(14, 4000, 4000, 0, 0, 0, 0, 1.2).abc[1], 1 / (24 * 2.2), 1e-12);
    EXPECT_NEAR(Looked(14, 4000, 4000, 0, 0, 0, 0, 1.4).abc[1], 1 / (24 * 2.4), 1e-12);
    EXPECT_EQ(Looked(14, 4000, 4000, 0, 0, 0, 0, 1.19).status, 2);
    EXPECT_EQ(Looked(14, 4000, 4000, 0, 0, 0, 0, 2.01).status, 2);
    EXPECT_EQ(Looked(14, 4000, 8000, 0, 0, 0, 0, 2.0).status, 1);  // n = 2.0
    EXPECT_EQ(Looked(14, 4000, 8400, 0, 0, 0, 0, 2.0).status, 0);  // n = 2.1
}

// C = (2n+2α+k)/(2n−0.5+1.5α+k), k = β·(n·fixed long + α·fixed short): 12/11 for the square.
TEST(PlasticLookup, CurtailmentMultipliesByC) {
    const Result r = Looked(14, 4000, 4000, 0, 0, 0, 0, 2.0, 1);
    EXPECT_NEAR(r.abc[2], 12.0 / 11, 1e-12);
    EXPECT_NEAR(r.moments.dMx, 12.0 / 11 / 72 * 10 * 16e6, 1e-3);
    EXPECT_NEAR(r.moments.dTop, 2 * 12.0 / 11 / 72 * 10 * 16e6, 1e-3);
}

// 5000², long edges simply supported, short edges fixed, β 2.0, q 25.6: the affine slab is 1 by
// 1/√3, so r = 1/√3 and ζ = (√(10/3) − 1/√3)²/72 = 0.021646; My = 13.85 kN·m/m, supports 27.71.
// The handbook's rows of this case (α 0.65 and 0.75 at n = 1) are 0.0287 and 0.0262; their
// straight line at α = 1 gave 0.01995, 12.77 kN·m/m.
TEST(PlasticLookup, TheYieldLineAtTheSlabsOwnRatio) {
    const Result r = Looked(19, 5000, 5000, 1, 0, 0, 1, 2.0, 0, 25.6);
    ASSERT_EQ(r.status, 1);
    const double zeta = std::pow(std::sqrt(10.0 / 3) - 1 / std::sqrt(3.0), 2) / 72;
    EXPECT_NEAR(r.abc[1], zeta, 1e-12);
    EXPECT_NEAR(r.moments.dMy * 1e-6, 13.853, 0.001);
    EXPECT_NEAR(r.moments.dLeft * 1e-6, 27.706, 0.001);
    EXPECT_DOUBLE_EQ(r.moments.dTop, 0.0);
    const double fixedShort[4] = {0, 0, 2.0, 2.0};
    EXPECT_NEAR(CalYieldLineZeta(1.0, 0.65, fixedShort), 0.0287, 0.00005);
    EXPECT_NEAR(CalYieldLineZeta(1.0, 0.75, fixedShort), 0.0262, 0.00005);
}

// n = 1.4286, α = 0.49, four simply supported edges: s = 1, t = n/√α = 2.0408, r = 0.49,
// ζ = (√3.2401 − 0.49)²/24 = 0.071507.
TEST(PlasticLookup, FourSimplySupportedEdges) {
    const Result r = Looked(22, 6000, 4200, 1, 1, 1, 1, 1.8);
    ASSERT_EQ(r.status, 1);
    const double zeta = std::pow(std::sqrt(3.2401) - 0.49, 2) / 24;
    EXPECT_NEAR(r.abc[0], 0.49, 1e-12);
    EXPECT_NEAR(r.abc[1], zeta, 1e-9);
    EXPECT_NEAR(r.moments.dMy, zeta * 10 * 4200.0 * 4200.0, 1e-3);
    EXPECT_NEAR(r.moments.dMx, 0.49 * r.moments.dMy, 1e-6);
    EXPECT_DOUBLE_EQ(r.moments.dTop + r.moments.dBottom + r.moments.dLeft + r.moments.dRight, 0.0);
}

TEST(PlasticLookup, SimplySupportedEdgesCarryNothing) {
    // Top simply supported, the rest fixed.
    const Result r = Looked(16, 4000, 6000, 1, 0, 0, 0, 2.0);
    EXPECT_DOUBLE_EQ(r.moments.dTop, 0.0);
    EXPECT_NEAR(r.moments.dBottom, 2 * r.moments.dMy, 1e-9);
    EXPECT_NEAR(r.moments.dLeft, 2 * r.moments.dMx, 1e-9);
}

TEST(PlasticCase, KeyPutsTheLongEdgesFirst) {
    const int edges[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FindPlasticCase(edges, 4000, 6000), 16);
    EXPECT_EQ(FindPlasticCase(edges, 6000, 4000), 15);
    const int freeEdge[8] = {2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FindPlasticCase(freeEdge, 6000, 4000), -1);
}

}  // namespace
