/*
 * Checks a slab's numbers, estimates its nodes, meshes it, checks that every load lies on the
 * mesh, then solves the thin plate for each action case and recovers moments and reactions.
 * PlateAnalysis carries the mesh, status and message through these steps, and each step ends the
 * analysis with its own status once it fails. AnalysePlate may add two further analyses: a thin
 * solve on a plain mesh where corners are capped, and a thick soft-support solve on that mesh or
 * the first one. A failed addition's status and message replace the main analysis's.
 */
#include "PlateAnalysis.h"

#include <cmath>

#include "Assembly.h"
#include "Geometry.h"
#include "NodeGraph.h"
#include "Ordering.h"
#include "Solver.h"
#include "Supports.h"

namespace qelt::fea {

namespace {

// The fill-reducing order of the equations (bench/plate_fe_bench compares them).
const Ordering kOrdering = Ordering::Amd;

// An empty list counts as finite.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool FinitePolygon(const std::vector<PolygonVertex>& polygon) {
    for (const PolygonVertex& v : polygon)
        if (!Finite({v.x, v.y, v.bulge})) return false;
    return true;
}

// The outline is copied into a vector because FinitePolygon takes one; every coordinate, bulge and
// load value that the mesher and assembly read is checked.
bool AllFinite(const Slab& slab) {
    if (!FinitePolygon({slab.outline.begin(), slab.outline.end()})) return false;
    for (const auto& hole : slab.holes)
        if (!FinitePolygon(hole)) return false;
    for (const PointLoad& load : slab.pointLoads)
        if (!Finite({load.at.x, load.at.y, load.value})) return false;
    for (const AreaLoad& load : slab.areaLoads) {
        if (!FinitePolygon(load.polygon)) return false;
        for (double v : load.values)
            if (!Finite({v})) return false;
    }
    for (const LineLoad& load : slab.lineLoads)
        if (!Finite({load.start.x, load.start.y, load.end.x, load.end.y, load.value1, load.value2})) return false;
    return Finite({slab.uniformLoad[0], slab.uniformLoad[1], slab.selfWeight});
}

bool CheckInput(const Slab& slab, std::string& message) {
    if (!AllFinite(slab)) {
        message = "a coordinate or a load is not a number";
        return false;
    }
    // Written as !(x > 0) so that a NaN also fails, though AllFinite has already rejected NaN and
    // infinity.
    if (!(slab.thickness > 0.0) || !(slab.elasticModulus > 0.0) || !(slab.poisson >= 0.0 && slab.poisson < 0.5)) {
        message = "the thickness, the elastic modulus or Poisson's ratio is out of range";
        return false;
    }
    for (const AreaLoad& load : slab.areaLoads)
        if (load.polygon.size() < 3 || load.values.size() != load.polygon.size()) {
            message = "an area load needs at least three vertices and one value at each";
            return false;
        }
    for (const LineLoad& load : slab.lineLoads)
        if (load.start.x == load.end.x && load.start.y == load.end.y) {
            message = "a line load has no length";
            return false;
        }
    return true;
}

// The nodes the mesh would have, from the outline's area (its arcs' chords within a tenth of an
// element of them, so that an arc far larger than its chord counts): a node for about 0.4·size²
// (measured).
double EstimatedNodes(const Slab& slab, const MeshOptions& options) {
    // Example: a 10 m² outline (1e7 mm²) at an element size of 500 mm gives 1e7 / (0.4 · 250000) =
    // 100 nodes.
    const std::vector<PolygonVertex> outline(slab.outline.begin(), slab.outline.end());
    const double area = std::fabs(SignedDoubleArea(ToChords(outline, 1e300, options.elementSize / 10.0).points)) / 2.0;
    return area / (0.4 * options.elementSize * options.elementSize);
}

// Every load lies wholly on the slab: the mesh edges on a line load add up to its length, the
// elements inside an area load to its area.
bool LoadsOnTheSlab(const Slab& slab, const Mesh& mesh, std::string& message) {
    // Indexed by each edge's index, so the mesher must number line-load edges by their load; the
    // lengths are compared with the load as meshed, whose ends may have been moved onto an edge.
    std::vector<double> lengths(slab.lineLoads.size(), 0.0), areas(slab.areaLoads.size(), 0.0);
    for (const MeshEdge& edge : mesh.edges)
        if (edge.source == EdgeSource::LineLoad)
            lengths[edge.index] += std::hypot(mesh.nodes[edge.b].x - mesh.nodes[edge.a].x,
                                              mesh.nodes[edge.b].y - mesh.nodes[edge.a].y);
    for (std::size_t i = 0; i < mesh.lineLoads.size(); ++i) {
        const LineLoad& load = mesh.lineLoads[i];
        // A relative tolerance with a 1e-6 mm floor: a 5000 mm load may differ by about 0.005 mm
        // before it counts as leaving the slab.
        if (std::fabs(lengths[i] - std::hypot(load.end.x - load.start.x, load.end.y - load.start.y)) > 1e-6 * lengths[i] + 1e-6) {
            message = "a line load leaves the slab";
            return false;
        }
    }
    // Each triangle goes to every area load whose polygon holds its centroid; its signed area is
    // positive because the mesh's triangles are counter-clockwise.
    for (const auto& t : mesh.triangles) {
        const Point2 &a = mesh.nodes[t[0]], &b = mesh.nodes[t[1]], &c = mesh.nodes[t[2]];
        const Point2 centre{(a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0};
        for (std::size_t i = 0; i < slab.areaLoads.size(); ++i)
            if (PointInPolygon(mesh.areaLoadOutlines[i], centre))
                areas[i] += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    for (std::size_t i = 0; i < slab.areaLoads.size(); ++i) {
        const double area = std::fabs(SignedDoubleArea(mesh.areaLoadOutlines[i])) / 2.0;
        // Only a relative tolerance here: a load that lies over a hole loses the hole's triangles
        // and falls short.
        if (std::fabs(areas[i] - area) > 1e-6 * area) {
            message = "an area load leaves the slab or lies over a hole";
            return false;
        }
    }
    return true;
}

// The plate's equations solved on the analysis's mesh, by the thin plate or the thick one.
enum class PlateTheory { Thin, Thick };

// Ends with Mechanism when some part of the mesh is not held or the stiffness cannot be
// factorised, otherwise with Solved and one set of results and reactions per action case.
void SolveOnMesh(const Slab& slab, PlateTheory theory, PlateAnalysis& analysis) {
    const Mesh& mesh = analysis.mesh;
    const auto held = HeldValues(slab, mesh);
    if (!HoldsEveryPart(mesh, held, analysis.message)) {
        analysis.status = AnalysisStatus::Mechanism;
        return;
    }
    // The equations numbered in a fill-reducing order of the nodes, or, should none be found, in
    // the nodes' own order for the solver to order.
    const NodeGraph graph = BuildNodeGraph(mesh);
    std::vector<int> order;
    const Solver::Order solverOrder =
        OrderNodes(graph, held, kOrdering, order) ? Solver::Order::AsNumbered : Solver::Order::MinimumDegree;
    const Equations equations = NumberEquations(held, order);
    const bool thin = theory == PlateTheory::Thin;
    const double rigidity = FlexuralRigidity(slab);
    Solver solver;
    if (!solver.Factorise(thin ? AssembleStiffness(mesh, graph, equations, rigidity, slab.poisson)
                               : AssembleThickStiffness(mesh, graph, equations, slab),
                          solverOrder, analysis.message)) {
        analysis.status = AnalysisStatus::Mechanism;
        return;
    }
    const Eigen::MatrixXd loads = thin ? AssembleLoads(slab, mesh) : AssembleThickLoads(slab, mesh);
    // Only free values get a row; the loads on held values are left out of the right-hand side and
    // reappear in the reactions.
    Eigen::MatrixXd freeLoads(equations.count, kActionCount);
    for (std::size_t v = 0; v < equations.free.size(); ++v)
        if (equations.free[v] >= 0) freeLoads.row(equations.free[v]) = loads.row(v);
    const Eigen::MatrixXd solution = solver.Solve(freeLoads);
    for (int c = 0; c < kActionCount; ++c) {
        // The solved free values are spread back over every value of the mesh before results are
        // recovered.
        const Eigen::VectorXd values = ExpandSolution(equations, solution.col(c));
        analysis.cases[c] = thin ? RecoverResults(mesh, values, rigidity, slab.poisson) : RecoverThickResults(mesh, values, slab);
        analysis.reactions[c] = thin ? Reactions(mesh, equations, values, loads.col(c), rigidity, slab.poisson)
                                     : ThickReactions(mesh, equations, values, loads.col(c), slab);
    }
    analysis.status = AnalysisStatus::Solved;
}

// The slab meshed as the options say and solved by the thin plate.
PlateAnalysis AnalyseMesh(const Slab& slab, const MeshOptions& options) {
    PlateAnalysis analysis;
    // The options are kept so that AnalysePlate can rerun the mesh with plainCappedCorners set.
    analysis.options = options;
    if (!CheckInput(slab, analysis.message)) {
        analysis.status = AnalysisStatus::BadInput;
        return analysis;
    }
    // The estimate runs only for a positive size; any other size reaches MeshSlab, which rejects
    // it with its own message.
    if (options.elementSize > 0.0 && EstimatedNodes(slab, options) > kMaximumNodes) {
        analysis.status = AnalysisStatus::TooLarge;
        analysis.message = "the element size is too small for the slab";
        return analysis;
    }
    if (!MeshSlab(slab, options, analysis.mesh, analysis.message) ||
        !LoadsOnTheSlab(slab, analysis.mesh, analysis.message)) {
        // MeshSlab's tooLarge tells a refinement stopped at kMaximumNodes from a geometry or load
        // that cannot be meshed.
        analysis.status = analysis.mesh.tooLarge ? AnalysisStatus::TooLarge : AnalysisStatus::BadInput;
        return analysis;
    }
    SolveOnMesh(slab, PlateTheory::Thin, analysis);
    return analysis;
}

// The slab solved by the thick plate with soft simple supports on the mesh of `source`.
PlateAnalysis SoftSupportSolve(const Slab& slab, const PlateAnalysis& source) {
    PlateAnalysis soft;
    soft.options = source.options;
    soft.mesh = source.mesh;
    SolveOnMesh(slab, PlateTheory::Thick, soft);
    return soft;
}

}  // namespace

PlateAnalysis AnalysePlate(const Slab& slab, const MeshOptions& options) {
    PlateAnalysis analysis = AnalyseMesh(slab, options);
    if (analysis.status != AnalysisStatus::Solved) return analysis;
    // The plain rerun is made only when the caller did not already ask for plain capped corners.
    if (analysis.mesh.cappedCorners && !options.plainCappedCorners) {
        MeshOptions plain = options;
        plain.plainCappedCorners = true;
        AddPlainMesh(analysis, AnalyseMesh(slab, plain));
    }
    // The status is read again because AddPlainMesh copies a failed rerun's status into the
    // analysis, and no soft solve follows one.
    if (analysis.status == AnalysisStatus::Solved && (analysis.mesh.cappedCorners || analysis.mesh.kinkedSupports))
        AddSoftSupports(analysis, SoftSupportSolve(slab, analysis.plain ? *analysis.plain : analysis));
    return analysis;
}

namespace {

// The alternative is stored even when it failed, so its message and mesh stay readable from the
// slot.
void AddAlternative(PlateAnalysis& analysis, PlateAnalysis other, std::shared_ptr<PlateAnalysis>& slot) {
    if (other.status != AnalysisStatus::Solved) {
        analysis.status = other.status;
        analysis.message = other.message;
    }
    slot = std::make_shared<PlateAnalysis>(std::move(other));
}

}  // namespace

void AddPlainMesh(PlateAnalysis& analysis, PlateAnalysis plain) { AddAlternative(analysis, std::move(plain), analysis.plain); }

void AddSoftSupports(PlateAnalysis& analysis, PlateAnalysis soft) { AddAlternative(analysis, std::move(soft), analysis.soft); }

}  // namespace qelt::fea
