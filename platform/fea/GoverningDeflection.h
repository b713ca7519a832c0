// The deflection limit holds at every part of a slab on that part's own span: the point that
// governs one way (downward or upward) is the one of the largest ratio w(p)/[f](p), w(p) the
// largest characteristic deflection at p that way and [f](p) the limit on l0(p), the least span
// between two supported edges through p (DeflectionSpan.h), at most the slab's own l0, and that l0
// where no line through p meets two supported edges (a cantilevered wing, a corner between free
// edges, the side of a free hole). One stiffness serves the slab, so the ratio of the long-term
// deflections is that of the characteristic ones.
#pragma once

#include <vector>

#include "DeflectionSpan.h"
#include "Mesher.h"
#include "PlateModel.h"

namespace qelt::fea {

// The allowed long-term deflection on a span l0, mm: l0 over a divisor that never falls as the
// span grows (table 3.3.2's 200, 250, 300).
using DeflectionLimitRule = double (*)(double l0);

struct GoverningPoint {
    int node = -1;        // −1 where nothing deflects that way
    double share = 0.0;   // w there over the largest w that way: 1 at the largest deflection
    double ratio = 0.0;   // w there over its limit (of the characteristic w: a ranking, not a verdict)
    SupportedSpan span;   // through the node, taken just inside the slab where it lies on an edge
};

// The governing point of `w` (one value per mesh node, the deflection that way; nodes at or below 0
// do not deflect that way) on the slab's own l0 `slabSpan`. The node `largest` holds the largest w;
// without a rule or a slab's l0 it governs, as it does where no other point's ratio is higher.
// Every node is weighed that could beat the best: from the highest bound on its ratio down, its span
// first over a coarse fan of directions (never shorter than the fine one's), then, where its ratio
// could reach the best, refined to the fine fan's (SupportedSpans::Refined).
GoverningPoint GoverningDeflection(const Slab& slab, const Mesh& mesh, const std::vector<double>& w, int largest,
                                   double slabSpan, DeflectionLimitRule limit);

}  // namespace qelt::fea
