// The decision sequence every slab calculator runs with its own load: a one-way strip between two
// free edges, a cantilever, a strip by the span ratio, the coefficient table, a fallback strip.
#pragma once

#include "mfc/Afx.h"
#include "slab/rect/SlabRecords.h"

enum {
    SLAB_STEP_FREE_STRIP = -2,
    SLAB_STEP_CANTILEVER = -1,
    SLAB_STEP_RATIO_STRIP = 0,
    SLAB_STEP_TABLE = 1,
    SLAB_STEP_FALLBACK_STRIP = 2,
    SLAB_STEP_NONE = -3,  // no step covers the supports (status 2)
};

// What the design calculator requires beyond the serviceability ones: the strip between free
// edges and the cantilever only for an elastic slab without posts, the ratio strip only for an
// elastic slab, and no fallback strip for a slab with posts.
struct SlabStepRules {
    bool bDesign;
    int nBoardKind;      // 0 elastic, 1 plastic
    double dRatioLimit;  // a one-way slab above this span ratio
};

// A one-way strip: its direction, the codes of its two ends (Left, Right or Bottom, Top) and l0.
struct SlabStrip {
    bool bAlongX;
    int nEnd0, nEnd1;
    int nSpan;
};

// The step that decides, with the strip (strip steps), the fixed edge (cantilever: an EDGE_ index,
// l0 in strip.nSpan) or the table case.
int ChooseSlabStep(const int* pEdges, int nLx, int nLy, const SlabStepRules& rules, SlabStrip& strip,
                   int& nFixedEdge, int& nCase);

// The strip's moments, k = q·l0²: simply–simply k/8; fixed–fixed k/24 and k/12 at both ends;
// fixed–simply 9k/128 (the largest span moment, at 3l0/8 from the simple end) and k/8 at the fixed
// end. Every other moment 0.
void StripMoments(const SlabStrip& strip, double dQ, SlabMoments& moments);

// The table lookup of an elastic (1–13) or plastic (14–22) case: the lookup's result.
int LookupSlabCase(int nCase, double dLx, double dLy, const int* pEdges, double dQ, double dPoisson, double dBeta,
                   int nHalfArea, double* pCoef, SlabMoments& moments, SlabMomentList& list, int& nSpan);

// The elastic cases with a free edge (7–13): the bars parallel to a free edge are designed for the
// larger of the centre moment and the free edge's (the list's Mox and Moy, coefficients of the
// lookup, times dScale = q·l²). Every other case is left as it is.
void DesignFreeEdges(int nCase, const SlabMomentList& list, double dScale, SlabMoments& moments);

// A slab designed by the plastic method is elastic at service: each of its span moments under the
// load dQ raised to the elastic table's span moment for its edges and side ratio at the concrete's
// Poisson's ratio 0.2 (GB 50010-2002 4.1.5; the elastic page's box of μ is not the plastic slab's, and
// a value kept there must not lower the floor), the direction's largest as the elastic method designs
// it, into moments; the elastic table's span moments into elastic (0 where the edges have no elastic
// table). The supports keep their redistributed moments; the shared table notes are left as the
// plastic lookup wrote them.
void RaiseToElasticSpans(const int* pEdges, double dLx, double dLy, double dQ, SlabMoments& moments,
                         SlabMoments& elastic);

// The refusal of a table case (1–22) whose side ratio lies outside its table: the ratio the lookup
// wrote (SlabTableNotes) with the table's range, or for the plastic method its range 1 ≤ n ≤ 2 and
// the elastic method as the way to design the slab one-way.
CString SlabRatioOutsideText(int nCase);

// The refusal of supports that no step covers (pEdges as ChooseSlabStep takes them), after the common
// line: a slab on a single simply supported edge or on none is not supported; else what the tables
// lack (free edges in a plastic slab, two free edges meeting without a post at their corner, a free
// edge whose two side edges differ) and the command that takes any edges on a plate, and the elastic
// method where its tables hold the slab (bElasticHolds).
CString SlabUnsupportedText(const int* pEdges, int nBoardKind, bool bElasticHolds);
