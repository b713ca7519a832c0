#pragma once

// One polyline of the slab: the outline, a hole, or a local, line or trapezoid load. Segment i runs
// from vertex i to vertex i + 1; the entry at the last vertex belongs to the closing segment back to
// vertex 0. Bulge, segment type, corner flag and both lengths hold one entry per vertex.

#include "acge/PointArray.h"
#include "mfc/base/Array.h"
#include "mfc/base/String.h"

// Polyline kinds (m_BoardType) and load kinds.
enum {
    BOARD_OUTLINE = 0,
    BOARD_HOLE = 1,
    BOARD_MASS_LOAD = 2,
    BOARD_PART_LOAD = 3,
    BOARD_LINE_LOAD = 4,
    BOARD_TRAP_LOAD = 5,
    LOAD_DEAD = 5,
    LOAD_LIVE = 6,
    SEGMENT_HOLE_EDGE = 3
};

// The names of the load kinds LOAD_DEAD and LOAD_LIVE, in that order, as the lists show them.
extern const char* const kLoadKindNames[2];

// Support codes of an outline segment and of a hole's edges.
enum { EDGE_SIMPLE = 0, EDGE_FIXED = 1, EDGE_FREE = 2 };

class CBoardPolyline {
public:
    CBoardPolyline();
    CBoardPolyline(const CBoardPolyline& other);
    CBoardPolyline& operator=(const CBoardPolyline& other);

    int GetCount() const;
    AcGePoint3d GetPoint(int index) const;
    AcGePoint3d GetFirstPoint() const;
    AcGePoint3d GetLastPoint() const;
    int GetPoints(PointArray& points) const;
    double GetBulge(int index) const;
    // The chord of segment index (the count stands for 0) from its vertices, never the stored
    // m_LineDisArray, which a store may hold at any value.
    double GetLineDis(int index) const;
    int GetLineType(int index) const;
    // The support of segment index: a hole's support for every edge of a hole, else its line type.
    int GetSupport(int index) const;
    int GetHasColu(int index) const;
    double GetLoadVal(int index) const;
    int SetLineType(int index, int type);
    int SetHasColu(int index, int hasColumn);
    int SetLoadVal(int index, double value);
    int SetLoadType(int kind);
    int SetLoadWidth(double width);
    int GetBoardType() const { return m_BoardType; }
    int GetLoadType() const { return m_LoadType; }
    double GetLoadWidth() const { return m_LoadWidth; }
    // A trapezoid load whose 分布长度 is negative (满布, stored as -1) spans the slab between its ends.
    BOOL SpansFullWidth() const { return m_LoadWidth < 0.0; }

    int AddPoint(AcGePoint3d point, int loadKind, int segmentType, int polylineKind, double loadValue,
                 double bulge);
    int InsertPoint(int index);
    int RemovePoint(int index);
    int MovePoint(int index, AcGePoint3d point);
    int SetBulge(int index, double bulge);
    int Close(int closed);
    int Reset();
    // Both lengths of every segment from the vertices, one entry a vertex, as drawing the polyline
    // gives them: the closing segment's of a closed one, 0 for an open one's last.
    void WorkOutLengths();

    double GetChordLength(int index) const;
    double GetArcLength(int index) const;
    double GetSegLength(int index) const;
    int GetPointAtDistance(double distance, AcGePoint3d& point) const;

    PointArray m_StretchPtArray;
    CArray<double, double> m_BulgeArray;
    CArray<double, double> m_DisArray;
    CArray<double, double> m_LineDisArray;
    CArray<int, int> m_LineTypeArray;
    CArray<int, int> m_HasColuArray;
    int m_BoardType;
    int m_LoadType;
    CString m_strXorY;
    double m_dBottomDis;
    CArray<double, double> m_LoadValArray;
    double m_LoadWidth;
    AcGePoint3d m_ptLeft;
    AcGePoint3d m_ptRight;
    int m_IsClosed;
    // The support of every edge of a hole (EDGE_*): free until the engineer gives it one.
    int m_nHoleSupport;

private:
    // The index of a segment or vertex: -1 is the last one.
    int Resolve(int index) const { return index == -1 ? GetCount() - 1 : index; }
    // Stores both lengths of segment i, which must exist.
    void UpdateLengths(int i);
};

// The 分布长度 of a trapezoid load that choosing 满布 gives it (any negative one reads as 满布).
constexpr double kChosenFullWidth = -1.0;
// The directions of a trapezoid load (m_strXorY), as its list shows them.
extern const char* const kLoadAlongX;
extern const char* const kLoadAlongY;
// The direction of a trapezoid load from a to b: along X where both lie level, along Y where one
// lies above the other (and where both are one point), "" for a slanting one.
CString TrapezoidDirection(const AcGePoint3d& a, const AcGePoint3d& b);
// The coordinate of p along a trapezoid load's direction: x for "X向", y otherwise.
double Along(const CBoardPolyline& load, const AcGePoint3d& p);
// A trapezoid load's 分布长度 as its two points give it: their distance along its direction.
double TrapezoidLength(const CBoardPolyline& load);
// Whether a trapezoid load that spans the slab (满布) lies between its ends, as choosing 满布 puts it.
BOOL TrapezoidReachesItsEnds(const CBoardPolyline& load);
