// The arrangement of load cases with the largest shear that keeps the forces' share at the support.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "beam/ShearArrangement.h"

namespace {

// The second beam of ContinuousBeamDesign.StirrupsTakeTheArrangementThatNeedsMost at its left end
// under 1.35G + 0.98Q: dead V 194.4 kN of which forces 135 (margin 135 − 0.75 · 194.4 = −10.8),
// live A 49 all forces (margin 12.25), live B 11.76 none (margin −8.82). A keeps the share at 75.6 %
// (243.4 kN); A and B would give 255.16 kN at 72.1 %; nothing is 69.4 %.
TEST(ShearArrangement, TheLargestShearThatKeepsTheShare) {
    double V = 0;
    DWORD dwTaken = 0;
    const std::vector<ShearCase> cases{{49, 12.25, 2}, {11.76, -8.82, 4}};
    ASSERT_TRUE(LargestShearKeepingShare(194.4, -10.8, cases, V, dwTaken));
    EXPECT_NEAR(243.4, V, 1e-9);
    EXPECT_EQ(DWORD(2), dwTaken);
    // Without A no arrangement keeps it; a margin of exactly 0 does.
    EXPECT_FALSE(LargestShearKeepingShare(194.4, -10.8, {cases[1]}, V, dwTaken));
    ASSERT_TRUE(LargestShearKeepingShare(100, -5, {{20, 5, 1}}, V, dwTaken));
    EXPECT_NEAR(120, V, 1e-12);
    // No shear of the sense: nothing to keep.
    EXPECT_FALSE(LargestShearKeepingShare(-10, 0, {{5, 1, 1}}, V, dwTaken));
}

// Against every subset, on cases that trade shear against margin in every way (a fixed sequence of
// pseudo-random values), up to 14 cases.
TEST(ShearArrangement, AgreesWithEverySubset) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 2001) / 10 - 100;  // −100 … 100
    };
    for (int nCases = 0; nCases <= 14; ++nCases) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<ShearCase> cases;
            for (int c = 0; c < nCases; ++c) cases.push_back({next(), next(), DWORD(1) << c});
            const double V0 = next(), G0 = next();
            bool bAny = false;
            double vBest = 0;
            for (std::uint32_t mask = 0; mask < (1u << nCases); ++mask) {
                double v = V0, g = G0;
                for (int c = 0; c < nCases; ++c)
                    if (mask >> c & 1) v += cases[c].v, g += cases[c].g;
                if (g >= -1e-6 && v > 0 && (!bAny || v > vBest)) bAny = true, vBest = v;
            }
            double V = 0;
            DWORD dwTaken = 0;
            SCOPED_TRACE(testing::Message() << nCases << " cases, trial " << trial);
            ASSERT_EQ(bAny, static_cast<bool>(LargestShearKeepingShare(V0, G0, cases, V, dwTaken)));
            if (!bAny) continue;
            EXPECT_NEAR(vBest, V, 1e-9);
            double v = V0, g = G0;
            for (const ShearCase& c : cases)
                if (dwTaken & c.dwBit) v += c.v, g += c.g;
            EXPECT_NEAR(V, v, 1e-9);
            EXPECT_GE(g, -1e-6);
        }
    }
}

}  // namespace
