// The ranges of the rectangular slab's numbers, as its pages take them and as a calculation
// requires them of stored values: the bounds are those of each value's stored-value rule.
#pragma once

#include "mfc/base/Array.h"
#include "mfc/base/String.h"
#include "win/WinTypes.h"

enum SlabInput {
    SLAB_IN_LENGTH,     // Lx
    SLAB_IN_WIDTH,      // Ly
    SLAB_IN_THICK,      // h
    SLAB_IN_AS,         // as
    SLAB_IN_C,          // c
    SLAB_IN_QGK,        // permanent load
    SLAB_IN_QQK,        // variable load
    SLAB_IN_RG,         // γG
    SLAB_IN_RQ,         // γQ
    SLAB_IN_WQ,         // ψq
    SLAB_IN_MU,         // Poisson's ratio μ (elastic slab)
    SLAB_IN_BETA,       // β (plastic slab)
    SLAB_IN_P,          // ρmin (%)
    SLAB_IN_IMPRO,      // γo
    SLAB_IN_CRACK,      // crack-width limit
    SLAB_IN_MAGNIFY1,   // factor of the span bars
    SLAB_IN_MAGNIFY2,   // factor of the support bars
    SLAB_IN_FLELIM1,    // deflection divisors for l0 < 7 m, 7 m ≤ l0 ≤ 9 m, l0 > 9 m
    SLAB_IN_FLELIM2,
    SLAB_IN_FLELIM3,
    SLAB_IN_USERVALUE,  // side ratio of one-way slabs
    SLAB_IN_THICKLIM,   // thickness for a cantilever's bottom bars
    SLAB_IN_STEELSEL,   // diameter of the grade switch
    SLAB_IN_STEELLIMDIA,  // smallest bar diameter
    SLAB_INPUT_COUNT
};

// A whole number (its box takes digits only).
BOOL IsSlabInputWhole(int nInput);
// What the input takes, as a stored value's refusal names it ("1与5之间的数").
CString SlabInputBound(int nInput);
// Whether a value lies within the input's range (a non-number never does).
BOOL IsInSlabRange(int nInput, double dValue);
// The refusal of a value as stored (ρmin as a ratio) that its rule does not take, in the rule's
// words ("板厚h：存储的值“0”不可用，应为40与1000之间的整数。"); nothing otherwise.
void CheckSlabRange(int nInput, double dStored, CStringArray& arrErrors);
