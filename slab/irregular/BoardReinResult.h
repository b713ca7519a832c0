#pragma once

// One result row of the irregular slab, as the server designed it (plateserver/PlateSolver.h): the
// bottom bars in X and Y (rows 0 and 1), the top bars at each outline edge (row 2 + k), at each
// re-entrant corner of the outline, the top bars in X and Y over the field, at each edge of a fixed
// hole and at each corner of a supported hole; m_nKind, m_nHole, m_nEdge and m_nCorner say which.
// The server's m_nFlag says whether the row was designed, and when the slab is refused, why.

#include "mfc/base/String.h"
#include "plateserver/interface/PlateSolver.h"

class CBoardData;
class CBoardSetting;

// The least span between two supported edges through the point of a field row's deflection, as the
// server found it (the deflection limit's l0 where it is below the slab's own short span).
struct BoardDeflectionSpan {
    double m_dLength = 0.0;  // mm; 0 where no line through the point meets two supported edges
    double m_dAtX = 0.0, m_dAtY = 0.0;
    double m_dFromX = 0.0, m_dFromY = 0.0, m_dToX = 0.0, m_dToY = 0.0;
    int m_nFromHole = -1, m_nFromEdge = -1;  // the edge of each end: its hole (-1 the outline) and segment
    int m_nToHole = -1, m_nToEdge = -1;
};

struct BoardReinResult {
    double m_dMoment = 0.0;      // kN·m per metre
    double m_dCalArea = 0.0;     // required bar area, mm² per metre
    double m_dRealArea = 0.0;    // area of the chosen bars, mm² per metre
    double m_dDiameter = 0.0;    // mm
    double m_dSpace = 0.0;       // mm
    int m_nFlag = 0;
    double m_dDeflection = 0.0;  // mm, long-term (the top field rows' upward)
    double m_dDeflectionSpan = 0.0;  // l0 of a cantilevered slab's deflection limit, mm; 0 for the others
    double m_dCrack = 0.0;       // mm
    int m_nRowId = 0;            // the server's id of the row, sent back for a crack width
    int m_nKind = kRowEdge;      // PlateRowKind
    int m_nHole = -1;            // the hole of a row at a hole's edge or corner, -1 for the others
    int m_nEdge = -1;            // the edge of an edge's row, of the outline or of its hole; -1 for the others
    int m_nCorner = -1;          // the vertex of a corner's row, of the outline or of its hole; -1 for the others
    double m_dLeastRatio = 0.0;  // %, the least ratio the bars took: the settings', at least GB 50010-2002 9.5.1's
    double m_dEffectiveDepth = 0.0;  // mm, h0 of the row's bars in their layer
    BoardDeflectionSpan m_Span;      // of the field rows: the bottom ones downward, the top ones upward
    // Of the field rows, the same way: the point whose deflection stands highest against the limit on
    // its own span, its deflection over m_dDeflection (1 at the largest deflection; 0 where the server
    // named none) and its least span (m_dLength 0 where none, its point given all the same).
    double m_dGovernShare = 0.0;
    BoardDeflectionSpan m_Govern;
    // Of the field rows, where the face's stiffness came from its bars skewed to the principal moments
    // over it: the skew, degrees, and the curvatures' anisotropy r, each the face's energy-weighted
    // mean, and the effective ratio Σ As·cos²θ·(1 − r·sin²θ)/(b·h0) it took; 0 for the others.
    double m_dSkew = 0.0;
    double m_dAnisotropy = 0.0;
    double m_dEffectiveRatio = 0.0;
};

// The name of a row of the slab: "X向正筋", "Y向正筋", "X向负筋", "Y向负筋", an outline edge by its two
// vertex numbers ("1-2" … "n-1"), a re-entrant corner by its vertex ("阴角4"), a hole's edge by the
// hole's number and the edge's vertices ("洞1:1-2"), a hole's corner by both numbers ("洞1角3").
CString BoardRowName(const BoardReinResult& row, const CBoardData& data);

// What the result page and the report say where the bars took a least ratio above the one the
// settings ask for (GB 50010-2002 9.5.1 raised it): "受拉纵筋最小配筋率输入值0.20%小于混凝土规范9.5.1的
// 要求,已按0.306%计算"; empty where they took the settings' own or it was left to the code (自动计算).
CString RaisedRatioNote(const BoardReinResult& row, const CBoardSetting& setting);

// Whether the row holds bars (a diameter and a spacing); a row without them has no scheme.
inline bool HasBars(const BoardReinResult& row)
{
    return row.m_dDiameter > 0.0 && row.m_dSpace > 0.0;
}

// The rows of the field, top or bottom, in the bar direction or at right angles to it.
inline bool IsTopFieldRow(const BoardReinResult& row)
{
    return row.m_nKind == kRowTop1 || row.m_nKind == kRowTop2;
}
inline bool IsFieldRow(const BoardReinResult& row)
{
    return row.m_nKind == kRowBottom1 || row.m_nKind == kRowBottom2 || IsTopFieldRow(row);
}
