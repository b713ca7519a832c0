#include "SlabFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Design.h"
#include "Geometry.h"

namespace qelt::fea {

namespace {

const double kPi = 3.14159265358979323846;

// An angle modulo a quarter turn, along the axes within a billionth of a degree (an edge drawn at
// 90° by polar input), in (−45°, 45°].
double AxesSnapped(double angle) { return std::fabs(angle) <= 1e-9 ? 0.0 : angle == -45.0 ? 45.0 : angle; }

struct StraightEdge {
    double angle, length;  // the angle modulo a quarter turn, degrees in (−45°, 45°]
    double direction;      // the edge's own, degrees in (−180°, 180°]
    Point2 start, along;   // its start, and from its start to its end
};

// The straight edges of the polygon, or where `chords`, the chords of all its edges, counter-clockwise
// from its first vertex: a polygon drawn clockwise is taken backwards, so that it gives the edges its
// twin drawn the other way round gives, and lies in the same frame.
template <typename Vertex>
std::vector<StraightEdge> StraightEdges(const std::vector<Vertex>& polygon, bool chords) {
    std::vector<StraightEdge> edges;
    const std::size_t n = polygon.size();
    const std::vector<PolygonVertex> vertices(polygon.begin(), polygon.end());
    const bool backwards = SignedDoubleArea(ToChords(vertices, 1e300, 1.0).points) < 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t start = backwards ? (n - k) % n : k, end = backwards ? n - k - 1 : (k + 1) % n;
        const PolygonVertex &a = polygon[start], &b = polygon[end];
        // The segment's bulge, held by its first vertex as drawn.
        const double bulge = polygon[backwards ? end : start].bulge;
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if ((bulge != 0.0 && !chords) || !(length > 0.0) || !std::isfinite(length)) continue;
        const double direction = std::atan2(dy, dx) * 180.0 / kPi;
        const double angle = dx == 0.0 || dy == 0.0 ? 0.0 : std::remainder(direction, 90.0);
        edges.push_back({AxesSnapped(angle), length, direction, {a.x, a.y}, {dx, dy}});
    }
    return edges;
}

// Two directions' lengths this near (relative) are alike: a slab typed turned to three decimals
// moves each edge's length by a thousandth of a millimetre.
constexpr double kAlikeLength = 1e-5;

struct FrameChoice {
    double angle = 0.0;  // degrees in (−180°, 180°]
    Point2 origin;
};

// The frame: the direction of the most straight length, turned by the quarter turns that lay the
// longest edge of that direction (of edges about alike, the first in the outline's order,
// counter-clockwise from its first vertex) along +x, its start at the origin. The straight edges of
// the outline, else of the first hole with some, else the chords of the outline's edges. Neither the
// vertex a polygon was drawn from nor the way round it was drawn moves the frame, where its longest
// edge of that direction is one (a rectangle's two long sides lay it alike).
FrameChoice ChooseFrame(const Slab& slab) {
    std::vector<StraightEdge> edges = StraightEdges(slab.outline, false);
    for (std::size_t h = 0; h < slab.holes.size() && edges.empty(); ++h) edges = StraightEdges(slab.holes[h], false);
    if (edges.empty()) edges = StraightEdges(slab.outline, true);
    auto along = [](const StraightEdge& a, const StraightEdge& b) {
        return std::fabs(std::remainder(a.angle - b.angle, 90.0)) <= kFrameTolerance;
    };
    std::vector<double> lengths;  // of each edge's direction
    double most = 0.0;
    for (const StraightEdge& e : edges) {
        double length = 0.0;
        for (const StraightEdge& other : edges)
            if (along(e, other)) length += other.length;
        lengths.push_back(length);
        most = std::max(most, length);
    }
    // The direction of the most length; of directions about alike (a regular octagon's two), the one
    // of the first edge in the outline's order, whatever the rounding of the typed points. Its angle
    // is that of the sum of its edges, each quarter-turned onto the longest: the rounding of the typed
    // points turns it the least, far less than any one edge (a slab's far points land on the
    // hundredth as its twin's). Along the axes, the sum is exactly so. The longest edge names the quarter.
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (lengths[i] < most * (1.0 - kAlikeLength)) continue;
        const StraightEdge* longest = &edges[i];
        for (const StraightEdge& other : edges)
            if (along(edges[i], other) && other.length > longest->length * (1.0 + kAlikeLength)) longest = &other;
        // Summed from the longest edge on, so that a polygon drawn from another vertex sums alike.
        Point2 sum;
        const std::size_t from = std::size_t(longest - edges.data());
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const StraightEdge& other = edges[(from + k) % edges.size()];
            if (!along(*longest, other)) continue;
            Point2 v = other.along;
            for (int k = int(std::lround((other.direction - longest->direction) / 90.0) + 8) % 4; k > 0; --k)
                v = {v.y, -v.x};
            sum = {sum.x + v.x, sum.y + v.y};
        }
        const double off = AxesSnapped(std::remainder(std::atan2(sum.y, sum.x) * 180.0 / kPi, 90.0));
        const double quarters = std::round((longest->direction - off) / 90.0);
        const double angle = off + 90.0 * std::remainder(quarters, 4.0);
        return {angle == -180.0 ? 180.0 : angle, longest->start};
    }
    return {};
}

Point2 Turn(Point2 p, double c, double s) { return {c * p.x - s * p.y, s * p.x + c * p.y}; }

}  // namespace

SlabFrame::SlabFrame(const Slab& slab) : m_slab(slab) {
    const FrameChoice choice = ChooseFrame(slab);
    m_angle = choice.angle, m_origin = choice.origin;
    // The angle modulo a quarter turn by cos and sin, the quarter turns exactly.
    const double off = std::remainder(m_angle, 90.0);
    if (off != 0.0) m_cos = std::cos(off * kPi / 180.0), m_sin = std::sin(off * kPi / 180.0);
    for (int k = int(std::lround((m_angle - off) / 90.0) + 4) % 4; k > 0; --k) {
        const double c = m_cos;
        m_cos = -m_sin, m_sin = c;
    }
    // Into the frame: moved by −origin, turned by −angle, to the hundredth of a millimetre; a point
    // that lands where it lies stays as given (a slab typed in its frame on the hundredth: unmoved).
    auto into = [&](Point2 p) {
        const Point2 q = Turn({p.x - m_origin.x, p.y - m_origin.y}, m_cos, -m_sin);
        const Point2 r{std::round(q.x * 100.0) / 100.0, std::round(q.y * 100.0) / 100.0};
        if (!std::isfinite(r.x) || !std::isfinite(r.y)) return p;  // for the mesher to refuse
        m_given.emplace(std::pair{r.x, r.y}, p);
        if (r.x == p.x && r.y == p.y) return p;
        m_moved = true;
        return r;
    };
    // An arc's rise off its chord to the hundredth too (not to nothing: it stays an arc), as an arc
    // typed through a point takes its bulge from that point's rounding.
    auto intoPolygon = [&](auto& polygon) {
        for (auto& v : polygon) {
            const Point2 p = into({v.x, v.y});
            v.x = p.x, v.y = p.y;
        }
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            auto &v = polygon[i], &next = polygon[(i + 1) % polygon.size()];
            const double chord = std::hypot(next.x - v.x, next.y - v.y);
            const double rise = std::round(v.bulge * chord / 2.0 * 100.0) / 100.0;
            if (rise != 0.0 && chord > 0.0) v.bulge = 2.0 * rise / chord;
        }
    };
    intoPolygon(m_slab.outline);
    for (auto& hole : m_slab.holes) intoPolygon(hole);
    for (AreaLoad& load : m_slab.areaLoads) intoPolygon(load.polygon);
    for (PointLoad& load : m_slab.pointLoads) load.at = into(load.at);
    for (LineLoad& load : m_slab.lineLoads) load.start = into(load.start), load.end = into(load.end);
}

double SlabFrame::Bars(double barAngle) const {
    const double inFrame = BarLine(barAngle) - m_angle;
    const double off = std::remainder(inFrame, 90.0);
    return BarLine(std::fabs(off) <= kFrameTolerance ? inFrame - off : inFrame);
}

Point2 SlabFrame::Back(Point2 p) const {
    const auto given = m_given.find({p.x, p.y});
    if (given != m_given.end()) return given->second;
    const Point2 q = Turn(p, m_cos, m_sin);
    return {q.x + m_origin.x, q.y + m_origin.y};
}

void SlabFrame::TurnBack(PlateAnalysis& analysis, SlabDesign* design) const {
    if (!m_moved) return;
    if (analysis.plain) TurnBack(*analysis.plain, nullptr);
    if (analysis.soft) TurnBack(*analysis.soft, nullptr);
    Mesh& mesh = analysis.mesh;
    for (Point2& node : mesh.nodes) node = Back(node);
    for (RefinedPoint& point : mesh.singularPoints) point.at = Back(point.at);
    for (Point2& corner : mesh.obtuseCorners) corner = Back(corner);
    for (auto& polygon : mesh.areaLoadOutlines)
        for (Point2& p : polygon) p = Back(p);
    for (LineLoad& load : mesh.lineLoads) load.start = Back(load.start), load.end = Back(load.end);
    // The moments about the drawing's axes, which lie at −angle in the frame.
    auto turnMoments = [&](NodalResults& results) {
        for (std::size_t n = 0; n < results.mx.size(); ++n) {
            const BarMoments m = ToBarDirections(results.mx[n], results.my[n], results.mxy[n], -m_angle);
            results.mx[n] = m.m1, results.my[n] = m.m2, results.mxy[n] = m.m12;
        }
    };
    if (m_angle != 0.0) {
        for (NodalResults& results : analysis.cases) turnMoments(results);
        if (design) {
            for (NodalResults& results : design->combinations.cases) turnMoments(results);
            turnMoments(design->combinations.characteristic);
        }
    }
    if (!design) return;
    for (DesignRow& row : design->rows) {
        row.at = Back(row.at);
        row.barAngle += m_angle;
    }
    auto turnSpan = [&](SupportedSpan& span) {
        span.through = Back(span.through);
        span.from.at = Back(span.from.at);
        span.to.at = Back(span.to.at);
    };
    turnSpan(design->downwardSpan);
    turnSpan(design->upwardSpan);
    turnSpan(design->downwardGoverning.span);
    turnSpan(design->upwardGoverning.span);
}

}  // namespace qelt::fea
