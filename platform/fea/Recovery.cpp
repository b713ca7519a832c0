/*
 * Turns a solved vector of nodal values into the results at the nodes and the support reactions.
 * ExpandSolution first spreads the free values over every nodal value, three per node, w first.
 * RecoverWith averages each element's corner moments at its nodes, weighted by element area.
 * ReactionsWith takes the loads less K·u at the held w values. The thin and thick entry points
 * differ only in the element factory they pass to these two templates.
 */
#include "Recovery.h"


namespace qelt::fea {

namespace {

const double kMomentUnit = 1e-3;  // N·mm/mm in kN·m/m
const double kForceUnit = 1e-3;   // N in kN

// Gathers the element's nine values, three per corner, from index 3·node of the global vector: the
// layout the element matrices use.
ElementVector ElementValues(const Eigen::VectorXd& values, const std::array<int, 3>& t) {
    ElementVector u;
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 3; ++k) u(3 * a + k) = values(3 * t[a] + k);
    return u;
}

// The nodal results of the elements makeElement(triangle) gives.
template <typename MakeElement>
NodalResults RecoverWith(const Mesh& mesh, const Eigen::VectorXd& values, MakeElement makeElement) {
    const std::size_t count = mesh.nodes.size();
    NodalResults results;
    results.w.resize(count);
    for (std::size_t n = 0; n < count; ++n) results.w[n] = values(3 * n);
    std::vector<Eigen::Vector3d> sums(count, Eigen::Vector3d::Zero());
    std::vector<double> weights(count, 0.0);
    for (const auto& t : mesh.triangles) {
        const auto element = makeElement(t);
        const Eigen::Matrix3d moments = element.CornerMoments(ElementValues(values, t));
        for (int a = 0; a < 3; ++a) {
            // Area weighting: a node shared by elements of area 2 and 6 with mx 10 and 2 gets (20
            // + 12) / 8 = 4.
            sums[t[a]] += element.Area() * moments.col(a);
            weights[t[a]] += element.Area();
        }
    }
    results.mx.resize(count), results.my.resize(count), results.mxy.resize(count);
    for (std::size_t n = 0; n < count; ++n) {
        // A node in no triangle has weight 0 and gets zero moments rather than a division by zero.
        const Eigen::Vector3d m = weights[n] > 0.0 ? Eigen::Vector3d(sums[n] / weights[n] * kMomentUnit)
                                                   : Eigen::Vector3d::Zero();
        results.mx[n] = m(0), results.my[n] = m(1), results.mxy[n] = m(2);
    }
    return results;
}

// The reactions of the elements makeElement(triangle) gives.
template <typename MakeElement>
std::vector<double> ReactionsWith(const Mesh& mesh, const Equations& equations, const Eigen::VectorXd& values,
                                  const Eigen::VectorXd& loads, MakeElement makeElement) {
    // Only elements with a held node are subtracted. Any other element adds nothing at a held w
    // value, and only those values are read.
    Eigen::VectorXd residual = loads;
    // A held value has no equation number: free[] is negative there.
    auto heldW = [&](int node) { return equations.free[3 * node] < 0; };
    for (const auto& t : mesh.triangles) {
        if (!heldW(t[0]) && !heldW(t[1]) && !heldW(t[2])) continue;  // touches no reaction
        const ElementVector f = makeElement(t).Stiffness() * ElementValues(values, t);
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < 3; ++k) residual(3 * t[a] + k) -= f(3 * a + k);
    }
    std::vector<double> reactions(mesh.nodes.size(), 0.0);
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n)
        if (heldW(static_cast<int>(n))) reactions[n] = residual(3 * n) * kForceUnit;
    return reactions;
}

// The lambda keeps the mesh by reference, so it must not outlive the mesh it was made with.
auto Thin(const Mesh& mesh, double rigidity, double poisson) {
    return [&mesh, rigidity, poisson](const std::array<int, 3>& t) { return ThinElement(mesh, t, rigidity, poisson); };
}

auto Thick(const Mesh& mesh, const Slab& slab) {
    return [&mesh, &slab](const std::array<int, 3>& t) { return ThickElement(mesh, t, slab); };
}

}  // namespace

Eigen::VectorXd ExpandSolution(const Equations& equations, const Eigen::VectorXd& freeValues) {
    // Held values stay 0. Each free one is copied from its equation's solution.
    Eigen::VectorXd values = Eigen::VectorXd::Zero(equations.free.size());
    for (std::size_t v = 0; v < equations.free.size(); ++v)
        if (equations.free[v] >= 0) values(v) = freeValues(equations.free[v]);
    return values;
}

NodalResults RecoverResults(const Mesh& mesh, const Eigen::VectorXd& values, double rigidity, double poisson) {
    return RecoverWith(mesh, values, Thin(mesh, rigidity, poisson));
}

NodalResults RecoverThickResults(const Mesh& mesh, const Eigen::VectorXd& values, const Slab& slab) {
    return RecoverWith(mesh, values, Thick(mesh, slab));
}

std::vector<double> Reactions(const Mesh& mesh, const Equations& equations, const Eigen::VectorXd& values,
                              const Eigen::VectorXd& loads, double rigidity, double poisson) {
    return ReactionsWith(mesh, equations, values, loads, Thin(mesh, rigidity, poisson));
}

std::vector<double> ThickReactions(const Mesh& mesh, const Equations& equations, const Eigen::VectorXd& values,
                                   const Eigen::VectorXd& loads, const Slab& slab) {
    return ReactionsWith(mesh, equations, values, loads, Thick(mesh, slab));
}

}  // namespace qelt::fea
