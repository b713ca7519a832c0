// The moment that a row of bars is designed for: the mean over a strip of kStripWidth (Design.h),
// not the value at one point.
//
// Bars are laid and detailed per metre of slab, and a metre of bars carries the moment of its
// metre together. At a re-entrant corner, a hole's corner, an obtuse convex corner of the kind that
// Mesher.cpp names (ObtuseSingular), a column or a point load the moment at one point is singular:
// it grows without bound as the mesh is refined. Its mean over a strip stays finite and converges,
// as the singularities of plates are integrable, and is largest on the section through the singular
// point (Mesh::singularPoints), or a hair beside a corner the slab wraps round, where that section
// runs along an edge leaving the corner and a run on the edge's other side ends there: there the
// values within a few elements of the point are taken as the integral of the power law they follow
// beyond. So a row takes the
// largest mean over any strip one metre wide (the whole width where the slab is narrower):
// - bottom or top bars of a direction over the field: the mean across the bars, along a section at
//   right angles to them, over the slab's part of that section (a hole or the outline ends a strip;
//   a web narrower than a strip, between a hole and another hole or the outline, is taken whole,
//   and read on sections placed by the holes, wherever the regular sections fall);
//   bars within a few degrees of an edge that leaves a singular corner take at least the mean of
//   the line through the corner along that edge, as bars along it do;
// - top bars across an edge of the outline or of a fixed hole: the mean along the edge;
// - top bars at a re-entrant corner of the outline or at a supported hole's corner, across its
//   bisector: the mean along the bisector over its first metre from the corner (the crack that
//   opens there runs along the bisector, and a metre of bars crosses it there), taken over a narrow
//   band about the bisector.
#pragma once

#include <utility>
#include <vector>

#include "Mesher.h"

namespace qelt::fea {

// The values that a row designs with at a node: the design moment that picks the strip, and the
// moments the strip then carries for the serviceability checks. Linear over each element: a strip
// integrates them exactly, so that the spike at a singular node weighs only over its elements.
struct StripValues {
    double design = 0.0, characteristic = 0.0, quasiPermanent = 0.0;
};

struct StripMean {
    StripValues mean;
    Point2 centre;  // the middle of the strip
    bool found = false;
};

// A corner of the slab where the moments are singular (a re-entrant corner of the outline, a hole's
// corner that points into the slab, an obtuse convex corner whose moments grow without bound), and
// the unit directions of the two edges that leave it; `wrapped` where the slab wraps round it (the
// first two), so that a web or a run across the bars can end there.
struct SingularCorner {
    Point2 at;
    Point2 edges[2];
    bool wrapped = false;
};

// The strip of the largest mean design value across bars at the angle (degrees, counter-clockwise
// from x), from the values at the nodes (of the bottom or of the top face). Where an edge leaves one
// of the singular corners within 15° of the sections, not along them, the line through the corner
// along that edge is read too, with the same values, and raises the row toward its mean: in full
// within 5°, linearly less to nothing at 15°.
StripMean LargestFieldStrip(const Mesh& mesh, const std::vector<StripValues>& nodal,
                            const std::vector<SingularCorner>& corners, double barAngle);

// The strip of the largest mean along the chain of mesh edges on one segment of the outline or of a
// hole, from the values at the two ends of each of those mesh edges (first at edge.a, second at
// edge.b; they may differ from a neighbour's at a shared node, where the bars' direction turns with
// an arc's chords).
StripMean LargestEdgeStrip(const Mesh& mesh, const std::vector<MeshEdge>& edges,
                           const std::vector<std::pair<StripValues, StripValues>>& ends);

// The mean over the first kStripWidth of the ray from a corner (of the outline or of a hole) into
// the slab along the unit direction (the whole ray where the slab is shorter), from the values at
// the nodes: the mean of the lines of a band 400 mm wide centred on the ray, each over its first
// kStripWidth within the slab beyond the corner's section. Its centre stands half a strip from the
// corner on the ray.
StripMean CornerStrip(const Mesh& mesh, const std::vector<StripValues>& nodal, Point2 corner, Point2 direction);

}  // namespace qelt::fea
