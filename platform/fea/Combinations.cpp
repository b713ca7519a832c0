#include "Combinations.h"

namespace qelt::fea {

namespace {

CaseFactors Factors(double dead, double deadUpward, double live) {
    CaseFactors f;
    f.of[static_cast<int>(Action::Dead)] = dead;
    f.of[static_cast<int>(Action::DeadUpward)] = deadUpward;
    f.of[static_cast<int>(Action::Live)] = live;
    return f;
}

void Add(NodalResults& sum, const NodalResults& r) {
    for (auto kind : {&NodalResults::w, &NodalResults::mx, &NodalResults::my, &NodalResults::mxy})
        for (std::size_t n = 0; n < (sum.*kind).size(); ++n) (sum.*kind)[n] += (r.*kind)[n];
}

bool Same(const CaseFactors& a, const CaseFactors& b) {
    for (int i = 0; i < kActionCount; ++i)
        if (a.of[i] != b.of[i]) return false;
    return true;
}

}  // namespace

Combinations CombineCases(const NodalResults (&cases)[kActionCount], const LoadFactors& factors) {
    Combinations c;
    for (int a = 0; a < kActionCount; ++a) c.cases[a] = cases[a];
    c.characteristic = cases[0];
    for (int a = 1; a < kActionCount; ++a) Add(c.characteristic, cases[a]);
    const double g0 = factors.importance;
    const struct {
        double dead, live;
    } governing[] = {{factors.dead, factors.live}, {1.35, factors.live * factors.combination}};
    for (const auto& family : governing)
        for (double down : {family.dead, 1.0})
            for (double up : {family.dead, 1.0})
                for (double live : {family.live, 0.0}) {
                    const CaseFactors f = Factors(g0 * down, g0 * up, g0 * live);
                    bool known = false;
                    for (const CaseFactors& k : c.ultimate) known = known || Same(k, f);
                    if (!known) c.ultimate.push_back(f);
                }
    c.service = {{Factors(1.0, 1.0, 1.0), Factors(1.0, 1.0, factors.quasiPermanent)},
                 {Factors(1.0, 1.0, 0.0), Factors(1.0, 1.0, 0.0)}};
    return c;
}

}  // namespace qelt::fea
