// Checked figures printed beside their limits: the printed figure exceeds the printed limit exactly
// where the check fails.
#include <gtest/gtest.h>

#include <cmath>

#include "beam/LimitFigure.h"

namespace {

TEST(LimitFigure, ExceedsThePrintedLimitExactlyWhereTheCheckFails) {
    struct Case {
        double dValue, dLimit;
        int nDecimals;
        double dPrinted;
    } cases[] = {
        // Crack widths against 0.30 mm at three decimals: just above it reads above it.
        {0.3048, 0.3, 3, 0.305},
        {0.30003, 0.3, 3, 0.301},
        {0.3 + 1e-13, 0.3, 3, 0.301},
        {0.3, 0.3, 3, 0.300},
        {0.29999, 0.3, 3, 0.300},
        {0.2141, 0.3, 3, 0.215},
        {0, 0.3, 3, 0},
        // A deflection limit that is no whole number of hundredths (5.333 m / 200 = 26.665 mm,
        // printed 26.67): within it the figure is held at the printed limit, beyond it above.
        {26.664, 26.665, 2, 26.67},
        {26.6651, 26.665, 2, 26.68},
        {26.6, 26.6655, 2, 26.6},
        {26.661, 26.6635, 2, 26.66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dValue << " against " << c.dLimit);
        const double dPrinted = FigureBesideLimit(c.dValue, c.dLimit, c.nDecimals);
        EXPECT_NEAR(c.dPrinted, dPrinted, 1e-12);
        EXPECT_FALSE(std::signbit(dPrinted));
        const double dUnit = c.nDecimals == 3 ? 1e-3 : 1e-2;
        const bool bAbove = dPrinted > PrintedLimit(c.dLimit, c.nDecimals) + dUnit / 2;
        EXPECT_EQ(c.dValue > c.dLimit, bAbove);
    }
}

}  // namespace
