// The bars of a slab strip 1000 mm wide after GB 50010-2002: the singly reinforced section, and the
// six required areas of a slab (top, left, right, bottom support, x span, y span) with the minimum
// ratio, distribution and construction bars.
#pragma once

#include "bending/SectionRules.h"
#include "slab/rect/SlabRecords.h"

// How the moments were found: the design kinds of CalBoardRein.
enum { REIN_ONE_WAY = 0, REIN_CANTILEVER = 1, REIN_TWO_WAY = 2, REIN_FALLBACK_STRIP = 3 };

// The singly reinforced design of a strip 1000 mm wide at dH0 for γo·M (M in N·mm) after the
// section rules: αs, ξ and the area per metre; OverReinforced when ξ would pass ξb.
qelt::bending::Design SlabStripDesign(double dM, double dImpro, double dA1, double dFc, double dH0, double dFy,
                                      double dEb);

// The area per metre for moment M (N·mm), or −1 when the section cannot take it (ξ > ξb).
double CalBoardAs(const double& dM, const double& dImpro, const double& dA1, const double& dFc, const double& dH0,
                  const double& dFy, const double& dEb);

// 1 with the six areas written (mm², not rounded; a moment of 0 takes the minimum ratio), 0 as soon
// as a section cannot take its moment (the output is left as it was). pH0: the h0 of each area's bars,
// in the order of the areas.
int CalBoardRein(int nKind, int nAs1, int nAs2, double dP, int nThick, int bThickLim, int nThickLim, const double* pH0,
                 double dEb, double dFc, double dFy, double dA1, double dImpro, const int* pEdges,
                 const SlabMoments& moments, double* pAreas);

// The distribution bars across the main bars of a one-way slab or a cantilever's root, per metre
// (GB 50010-2002 10.1.8): 15 % of the main bars' area dMain, and 0.15 % of the section 1000·h.
double SlabDistributionArea(double dMain, int nThick);

// Where a cantilever's distribution bars lie among the six areas (4 the x span, 5 the y span): across
// the top bars of its fixed edge, in the top face.
int SlabCantileverAcrossArea(const int* pEdges);

// The area of HRB335 bars that take the place of HPB235 bars of nPlainArea (mm² per metre): as much
// force (210/300 of the area, truncated), and at least the ribbed grade's own minimum of GB 50010-2002
// 9.5.1, max(0.2 %, 45·ft/300 %) of the section 1000·h, rounded up.
int SlabRibbedArea(int nPlainArea, double dFt, int nThick);
// That minimum of the ribbed grade as a ratio.
double SlabRibbedMinRatio(double dFt);

// An area in whole mm² as the results, the bar choice and both reports give it: the nearest, once,
// after any amplification.
int SlabRoundedArea(double dArea);
