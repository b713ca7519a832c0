#pragma once

// The irregular slab's model: outline, holes, loads, the polyline being drawn, and the picture
// elements of the last analysis. Everything is held by value.

#include "mfc/base/Array.h"
#include "slab/irregular/BoardPolyline.h"
#include "slab/irregular/BoardResultElements.h"
#include "slab/irregular/BoardSetting.h"
#include "slab/irregular/MassLoad.h"

class CBoardData {
public:
    CBoardData();
    CBoardData(const CBoardData& other);
    CBoardData& operator=(const CBoardData& other);

    // Empties the model: the working polyline and the outline are reset, every array emptied.
    int Reset();

    // Geometry checks before the analysis. The shape checks run over the outline, the holes and the
    // local loads and name the first shape at fault as its page does (板边, 洞口1, 局部荷载2), "" where
    // none is; the others give 1 for true, and the load checks run over every kind of load.
    CString ShapeWithCoincidentPoints() const;
    CString SelfIntersectingShape() const;
    CString ShapeWithSharpAngles() const;
    int HolesInsideOutline() const;
    // Where a supported edge meets a corner round which the slab wraps (a re-entrant corner of the
    // outline, a corner of a supported hole) beside an edge shorter than the slab's thickness: a jog
    // or notch below the thickness, which a thin plate cannot stand for (its moments there would
    // govern rows across the whole slab). The refusal naming the first such vertex, else empty.
    CString ShortEdgeAtSupportedCorner(double thickness) const;
    int LoadsInsideOutline() const;
    int LoadsInHoles() const;
    // 1 when no hole comes closer to the outline than the settings' mesh control length.
    int CheckHoleDistance(const CBoardSetting& setting) const;

    CBoardPolyline m_WorkPoly;
    CArray<CBoardPolyline, const CBoardPolyline&> m_HoleArray;
    CBoardPolyline m_BoardPoly;
    int m_HasBoard;
    CArray<CMassLoad, const CMassLoad&> m_MassLoadArray;
    CArray<CBoardPolyline, const CBoardPolyline&> m_PartLoadArray;
    CArray<CBoardPolyline, const CBoardPolyline&> m_LineLoadArray;
    CArray<CBoardPolyline, const CBoardPolyline&> m_TrapLoadArray;
    CArray<CBoardResultPoint, const CBoardResultPoint&> m_ResultPoints;
    CArray<CBoardResultLine, const CBoardResultLine&> m_ResultLines;
    CArray<CBoardResultText, const CBoardResultText&> m_ResultTexts;
};

// The slab's lists of polylines in the order the store, the pages and the checks take them: the
// name a record has on its page (洞口1, 局部荷载2, …), the name of its stored keys and its kind.
struct BoardPolylineGroup {
    const char* lpszName;
    const char* lpszKey;
    int nKind;
    CArray<CBoardPolyline, const CBoardPolyline&> CBoardData::*pList;
};
constexpr int kBoardPolylineGroupCount = 4;
extern const BoardPolylineGroup kBoardPolylineGroups[kBoardPolylineGroupCount];
