/*
 * Provides the small pieces the slab reports are built from: printf-style texts, edge words and
 * edge codes by report position, the span direction of a one-way slab, and lookups that map a
 * report position (POS_…) to its moment, area and reinforcement scheme. Positions index six-entry
 * tables, so nPosition must lie in 0 to 5.
 */
#include "slab/rect/SlabReportParts.h"

#include <cstdarg>

#include "slab/rect/SlabSteps.h"

CString SlabFormat(LPCTSTR lpszFormat, ...) {
    CString strText;
    va_list args;
    va_start(args, lpszFormat);
    strText.FormatV(lpszFormat, args);
    va_end(args);
    return strText;
}

namespace {

LPCTSTR EdgeWord(int nCode) { return nCode == SLAB_FIXED ? "固定" : nCode == SLAB_SIMPLE ? "简支" : "自由"; }

}  // namespace

CString SlabEdgeWords(const RectBoardInputs& in) {
    return SlabFormat("%s/%s/%s/%s\n", EdgeWord(in.nTop), EdgeWord(in.nBottom), EdgeWord(in.nLeft),
                      EdgeWord(in.nRight));
}

// Any position other than top, bottom and left, including the spans 0 and 1, gives the right
// edge's code.
int SlabEdgeAt(const RectBoardInputs& in, int nPosition) {
    switch (nPosition) {
    case POS_TOP: return in.nTop;
    case POS_BOTTOM: return in.nBottom;
    case POS_LEFT: return in.nLeft;
    default: return in.nRight;
    }
}

int SlabFirstFixedEdge(const RectBoardInputs& in) {
    for (int nPosition : {POS_TOP, POS_BOTTOM, POS_LEFT, POS_RIGHT})
        if (SlabEdgeAt(in, nPosition) == SLAB_FIXED) return nPosition;
    return -1;
}

bool SlabIsFixedSideOfFreeEdge(const RectBoardInputs& in, int nCase, int nPosition) {
    // Only elastic cases 9 and 10 qualify. With a free top or bottom the sides that meet it are
    // left and right; otherwise they are top and bottom.
    if (nCase != 9 && nCase != 10) return false;
    const bool bFreeTopBottom = in.nTop == SLAB_FREE || in.nBottom == SLAB_FREE;
    const bool bSide = bFreeTopBottom ? nPosition == POS_LEFT || nPosition == POS_RIGHT
                                      : nPosition == POS_TOP || nPosition == POS_BOTTOM;
    return bSide && SlabEdgeAt(in, nPosition) == SLAB_FIXED;
}

int SlabSpanDirection(const RectBoardInputs& in, int nMethod) {
    const bool bByRatio = nMethod == SLAB_STEP_RATIO_STRIP || nMethod == SLAB_STEP_FALLBACK_STRIP;
    const bool bTopBottomFree = in.nTop == SLAB_FREE && in.nBottom == SLAB_FREE;
    const bool bLeftRightFree = in.nLeft == SLAB_FREE && in.nRight == SLAB_FREE;
    // The first test wins. For a ratio or fallback strip, x is taken only when Lx < Ly, so equal
    // sides give y. Example: a ratio strip with Length 3000 and Width 6000 gives SPAN_X.
    if ((bTopBottomFree && in.nLeft != SLAB_FREE && in.nRight != SLAB_FREE) || (bByRatio && in.nLength < in.nWidth))
        return SPAN_X;
    // SPAN_NONE is left for a slab that is neither a strip between free edges nor one of the two
    // ratio-based steps.
    if ((in.nTop != SLAB_FREE && in.nBottom != SLAB_FREE && bLeftRightFree) || bByRatio) return SPAN_Y;
    return SPAN_NONE;
}

double SlabMomentAt(const SlabMoments& moments, int nPosition) {
    // The array follows the POS_ order, so nPosition indexes it directly.
    const double dValues[6] = {moments.dMx, moments.dMy, moments.dTop, moments.dBottom, moments.dLeft, moments.dRight};
    return dValues[nPosition];
}

int SlabAreaIndex(int nPosition) {
    // Areas are stored as top, left, right, bottom, x span, y span: POS_TOP (2) maps to 0 and
    // POS_XSPAN (0) maps to 4.
    const int nIndex[6] = {4, 5, 0, 3, 1, 2};
    return nIndex[nPosition];
}

int SlabDistributionPosition(int nPosition) {
    // Main bars along x are those of the x span and the left and right supports, so their
    // distribution bars belong to the y span.
    const bool bMainAlongX = nPosition == POS_XSPAN || nPosition == POS_LEFT || nPosition == POS_RIGHT;
    return bMainAlongX ? POS_YSPAN : POS_XSPAN;
}

int SlabSchemeIndex(int nPosition) {
    const int nIndex[6] = {SCHEME_XSPAN, SCHEME_YSPAN, SCHEME_TOP, SCHEME_BOTTOM, SCHEME_LEFT, SCHEME_RIGHT};
    return nIndex[nPosition];
}

// pAreas must hold six entries in the area order of SlabAreaIndex.
int SlabAreaAt(const int* pAreas, int nPosition) { return pAreas[SlabAreaIndex(nPosition)]; }

const BoardReinScheme& SlabSchemeAt(const BoardReinScheme* pSchemes, int nPosition) {
    return pSchemes[SlabSchemeIndex(nPosition)];
}
