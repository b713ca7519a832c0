#include "GoverningDeflection.h"

#include <algorithm>
#include <utility>

namespace qelt::fea {

namespace {

const int kCoarseSteps = 90;  // 2° apart: every twentieth direction of the fine fan
// How far the fine fan may raise a node's ratio above the coarse fan's: the coarse fan misses a
// smooth least span by a degree at most, which lengthens it by about 1e-3 (a span across a corner,
// the sharpest minimum a boundary of straight edges gives, 1.5 · (π/180)² ≈ 5e-4).
const double kCoarseMargin = 0.02;

}  // namespace

GoverningPoint GoverningDeflection(const Slab& slab, const Mesh& mesh, const std::vector<double>& w, int largest,
                                   double slabSpan, DeflectionLimitRule limit) {
    GoverningPoint best;
    if (largest < 0 || !(w[std::size_t(largest)] > 0.0)) return best;
    const SupportedSpans spans(slab);
    std::vector<bool> onEdge(mesh.nodes.size(), false);
    for (const MeshEdge& edge : mesh.edges)
        if (edge.source == EdgeSource::Outline || edge.source == EdgeSource::Hole)
            onEdge[std::size_t(edge.a)] = onEdge[std::size_t(edge.b)] = true;
    auto place = [&](int node) { return onEdge[std::size_t(node)] ? JustInside(mesh, node) : mesh.nodes[std::size_t(node)]; };
    const double largestW = w[std::size_t(largest)];
    best.node = largest;
    best.share = 1.0;
    best.span = spans.Through(place(largest));
    if (!limit || !(slabSpan > 0.0)) return best;
    auto ratioOf = [&](int node, const SupportedSpan& span) {
        return w[std::size_t(node)] / limit(span.found ? std::min(span.length, slabSpan) : slabSpan);
    };
    best.ratio = ratioOf(largest, best.span);

    // The most a node's ratio can be: its span no shorter than ShortestPossible, and the limit on a
    // span l below the slab's own l0 at least l/l0 of that one's (a divisor that never falls as the
    // span grows); taken at the node itself, its place just inside no more than a millimetre away.
    // The nodes are weighed from the highest such bound down, until it cannot beat the best ratio
    // found: near a supported edge it falls with the deflection.
    const double slabLimit = limit(slabSpan);
    std::vector<std::pair<double, int>> bounds;  // bound, node
    for (int n = 0; n < static_cast<int>(mesh.nodes.size()); ++n) {
        if (n == largest || !(w[std::size_t(n)] > 0.0)) continue;
        const double shortest =
            std::min(std::max(spans.ShortestPossible(mesh.nodes[std::size_t(n)]) - 2.0 * kJustInside, 0.0), slabSpan);
        bounds.push_back({w[std::size_t(n)] * slabSpan / (slabLimit * shortest), n});
    }
    std::sort(bounds.begin(), bounds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [bound, node] : bounds) {
        if (bound <= best.ratio) break;
        const Point2 at = place(node);
        if (ratioOf(node, spans.Through(at, kCoarseSteps)) * (1.0 + kCoarseMargin) <= best.ratio) continue;
        const SupportedSpan span = spans.Refined(at, kCoarseSteps, kCoarseMargin);
        const double ratio = ratioOf(node, span);
        if (ratio > best.ratio) best = {node, w[std::size_t(node)] / largestW, ratio, span};
    }
    return best;
}

}  // namespace qelt::fea
