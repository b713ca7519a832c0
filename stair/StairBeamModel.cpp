#include "stair/StairBeamModel.h"

#include <algorithm>
#include <vector>

namespace {

// The moment at x: the upper end's moment and reaction less the loads left of x.
double MomentAt(const StairBeamForces& f, const StairBeamSegment* pSegments, int nSegments, double x) {
    double M = f.ML + f.RL * x;
    for (int i = 0; i < nSegments; i++) {
        const StairBeamSegment& s = pSegments[i];
        const double xe = std::min(s.x2, x);
        if (xe > s.x1) M -= s.q * (xe - s.x1) * (x - (s.x1 + xe) / 2);
    }
    return M;
}

// The shear just right of x.
double ShearAt(const StairBeamForces& f, const StairBeamSegment* pSegments, int nSegments, double x) {
    double V = f.RL;
    for (int i = 0; i < nSegments; i++) {
        const StairBeamSegment& s = pSegments[i];
        const double xe = std::min(s.x2, x);
        if (xe > s.x1) V -= s.q * (xe - s.x1);
    }
    return V;
}

// The load intensity between two neighbouring segment ends, at their middle xm.
double LoadAt(const StairBeamSegment* pSegments, int nSegments, double xm) {
    double q = 0;
    for (int i = 0; i < nSegments; i++)
        if (pSegments[i].x1 < xm && xm < pSegments[i].x2) q += pSegments[i].q;
    return q;
}

// The largest moment along the span: at the ends, at every segment end and where the shear, linear
// between two segment ends, passes zero.
double LargestMoment(const StairBeamForces& f, const StairBeamSegment* pSegments, int nSegments, double L) {
    std::vector<double> xs = {0, L};
    for (int i = 0; i < nSegments; i++)
        for (double x : {pSegments[i].x1, pSegments[i].x2})
            if (x > 0 && x < L) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    double dMax = MomentAt(f, pSegments, nSegments, 0);
    for (std::size_t k = 0; k + 1 < xs.size(); k++) {
        const double a = xs[k], b = xs[k + 1];
        dMax = std::max(dMax, MomentAt(f, pSegments, nSegments, b));
        const double q = LoadAt(pSegments, nSegments, (a + b) / 2);
        if (q == 0) continue;
        const double x0 = a + ShearAt(f, pSegments, nSegments, a) / q;
        if (x0 > a && x0 < b) dMax = std::max(dMax, MomentAt(f, pSegments, nSegments, x0));
    }
    return dMax;
}

// B times the largest downward deflection: v'' = −M/B with v(0) = v(L) = 0, the moment integrated
// twice over a grid fine enough for a moment that is quadratic between segment ends (the
// trapezoidal rule's error is below 1e-7 of the result).
double LargestDeflectionTimesB(const StairBeamForces& f, const StairBeamSegment* pSegments, int nSegments,
                               double L) {
    const int n = 4096;
    const double h = L / n;
    std::vector<double> w(n + 1, 0.0);  // ∫∫M from 0
    double dSlope = 0, dMPrev = MomentAt(f, pSegments, nSegments, 0);
    for (int i = 1; i <= n; i++) {
        const double dM = MomentAt(f, pSegments, nSegments, i * h);
        const double dSlopeNext = dSlope + h * (dMPrev + dM) / 2;
        w[i] = w[i - 1] + h * (dSlope + dSlopeNext) / 2;
        dSlope = dSlopeNext;
        dMPrev = dM;
    }
    double dMax = 0;
    for (int i = 0; i <= n; i++) dMax = std::max(dMax, w[n] * i / n - w[i]);
    return dMax;
}

}  // namespace

StairBeamForces StairBeamSolve(double L, const StairBeamSegment* pSegments, int nSegments, int nRestraint) {
    StairBeamForces f;
    if (L <= 0) return f;
    double dMLff = 0, dMRff = 0, dRL0 = 0, dRR0 = 0;
    for (int i = 0; i < nSegments; i++) {
        const StairBeamSegment& s = pSegments[i];
        const double c = s.x2 - s.x1;
        if (c <= 0 || s.q == 0) continue;
        const double a = (s.x1 + s.x2) / 2, bb = L - a;
        const double W = s.q * c;
        dRL0 += W * bb / L;
        dRR0 += W * a / L;
        dMLff -= W * (12 * a * bb * bb + c * c * (L - 3 * bb)) / (12 * L * L);
        dMRff -= W * (12 * a * a * bb + c * c * (L - 3 * a)) / (12 * L * L);
    }
    switch (nRestraint) {
    case STAIR_BEAM_LOWER_FIXED:
        f.MR = dMRff + 0.5 * dMLff;
        break;
    case STAIR_BEAM_UPPER_FIXED:
        f.ML = dMLff + 0.5 * dMRff;
        break;
    case STAIR_BEAM_FIXED:
        f.ML = dMLff;
        f.MR = dMRff;
        break;
    default:
        break;
    }
    f.RL = dRL0 + (f.MR - f.ML) / L;
    f.RR = dRR0 - (f.MR - f.ML) / L;
    f.Mspan = LargestMoment(f, pSegments, nSegments, L);
    f.dFB = LargestDeflectionTimesB(f, pSegments, nSegments, L);
    return f;
}
