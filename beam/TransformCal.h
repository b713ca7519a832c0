// CTransformCal: the serviceability of one section of a continuous-beam span under its
// characteristic moment: the crack width of its tension bars and, for the span, the deflection (the
// largest along the span or the cantilever) with the long-term stiffness,
// load cases with factor 1. The section is rectangular, with the h0 of its tension bars.
#pragma once

#include "sibling/SteelBeam.h"
#include "sibling/SteelSpan.h"
#include "sibling/SteelSpanLoad.h"

class CContinuousBeam;

// Where the deflection is taken.
enum {
    DEFLECT_FREE_LEFT = 0,   // a cantilever whose free end is its left end
    DEFLECT_FREE_RIGHT = 1,  // a cantilever whose free end is its right end
    DEFLECT_MID_SPAN = 2,    // every other span
};

class CTransformCal {
public:
    // b, h and h0 of the section (mm); M in kN·m (either sign); As the tension bars and AsPrime the
    // compression bars (mm²).
    CTransformCal(const CSteelSpan* pSpan, double b, double h, double h0, double M, double As, double AsPrime,
                  CContinuousBeam* pBeam);
    virtual ~CTransformCal() = default;

    // Maximum crack width (mm) for the equivalent bar diameter deq and the cover c of the outer
    // tension bars (mm, taken within 20 … 65).
    double CalcCrackWidth(double deq, double c) const;
    // The largest deflection (m, downwards positive) with the long-term stiffness B under the
    // arrangement unfavourable for it: every dead case, and each live case (its loads on the span and
    // the end rotations it gives) where it adds to the deflection in the direction checked; the
    // larger of the downward and the upward one, the largest along the span or the cantilever;
    // pdAt, unless null, receives where it lies (m from the left end). The beam's self-weight
    // counts when it is one of the beam's cases.
    double CalcDeflection(int nMode, double* pdAt = nullptr) const;

    double m_dBs;     // short-term stiffness (N·mm²)
    double m_dTheta;  // the long-term factor θ
    double m_dB;      // long-term stiffness (N·mm²)
    double m_dSigmaSk, m_dRhoTe, m_dPsi, m_dAlphaE, m_dRho;

private:
    void SetSection(double b, double h, double h0);
    void CalcStiffness();
    // Points between a member's ends (equally spaced) where its deflection is checked, and a
    // cantilever's free end.
    static const int kDeflectionPoints = 199;

    // Deflection × B at x0 (m from the left end) under a unit force at x.
    double UnitForceDeflection(int nMode, double x, double x0) const;
    // Deflection × B at the checked point of a load q1 at a rising linearly to q2 at a + c.
    double PartialLoadDeflection(int nMode, double q1, double q2, double a, double c, double x0) const;
    // Deflection × B at the checked point of one case's loads on the span, with the span's ends held.
    double LoadDeflection(int nMode, const CSteelSpanLoad& load, double x0) const;
    // Deflection (m) at the checked point of case nCase on its own: its loads and its end rotations.
    double CaseDeflection(int nMode, int nCase, double x0) const;
    // Deflection (m) at x0 under the arrangement unfavourable there: the larger of the downward and
    // the upward one.
    double DeflectionAt(int nMode, double x0) const;

    const CSteelSpan* m_pSpan;
    CContinuousBeam* m_pBeam;
    double m_dWidth, m_dHeight, m_dH0;
    double m_dAs, m_dAsPrime;
    double m_dFtk, m_dEc, m_dEs;
    double m_dMk;
    double m_dLength;
};
