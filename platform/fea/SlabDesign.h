// The reinforcement rows of a solved slab: the bottom and the top bars of the two bar directions,
// the top bars along each outline edge and each fixed hole's edge and at the re-entrant corners of
// the outline and the supported holes, each with its moment, required area, bars, crack width and
// long-term deflection, and where it governs (for the pictures that label them).
#pragma once

#include <vector>

#include "Combinations.h"
#include "DeflectionSpan.h"
#include "Design.h"
#include "GoverningDeflection.h"
#include "PlateAnalysis.h"

namespace qelt::fea {

struct DesignSettings {
    LoadFactors factors;
    SlabSection section;
    double barAngle = 0.0;                 // degrees: direction 1; direction 2 is 90° further
    double positiveAdjustment = 1.0;       // times the sagging (bottom) design moments
    double negativeAdjustment = 1.0;       // times the hogging (top) design moments
    double bottomAreaFactor = 1.0;         // times the bottom bars' required area
    double topAreaFactor = 1.0;            // times the top bars' required area
    double leastDiameter = 8.0;            // mm; the greatest is the section's cover (9.2.1)
    double greatestSpacing = 200.0;        // mm, at most 10.1.5's (GreatestSpacing)
    double crackLimit = 0.3;               // mm: the largest crack width the bars may give
    double deflectionAdjustment = 1.0;     // θ = 2.0 × this
    // The deflection limit on a span l0, and l0 of the slab as a whole (its short span; a
    // cantilevered slab's is cantileverSpan below): with both, every part of the slab is checked
    // on its own span (GoverningDeflection.h); without, the largest deflection alone.
    DeflectionLimitRule deflectionLimit = nullptr;
    double slabSpan = 0.0;
};

// Whether a row could be reinforced within the settings, and if not, which limit stops it.
enum class RowStatus {
    Designed,
    SectionTooSmall,  // the moment needs x > ξb·h0 (or h0 = h − as ≤ 0)
    NoBars,           // no bars within the least diameter, the cover and the greatest spacing give the area
    CrackTooWide,     // every bars that give the area crack wider than the limit
};

// What a row's bars reinforce: the bars of one direction, bottom or top, over the whole slab; the
// top bars across an edge of the outline or of a fixed hole; the top bars across the bisector of a
// re-entrant corner of the outline or of a supported hole's corner.
enum class RowPlace { Field, Edge, Corner };

struct DesignRow {
    RowPlace place = RowPlace::Field;
    bool bottom = true;
    int direction = 0;            // of a field row: 0 the settings' bar direction, 1 at right angles to it
    int hole = -1;                // the hole of an edge or corner row at a hole; −1 for the others
    int edge = -1;                // the segment of an edge row, of the outline or of its hole; −1 for the others
    int corner = -1;              // the vertex of a corner row, of the outline or of its hole; −1 for the others
    int node = -1;                // the node nearest the middle of the governing strip; −1 for an edge without nodes
    Point2 at;                    // the middle of the governing strip
    double barAngle = 0.0;        // degrees, the bars' direction (of an edge row, across the edge's chord)
    // How much deeper than its face's outer layer the row's bars lie (mm): 0 in the outer layer,
    // the outer bars' diameter in the inner one (DesignSlab); with the bars' own diameter it gives
    // their depth (LayerSection).
    double below = 0.0;
    double effectiveDepth = 0.0;  // h0 of the row's bars, mm
    double moment = 0.0;          // Wood–Armer design moment, kN·m/m, adjusted, the strip's mean (DesignStrips.h)
    double characteristic = 0.0;  // the same of the characteristic combination (G + Q, or G where Q relieves it)
    double quasiPermanent = 0.0;  // the same of its quasi-permanent one (G + ψq·Q, or G)
    StripDesign strip;
    BarChoice bars;
    double crackWidth = 0.0;      // mm, with the chosen bars
    double deflection = 0.0;      // mm, long-term (a magnitude; a top field row's is the upward one)
    RowStatus status = RowStatus::Designed;
};

// The field bars of a face skewed to the principal moments of the characteristic combination over
// the face (of a slab on supports round it), where their stiffness in each node's greater principal
// direction on Σ As·cos²θ·(1 − r·sin²θ), r the curvatures' anisotropy (κ1 − κ2)/κ1 there (1 in
// one-way bending, giving cos⁴θ; 0 where they are equal), weighted by the nodes' curvature energy,
// is less than the rows' own: the skew, degrees, and r, each the energy-weighted mean over the face,
// the effective ratio Σ As·share/(b·h0) of the face and the long-term deflection it gives, which
// the face's field rows take. All 0 where the bars lie within 5° of the slab's axes, within 15°
// of the principal moments as the face's share reads it, along the span through the point of the
// largest deflection (within 15° of a straight edge at an end of its least span), or where the
// rows' own stiffness is the lesser.
struct SkewedBars {
    double skew = 0.0;
    double anisotropy = 0.0;
    double effectiveRatio = 0.0;
    double deflection = 0.0;  // mm
};

struct SlabDesign {
    // The combinations of the solve the deflection comes from: the analysis's, or its plain mesh's
    // or its soft supports' where that one's deflection governs (plainDeflection, softDeflection).
    Combinations combinations;
    // Rows:
    // - 0 and 1: bottom bars in direction 1 and 2, the largest mean sagging design moment over a
    //   strip across the bars anywhere;
    // - 2 + k: top bars across outline edge k, the largest mean hogging design moment normal to it
    //   over a strip along it (a simply supported or free edge has no moment normal to it, so its
    //   bars take the twist there);
    // - one row of top bars for each re-entrant corner of the outline, in the order of its
    //   vertices, the bars across the corner's bisector, the mean hogging design moment along the
    //   bisector over the first metre from the corner;
    // - two rows of top bars in direction 1 and 2, as rows 0 and 1 on the hogging side: a slab
    //   bent upward, or hogging anywhere beside the supports, has its top face designed;
    // - a row for each edge of a fixed hole, as an outline edge's (hole by hole, edge by edge);
    // - a row for each corner of a simply supported or fixed hole that points into the slab, as a
    //   re-entrant corner's of the outline (hole by hole, in the order of its vertices).
    // Strips are kStripWidth wide (DesignStrips.h).
    std::vector<DesignRow> rows;
    int deflectionNode = -1;            // where the characteristic deflection is largest (downward, along +w)
    double longTermDeflection = 0.0;    // mm there, with the stiffness of the face in tension
    int upwardNode = -1;                // where it is largest upward; −1 where nothing rises
    double upwardDeflection = 0.0;      // mm there (a magnitude), with the stiffness of the face in tension
    // l0 of the deflection limit of a cantilevered slab (every support on one straight line): twice
    // the slab's largest distance from that line, mm; 0 for any other slab.
    double cantileverSpan = 0.0;
    // The least span between two supported edges through the point of the largest deflection, each
    // way (DeflectionSpan.h), the point on an edge taken just inside the slab; not found where
    // nothing deflects that way or no line through the point meets two supported edges.
    SupportedSpan downwardSpan, upwardSpan;
    // The point whose deflection stands highest against the limit on its own span, each way; the
    // point of the largest deflection where no other's stands higher, or without the settings' rule.
    GoverningPoint downwardGoverning, upwardGoverning;
    // The bottom face's bars against the downward deflection's moments, the top face's against the upward one's.
    SkewedBars downwardSkew, upwardSkew;
    // The deflection is the plain mesh's (PlateAnalysis::plain) or the soft supports'
    // (PlateAnalysis::soft), the largest; its nodes above are the analysis's own mesh's nearest ones.
    bool plainDeflection = false;
    bool softDeflection = false;
};

// Each face has two layers of field bars: the row of the larger moment lies outside, the other one a
// bar of it deeper; the top bars of an edge or a corner lie outside.
// The long-term deflection is checked both ways. The bottom field rows take the downward one with
// their own stiffness: the largest characteristic deflection × D/B, B the long-term stiffness of
// the row; the top field rows the upward one with theirs; the other rows the larger of the slab's
// two deflections (each the larger of its pair of field rows). A cantilevered slab's deflection
// comes from its root: downward with the stiffness of the fixed edge's top row of the largest
// moment (0 without a fixed edge), upward with that of the bottom field row of the largest moment.
// The moment adjustments act on the design moments; on the characteristic and quasi-permanent ones
// (crack widths, stiffness) only where they raise them: the service moments are never below the
// elastic ones.
SlabDesign DesignSlab(const Slab& slab, const PlateAnalysis& analysis, const DesignSettings& settings);

// The mesh of the solve whose deflection the design took (its combinations' nodes).
const Mesh& DeflectionMesh(const PlateAnalysis& analysis, const SlabDesign& design);

// The crack width of a row with bars of the diameter at the spacing in place of its own, in its layer.
double RowCrackWidth(const DesignRow& row, const SlabSection& section, double diameter, double spacing);

}  // namespace qelt::fea
