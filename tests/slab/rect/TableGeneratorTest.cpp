// The table generator against the handbook's printed rows (plate theory: Lévy's series and the
// Ritz method; the plastic rows from the yield line), and the committed tables against the
// generator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "slabtables/ElasticCases.h"
#include "slabtables/ElasticTables.h"
#include "slabtables/PlasticRules.h"
#include "slabtables/PrintedRows.h"
#include "slab/rect/CoefTables.h"
#include "slab/rect/ElasticLookups.h"

namespace {

using namespace slabtables;

// Printed values that plate theory does not give within one unit: the handbook's figure is kept.
// Case 5's square m_x,max lies between two sampled points; at ν > 0 the handbook's cases 9 and 10
// differ along the free edge, and their corner coefficient A (0 by theory at a clamped–free corner
// for ν > 0) cannot be reproduced.
struct KnownDeviation {
    int table, row, column;
};
const KnownDeviation kKnown[] = {{5, 10, 2}, {9, 14, 1}, {9, 14, 2}, {9, 14, 3}, {9, 14, 11}, {9, 14, 12},
                                 {9, 14, 15}, {10, 14, 1}, {10, 14, 2}, {10, 14, 3}, {10, 14, 5}, {10, 14, 6},
                                 {10, 14, 15}};

bool IsKnown(int table, int row, int column) {
    for (const KnownDeviation& k : kKnown)
        if (k.table == table && k.row == row && k.column == column) return true;
    return false;
}

const double* CommittedElastic(int elasticCase) {
    static const double* const tables[13] = {
        g_dElasticTable1, g_dElasticTable2, g_dElasticTable3,  g_dElasticTable4,  g_dElasticTable5,
        g_dElasticTable6, g_dElasticTable7, g_dElasticTable8,  g_dElasticTable9,  g_dElasticTable10,
        g_dElasticTable11, g_dElasticTable12, g_dElasticTable13};
    return tables[elasticCase - 1];
}

std::string Where(const PrintedRow& printed, size_t column) {
    return "case " + std::to_string(printed.table) + " row " + std::to_string(printed.row) + " column " +
           std::to_string(column);
}

TEST(TableGenerator, ElasticRowsAgreeWithThePrintedOnes) {
    for (const PrintedRow& printed : PrintedElasticRows()) {
        const TableShape shape = ElasticShape(printed.table);
        ASSERT_NEAR(shape.ratios[printed.row], printed.values[0], 1e-9);
        const std::vector<double> row = ElasticRow(printed.table, printed.row);
        const double* committed = CommittedElastic(printed.table) + printed.row * (1 + shape.decimals.size());
        for (size_t c = 1; c < printed.values.size(); ++c) {
            const double unit = std::pow(10.0, -shape.decimals[c - 1]);
            EXPECT_EQ(committed[c], printed.values[c]) << Where(printed, c);
            if (IsKnown(printed.table, printed.row, static_cast<int>(c))) continue;
            EXPECT_LE(std::fabs(std::round(row[c - 1] / unit) * unit - printed.values[c]), unit * 1.001)
                << Where(printed, c) << ": generated " << row[c - 1];
        }
    }
}

// A row the handbook does not print is the generator's own, rounded: one row of every case.
TEST(TableGenerator, CommittedRowsAreTheGeneratorsOwn) {
    for (int elasticCase = 1; elasticCase <= 13; ++elasticCase) {
        const TableShape shape = ElasticShape(elasticCase);
        const int r = 3;
        const std::vector<double> row = ElasticRow(elasticCase, r);
        const double* committed = CommittedElastic(elasticCase) + r * (1 + shape.decimals.size());
        for (size_t c = 0; c < row.size(); ++c) {
            const double unit = std::pow(10.0, -shape.decimals[c]);
            EXPECT_NEAR(committed[c + 1], std::round(row[c] / unit) * unit, unit * 1e-3)
                << "case " << elasticCase << " column " << c + 1;
        }
    }
}

// A fixed edge that meets a free edge hogs most next to the free edge, 0.014–0.046 of the free
// edge's length from it. Converged plates at ν 0.2 give these largest values along it (q·a², a the
// free edge, λ = b/a); the committed tables, looked up at ν 0.2, give each within 1 %.
TEST(TableGenerator, SideEdgeMaximaResolveTheBandNextToTheFreeEdge) {
    const double ratios[7] = {0.50, 0.75, 1.00, 1.25, 1.50, 1.75, 2.00};
    const struct {
        int elasticCase;
        double plate[7];
    } cases[] = {{10, {0.0739, 0.0894, 0.0911, 0.0901, 0.0893, 0.0889, 0.0887}},   // opposite edge fixed
                 {9, {0.0898, 0.0923, 0.0909, 0.0897, 0.0890, 0.0888, 0.0887}}};  // opposite edge simply supported
    for (const auto& c : cases) {
        for (int i = 0; i < 7; ++i) {
            const int edges[8] = {SLAB_FREE, SLAB_FIXED, SLAB_FIXED, c.elasticCase == 9 ? SLAB_SIMPLE : SLAB_FIXED};
            double coef[10] = {};
            SlabMoments moments{};
            SlabMomentList list{};
            int nSpan = 0;
            ASSERT_EQ(GetElasticCoef(c.elasticCase, 6000, 6000 * ratios[i], coef, moments, list, edges, nSpan, 1.0, 0.2), 1);
            EXPECT_NEAR(-list.M0x / c.plate[i], 1.0, 0.01) << "case " << c.elasticCase << " ratio " << ratios[i];
            EXPECT_NEAR(moments.dLeft, -list.M0x * 6000.0 * 6000.0, 1e-6);
            EXPECT_EQ(moments.dRight, moments.dLeft);
        }
    }
}

// The committed side-edge maxima are the generator's own, rounded.
TEST(TableGenerator, CommittedSideEdgeMaximaAreTheGeneratorsOwn) {
    const int r = 9;  // ratio 0.75
    for (int elasticCase : {9, 10}) {
        const double* committed = (elasticCase == 9 ? g_dSideEdgeMaxTable9 : g_dSideEdgeMaxTable10) + 4 * r;
        const std::vector<double> row = SideEdgeMaxRow(elasticCase, committed[0]);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(committed[c + 1], std::round(row[c] * 1e4) / 1e4, 1e-7) << elasticCase;
    }
}

// The yield line the plastic method takes at a slab's own ratio is the handbook's: its rows follow.
TEST(TableGenerator, PlasticRowsFollowTheYieldLine) {
    for (const PrintedRow& printed : PrintedPlasticRows()) {
        const PlasticRow row = PlasticTable(printed.table)[printed.row];
        for (size_t c = 0; c < 7; ++c) EXPECT_NEAR(row[c], printed.values[c], 1e-9) << Where(printed, c);
    }
}

// Halves round upward: 0.03125 is 0.0313 (case 14, β 2.0, n 2.0).
TEST(TableGenerator, YieldLineCoefficientRoundsHalvesUp) {
    const double restraint[4] = {2.0, 2.0, 2.0, 2.0};
    EXPECT_DOUBLE_EQ(YieldLineZeta(2.0, 0.25, restraint), 0.0313);
    const double simple[4] = {0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(YieldLineZeta(1.0, 1.0, simple), 0.0417);  // 1/24
}

}  // namespace

// Each direction is designed for its largest moment anywhere in the slab, where a long slab or a
// free edge puts it away from the centre. Converged plates of our own (q = 1, in q·l², l the table's
// span: the shorter one, or the free edge's length) give these largest values; the lookups give
// them to within 1.5 % above, never below.
TEST(TableGenerator, EachDirectionTakesTheSlabsLargestMoment) {
    const int S = SLAB_SIMPLE, C = SLAB_FIXED, F = SLAB_FREE;
    const struct {
        const char* what;
        int nCase;
        double dLx, dLy, dPoisson;
        int edges[8];  // top, left, right, bottom
        double dSpan, dLargestX, dLargestY;  // 0: the direction is not checked here
    } cases[] = {
        {"5300 x 9000, top free: across the free edge", 7, 5300, 9000, 0.2, {F, S, S, S}, 5300, 0, 0.036454},
        {"4300 x 6300, fixed on its long sides: the long span", 3, 4300, 6300, 0.2, {S, C, C, S}, 4300, 0, 0.017854},
        {"9500 x 5600, simply supported, ν 0: the long span", 1, 9500, 5600, 0.0, {S, S, S, S}, 5600, 0.026742, 0},
        {"4700 x 3900, left free, top and bottom fixed: across the free edge", 9, 4700, 3900, 0.2, {C, F, S, C}, 3900,
         0.017535, 0},
        {"6000 x 4500, top free, three fixed: across the free edge", 10, 6000, 4500, 0.2, {F, C, C, C}, 6000, 0,
         0.012260},
    };
    for (const auto& c : cases) {
        double coef[10] = {};
        SlabMoments moments{};
        SlabMomentList list{};
        int nSpan = 0;
        ASSERT_EQ(GetElasticCoef(c.nCase, c.dLx, c.dLy, coef, moments, list, c.edges, nSpan, 1.0, c.dPoisson), 1) << c.what;
        ASSERT_EQ(nSpan, c.dSpan) << c.what;
        const double dScale = c.dSpan * c.dSpan;
        if (c.dLargestX > 0) {
            EXPECT_GE(moments.dMx / dScale, c.dLargestX * 0.999) << c.what;
            EXPECT_LE(moments.dMx / dScale, c.dLargestX * 1.015) << c.what;
        }
        if (c.dLargestY > 0) {
            EXPECT_GE(moments.dMy / dScale, c.dLargestY * 0.999) << c.what;
            EXPECT_LE(moments.dMy / dScale, c.dLargestY * 1.015) << c.what;
        }
    }
}

// The committed largest span moments are the generator's own, rounded.
TEST(TableGenerator, CommittedLargestSpanMomentsAreTheGeneratorsOwn) {
    const struct {
        int nCase, nRow;
        const double* pTable;
    } rows[] = {{3, 15, g_dLargestSpanTable3}, {9, 9, g_dLargestSpanTable9}};
    for (const auto& r : rows) {
        const double* committed = r.pTable + 7 * r.nRow;
        const std::vector<double> row = LargestSpanRow(r.nCase, committed[0], r.nRow > 10);
        for (int c = 0; c < 6; ++c) EXPECT_NEAR(committed[c + 1], std::round(row[c] * 1e4) / 1e4, 1e-7) << r.nCase;
    }
}

// Where a fixed edge meets a simply supported one its hogging peaks off the middle of the edge,
// toward the simply supported end. Converged plates of our own give the largest along each edge (in
// q·l², l the shorter span); the lookups give them within 1 %, not the mid-edge m' (0.0938 and
// 0.0760 for the first slab, 0.0782 for the second's short edges).
TEST(TableGenerator, FixedEdgesMeetingASimpleOneTakeTheirLargestHogging) {
    const int S = SLAB_SIMPLE, C = SLAB_FIXED;
    const struct {
        int nCase;
        double dLx, dLy;
        int edges[8];  // top, left, right, bottom
        double dTop, dLeft;
    } cases[] = {{5, 4800, 3600, {C, C, S, S}, 0.0953, 0.0784}, {6, 9200, 5000, {C, C, C, S}, 0.1100, 0.0808}};
    for (const auto& c : cases) {
        double coef[10] = {};
        SlabMoments moments{};
        SlabMomentList list{};
        int nSpan = 0;
        ASSERT_EQ(GetElasticCoef(c.nCase, c.dLx, c.dLy, coef, moments, list, c.edges, nSpan, 1.0, 0.2), 1);
        const double dScale = static_cast<double>(nSpan) * nSpan;
        EXPECT_NEAR(moments.dTop / dScale / c.dTop, 1.0, 0.01) << c.nCase;
        EXPECT_NEAR(moments.dLeft / dScale / c.dLeft, 1.0, 0.01) << c.nCase;
    }
}
