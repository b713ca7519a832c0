#include "Combinations.h"

namespace qelt::fea {

namespace {

std::vector<double> Linear(const std::vector<double>& a, const std::vector<double>& b, double g, double q) {
    std::vector<double> result(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) result[i] = g * a[i] + q * b[i];
    return result;
}

}  // namespace

NodalResults Combine(const NodalResults& dead, const NodalResults& live, double g, double q) {
    return {Linear(dead.w, live.w, g, q), Linear(dead.mx, live.mx, g, q), Linear(dead.my, live.my, g, q),
            Linear(dead.mxy, live.mxy, g, q)};
}

Combinations CombineCases(const NodalResults& dead, const NodalResults& live, const LoadFactors& factors) {
    Combinations c;
    c.dead = dead;
    c.live = live;
    c.characteristic = Combine(dead, live, 1.0, 1.0);
    c.quasiPermanent = Combine(dead, live, 1.0, factors.quasiPermanent);
    const double g0 = factors.importance;
    const double liveGoverned = g0 * factors.live, deadGoverned = g0 * 1.4 * factors.combination;
    c.ultimate = {{g0 * factors.dead, liveGoverned}, {g0 * 1.35, deadGoverned}, {g0 * 1.0, liveGoverned},
                  {g0 * 1.0, deadGoverned},          {g0 * factors.dead, 0.0},  {g0 * 1.35, 0.0},
                  {g0 * 1.0, 0.0}};
    c.service = {{{1.0, 1.0}, {1.0, factors.quasiPermanent}}, {{1.0, 0.0}, {1.0, 0.0}}};
    return c;
}

}  // namespace qelt::fea
