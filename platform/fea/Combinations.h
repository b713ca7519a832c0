// Load combinations of the dead (G) and live (Q) case after GB 50009-2001.
#pragma once

#include <vector>

#include "Recovery.h"

namespace qelt::fea {

struct LoadFactors {
    double importance = 1.0;      // γ0
    double dead = 1.2;            // γG
    double live = 1.4;            // γQ
    double combination = 0.7;     // ψc of the live load
    double quasiPermanent = 0.4;  // ψq of the live load
};

// g·G + q·Q, value by value.
NodalResults Combine(const NodalResults& dead, const NodalResults& live, double g, double q);

// The factors of one combination on the dead and on the live case: dead·G + live·Q.
struct CaseFactors {
    double dead = 0.0, live = 0.0;
};

// A serviceability combination: the characteristic one and the quasi-permanent one that goes with it.
struct ServiceFactors {
    CaseFactors characteristic, quasiPermanent;
};

// Each effect takes the combination that makes it largest (GB 50009-2001 3.2.3, 3.2.5): where the
// dead load relieves an effect its factor is 1.0, and where the live load relieves it, it is left
// off. So a design value is the largest over `ultimate`:
//   γ0·(γG·G + γQ·Q), γ0·(1.35·G + 1.4·ψc·Q), γ0·(1.0·G + γQ·Q), γ0·(1.0·G + 1.4·ψc·Q),
//   γ0·γG·G, γ0·1.35·G, γ0·1.0·G;
// a crack width or a stiffness that of `service` whose characteristic effect is largest: G + Q
// with G + ψq·Q, or G alone. Where both cases bend the slab the same way (as two loads downward
// over the same supports), the first two give every largest value and the others change nothing.
struct Combinations {
    NodalResults dead, live;      // G and Q alone
    NodalResults characteristic;  // G + Q (the pictures' contours)
    NodalResults quasiPermanent;  // G + ψq·Q
    std::vector<CaseFactors> ultimate;
    std::vector<ServiceFactors> service;
};

Combinations CombineCases(const NodalResults& dead, const NodalResults& live, const LoadFactors& factors);

// The value of a combination at a node: dead·G + live·Q of one kind of result (w, mx, my or mxy).
inline double CombinedAt(const std::vector<double>& dead, const std::vector<double>& live, const CaseFactors& f,
                         int node) {
    return f.dead * dead[node] + f.live * live[node];
}

}  // namespace qelt::fea
