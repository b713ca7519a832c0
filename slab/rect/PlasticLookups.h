// The plastic lookups of cases 14–22: the short-span moment ζ·q·l² (C·ζ·q·l² when the span bars
// are curtailed), the long-span moment α times that (α = 1/n²), each fixed edge β times the span
// moment across it. ζ and C are the yield line's at the slab's own n, α and β (YieldLine.h). The
// result holds α, ζ, C.
#pragma once

#include "slab/rect/SlabRecords.h"

// 1 done, 2 β outside [1.2, 2.0] (nothing written), 0 n outside [1, 2].
#define SLAB_PLASTIC_LOOKUP(n)                                                                           \
    int GetPlasticCoef##n(const double& dLx, const double& dLy, double* pResult, SlabMoments& moments,   \
                          const int* pEdges, int& nSpan, const double& dQ, const double& dBeta, const int& nHalfArea)
SLAB_PLASTIC_LOOKUP(14);
SLAB_PLASTIC_LOOKUP(15);
SLAB_PLASTIC_LOOKUP(16);
SLAB_PLASTIC_LOOKUP(17);
SLAB_PLASTIC_LOOKUP(18);
SLAB_PLASTIC_LOOKUP(19);
SLAB_PLASTIC_LOOKUP(20);
SLAB_PLASTIC_LOOKUP(21);
SLAB_PLASTIC_LOOKUP(22);
#undef SLAB_PLASTIC_LOOKUP

// The lookup of a plastic case 14–22 by its number; 0 for another number.
int GetPlasticCoef(int nCase, const double& dLx, const double& dLy, double* pResult, SlabMoments& moments,
                   const int* pEdges, int& nSpan, const double& dQ, const double& dBeta, const int& nHalfArea);
