/*
 * Keeps one slab polyline's per-vertex arrays (points, bulges, segment types, corner flags, load
 * values, both lengths) in step through every edit, and gives point, segment and length lookups.
 * Index -1 resolves to the last vertex or segment, and the vertex count stands for vertex 0, so
 * the last entry always describes the closing segment. Edits recompute only the lengths of the
 * segments they touch through UpdateLengths, while WorkOutLengths rebuilds them all. The trapezoid
 * helpers read a load's direction text to pick x or y for every measure.
 */
#include "slab/irregular/BoardPolyline.h"

#include <algorithm>
#include <cmath>

#include "slab/irregular/PlaneGeometry.h"

const char* const kLoadAlongX = "X向";
const char* const kLoadAlongY = "Y向";
const char* const kLoadKindNames[2] = {"恒载", "活载"};

CString TrapezoidDirection(const AcGePoint3d& a, const AcGePoint3d& b)
{
    constexpr double kSameCoordinate = 1e-6;
    // X is tested first, so two coincident points give Y向.
    if (std::fabs(a.x - b.x) < kSameCoordinate)
        return kLoadAlongY;
    if (std::fabs(a.y - b.y) < kSameCoordinate)
        return kLoadAlongX;
    return CString();
}

double Along(const CBoardPolyline& load, const AcGePoint3d& p)
{
    // Any direction text other than X向, including an empty one, measures along y.
    return load.m_strXorY == kLoadAlongX ? p.x : p.y;
}

double TrapezoidLength(const CBoardPolyline& load)
{
    // Only vertices 0 and 1 count, in either order: (0,0) to (3000,0) along X向 gives 3000.
    return std::fabs(Along(load, load.GetPoint(1)) - Along(load, load.GetPoint(0)));
}

BOOL TrapezoidReachesItsEnds(const CBoardPolyline& load)
{
    // A millionth of a millimetre: a point that near its end lies on it.
    constexpr double kAtEnd = 1e-6;
    const double a = Along(load, load.GetPoint(0)), b = Along(load, load.GetPoint(1));
    // The ends are sorted first, so a load drawn from 5000 to 0 against m_ptLeft at 0 and
    // m_ptRight at 5000 still passes.
    return std::fabs(std::min(a, b) - Along(load, load.m_ptLeft)) < kAtEnd &&
           std::fabs(std::max(a, b) - Along(load, load.m_ptRight)) < kAtEnd;
}

CBoardPolyline::CBoardPolyline()
    : m_BoardType(BOARD_OUTLINE),
      m_LoadType(0),
      m_dBottomDis(0.0),
      m_LoadWidth(200.0),
      m_IsClosed(0),
      m_nHoleSupport(0)
{
}

// Delegating to the default constructor sets every scalar before the assignment overwrites it.
CBoardPolyline::CBoardPolyline(const CBoardPolyline& other) : CBoardPolyline()
{
    *this = other;
}

CBoardPolyline& CBoardPolyline::operator=(const CBoardPolyline& other)
{
    // Self-assignment returns at once, before any Copy could clear the source array it reads.
    if (this == &other)
        return *this;
    m_StretchPtArray = other.m_StretchPtArray;
    m_BulgeArray.Copy(other.m_BulgeArray);
    m_DisArray.Copy(other.m_DisArray);
    m_LineDisArray.Copy(other.m_LineDisArray);
    m_LineTypeArray.Copy(other.m_LineTypeArray);
    m_HasColuArray.Copy(other.m_HasColuArray);
    m_BoardType = other.m_BoardType;
    m_LoadType = other.m_LoadType;
    m_strXorY = other.m_strXorY;
    m_dBottomDis = other.m_dBottomDis;
    m_LoadValArray.Copy(other.m_LoadValArray);
    m_LoadWidth = other.m_LoadWidth;
    m_ptLeft = other.m_ptLeft;
    m_ptRight = other.m_ptRight;
    m_IsClosed = other.m_IsClosed;
    m_nHoleSupport = other.m_nHoleSupport;
    return *this;
}

int CBoardPolyline::GetCount() const
{
    return m_StretchPtArray.length();
}

AcGePoint3d CBoardPolyline::GetPoint(int index) const
{
    const int count = GetCount();
    // An empty polyline, and any index still out of range after -1 is resolved, yields a default
    // point instead of failing.
    if (count == 0)
        return AcGePoint3d();
    if (index == count)
        return m_StretchPtArray[0];
    index = Resolve(index);
    if (index < 0 || index >= count)
        return AcGePoint3d();
    return m_StretchPtArray[index];
}

AcGePoint3d CBoardPolyline::GetFirstPoint() const
{
    return GetPoint(0);
}

AcGePoint3d CBoardPolyline::GetLastPoint() const
{
    return GetPoint(-1);
}

int CBoardPolyline::GetPoints(PointArray& points) const
{
    points = m_StretchPtArray;
    return 1;
}

double CBoardPolyline::GetBulge(int index) const
{
    index = Resolve(index);
    // A store may hold fewer bulges than points; a segment without one reads as straight.
    if (index < 0 || index >= GetCount() || index >= m_BulgeArray.GetSize())
        return 0.0;
    return m_BulgeArray[index];
}

double CBoardPolyline::GetLineDis(int index) const
{
    if (index == GetCount())
        index = 0;
    return GetChordLength(index);
}

int CBoardPolyline::GetLineType(int index) const
{
    // Here -1 resolves against the type array's own size, not the point count; a missing entry
    // reads 0, which GetSupport reports as EDGE_SIMPLE.
    index = index == -1 ? m_LineTypeArray.GetSize() - 1 : index;
    if (index < 0 || index >= m_LineTypeArray.GetSize())
        return 0;
    return m_LineTypeArray[index];
}

int CBoardPolyline::GetHasColu(int index) const
{
    if (index < 0 || index >= GetCount() || index >= m_HasColuArray.GetSize())
        return 0;
    return m_HasColuArray[index];
}

double CBoardPolyline::GetLoadVal(int index) const
{
    // No -1 resolution here: -1, like any index without a value, reads 0.
    if (index < 0 || index >= m_LoadValArray.GetSize())
        return 0.0;
    return m_LoadValArray[index];
}

int CBoardPolyline::GetSupport(int index) const
{
    return m_BoardType == BOARD_HOLE ? m_nHoleSupport : GetLineType(index);
}

int CBoardPolyline::SetLineType(int index, int type)
{
    // The index must already exist; no lengths change, since a type does not alter geometry.
    m_LineTypeArray.SetAt(index, type);
    return 1;
}

int CBoardPolyline::SetHasColu(int index, int hasColumn)
{
    m_HasColuArray.SetAt(index, hasColumn);
    return 1;
}

int CBoardPolyline::SetLoadVal(int index, double value)
{
    // A store may hold fewer values than points (the load is refused until they agree): a value
    // missing, typed, is added, the ones missing before it held as no number (refused as such) until
    // they are typed too, so that typing each missing cell in any order lifts the refusal.
    if (index >= m_LoadValArray.GetSize() && index < GetCount()) {
        // Example: 4 points, 1 stored value, index 3 typed: NaN is added at 1 and 2, then the
        // value at 3, giving 4 entries; typing index 1 later takes the SetAt path.
        while (m_LoadValArray.GetSize() < index)
            m_LoadValArray.Add(std::nan(""));
        m_LoadValArray.Add(value);
        return 1;
    }
    if (index < 0 || index >= m_LoadValArray.GetSize())
        return 0;
    m_LoadValArray.SetAt(index, value);
    return 1;
}

int CBoardPolyline::SetLoadType(int kind)
{
    m_LoadType = kind;
    // For a load, every segment type is overwritten with the kind, so m_LoadType and the line
    // types agree afterwards.
    for (int i = 0; i < m_LineTypeArray.GetSize(); ++i)
        m_LineTypeArray[i] = kind;
    return 1;
}

int CBoardPolyline::SetLoadWidth(double width)
{
    m_LoadWidth = width;
    return 1;
}

int CBoardPolyline::AddPoint(AcGePoint3d point, int loadKind, int segmentType, int polylineKind,
                             double loadValue, double bulge)
{
    // Only the first point sets the polyline kind: a hole starts free with no load kind, an
    // outline with no load kind, and a load kind takes loadKind; later calls ignore both
    // arguments.
    if (GetCount() == 0) {
        m_BoardType = polylineKind;
        if (polylineKind == BOARD_HOLE) {
            m_nHoleSupport = EDGE_FREE;
            m_LoadType = -1;
        } else if (polylineKind == BOARD_OUTLINE) {
            m_LoadType = -1;
        } else if (polylineKind >= BOARD_MASS_LOAD) {
            m_LoadType = loadKind;
        }
    }
    m_DisArray.Add(0.0);
    m_LineDisArray.Add(0.0);
    m_BulgeArray.Add(bulge);
    m_LineTypeArray.Add(segmentType);
    m_LoadValArray.Add(loadValue);
    m_StretchPtArray.append(point);
    m_HasColuArray.Add(0);
    // The new vertex's own closing entry stays 0 until Close or WorkOutLengths; adding a third
    // point updates segment 1 from vertex 1 to vertex 2.
    if (GetCount() >= 2)
        UpdateLengths(GetCount() - 2);
    return 1;
}

int CBoardPolyline::InsertPoint(int index)
{
    const int count = GetCount();
    if (index < 0 || index >= count)
        return 0;
    const AcGePoint3d point = m_StretchPtArray[index];
    const double bulge = GetBulge(index);
    const int type = GetLineType(index);
    const int column = GetHasColu(index);
    // A load's value at each point: the new vertex takes that of the vertex it copies.
    if (m_LoadValArray.GetSize() == count && index > 0)
        m_LoadValArray.InsertAt(index, GetLoadVal(index));
    else if (m_LoadValArray.GetSize() == count)
        m_LoadValArray.Add(GetLoadVal(index));
    // The copy goes in before vertex index, so segment index runs between two equal points and its
    // zero lengths are right; segment index-1 ends at the same coordinates as before, so no length
    // needs recomputing.
    if (index > 0) {
        m_StretchPtArray.insertAt(index, point);
        m_BulgeArray.InsertAt(index, bulge);
        m_LineTypeArray.InsertAt(index, type);
        m_HasColuArray.InsertAt(index, column);
        m_DisArray.InsertAt(index, 0.0);
        m_LineDisArray.InsertAt(index, 0.0);
        return 1;
    }
    // Vertex 0 is duplicated as a new last vertex, whose closing segment back to vertex 0 has zero
    // length.
    m_StretchPtArray.append(point);
    m_BulgeArray.Add(bulge);
    m_LineTypeArray.Add(type);
    m_HasColuArray.Add(column);
    m_DisArray.Add(0.0);
    m_LineDisArray.Add(0.0);
    UpdateLengths(GetCount() - 1);
    return 1;
}

int CBoardPolyline::RemovePoint(int index)
{
    const int count = GetCount();
    if (index < 0 || index >= count)
        return 0;
    // Load values move only when there is one per point; a short store's values are left as they
    // are.
    if (m_LoadValArray.GetSize() == count)
        m_LoadValArray.RemoveAt(index);
    m_StretchPtArray.removeAt(index);
    m_HasColuArray.RemoveAt(index);
    // Vertex 0: the last entries go, so each remaining segment keeps its own values shifted by one.
    const int segment = index > 0 ? index - 1 : count - 1;
    m_BulgeArray.RemoveAt(segment);
    m_LineTypeArray.RemoveAt(segment);
    const int length = index > 0 ? index : count - 1;
    m_DisArray.RemoveAt(length);
    m_LineDisArray.RemoveAt(length);
    return 1;
}

int CBoardPolyline::MovePoint(int index, AcGePoint3d point)
{
    const int count = GetCount();
    if (index < 0 || index >= count)
        return 0;
    m_StretchPtArray[index] = point;
    // Both segments that meet at the vertex change: the one ending there (the closing one for
    // vertex 0) and the one starting there.
    UpdateLengths(index > 0 ? index - 1 : count - 1);
    UpdateLengths(index);
    return 1;
}

int CBoardPolyline::SetBulge(int index, double bulge)
{
    int segment = Resolve(index);
    if (segment < 0)
        return 0;
    // An index past the stored bulges appends instead, at the first free slot: with 2 bulges
    // stored, index 5 lands at 2.
    if (segment >= m_BulgeArray.GetSize()) {
        segment = m_BulgeArray.Add(bulge);
    } else {
        m_BulgeArray[segment] = bulge;
    }
    // Only the arc length changes, because a chord depends on the two vertices alone.
    if (segment < m_DisArray.GetSize())
        m_DisArray[segment] = GetSegLength(segment);
    return 1;
}

int CBoardPolyline::Close(int closed)
{
    m_IsClosed = closed;
    if (GetCount() > 0)
        UpdateLengths(GetCount() - 1);
    return 1;
}

void CBoardPolyline::WorkOutLengths()
{
    const int count = GetCount();
    m_DisArray.RemoveAll();
    m_LineDisArray.RemoveAll();
    for (int i = 0; i < count; ++i) {
        m_DisArray.Add(0.0);
        m_LineDisArray.Add(0.0);
    }
    // A closed polyline of 4 vertices fills 4 segments; an open one fills 3 and leaves the last
    // entry 0.
    for (int i = 0; i < (m_IsClosed ? count : count - 1); ++i)
        UpdateLengths(i);
}

int CBoardPolyline::Reset()
{
    m_StretchPtArray.removeAll();
    m_BulgeArray.RemoveAll();
    m_DisArray.RemoveAll();
    m_LineDisArray.RemoveAll();
    m_LineTypeArray.RemoveAll();
    m_HasColuArray.RemoveAll();
    m_LoadValArray.RemoveAll();
    // Kinds become -1, not the constructor's defaults; width, direction, ends and the closed flag
    // are kept.
    m_BoardType = -1;
    m_LoadType = -1;
    m_nHoleSupport = -1;
    return 1;
}

double CBoardPolyline::GetChordLength(int index) const
{
    const int count = GetCount();
    index = Resolve(index);
    // The last index reaches GetPoint(count), which is vertex 0, so the closing chord is measured
    // whatever m_IsClosed holds.
    if (index < 0 || index > count - 1)
        return 0.0;
    return GetDistance(GetPoint(index), GetPoint(index + 1));
}

double CBoardPolyline::GetArcLength(int index) const
{
    const int count = GetCount();
    index = Resolve(index);
    if (index < 0 || index > count - 1)
        return 0.0;
    const double bulge = GetBulge(index);
    if (bulge == 0.0)
        return 0.0;
    // The scope operator reaches the free function of PlaneGeometry rather than this member.
    return ::GetArcLength(GetPoint(index), GetPoint(index + 1), bulge);
}

double CBoardPolyline::GetSegLength(int index) const
{
    return GetBulge(index) != 0.0 ? GetArcLength(index) : GetChordLength(index);
}

int CBoardPolyline::GetPointAtDistance(double distance, AcGePoint3d& point) const
{
    const int count = GetCount();
    double before = 0.0;
    int i = 0;
    for (; i < count; ++i) {
        const double sum = before + std::fabs(GetSegLength(i));
        // The comparison is strict, so a distance exactly at a vertex starts the next segment with
        // rest 0: on 1000 mm sides, 1000 gives vertex 1 and 1500 gives the middle of segment 1.
        if (sum > distance)
            break;
        before = sum;
    }
    // Fails when the distance passes the whole length, when the segment has no stored bulge, or
    // when it falls on an open polyline's closing segment.
    if (i == count || i >= m_BulgeArray.GetSize())
        return 0;
    if (i == count - 1 && !m_IsClosed)
        return 0;
    const double rest = distance - before;
    const AcGePoint3d start = GetPoint(i);
    const AcGePoint3d end = GetPoint(i + 1);
    const double bulge = m_BulgeArray[i];
    if (bulge == 0.0) {
        point = start + (end - start).normalize() * rest;
        return 1;
    }
    const AcGePoint3d center = GetArcCenter(start, end, bulge);
    const double radius = GetDistance(center, start);
    AcGeVector3d toStart = (start - center).normalize();
    // The radius to the start turns by the arc angle rest/radius, counterclockwise about Z for a
    // positive bulge and clockwise for a negative one.
    toStart.rotateBy(bulge > 0.0 ? rest / radius : -rest / radius, AcGeVector3d::kZAxis);
    point = center + toStart * radius;
    return 1;
}

void CBoardPolyline::UpdateLengths(int i)
{
    // A segment without both length entries is skipped without any change.
    if (i < 0 || i >= m_DisArray.GetSize() || i >= m_LineDisArray.GetSize())
        return;
    m_DisArray[i] = GetSegLength(i);
    m_LineDisArray[i] = GetChordLength(i);
}
