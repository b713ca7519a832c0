// Crack width and deflection of a continuous-beam span.
#include "beam/TransformCal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/ContinuousBeam.h"
#include "beam/DesignGrade.h"
#include "beam/ReportAssert.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "sibling/SteelSpanLoad.h"

CTransformCal::CTransformCal(const CSteelSpan* pSpan, double b, double h, double h0, double M, double As,
                             double AsPrime, CContinuousBeam* pBeam)
    : m_dBs(0),
      m_dTheta(2),
      m_dB(0),
      m_dSigmaSk(0),
      m_dRhoTe(0),
      m_dPsi(0),
      m_dAlphaE(0),
      m_dRho(0),
      m_pSpan(pSpan),
      m_pBeam(pBeam),
      m_dWidth(0),
      m_dHeight(0),
      m_dH0(0),
      m_dAs(As),
      m_dAsPrime(AsPrime),
      m_dFtk(0),
      m_dEc(0),
      m_dEs(0),
      m_dMk(M),
      m_dLength(0) {
    SetSection(b, h, h0);
    CalcStiffness();
}

void CTransformCal::SetSection(double b, double h, double h0) {
    if (!m_pSpan) {
        ReportAssert("TransformCal", 240);
        return;
    }
    m_dWidth = b;
    m_dHeight = h;
    m_dH0 = h0;
    m_dLength = m_pSpan->m_dSpanLen;
    m_dMk = std::fabs(m_dMk) * 1e6;
    m_dFtk = CQeltConcrete::GetFtk(m_pBeam->m_strConLevel);
    m_dEc = CQeltConcrete::GetEc(m_pBeam->m_strConLevel);
    m_dEs = CQeltSteelBar::GetEs(DesignGrade(m_pBeam->m_strMainReinLv));
}

void CTransformCal::CalcStiffness() {
    m_dSigmaSk = m_dMk / (0.87 * m_dH0 * m_dAs);
    m_dRhoTe = std::max(m_dAs / (0.5 * m_dWidth * m_dHeight), 0.01);
    m_dPsi = m_dSigmaSk > 0 ? 1.1 - 0.65 * m_dFtk / (m_dRhoTe * m_dSigmaSk) : 0.2;
    m_dPsi = std::min(std::max(m_dPsi, 0.2), 1.0);
    m_dAlphaE = m_dEs / m_dEc;
    m_dRho = m_dAs / (m_dWidth * m_dH0);
    m_dBs = m_dEs * m_dAs * m_dH0 * m_dH0 / (1.15 * m_dPsi + 0.2 + 6 * m_dAlphaE * m_dRho);
    // θ = 2.0 − 0.4 ρ′/ρ (2.0 without compression bars, 1.6 from ρ′ = ρ on). The quasi-permanent
    // moment is taken as the characteristic one (ψq = 1 for every live case: the beam records no
    // quasi-permanent factor), so that B = Mk/(Mq(θ − 1) + Mk)·Bs = Bs/θ.
    m_dTheta = 2.0 - 0.4 * std::min(m_dAsPrime / m_dAs, 1.0);
    m_dB = m_dBs / m_dTheta;
}

double CTransformCal::CalcCrackWidth(double deq, double c) const {
    const double dCover = std::min(std::max(c, 20.0), 65.0);
    return 2.1 * m_dPsi * m_dSigmaSk / m_dEs * (1.9 * dCover + 0.08 * deq / m_dRhoTe);
}

namespace {

// Deflection × EI at x0 of a span fixed at both ends under a unit force at a, and its derivative in
// a (the deflection under a unit clockwise moment at a).
double FixedSpanForce(double L, double x0, double a) {
    if (x0 > a) return FixedSpanForce(L, L - x0, L - a);
    return (L - a) * (L - a) * x0 * x0 * (3 * a * L - x0 * (2 * a + L)) / (6 * L * L * L);
}

double FixedSpanMoment(double L, double x0, double a) {
    if (x0 > a) return -FixedSpanMoment(L, L - x0, L - a);
    return x0 * x0 / (6 * L * L * L) *
           (-2 * (L - a) * (3 * a * L - x0 * (2 * a + L)) + (L - a) * (L - a) * (3 * L - 2 * x0));
}

// Deflection × EI at s of a cantilever fixed at 0 under a unit force at u (s and u measured from
// the root), and its derivative in u (the deflection under a unit moment at u turning from the root
// towards the free end).
double CantileverForce(double s, double u) {
    const double dNear = std::min(s, u), dFar = std::max(s, u);
    return dNear * dNear * (3 * dFar - dNear) / 6;
}

double CantileverMoment(double s, double u) { return u < s ? u * (2 * s - u) / 2 : s * s / 2; }

}  // namespace

double CTransformCal::UnitForceDeflection(int nMode, double x, double x0) const {
    const double L = m_dLength;
    if (nMode == DEFLECT_FREE_LEFT) return CantileverForce(L - x0, L - x);
    if (nMode == DEFLECT_FREE_RIGHT) return CantileverForce(x0, x);
    return FixedSpanForce(L, x0, x);
}

double CTransformCal::PartialLoadDeflection(int nMode, double q1, double q2, double a, double c, double x0) const {
    if (c <= 0) return 0;
    // The load times a piecewise cubic influence line: three Gauss points per piece are exact.
    auto integrate = [&](double xa, double xb) {
        static const double s_points[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)};
        static const double s_weights[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
        double dSum = 0;
        for (int k = 0; k < 3; ++k) {
            const double x = 0.5 * (xa + xb) + 0.5 * (xb - xa) * s_points[k];
            dSum += s_weights[k] * (q1 + (q2 - q1) * (x - a) / c) * UnitForceDeflection(nMode, x, x0);
        }
        return 0.5 * (xb - xa) * dSum;
    };
    if (a < x0 && x0 < a + c) return integrate(a, x0) + integrate(x0, a + c);
    return integrate(a, a + c);
}

double CTransformCal::LoadDeflection(int nMode, const CSteelSpanLoad& load, double x0) const {
    const double L = m_dLength;
    double dSum = 0;
    for (int j = 0; j < load.m_DisLoadArr.GetSize(); ++j) {
        const double q = load.m_DisLoadArr[j];
        dSum += PartialLoadDeflection(nMode, q, q, 0, L, x0);
    }
    for (int j = 0; j < load.m_CenLoadArr.GetSize(); ++j)
        dSum += load.m_CenLoadArr[j].m_dLoadValue * UnitForceDeflection(nMode, load.m_CenLoadArr[j].m_dPosA, x0);
    // Triangle: 0 at both ends, q at mid-span.
    for (int j = 0; j < load.m_TriLoadArr.GetSize(); ++j) {
        const double q = load.m_TriLoadArr[j];
        dSum += PartialLoadDeflection(nMode, 0, q, 0, L / 2, x0) + PartialLoadDeflection(nMode, q, 0, L / 2, L / 2, x0);
    }
    // Trapezoid: rising from 0 at each end to q over the length a, q between.
    for (int j = 0; j < load.m_TraLoadArr.GetSize(); ++j) {
        const double q = load.m_TraLoadArr[j].m_dLoadValue;
        const double a = load.m_TraLoadArr[j].m_dPosA;
        dSum += PartialLoadDeflection(nMode, 0, q, 0, a, x0) + PartialLoadDeflection(nMode, q, q, a, L - 2 * a, x0) +
                PartialLoadDeflection(nMode, q, 0, L - a, a, x0);
    }
    // Concentrated moments, clockwise positive: it turns a cantilever free at the right down and
    // one free at the left up.
    for (int j = 0; j < load.m_CenMomArr.GetSize(); ++j) {
        const double M0 = load.m_CenMomArr[j].m_dLoadValue;
        const double a = load.m_CenMomArr[j].m_dPosA;
        if (nMode == DEFLECT_FREE_LEFT)
            dSum += -M0 * CantileverMoment(L - x0, L - a);
        else if (nMode == DEFLECT_FREE_RIGHT)
            dSum += M0 * CantileverMoment(x0, a);
        else
            dSum += M0 * FixedSpanMoment(L, x0, a);
    }
    for (int j = 0; j < load.m_AnyLoadArr.GetSize(); ++j) {
        const AnyLoad& any = load.m_AnyLoadArr[j];
        dSum += PartialLoadDeflection(nMode, any.m_dLoadValue1, any.m_dLoadValue2, any.m_dPosA, any.m_dPosC, x0);
    }
    return dSum;
}

double CTransformCal::CaseDeflection(int nMode, int nCase, double x0) const {
    const double B = m_dB * 1e-9;  // kN·m²
    const double L = m_dLength;
    double f = 0;
    // The solver's end rotations (µrad) are of the beam as last analysed, this span at Ec·I: the
    // beam analysed with every span at its B gives them as they are (the factor is 1).
    if (nCase < m_pSpan->m_ForceValueArr.GetSize()) {
        const SteelCalForceValue& ends = m_pSpan->m_ForceValueArr[nCase];
        const double dAnalysed = m_dEc * m_pSpan->m_dSectIx0 * 1e12;
        // A span's end rotations move x0 by θl·x0·(1 − ξ)² + θr·(L − x0)·ξ², ξ = x0/L.
        const double xi = x0 / L;
        f = dAnalysed / m_dB * 1e-6 *
            (nMode == DEFLECT_FREE_LEFT    ? ends.m_dRotRight * (L - x0)
             : nMode == DEFLECT_FREE_RIGHT ? ends.m_dRotLeft * x0
                                           : ends.m_dRotLeft * x0 * (1 - xi) * (1 - xi) +
                                                 ends.m_dRotRight * (L - x0) * xi * xi);
    }
    // The case's loads on the span: every record of it, as the analysis takes them.
    for (int r = 0; r < m_pSpan->m_SpanLoadArr.GetSize(); ++r) {
        const CSteelSpanLoad& load = *m_pSpan->m_SpanLoadArr[r];
        if (load.m_nComIndex == nCase) f += LoadDeflection(nMode, load, x0) / B;
    }
    return f;
}

double CTransformCal::DeflectionAt(int nMode, double x0) const {
    double dDown = 0, dUp = 0;
    for (int c = 0; c < m_pBeam->GetComNum(); ++c) {
        const double f = CaseDeflection(nMode, c, x0);
        const BOOL bDead = m_pBeam->m_ComStyleArr[c] == BEAM_CASE_DEAD;
        dDown += bDead ? f : std::max(f, 0.0);
        dUp += bDead ? f : std::min(f, 0.0);
    }
    return std::fabs(dUp) > std::fabs(dDown) ? dUp : dDown;
}

double CTransformCal::CalcDeflection(int nMode, double* pdAt) const {
    // Points equally spaced along the member: a span's between its ends, a cantilever's from its
    // support to its free end (the load on the back span lifts it while its own bends it down, so
    // its largest may lie inside it).
    const int nDivisions = kDeflectionPoints + 1;
    const int kFirst = nMode == DEFLECT_FREE_LEFT ? 0 : 1;
    const int kLast = nMode == DEFLECT_FREE_RIGHT ? nDivisions : nDivisions - 1;
    const double dStep = m_dLength / nDivisions;
    double dGoverning = 0, dAt = 0;
    int kGoverning = -1;
    std::vector<double> values(nDivisions + 1, 0.0);
    for (int k = kFirst; k <= kLast; ++k) {
        values[k] = DeflectionAt(nMode, k * dStep);
        if (std::fabs(values[k]) > std::fabs(dGoverning)) {
            dGoverning = values[k];
            dAt = k * dStep;
            kGoverning = k;
        }
    }
    // Between the points, the vertex of the parabola through the largest and its neighbours.
    if (kGoverning > kFirst && kGoverning < kLast) {
        const double f0 = std::fabs(values[kGoverning - 1]), f1 = std::fabs(dGoverning),
                     f2 = std::fabs(values[kGoverning + 1]);
        const double dCurvature = f0 - 2 * f1 + f2;
        if (dCurvature < 0) {
            const double x = (kGoverning + 0.5 * (f0 - f2) / dCurvature) * dStep;
            const double f = DeflectionAt(nMode, x);
            if (std::fabs(f) > std::fabs(dGoverning)) {
                dGoverning = f;
                dAt = x;
            }
        }
    }
    if (pdAt) *pdAt = dAt;
    return dGoverning;
}
