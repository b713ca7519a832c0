#include "Mesher.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Geometry.h"

namespace qelt::fea {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using FaceBase = CGAL::Delaunay_mesh_face_base_2<Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;
using CgalPoint = Kernel::Point_2;

const double kPi = 3.14159265358979323846;

// The graded mesh: elements of a fifth of the element size, but not below 100 mm, at the convex
// corners of the outline, where the twist concentrates; of a quarter of it along fixed edges, where
// the moment across the edge is largest; and of kSingularElement or kFreeSingularElement at the
// points where the moments are singular (Mesher.h). Each grows by a quarter of its distance from
// the nearest such point or edge up to the element size.
constexpr double kFinestPart = 0.2;
constexpr double kFinestLength = 100.0;
constexpr double kFixedEdgePart = 0.25;
constexpr double kGrowth = 0.25;
// A turn of the outline against its sense, or of a hole with it, sharper than this (degrees) makes
// a corner where the moments concentrate; an arc's chords turn less.
constexpr double kCornerTurn = 15.0;
// A convex turn between simply supported edges past this (degrees) and short of a corner is a kink
// of a polygon standing for a curve (Mesh::kinkedSupports); less is an edge drawn in pieces, its
// points a hair off one line.
constexpr double kKinkTurn = 1.0;

// A convex corner of the slab is singular where the plate's moments grow without bound toward it,
// m ∝ r^λ with λ < 0: λ = π/α − 2 between simply supported edges of interior angle α, singular past
// 90°; the corner's own eigenvalue for the other pairs of edges (ν = 0.2), simply supported and
// free past 90° too, fixed and free past 97°, fixed and simply supported past 129°; between two
// fixed or two free edges a convex corner is never singular. Just past its angle the law is flat
// and weak: at λ = −0.1 the part of a metre's mean that a convex corner's own elements (100 mm)
// leave out is about |λ|·(0.1)^(1+λ) ≈ 1 %, and a right angle drawn turned and rounded stays a
// plain convex corner. So a corner is a singular point, graded and read as a re-entrant one, past
// the angle where λ reaches −0.1 (the part left out would be 3 % at λ = −0.2, 12 % at −0.44, the
// law of 115° between simply supported edges; a fixed and a simply supported edge reach it only at
// 135.6°). Between simply supported edges the law steepens on past 135° toward r^(-1) at a straight
// edge (λ = −0.68 at 136°, −0.75 at 144°, −0.89 at 162°): the polygon that stands for a curve,
// whose thin-plate solution does not tend to the circle's as its sides grow, the law's integral
// drawing ever closer to the corner, within a fraction of a slab's thickness where a plate of that
// thickness does not follow the thin-plate law. Such a corner stays a singular point, its moments
// still grow without bound and its rows take them in as the corners just short of 135° do, and the
// law that its ends are read with (DesignStrips) is capped at r^(−2/3), the steepest of the
// re-entrant corners of supported edges the rows are designed for and that of 135°: so a row
// changes smoothly through 135° and reads the graded mesh in full beyond the corner's first
// elements, and the part nearer than that is not read as ever larger where the thin-plate law no
// longer holds. The other pairs stay above −0.5 up to the least turn that makes a corner
// (kCornerTurn). The cap stands half a degree past 135°, so that the corners of an octagon or of a
// 45° chamfer, drawn turned and rounded, fall on one side of it. Toward the least turn the corner
// becomes a kink of a straight edge, beyond which the outline has no corner and the rows read its
// elements alone: over the last two degrees the cap falls linearly to r^0, the law's part within
// the corner's first elements read as flat as the elements just beyond it, so that a row nears the
// one of an edge without a corner. There the law puts its integral ever nearer the corner (half of
// a metre's within half a millimetre at 165°), far within the slab's thickness; a regular 20-gon's
// corners, of 162°, keep the whole cap. Graded so finely, each such corner node, held along both
// edges, holds the thin plate as a clamp at a point would (a slab on supports that hold it against
// twisting along them, as walls may); meshed as a plain convex corner (MeshOptions::
// plainCappedCorners) it turns as a slab on supports that do not: a many-sided polygon so meshed
// sends about a tenth more moment to a fixed edge and less to its field. A slab's real supports lie
// between the two, so a slab with such a corner is solved on both meshes and each row takes the
// larger, and its deflection the larger of the two meshes' with those rows' bars (AnalysePlate, DesignSlab).
constexpr double kSimplySupportedObtuse = 94.7;  // λ = π/α − 2 = −0.1
constexpr double kCappedObtuse = 135.5;          // λ = π/α − 2 = −2/3 at 135°
constexpr double kFadingObtuse = 163.0;          // the cap falls from here to nothing at 180° − kCornerTurn
constexpr double kFreeObtuse = 98.0;             // simply supported and free
constexpr double kFixedFreeObtuse = 105.7;
constexpr double kFixedObtuse = 135.6;           // fixed and simply supported

// Whether a convex corner of interior angle `angle` (degrees) between edges of these supports is
// such a singular point, the steepest law its values are read with, and whether it is one of the
// capped corners of simply supported edges.
bool ObtuseSingular(double angle, EdgeSupport before, EdgeSupport after, double& steepest, bool& capped) {
    const int fixed = (before == EdgeSupport::Fixed) + (after == EdgeSupport::Fixed);
    const int free = (before == EdgeSupport::Free) + (after == EdgeSupport::Free);
    steepest = kSteepestLaw;
    capped = false;
    if (fixed == 2 || free == 2) return false;
    if (fixed == 0 && free == 0) {
        const double leastCorner = 180.0 - kCornerTurn;
        capped = angle > kCappedObtuse;
        if (capped)
            steepest = kSteepestConvexLaw * std::clamp((leastCorner - angle) / (leastCorner - kFadingObtuse), 0.0, 1.0);
        return angle > kSimplySupportedObtuse;
    }
    return angle > (fixed == 0 ? kFreeObtuse : free == 0 ? kFixedObtuse : kFixedFreeObtuse);
}

// The length the elements should have at each point of the slab, from the points that they grow
// from (the singular points and the convex corners of the outline, each with its own length) and
// the fixed edges (with one). A point or an edge farther than size/kGrowth cannot make the length
// smaller than the size: each is kept in the cells of a grid of that spacing that it can reach
// (an edge in those about points along it a spacing apart, so that a long edge fills a band of
// cells rather than its box), and a point looks in its own cell.
class SizeField {
public:
    SizeField(double size, std::vector<RefinedPoint> points, std::vector<std::pair<Point2, Point2>> fixedEdges)
        : m_size(size), m_fixedEdge(kFixedEdgePart * size), m_reach(size / kGrowth), m_points(std::move(points)),
          m_fixedEdges(std::move(fixedEdges)) {
        for (std::size_t i = 0; i < m_points.size(); ++i) Enter(m_points[i].at, 1, m_pointCells, i);
        for (std::size_t i = 0; i < m_fixedEdges.size(); ++i) {
            const auto& [a, b] = m_fixedEdges[i];
            const int steps = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / m_reach));
            for (int k = 0; k <= steps; ++k)
                Enter({a.x + (b.x - a.x) * k / std::max(steps, 1), a.y + (b.y - a.y) * k / std::max(steps, 1)}, 2, m_edgeCells, i);
        }
    }

    double At(Point2 p) const {
        double length = m_size;
        const Cell cell = CellOf(p);
        if (const auto found = m_pointCells.find(cell); found != m_pointCells.end())
            for (std::size_t i : found->second) {
                const RefinedPoint& q = m_points[i];
                length = std::min(length, q.element + kGrowth * std::hypot(p.x - q.at.x, p.y - q.at.y));
            }
        if (const auto found = m_edgeCells.find(cell); found != m_edgeCells.end())
            for (std::size_t i : found->second) {
                const auto& [a, b] = m_fixedEdges[i];
                length = std::min(length, m_fixedEdge + kGrowth * DistanceToSegment(p, a, b));
            }
        return length;
    }

private:
    using Cell = std::pair<long long, long long>;
    using Cells = std::map<Cell, std::vector<std::size_t>>;

    Cell CellOf(Point2 p) const {
        return {static_cast<long long>(std::floor(p.x / m_reach)), static_cast<long long>(std::floor(p.y / m_reach))};
    }
    // The index into the cells within `rings` cells of the point's (once each).
    void Enter(Point2 p, int rings, Cells& cells, std::size_t index) {
        const Cell at = CellOf(p);
        for (long long i = at.first - rings; i <= at.first + rings; ++i)
            for (long long j = at.second - rings; j <= at.second + rings; ++j) {
                std::vector<std::size_t>& entries = cells[{i, j}];
                if (entries.empty() || entries.back() != index) entries.push_back(index);
            }
    }

    double m_size, m_fixedEdge, m_reach;
    std::vector<RefinedPoint> m_points;
    std::vector<std::pair<Point2, Point2>> m_fixedEdges;
    Cells m_pointCells, m_edgeCells;
};

// CGAL's size criterion with the size field's length at each triangle's centroid in place of one
// bound: a triangle with an edge longer than that is refined first, then one with too small an
// angle.
class GradedCriteria : public CGAL::Delaunay_mesh_size_criteria_2<Cdt> {
public:
    using Base = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;

    explicit GradedCriteria(const SizeField& field) : Base(0.125, 1.0), m_field(&field) {}

    class Is_bad : public Base::Is_bad {
    public:
        Is_bad(double aspectBound, const SizeField& field, const Geom_traits& traits)
            : Base::Is_bad(aspectBound, 1.0, traits), m_field(&field) {}

        using Base::Is_bad::operator();

        CGAL::Mesh_2::Face_badness operator()(const Cdt::Face_handle& face, Quality& q) const {
            const CgalPoint &a = face->vertex(0)->point(), &b = face->vertex(1)->point(), &c = face->vertex(2)->point();
            const double length = m_field->At({(a.x() + b.x() + c.x()) / 3.0, (a.y() + b.y() + c.y()) / 3.0});
            const double longest = std::max({CGAL::squared_distance(a, b), CGAL::squared_distance(b, c),
                                             CGAL::squared_distance(c, a)});
            if (longest > length * length) {
                q.first = 1.0;
                q.second = longest / (length * length);
                return CGAL::Mesh_2::IMPERATIVELY_BAD;
            }
            Base::Is_bad unbounded(this->B, 0.0, this->traits);
            return unbounded(face, q);
        }

    private:
        const SizeField* m_field;
    };

    Is_bad is_bad_object() const { return Is_bad(this->bound(), *m_field, this->traits); }

private:
    const SizeField* m_field;
};

using Mesher = CGAL::Delaunay_mesher_2<Cdt, GradedCriteria>;

// A chord of the input that mesh edges may lie on.
struct SourceChord {
    Point2 a, b;
    EdgeSource source;
    int index;
    int segment;  // of the outline or the hole; -1 for a load
};

struct Domain {
    std::vector<Point2> outline;
    std::vector<std::vector<Point2>> holes;

    bool Contains(Point2 p) const {
        if (!PointInPolygon(outline, p)) return false;
        for (const auto& hole : holes)
            if (PointInPolygon(hole, p)) return false;
        return true;
    }
};

void AddPolygon(const ChordPolygon& polygon, EdgeSource source, int index, std::vector<SourceChord>& chords) {
    const std::size_t n = polygon.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2 a = polygon.points[i], b = polygon.points[(i + 1) % n];
        const bool edge = source == EdgeSource::Outline || source == EdgeSource::Hole;
        const int segment = edge ? polygon.source[i] : -1;
        chords.push_back({a, b, source, source == EdgeSource::Outline ? segment : index, segment});
    }
}

// The polygon with each chord split into equal pieces no longer than the length (EqualPieces).
ChordPolygon SplitChords(const ChordPolygon& polygon, double length) {
    ChordPolygon split;
    const std::size_t n = polygon.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2 a = polygon.points[i], b = polygon.points[(i + 1) % n];
        const int pieces = EqualPieces(std::hypot(b.x - a.x, b.y - a.y), length);
        for (int k = 0; k < pieces; ++k) {
            split.points.push_back({a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces});
            split.source.push_back(polygon.source[i]);
        }
    }
    return split;
}

// The smaller side of the polygon's bounding box.
double Width(const std::vector<Point2>& polygon) {
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (const Point2& p : polygon)
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x), yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    return std::min(xMax - xMin, yMax - yMin);
}

// Grid points inside the domain, at least half a spacing from every chord, for rules 2 and 3.
void AddGrid(Cdt& cdt, const Domain& domain, const std::vector<SourceChord>& chords, double spacing,
             double angleDegrees) {
    const double c = std::cos(angleDegrees * kPi / 180.0), s = std::sin(angleDegrees * kPi / 180.0);
    // Bounds of the outline in the grid's axes.
    double uMin = 1e300, uMax = -1e300, vMin = 1e300, vMax = -1e300;
    for (const Point2& p : domain.outline) {
        const double u = c * p.x + s * p.y, v = -s * p.x + c * p.y;
        uMin = std::min(uMin, u), uMax = std::max(uMax, u);
        vMin = std::min(vMin, v), vMax = std::max(vMax, v);
    }
    std::vector<CgalPoint> points;
    for (double u = std::floor(uMin / spacing) * spacing; u <= uMax; u += spacing)
        for (double v = std::floor(vMin / spacing) * spacing; v <= vMax; v += spacing) {
            const Point2 p{c * u - s * v, s * u + c * v};
            if (!domain.Contains(p)) continue;
            const bool nearChord = std::any_of(chords.begin(), chords.end(), [&](const SourceChord& chord) {
                return DistanceToSegment(p, chord.a, chord.b) < 0.5 * spacing;
            });
            if (!nearChord) points.emplace_back(p.x, p.y);
        }
    cdt.insert(points.begin(), points.end());
}

// The smallest angle is the one opposite the shortest side.
double MinimumAngle(const Point2& a, const Point2& b, const Point2& c) {
    auto squared = [](const Point2& p, const Point2& q) { return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y); };
    const Point2* corners[3] = {&a, &b, &c};
    const double opposite[3] = {squared(b, c), squared(c, a), squared(a, b)};
    const int k = static_cast<int>(std::min_element(opposite, opposite + 3) - opposite);
    const Point2 &p = *corners[k], &q = *corners[(k + 1) % 3], &r = *corners[(k + 2) % 3];
    const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / kPi;
}

// Twice the signed area of a polygon whose segments may be arcs: positive counter-clockwise.
double ArcPolygonDoubleArea(const std::vector<PolygonVertex>& polygon) {
    double area = 0.0;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PolygonVertex &a = polygon[i], &b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
        if (a.bulge == 0.0) continue;
        // The circular segment between the chord and the arc, on the arc's side.
        const double theta = 4.0 * std::atan(a.bulge), half = std::hypot(b.x - a.x, b.y - a.y) / 2.0;
        const double radius = half / std::sin(std::fabs(theta) / 2.0);
        area += (theta > 0.0 ? 1.0 : -1.0) * radius * radius * (std::fabs(theta) - std::sin(std::fabs(theta)));
    }
    return area;
}

// The polygon started at its least vertex (least x, then least y) and run counter-clockwise, so
// that a slab is meshed alike whatever vertex it was drawn from and in whichever direction;
// segments[i] is the segment of the given polygon that segment i of the result is.
std::vector<PolygonVertex> Canonical(const std::vector<PolygonVertex>& polygon, std::vector<int>& segments) {
    const int n = static_cast<int>(polygon.size());
    segments.clear();
    if (n == 0) return polygon;
    int first = 0;
    for (int i = 1; i < n; ++i)
        if (polygon[i].x < polygon[first].x || (polygon[i].x == polygon[first].x && polygon[i].y < polygon[first].y))
            first = i;
    const bool reverse = ArcPolygonDoubleArea(polygon) < 0.0;
    std::vector<PolygonVertex> result;
    for (int k = 0; k < n; ++k) {
        const int vertex = reverse ? (first - k + n) % n : (first + k) % n;
        // Run backwards, segment k is the given segment that ends at the vertex, its arc turned.
        const int segment = reverse ? (vertex - 1 + n) % n : vertex;
        PolygonVertex v = polygon[vertex];
        v.bulge = reverse ? -polygon[segment].bulge : polygon[segment].bulge;
        result.push_back(v);
        segments.push_back(segment);
    }
    return result;
}

// The chords of a polygon in its canonical form, each chord's source the given polygon's segment.
ChordPolygon CanonicalChords(const std::vector<PolygonVertex>& polygon, double size, double tolerance) {
    std::vector<int> segments;
    ChordPolygon chords = ToChords(Canonical(polygon, segments), size, tolerance);
    for (int& source : chords.source) source = segments[source];
    return chords;
}

// The arc a chord of a polygon lies on, for the direction the curve itself runs in at the chord's
// ends: its centre and whether it turns counter-clockwise as the chord polygon runs; none for a
// straight segment.
struct ChordArc {
    bool arc = false;
    Point2 centre;
    bool counterClockwise = true;
};

// The arcs of a chord polygon made from `given` (CanonicalChords), chord by chord.
std::vector<ChordArc> ArcsOf(const ChordPolygon& chords, const std::vector<PolygonVertex>& given) {
    const bool reversed = ArcPolygonDoubleArea(given) < 0.0;
    std::vector<ChordArc> arcs;
    for (int source : chords.source) {
        const PolygonVertex &a = given[std::size_t(source)], &b = given[(std::size_t(source) + 1) % given.size()];
        ChordArc arc;
        arc.arc = a.bulge != 0.0 && std::hypot(b.x - a.x, b.y - a.y) > 1e-9;
        if (arc.arc) {
            arc.centre = ArcCentre({a.x, a.y}, {b.x, b.y}, a.bulge);
            arc.counterClockwise = (a.bulge > 0.0) != reversed;
        }
        arcs.push_back(arc);
    }
    return arcs;
}

// The corners of a counter-clockwise chord polygon that turn by more than kCornerTurn, by the side
// the slab lies on, with the elements' length there (supports[i]: chord i's support). A corner's
// turn is the curves' own, an arc's taken along its tangent at the corner, and the points between an
// arc's chords are none: the arc is smooth there, and its chords, however coarse, make no corner
// (nor one that rounding puts on either side of kCornerTurn). Where the slab wraps round a corner (a
// re-entrant corner of the outline, a hole's corner that points into the slab) and at an obtuse
// convex corner whose moments grow without bound (ObtuseSingular) the moments are singular: a
// singular point, of kSingularElement where a supported edge holds it, else of
// kFreeSingularElement; the obtuse ones are also listed in the mesh's obtuseCorners. At any other
// convex corner the twist concentrates: `convex`. A convex kink of simply supported edges too slight
// to make a corner marks the mesh's kinkedSupports.
void AddCorners(const ChordPolygon& polygon, const std::vector<ChordArc>& arcs, const std::vector<EdgeSupport>& supports,
                bool slabInside, double convex, bool plainCapped, std::vector<RefinedPoint>& convexCorners,
                std::vector<RefinedPoint>& singular, Mesh& mesh) {
    const std::size_t n = polygon.points.size();
    const double least = std::sin(kCornerTurn * kPi / 180.0);
    const double leastKink = std::sin(kKinkTurn * kPi / 180.0);
    // The direction the polygon runs in at v along chord i, from p to q.
    auto along = [&](std::size_t i, Point2 p, Point2 v, Point2 q) {
        if (!arcs[i].arc) return Point2{q.x - p.x, q.y - p.y};
        const double rx = v.x - arcs[i].centre.x, ry = v.y - arcs[i].centre.y;
        return arcs[i].counterClockwise ? Point2{-ry, rx} : Point2{ry, -rx};
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t before = (k + n - 1) % n;
        const Point2 &p = polygon.points[before], &v = polygon.points[k], &q = polygon.points[(k + 1) % n];
        if (arcs[before].arc && arcs[k].arc && polygon.source[before] == polygon.source[k]) continue;
        const Point2 in = along(before, p, v, v), out = along(k, v, v, q);
        const double l1 = std::hypot(in.x, in.y), l2 = std::hypot(out.x, out.y);
        if (!(l1 > 0.0) || !(l2 > 0.0)) continue;
        const double cross = (in.x * out.y - in.y * out.x) / (l1 * l2);
        const double dot = (in.x * out.x + in.y * out.y) / (l1 * l2);
        const EdgeSupport supportBefore = supports[before], supportAfter = supports[k];
        if (std::fabs(cross) <= least && dot >= 0.0) {
            const bool simplySupported =
                supportBefore == EdgeSupport::SimplySupported && supportAfter == EdgeSupport::SimplySupported;
            if (simplySupported && (cross < 0.0) != slabInside && std::fabs(cross) > leastKink) mesh.kinkedSupports = true;
            continue;
        }
        const double element = supportBefore != EdgeSupport::Free || supportAfter != EdgeSupport::Free ? kSingularElement
                                                                                                      : kFreeSingularElement;
        double steepest = kSteepestLaw;
        bool capped = false;
        if ((cross < 0.0) == slabInside) {
            singular.push_back({v, element});
        } else if (ObtuseSingular(180.0 - std::atan2(std::fabs(cross), dot) * 180.0 / kPi, supportBefore, supportAfter,
                                  steepest, capped)) {
            singular.push_back({v, capped && plainCapped ? std::max(convex, element) : element, steepest, element});
            mesh.obtuseCorners.push_back(v);
            mesh.cappedCorners = mesh.cappedCorners || capped;
        } else {
            convexCorners.push_back({v, convex});
        }
    }
}

// A hole's point this near the outline lies on it (mm): the drawing takes two points within 0.1 mm
// for one, and a hole typed to meet the outline's edge, turned and rounded, lands a hair to either
// side of it.
constexpr double kOnOutline = 0.1;

// The place of p along the chord from a to b (0 at a, 1 at b) and its distance from the chord's line.
std::pair<double, double> AlongChord(Point2 p, Point2 a, Point2 b) {
    const double ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
    if (!(length > 0.0)) return {0.0, std::hypot(p.x - a.x, p.y - a.y)};
    return {((p.x - a.x) * ex + (p.y - a.y) * ey) / (length * length), std::fabs((p.x - a.x) * ey - (p.y - a.y) * ex) / length};
}

// Puts p on the polygon where it lies within kOnOutline of it: on a vertex, or on a chord, where it
// is kept in onChord (its place along the chord and the point) for SplitAtPlaced. A point exactly on
// a chord's line (as the predicates judge it) stays where it is when `exactStays`. True when p is on
// the polygon.
bool PutOnPolygon(Point2& p, const ChordPolygon& polygon, bool exactStays,
                  std::vector<std::vector<std::pair<double, Point2>>>& onChord) {
    bool placed = false;
    for (const Point2& q : polygon.points)
        if (std::hypot(p.x - q.x, p.y - q.y) <= kOnOutline) p = q, placed = true;
    const std::size_t n = polygon.points.size();
    for (std::size_t i = 0; i < n && !placed; ++i) {
        const Point2 a = polygon.points[i], b = polygon.points[(i + 1) % n];
        const auto [f, off] = AlongChord(p, a, b);
        if (!(off <= kOnOutline && f > 0.0 && f < 1.0)) continue;
        if (exactStays && CGAL::orientation(CgalPoint(a.x, a.y), CgalPoint(b.x, b.y), CgalPoint(p.x, p.y)) == CGAL::COLLINEAR)
            return true;
        p = {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        onChord[i].push_back({f, p});
        placed = true;
    }
    return placed;
}

// Splits each chord of the polygon at the points put on it, in their order along it; two points put
// on one place are one.
void SplitAtPlaced(ChordPolygon& polygon, std::vector<std::vector<std::pair<double, Point2>>>& onChord) {
    ChordPolygon split;
    for (std::size_t i = 0; i < polygon.points.size(); ++i) {
        split.points.push_back(polygon.points[i]);
        split.source.push_back(polygon.source[i]);
        std::sort(onChord[i].begin(), onChord[i].end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (std::size_t k = 0; k < onChord[i].size(); ++k) {
            const Point2 q = onChord[i][k].second;
            const Point2 last = split.points.back();
            if (q.x == last.x && q.y == last.y) continue;
            split.points.push_back(q);
            split.source.push_back(polygon.source[i]);
        }
    }
    polygon = std::move(split);
}

// The polygon without a point equal to the one before it (two corners put on one place).
ChordPolygon WithoutRepeats(const ChordPolygon& polygon) {
    ChordPolygon kept;
    const std::size_t n = polygon.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2 p = polygon.points[i], before = polygon.points[(i + n - 1) % n];
        if (n > 1 && p.x == before.x && p.y == before.y) continue;
        kept.points.push_back(p);
        kept.source.push_back(polygon.source[i]);
    }
    return kept;
}

// Where a hole's edge meets or nearly meets the outline's, the two made one line, as an exactly
// typed slab has them: a hole's point within kOnOutline of an outline vertex is put on it, one
// within kOnOutline of an outline chord is put on the chord and the chord is split there, and an
// outline vertex within kOnOutline of a hole's chord splits that chord. Without it a hair between
// the two lines leaves a sliver of slab or of hole that the mesh refines into the node limit or
// cannot mesh. The outline's own points are kept where they are.
void JoinHolesToOutline(ChordPolygon& outline, std::vector<ChordPolygon>& holes) {
    // Points put on each outline chord: their place along it and the point.
    std::vector<std::vector<std::pair<double, Point2>>> onChord(outline.points.size());
    for (ChordPolygon& hole : holes) {
        for (Point2& p : hole.points) PutOnPolygon(p, outline, false, onChord);
        // The outline's vertices that lie on the hole's chords, each chord split at them in order;
        // two of the hole's points put on one place are one.
        ChordPolygon split;
        const std::size_t m = hole.points.size();
        for (std::size_t k = 0; k < m; ++k) {
            const Point2 a = hole.points[k], b = hole.points[(k + 1) % m];
            if (a.x == b.x && a.y == b.y) continue;
            split.points.push_back(a);
            split.source.push_back(hole.source[k]);
            std::vector<std::pair<double, Point2>> on;
            for (const Point2& q : outline.points) {
                const auto [f, off] = AlongChord(q, a, b);
                if (off <= kOnOutline && f > 0.0 && f < 1.0 && std::hypot(q.x - a.x, q.y - a.y) > kOnOutline &&
                    std::hypot(q.x - b.x, q.y - b.y) > kOnOutline)
                    on.push_back({f, q});
            }
            std::sort(on.begin(), on.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            for (const auto& [f, q] : on) split.points.push_back(q), split.source.push_back(hole.source[k]);
        }
        hole = std::move(split);
    }
    SplitAtPlaced(outline, onChord);
}

// A load's point (a line load's end, an area load's corner, a point load) within kOnOutline of one
// before it is that point, and one within kOnOutline of the outline or of a hole is put on it as a
// hole's point is, and the chord split there: a load edge ending a hair to either side of a slanted
// chord would have the triangulation construct where the two meet, inexactly, and break it, and two
// points a hair apart would be refined into slivers whose stiffness no longer balances the load. A
// point exactly on a chord is left to the triangulation, which splits the chord there exactly.
void PutLoadsOnEdges(ChordPolygon& outline, std::vector<ChordPolygon>& holes, const std::vector<Point2*>& loadPoints) {
    std::vector<std::vector<std::pair<double, Point2>>> onOutline(outline.points.size());
    std::vector<std::vector<std::vector<std::pair<double, Point2>>>> onHoles;
    for (const ChordPolygon& hole : holes) onHoles.emplace_back(hole.points.size());
    for (std::size_t k = 0; k < loadPoints.size(); ++k) {
        Point2* p = loadPoints[k];
        const auto near = std::find_if(loadPoints.begin(), loadPoints.begin() + k, [&](const Point2* q) {
            return std::hypot(p->x - q->x, p->y - q->y) <= kOnOutline;
        });
        if (near != loadPoints.begin() + k) {  // already put where it belongs
            *p = **near;
            continue;
        }
        if (PutOnPolygon(*p, outline, true, onOutline)) continue;
        for (std::size_t h = 0; h < holes.size(); ++h)
            if (PutOnPolygon(*p, holes[h], true, onHoles[h])) break;
    }
    SplitAtPlaced(outline, onOutline);
    for (std::size_t h = 0; h < holes.size(); ++h) SplitAtPlaced(holes[h], onHoles[h]);
}

// A chain of the input's lines that loads may cross: the outline, a hole, an area load (closed) or
// a line load (open, its two ends), with the load it is for naming it in a refusal.
struct LoadChain {
    ChordPolygon* polygon;
    bool closed;
    EdgeSource source;
    int index;
};

// The sign of the turn from a–b to c, as the predicates judge it.
int Turn(Point2 a, Point2 b, Point2 c) {
    return static_cast<int>(CGAL::orientation(CgalPoint(a.x, a.y), CgalPoint(b.x, b.y), CgalPoint(c.x, c.y)));
}

bool IsLoad(const LoadChain& chain) { return chain.source == EdgeSource::AreaLoad || chain.source == EdgeSource::LineLoad; }

bool Same(Point2 p, Point2 q) { return p.x == q.x && p.y == q.y; }

// The load named as a refusal names it.
std::string LoadName(const LoadChain& chain) {
    return (chain.source == EdgeSource::AreaLoad ? "area load " : "line load ") + std::to_string(chain.index + 1);
}

// Where load lines cross each other (or the outline, or a hole) the triangulation would construct
// the crossing itself, inexactly: the pieces then pass a hair to either side of the points on
// them, and the refinement chases the slivers between into the node limit. So each crossing is
// placed here, once, and both lines split there; a crossing within kOnOutline of a point of the
// input (a load's, the outline's, a hole's) or of another crossing is that point, and such a point
// within kOnOutline of a line and not on it (as the predicates judge it) splits the line there: a
// load's point put on a load's line, the outline's or a hole's bending the line by at most that
// much. A point exactly on a line or a line through another's end is left to the triangulation,
// which splits it there exactly. Splitting bends a line, so the pieces are looked at again until
// none cross. An area load whose own edges cross is refused, as is a crossing still left after that.
bool SplitWhereLoadsCross(std::vector<LoadChain>& chains, std::vector<Point2>& pointLoads, std::string& message) {
    auto edgesOf = [](const LoadChain& chain) {
        const std::size_t n = chain.polygon->points.size();
        return chain.closed ? n : n - 1;
    };
    auto edge = [](const LoadChain& chain, std::size_t k) {
        const std::vector<Point2>& p = chain.polygon->points;
        return std::make_pair(p[k], p[(k + 1) % p.size()]);
    };
    // The points a crossing may be, and whether each is a load's (or a crossing): the outline's and
    // the holes' own points split only loads' lines.
    std::vector<Point2> nodes(pointLoads);
    std::vector<bool> ofLoad(nodes.size(), true);
    for (const LoadChain& chain : chains) {
        nodes.insert(nodes.end(), chain.polygon->points.begin(), chain.polygon->points.end());
        ofLoad.resize(nodes.size(), IsLoad(chain));
    }
    const int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        // The points to split each chain's edges at: their place along the edge and the point.
        std::vector<std::vector<std::vector<std::pair<double, Point2>>>> splits(chains.size());
        for (std::size_t c = 0; c < chains.size(); ++c) splits[c].resize(edgesOf(chains[c]));
        auto split = [&](std::size_t c, std::size_t k, Point2 p) {
            const auto [a, b] = edge(chains[c], k);
            if (!Same(p, a) && !Same(p, b)) splits[c][k].push_back({AlongChord(p, a, b).first, p});
        };
        bool crossed = false;
        std::size_t crossing = 0;  // a load chain still crossed, for the refusal
        for (std::size_t c = 0; c < chains.size(); ++c) {
            if (!IsLoad(chains[c])) continue;
            for (std::size_t k = 0; k < edgesOf(chains[c]); ++k) {
                const auto [a, b] = edge(chains[c], k);
                for (std::size_t d = 0; d < chains.size(); ++d) {
                    if (d == c && !chains[c].closed) continue;
                    if (IsLoad(chains[d]) && d < c) continue;  // that pair was seen from d
                    for (std::size_t m = d == c ? k + 1 : 0; m < edgesOf(chains[d]); ++m) {
                        const auto [p, q] = edge(chains[d], m);
                        if (Same(a, p) || Same(a, q) || Same(b, p) || Same(b, q)) continue;
                        if (Turn(a, b, p) * Turn(a, b, q) >= 0 || Turn(p, q, a) * Turn(p, q, b) >= 0) continue;
                        if (d == c) {
                            message = LoadName(chains[c]) + "'s edges cross each other";
                            return false;
                        }
                        const double ex = b.x - a.x, ey = b.y - a.y, fx = q.x - p.x, fy = q.y - p.y;
                        const double t = std::clamp(((p.x - a.x) * fy - (p.y - a.y) * fx) / (ex * fy - ey * fx), 0.0, 1.0);
                        Point2 x{a.x + t * ex, a.y + t * ey};
                        const auto near = std::find_if(nodes.begin(), nodes.end(), [&](const Point2& n) {
                            return std::hypot(n.x - x.x, n.y - x.y) <= kOnOutline;
                        });
                        if (near != nodes.end()) x = *near;
                        else nodes.push_back(x), ofLoad.push_back(true);
                        split(c, k, x), split(d, m, x);
                        crossed = true, crossing = c;
                    }
                }
            }
        }
        for (std::size_t c = 0; c < chains.size(); ++c)
            for (std::size_t k = 0; k < edgesOf(chains[c]); ++k) {
                const auto [a, b] = edge(chains[c], k);
                for (std::size_t i = 0; i < nodes.size(); ++i) {
                    if (!ofLoad[i] && !IsLoad(chains[c])) continue;
                    const Point2 n = nodes[i];
                    const auto [f, off] = AlongChord(n, a, b);
                    if (!(off <= kOnOutline && f > 0.0 && f < 1.0 && Turn(a, b, n) != 0)) continue;
                    if (ofLoad[i] && IsLoad(chains[c])) {
                        // A load's point is put on the load's line (each load drawn through it with
                        // it), so that the line keeps its length.
                        const Point2 on{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
                        for (LoadChain& chain : chains)
                            if (IsLoad(chain))
                                for (Point2& q : chain.polygon->points)
                                    if (Same(q, n)) q = on;
                        for (Point2& q : pointLoads)
                            if (Same(q, n)) q = on;
                        for (auto& edgeSplits : splits)
                            for (auto& placed : edgeSplits)
                                for (auto& [g, q] : placed)
                                    if (Same(q, n)) q = on;
                        nodes[i] = on;
                    }
                    split(c, k, nodes[i]);
                    crossed = true;
                    if (IsLoad(chains[c])) crossing = c;
                }
            }
        if (!crossed) return true;
        if (round == kRounds - 1) {
            message = (IsLoad(chains[crossing]) ? LoadName(chains[crossing]) : std::string("a load")) +
                      " crosses another line where the mesh cannot place the crossing";
            return false;
        }
        for (std::size_t c = 0; c < chains.size(); ++c) {
            ChordPolygon& polygon = *chains[c].polygon;
            if (!chains[c].closed) splits[c].emplace_back();  // SplitAtPlaced's last edge, from the end back to the start
            SplitAtPlaced(polygon, splits[c]);
        }
    }
    return true;
}

// A point of the input off a chord by less than the numbers can resolve (a billionth of the slab's
// extent, as two vertices a denormal apart are): no mesh can be refined between the two. A point
// on the chord's line (exactly, as the predicates judge it) or at one of its ends is on it.
bool TooCloseToAChord(const std::vector<SourceChord>& chords, const std::vector<Point2>& points, double extent) {
    const double least = 1e-9 * extent;
    for (const SourceChord& chord : chords) {
        const CgalPoint a(chord.a.x, chord.a.y), b(chord.b.x, chord.b.y);
        for (const Point2& p : points) {
            const double distance = DistanceToSegment(p, chord.a, chord.b);
            if (distance > 0.0 && distance < least && CGAL::orientation(a, b, CgalPoint(p.x, p.y)) != CGAL::COLLINEAR)
                return true;
        }
    }
    return false;
}

// Marks the faces of the slab: those inside the outline and outside every hole, each polygon's side
// the parity of its edges crossed from outside (load edges are crossed freely). Decided by the
// triangulation's own edges rather than by a point's place, a flat sliver between vertices a hair off
// one line (a turned or polar-drawn outline) falls on the side it is joined to: outside where it
// closes a mouth of the outline, never a region to refine, whose circumcentres lie far off or nowhere.
// Each polygon is counted on its own, so that a hole reaching past the outline cuts the slab there.
void MarkDomain(Cdt& cdt, const std::vector<SourceChord>& chords, std::size_t nHoles, double near) {
    // The polygons (0 the outline, h + 1 hole h) whose edges a face's side lies on.
    auto polygonsOn = [&](const Cdt::Face_handle& face, int i) {
        std::vector<std::size_t> polygons;
        if (!face->is_constrained(i)) return polygons;
        const CgalPoint &a = face->vertex(Cdt::cw(i))->point(), &b = face->vertex(Cdt::ccw(i))->point();
        const Point2 p{a.x(), a.y()}, q{b.x(), b.y()}, middle{(a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0};
        for (const SourceChord& chord : chords) {
            if (chord.source != EdgeSource::Outline && chord.source != EdgeSource::Hole) continue;
            if (DistanceToSegment(middle, chord.a, chord.b) > near || DistanceToSegment(p, chord.a, chord.b) > near ||
                DistanceToSegment(q, chord.a, chord.b) > near)
                continue;
            const std::size_t polygon = chord.source == EdgeSource::Outline ? 0 : static_cast<std::size_t>(chord.index) + 1;
            if (std::find(polygons.begin(), polygons.end(), polygon) == polygons.end()) polygons.push_back(polygon);
        }
        return polygons;
    };
    std::map<Cdt::Face_handle, std::array<std::vector<std::size_t>, 3>> sides;
    for (auto face = cdt.all_faces_begin(); face != cdt.all_faces_end(); ++face)
        for (int i = 0; i < 3; ++i) sides[face][i] = polygonsOn(face, i);
    std::map<Cdt::Face_handle, bool> inside;
    for (auto face = cdt.all_faces_begin(); face != cdt.all_faces_end(); ++face) inside[face] = !cdt.is_infinite(face);
    for (std::size_t polygon = 0; polygon <= nHoles; ++polygon) {
        // The fewest of the polygon's edges crossed from outside to each face.
        std::map<Cdt::Face_handle, int> level;
        std::vector<Cdt::Face_handle> current{cdt.infinite_face()}, across;
        for (int depth = 0; !current.empty(); ++depth, current.swap(across), across.clear())
            while (!current.empty()) {
                const Cdt::Face_handle face = current.back();
                current.pop_back();
                if (!level.emplace(face, depth).second) continue;
                for (int i = 0; i < 3; ++i) {
                    const Cdt::Face_handle next = face->neighbor(i);
                    if (level.count(next)) continue;
                    const std::vector<std::size_t>& on = sides[face][i];
                    (std::find(on.begin(), on.end(), polygon) != on.end() ? across : current).push_back(next);
                }
            }
        const bool wantOdd = polygon == 0;
        for (auto& [face, in] : inside) in = in && (level[face] % 2 == 1) == wantOdd;
    }
    for (auto face = cdt.all_faces_begin(); face != cdt.all_faces_end(); ++face) face->set_in_domain(inside[face]);
}

}  // namespace

bool MeshSlab(const Slab& slab, const MeshOptions& options, Mesh& mesh, std::string& message) {
    mesh = Mesh();
    if (slab.outline.size() < 2) {
        message = "the outline has fewer than two vertices";
        return false;
    }
    if (!(options.elementSize > 0.0) || !std::isfinite(options.elementSize)) {
        message = "the element size is not a positive number";
        return false;
    }
    if (options.rule < 1 || options.rule > 3 || !std::isfinite(options.barAngle)) {
        message = "the meshing rule is not 1, 2 or 3, or the bar angle is not a number";
        return false;
    }
    const double size = options.elementSize;
    const double tolerance = size / 100.0;  // sagitta of an arc's chords

    Cdt cdt;
    std::vector<SourceChord> chords;
    Domain domain;

    const std::vector<PolygonVertex> outlinePolygon(slab.outline.begin(), slab.outline.end());
    ChordPolygon outline = CanonicalChords(outlinePolygon, size, tolerance);
    if (outline.points.size() < 3) {  // two vertices and no arc between them
        message = "the outline encloses no area";
        return false;
    }
    std::vector<ChordPolygon> holes;
    for (std::size_t h = 0; h < slab.holes.size(); ++h) {
        // Pieces of at most an eighth of the hole's width along its edges, so that the field beside
        // a hole of a few elements is resolved.
        const ChordPolygon arcs = CanonicalChords(slab.holes[h], size, tolerance);
        holes.push_back(SplitChords(arcs, std::min(size, Width(arcs.points) / 8.0)));
    }
    JoinHolesToOutline(outline, holes);
    std::vector<ChordPolygon> areaLoads;
    for (const AreaLoad& load : slab.areaLoads) areaLoads.push_back(CanonicalChords(load.polygon, size, tolerance));
    std::vector<LineLoad> lineLoads(slab.lineLoads);
    std::vector<Point2> pointLoadsAt;
    for (const PointLoad& load : slab.pointLoads) pointLoadsAt.push_back(load.at);
    std::vector<Point2*> loadPoints;
    for (ChordPolygon& polygon : areaLoads)
        for (Point2& p : polygon.points) loadPoints.push_back(&p);
    for (LineLoad& load : lineLoads) loadPoints.push_back(&load.start), loadPoints.push_back(&load.end);
    for (Point2& p : pointLoadsAt) loadPoints.push_back(&p);
    PutLoadsOnEdges(outline, holes, loadPoints);
    for (ChordPolygon& polygon : areaLoads) polygon = WithoutRepeats(polygon);
    if (std::any_of(lineLoads.begin(), lineLoads.end(),
                    [](const LineLoad& load) { return load.start.x == load.end.x && load.start.y == load.end.y; })) {
        message = "a line load is shorter than 0.1 mm";
        return false;
    }
    for (std::size_t i = 0; i < areaLoads.size(); ++i) {
        const std::vector<Point2>& p = areaLoads[i].points;
        bool flat = true;
        for (std::size_t k = 0; k + 2 < p.size() && flat; ++k) flat = Turn(p[0], p[k + 1], p[k + 2]) == 0;
        if (flat) {
            message = "area load " + std::to_string(i + 1) + " encloses no area";
            return false;
        }
    }
    // Each line load as the chain of pieces it is split into where other lines cross it.
    std::vector<ChordPolygon> lineChains;
    for (const LineLoad& load : lineLoads) lineChains.push_back({{load.start, load.end}, {-1, -1}});
    std::vector<LoadChain> loadChains{{&outline, true, EdgeSource::Outline, 0}};
    for (std::size_t h = 0; h < holes.size(); ++h) loadChains.push_back({&holes[h], true, EdgeSource::Hole, static_cast<int>(h)});
    for (std::size_t i = 0; i < areaLoads.size(); ++i)
        loadChains.push_back({&areaLoads[i], true, EdgeSource::AreaLoad, static_cast<int>(i)});
    for (std::size_t i = 0; i < lineChains.size(); ++i)
        loadChains.push_back({&lineChains[i], false, EdgeSource::LineLoad, static_cast<int>(i)});
    if (!SplitWhereLoadsCross(loadChains, pointLoadsAt, message)) return false;
    for (std::size_t i = 0; i < lineLoads.size(); ++i)
        lineLoads[i].start = lineChains[i].points.front(), lineLoads[i].end = lineChains[i].points.back();
    domain.outline = outline.points;
    AddPolygon(outline, EdgeSource::Outline, 0, chords);
    for (std::size_t h = 0; h < holes.size(); ++h) {
        domain.holes.push_back(holes[h].points);
        AddPolygon(holes[h], EdgeSource::Hole, static_cast<int>(h), chords);
    }
    std::vector<std::vector<Point2>> areaLoadOutlines;
    for (std::size_t i = 0; i < areaLoads.size(); ++i) {
        areaLoadOutlines.push_back(areaLoads[i].points);
        AddPolygon(areaLoads[i], EdgeSource::AreaLoad, static_cast<int>(i), chords);
    }
    for (std::size_t i = 0; i < lineLoads.size(); ++i) {
        const LineLoad& load = lineLoads[i];
        // From its least end, as the polygons from their least vertex.
        const bool reverse = load.end.x < load.start.x || (load.end.x == load.start.x && load.end.y < load.start.y);
        const std::vector<Point2>& pieces = lineChains[i].points;
        for (std::size_t k = 0; k + 1 < pieces.size(); ++k)
            chords.push_back({reverse ? pieces[k + 1] : pieces[k], reverse ? pieces[k] : pieces[k + 1], EdgeSource::LineLoad,
                              static_cast<int>(i), -1});
    }
    std::vector<Point2> points;
    for (const SourceChord& chord : chords) points.push_back(chord.a), points.push_back(chord.b);
    for (const OutlineVertex& v : slab.outline) points.push_back({v.x, v.y});
    for (const Point2& p : pointLoadsAt) points.push_back(p);
    if (std::any_of(points.begin(), points.end(), [](const Point2& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); })) {
        message = "a vertex or a load is not a finite number";
        return false;
    }
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (const Point2& p : outline.points)
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x), yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    if (TooCloseToAChord(chords, points, std::max(xMax - xMin, yMax - yMin))) {
        message = "a vertex or a load lies closer to an edge than the mesh can resolve";
        return false;
    }
    for (const SourceChord& chord : chords)
        cdt.insert_constraint(CgalPoint(chord.a.x, chord.a.y), CgalPoint(chord.b.x, chord.b.y));
    std::vector<Cdt::Vertex_handle> outlineVertices, pointLoadVertices;
    for (const OutlineVertex& v : slab.outline) outlineVertices.push_back(cdt.insert(CgalPoint(v.x, v.y)));
    for (const Point2& p : pointLoadsAt) pointLoadVertices.push_back(cdt.insert(CgalPoint(p.x, p.y)));
    if (options.rule == 2 || options.rule == 3)
        AddGrid(cdt, domain, chords, size, options.rule == 3 ? BarLine(options.barAngle) : 0.0);

    MarkDomain(cdt, chords, slab.holes.size(), 1e-6 * size);
    // The points the elements grow from: the convex corners and the singular points, each of these
    // once, at its smallest length.
    std::vector<RefinedPoint> refinements;
    std::vector<RefinedPoint>& singular = mesh.singularPoints;
    const double convex = std::min(size, std::max(kFinestPart * size, kFinestLength));
    std::vector<EdgeSupport> supports;
    std::vector<std::pair<Point2, Point2>> fixedEdges;
    // A fixed edge grades the mesh where it is straight: along an arc's chords finer elements would
    // resolve the chords' own corners rather than the arc.
    auto addFixed = [&](const ChordPolygon& polygon, std::size_t i, double bulge) {
        if (bulge == 0.0) fixedEdges.push_back({polygon.points[i], polygon.points[(i + 1) % polygon.points.size()]});
    };
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const OutlineVertex& segment = slab.outline[std::size_t(outline.source[i])];
        supports.push_back(segment.support);
        if (segment.support == EdgeSupport::Fixed) addFixed(outline, i, segment.bulge);
    }
    AddCorners(outline, ArcsOf(outline, outlinePolygon), supports, true, convex, options.plainCappedCorners, refinements,
               singular, mesh);
    for (std::size_t h = 0; h < holes.size(); ++h) {
        const EdgeSupport support = h < slab.holeSupports.size() ? slab.holeSupports[h] : EdgeSupport::Free;
        supports.assign(holes[h].points.size(), support);
        AddCorners(holes[h], ArcsOf(holes[h], slab.holes[h]), supports, false, convex, options.plainCappedCorners,
                   refinements, singular, mesh);
        if (support == EdgeSupport::Fixed)
            for (std::size_t i = 0; i < holes[h].points.size(); ++i)
                addFixed(holes[h], i, slab.holes[h][std::size_t(holes[h].source[i])].bulge);
    }
    for (const OutlineVertex& v : slab.outline)
        if (v.column) singular.push_back({{v.x, v.y}, kFreeSingularElement});
    for (std::size_t i = 0; i < pointLoadsAt.size(); ++i)
        if (slab.pointLoads[i].value != 0.0) singular.push_back({pointLoadsAt[i], kFreeSingularElement});
    std::sort(singular.begin(), singular.end(), [](const RefinedPoint& a, const RefinedPoint& b) {
        return a.at.x < b.at.x || (a.at.x == b.at.x && (a.at.y < b.at.y || (a.at.y == b.at.y && a.element < b.element)));
    });
    singular.erase(std::unique(singular.begin(), singular.end(),
                               [](const RefinedPoint& a, const RefinedPoint& b) { return a.at.x == b.at.x && a.at.y == b.at.y; }),
                   singular.end());
    for (RefinedPoint& q : singular) q.element = std::min(q.element, size);
    refinements.insert(refinements.end(), singular.begin(), singular.end());
    const SizeField field(size, std::move(refinements), std::move(fixedEdges));
    Mesher mesher(cdt, GradedCriteria(field));
    mesher.init(true);
    // Each step inserts a point or drops a face; a slab whose refinement would pass the node limit
    // (or never end, as about two vertices a denormal apart) is stopped there.
    for (double steps = 0.0; !mesher.is_refinement_done(); ++steps) {
        if (cdt.number_of_vertices() > kMaximumNodes || steps > 10.0 * kMaximumNodes) {
            mesh.tooLarge = true;
            message = "the mesh would pass the node limit";
            return false;
        }
        mesher.try_one_step_refine_mesh();
    }

    // Nodes: the vertices of faces in the domain.
    for (auto vertex = cdt.all_vertices_begin(); vertex != cdt.all_vertices_end(); ++vertex) vertex->info() = -1;
    mesh.nodes.reserve(cdt.number_of_vertices());
    mesh.triangles.reserve(cdt.number_of_faces());
    double minimumAngle = 180.0;
    for (auto face = cdt.finite_faces_begin(); face != cdt.finite_faces_end(); ++face) {
        if (!face->is_in_domain()) continue;
        std::array<int, 3> triangle;
        for (int k = 0; k < 3; ++k) {
            auto vertex = face->vertex(k);
            if (vertex->info() < 0) {
                vertex->info() = static_cast<int>(mesh.nodes.size());
                mesh.nodes.push_back({vertex->point().x(), vertex->point().y()});
            }
            triangle[k] = vertex->info();
        }
        mesh.triangles.push_back(triangle);  // CGAL's faces are counter-clockwise
        minimumAngle = std::min(minimumAngle, MinimumAngle(mesh.nodes[triangle[0]], mesh.nodes[triangle[1]],
                                                           mesh.nodes[triangle[2]]));
    }
    if (mesh.triangles.empty()) {
        message = "nothing of the slab is left to mesh";
        return false;
    }
    mesh.minimumAngle = minimumAngle;
    mesh.areaLoadOutlines = std::move(areaLoadOutlines);
    mesh.lineLoads = std::move(lineLoads);
    for (const auto& vertex : outlineVertices) mesh.outlineVertexNodes.push_back(vertex->info());
    for (std::size_t i = 0; i < pointLoadVertices.size(); ++i) {
        const int node = pointLoadVertices[i]->info();
        if (node < 0) {
            message = "a point load lies off the slab";
            return false;
        }
        mesh.pointLoadNodes.push_back(node);
    }

    // Constrained edges of the domain and the input chords they lie on.
    const double near = 1e-6 * size;
    for (auto edge = cdt.finite_edges_begin(); edge != cdt.finite_edges_end(); ++edge) {
        const auto face = edge->first;
        const int i = edge->second;
        if (!face->is_constrained(i)) continue;
        const auto other = face->neighbor(i);
        if (!face->is_in_domain() && (cdt.is_infinite(other) || !other->is_in_domain())) continue;
        const int a = face->vertex(Cdt::cw(i))->info(), b = face->vertex(Cdt::ccw(i))->info();
        for (const SourceChord& chord : chords)
            if (DistanceToSegment(mesh.nodes[a], chord.a, chord.b) <= near &&
                DistanceToSegment(mesh.nodes[b], chord.a, chord.b) <= near)
                mesh.edges.push_back({a, b, chord.source, chord.index, chord.segment});
    }
    return true;
}

}  // namespace qelt::fea
