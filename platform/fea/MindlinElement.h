// The thick-plate (Reissner–Mindlin) triangle of the soft-support solve: w and the rotations
// linear over the element, in the DKT's values and order (w, θx, θy at each corner, θx = ∂w/∂y and
// θy = −∂w/∂x where the plate is thin), so both share the mesh, its supports and its equations.
//
// The normal's slopes β = (βx, βy) = (−θy, θx) bend the plate: constant curvatures κ = (βx,x,
// βy,y, βx,y + βy,x) and moments M = −D·[[1, ν, 0], [ν, 1, 0], [0, 0, (1 − ν)/2]]·κ, as the DKT's.
// The transverse shear strain γ = ∇w − β is tied to its value along each side (MITC3): the
// rotated linear field (a + c·y, b − c·x) whose component along each side equals that side's
// (w_j − w_i)/l − s·(β_i + β_j)/2, so a thin plate does not lock. Its rigidity k·G·h is
// stabilised by h²/(h² + 0.1·l²) for the element's longest side l, the usual factor that keeps
// coarse elements of a thin slab from locking without moving a converged result.
//
// Loads go to w alone, with the linear shape functions.
#pragma once

#include <Eigen/Core>

#include "DktElement.h"
#include "PlateModel.h"

namespace qelt::fea {

class MindlinElement {
public:
    // Corners counter-clockwise; D = E·h³/(12(1 − ν²)); shear = 5/6·G·h (ShearRigidity).
    MindlinElement(const Point2& p0, const Point2& p1, const Point2& p2, double rigidity, double poisson, double shear,
                   double thickness);

    double Area() const { return m_area; }
    ElementMatrix Stiffness() const;

    // (Mx, My, Mxy) at each corner (columns): the element's constant moments.
    Eigen::Matrix3d CornerMoments(const ElementVector& u) const;

    // The nodal loads of a uniform load of 1 N/mm².
    ElementVector UniformLoad() const;
    // The nodal loads of an area load whose value (N/mm²) at a point of area coordinates (l0, l1,
    // l2) is load(l0, l1, l2); exact for a load linear over the element.
    template <typename Load>
    ElementVector AreaLoad(Load load) const {
        ElementVector f = ElementVector::Zero();
        for (const auto& q : kQuadrature) {
            const double value = load(q[0], q[1], q[2]) * m_area / 3.0;
            for (int a = 0; a < 3; ++a) f(3 * a) += value * q[a];
        }
        return f;
    }

private:
    // The midpoints' rule, exact for quadratics, weight 1/3 each.
    static const double kQuadrature[3][3];

    double m_area;
    Point2 m_corner[3];
    Eigen::Matrix3d m_elasticity;  // D·[[1, ν, 0], [ν, 1, 0], [0, 0, (1 − ν)/2]]
    double m_shear;                // stabilised k·G·h
    Eigen::Matrix<double, 3, 9> m_bending;  // κ = m_bending·u
};

// Nodal loads of a load along a side, linear from p1 at its first node to p2 at its second, in
// N/mm: the forces of the linear w for the nodes' (w, θx, θy), node a's three first. (dx, dy) is
// the side from a to b.
Eigen::Matrix<double, 6, 1> MindlinSideLoad(double dx, double dy, double p1, double p2);

}  // namespace qelt::fea
