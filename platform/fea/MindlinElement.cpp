#include "MindlinElement.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>

namespace qelt::fea {

const double MindlinElement::kQuadrature[3][3] = {{0.5, 0.5, 0.0}, {0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}};

namespace {

// The share of the shear rigidity an element of longest side l keeps (Lyly–Stenberg–Vihinen).
const double kShearStabilisation = 0.1;

}  // namespace

MindlinElement::MindlinElement(const Point2& p0, const Point2& p1, const Point2& p2, double rigidity, double poisson,
                               double shear, double thickness)
    : m_corner{p0, p1, p2} {
    m_area = 0.5 * ((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
    m_elasticity << 1.0, poisson, 0.0, poisson, 1.0, 0.0, 0.0, 0.0, (1.0 - poisson) / 2.0;
    m_elasticity *= rigidity;
    double longest2 = 0.0;
    m_bending.setZero();
    for (int i = 0; i < 3; ++i) {
        const Point2& pj = m_corner[(i + 1) % 3];
        const Point2& pk = m_corner[(i + 2) % 3];
        const double dx = (pj.y - pk.y) / (2.0 * m_area), dy = (pk.x - pj.x) / (2.0 * m_area);
        // βx = −θy, βy = θx.
        m_bending(0, 3 * i + 2) = -dx;
        m_bending(1, 3 * i + 1) = dy;
        m_bending(2, 3 * i + 1) = dx;
        m_bending(2, 3 * i + 2) = -dy;
        longest2 = std::max(longest2, (pj.x - pk.x) * (pj.x - pk.x) + (pj.y - pk.y) * (pj.y - pk.y));
    }
    const double h2 = thickness * thickness;
    m_shear = shear * h2 / (h2 + kShearStabilisation * longest2);
}

ElementMatrix MindlinElement::Stiffness() const {
    ElementMatrix k = m_area * m_bending.transpose() * m_elasticity * m_bending;
    // The tied shear field's parameters (a, b, c) from the sides' strains: row s holds the side's
    // tangent against them, at its midpoint taken from the centroid.
    const Point2 centre{(m_corner[0].x + m_corner[1].x + m_corner[2].x) / 3.0,
                        (m_corner[0].y + m_corner[1].y + m_corner[2].y) / 3.0};
    Eigen::Matrix3d field;
    Eigen::Matrix<double, 3, 9> sides = Eigen::Matrix<double, 3, 9>::Zero();
    double spread = 0.0;  // Σ|r_i|² of the corners from the centroid
    for (int s = 0; s < 3; ++s) {
        const int i = s, j = (s + 1) % 3;
        const double dx = m_corner[j].x - m_corner[i].x, dy = m_corner[j].y - m_corner[i].y;
        const double length = std::hypot(dx, dy), tx = dx / length, ty = dy / length;
        const double mx = (m_corner[i].x + m_corner[j].x) / 2.0 - centre.x;
        const double my = (m_corner[i].y + m_corner[j].y) / 2.0 - centre.y;
        field.row(s) << tx, ty, tx * my - ty * mx;
        sides(s, 3 * i) -= 1.0 / length;
        sides(s, 3 * j) += 1.0 / length;
        for (int n : {i, j}) {
            sides(s, 3 * n + 2) += 0.5 * tx;  // − t·β/2 with βx = −θy
            sides(s, 3 * n + 1) -= 0.5 * ty;  // and βy = θx
        }
        const double rx = m_corner[i].x - centre.x, ry = m_corner[i].y - centre.y;
        spread += rx * rx + ry * ry;
    }
    const Eigen::Matrix<double, 3, 9> strains = field.inverse() * sides;
    // ∫ γᵀγ dA over the triangle: the centroid's moments vanish, ∫(x² + y²) = A·Σ|r_i|²/12.
    const Eigen::Vector3d weights(m_area, m_area, m_area * spread / 12.0);
    k += m_shear * strains.transpose() * weights.asDiagonal() * strains;
    return k;
}

Eigen::Matrix3d MindlinElement::CornerMoments(const ElementVector& u) const {
    const Eigen::Vector3d m = -(m_elasticity * (m_bending * u));
    return m.replicate<1, 3>();
}

ElementVector MindlinElement::UniformLoad() const {
    ElementVector f = ElementVector::Zero();
    for (int a = 0; a < 3; ++a) f(3 * a) = m_area / 3.0;
    return f;
}

Eigen::Matrix<double, 6, 1> MindlinSideLoad(double dx, double dy, double p1, double p2) {
    const double length = std::hypot(dx, dy);
    Eigen::Matrix<double, 6, 1> f = Eigen::Matrix<double, 6, 1>::Zero();
    f(0) = length * (2.0 * p1 + p2) / 6.0;
    f(3) = length * (p1 + 2.0 * p2) / 6.0;
    return f;
}

}  // namespace qelt::fea
