// Load combinations of the actions (PlateModel.h) after GB 50009-2001.
#pragma once

#include <vector>

#include "PlateModel.h"
#include "Recovery.h"

namespace qelt::fea {

struct LoadFactors {
    double importance = 1.0;      // γ0
    double dead = 1.2;            // γG
    double live = 1.4;            // γQ
    double combination = 0.7;     // ψc of the live load
    double quasiPermanent = 0.4;  // ψq of the live load
};

// The factors of one combination on each action, by Action: Σ factor·action.
struct CaseFactors {
    double of[kActionCount] = {};
};

// A serviceability combination: the characteristic one and the quasi-permanent one that goes with it.
struct ServiceFactors {
    CaseFactors characteristic, quasiPermanent;
};

// Each effect takes the combination that makes it largest (GB 50009-2001 3.2.3, 3.2.5): each
// permanent action (the dead loads downward, the dead loads upward) at its γ, or at 1.0 where it
// relieves the effect; the live load at its factor, or left off where it relieves it. So a design
// value is the largest over `ultimate`, γ0 times
//   γG·G↓ + γG·G↑ + γQ·Q, each G at γG or 1.0 and Q at γQ or 0 (the live load governs), and
//   1.35·G↓ + 1.35·G↑ + γQ·ψc·Q, each G at 1.35 or 1.0 and Q at γQ·ψc or 0 (the dead load governs);
// a crack width or a stiffness that of `service` whose characteristic effect is largest: G + Q
// with G + ψq·Q, or G alone. Where every action bends the slab the same way (loads downward over
// the same supports), the combinations with every factor at its largest give every largest value.
struct Combinations {
    NodalResults cases[kActionCount];  // each action alone
    NodalResults characteristic;       // G + Q (the pictures' contours)
    std::vector<CaseFactors> ultimate;
    std::vector<ServiceFactors> service;
};

Combinations CombineCases(const NodalResults (&cases)[kActionCount], const LoadFactors& factors);

// The value of a combination at a node: Σ factor·action of one kind of result (&NodalResults::w,
// mx, my or mxy).
inline double CombinedAt(const Combinations& c, std::vector<double> NodalResults::*kind, const CaseFactors& f,
                         int node) {
    double value = 0.0;
    for (int a = 0; a < kActionCount; ++a) value += f.of[a] * (c.cases[a].*kind)[std::size_t(node)];
    return value;
}

}  // namespace qelt::fea
