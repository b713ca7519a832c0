// The records of the plate server's type library (version 1.0): plain structs in the order of their
// fields. A point, a polyline, the settings and the model travel as one-element record arrays in a
// VARIANT, lists as record arrays, plain lists as VT_I4 or VT_R8 arrays, texts as BSTRs.
#pragma once

#include <cstdint>

#include "com/Variant.h"

extern const GUID LIBID_PlateServer;
extern const GUID GUID_PointRecord;
extern const GUID GUID_MassLoadRecord;
extern const GUID GUID_ResultPointRecord;
extern const GUID GUID_ResultLineRecord;
extern const GUID GUID_ResultTextRecord;
extern const GUID GUID_PolylineRecord;
extern const GUID GUID_SettingRecord;
extern const GUID GUID_ModelRecord;
extern const GUID GUID_ResultRecord;

struct PointRecord {
    double x, y, z;
};

struct MassLoadRecord {
    VARIANT point;
    std::int32_t loadType;
    double loadVal;
};

struct ResultPointRecord {
    VARIANT point;
    double size;
    std::int32_t color;
};

struct ResultLineRecord {
    VARIANT start;
    VARIANT end;
    std::int32_t color;
    std::int32_t kind;
};

struct ResultTextRecord {
    BSTR text;
    double height;
    std::int32_t color;
    VARIANT first;
    VARIANT second;
    std::int32_t firstOption;
    std::int32_t textMode;
    std::int32_t picture;
};

struct PolylineRecord {
    VARIANT points;     // PointRecord array
    VARIANT bulges;     // doubles
    VARIANT dis;        // doubles: lengths along the edge
    VARIANT lineDis;    // doubles: chords
    VARIANT lineTypes;  // ints
    VARIANT hasColu;    // ints
    VARIANT loadVals;   // doubles
    std::int32_t boardType;
    std::int32_t loadType;
    BSTR xorY;
    double bottomDis;
    double loadWidth;
    VARIANT ptLeft;
    VARIANT ptRight;
    std::int32_t isClosed;
    std::int32_t holeSupport;
};

struct SettingRecord {
    double everLoadCoef;
    double actLoadCoef;
    double preEverCoef;
    double importCoef;
    double protectWidth;
    BSTR boardGrade;
    BSTR reinGrade;
    double plusReinCoef;
    double minusReinCoef;
    double reinMinDia;
    double reinMaxDis;
    double coluReinMinRate;
    BSTR coluReinType;
    double resultantForce;
    double crackWidth;
    double naoDu;
    double loadZuHe;
    double plusWanJu;
    double minusWanJu;
    std::int32_t pouFenXianType;
    double boxLength;
    double reinDir;
    std::int32_t cloudNum;
    double boardWidth;
    double everLoadVal;
    double actLoadVal;
    double selfWeight;  // kN/m², a permanent load downward apart from everLoadVal; 0 when not added
};

struct ModelRecord {
    VARIANT boardPoly;  // one PolylineRecord
    VARIANT holes;
    VARIANT massLoads;
    VARIANT partLoads;
    VARIANT lineLoads;
    VARIANT trapLoads;
    std::int32_t hasBoard;
    VARIANT workPoly;   // one PolylineRecord
    VARIANT resultPoints;
    VARIANT resultLines;
    VARIANT resultTexts;
    double slabSpan;  // l0 of the slab as a whole, mm: the outline's least width; 0 checks the largest deflection alone
};

struct ResultRecord {
    double moment;
    double calArea;
    double realArea;
    double diameter;
    double space;
    std::int32_t flag;
    double deflection;
    double deflectionSpan;  // l0 of a cantilevered slab's deflection limit, mm; 0 for the others
    double crack;
    std::int32_t rowId;
    std::int32_t corner;  // the vertex of a corner's row (of the outline or of its hole); -1 for the others
    std::int32_t kind;    // what the row reinforces (PlateRowKind, PlateSolver.h)
    std::int32_t hole;    // the hole of a row at a hole's edge or corner; -1 for the others
    std::int32_t edge;    // the segment of an edge's row (of the outline or of its hole); -1 for the others
    double leastRatio;    // %, the least ratio of the row's bars: coluReinMinRate, at least GB 50010-2002 9.5.1's
    double effectiveDepth;  // mm, h0 of the row's bars in their layer
    // The least span between two supported edges through the point of the row's deflection (the
    // bottom field rows the downward one, the top field rows the upward one), mm; 0 where no line
    // through it meets two supported edges, and on the other rows. Its point and its two ends, each
    // on segment spanFromEdge (spanToEdge) of the outline (hole −1) or of hole spanFromHole (spanToHole).
    double spanLength;
    double spanAtX, spanAtY;
    double spanFromX, spanFromY, spanToX, spanToY;
    std::int32_t spanFromHole, spanFromEdge, spanToHole, spanToEdge;
    // Of the field rows: the point whose deflection stands highest against the limit on its own
    // span, that way; its deflection over the row's (1 at the largest deflection, 0 on the other
    // rows) and its least span between supported edges as above (governLength 0 where none).
    double governShare;
    double governAtX, governAtY;
    double governLength;
    double governFromX, governFromY, governToX, governToY;
    std::int32_t governFromHole, governFromEdge, governToHole, governToEdge;
    // Of the field rows, where the face's stiffness came from its bars skewed to the principal
    // moments over it (fea::SkewedBars): the skew, degrees, and the curvatures' anisotropy r, each
    // the face's energy-weighted mean, and the effective ratio Σ As·cos²θ·(1 − r·sin²θ)/(b·h0) it
    // took; 0 for the others.
    double skew;
    double anisotropy;
    double effectiveRatio;
};

// A variant holding one PointRecord; it is cleared first.
HRESULT PointToRecordVariant(double x, double y, double z, VARIANT& v);

// Registers the library's record descriptions (again is harmless), as installing the server does.
void RegisterPlateRecordTypes();
