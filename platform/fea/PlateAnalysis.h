// The plate-bending analysis of a slab: mesh, DKT elements (and thick-plate ones, below), sparse solve, and the nodal results of
// each action (PlateModel.h): the dead loads downward, the live loads, the dead loads upward. The library knows nothing of dialogs, records or stores: its
// callers turn their own data into a Slab (PlateModel.h) and read plain results back.
//
//   Slab slab;                    // outline, holes, loads, thickness, Ec, ν (PlateModel.h)
//   MeshOptions options;          // element size, meshing rule, bar angle
//   PlateAnalysis analysis = AnalysePlate(slab, options);
//   if (analysis.status != AnalysisStatus::Solved) … analysis.message …
//   analysis.cases[int(Action::Dead)].w[node] …   // mm; moments in kN·m/m
//
// The irregular slab's analysis server goes on with DesignSlab (SlabDesign.h: combinations, rows
// of moments, bars, crack widths, deflections), RowCrackWidth for other bars, and for its
// pictures UniqueEdges and ContourLines (Contours.h). A table generator for rectangular slabs
// solves a rectangle with its edges' supports under a unit load and reads coefficients off the
// nodes: w·D/(q·a⁴) with D = FlexuralRigidity(slab) (Assembly.h), M/(q·a²). Zero point loads put
// nodes where a caller wants values. The steps are public too (Mesher.h, Supports.h,
// Assembly.h, Solver.h, Recovery.h), for callers that time or reuse them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Mesher.h"
#include "PlateModel.h"
#include "Recovery.h"

namespace qelt::fea {

enum class AnalysisStatus {
    Solved,
    BadInput,   // the slab cannot be meshed or its loads do not lie on it
    Mechanism,  // the supports do not hold the slab
    TooLarge,   // the mesh would pass kMaximumNodes
};

struct PlateAnalysis {
    AnalysisStatus status = AnalysisStatus::BadInput;
    std::string message;  // why, when not solved
    MeshOptions options;  // as meshed
    Mesh mesh;
    NodalResults cases[kActionCount];             // by Action
    std::vector<double> reactions[kActionCount];  // kN at each node, against the load
    // A mesh with convex corners of simply supported edges past 135.5° (Mesh::cappedCorners): the
    // slab solved again with them meshed plain (MeshOptions::plainCappedCorners), whose rows and
    // deflection DesignSlab takes where they are the larger (Mesher.cpp). Copies of the analysis share
    // it (SlabFrame::TurnBack turns it for all of them).
    std::shared_ptr<PlateAnalysis> plain;
    // A slab whose simply supported edges meet at such corners, or at kinks too slight to make a
    // corner (Mesh::kinkedSupports; a polygon standing for a curve): the slab solved again as a
    // thick plate (MindlinElement) on the plain mesh, its simple supports holding w alone, as
    // walls that let the slab turn along them do. A thin plate's simple support holds its edge
    // against that turn, so at each kink it clamps the slab at a point: a many-sided polygon so
    // held sends ever less moment to its field as its sides grow, where the slab on walls tends to
    // the circle's. DesignSlab takes these rows and deflection too where they are the larger.
    std::shared_ptr<PlateAnalysis> soft;
};

// Solves the slab on the mesh of the options and, where that mesh has capped corners, on the plain
// one too (PlateAnalysis::plain, through AddPlainMesh); where it has capped corners or kinked
// simple supports, as a thick plate too (PlateAnalysis::soft, through AddSoftSupports).
PlateAnalysis AnalysePlate(const Slab& slab, const MeshOptions& options);

// Keeps the slab's solve on the plain mesh with its analysis. A plain solve that failed refuses the
// analysis with its own status and message: a slab is designed on both meshes or not at all.
void AddPlainMesh(PlateAnalysis& analysis, PlateAnalysis plain);
// The same for the soft-support solve.
void AddSoftSupports(PlateAnalysis& analysis, PlateAnalysis soft);

}  // namespace qelt::fea
