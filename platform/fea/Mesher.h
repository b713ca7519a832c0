// The triangle mesh of a slab: a conforming constrained Delaunay triangulation of the outline less
// its holes, refined until no angle is smaller than about 20.7° (where the outline's own angles
// allow) and no edge is longer than the element size, graded toward the places where the moments
// concentrate: down to a fifth of it (not below 100 mm) at the convex corners of the outline, to a
// quarter along fixed edges, and to kSingularElement or kFreeSingularElement where they are
// singular (the re-entrant corners of the outline, the corners of the holes, the obtuse convex
// corners whose moments grow without bound, columns and point loads). A hole's edge that meets or nearly
// meets the outline's is meshed as one line with it. Each polygon is meshed from its least vertex
// counter-clockwise and each line load from its least end, so that the mesh does not depend on the
// order or direction of the input. Outline and hole edges, line loads and the edges of local area
// loads are edges of the mesh; columns, point loads and the ends of line loads are nodes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "PlateModel.h"

namespace qelt::fea {

// The elements' length at a point where the moments are singular, mm. At a re-entrant corner of
// supported edges they grow as r^(-2/3) toward it (simply supported; r^(-0.46) fixed): their mean
// along a line through it is finite, but the solution takes the singular part's full strength only
// from elements this small there (a design row's mean is then within 2 % of a model graded from
// 0.003 mm, where elements of 2 mm leave rows up to 10 % short; the grading adds about 1300 nodes a
// point). Where the plate is free to deflect about the point (a corner between free edges, a point
// load, a column) its moments grow more slowly, about as r^(-0.3) and log r: elements of 0.3 mm do
// there, and smaller ones would only cost the equations digits.
constexpr double kSingularElement = 0.01;
constexpr double kFreeSingularElement = 0.3;

// The steepest power law, v ≈ C·r^(-p), that a row reads the values beside a singular point with
// (DesignStrips' SingularEnds): that of a re-entrant corner of 330° between simply supported edges.
// A convex corner of simply supported edges past 135° is read with r^(-2/3) at most (Mesher.cpp).
constexpr double kSteepestLaw = 0.9;
constexpr double kSteepestConvexLaw = 2.0 / 3.0;

// The most nodes a mesh may have: about 2 GB of memory and a minute or two of one core to solve
// (bench/plate_fe_bench).
constexpr double kMaximumNodes = 5e5;

// What a constrained mesh edge lies on.
enum class EdgeSource { Outline, Hole, LineLoad, AreaLoad };

struct MeshEdge {
    int a = 0, b = 0;  // nodes
    EdgeSource source = EdgeSource::Outline;
    int index = 0;     // outline segment, hole, line load or area load
    int segment = -1;  // the segment of the outline or of the hole it lies on; -1 on a load
};

// A point that the mesh is refined toward, and the elements' length there.
struct RefinedPoint {
    Point2 at;
    double element = 0.0;           // mm
    double steepest = kSteepestLaw;  // a singular point's values are read with r^(-p), p ≤ this
    // The elements' length that the reach of a singular point's law is counted in, where it is not
    // `element`: a corner meshed as a plain convex one keeps a graded corner's reach.
    double lawElement = 0.0;
};

struct Mesh {
    std::vector<Point2> nodes;
    std::vector<std::array<int, 3>> triangles;  // counter-clockwise
    std::vector<MeshEdge> edges;                 // one entry per edge and what it lies on
    std::vector<int> outlineVertexNodes;         // the node at each outline vertex
    std::vector<int> pointLoadNodes;             // the node of each point load
    std::vector<std::vector<Point2>> areaLoadOutlines;  // each area load's polygon as meshed
    std::vector<LineLoad> lineLoads;             // each line load as meshed (its ends on an edge they lie a hair off)
    // Where the moments are singular: the re-entrant corners of the outline, the corners of the
    // holes that point into the slab, the obtuse convex corners whose moments grow without bound,
    // columns and point loads (a row's sections pass through them), each once, with the
    // elements' length there.
    std::vector<RefinedPoint> singularPoints;
    std::vector<Point2> obtuseCorners;           // the obtuse convex corners among them
    bool cappedCorners = false;                  // a convex corner of simply supported edges past 135.5°
    bool kinkedSupports = false;                 // simply supported edges meeting at a convex kink short of a corner
    double minimumAngle = 0.0;                   // degrees, over all triangles
    bool tooLarge = false;                       // refinement stopped at kMaximumNodes
};

// Meshes the slab. False with a message when the geometry cannot be meshed (an outline that
// encloses no area, an element size that is not a positive number, a rule other than 1 to 3, a
// point load off the slab, nothing left to mesh), or with tooLarge when its refinement would pass
// kMaximumNodes.
bool MeshSlab(const Slab& slab, const MeshOptions& options, Mesh& mesh, std::string& message);

}  // namespace qelt::fea
