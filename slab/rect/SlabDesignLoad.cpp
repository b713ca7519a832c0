/*
 * Computes both load combinations from the page's factors and keeps the larger as dQ; on a tie the
 * variable-governed one governs.
 */
#include "slab/rect/SlabDesignLoad.h"

SlabDesignLoad GetSlabDesignLoad(double dRg, double dRq, double dQgk, double dQqk) {
    SlabDesignLoad load;
    load.dVariable = dRg * dQgk + dRq * dQqk;
    load.dPermanent = 1.35 * dQgk + 0.7 * dRq * dQqk;
    load.bPermanent = load.dPermanent > load.dVariable;
    load.dQ = load.bPermanent ? load.dPermanent : load.dVariable;
    return load;
}
