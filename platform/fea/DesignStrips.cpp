#include "DesignStrips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Design.h"

namespace qelt::fea {

namespace {

const double kPi = 3.14159265358979323846;
// At most this many sections across the bars, so that a large slab at a fine mesh stays quick.
const double kMaximumSections = 4000.0;
// Within this many of its elements' lengths of a singular point a line's values are the integral
// of the power law that they follow beyond it (SingularEnds), no steeper than the point's own bound
// (RefinedPoint::steepest).
const double kSingularEnd = 25.0;

// The reach ρ of a singular point's law.
double LawReach(const RefinedPoint& p) { return kSingularEnd * (p.lawElement > 0.0 ? p.lawElement : p.element); }
// The width of the band across a corner's bisector over which its lines are averaged: the
// moment's peak at the corner's node is integrable along the bisector, but the elements next to it
// overstate it; a band of this width gives the same mean at 250 mm elements as at 125 mm.
const double kCornerBand = 400.0;
// How far along the bars to either side a run of a section must stay as narrow to be taken whole:
// the regular sections' largest spacing, so that the nearest section each way is looked at, and a
// web between two holes is a narrow slab up to its ends, while beside an edge that leaves the
// section at an angle α the width looked at grows by this over tan α (1.6 m at 1.8°).
const double kNarrowReach = kStripWidth / 20.0;
// A field row also reads the line through a singular corner along an edge that leaves it within
// kOffEdge (degrees) of its sections, in full up to kAlongEdge (LargestFieldStrip); an edge whose
// sine to the sections is within kAlongSections (a rounding of the quarter turn's cosine) lies
// along them, and the section through the corner is already read.
const double kAlongSections = 1e-9;
const double kAlongEdge = 5.0;
const double kOffEdge = 15.0;
// A field row reads the sections this near either side of each corner the slab wraps round too
// (mm): where the section through the corner runs along an edge that leaves it, it reads the slab on
// the edge's other side, and a web or a run that ends at the corner is read whole only beside it,
// where its mean is largest (the limit of the sections nearing the corner, the singular values
// integrable).
const double kBesidePoint = 0.01;
// A web, the slab between a hole and another hole or the outline, is read on sections at most
// kWebStep apart over the stretch along the bars where both lie across them, kWebSections at most,
// and kJustInside within each end of that stretch and of each hole's extent.
const double kWebStep = kStripWidth / 100.0;
const double kWebSections = 100.0;
const double kJustInside = kStripWidth / 1000.0;
// Two boundaries nearer than this somewhere are not a web's sides: a run between them could be a
// sliver of any shortness, narrower than a slab is thick (no plate strip of its own), whose values
// across it the mesh takes from the corners beside it.
const double kLeastWeb = kStripWidth / 10.0;
// What a node lies on: the outline (0), hole k (k + 1), none, or more than one.
const int kOnNone = -1;
const int kOnMore = -2;

StripValues Blend(const StripValues& a, double wa, const StripValues& b, double wb) {
    return {wa * a.design + wb * b.design, wa * a.characteristic + wb * b.characteristic,
            wa * a.quasiPermanent + wb * b.quasiPermanent};
}

// A stretch of a line on which the values run linearly from `start` at `from` to `end` at `to`
// (positions along the line, mm).
struct Piece {
    double from, to;
    StripValues start, end;
    Point2 a, b;                             // its ends in the plane
    int startOn = kOnNone, endOn = kOnNone;  // the boundary each end lies on (read at a run's ends)
};

// A run of touching pieces in order: the integral of the values up to any position, exactly, as
// the values are linear on each piece.
class Run {
public:
    explicit Run(std::vector<Piece> pieces) : m_pieces(std::move(pieces)) {
        m_before.push_back({});
        for (const Piece& p : m_pieces)
            m_before.push_back(Blend(m_before.back(), 1.0, Blend(p.start, 0.5, p.end, 0.5), p.to - p.from));
    }
    double Begin() const { return m_pieces.front().from; }
    double End() const { return m_pieces.back().to; }

    // The integral from the run's beginning to t.
    StripValues Integral(double t) const {
        const std::size_t k = PieceAt(t);
        const Piece& p = m_pieces[k];
        const double length = p.to - p.from;
        const double f = length > 0.0 ? std::clamp((t - p.from) / length, 0.0, 1.0) : 0.0;
        const StripValues at = Blend(p.start, 1.0 - f, p.end, f);
        return Blend(m_before[k], 1.0, Blend(p.start, 0.5, at, 0.5), f * length);
    }
    // The design value at t (at a piece's end, that of the piece ending there).
    double DesignAt(double t) const {
        const Piece& p = m_pieces[PieceAt(t)];
        const double length = p.to - p.from;
        const double f = length > 0.0 ? std::clamp((t - p.from) / length, 0.0, 1.0) : 0.0;
        return (1.0 - f) * p.start.design + f * p.end.design;
    }
    Point2 PointAt(double t) const {
        const Piece& p = m_pieces[PieceAt(t)];
        const double length = p.to - p.from;
        const double f = length > 0.0 ? std::clamp((t - p.from) / length, 0.0, 1.0) : 0.0;
        return {p.a.x + f * (p.b.x - p.a.x), p.a.y + f * (p.b.y - p.a.y)};
    }
    const std::vector<Piece>& Pieces() const { return m_pieces; }

private:
    std::size_t PieceAt(double t) const {
        std::size_t low = 0, high = m_pieces.size() - 1;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (m_pieces[middle].to < t) low = middle + 1;
            else high = middle;
        }
        return low;
    }

    std::vector<Piece> m_pieces;
    std::vector<StripValues> m_before;  // the integral up to each piece's start
};

// Over the windows of `width` on the run, the one of the largest mean design value, when larger than
// the best so far; a run no longer than the width is one window, its integral spread over the width.
// The mean of a window starting at t is smooth between the positions where a window's start or end
// meets a piece's end, and its derivative there, f(t + b) − f(t), is linear: so the largest mean
// lies at one of those positions or where that derivative is zero.
void LargestWindow(const Run& run, double width, StripMean& best) {
    const double length = run.End() - run.Begin();
    if (!(width > 0.0) || !(length > 0.0)) return;
    if (width >= length) {
        const StripValues mean = Blend(run.Integral(run.End()), 1.0 / width, run.Integral(run.End()), 0.0);
        if (!best.found || mean.design > best.mean.design) {
            best.mean = mean, best.found = true;
            best.centre = run.PointAt((run.Begin() + run.End()) / 2.0);
        }
        return;
    }
    const double first = run.Begin(), last = run.End() - width;
    std::vector<double> starts{first, last};
    for (const Piece& p : run.Pieces())
        for (double t : {p.from, p.to, p.from - width, p.to - width})
            if (t > first && t < last) starts.push_back(t);
    std::sort(starts.begin(), starts.end());
    const std::size_t breaks = starts.size();
    for (std::size_t k = 0; k + 1 < breaks; ++k) {
        const double t0 = starts[k], t1 = starts[k + 1];
        if (t1 - t0 <= 0.0) continue;
        // The derivative from two points inside the interval, where it is one line.
        const double ta = t0 + 0.25 * (t1 - t0), tb = t0 + 0.75 * (t1 - t0);
        const double da = run.DesignAt(ta + width) - run.DesignAt(ta), db = run.DesignAt(tb + width) - run.DesignAt(tb);
        if (da != db) {
            const double root = ta - da * (tb - ta) / (db - da);
            if (root > t0 && root < t1) starts.push_back(root);
        }
    }
    for (double t : starts) {
        const StripValues mean = Blend(run.Integral(t + width), 1.0 / width, run.Integral(t), -1.0 / width);
        if (!best.found || mean.design > best.mean.design) {
            best.mean = mean, best.found = true;
            best.centre = run.PointAt(t + width / 2.0);
        }
    }
}

// A singular point on a line: its position along the line, the reach ρ of its power law and the
// steepest law read there.
struct LinePoint {
    double at, reach, steepest;
};

// The part of a piece between two of its positions.
Piece Cut(const Piece& p, double from, double to) {
    const double length = p.to - p.from;
    const double f0 = length > 0.0 ? (from - p.from) / length : 0.0, f1 = length > 0.0 ? (to - p.from) / length : 0.0;
    return {from, to, Blend(p.start, 1.0 - f0, p.end, f0), Blend(p.start, 1.0 - f1, p.end, f1),
            {p.a.x + f0 * (p.b.x - p.a.x), p.a.y + f0 * (p.b.y - p.a.y)},
            {p.a.x + f1 * (p.b.x - p.a.x), p.a.y + f1 * (p.b.y - p.a.y)}};
}

// The values of a run of touching pieces about each singular point on it (a point off the run is
// left out). At the point the elements' values grow without bound, and their mean over the first
// few elements is a matter of the mesh; a little further the values follow the singular solution,
// v ≈ C·r^(-p). So on each side of the point the pieces within its reach ρ are replaced by one
// whose mean is that law's: the exponent from the integrals I1 over [ρ, 2ρ] and I2 over [2ρ, 4ρ]
// (I2/I1 = 2^(1-p)), 0 ≤ p ≤ the point's steepest, and the integral over [0, ρ] is I1/(2^(1-p) − 1).
// The design value sets the law; the other values take the same multiple of their own I1. A side
// shorter than 4ρ, or without a positive design value there, keeps its pieces.
void SingularEnds(std::vector<Piece>& run, const std::vector<LinePoint>& singular) {
    for (const LinePoint& point : singular) {
        const Run line(run);
        if (point.at < line.Begin() || point.at > line.End()) continue;
        const double rho = point.reach;
        std::vector<Piece> ends;
        double from = point.at, to = point.at;
        for (double side : {-1.0, 1.0}) {
            const double near = point.at + side * rho, middle = point.at + 2.0 * side * rho, far = point.at + 4.0 * side * rho;
            if (far < line.Begin() || far > line.End()) continue;
            auto integral = [&](double a, double b) {
                return Blend(line.Integral(std::max(a, b)), 1.0, line.Integral(std::min(a, b)), -1.0);
            };
            const StripValues i1 = integral(near, middle), i2 = integral(middle, far);
            if (!(i1.design > 0.0) || !(i2.design > 0.0)) continue;
            const double power = std::clamp(1.0 - std::log2(i2.design / i1.design), 0.0, point.steepest);
            const StripValues mean = Blend(i1, 1.0 / ((std::pow(2.0, 1.0 - power) - 1.0) * rho), i1, 0.0);
            const double a = std::min(point.at, near), b = std::max(point.at, near);
            ends.push_back({a, b, mean, mean, line.PointAt(a), line.PointAt(b)});
            (side < 0.0 ? from : to) = near;
        }
        if (ends.empty()) continue;
        for (const Piece& p : run) {
            if (p.to <= from || p.from >= to) {
                ends.push_back(p);
                continue;
            }
            if (p.from < from) ends.push_back(Cut(p, p.from, from));
            if (p.to > to) ends.push_back(Cut(p, to, p.to));
        }
        std::sort(ends.begin(), ends.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
        run = std::move(ends);
    }
}

// The runs of a line's pieces: sorted, overlaps clipped, split where they do not touch.
std::vector<std::vector<Piece>> SplitRuns(std::vector<Piece> pieces, double tolerance) {
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
    std::vector<std::vector<Piece>> runs;
    for (Piece p : pieces) {
        if (!runs.empty() && p.from < runs.back().back().to) {
            const double reached = runs.back().back().to;
            if (p.to <= reached) continue;  // within one already there (a line along an element edge)
            const double f = (reached - p.from) / (p.to - p.from);
            p.start = Blend(p.start, 1.0 - f, p.end, f);
            p.a = {p.a.x + f * (p.b.x - p.a.x), p.a.y + f * (p.b.y - p.a.y)};
            p.from = reached;
        }
        if (runs.empty() || p.from > runs.back().back().to + tolerance) runs.emplace_back();
        runs.back().push_back(p);
    }
    return runs;
}

// A section's run of slab from `from` to `to` across the bars.
struct RunExtent {
    double from, to;
};

// The slab's boundaries as a field row's runs end on them: the one each node lies on, and the pairs
// of boundaries kLeastWeb or more apart, nearer than a strip somewhere, whose runs between them are
// webs. The outline is 0 and hole k is k + 1.
struct Webs {
    std::vector<int> on;
    std::vector<std::pair<int, int>> pairs;

    bool Between(int a, int b) const {
        if (a < 0 || b < 0 || a == b) return false;
        return std::find(pairs.begin(), pairs.end(), std::make_pair(std::min(a, b), std::max(a, b))) != pairs.end();
    }
};

double SquaredDistanceToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    const double f = length > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = p.x - a.x - f * dx, ey = p.y - a.y - f * dy;
    return ex * ex + ey * ey;
}

Webs WebsOf(const Mesh& mesh) {
    Webs webs{std::vector<int>(mesh.nodes.size(), kOnNone), {}};
    std::vector<std::vector<std::pair<int, int>>> edges;
    for (const MeshEdge& e : mesh.edges) {
        if (e.source != EdgeSource::Outline && e.source != EdgeSource::Hole) continue;
        const int boundary = e.source == EdgeSource::Outline ? 0 : e.index + 1;
        if (int(edges.size()) <= boundary) edges.resize(std::size_t(boundary) + 1);
        edges[std::size_t(boundary)].push_back({e.a, e.b});
        for (int n : {e.a, e.b}) {
            int& on = webs.on[std::size_t(n)];
            on = on == kOnNone || on == boundary ? boundary : kOnMore;
        }
    }
    // Each boundary's box, and the least distance (squared) from the nodes of one boundary to the edges
    // of the other, each way, given up once below kLeastWeb.
    std::vector<std::array<double, 4>> box(edges.size(), {1e300, 1e300, -1e300, -1e300});
    for (std::size_t k = 0; k < edges.size(); ++k)
        for (const auto& [p, q] : edges[k])
            for (int n : {p, q}) {
                const Point2& at = mesh.nodes[std::size_t(n)];
                box[k] = {std::min(box[k][0], at.x), std::min(box[k][1], at.y), std::max(box[k][2], at.x), std::max(box[k][3], at.y)};
            }
    auto apart = [&](std::size_t a, std::size_t b) {
        double least = 1e300;
        for (auto [from, to] : {std::make_pair(a, b), std::make_pair(b, a)})
            for (const auto& [p, q] : edges[from])
                for (const auto& [r, t] : edges[to]) {
                    least = std::min(least, SquaredDistanceToSegment(mesh.nodes[std::size_t(p)], mesh.nodes[std::size_t(r)],
                                                                     mesh.nodes[std::size_t(t)]));
                    if (least < kLeastWeb * kLeastWeb) return least;
                }
        return least;
    };
    for (std::size_t b = 1; b < edges.size(); ++b)
        for (std::size_t a = 0; a < b; ++a) {
            if (edges[a].empty() || edges[b].empty()) continue;
            const double gap = std::hypot(std::max({0.0, box[a][0] - box[b][2], box[b][0] - box[a][2]}),
                                          std::max({0.0, box[a][1] - box[b][3], box[b][1] - box[a][3]}));
            if (gap >= kStripWidth) continue;
            const double d = apart(a, b);
            if (d >= kLeastWeb * kLeastWeb && d < kStripWidth * kStripWidth) webs.pairs.push_back({int(a), int(b)});
        }
    return webs;
}

// The width that a field row takes a run shorter than a strip over: the slab's width across the
// bars there. A web, a run from a hole to another hole or to the outline kLeastWeb or more away
// (Webs), is that narrow wherever the sections fall, and taken whole: its length is at least the
// two boundaries' distance, so that its mean stays finite beside a corner. Any other run is that
// narrow only where the slab stays so along the bars: the width is the longest run, within a strip,
// that overlaps it on the sections up to kNarrowReach to either side. So a narrow part of the slab
// is taken whole, while a run that an edge cuts short as it leaves the section (beside a corner of
// the outline, or between two sides of one hole) is a part of the slab's width beside it, not a
// narrow slab of its own: the mean of a run toward a corner stays finite however near the corner a
// section falls.
double SlabWidthAcross(const std::vector<double>& sections, const std::vector<std::vector<RunExtent>>& extents,
                       std::size_t section, const RunExtent& run) {
    const double length = run.to - run.from, reach = kNarrowReach, u = sections[section];
    double width = length;
    const auto first = std::lower_bound(sections.begin(), sections.end(), u - reach);
    for (auto i = first; i != sections.end() && *i <= u + reach; ++i)
        for (const RunExtent& other : extents[std::size_t(i - sections.begin())])
            if (std::min(other.to, run.to) > std::max(other.from, run.from)) width = std::max(width, other.to - other.from);
    return std::min(width, kStripWidth);
}

// Where the line u = constant of the (u, v) frame crosses an element: the piece between its two
// crossings in order of v, with the values there and its ends in the plane (x = c·u − s·v,
// y = s·u + c·v). False when the line misses the element or only touches a corner.
bool CrossElement(const std::array<int, 3>& t, const std::vector<Point2>& uv, const std::vector<StripValues>& nodal,
                  const std::vector<int>& on, double u, double c, double s, Piece& piece) {
    double v[2] = {0.0, 0.0};
    StripValues value[2];
    int boundary[2] = {kOnNone, kOnNone};
    int found = 0;
    for (int k = 0; k < 3 && found < 2; ++k) {
        const int p = t[k], q = t[(k + 1) % 3];
        const double up = uv[p].x, uq = uv[q].x;
        if ((up - u) * (uq - u) > 0.0 || up == uq) continue;
        const double f = (u - up) / (uq - up);
        // At a node exactly its own position, so that both its edges meet the line at one point.
        const double at = f == 1.0 ? uv[q].y : uv[p].y + f * (uv[q].y - uv[p].y);
        if (found == 1 && at == v[0]) continue;  // through a node: met by both its edges
        v[found] = at;
        // A run ends on a boundary's edge, or at a node where the line passes through it.
        if (!on.empty()) {
            const int op = on[std::size_t(p)], oq = on[std::size_t(q)];
            boundary[found] = f == 0.0 ? op : f == 1.0 ? oq : op == oq ? op : kOnNone;
        }
        value[found++] = Blend(nodal[p], 1.0 - f, nodal[q], f);
    }
    if (found < 2) return false;
    const int lo = v[0] <= v[1] ? 0 : 1, hi = 1 - lo;
    piece = {v[lo], v[hi], value[lo], value[hi], {c * u - s * v[lo], s * u + c * v[lo]}, {c * u - s * v[hi], s * u + c * v[hi]},
             boundary[lo], boundary[hi]};
    return true;
}

// The mean edge length of the elements, each weighed by its area: that of the elements that cover
// the slab, not of the many small ones about its singular points.
double MeanEdgeLength(const Mesh& mesh) {
    double length = 0.0, area = 0.0;
    for (const auto& t : mesh.triangles) {
        const Point2 &a = mesh.nodes[t[0]], &b = mesh.nodes[t[1]], &c = mesh.nodes[t[2]];
        const double weight = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
        length += weight * (std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) +
                            std::hypot(a.x - c.x, a.y - c.y)) / 3.0;
        area += weight;
    }
    return area > 0.0 ? length / area : kStripWidth;
}

// The nodes in the frame of a field row's sections: u along (c, s), v across it.
struct Frame {
    double c, s;
    std::vector<Point2> uv;
    double uMin = 1e300, uMax = -1e300;
};

Frame InFrame(const Mesh& mesh, double c, double s) {
    Frame frame{c, s, std::vector<Point2>(mesh.nodes.size())};
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
        frame.uv[n] = {c * mesh.nodes[n].x + s * mesh.nodes[n].y, -s * mesh.nodes[n].x + c * mesh.nodes[n].y};
        frame.uMin = std::min(frame.uMin, frame.uv[n].x), frame.uMax = std::max(frame.uMax, frame.uv[n].x);
    }
    return frame;
}

// The strip of the largest mean over the sections u = constant of the frame at the given places;
// with `middleOnly` only the middle one of three is read, the two beside it showing how wide the
// slab is about it (SlabWidthAcross); a web (Webs) is taken whole. A node that the turn into the
// frame leaves a rounding off a section lies on it, so that a section along an edge (through a
// corner, or one that falls on a hole's side) runs along the edge at any angle of the slab and
// either sense of the bars; a singular point on a section, or within its law's reach of one, has
// its power-law ends there.
StripMean LargestOnSections(const Mesh& mesh, const std::vector<StripValues>& nodal, const Webs& webs, Frame frame,
                            std::vector<double> sections, bool middleOnly) {
    StripMean best;
    const double c = frame.c, s = frame.s;
    std::vector<Point2>& uv = frame.uv;
    const double near = 1e-9 * std::max(frame.uMax - frame.uMin, kStripWidth);
    // Sections a rounding apart are one: those through two points on one line across the bars, whose
    // places the bars' cosine and sine leave a rounding apart (at 90°, cos = 6e-17); else each point's
    // ends and the nodes fall on either section, and neither reads the line whole.
    std::sort(sections.begin(), sections.end());
    sections.erase(std::unique(sections.begin(), sections.end(), [near](double a, double b) { return b - a < near; }),
                   sections.end());
    auto onSection = [&](double u) -> std::ptrdiff_t {
        const auto i = std::lower_bound(sections.begin(), sections.end(), u);
        if (i != sections.end() && *i - u < near) return i - sections.begin();
        if (i != sections.begin() && u - *(i - 1) < near) return i - 1 - sections.begin();
        return -1;
    };
    for (Point2& node : uv) {
        const std::ptrdiff_t i = onSection(node.x);
        if (i >= 0) node.x = sections[std::size_t(i)];
    }
    std::vector<std::vector<Piece>> pieces(sections.size());
    std::vector<std::vector<LinePoint>> singular(sections.size());
    // A section within a singular point's reach passes among the elements whose values overstate
    // its law: it reads the law about the point's foot on it, as the section through the point does.
    for (const RefinedPoint& p : mesh.singularPoints) {
        const double u = c * p.at.x + s * p.at.y, reach = LawReach(p);
        for (auto i = std::lower_bound(sections.begin(), sections.end(), u - reach); i != sections.end() && *i <= u + reach; ++i)
            singular[std::size_t(i - sections.begin())].push_back({-s * p.at.x + c * p.at.y, reach, p.steepest});
    }
    for (const auto& t : mesh.triangles) {
        const double low = std::min({uv[t[0]].x, uv[t[1]].x, uv[t[2]].x});
        const double high = std::max({uv[t[0]].x, uv[t[1]].x, uv[t[2]].x});
        for (auto i = std::lower_bound(sections.begin(), sections.end(), low); i != sections.end() && *i <= high; ++i) {
            Piece piece;
            if (CrossElement(t, uv, nodal, webs.on, *i, c, s, piece)) pieces[std::size_t(i - sections.begin())].push_back(piece);
        }
    }
    std::vector<std::vector<std::vector<Piece>>> runs(sections.size());
    std::vector<std::vector<RunExtent>> extents(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        runs[i] = SplitRuns(std::move(pieces[i]), 1e-9 * kStripWidth);
        for (const std::vector<Piece>& run : runs[i]) extents[i].push_back({run.front().from, run.back().to});
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (middleOnly && 2 * i + 1 != sections.size()) continue;
        for (std::size_t r = 0; r < runs[i].size(); ++r) {
            const RunExtent& extent = extents[i][r];
            const double length = extent.to - extent.from;
            const bool web = webs.Between(runs[i][r].front().startOn, runs[i][r].back().endOn);
            const double width = length >= kStripWidth ? kStripWidth
                                 : web                 ? length
                                                       : SlabWidthAcross(sections, extents, i, extent);
            SingularEnds(runs[i][r], singular[i]);
            LargestWindow(Run(std::move(runs[i][r])), width, best);
        }
    }
    return best;
}

// The sections that read the webs wherever the regular ones fall, placed by the holes alone so that
// a moved or turned slab and bars at θ and θ + 180° read them at the same places: kJustInside
// within each hole's extent along the bars, and over the stretch where both sides of a web lie
// across the bars (the overlap of their extents) at equal parts of at most kWebStep, from
// kJustInside within each of its ends; a web's narrowest place and its largest mean lie among them.
void WebSections(const Webs& webs, const Frame& frame, std::vector<double>& sections) {
    std::vector<std::pair<double, double>> extent;  // of each boundary along the bars
    for (std::size_t n = 0; n < webs.on.size(); ++n) {
        const int on = webs.on[n];
        if (on < 0) continue;
        if (int(extent.size()) <= on) extent.resize(std::size_t(on) + 1, {1e300, -1e300});
        auto& [low, high] = extent[std::size_t(on)];
        low = std::min(low, frame.uv[n].x), high = std::max(high, frame.uv[n].x);
    }
    auto inside = [&](double low, double high) {
        if (high - low > 2.0 * kJustInside) sections.insert(sections.end(), {low + kJustInside, high - kJustInside});
    };
    for (std::size_t k = 1; k < extent.size(); ++k) inside(extent[k].first, extent[k].second);
    for (const auto& [a, b] : webs.pairs) {
        const double low = std::max(extent[std::size_t(a)].first, extent[std::size_t(b)].first);
        const double high = std::min(extent[std::size_t(a)].second, extent[std::size_t(b)].second);
        const double length = high - low - 2.0 * kJustInside;
        if (!(length > 0.0)) continue;
        const double parts = std::min(kWebSections, std::ceil(length / kWebStep));
        for (double k = 0.0; k <= parts; ++k) sections.push_back(low + kJustInside + k * length / parts);
    }
}

}  // namespace

StripMean LargestFieldStrip(const Mesh& mesh, const std::vector<StripValues>& nodal,
                            const std::vector<SingularCorner>& corners, double barAngle) {
    if (mesh.triangles.empty()) return {};
    // u along the bars, v across them: the sections across the bars are the lines u = constant.
    const double c = std::cos(barAngle * kPi / 180.0), s = std::sin(barAngle * kPi / 180.0);
    Frame frame = InFrame(mesh, c, s);
    // Sections at most a twentieth of the strip apart, and at most half an element's mean edge, in
    // the middles of equal parts of the slab's extent across them, so that they seldom run through
    // a node, the outermost lie half a part inside the slab, and they fall on the slab alike for
    // bars at θ and θ + 180° and wherever the slab is drawn; and a section through each singular
    // point, and a hair beside each corner the slab wraps round (kBesidePoint), where a row's mean
    // is largest.
    const double extent = frame.uMax - frame.uMin;
    const double most = std::max(std::min(kStripWidth / 20.0, MeanEdgeLength(mesh) / 2.0), extent / kMaximumSections);
    const double parts = std::max(1.0, std::ceil(extent / most)), step = extent / parts;
    std::vector<double> sections;
    for (double k = 0.0; k < parts; ++k) sections.push_back(frame.uMin + (k + 0.5) * step);
    for (const RefinedPoint& p : mesh.singularPoints) sections.push_back(c * p.at.x + s * p.at.y);
    for (const SingularCorner& corner : corners)
        if (corner.wrapped) {
            const double u = c * corner.at.x + s * corner.at.y;
            sections.insert(sections.end(), {u - kBesidePoint, u + kBesidePoint});
        }
    const Webs webs = WebsOf(mesh);
    WebSections(webs, frame, sections);
    const StripMean across = LargestOnSections(mesh, nodal, webs, std::move(frame), std::move(sections), false);
    // Where an edge leaves a singular corner a hair off the sections, the section through the corner
    // leaves the slab on that side, and the best line about the corner passes it at about
    // 500 mm · tan α, its mean falling as the cube root of that distance: bars a hair off the edge
    // would read far less than bars along it. So the line through the corner along the edge (the
    // section of bars along it) is read too, with these bars' values, and its excess over the
    // sections' reading is taken in full while the edge lies within kAlongEdge of the sections,
    // fading linearly to none at kOffEdge. The line depends on the edge alone, so that bars at θ and
    // θ + 180° read it alike, and the row changes smoothly with the bars' angle.
    StripMean best = across;
    double raised = 0.0;
    for (const SingularCorner& corner : corners)
        for (const Point2& edge : corner.edges) {
            const double sine = std::fabs(c * edge.x + s * edge.y), off = std::asin(std::min(1.0, sine)) * 180.0 / kPi;
            if (!(sine > kAlongSections) || !(off < kOffEdge)) continue;
            // The frame whose sections run along the edge: v = edge.
            Frame along = InFrame(mesh, edge.y, -edge.x);
            const double u = along.c * corner.at.x + along.s * corner.at.y;
            const StripMean line =
                LargestOnSections(mesh, nodal, webs, std::move(along), {u - kNarrowReach, u, u + kNarrowReach}, true);
            const double weight = std::min(1.0, (kOffEdge - off) / (kOffEdge - kAlongEdge));
            if (!line.found || !across.found || !(weight * (line.mean.design - across.mean.design) > raised)) continue;
            raised = weight * (line.mean.design - across.mean.design);
            best.mean = Blend(across.mean, 1.0 - weight, line.mean, weight);
            best.centre = line.centre;
        }
    return best;
}

StripMean CornerStrip(const Mesh& mesh, const std::vector<StripValues>& nodal, Point2 corner, Point2 direction) {
    StripMean best;
    // v along the bisector, u across it; the band's lines are u = constant, midway between
    // multiples of the spacing, an even number of them, so that none runs through the corner's
    // node.
    const double c = direction.y, s = -direction.x;
    std::vector<Point2> uv(mesh.nodes.size());
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n)
        uv[n] = {c * mesh.nodes[n].x + s * mesh.nodes[n].y, -s * mesh.nodes[n].x + c * mesh.nodes[n].y};
    const double u0 = c * corner.x + s * corner.y, start = -s * corner.x + c * corner.y;
    const double tolerance = 1e-9 * kStripWidth;
    const int lines = 2 * static_cast<int>(std::ceil(kCornerBand / std::min(kStripWidth / 10.0, MeanEdgeLength(mesh))));
    const double step = kCornerBand / lines;
    StripValues sum;
    double length = 0.0;
    for (int i = 0; i < lines; ++i) {
        const double u = u0 - kCornerBand / 2.0 + (i + 0.5) * step;
        std::vector<Piece> pieces;
        for (const auto& t : mesh.triangles) {
            Piece piece;
            if (CrossElement(t, uv, nodal, {}, u, c, s, piece) && piece.to > start) pieces.push_back(piece);
        }
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
        // The first run of touching pieces beyond the corner's section: the slab's part of the line
        // there, its first metre taken.
        std::vector<Piece> run;
        for (Piece p : pieces) {
            if (!run.empty() && p.from > run.back().to + tolerance) break;
            const double reached = run.empty() ? std::max(start, p.from) : run.back().to;
            if (p.to <= reached) continue;
            if (p.from < reached) {
                const double f = (reached - p.from) / (p.to - p.from);
                p.start = Blend(p.start, 1.0 - f, p.end, f);
                p.a = {p.a.x + f * (p.b.x - p.a.x), p.a.y + f * (p.b.y - p.a.y)};
                p.from = reached;
            }
            run.push_back(p);
        }
        if (run.empty()) continue;
        const Run line(std::move(run));
        const double width = std::min(kStripWidth, line.End() - line.Begin());
        sum = Blend(sum, 1.0, Blend(line.Integral(line.Begin() + width), 1.0, line.Integral(line.Begin()), -1.0), step);
        length += width * step;
    }
    if (!(length > 0.0)) return best;
    best.mean = Blend(sum, 1.0 / length, sum, 0.0);
    best.centre = {corner.x + direction.x * kStripWidth / 2.0, corner.y + direction.y * kStripWidth / 2.0};
    best.found = true;
    return best;
}

StripMean LargestEdgeStrip(const Mesh& mesh, const std::vector<MeshEdge>& edges,
                           const std::vector<std::pair<StripValues, StripValues>>& ends) {
    StripMean best;
    if (edges.empty()) return best;
    // The edges form chains along the segment, one from end to end, or one for each part of it that
    // borders the slab (a hole lying on the segment parts it): each chain is walked from an end and
    // its strips weighed, so that no part is left out whichever the nodes' order.
    std::multimap<int, int> at;
    for (std::size_t e = 0; e < edges.size(); ++e) at.emplace(edges[e].a, int(e)), at.emplace(edges[e].b, int(e));
    std::vector<char> used(edges.size(), 0);
    auto unusedAt = [&](int n) {
        int count = 0;
        const auto range = at.equal_range(n);
        for (auto it = range.first; it != range.second; ++it) count += used[it->second] ? 0 : 1;
        return count;
    };
    for (std::size_t first = 0; first < edges.size();) {
        if (used[first]) {
            ++first;
            continue;
        }
        int node = edges[first].a;
        for (const auto& [n, e] : at)
            if (!used[e] && unusedAt(n) == 1) {
                node = n;
                break;
            }
        std::vector<Piece> pieces;
        double along = 0.0;
        for (bool moved = true; moved;) {
            moved = false;
            const auto range = at.equal_range(node);
            for (auto it = range.first; it != range.second; ++it) {
                const int e = it->second;
                if (used[e]) continue;
                used[e] = 1;
                const bool forward = edges[e].a == node;
                const int next = forward ? edges[e].b : edges[e].a;
                const Point2 &p = mesh.nodes[node], &q = mesh.nodes[next];
                const double length = std::hypot(q.x - p.x, q.y - p.y);
                pieces.push_back({along, along + length, forward ? ends[e].first : ends[e].second,
                                  forward ? ends[e].second : ends[e].first, p, q});
                along += length;
                node = next;
                moved = true;
                break;
            }
        }
        // The singular points on the chain: its ends at a re-entrant corner or at a hole's corner.
        std::vector<LinePoint> singular;
        for (const RefinedPoint& q : mesh.singularPoints)
            for (const Piece& piece : pieces)
                if ((piece.a.x == q.at.x && piece.a.y == q.at.y) || (piece.b.x == q.at.x && piece.b.y == q.at.y)) {
                    singular.push_back({piece.a.x == q.at.x && piece.a.y == q.at.y ? piece.from : piece.to,
                                        LawReach(q), q.steepest});
                    break;
                }
        SingularEnds(pieces, singular);
        const Run run(std::move(pieces));
        LargestWindow(run, std::min(kStripWidth, run.End() - run.Begin()), best);
    }
    return best;
}

}  // namespace qelt::fea
