#include "slab/rect/YieldLine.h"

#include <cmath>

double CalYieldLineZeta(double n, double dAlpha, const double* pRestraint) {
    const double a = 2.0 / (std::sqrt(1 + pRestraint[0]) + std::sqrt(1 + pRestraint[1]));
    const double b = 2.0 * (n / std::sqrt(dAlpha)) / (std::sqrt(1 + pRestraint[2]) + std::sqrt(1 + pRestraint[3]));
    const double s = std::fmin(a, b), t = std::fmax(a, b);
    const double r = s / t;
    const double dRoot = std::sqrt(3 + r * r) - r;
    return s * s / 24.0 * dRoot * dRoot;
}

double CalCurtailmentFactor(double n, double dAlpha, double dBeta, int nFixedLong, int nFixedShort) {
    const double k = dBeta * (nFixedLong * n + nFixedShort * dAlpha);
    return (2 * n + 2 * dAlpha + k) / (2 * n - 0.5 + 1.5 * dAlpha + k);
}
