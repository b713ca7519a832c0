// Plane geometry of the plate: polygons with arc segments turned into chords, point tests and the
// interpolation of vertex values over a polygon.
#pragma once

#include <vector>

#include "PlateModel.h"

namespace qelt::fea {

// A closed polygon of chords: point i starts chord i (the last chord closes back to point 0), and
// chord i lies on segment source[i] of the polygon it was made from.
struct ChordPolygon {
    std::vector<Point2> points;
    std::vector<int> source;
};

// Splits each arc into equal chords no longer than maxChord whose distance from the arc (the
// sagitta) is at most tolerance (EqualPieces of its angle); straight segments stay whole. Vertices closer than 1e-9 mm to the
// one before are dropped.
ChordPolygon ToChords(const std::vector<PolygonVertex>& polygon, double maxChord, double tolerance);

// The fewest equal pieces of `length` each no longer than `longest` but by a thousandth of it, at
// least one: a length drawn as a multiple of `longest` and turned and rounded a hair longer keeps
// its count.
int EqualPieces(double length, double longest);

// The centre of the arc from a to b of this bulge (a's, PolygonVertex); a and b apart.
Point2 ArcCentre(Point2 a, Point2 b, double bulge);

// Twice the signed area: positive for a counter-clockwise polygon.
double SignedDoubleArea(const std::vector<Point2>& polygon);

bool PointInPolygon(const std::vector<Point2>& polygon, Point2 p);

double DistanceToSegment(Point2 p, Point2 a, Point2 b);

// The line of bars laid at `degrees`, as one angle in (−90°, 90°], to a billionth of a degree. Bars
// at θ and θ ± 180° are the same bars: the mesh and the design take their angle from here, so that
// the two are computed alike to the last bit.
double BarLine(double degrees);

// The weights of the polygon's vertices that interpolate vertex values at p (mean value
// coordinates): they sum to 1 and reproduce a linear field exactly. p must lie inside.
std::vector<double> InterpolationWeights(const std::vector<Point2>& polygon, Point2 p);

}  // namespace qelt::fea
