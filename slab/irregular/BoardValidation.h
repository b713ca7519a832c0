#pragma once

// The input checks of the slab geometry on single polylines and load arrays, and the sequence that
// the slab page runs before it lets the user go on.

#include "mfc/base/Array.h"
#include "slab/irregular/BoardData.h"

int PolylineHasCoincidentPoints(const CBoardPolyline& poly);
int PolylineSelfIntersects(const CBoardPolyline& poly);
int MassLoadsInsidePolyline(const CArray<CMassLoad, const CMassLoad&>& loads, const CBoardPolyline& poly);
int MassLoadInPolyline(const CArray<CMassLoad, const CMassLoad&>& loads, const CBoardPolyline& poly);
// A shape check's refusal: the shape's name before the fault ("洞口1：多边形不可以自交"), or "" where
// no shape is named.
CString ShapeFaultMessage(const CString& strShape, LPCTSTR lpszFault);

// The slab page's input check: runs the checks in order and stops at the first error; a warning
// is added and the checks go on, the settings' factors that lower the design last
// (BoardDesignFactors.h). The outline, hole-placement and hole-distance checks run only on the
// boundary page. Returns FALSE on an error or a warning, TRUE otherwise.
BOOL CheckBoardInput(const CBoardData& data, BOOL bBoundaryPage, const CBoardSetting& setting,
                     CStringArray& warnings, CStringArray& errors);
// The first of those checks: on the boundary page the outline must be drawn. FALSE with its error
// otherwise.
BOOL CheckBoardDrawn(const CBoardData& data, BOOL bBoundaryPage, CStringArray& errors);
