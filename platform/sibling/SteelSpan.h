// CSteelSpan: one span of the continuous beam: its length, section, loads per load case and the
// results of the last analysis (CSteelBeam::CalBeamStruct).
//
// Envelopes hold 601 points, point i at x = i·L/600, each with its value and the set of load
// cases that gives it (CalValue); where a concentrated load lies between two points, the analysis
// moves the nearer one onto it, so that the forces under the load are read (m_MovedPoints). Moments are sagging positive; shears are positive when the forces
// left of the section push up (V = dM/dx). At a section with a concentrated load the envelope takes
// the worse side. An envelope value is 0 with an empty case set where no combination reaches that
// sign.
#pragma once

#include <utility>
#include <vector>

#include "mfc/base/Array.h"
#include "mfc/base/TypedPtrArray.h"
#include "sibling/BeamRecords.h"
#include "sibling/SpanShapes.h"
#include "sibling/SteelSpanLoad.h"

class CSteelSpan {
public:
    CSteelSpan();
    virtual ~CSteelSpan();
    CSteelSpan(const CSteelSpan&) = delete;
    // Takes the source's length, inertia, results, envelopes, loads and end forces; the section's
    // width and height stay the target's.
    CSteelSpan& operator=(const CSteelSpan& other);

    int IsEmpty() const { return m_dSpanLen < 0; }
    int IsEmptyEnvelop() const { return m_PosMomEnv == nullptr; }

    // Frees the loads, the envelopes and the results; length and section stay.
    void Reset();
    // Six envelopes of 601 zero points with empty case sets (made when missing).
    void ReSetEnvelop();

    // The loads of the current case (the beam keeps m_nCurCom in step with its own), or null.
    CSteelSpanLoad* GetCurComLoad() const;
    // Load operations on the current case's loads, which are made when missing. The value's type
    // must match the kind: a double for kinds 2 and 3, a NormalLoad for 0, 1 and 4, an AnyLoad for
    // 5. FALSE, changing nothing, for a mismatch or an index out of range.
    BOOL AddSpanLoad(int nKind, double value);
    BOOL AddSpanLoad(int nKind, const NormalLoad& value);
    BOOL AddSpanLoad(int nKind, const AnyLoad& value);
    BOOL InsertSpanLoad(int nKind, int nIndex, double value);  // before nIndex; nIndex = count appends
    BOOL InsertSpanLoad(int nKind, int nIndex, const NormalLoad& value);
    BOOL InsertSpanLoad(int nKind, int nIndex, const AnyLoad& value);
    BOOL DelSpanLoad(int nKind, int nIndex);

    // Extremes of the envelopes with their positions (m from the left end); leftmost on a tie, all 0
    // before the first analysis.
    void GetMaxPosMoment(double& dMoment, double& dPos) const;  // largest sagging moment
    void GetMaxNegMoment(double& dMoment, double& dPos) const;  // largest hogging moment, as a magnitude
    // Over the middle third L/3 .. 2L/3; the hogging one negative, as the envelope holds it.
    void GetCenMaxPosMom(double& dMoment, double& dPos) const;
    void GetCenMaxPosMom(CalValue& value, double& dPos) const;
    void GetCenMaxNegMom(double& dMoment, double& dPos) const;
    void GetCenMaxNegMom(CalValue& value, double& dPos) const;
    // The governing shear and moment: the larger magnitude of the two envelopes, as a magnitude; the
    // positive envelope on a tie.
    void GetMaxShear(double& dShear, double& dPos) const;
    void GetMaxShear(CalValue& value, double& dPos) const;
    void GetMaxMoment(double& dMoment, double& dPos) const;

    // The shear (kN, V = dM/dx) of load case c with factor 1 just left of x (bRightOfX FALSE) or
    // just right of it (m from the left end), from the case's end forces of the last analysis and
    // every load record of the case on the span; 0 for a case the last analysis did not hold.
    double GetCaseShear(int c, double x, BOOL bRightOfX) const;
    // The moments (kN·m) of load case c with factor 1 at the 601 points of the span taken as simply
    // supported, from every load record of the case on the span (the loads' own M0).
    void GetCaseSimpleMoments(int c, double moments[BEAM_ENVELOPE_POINTS]) const;

    // The position of point i (m from the left end): i·L/600, or the place of the concentrated load the
    // last analysis moved it onto.
    double PointPosition(int i) const;
    // The point at x (m): the one moved onto x, else the nearest.
    int PointAt(double x) const;

    // Envelope values at point i (0 .. 600); 0 before the first analysis.
    double getPosMoment(int i) const { return EnvelopeValue(m_PosMomEnv, i); }
    double getNegMoment(int i) const { return EnvelopeValue(m_NegMomEnv, i); }
    double getPosShear(int i) const { return EnvelopeValue(m_PosShearEnv, i); }
    double getNegShear(int i) const { return EnvelopeValue(m_NegShearEnv, i); }

    int m_nCurCom;          // the load case that the load operations act on
    double m_dSpanLen;      // L (m); negative marks an empty span
    double m_dSectIx0;      // moment of inertia (m⁴)
    double m_dSecWidth;     // b (mm)
    double m_dSecHeight;    // h (mm)
    // Owned; the load operations keep one record per case, the analysis takes every record of a case.
    CTypedPtrArray<CPtrArray, CSteelSpanLoad*> m_SpanLoadArr;
    double m_dReserved[10];  // kept for the records' layout; this solver leaves them 0
    double m_dRotLeft;   // end rotations of all cases with factor 1, in micro-radians: the left end
    double m_dRotRight;  // clockwise positive, the right end counter-clockwise (both > 0 when sagging)
    CalValue* m_PosMomEnv;    // largest sagging moment (>= 0)
    CalValue* m_NegMomEnv;    // largest hogging moment (<= 0)
    CalValue* m_PosShearEnv;  // largest positive shear (>= 0)
    CalValue* m_NegShearEnv;  // largest negative shear (<= 0)
    CalValue* m_ReservedEnv1;  // kept for the records' layout; zero points
    CalValue* m_ReservedEnv2;
    CArray<SteelCalForceValue, SteelCalForceValue&> m_ForceValueArr;  // end forces, one per case
    // The points the last analysis moved onto concentrated loads between points, with their places (m),
    // by point.
    std::vector<std::pair<int, double>> m_MovedPoints;

private:
    double EnvelopeValue(const CalValue* envelope, int i) const;
    // The shapes of every load record of case c (sibling/SpanShapes.h).
    void CaseShapes(int c, std::vector<qelt::sibling::SpanShape>& shapes) const;
    BOOL AddLoadAt(int nKind, int nIndex, const double* scalar, const NormalLoad* normal, const AnyLoad* any);
    CSteelSpanLoad* CurComLoadMade();
};
