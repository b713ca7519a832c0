#include "SlabDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Assembly.h"
#include "DesignStrips.h"
#include "Geometry.h"
#include "PlateAnalysis.h"
#include "Serviceability.h"

namespace qelt::fea {

namespace {

const double kPi = 3.14159265358979323846;

// The design moment of one face and direction of a combination, from each action's moments turned
// into the bar directions: direction 1, bottom or top. Across a simply supported or free edge
// (direction 1 its normal) the moment normal to the edge is 0, its boundary condition, which the
// elements meet only on average.
double DesignMoment(const BarMoments (&turned)[kActionCount], const CaseFactors& f, bool bottom, bool freeToTurn) {
    BarMoments m;
    for (int a = 0; a < kActionCount; ++a) {
        m.m1 += f.of[a] * turned[a].m1;
        m.m2 += f.of[a] * turned[a].m2;
        m.m12 += f.of[a] * turned[a].m12;
    }
    if (freeToTurn) m.m1 = 0.0;
    const DesignMoments d = WoodArmer(m);
    return bottom ? d.bottom1 : d.top1;
}

// What a row designs with at a node: the largest design moment of the ultimate combinations, and
// the characteristic and quasi-permanent ones of the serviceability combination whose
// characteristic moment is largest (Combinations.h), each adjusted; an adjustment below 1.0 lowers
// the design moment only, as the slab in service still carries its elastic moments, which crack it
// and set its stiffness. The combinations are linear, so each action is turned into the bar
// directions once.
StripValues ValuesAt(const Combinations& c, int node, double angle, bool bottom, double adjustment,
                     bool freeToTurn = false) {
    BarMoments turned[kActionCount];
    for (int a = 0; a < kActionCount; ++a) {
        const NodalResults& r = c.cases[a];
        turned[a] = ToBarDirections(r.mx[std::size_t(node)], r.my[std::size_t(node)], r.mxy[std::size_t(node)], angle);
    }
    double design = 0.0;
    for (const CaseFactors& f : c.ultimate) design = std::max(design, DesignMoment(turned, f, bottom, freeToTurn));
    double characteristic = 0.0, quasiPermanent = 0.0;
    for (std::size_t k = 0; k < c.service.size(); ++k) {
        const double mk = DesignMoment(turned, c.service[k].characteristic, bottom, freeToTurn);
        if (k == 0 || mk > characteristic) {
            characteristic = mk;
            quasiPermanent = DesignMoment(turned, c.service[k].quasiPermanent, bottom, freeToTurn);
        }
    }
    const double service = std::max(adjustment, 1.0);
    return {adjustment * design, service * characteristic, service * quasiPermanent};
}

int NearestNode(const Mesh& mesh, Point2 p) {
    int nearest = -1;
    double distance = 0.0;
    for (int n = 0; n < static_cast<int>(mesh.nodes.size()); ++n) {
        const double d = std::hypot(mesh.nodes[n].x - p.x, mesh.nodes[n].y - p.y);
        if (nearest < 0 || d < distance) nearest = n, distance = d;
    }
    return nearest;
}

void TakeStrip(DesignRow& row, const StripMean& strip, const Mesh& mesh) {
    if (!strip.found) return;
    row.moment = strip.mean.design;
    row.characteristic = strip.mean.characteristic;
    row.quasiPermanent = strip.mean.quasiPermanent;
    row.at = strip.centre;
    row.node = NearestNode(mesh, strip.centre);
}

// The section of the row's bars, of their diameter in their layer.
SlabSection RowSection(const DesignRow& row, const SlabSection& section, double diameter) {
    return LayerSection(section, row.below, diameter);
}

// The bars of a row in its layer, none thicker than the greatest diameter: each diameter needs the
// area of its own depth.
void Reinforce(DesignRow& row, const DesignSettings& settings, double greatestDiameter) {
    const SlabSection& section = settings.section;
    const double factor = row.bottom ? settings.bottomAreaFactor : settings.topAreaFactor;
    const double mk = row.characteristic;
    auto need = [&](double diameter) {
        const StripDesign strip = DesignStrip(row.moment, RowSection(row, section, diameter), factor);
        return strip.sectionTooSmall ? HUGE_VAL : strip.area;
    };
    // Bars no thicker than their cover (GB 50010-2002 9.2.1), no farther apart than 10.1.5 allows.
    row.bars = ChooseBars(need, settings.leastDiameter, greatestDiameter,
                          std::min(settings.greatestSpacing, GreatestSpacing(section.thickness)),
                          [&](double diameter, double area) {
                              return CrackWidth(mk, diameter, area, RowSection(row, section, diameter));
                          },
                          settings.crackLimit);
    // The need of the bars chosen, or of the least bars where none were.
    const SlabSection own =
        RowSection(row, section, row.bars.diameter > 0.0 ? row.bars.diameter : settings.leastDiameter);
    row.strip = DesignStrip(row.moment, own, factor);
    row.effectiveDepth = own.thickness - own.barCentroid;
    row.crackWidth = CrackWidth(mk, row.bars.diameter, row.bars.area, own);
    row.status = row.strip.sectionTooSmall               ? RowStatus::SectionTooSmall
                 : row.bars.fit == BarFit::TooLittleArea ? RowStatus::NoBars
                 : row.bars.fit == BarFit::CrackTooWide  ? RowStatus::CrackTooWide
                                                         : RowStatus::Designed;
}

// The unit direction of a segment from `from` to `to` of the bulge at one of its ends: an arc's
// tangent is its chord turned by half the arc's angle, back at its start and on at its end.
Point2 Tangent(Point2 from, Point2 to, double bulge, bool atEnd) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (!(length > 0.0)) return {0.0, 0.0};
    const double turn = 2.0 * std::atan(bulge) * (atEnd ? 1.0 : -1.0);
    const double c = std::cos(turn), s = std::sin(turn), x = (to.x - from.x) / length, y = (to.y - from.y) / length;
    return {c * x - s * y, s * x + c * y};
}

// The unit tangents of the segments arriving at and leaving vertex k.
std::pair<Point2, Point2> VertexTangents(const std::vector<PolygonVertex>& polygon, std::size_t k) {
    const std::size_t n = polygon.size();
    const PolygonVertex &p = polygon[(k + n - 1) % n], &v = polygon[k], &q = polygon[(k + 1) % n];
    return {Tangent({p.x, p.y}, {v.x, v.y}, p.bulge, true), Tangent({v.x, v.y}, {q.x, q.y}, v.bulge, false)};
}

// The corners of a polygon at which the slab wraps round, each with the unit bisector pointing
// into the slab: where the chords to its neighbours turn against the slab's side, the re-entrant
// corners of the outline (the slab inside the polygon) and the corners of a hole that point into
// the slab (the slab outside it). A vertex where two segments meet smoothly (an arc's tangent
// going on as the next segment's) is no corner, whatever its chords.
std::vector<std::pair<int, Point2>> SlabCorners(const std::vector<PolygonVertex>& polygon, bool slabInside) {
    std::vector<std::pair<int, Point2>> corners;
    const std::size_t n = polygon.size();
    if (n < 3) return corners;
    std::vector<Point2> points;
    for (const PolygonVertex& v : polygon) points.push_back({v.x, v.y});
    const double orientation = SignedDoubleArea(points) < 0.0 ? -1.0 : 1.0;
    const double sense = slabInside ? orientation : -orientation;
    for (std::size_t k = 0; k < n; ++k) {
        const Point2 &p = points[(k + n - 1) % n], &v = points[k], &q = points[(k + 1) % n];
        const double l1 = std::hypot(p.x - v.x, p.y - v.y), l2 = std::hypot(q.x - v.x, q.y - v.y);
        if (!(l1 > 0.0) || !(l2 > 0.0)) continue;
        const Point2 back{(p.x - v.x) / l1, (p.y - v.y) / l1}, ahead{(q.x - v.x) / l2, (q.y - v.y) / l2};
        // A turn against the slab's side of the polygon: the slab wraps round the corner.
        const double turn = sense * (-back.x * ahead.y + back.y * ahead.x);
        if (turn > -1e-9) continue;
        const auto [in, out] = VertexTangents(polygon, k);
        if (std::fabs(in.x * out.y - in.y * out.x) < 1e-9 && in.x * out.x + in.y * out.y > 0.0) continue;
        const double bx = -(back.x + ahead.x), by = -(back.y + ahead.y), length = std::hypot(bx, by);
        corners.push_back({int(k), {bx / length, by / length}});
    }
    return corners;
}

// The line that every support of the slab lies on, when there is one: a cantilevered slab, whose
// supported outline edges are straight and in line and whose columns stand on that line (a
// supported hole or a supported arc makes none). The line through the two supported points
// farthest apart, as a point and a unit direction.
bool SupportLine(const Slab& slab, Point2& origin, Point2& direction) {
    std::vector<Point2> points;
    const std::size_t n = slab.outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        const OutlineVertex &v = slab.outline[k], &next = slab.outline[(k + 1) % n];
        if (v.support != EdgeSupport::Free) {
            if (v.bulge != 0.0) return false;
            points.push_back({v.x, v.y});
            points.push_back({next.x, next.y});
        } else if (v.column) {
            points.push_back({v.x, v.y});
        }
    }
    for (std::size_t h = 0; h < slab.holeSupports.size(); ++h)
        if (slab.holeSupports[h] != EdgeSupport::Free) return false;
    double longest = 0.0;
    for (const Point2& a : points)
        for (const Point2& b : points)
            if (std::hypot(b.x - a.x, b.y - a.y) > longest)
                longest = std::hypot(b.x - a.x, b.y - a.y), origin = a, direction = {b.x - a.x, b.y - a.y};
    if (!(longest > 0.0)) return false;
    direction = {direction.x / longest, direction.y / longest};
    for (const Point2& p : points)
        if (std::fabs((p.x - origin.x) * direction.y - (p.y - origin.y) * direction.x) > 1e-9 * longest) return false;
    return true;
}

// The largest distance of the slab (its outline, arcs included) from a line.
double LargestDistance(const Slab& slab, Point2 origin, Point2 direction) {
    const std::vector<PolygonVertex> outline(slab.outline.begin(), slab.outline.end());
    double largest = 0.0;
    for (const Point2& p : ToChords(outline, 1e300, 1e-3).points)
        largest = std::max(largest, std::fabs((p.x - origin.x) * direction.y - (p.y - origin.y) * direction.x));
    return largest;
}

// The support of hole h's edges.
EdgeSupport HoleSupport(const Slab& slab, std::size_t h) {
    return h < slab.holeSupports.size() ? slab.holeSupports[h] : EdgeSupport::Free;
}

// The angle in degrees of bars at right angles to the direction (dx, dy).
double AcrossDegrees(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / kPi + 90.0; }

// A row of top bars at a place of the outline (hole −1) or of hole `hole`.
DesignRow TopRow(RowPlace place, int hole) {
    DesignRow row;
    row.place = place;
    row.bottom = false;
    row.hole = hole;
    return row;
}

// The values of every node for bars at barAngle, on the bottom or the top face.
std::vector<StripValues> NodalValues(const Mesh& mesh, const Combinations& c, double barAngle, bool bottom,
                                     double adjustment) {
    std::vector<StripValues> nodal(mesh.nodes.size());
    for (int n = 0; n < static_cast<int>(mesh.nodes.size()); ++n)
        nodal[n] = ValuesAt(c, n, barAngle, bottom, adjustment);
    return nodal;
}

// The corners where the moments are singular, with the edges that leave each: where the slab wraps
// round (the re-entrant corners of the outline, the holes' corners that point into the slab) and
// the obtuse convex corners whose moments grow without bound, as the mesh found them.
std::vector<SingularCorner> SingularCorners(const Slab& slab, const Mesh& mesh) {
    std::vector<SingularCorner> corners;
    auto add = [&](const std::vector<PolygonVertex>& polygon, bool slabInside) {
        std::vector<int> vertices;
        for (const auto& wrapped : SlabCorners(polygon, slabInside)) vertices.push_back(wrapped.first);
        const std::size_t wrapped = vertices.size();
        for (std::size_t k = 0; k < polygon.size(); ++k)
            for (const Point2& obtuse : mesh.obtuseCorners)
                if (obtuse.x == polygon[k].x && obtuse.y == polygon[k].y &&
                    std::find(vertices.begin(), vertices.end(), int(k)) == vertices.end())
                    vertices.push_back(int(k));
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const std::size_t k = std::size_t(vertices[i]);
            const auto [in, out] = VertexTangents(polygon, k);
            corners.push_back({{polygon[k].x, polygon[k].y}, {{-in.x, -in.y}, out}, i < wrapped});
        }
    };
    add(std::vector<PolygonVertex>(slab.outline.begin(), slab.outline.end()), true);
    for (const auto& hole : slab.holes) add(hole, false);
    return corners;
}

// A field row: the bars of one direction, bottom or top, for the largest mean over a strip across
// them anywhere.
DesignRow FieldRow(const Mesh& mesh, const Combinations& c, const DesignSettings& settings,
                   const std::vector<SingularCorner>& corners, bool bottom, int direction) {
    DesignRow row;
    row.place = RowPlace::Field;
    row.bottom = bottom;
    row.direction = direction;
    row.barAngle = BarLine(settings.barAngle) + 90.0 * direction;
    const double adjustment = bottom ? settings.positiveAdjustment : settings.negativeAdjustment;
    const std::vector<StripValues> nodal = NodalValues(mesh, c, row.barAngle, bottom, adjustment);
    TakeStrip(row, LargestFieldStrip(mesh, nodal, corners, row.barAngle), mesh);
    return row;
}

// The top bars across segment `segment` of a polygon, the outline (hole −1) or hole `hole`: the
// largest mean along it of the moment across each of its mesh edges, the bars at right angles to
// the mesh edge. Where the edge turns freely (simply supported or free) the moment across it is 0.
DesignRow EdgeRow(const Mesh& mesh, const Combinations& c, const DesignSettings& settings,
                  const std::vector<PolygonVertex>& polygon, int hole, int segment, bool freeToTurn) {
    DesignRow row = TopRow(RowPlace::Edge, hole);
    row.edge = segment;
    const PolygonVertex &from = polygon[segment], &to = polygon[(segment + 1) % polygon.size()];
    row.barAngle = AcrossDegrees(to.x - from.x, to.y - from.y);
    const EdgeSource source = hole < 0 ? EdgeSource::Outline : EdgeSource::Hole;
    std::vector<MeshEdge> edges;
    std::vector<std::pair<StripValues, StripValues>> ends;
    for (const MeshEdge& edge : mesh.edges) {
        if (edge.source != source || edge.segment != segment || (hole >= 0 && edge.index != hole)) continue;
        const Point2 &a = mesh.nodes[edge.a], &b = mesh.nodes[edge.b];
        const double normal = AcrossDegrees(b.x - a.x, b.y - a.y);
        edges.push_back(edge);
        ends.emplace_back(ValuesAt(c, edge.a, normal, false, settings.negativeAdjustment, freeToTurn),
                          ValuesAt(c, edge.b, normal, false, settings.negativeAdjustment, freeToTurn));
    }
    TakeStrip(row, LargestEdgeStrip(mesh, edges, ends), mesh);
    return row;
}

// The top bars across the bisector of a corner (SlabCorners) of the outline (hole −1) or of hole
// `hole`: the mean hogging along the bisector over the first metre from the corner.
DesignRow CornerRow(const Mesh& mesh, const Combinations& c, const DesignSettings& settings,
                    const std::vector<PolygonVertex>& polygon, int hole, int vertex, Point2 bisector) {
    DesignRow row = TopRow(RowPlace::Corner, hole);
    row.corner = vertex;
    row.barAngle = AcrossDegrees(bisector.x, bisector.y);
    const std::vector<StripValues> nodal = NodalValues(mesh, c, row.barAngle, false, settings.negativeAdjustment);
    TakeStrip(row, CornerStrip(mesh, nodal, {polygon[vertex].x, polygon[vertex].y}, bisector), mesh);
    return row;
}

// The bars of every row, face by face: of the two field rows of a face the one of the larger
// moment lies outside, the other one below its bars; the top bars of an edge or a corner, laid over
// the field bars where they stand, lie outside. Where the inner field row cannot be reinforced under
// the outer bars chosen, thinner outer bars are tried, down to the least diameter; where none
// serve, the face keeps the bars of the first try.
void ReinforceLayers(std::vector<DesignRow>& rows, const DesignSettings& settings) {
    for (bool bottom : {true, false}) {
        DesignRow* outer = nullptr;
        for (DesignRow& row : rows)
            if (row.place == RowPlace::Field && row.bottom == bottom && (!outer || row.moment > outer->moment))
                outer = &row;
        if (!outer) continue;
        DesignRow* inner = nullptr;
        for (DesignRow& row : rows) {
            if (row.bottom != bottom) continue;
            if (row.place == RowPlace::Field && &row != outer)
                inner = &row;
            else if (&row != outer)
                Reinforce(row, settings, settings.section.cover);
        }
        auto reinforceFace = [&](double greatestDiameter) {
            Reinforce(*outer, settings, greatestDiameter);
            if (!inner) return outer->status == RowStatus::Designed;
            inner->below = outer->bars.diameter;
            Reinforce(*inner, settings, settings.section.cover);
            return outer->status == RowStatus::Designed && inner->status == RowStatus::Designed;
        };
        if (reinforceFace(settings.section.cover)) continue;
        bool designed = false;
        for (double greatest = outer->bars.diameter - 1.0;
             !designed && outer->status == RowStatus::Designed && greatest >= settings.leastDiameter;
             greatest = outer->bars.diameter - 1.0)
            designed = reinforceFace(greatest);
        if (!designed) reinforceFace(settings.section.cover);
    }
}

// An upward deflection no larger than this part of the downward one is the solve's round-off (seen
// up to 5e-7 at nodes beside a fixed corner, where one frame of a slab reads it and its twin does
// not), not an uplift: nothing rises. A real uplift of that size would be 0.0005 mm beside a
// downward deflection of 50 mm, far below any limit and below what the report prints.
const double kRoundOffUplift = 1e-5;

// The largest characteristic deflection at each node, of G + Q or of G alone, each way: downward
// (along +w) and upward (a magnitude); and where each is largest over the slab: downward at
// `down`, upward at `up` (−1 where nothing rises), both as magnitudes, the downward one at least 0.
struct Extremes {
    std::vector<double> downwardAt, upwardAt;
    int down = -1, up = -1;
    double downward = 0.0, upward = 0.0;
};

Extremes DeflectionExtremes(const Combinations& c) {
    Extremes e;
    const std::size_t count = c.characteristic.w.size();
    e.downwardAt.assign(count, -HUGE_VAL);
    e.upwardAt.assign(count, 0.0);
    double largest = 0.0;
    for (int n = 0; n < static_cast<int>(count); ++n)
        for (const ServiceFactors& s : c.service) {
            const double w = CombinedAt(c, &NodalResults::w, s.characteristic, n);
            e.downwardAt[std::size_t(n)] = std::max(e.downwardAt[std::size_t(n)], w);
            e.upwardAt[std::size_t(n)] = std::max(e.upwardAt[std::size_t(n)], -w);
            if (e.down < 0 || w > largest) e.down = n, largest = w;
            if (-w > e.upward) e.up = n, e.upward = -w;
        }
    e.downward = std::max(largest, 0.0);
    if (e.upward <= kRoundOffUplift * e.downward) {
        e.up = -1;
        e.upward = 0.0;
        e.upwardAt.assign(count, 0.0);
    }
    return e;
}

// Bars lying more than this off the principal moments (degrees) are credited by their share below.
constexpr double kSkewedBars = 15.0;
// Bars within this of the slab's axes (degrees) lie along them.
constexpr double kAlongTheAxes = 5.0;

// Whether the bars lie along the span through the node: within kSkewedBars of a straight edge at
// either end of its least span between supported edges (the span runs across that edge).
bool AlongTheSpan(const Slab& slab, const SupportedSpan& span, double barAngle) {
    if (!span.found) return false;
    for (const SpanEnd& end : {span.from, span.to}) {
        const std::size_t n = end.hole < 0 ? slab.outline.size() : slab.holes[std::size_t(end.hole)].size();
        auto vertex = [&](std::size_t i) -> PolygonVertex {
            return end.hole < 0 ? PolygonVertex(slab.outline[i % n]) : slab.holes[std::size_t(end.hole)][i % n];
        };
        const PolygonVertex a = vertex(std::size_t(end.segment)), b = vertex(std::size_t(end.segment) + 1);
        if (a.bulge != 0.0 || (a.x == b.x && a.y == b.y)) continue;
        const double off = std::fmod(std::fabs(std::atan2(b.y - a.y, b.x - a.x) * 180.0 / kPi - barAngle), 90.0);
        if (std::min(off, 90.0 - off) <= kSkewedBars) return true;
    }
    return false;
}

// The direction of a free edge through each node, degrees: where a node lies on a free edge of the
// outline or of a hole, between two of its mesh edges that turn by at most kFreeEdgeTurn (a straight
// edge or an arc, not a corner), the line through its two neighbours there; NaN elsewhere. The
// moment normal to a free edge is nil, so its principal directions there are along and across it,
// which the nodal moments, recovered worst at a free edge, give only within several degrees.
constexpr double kFreeEdgeTurn = 30.0;
std::vector<double> FreeEdgeDirections(const Slab& slab, const Mesh& mesh) {
    std::vector<double> direction(mesh.nodes.size(), std::nan(""));
    std::vector<std::array<int, 2>> neighbours(mesh.nodes.size(), {-1, -1});
    std::vector<int> found(mesh.nodes.size(), 0);
    for (const MeshEdge& edge : mesh.edges) {
        const bool free = edge.source == EdgeSource::Outline
                              ? slab.outline[std::size_t(edge.segment)].support == EdgeSupport::Free
                              : edge.source == EdgeSource::Hole && HoleSupport(slab, std::size_t(edge.index)) == EdgeSupport::Free;
        if (!free) continue;
        for (const int node : {edge.a, edge.b}) {
            int& k = found[std::size_t(node)];
            if (k < 2) neighbours[std::size_t(node)][std::size_t(k)] = node == edge.a ? edge.b : edge.a;
            ++k;
        }
    }
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
        if (found[n] != 2) continue;
        const Point2 &from = mesh.nodes[std::size_t(neighbours[n][0])], &at = mesh.nodes[n],
                     &to = mesh.nodes[std::size_t(neighbours[n][1])];
        const double in = std::atan2(at.y - from.y, at.x - from.x), out = std::atan2(to.y - at.y, to.x - at.x);
        if (std::fabs(std::remainder(out - in, 2.0 * kPi)) * 180.0 / kPi <= kFreeEdgeTurn)
            direction[n] = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
    }
    return direction;
}

// Each node's part of the slab's area: a third of every element it is a corner of.
std::vector<double> NodeAreas(const Mesh& mesh) {
    std::vector<double> area(mesh.nodes.size(), 0.0);
    for (const std::array<int, 3>& t : mesh.triangles) {
        const Point2 &a = mesh.nodes[std::size_t(t[0])], &b = mesh.nodes[std::size_t(t[1])], &c = mesh.nodes[std::size_t(t[2])];
        const double third = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 6.0;
        for (int k : t) area[std::size_t(k)] += third;
    }
    return area;
}

// The principal moments of a face at a node in the sense that strains its bars (greater ≥ lesser)
// and the direction of the greater, degrees; on a free edge the moment along it and the one across
// it, nil (a face that the edge's moment does not strain has greater ≤ 0).
struct FaceMoments {
    double direction = 0.0, greater = 0.0, lesser = 0.0;
};

FaceMoments FaceMomentsAt(const Combinations& c, const CaseFactors& f, int node, double sense, double freeEdge) {
    const double mx = CombinedAt(c, &NodalResults::mx, f, node), my = CombinedAt(c, &NodalResults::my, f, node),
                 mxy = CombinedAt(c, &NodalResults::mxy, f, node);
    FaceMoments m;
    if (!std::isnan(freeEdge)) {
        m.direction = freeEdge;
        m.greater = sense * ToBarDirections(mx, my, mxy, freeEdge).m1;
        return m;
    }
    const double mean = 0.5 * (mx + my), radius = std::hypot(0.5 * (mx - my), mxy);
    m.direction = 0.5 * std::atan2(2.0 * mxy, mx - my) * 180.0 / kPi + (sense > 0.0 ? 0.0 : 90.0);
    m.greater = sense * mean + radius, m.lesser = sense * mean - radius;
    return m;
}

// r = (κ1 − κ2)/κ1 of the elastic plate under principal moments greater ≥ lesser, greater > 0:
// κ ∝ M1 − ν·M2 and M2 − ν·M1; taken within 0 … 1.
double CurvatureAnisotropy(const FaceMoments& m, double poisson) {
    return std::clamp((1.0 + poisson) * (m.greater - m.lesser) / (m.greater - poisson * m.lesser), 0.0, 1.0);
}

// A layer's share of its area in the stiffness along a principal direction at `degrees` to it,
// under curvatures of anisotropy r: it strains by κ1·cos²θ + κ2·sin²θ and resists along the
// direction by cos²θ of that, over κ1.
double LayerShare(double degrees, double anisotropy) {
    const double cos2 = std::pow(std::cos(degrees * kPi / 180.0), 2);
    return cos2 * (1.0 - anisotropy * (1.0 - cos2));
}

// A face's long-term deflection with its field bars skewed to the principal moments of the
// characteristic combination (SkewedBars). Under the principal curvatures κ1 ≥ κ2 a layer at θ to
// direction 1 stiffens it by its area times LayerShare: cos⁴θ in one-way bending (r = 1), cos²θ
// where the curvatures are equal (r = 0, an orthogonal net then loses nothing). The deflection is
// ∫ m:κ dA by virtual work with the load's own moments, so every node of the face in tension adds
// to it its curvature energy (M1² + M2² − 2ν·M1·M2)·area over the stiffness of its greater principal
// direction: the face's effective area is the energy-weighted harmonic mean of the nodes' Σ As·share
// (compliances add), at their depths' mean of the same weights, and B is taken on it with the
// greater principal moments, characteristic and quasi-permanent, at the node of the largest
// deflection. The bars read as skewed only where that area is less than kSkewedBars's one-way share
// of the same bars turned to the slab's axes (a net along the axes loses as much at the corners'
// twist as a skewed one gains there), never within kAlongTheAxes of the axes, nor along the span
// through the node, where Wood–Armer's extra area and the loss about cancel.
SkewedBars SkewedDeflection(const Slab& slab, const Mesh& mesh, const Combinations& c, const std::vector<DesignRow>& rows,
                            const DesignSettings& settings, int node, const SupportedSpan& span, double wk, bool bottom,
                            double rigidity, double theta) {
    SkewedBars skewed;
    const DesignRow* first = nullptr;
    std::vector<const DesignRow*> net;
    for (const DesignRow& row : rows) {
        if (row.place != RowPlace::Field || row.bottom != bottom) continue;
        if (row.direction == 0) first = &row;
        if (row.bars.area > 0.0) net.push_back(&row);
    }
    if (node < 0 || !(wk > 0.0) || !first || net.empty() || c.service.empty()) return skewed;
    const double offAxes = std::remainder(first->barAngle, 90.0);
    if (std::fabs(offAxes) <= kAlongTheAxes || AlongTheSpan(slab, span, first->barAngle)) return skewed;
    const double sense = bottom ? 1.0 : -1.0;
    const ServiceFactors* service = &c.service.front();
    for (const ServiceFactors& f : c.service)
        if (sense * CombinedAt(c, &NodalResults::w, f.characteristic, node) >
            sense * CombinedAt(c, &NodalResults::w, service->characteristic, node))
            service = &f;
    const std::vector<double> freeEdges = FreeEdgeDirections(slab, mesh), areas = NodeAreas(mesh);
    const double oneWayShare = LayerShare(kSkewedBars, 1.0) + LayerShare(90.0 - kSkewedBars, 1.0);
    double energy = 0.0, compliance = 0.0, alignedCompliance = 0.0, depth = 0.0, skew = 0.0, anisotropy = 0.0;
    for (int n = 0; n < static_cast<int>(mesh.nodes.size()); ++n) {
        const FaceMoments m = FaceMomentsAt(c, service->characteristic, n, sense, freeEdges[std::size_t(n)]);
        if (!(m.greater > 0.0)) continue;
        const double e = (m.greater * m.greater + m.lesser * m.lesser - 2.0 * slab.poisson * m.greater * m.lesser) *
                         areas[std::size_t(n)];
        const double r = CurvatureAnisotropy(m, slab.poisson);
        double area = 0.0, aligned = 0.0, moment = 0.0;
        for (const DesignRow* row : net) {
            const double share = LayerShare(row->barAngle - m.direction, r) * row->bars.area;
            area += share;
            moment += share * row->effectiveDepth;
            aligned += LayerShare(row->barAngle - offAxes - m.direction, r) * row->bars.area;
        }
        if (!(e > 0.0) || !(area > 0.0) || !(aligned > 0.0)) continue;
        energy += e;
        compliance += e / area;
        alignedCompliance += e / aligned;
        depth += e / area * (moment / area);
        const double off = std::fabs(std::remainder(first->barAngle - m.direction, 90.0));
        skew += e * off;
        anisotropy += e * r;
    }
    if (!(energy > 0.0) || !(compliance * oneWayShare > alignedCompliance)) return skewed;
    const double area = energy / compliance, h0 = depth / compliance;
    const FaceMoments at = FaceMomentsAt(c, service->characteristic, node, sense, freeEdges[std::size_t(node)]);
    // Raised by the face's moment adjustment where it raises them, as the rows' service moments are.
    const double raise = std::max(bottom ? settings.positiveAdjustment : settings.negativeAdjustment, 1.0);
    const double mk = raise * at.greater;
    if (!(mk > 0.0)) return skewed;
    const double mq = raise * sense *
                      ToBarDirections(CombinedAt(c, &NodalResults::mx, service->quasiPermanent, node),
                                      CombinedAt(c, &NodalResults::my, service->quasiPermanent, node),
                                      CombinedAt(c, &NodalResults::mxy, service->quasiPermanent, node), at.direction)
                          .m1;
    SlabSection section = settings.section;
    section.barCentroid = section.thickness - h0;
    skewed.skew = skew / energy;
    skewed.anisotropy = anisotropy / energy;
    skewed.effectiveRatio = area / (kStripWidth * h0);
    skewed.deflection = wk * rigidity / LongTermStiffness(mk, mq, ShortTermStiffness(mk, area, section), theta);
    return skewed;
}

// The rows of a solved slab with their moments, in the order of their places: the bottom field
// rows, the outline's edges and corners, the top field rows, the holes' edges and corners.
std::vector<DesignRow> MomentRows(const Slab& slab, const Mesh& mesh, const Combinations& c, const DesignSettings& settings) {
    std::vector<DesignRow> rows;
    const std::vector<PolygonVertex> outline(slab.outline.begin(), slab.outline.end());
    const std::vector<SingularCorner> corners = SingularCorners(slab, mesh);
    for (int direction = 0; direction < 2; ++direction)
        rows.push_back(FieldRow(mesh, c, settings, corners, true, direction));
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const bool freeToTurn = slab.outline[k].support != EdgeSupport::Fixed;
        rows.push_back(EdgeRow(mesh, c, settings, outline, -1, int(k), freeToTurn));
    }
    for (const auto& [vertex, bisector] : SlabCorners(outline, true))
        rows.push_back(CornerRow(mesh, c, settings, outline, -1, vertex, bisector));
    for (int direction = 0; direction < 2; ++direction)
        rows.push_back(FieldRow(mesh, c, settings, corners, false, direction));
    for (std::size_t h = 0; h < slab.holes.size(); ++h)
        if (HoleSupport(slab, h) == EdgeSupport::Fixed)
            for (std::size_t k = 0; k < slab.holes[h].size(); ++k)
                rows.push_back(EdgeRow(mesh, c, settings, slab.holes[h], int(h), int(k), false));
    for (std::size_t h = 0; h < slab.holes.size(); ++h)
        if (HoleSupport(slab, h) != EdgeSupport::Free)
            for (const auto& [vertex, bisector] : SlabCorners(slab.holes[h], false))
                rows.push_back(CornerRow(mesh, c, settings, slab.holes[h], int(h), vertex, bisector));
    return rows;
}

// The long-term deflections of a design whose rows have their bars, on the mesh and combinations
// of one analysis: each way's largest, its place, span and governing point, and each row's.
void Deflections(const Slab& slab, const Mesh& mesh, const Combinations& c, const DesignSettings& settings,
                 SlabDesign& design) {
    // Long-term deflection both ways: the elastic deflection of the characteristic combination
    // scaled by D/B, B of the face in tension where the deflection comes from: for a slab on
    // supports round it the bottom field rows downward and the top ones upward; for a cantilevered
    // slab its root, the top face along the fixed edges downward and the bottom face upward.
    Point2 origin, direction;
    const bool cantilevered = SupportLine(slab, origin, direction);
    if (cantilevered) design.cantileverSpan = 2.0 * LargestDistance(slab, origin, direction);
    if (mesh.nodes.empty() || c.characteristic.w.empty()) return;
    const Extremes extremes = DeflectionExtremes(c);
    design.deflectionNode = extremes.down;
    design.upwardNode = extremes.up;
    const double slabSpan = cantilevered ? design.cantileverSpan : settings.slabSpan;
    design.downwardGoverning =
        GoverningDeflection(slab, mesh, extremes.downwardAt, extremes.down, slabSpan, settings.deflectionLimit);
    design.upwardGoverning =
        GoverningDeflection(slab, mesh, extremes.upwardAt, extremes.up, slabSpan, settings.deflectionLimit);
    if (extremes.down >= 0 && extremes.downward > 0.0)
        design.downwardSpan = LeastSupportedSpan(slab, JustInside(mesh, extremes.down));
    if (extremes.up >= 0) design.upwardSpan = LeastSupportedSpan(slab, JustInside(mesh, extremes.up));
    const double rigidity = FlexuralRigidity(slab) * 1000.0;  // N·mm² per metre
    const double theta = 2.0 * settings.deflectionAdjustment;
    auto deflection = [&](double wk, const DesignRow* row) {
        if (!row || row->bars.area <= 0.0 || !(wk > 0.0)) return 0.0;
        const double shortTerm = ShortTermStiffness(row->characteristic, row->bars.area,
                                                    RowSection(*row, settings.section, row->bars.diameter));
        return wk * rigidity / LongTermStiffness(row->characteristic, row->quasiPermanent, shortTerm, theta);
    };
    auto isField = [](const DesignRow& row, bool bottom) {
        return row.place == RowPlace::Field && row.bottom == bottom;
    };
    if (cantilevered) {
        // The root's row of the largest moment: downward a fixed edge's on the line of the
        // supports, upward a bottom field row's.
        const DesignRow *top = nullptr, *bottom = nullptr;
        for (const DesignRow& row : design.rows) {
            if (row.place == RowPlace::Edge && row.hole < 0 && slab.outline[row.edge].support == EdgeSupport::Fixed &&
                (!top || row.characteristic > top->characteristic))
                top = &row;
            if (isField(row, true) && (!bottom || row.characteristic > bottom->characteristic)) bottom = &row;
        }
        design.longTermDeflection = deflection(extremes.downward, top);
        design.upwardDeflection = deflection(extremes.upward, bottom);
        for (DesignRow& row : design.rows)
            row.deflection = isField(row, true)    ? design.longTermDeflection
                             : isField(row, false) ? design.upwardDeflection
                                                   : std::max(design.longTermDeflection, design.upwardDeflection);
    } else {
        for (DesignRow& row : design.rows) {
            if (isField(row, true)) {
                row.deflection = deflection(extremes.downward, &row);
                design.longTermDeflection = std::max(design.longTermDeflection, row.deflection);
            } else if (isField(row, false)) {
                row.deflection = deflection(extremes.upward, &row);
                design.upwardDeflection = std::max(design.upwardDeflection, row.deflection);
            }
        }
        // Where the bars lie skewed to the principal moments, the lesser stiffness of the two readings.
        auto skew = [&](SkewedBars& skewed, bool bottom, double& face) {
            if (!(skewed.deflection > face)) {
                skewed = SkewedBars();
                return;
            }
            face = skewed.deflection;
            for (DesignRow& row : design.rows)
                if (isField(row, bottom)) row.deflection = skewed.deflection;
        };
        design.downwardSkew = SkewedDeflection(slab, mesh, c, design.rows, settings, extremes.down, design.downwardSpan,
                                               extremes.downward, true, rigidity, theta);
        design.upwardSkew = SkewedDeflection(slab, mesh, c, design.rows, settings, extremes.up, design.upwardSpan, extremes.upward,
                                             false, rigidity, theta);
        skew(design.downwardSkew, true, design.longTermDeflection);
        skew(design.upwardSkew, false, design.upwardDeflection);
        const double larger = std::max(design.longTermDeflection, design.upwardDeflection);
        for (DesignRow& row : design.rows)
            if (row.place != RowPlace::Field) row.deflection = larger;
    }
}

}  // namespace

SlabDesign DesignSlab(const Slab& slab, const PlateAnalysis& analysis, const DesignSettings& settings) {
    SlabDesign design;
    const Mesh& mesh = analysis.mesh;
    design.combinations = CombineCases(analysis.cases, settings.factors);
    const Combinations& c = design.combinations;
    design.rows = MomentRows(slab, mesh, c, settings);
    // A slab with convex corners of simply supported edges past 135.5° is solved on the plain mesh
    // too (PlateAnalysis::plain), and one with such corners or kinks of simply supported edges with
    // soft supports (PlateAnalysis::soft): each row takes the largest moment of them (Mesher.cpp).
    struct Alternative {
        const PlateAnalysis* analysis;
        Combinations combinations;
        bool SlabDesign::*governs;
    };
    std::vector<Alternative> alternatives;
    for (const auto& [other, governs] : {std::pair(analysis.plain.get(), &SlabDesign::plainDeflection),
                                         std::pair(analysis.soft.get(), &SlabDesign::softDeflection)})
        if (other) alternatives.push_back({other, CombineCases(other->cases, settings.factors), governs});
    for (const Alternative& alternative : alternatives) {
        const std::vector<DesignRow> other = MomentRows(slab, alternative.analysis->mesh, alternative.combinations, settings);
        for (std::size_t r = 0; r < design.rows.size() && r < other.size(); ++r) {
            DesignRow& row = design.rows[r];
            if (!(other[r].moment > row.moment)) continue;
            row.moment = other[r].moment;
            row.characteristic = other[r].characteristic;
            row.quasiPermanent = other[r].quasiPermanent;
            row.at = other[r].at;
            row.node = NearestNode(mesh, row.at);
        }
    }
    ReinforceLayers(design.rows, settings);

    Deflections(slab, mesh, c, settings, design);
    // The deflection too is the largest of the solves' (with these rows' bars), its places on this
    // mesh's nearest nodes.
    for (const Alternative& alternative : alternatives) {
        const Mesh& otherMesh = alternative.analysis->mesh;
        SlabDesign other;
        other.rows = design.rows;
        Deflections(slab, otherMesh, alternative.combinations, settings, other);
        if (!(std::max(other.longTermDeflection, other.upwardDeflection) >
              std::max(design.longTermDeflection, design.upwardDeflection)))
            continue;
        auto here = [&](int node) { return node < 0 ? -1 : NearestNode(mesh, otherMesh.nodes[std::size_t(node)]); };
        other.deflectionNode = here(other.deflectionNode);
        other.upwardNode = here(other.upwardNode);
        other.downwardGoverning.node = here(other.downwardGoverning.node);
        other.upwardGoverning.node = here(other.upwardGoverning.node);
        other.combinations = alternative.combinations;
        other.*alternative.governs = true;
        design = std::move(other);
    }
    return design;
}

const Mesh& DeflectionMesh(const PlateAnalysis& analysis, const SlabDesign& design) {
    if (design.plainDeflection && analysis.plain) return analysis.plain->mesh;
    if (design.softDeflection && analysis.soft) return analysis.soft->mesh;
    return analysis.mesh;
}

double RowCrackWidth(const DesignRow& row, const SlabSection& section, double diameter, double spacing) {
    if (!(spacing > 0.0) || !(diameter > 0.0)) return 0.0;
    return CrackWidth(row.characteristic, diameter, BarArea(diameter, spacing), RowSection(row, section, diameter));
}

}  // namespace qelt::fea
