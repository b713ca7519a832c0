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
    auto ratioOf = [&](int node, const SupportedSpan& span) {
        const double l0 = span.found ? std::min(span.length, slabSpan) : slabSpan;
        return w[std::size_t(node)] / limit(l0);
    };
    const double largestW = w[std::size_t(largest)];
    best.node = largest;
    best.share = 1.0;
    best.span = spans.Through(place(largest));
    if (!limit || !(slabSpan > 0.0)) return best;
    best.ratio = ratioOf(largest, best.span);

    std::vector<std::pair<double, int>> coarse;  // ratio, node
    for (int n = 0; n < static_cast<int>(mesh.nodes.size()); ++n)
        if (n != largest && w[std::size_t(n)] > 0.0) coarse.push_back({ratioOf(n, spans.Through(place(n), kCoarseSteps)), n});
    std::sort(coarse.begin(), coarse.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [ratio, node] : coarse) {
        if (ratio * (1.0 + kCoarseMargin) <= best.ratio) break;
        const SupportedSpan span = spans.Through(place(node));
        const double fine = ratioOf(node, span);
        if (fine > best.ratio) best = {node, w[std::size_t(node)] / largestW, fine, span};
    }
    return best;
}

}  // namespace qelt::fea
