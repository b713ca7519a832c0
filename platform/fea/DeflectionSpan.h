// The span l0 of a deflection limit (GB 50010-2002 table 3.3.2) is that of the part of the slab
// that deflects: through the point of the largest deflection, the least distance between two
// supported edges (of the outline or of a supported hole) that a straight line through it meets
// first on either side. A line that ends at a free edge or a free hole spans nothing.
#pragma once

#include <cmath>
#include <vector>

#include "Mesher.h"
#include "PlateModel.h"

namespace qelt::fea {

// Where a span ends: on segment `segment` of the outline (hole −1) or of hole `hole`.
struct SpanEnd {
    int hole = -1;
    int segment = -1;
    Point2 at;
};

struct SupportedSpan {
    bool found = false;  // some line through the point meets a supported edge on either side
    Point2 through;      // the point
    double length = 0.0; // mm, |to − from|
    SpanEnd from, to;
};

// The least span through `through` (inside the slab) between two supported edges, over every
// direction (an arc as one edge on its circle; the directions 0.1° apart and either side of each
// boundary vertex and of each tangent to an arc, so that a line passing a hole or a corner closely
// is met).
SupportedSpan LeastSupportedSpan(const Slab& slab, Point2 through);

// The same for many points of one slab, its boundary taken as chords once.
class SupportedSpans {
public:
    static constexpr int kFineSteps = 1800;  // 0.1° apart: LeastSupportedSpan's fan

    explicit SupportedSpans(const Slab& slab);
    // `steps` even directions over half a turn, and either side of each boundary vertex. A coarser
    // fan finds the same span or a longer one: its directions are among the finer fan's when
    // `steps` divides kFineSteps.
    SupportedSpan Through(Point2 through, int steps = kFineSteps) const;
    // The fine fan's span at a fraction of its cost: `coarseSteps` even directions (a divisor of
    // kFineSteps) and the vertices' first, then the fine directions only within one coarse step of
    // each coarse direction whose span comes within `margin` of the least. A smooth least span is
    // missed by a coarse step by far less than the margin, so its fine direction is among those.
    SupportedSpan Refined(Point2 through, int coarseSteps, double margin) const;
    // No span through the point is shorter than this: its two ends lie on two different supported
    // edges, or twice on one arc, so at least the sum of its two least distances to them (an arc's
    // counted twice; infinite where fewer than two).
    double ShortestPossible(Point2 through) const;

    // A segment of the boundary from a to b: straight, or an arc about `centre` (radius > 0)
    // from the angle `start` by `sweep` (radians, counter-clockwise positive).
    struct Chord {
        Point2 a, b;
        int hole = -1;
        int segment = -1;
        bool supported = false;
        double radius = 0.0;
        Point2 centre;
        double start = 0.0, sweep = 0.0;
    };
    // A straight chord as the ray test reads it, kept apart from the arcs so that the loop over
    // the straight ones stays lean: its start, its run to its end, and its place in m_chords.
    struct Line {
        Point2 a, run;
        int chord = -1;
    };

private:
    struct Hit {
        double t = HUGE_VAL;  // none where infinite
        const Chord* chord = nullptr;
    };

    // The span through the point along the direction `angle` (infinite where the line does not
    // meet a supported edge on both sides), kept in `least` where it is shorter than what it holds.
    double Across(Point2 through, double angle, SupportedSpan& least) const;
    // The first chord or arc that the ray from p along the unit d meets, at t > 0.
    Hit FirstHit(Point2 p, Point2 d) const;

    std::vector<Chord> m_chords;
    std::vector<Line> m_lines;
    std::vector<int> m_arcs;  // places in m_chords
};

// The node's place taken just inside the slab: a node on the outline or on a hole's edge moved
// kJustInside toward the middle of its elements (less where they are smaller), so that the edge it
// lies on is not met at once; any other node where it is.
constexpr double kJustInside = 1.0;  // mm
Point2 JustInside(const Mesh& mesh, int node);

}  // namespace qelt::fea
