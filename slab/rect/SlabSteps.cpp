#include "slab/rect/SlabSteps.h"

#include <algorithm>

#include "slab/rect/EdgeCodes.h"
#include "slab/rect/ElasticLookups.h"
#include "slab/rect/PlasticLookups.h"

namespace {

bool IsFree(int nCode) { return nCode == SLAB_FREE; }

SlabStrip ShortStrip(const int* pEdges, int nLx, int nLy) {
    if (nLx < nLy) return {true, pEdges[EDGE_LEFT], pEdges[EDGE_RIGHT], nLx};
    return {false, pEdges[EDGE_BOTTOM], pEdges[EDGE_TOP], nLy};
}

}  // namespace

int ChooseSlabStep(const int* pEdges, int nLx, int nLy, const SlabStepRules& rules, SlabStrip& strip,
                   int& nFixedEdge, int& nCase) {
    int nPosts = 0;
    for (int i = POST_TOPLEFT; i <= POST_BOTTOMRIGHT; ++i) nPosts += pEdges[i] != 0;
    const bool bElastic = rules.nBoardKind == 0;
    const bool bPlainElastic = !rules.bDesign || (nPosts == 0 && bElastic);
    const bool bTopBottomFree = IsFree(pEdges[EDGE_TOP]) && IsFree(pEdges[EDGE_BOTTOM]);
    const bool bLeftRightFree = IsFree(pEdges[EDGE_LEFT]) && IsFree(pEdges[EDGE_RIGHT]);

    // 1. A strip between two free edges.
    if (bPlainElastic && bTopBottomFree && !IsFree(pEdges[EDGE_LEFT]) && !IsFree(pEdges[EDGE_RIGHT])) {
        strip = {true, pEdges[EDGE_LEFT], pEdges[EDGE_RIGHT], nLx};
        return SLAB_STEP_FREE_STRIP;
    }
    if (bPlainElastic && bLeftRightFree && !IsFree(pEdges[EDGE_TOP]) && !IsFree(pEdges[EDGE_BOTTOM])) {
        strip = {false, pEdges[EDGE_BOTTOM], pEdges[EDGE_TOP], nLy};
        return SLAB_STEP_FREE_STRIP;
    }
    // 2. A cantilever: three free edges, the fourth fixed.
    const int nEdges[4] = {EDGE_TOP, EDGE_BOTTOM, EDGE_LEFT, EDGE_RIGHT};
    int nFree = 0, nFixed = -1;
    for (int nEdge : nEdges) {
        if (IsFree(pEdges[nEdge])) ++nFree;
        if (pEdges[nEdge] == SLAB_FIXED) nFixed = nEdge;
    }
    if (bPlainElastic && nFree == 3 && nFixed >= 0) {
        nFixedEdge = nFixed;
        strip = {nFixed == EDGE_LEFT || nFixed == EDGE_RIGHT, 0, 0,
                 (nFixed == EDGE_TOP || nFixed == EDGE_BOTTOM) ? nLy : nLx};
        return SLAB_STEP_CANTILEVER;
    }
    // 3. A one-way slab by the span ratio (strictly above the limit).
    const double dRatio = nLx > nLy ? static_cast<double>(nLx) / nLy : static_cast<double>(nLy) / nLx;
    // A strip that would end at a free edge leaves the slab to its table case, whose lookup tells a
    // ratio outside the table.
    const int nTableCase = bElastic ? FindElasticCase(pEdges) : FindPlasticCase(pEdges, nLx, nLy);
    // A slab with one free edge is no strip either: next to the free edge it bends and, where its side
    // edges are fixed, hogs more than a strip (q·l²/12 at a fixed end, where a plate gives 0.0887·q·l²
    // at ν 0.2); its table, at the bound of its ratios, designs it.
    const bool bOneFreeEdgeTable = bElastic && nTableCase >= 7 && nTableCase <= 10;
    if ((!rules.bDesign || bElastic) && dRatio > rules.dRatioLimit && !bOneFreeEdgeTable) {
        strip = ShortStrip(pEdges, nLx, nLy);
        if (!IsFree(strip.nEnd0) && !IsFree(strip.nEnd1)) return SLAB_STEP_RATIO_STRIP;
        if (nTableCase <= 0) return SLAB_STEP_NONE;
    }
    // 4. The coefficient table.
    nCase = nTableCase;
    if (nCase > 0) return SLAB_STEP_TABLE;
    // 5. A strip across the shorter span, where it is the slab: supported at its ends, free along both
    // sides (a slab on two opposite edges). A slab with one free edge that no table has is refused:
    // as a strip it would miss the free edge's hogging at its fixed ends (0.134·q·l² at ν 0.2 against
    // q·l²/8) and give a fixed edge across it the minimum steel where a plate needs 0.081·q·l².
    if (rules.bDesign && nPosts > 0) return SLAB_STEP_NONE;
    strip = ShortStrip(pEdges, nLx, nLy);
    const bool bSidesFree = strip.bAlongX ? bTopBottomFree : bLeftRightFree;
    return IsFree(strip.nEnd0) || IsFree(strip.nEnd1) || !bSidesFree ? SLAB_STEP_NONE : SLAB_STEP_FALLBACK_STRIP;
}

void StripMoments(const SlabStrip& strip, double dQ, SlabMoments& moments) {
    moments = SlabMoments{};
    const double k = dQ * strip.nSpan * static_cast<double>(strip.nSpan);
    const bool bFixed0 = strip.nEnd0 == SLAB_FIXED, bFixed1 = strip.nEnd1 == SLAB_FIXED;
    double dSpan, dEnd0 = 0.0, dEnd1 = 0.0;
    if (bFixed0 && bFixed1) {
        dSpan = k / 24;
        dEnd0 = dEnd1 = k / 12;
    } else if (bFixed0 || bFixed1) {
        dSpan = 9 * k / 128;
        (bFixed0 ? dEnd0 : dEnd1) = k / 8;
    } else {
        dSpan = k / 8;
    }
    if (strip.bAlongX) {
        moments.dMx = dSpan;
        moments.dLeft = dEnd0;
        moments.dRight = dEnd1;
    } else {
        moments.dMy = dSpan;
        moments.dBottom = dEnd0;
        moments.dTop = dEnd1;
    }
}

int LookupSlabCase(int nCase, double dLx, double dLy, const int* pEdges, double dQ, double dPoisson, double dBeta,
                   int nHalfArea, double* pCoef, SlabMoments& moments, SlabMomentList& list, int& nSpan) {
    if (nCase >= 14) return GetPlasticCoef(nCase, dLx, dLy, pCoef, moments, pEdges, nSpan, dQ, dBeta, nHalfArea);
    return GetElasticCoef(nCase, dLx, dLy, pCoef, moments, list, pEdges, nSpan, dQ, dPoisson);
}

void DesignFreeEdges(int nCase, const SlabMomentList& list, double dScale, SlabMoments& moments) {
    if (nCase < 7 || nCase > 13) return;
    if (list.Mox != 0.0) moments.dMx = std::max(moments.dMx, list.Mox * dScale);
    if (list.Moy != 0.0) moments.dMy = std::max(moments.dMy, list.Moy * dScale);
}

void RaiseToElasticSpans(const int* pEdges, double dLx, double dLy, double dQ, SlabMoments& moments,
                         SlabMoments& elastic) {
    const double dConcretePoisson = 0.2;
    elastic = SlabMoments{};
    const int nCase = FindElasticCase(pEdges);
    if (nCase < 1 || nCase > 6) return;
    const SlabTableNotes kept = GetSlabTableNotes();
    double dCoef[10] = {};
    SlabMomentList list{};
    int nSpan = 0;
    if (GetElasticCoef(nCase, dLx, dLy, dCoef, elastic, list, pEdges, nSpan, dQ, dConcretePoisson) != 1)
        elastic = SlabMoments{};
    GetSlabTableNotes() = kept;
    moments.dMx = std::max(moments.dMx, elastic.dMx);
    moments.dMy = std::max(moments.dMy, elastic.dMy);
}

CString SlabRatioOutsideText(int nCase) {
    if (nCase >= 14) return "塑性板按长边与短边之比1≤n≤2计算，n超出此范围；请改用弹性板，按单向板设计";
    const double dLow = nCase >= 7 && nCase <= 10 ? 0.3 : 0.5, dHigh = nCase >= 7 && nCase <= 10 ? 2.0 : 1.0;
    CString strText;
    strText.Format("板边长比%s超出本支撑条件弹性系数表的范围[%.1f,%.1f]", GetSlabTableNotes().szRatioText, dLow, dHigh);
    return strText;
}

CString SlabUnsupportedText(const int* pEdges, int nBoardKind, bool bElasticHolds) {
    static const LPCTSTR kNames[4] = {"上边", "左边", "右边", "下边"};  // by EDGE_ index
    auto code = [](int nCode) -> LPCTSTR { return nCode == SLAB_FIXED ? "固定" : nCode == SLAB_SIMPLE ? "简支" : "自由"; };
    // The side edges of each edge, and the post at each corner, by EDGE_ index.
    static const int kSides[4][2] = {{EDGE_LEFT, EDGE_RIGHT}, {EDGE_TOP, EDGE_BOTTOM}, {EDGE_TOP, EDGE_BOTTOM},
                                     {EDGE_LEFT, EDGE_RIGHT}};
    static const int kCorners[4][3] = {{EDGE_TOP, EDGE_LEFT, POST_TOPLEFT},
                                       {EDGE_TOP, EDGE_RIGHT, POST_TOPRIGHT},
                                       {EDGE_BOTTOM, EDGE_LEFT, POST_BOTTOMLEFT},
                                       {EDGE_BOTTOM, EDGE_RIGHT, POST_BOTTOMRIGHT}};
    CString strText = "均布荷载下四边支撑类型不符合要求：";
    int nSupported = 0, nFixed = 0, nPosts = 0;
    for (int nEdge = EDGE_TOP; nEdge <= EDGE_BOTTOM; ++nEdge) {
        nSupported += !IsFree(pEdges[nEdge]);
        nFixed += pEdges[nEdge] == SLAB_FIXED;
    }
    for (int i = POST_TOPLEFT; i <= POST_BOTTOMRIGHT; ++i) nPosts += pEdges[i] != 0;
    if (nPosts == 0 && nFixed == 0 && nSupported <= 1)
        return strText + (nSupported == 0 ? "板四边自由，无支承" : "板仅一边简支") + "，不能承受荷载，不是受支承的板";
    CString strLack;
    if (nBoardKind == 1 && nSupported < 4) strLack = "塑性板的计算表格不含自由边";
    for (const auto& corner : kCorners)
        if (strLack.IsEmpty() && IsFree(pEdges[corner[0]]) && IsFree(pEdges[corner[1]]) && !pEdges[corner[2]])
            strLack.Format("%s与%s两自由边相交，交角处无柱", kNames[corner[0]], kNames[corner[1]]);
    for (int nEdge = EDGE_TOP; nEdge <= EDGE_BOTTOM && strLack.IsEmpty(); ++nEdge) {
        const int nSide0 = kSides[nEdge][0], nSide1 = kSides[nEdge][1];
        if (IsFree(pEdges[nEdge]) && pEdges[nSide0] != pEdges[nSide1])
            strLack.Format("%s自由，其两侧的%s%s、%s%s，支承不同", kNames[nEdge], kNames[nSide0], code(pEdges[nSide0]),
                           kNames[nSide1], code(pEdges[nSide1]));
    }
    strLack += strLack.IsEmpty() ? "计算表格中无此支承情况" : "，计算表格中无此支承情况";
    return strText + strLack + "；可改用C:YXBJS1(任意边界的板)计算" + (bElasticHolds ? "或改按弹性板计算" : "");
}
