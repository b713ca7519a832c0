/*
 * Plane geometry for the slab's polylines on AcGePoint3d, with z taken or set as 0: distances,
 * slopes, turns, perpendicular feet and the arcs of bulged segments. An arc is known by its two
 * ends and its bulge, whose included angle is 4·atan(bulge). GetArcCenter and GetPolarAngle feed
 * GetArcParameters, and IsPointOnArc, GetArcExtents and GetPointArcDistance test against its
 * counterclockwise start and end angles. The tests compare with the tolerances below rather than
 * exactly.
 */
#include "slab/irregular/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

const double kSlopeZero = 0.001;       // a coordinate difference below it counts as zero
const double kVerticalSlope = 1e6;     // slope of a vertical segment
const double kSamePoint = 0.1;         // per coordinate; box widening; radial tolerance of arcs
const double kOnSegmentArea = 10.0;    // largest |(P - A) x (B - A)| still on the segment
const double kArcAngle = 0.0001;       // angular tolerance on an arc (radians)
const double kNearSegmentLimit = 2.0;  // largest tolerance IsPointNearSegment accepts
const double kNormalOffset = 200.0;    // offset of GetNormalPoint
const double kFlatAngle = 1e-6;        // GetBulgeFrom3Points: an angle below it is straight

AcGeVector3d Unit(AcGeVector3d v)
{
    return v.normalize();
}

double CrossLength(AcGeVector3d u, AcGeVector3d v)
{
    return u.crossProduct(v).length();
}

// The distance from p to segment ab along its foot when the foot lies on it, else to the nearer end:
// the foot exactly on the line, so that an edge a hair off an axis is measured as it lies.
double FootOrEndDistance(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b)
{
    // t is the foot's place along ab (0 at a, 1 at b), and a zero-length or non-numeric segment
    // measures to a. For a (0, 0) and b (10, 0), p (5, 3) gives t = 0.5 and distance 3, and p (12,
    // 1) gives t = 1.2 and distance √5 to b.
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    if (!(squared > 0.0))
        return GetDistance(p, a);
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared;
    if (t <= 0.0)
        return GetDistance(p, a);
    if (t >= 1.0)
        return GetDistance(p, b);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

double GetSlope(AcGePoint3d p1, AcGePoint3d p2)
{
    const double dx = p1.x - p2.x;
    const double dy = p1.y - p2.y;
    // A near-vertical segment returns 1e6 before dx can be a divisor, so (0, 0)–(0.0005, 10) gives
    // 1e6.
    if (std::fabs(dx) < kSlopeZero)
        return kVerticalSlope;
    if (std::fabs(dy) < kSlopeZero)
        return 0.0;
    return dy / dx;
}

double GetDistance(AcGePoint3d p1, AcGePoint3d p2)
{
    return std::hypot(p1.x - p2.x, p1.y - p2.y);
}

AcGePoint3d GetMidPoint(AcGePoint3d p1, AcGePoint3d p2)
{
    return AcGePoint3d((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0, 0.0);
}

int IsPointInRect(double x, double y, double left, double right, double top, double bottom)
{
    // The bounds are inclusive, and top is the smaller y, as in window rectangles.
    return left <= x && x <= right && top <= y && y <= bottom ? 1 : 0;
}

int IsSamePoint(AcGePoint3d p1, AcGePoint3d p2)
{
    // The tolerance is a square, not a circle: (0, 0) and (0.1, 0.1) count as the same point
    // though they are 0.141 apart.
    return std::fabs(p1.x - p2.x) <= kSamePoint && std::fabs(p1.y - p2.y) <= kSamePoint ? 1 : 0;
}

int GetTurnDirection(AcGePoint3d p0, AcGePoint3d p1, AcGePoint3d p2)
{
    // (p0 - p1) x (p2 - p1) points down (-z) for a left turn at p1.
    const AcGeVector3d cross = (p0 - p1).crossProduct(p2 - p1);
    if (cross.length() < kSlopeZero)
        return 0;
    // (0, 0), (1, 0), (1, 1) give cross z = -1, a left turn, and return 1; points collinear within
    // 0.001 give 0.
    return cross.z < 0.0 ? 1 : -1;
}

AcGePoint3d GetNormalPoint(AcGePoint3d p1, AcGePoint3d p2)
{
    // The offset turns 90° counterclockwise from the direction p2 → p1, so p1 (0, 0) and p2 (10,
    // 0) give (0, -200).
    AcGeVector3d u = Unit(p1 - p2);
    u.rotateBy(M_PI / 2.0, AcGeVector3d::kZAxis);
    AcGePoint3d p = p1 + u * kNormalOffset;
    p.z = 0.0;
    return p;
}

double GetArcHeight(double chord, double bulge)
{
    // The sagitta takes the bulge's sign: chord 4000 and bulge 0.5 give 1000.
    return chord * bulge / 2.0;
}

double GetBulgeFromHeight(double chord, double height)
{
    if (chord == 0.0)
        return 0.0;
    return 2.0 * height / chord;
}

double GetArcLength(AcGePoint3d p1, AcGePoint3d p2, double bulge)
{
    if (bulge == 0.0)
        return 0.0;
    // The length is the included angle 4·atan(bulge) times the radius and takes the bulge's sign;
    // chord 2 with bulge 1, a half circle, gives π.
    return 4.0 * std::atan(bulge) * GetDistance(p1, GetArcCenter(p1, p2, bulge));
}

double GetSegmentLength(AcGePoint3d p1, AcGePoint3d p2, double bulge)
{
    if (bulge == 0.0)
        return GetDistance(p1, p2);
    return GetArcLength(p1, p2, bulge);
}

AcGePoint3d GetArcCenter(AcGePoint3d p1, AcGePoint3d p2, double bulge)
{
    const AcGePoint3d mid = GetMidPoint(p1, p2);
    if (bulge == 0.0)
        return mid;
    const double c = GetDistance(p1, p2) / 2.0;
    // With c half the chord, the radius is c(1 + b²)/(2b) and the sagitta is |b|c. The centre lies
    // radius − sagitta from the midpoint, on the side away from the arc, or on the arc's side when
    // |b| > 1 makes that negative. (0, 0)–(2, 0) with b 0.5 gives radius 1.25, sagitta 0.5 and
    // centre (1, 0.75).
    const double radius = std::fabs(c / bulge + c * bulge) / 2.0;
    const double height = std::fabs(bulge) * c;
    AcGeVector3d u = Unit(p1 - p2);
    u.rotateBy(bulge >= 0.0 ? -M_PI / 2.0 : M_PI / 2.0, AcGeVector3d::kZAxis);
    AcGePoint3d center = mid + u * (radius - height);
    center.z = 0.0;
    return center;
}

double GetPolarAngle(AcGePoint3d p, AcGePoint3d center)
{
    AcGeVector3d v = p - center;
    v.z = 0.0;
    // angleTo about +z runs from v counterclockwise to the x axis, so 2π minus it is v's
    // counterclockwise angle in (0, 2π]: (1, 0) gives 2π and (0, 1) gives π/2.
    return 2.0 * M_PI - v.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
}

int GetArcParameters(AcGePoint3d p1, AcGePoint3d p2, double bulge, AcGePoint3d& center,
                     double& startAngle, double& endAngle, double& radius)
{
    center = GetArcCenter(p1, p2, bulge);
    const double c = GetDistance(p1, p2) / 2.0;
    radius = bulge == 0.0 ? 0.0 : std::fabs((c / bulge + c * bulge) / 2.0);
    const double a1 = GetPolarAngle(p1, center);
    const double a2 = GetPolarAngle(p2, center);
    // A negative bulge swaps the ends, so the arc always runs counterclockwise from start to end.
    startAngle = bulge >= 0.0 ? a1 : a2;
    endAngle = bulge >= 0.0 ? a2 : a1;
    return 1;
}

int IsPointOnArc(AcGePoint3d p, double a1, double a2, AcGePoint3d center, double radius)
{
    if (std::fabs(GetDistance(center, p) - radius) > kSamePoint)
        return 0;
    const double angle = GetPolarAngle(p, center);
    // When a1 > a2 the arc passes the +x axis and the accepted range wraps, so a1 = 3π/2 and a2 =
    // π/2 accept π/4.
    if (a1 <= a2)
        return a1 - kArcAngle < angle && angle < a2 + kArcAngle ? 1 : 0;
    return angle > a1 - kArcAngle || (angle >= 0.0 && angle < a2 + kArcAngle) ? 1 : 0;
}

int GetArcExtents(AcGePoint3d p1, AcGePoint3d p2, double bulge, AcGePoint3d& upper,
                  AcGePoint3d& lower)
{
    AcGePoint3d c;
    double a1 = 0.0, a2 = 0.0, r = 0.0;
    GetArcParameters(p1, p2, bulge, c, a1, a2, r);
    const auto onArc = [&](double x, double y) {
        return IsPointOnArc(AcGePoint3d(x, y, 0.0), a1, a2, c, r) != 0;
    };
    // A circle's extreme point bounds the box only where it lies on the arc, and otherwise the
    // outer end does; (0, 0)–(2, 0) with b 0.5 reaches y = -0.5 below but only y = 0 above.
    upper.y = onArc(c.x, c.y + r) ? c.y + r : std::max(p1.y, p2.y);
    lower.y = onArc(c.x, c.y - r) ? c.y - r : std::min(p1.y, p2.y);
    lower.x = onArc(c.x - r, c.y) ? c.x - r : std::min(p1.x, p2.x);
    upper.x = onArc(c.x + r, c.y) ? c.x + r : std::max(p1.x, p2.x);
    upper.z = lower.z = 0.0;
    return 1;
}

int BoundingBoxesOverlap(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcGePoint3d p4)
{
    const double minX1 = std::min(p1.x, p2.x), maxX1 = std::max(p1.x, p2.x);
    const double minY1 = std::min(p1.y, p2.y), maxY1 = std::max(p1.y, p2.y);
    const double minX2 = std::min(p3.x, p4.x), maxX2 = std::max(p3.x, p4.x);
    const double minY2 = std::min(p3.y, p4.y), maxY2 = std::max(p3.y, p4.y);
    // Both boxes are widened by 0.1, so boxes that touch, or miss by less than that, count as
    // overlapping.
    if (minX2 > maxX1 + kSamePoint || maxX2 < minX1 - kSamePoint || maxY1 + kSamePoint < minY2 ||
        minY1 - kSamePoint > maxY2)
        return 0;
    return 1;
}

AcGePoint3d GetPerpendicularFoot(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b)
{
    // Segments within 0.1 of an axis project straight across, which keeps GetSlope's 1e6 out of
    // the formula.
    if (std::fabs(a.x - b.x) < kSamePoint)
        return AcGePoint3d(a.x, p.y, 0.0);
    if (std::fabs(a.y - b.y) < kSamePoint)
        return AcGePoint3d(p.x, a.y, 0.0);
    const double k = GetSlope(a, b);
    const double x = (p.x + k * (p.y - a.y) + k * k * a.x) / (1.0 + k * k);
    return AcGePoint3d(x, k * (x - a.x) + a.y, 0.0);
}

int IsPointOnSegment(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b)
{
    if (std::max(a.x, b.x) + kSamePoint < p.x || std::min(a.x, b.x) - kSamePoint > p.x ||
        std::max(a.y, b.y) + kSamePoint < p.y || std::min(a.y, b.y) - kSamePoint > p.y)
        return 0;
    // |cross| is the distance from the line times the segment's length, so the allowed distance
    // shrinks as a segment grows: 0.01 for a length of 1000.
    return CrossLength(p - a, b - a) < kOnSegmentArea ? 1 : 0;
}

int IsPointNearSegment(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b, double tolerance)
{
    return FootOrEndDistance(p, a, b) <= std::min(tolerance, kNearSegmentLimit) ? 1 : 0;
}

double GetPointSegmentDistance(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b)
{
    return FootOrEndDistance(p, a, b);
}

double GetSegmentDistance(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d)
{
    return std::min({FootOrEndDistance(a, c, d), FootOrEndDistance(b, c, d),
                     FootOrEndDistance(c, a, b), FootOrEndDistance(d, a, b)});
}

double GetPointArcDistance(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b, double a1, double a2,
                           AcGePoint3d center, double radius)
{
    const double m = std::min(GetDistance(p, a), GetDistance(p, b));
    // A point at the centre gives no direction to the circle, so only the ends count.
    if (IsSamePoint(p, center))
        return m;
    AcGeVector3d toP = p - center;
    toP.z = 0.0;
    AcGePoint3d nearest = center + Unit(toP) * radius;
    nearest.z = 0.0;
    if (IsPointOnArc(nearest, a1, a2, center, radius))
        return std::min(m, GetDistance(nearest, p));
    return m;
}

double GetBulgeFrom3Points(AcGePoint3d p0, AcGePoint3d p1, AcGePoint3d p2)
{
    // angleTo without a reference gives 0 to π, and an angle near 0 would take tan to π/2, so it
    // returns 0. p0 (0, 1), p1 (0, 0) and p2 (1, 0) give angle π/2 and bulge tan(π/4) = 1,
    // positive for a left turn.
    const double angle = Unit(p0 - p1).angleTo(Unit(p2 - p1));
    if (std::fabs(angle) < kFlatAngle)
        return 0.0;
    const double bulge = std::tan((M_PI - angle) / 2.0);
    return GetTurnDirection(p0, p1, p2) == -1 ? -bulge : bulge;
}

double GetPolygonArea(const PointArray& points)
{
    if (points.isEmpty())
        return 0.0;
    double sum = 0.0;
    AcGePoint3d prev = points[points.length() - 1];
    for (int i = 0; i < points.length(); ++i) {
        const AcGePoint3d& cur = points[i];
        // The shoelace sum starts with the last point as predecessor, which closes the polygon; it
        // is positive for counterclockwise order, and the unit square (0, 0), (1, 0), (1, 1), (0,
        // 1) gives 1.
        sum += prev.x * cur.y - prev.y * cur.x;
        prev = cur;
    }
    return sum / 2.0;
}
