#include "DeflectionSpan.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Geometry.h"

namespace qelt::fea {

namespace {

const double kPi = 3.14159265358979323846;
const double kBesideVertex = 1e-7;   // radians either side of a vertex's direction: 1 μm at 10 m
const double kOnArc = 1e-9;          // radians past an arc's ends that still meet it

using BoundaryChord = SupportedSpans::Chord;

// The angle from an arc's start to the point's direction from its centre, taken the arc's way round.
double AlongArc(const BoundaryChord& c, Point2 p) {
    double offset = std::atan2(p.y - c.centre.y, p.x - c.centre.x) - c.start;
    if (c.sweep > 0.0) {
        while (offset < -kOnArc) offset += 2.0 * kPi;
        while (offset > 2.0 * kPi - kOnArc) offset -= 2.0 * kPi;
        return offset;
    }
    while (offset > kOnArc) offset -= 2.0 * kPi;
    while (offset < -2.0 * kPi + kOnArc) offset += 2.0 * kPi;
    return -offset;
}

bool OnArc(const BoundaryChord& c, Point2 p) { return AlongArc(c, p) <= std::fabs(c.sweep) + kOnArc; }

// Each segment of the outline and of the holes once: a straight one as its chord, an arc as its
// circle's centre, radius and the angles it spans.
std::vector<BoundaryChord> Chords(const Slab& slab) {
    std::vector<BoundaryChord> chords;
    auto add = [&](const std::vector<PolygonVertex>& polygon, int hole, auto supportedSegment) {
        for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
            const PolygonVertex &a = polygon[i], &b = polygon[(i + 1) % n];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length <= 1e-9) continue;
            BoundaryChord c{{a.x, a.y}, {b.x, b.y}, hole, int(i), supportedSegment(int(i)), 0.0, {}, 0.0, 0.0};
            if (a.bulge != 0.0) {
                const double theta = 4.0 * std::atan(a.bulge);
                c.radius = length / (2.0 * std::sin(std::fabs(theta) / 2.0));
                // From the chord's middle along its left normal by r·cos(θ/2), negative past a half circle.
                const double d = c.radius * std::cos(theta / 2.0) * (theta > 0.0 ? 1.0 : -1.0);
                c.centre = {(a.x + b.x) / 2.0 - d * (b.y - a.y) / length, (a.y + b.y) / 2.0 + d * (b.x - a.x) / length};
                c.start = std::atan2(a.y - c.centre.y, a.x - c.centre.x);
                c.sweep = theta;
            }
            chords.push_back(c);
        }
    };
    add(std::vector<PolygonVertex>(slab.outline.begin(), slab.outline.end()), -1,
        [&](int segment) { return slab.outline[std::size_t(segment)].support != EdgeSupport::Free; });
    for (std::size_t h = 0; h < slab.holes.size(); ++h) {
        const bool supported = h < slab.holeSupports.size() && slab.holeSupports[h] != EdgeSupport::Free;
        add(slab.holes[h], int(h), [&](int) { return supported; });
    }
    return chords;
}

// The nearest crossing t > 1e-9 of the ray from p along d with a straight chord, and that chord's
// place (−1 where none).
std::pair<double, int> FirstLineHit(const std::vector<SupportedSpans::Line>& lines, Point2 p, Point2 d) {
    double first = HUGE_VAL;
    int chord = -1;
    for (const SupportedSpans::Line& l : lines) {
        const double denominator = d.x * l.run.y - d.y * l.run.x;
        if (std::fabs(denominator) < 1e-12) continue;
        const double wx = l.a.x - p.x, wy = l.a.y - p.y;
        const double t = (wx * l.run.y - wy * l.run.x) / denominator;
        const double s = (wx * d.y - wy * d.x) / denominator;
        if (t > 1e-9 && s >= -1e-12 && s <= 1.0 + 1e-12 && t < first) first = t, chord = l.chord;
    }
    return {first, chord};
}

// The same over the arcs, kept where it is nearer than (t, chord); at an equal t the chord first in
// the boundary's order, as one loop over all of them would keep. Out of line, so that a slab without
// arcs pays nothing for it.
[[gnu::noinline]] void FirstArcHit(const std::vector<BoundaryChord>& chords, const std::vector<int>& arcs, Point2 p,
                                   Point2 d, double& first, int& chord) {
    for (const int k : arcs) {
        const BoundaryChord& c = chords[std::size_t(k)];
        // |p + t·d − centre| = r: t² + 2·B·t + C = 0.
        const double wx = p.x - c.centre.x, wy = p.y - c.centre.y;
        const double b = d.x * wx + d.y * wy, discriminant = b * b - (wx * wx + wy * wy - c.radius * c.radius);
        if (discriminant < 0.0) continue;
        for (const double t : {-b - std::sqrt(discriminant), -b + std::sqrt(discriminant)})
            if (t > 1e-9 && (t < first || (t == first && k < chord)) && OnArc(c, {p.x + t * d.x, p.y + t * d.y}))
                first = t, chord = k;
    }
}

// The least distance from p to a chord or an arc.
double DistanceTo(const BoundaryChord& c, Point2 p) {
    if (c.radius > 0.0 && OnArc(c, {p.x, p.y}))
        return std::fabs(std::hypot(p.x - c.centre.x, p.y - c.centre.y) - c.radius);
    if (c.radius > 0.0) return std::min(std::hypot(p.x - c.a.x, p.y - c.a.y), std::hypot(p.x - c.b.x, p.y - c.b.y));
    return DistanceToSegment(p, c.a, c.b);
}

// The directions to follow, in radians over half a turn: every 0.1°, and a hair to either side of
// the direction of each boundary vertex and of each line from the point that touches an arc. A
// line that passes a free hole or a corner closely spans the slab only within the narrow fan of
// directions those vertices and tangents bound (a point 1 mm beside a free hole's side 1.3 m long:
// ±0.044°), which the even steps can fall between.
std::vector<double> Directions(const std::vector<BoundaryChord>& chords, Point2 through, int steps) {
    std::vector<double> angles;
    for (int k = 0; k < steps; ++k) angles.push_back(kPi * k / steps);
    auto beside = [&](double angle) {
        angles.push_back(angle + kBesideVertex);
        angles.push_back(angle - kBesideVertex);
    };
    for (const BoundaryChord& c : chords) {
        if (std::hypot(c.a.x - through.x, c.a.y - through.y) >= kJustInside)
            beside(std::atan2(c.a.y - through.y, c.a.x - through.x));
        const double distance = std::hypot(c.centre.x - through.x, c.centre.y - through.y);
        if (!(c.radius > 0.0) || distance <= c.radius) continue;
        const double toCentre = std::atan2(c.centre.y - through.y, c.centre.x - through.x);
        const double half = std::asin(c.radius / distance), reach = std::sqrt(distance * distance - c.radius * c.radius);
        for (const double angle : {toCentre - half, toCentre + half})
            if (OnArc(c, {through.x + reach * std::cos(angle), through.y + reach * std::sin(angle)})) beside(angle);
    }
    return angles;
}

}  // namespace

SupportedSpan LeastSupportedSpan(const Slab& slab, Point2 through) {
    return SupportedSpans(slab).Through(through);
}

SupportedSpans::SupportedSpans(const Slab& slab) : m_chords(Chords(slab)) {
    for (std::size_t k = 0; k < m_chords.size(); ++k) {
        const Chord& c = m_chords[k];
        if (c.radius > 0.0) m_arcs.push_back(int(k));
        else m_lines.push_back({c.a, {c.b.x - c.a.x, c.b.y - c.a.y}, int(k)});
    }
}

SupportedSpans::Hit SupportedSpans::FirstHit(Point2 p, Point2 d) const {
    auto [t, chord] = FirstLineHit(m_lines, p, d);
    if (!m_arcs.empty()) FirstArcHit(m_chords, m_arcs, p, d, t, chord);
    return chord < 0 ? Hit{} : Hit{t, &m_chords[std::size_t(chord)]};
}

SupportedSpan SupportedSpans::Through(Point2 through, int steps) const {
    SupportedSpan span;
    span.through = through;
    for (const double angle : Directions(m_chords, through, steps)) Across(through, angle, span);
    return span;
}

SupportedSpan SupportedSpans::Refined(Point2 through, int coarseSteps, double margin) const {
    SupportedSpan span;
    span.through = through;
    std::vector<std::pair<double, double>> coarse;  // direction, span along it
    for (const double angle : Directions(m_chords, through, coarseSteps))
        coarse.push_back({angle, Across(through, angle, span)});
    if (!span.found) return span;
    // The fine directions within one coarse step of each coarse one that comes within the margin;
    // a direction and its opposite are one line, so the indices wrap over half a turn.
    const int window = kFineSteps / coarseSteps;
    std::vector<bool> near(kFineSteps, false);
    for (const auto& [angle, length] : coarse) {
        if (length > span.length * (1.0 + margin)) continue;
        const long k = std::lround(angle / kPi * kFineSteps);
        for (long j = k - window; j <= k + window; ++j) near[std::size_t((j % kFineSteps + kFineSteps) % kFineSteps)] = true;
    }
    for (int k = 0; k < kFineSteps; ++k)
        if (near[std::size_t(k)]) Across(through, kPi * k / kFineSteps, span);
    return span;
}

double SupportedSpans::Across(Point2 through, double angle, SupportedSpan& least) const {
    const Point2 d{std::cos(angle), std::sin(angle)};
    const Hit ahead = FirstHit(through, d), back = FirstHit(through, {-d.x, -d.y});
    if (!ahead.chord || !back.chord || !ahead.chord->supported || !back.chord->supported) return HUGE_VAL;
    const double length = ahead.t + back.t;
    if (least.found && length >= least.length) return length;
    least.found = true;
    least.length = length;
    least.from = {back.chord->hole, back.chord->segment, {through.x - back.t * d.x, through.y - back.t * d.y}};
    least.to = {ahead.chord->hole, ahead.chord->segment, {through.x + ahead.t * d.x, through.y + ahead.t * d.y}};
    return length;
}

double SupportedSpans::ShortestPossible(Point2 through) const {
    double first = HUGE_VAL, second = HUGE_VAL;
    auto enter = [&](double d) {
        if (d < first) {
            second = first;
            first = d;
        } else if (d < second) {
            second = d;
        }
    };
    for (const BoundaryChord& c : m_chords) {
        if (!c.supported) continue;
        const double d = DistanceTo(c, through);
        enter(d);
        if (c.radius > 0.0) enter(d);  // a line may meet an arc twice
    }
    return first + second;
}

Point2 JustInside(const Mesh& mesh, int node) {
    const Point2 p = mesh.nodes[std::size_t(node)];
    bool onEdge = false;
    for (const MeshEdge& edge : mesh.edges)
        if ((edge.source == EdgeSource::Outline || edge.source == EdgeSource::Hole) && (edge.a == node || edge.b == node))
            onEdge = true;
    if (!onEdge) return p;
    Point2 middle{0.0, 0.0};
    int count = 0;
    for (const auto& t : mesh.triangles)
        if (t[0] == node || t[1] == node || t[2] == node) {
            for (int v : t) middle.x += mesh.nodes[std::size_t(v)].x / 3.0, middle.y += mesh.nodes[std::size_t(v)].y / 3.0;
            ++count;
        }
    if (count == 0) return p;
    const double dx = middle.x / count - p.x, dy = middle.y / count - p.y, length = std::hypot(dx, dy);
    if (!(length > 0.0)) return p;
    const double step = std::min(kJustInside, length);
    return {p.x + dx / length * step, p.y + dy / length * step};
}

}  // namespace qelt::fea
