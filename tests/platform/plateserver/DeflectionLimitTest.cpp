// The slab's deflection limit by its span (GB 50010-2002 table 3.3.2), at the bounds of each class
// and a few hundredths of a millimetre either side, as a slab drawn turned gives its spans; a
// tenth past a bound is past it.
#include <gtest/gtest.h>

#include "plateserver/interface/PlateSolver.h"

namespace {

TEST(DeflectionLimit, ClassTakenOnTheSpanToATenthOfAMillimetre) {
    const struct {
        double l0;
        int divisor;
    } kCases[] = {{6000.0, 200},  {6999.9, 200}, {6999.96, 250}, {7000.0, 250}, {7000.02, 250},
                  {8999.97, 250}, {9000.0, 250}, {9000.04, 250}, {9000.1, 300},  {9500.0, 300}};
    for (const auto& c : kCases) {
        EXPECT_EQ(DeflectionDivisor(c.l0), c.divisor) << c.l0;
        EXPECT_DOUBLE_EQ(AllowedDeflection(c.l0), c.l0 / c.divisor) << c.l0;
    }
}

}  // namespace
