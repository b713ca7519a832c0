#include "slab/rect/PlasticLookups.h"

#include "slab/rect/YieldLine.h"

int GetPlasticCoef(int nCase, const double& dLx, const double& dLy, double* pResult, SlabMoments& moments,
                   const int* pEdges, int& nSpan, const double& dQ, const double& dBeta, const int& nHalfArea) {
    if (nCase < 14 || nCase > 22) return 0;
    if (!(dBeta >= 1.2 && dBeta <= 2.0)) return 2;  // a stored NaN too
    const bool bLyShort = dLx - dLy >= -0.0001;
    const double n = bLyShort ? dLx / dLy : dLy / dLx;
    if (n < 1 - 0.0001 || n > 2 + 0.0001) return 0;
    const double dAlpha = 1.0 / (n * n);
    // The long edges (across the short span) first, then the short ones; a fixed edge restrained by β.
    const int nEdges[4] = {bLyShort ? EDGE_TOP : EDGE_LEFT, bLyShort ? EDGE_BOTTOM : EDGE_RIGHT,
                           bLyShort ? EDGE_LEFT : EDGE_TOP, bLyShort ? EDGE_RIGHT : EDGE_BOTTOM};
    double dRestraint[4];
    int nFixedLong = 0, nFixedShort = 0;
    for (int i = 0; i < 4; ++i) {
        const bool bFixed = pEdges[nEdges[i]] == SLAB_FIXED;
        dRestraint[i] = bFixed ? dBeta : 0.0;
        (i < 2 ? nFixedLong : nFixedShort) += bFixed;
    }
    const double dZeta = CalYieldLineZeta(n, dAlpha, dRestraint);
    const double dC = CalCurtailmentFactor(n, dAlpha, dBeta, nFixedLong, nFixedShort);

    const double dL = bLyShort ? dLy : dLx;
    nSpan = static_cast<int>(dL);
    const double dShort = (nHalfArea ? dC * dZeta : dZeta) * dQ * dL * dL;
    moments.dMy = bLyShort ? dShort : dAlpha * dShort;
    moments.dMx = bLyShort ? dAlpha * dShort : dShort;
    auto support = [&](int nEdge, double dSpan) { return pEdges[nEdge] == SLAB_FIXED ? dBeta * dSpan : 0.0; };
    moments.dTop = support(EDGE_TOP, moments.dMy);
    moments.dBottom = support(EDGE_BOTTOM, moments.dMy);
    moments.dLeft = support(EDGE_LEFT, moments.dMx);
    moments.dRight = support(EDGE_RIGHT, moments.dMx);
    pResult[0] = dAlpha;
    pResult[1] = dZeta;
    pResult[2] = dC;
    return 1;
}

#define SLAB_PLASTIC_LOOKUP_BODY(n)                                                                         \
    int GetPlasticCoef##n(const double& dLx, const double& dLy, double* pResult, SlabMoments& moments,      \
                          const int* pEdges, int& nSpan, const double& dQ, const double& dBeta,             \
                          const int& nHalfArea) {                                                           \
        return GetPlasticCoef(n, dLx, dLy, pResult, moments, pEdges, nSpan, dQ, dBeta, nHalfArea);          \
    }
SLAB_PLASTIC_LOOKUP_BODY(14)
SLAB_PLASTIC_LOOKUP_BODY(15)
SLAB_PLASTIC_LOOKUP_BODY(16)
SLAB_PLASTIC_LOOKUP_BODY(17)
SLAB_PLASTIC_LOOKUP_BODY(18)
SLAB_PLASTIC_LOOKUP_BODY(19)
SLAB_PLASTIC_LOOKUP_BODY(20)
SLAB_PLASTIC_LOOKUP_BODY(21)
SLAB_PLASTIC_LOOKUP_BODY(22)
