// The slab's design surface load, GB 50009-2001 3.2.3: the combination governed by the variable
// load, γG·gk + γQ·qk with the page's factors (3.2.3-1), and the one governed by the permanent
// load, 1.35·gk + ψc·γQ·qk with ψc = 0.7 (3.2.3-2); the larger governs.
#pragma once

#include "win/WinTypes.h"

struct SlabDesignLoad {
    double dVariable;   // γG·gk + γQ·qk
    double dPermanent;  // 1.35·gk + 0.7·γQ·qk
    BOOL bPermanent;    // the permanent-governed combination governs (strictly larger)
    double dQ;          // the governing load
};

SlabDesignLoad GetSlabDesignLoad(double dRg, double dRq, double dQgk, double dQqk);
