// Checked figures printed beside their limits.
#include "beam/LimitFigure.h"

#include <algorithm>
#include <cmath>

namespace {

double Unit(int nDecimals) { return std::pow(10.0, -std::min(std::max(nDecimals, 0), 6)); }

}  // namespace

double PrintedLimit(double dLimit, int nDecimals) {
    const double dUnit = Unit(nDecimals);
    return std::round(dLimit / dUnit) * dUnit;
}

double FigureBesideLimit(double dValue, double dLimit, int nDecimals) {
    const double dUnit = Unit(nDecimals);
    // Up at the printed digits; a hair below a whole unit is that unit (0.3 is no 0.301), and 0 is
    // +0, never printed "-0.000".
    const double dUp = 0.0 + std::ceil(dValue / dUnit - 1e-9) * dUnit;
    const double dPrintedLimit = PrintedLimit(dLimit, nDecimals);
    return dValue <= dLimit ? std::min(dUp, dPrintedLimit) : std::max(dUp, dPrintedLimit + dUnit);
}
