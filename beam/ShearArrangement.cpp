// The arrangement of load cases with the largest shear that keeps its forces' share.
#include "beam/ShearArrangement.h"

#include <algorithm>
#include <cmath>

namespace {

// A subset of cases: its margin Σg, its shear Σv and its bits.
struct Subset {
    double g, v;
    DWORD dwBits;
};

// Every subset of cases[first, last).
std::vector<Subset> Subsets(const std::vector<ShearCase>& cases, size_t first, size_t last) {
    std::vector<Subset> subsets{{0.0, 0.0, 0}};
    for (size_t k = first; k < last; ++k) {
        const size_t n = subsets.size();
        for (size_t s = 0; s < n; ++s) {
            const Subset& a = subsets[s];
            subsets.push_back({a.g + cases[k].g, a.v + cases[k].v, a.dwBits | cases[k].dwBit});
        }
    }
    return subsets;
}

}  // namespace

BOOL LargestShearKeepingShare(double V0, double G0, const std::vector<ShearCase>& cases, double& V, DWORD& dwTaken) {
    // A case that adds shear and margin is always taken, one that adds neither never; only the
    // others trade one against the other.
    double vBase = V0, gBase = G0, dScale = std::fabs(V0) + std::fabs(G0);
    DWORD dwBase = 0;
    std::vector<ShearCase> trades;
    for (const ShearCase& c : cases) {
        dScale += std::fabs(c.v) + std::fabs(c.g);
        if (c.v >= 0 && c.g >= 0) {
            vBase += c.v;
            gBase += c.g;
            dwBase |= c.dwBit;
        } else if (c.v > 0 || c.g > 0) {
            trades.push_back(c);
        }
    }
    // Rounding must not move an arrangement that lies at the share.
    const double dTolerance = 1e-9 * dScale;
    const size_t nHalf = trades.size() / 2;
    std::vector<Subset> right = Subsets(trades, nHalf, trades.size());
    std::sort(right.begin(), right.end(), [](const Subset& a, const Subset& b) { return a.g < b.g; });
    // The subset of the largest shear among those from each one on (their margins no smaller).
    std::vector<size_t> best(right.size());
    for (size_t k = right.size(); k-- > 0;)
        best[k] = k + 1 < right.size() && right[best[k + 1]].v > right[k].v ? best[k + 1] : k;
    BOOL bFound = FALSE;
    for (const Subset& a : Subsets(trades, 0, nHalf)) {
        const double gNeeded = -(gBase + a.g) - dTolerance;
        const auto at =
            std::lower_bound(right.begin(), right.end(), gNeeded, [](const Subset& s, double g) { return s.g < g; });
        if (at == right.end()) continue;
        const Subset& b = right[best[static_cast<size_t>(at - right.begin())]];
        const double v = vBase + a.v + b.v;
        if (v > 0 && (!bFound || v > V)) {
            bFound = TRUE;
            V = v;
            dwTaken = dwBase | a.dwBits | b.dwBits;
        }
    }
    return bFound;
}
