// CContinuousBeam: the continuous beam ("C:LXLJS"): the solver's beam model (spans, end supports,
// load cases and loads) with the design settings, the section results and their stored keys.
//
// The results hold 2n + 1 records for n spans: support 0, mid-span 0, support 1, …, support n.
#pragma once

#include <memory>

#include "beam/SectionDesign.h"
#include "beam/SectionResult.h"
#include "beam/StirrupOption.h"
#include "host/VuskParam.h"
#include "mfc/base/Array.h"
#include "mfc/base/Object.h"
#include "mfc/base/String.h"
#include "sibling/GraphTrans.h"
#include "sibling/SteelBeam.h"
#include "win/WinTypes.h"

class CParamExchange;
class CStirrupCfg;

// The unit weight of the beam's concrete (kN/m³), for its self-weight.
const double kConcreteWeight = 25;
// The largest crack width allowed (mm).
const double kCrackLimit = 0.3;
// Bounds of the counts a store may give: a damaged store must not make the read build millions of
// spans or loads.
const int BEAM_MAX_SPANS = 100;
const int BEAM_MAX_LOADS_PER_KIND = 1000;
// The load boxes' range (kN, kN/m, kN·m): beyond it a report cannot print the forces.
const double BEAM_LOAD_LIMIT = 10000;

// Kinds of a report's section paragraph.
enum { SECTION_MID_SPAN = 0, SECTION_SUPPORT = 1 };

// The extremes of a span's envelope under the characteristic combination (every load factor 1:
// dead loads always, live loads where unfavourable), with their positions (m): what its crack
// width and deflection are checked for.
struct SpanServiceMoments {
    double dSagging, dSaggingAt;
    double dHogging, dHoggingAt;  // a magnitude
    double dMidHogging;           // the largest hogging moment of the middle part, a magnitude
    double dEndSagging[2], dEndHogging[2];  // at the left and the right end; hogging as a magnitude
};

// The design envelopes of a span, in the order SpanCombinations keeps them.
enum {
    COMBINATION_SAGGING = 0,
    COMBINATION_HOGGING = 1,
    COMBINATION_POSITIVE_SHEAR = 2,
    COMBINATION_NEGATIVE_SHEAR = 3,
    COMBINATION_ENVELOPES = 4
};

// Per design envelope and point of a span: 1 where the permanent-governed combination
// (1.35·G + 0.7·γQ·Q) gives the value, 0 where the page's factors do.
struct SpanCombinations {
    BYTE m_bPermanent[COMBINATION_ENVELOPES][BEAM_ENVELOPE_POINTS];
};

class CTransformCal;

class CContinuousBeam : public CSteelBeam, public CVuskParam {
    DECLARE_DYNAMIC(CContinuousBeam)

public:
    CContinuousBeam();
    ~CContinuousBeam() override;

    // A count out of its bounds, or naming elements the store does not hold, is told and refused
    // with the list it counts (ExchangeParams), which is read as far as it is stored. A store that
    // holds no beam yet (the command's first run) gives an empty beam.
    BOOL ReadParam(const CString& strPrefix) override;
    BOOL WriteParam(const CString& strPrefix) override;
    // 0, changing nothing, for an unstable beam; otherwise the analysis and the design of every
    // section (bars and stirrups), with the self-weight as an extra dead case while they run when
    // m_CalBeamWeightCheck is set, then the serviceability checks, and 1. 0 with no results when
    // the analysis refuses the beam (a load off its span); 0 with the results and a message naming
    // them when a section is left without a bar or stirrup scheme.
    int Calculate() override;
    // With m_CalBeamWeightCheck set, appends the self-weight (kConcreteWeight) of every span as a
    // dead case and returns its index; -1 otherwise. The current case stays.
    int AddSelfWeightCase();
    // Removes the case AddSelfWeightCase returned (nothing for -1); the current case stays.
    void RemoveSelfWeightCase(int nCase);
    // The first span holding a load that lies off it (a position beyond the span, a trapezoid's ramp
    // beyond half of it), or -1.
    int FindSpanWithLoadOutside() const;
    void GetListData() override;
    // The warnings of the input check (ContinuousBeamWarnings.cpp), each a line of its prompt: spans
    // that are deep flexural members, and moment adjustment factors that reduce a support by more
    // than 25 % or a span below 1.02·M0 − (Ml + Mr)/2 (an analysis of the beam decides the latter).
    void FindDesignWarnings(CStringArray& arrWarnings);
    // TRUE for a span of l/h below 5, which is a deep flexural member (a cantilever is none).
    static BOOL IsDeepFlexural(double dLength, double dHeight);
    static const char* const kDeepSpanWarning;
    // Ec of the concrete and the spans' inertias from their sections, as the analysis takes them.
    void SetSectionStiffness();
    // The largest moment (kN·m) of span i simply supported under the design combinations (the dead
    // cases always, together at 1.0 where they relieve it, live ones where they add): its M0.
    double GetSimplySupportedMoment(int i) const;
    // The design envelopes of both basic combinations of GB 50009-2001 3.2.3, the larger magnitude
    // at every point (ContinuousBeamCombinations.cpp): the page's factors and 1.35·G + 0.7·γQ·Q.
    // FALSE, with no combinations kept, when the analysis refuses the beam.
    BOOL AnalyseDesignCombinations();
    // The factors of the permanent-governed combination: 1.35 and 0.7·γQ.
    void GetPermanentFactors(double& dDead, double& dLive) const;
    // "1.20恒+1.40活": the page's combination, or (bPermanent) the permanent-governed one, of the
    // load cases dwCases (bit c for case c + 1): "1.20恒" where none of them is a live case.
    CString GetCombinationName(BOOL bPermanent, DWORD dwCases) const;
    // "1+2+4": the load cases of a set (bit c for case c + 1) among the first nCases.
    static CString GetCaseListText(DWORD dwCases, int nCases);
    // TRUE when the permanent-governed combination gives span i's design envelope nEnvelope
    // (COMBINATION_…) at point nPoint; FALSE before a calculation of this run.
    BOOL IsPermanentGoverning(int i, int nEnvelope, int nPoint) const;
    // The design envelope (COMBINATION_…) of the governing shear at a span's point: the negative one
    // where its magnitude is the larger, else the positive one.
    static int GoverningShearEnvelope(const CSteelSpan& span, int nPoint);
    // Sizes the design arrays anew and designs every section; the results take the stirrup grade.
    void DesignSections();
    // The results of supports and mid-spans from the envelopes of the last analysis, the support
    // moments × m_TipModulus and the mid-span ones × m_MidModulus.
    void DesignSpans();
    // Designs support k (0 … n) from the envelopes into its slot and appends its record.
    void DesignSupport(int nSupport);
    // Designs the section of record r (GetRecordSection, its least ratio on GetRecordMinimumSection)
    // for the sagging M1 and hogging M2 (kN·m) into the slot.
    void DesignSection(int r, double M1, double M2, SectionDesign*& pSlot);
    // Designs the stirrups of span i into its slot, for the sections of AddShearSections at the h0 of
    // its bars (GetShearDepth); pointLoads: the beam analysed under its forces alone.
    void DesignStirrups(int i, const CSteelBeam& pointLoads);
    // The detailing bounds of span i's stirrups, which the page holds composed ones to: the largest
    // spacing of table 10.2.10 for the span's governing shear and the least diameter of 10.2.11 (mm).
    void GetStirrupBounds(int i, int& nMaxSpacing, int& nMinDiameter) const;
    // 10.2.11 where a section of span i (its mid-span or a support) has compression bars by
    // calculation: the stirrups' largest spacing 15d of the thinnest of those bars (10d for a row
    // of more than five thicker than 18 mm) and 400 at most, their least diameter a quarter of the
    // thickest, into cfg; nothing without such bars.
    void HoldStirrupsToCompressionBars(int i, CStirrupCfg& cfg) const;
    // Makes pointLoads the beam with its forces alone (every other load left out) and analyses it.
    void AnalysePointLoads(CSteelBeam& pointLoads) const;
    // The sections span i's stirrups are checked at by 7.5.4's formula for concentrated loads
    // (ContinuousBeamShear.cpp): each end and the end side of each force, under the arrangement of
    // live cases and the combination that needs most among those whose forces give 75 % or more of
    // the support's shear; λ = a/h0 from the force's distance a to the end.
    void AddShearSections(int i, double h0, const CSteelBeam& pointLoads, CStirrupCfg& cfg) const;
    // The section (mm) record r is designed and checked with: a mid-span's that of its span, a
    // support's the less favourable of the spans meeting there (the smaller width and height).
    BOOL GetRecordSection(int r, double& b, double& h) const;
    // The spans a record lies in: a mid-span's own span twice, a support's the spans meeting there
    // (an end support's its span twice); FALSE for no such record.
    BOOL GetRecordSpans(int r, const CSteelSpan*& pLeft, const CSteelSpan*& pRight) const;
    // The gross area b·h (mm²) that 9.5.1's least ratio of record r's bars applies to: a mid-span's
    // its span's, a support's the larger of the spans meeting there, into which its bars run.
    double GetRecordMinimumSection(int r) const;
    // The as (mm) of a face's bars: the typed one, or more where their first row needs it to keep
    // 9.2.1's cover.
    double GetBarsAs(const CBarScheme& bars) const;
    // The h0 (mm) of a section h deep with these tension bars: h − as (GetBarsAs) for one row; with
    // two, the bars' centroid kSecondRowOffset further in, as the flexural design takes it, or its
    // real place where that lies further in.
    double GetEffectiveDepth(double h, const CBarScheme& tension) const;
    // The h0 (mm) of span i's stirrups: the least of its tension bars' (mid-span bottom, the top
    // bars of its supports); h − as before its bars are chosen.
    double GetShearDepth(int i) const;
    // TRUE for a span with a free end (a cantilever), and for a support that is a free end.
    BOOL IsCantileverSpan(int i) const;
    BOOL IsFreeEnd(int nSupport) const;
    // The characteristic sagging and hogging moments (kN·m, magnitudes) at record r; 0 before a
    // calculation.
    void GetRecordServiceMoments(int r, double& dSagging, double& dHogging) const;
    // TRUE when record r holds the bars its serviceability check needs (both sides, and for a
    // cantilever's mid-span also its root's).
    BOOL HasServiceBars(int r) const;
    // The crack width (mm) of record r with its bars: the larger of the sagging moment on the
    // bottom bars and the hogging one on the top bars, a support's on the section of each span
    // meeting there; into the record; 0 without the bars.
    double CalcRecordCrack(int r);
    // The deflection (m) of span i with the long-term stiffness of its governing section (a
    // cantilever's root) under the live arrangement unfavourable for it, into its mid-span record; 0
    // without the bars. The self-weight counts while its case is in the beam (CheckServiceability).
    double CalcSpanDeflection(int i);
    // The calculator of span i's governing section (its long-term stiffness B); null without the bars.
    std::unique_ptr<CTransformCal> MakeDeflectionCal(int i);
    // Analyses the beam with every span at its long-term stiffness B (a span without its bars at its
    // Ec·I) and every case with factor 1, for the end rotations of the deflections.
    BOOL AnalyseLongTermStiffness();
    // Crack widths of every record and deflections of every span; nothing before an analysis of
    // this run.
    void CheckServiceability();
    // The deflection limit of span i: l0 (m; twice the length of a cantilever) and the divisor of
    // l0/divisor (200 below 7 m, 250 up to 9 m, 300 beyond).
    void GetDeflectionLimit(int i, double& l0, int& nDivisor) const;
    // TRUE when span i's deflection, and record r's crack width, keep within their limits.
    BOOL IsDeflectionWithinLimit(int i) const;
    BOOL IsCrackWithinLimit(int r) const;
    // The sections without a bar or stirrup scheme ("1跨中下钢筋、2支座上钢筋"); empty when every
    // section is designed.
    CString FindUndesignedSections() const;
    // The characteristic moment (kN·m, a magnitude) that governs span i's deflection: the
    // hogging one (TRUE) when it is the larger and lies in the middle third or no sagging moment
    // exists, otherwise the sagging one (FALSE). 0 and FALSE before a calculation.
    BOOL GetServiceMoment(int i, double& dMoment) const;
    // The largest sagging moment anywhere on the span, with the load cases that give it and its
    // position (m): the mid-span section's moment.
    static CalValue GetSpanSagging(const CSteelSpan& span, double& dPos);
    void InitDefaultParam() override;
    int BuildWordS() override;
    int BuildWordC() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo) override;

    CString m_strConLevel;     // concrete grade
    CString m_strMainReinLv;   // main-bar grade
    CString m_strHoopReinLv;   // stirrup grade
    double m_ProtectAs;        // as: bar centroid to the near face (mm)
    double m_MidModulus;       // factor on the mid-span design moments
    double m_TipModulus;       // factor on the support design moments
    int m_CrackCheck;
    double m_dCrackLimit;      // not stored
    int m_DeformCheck;         // not stored
    int m_IntensionCheck;      // 1: the main bars' strength is m_StlIntension, not the grade's
    double m_StlIntension;     // N/mm²
    int m_CalBeamWeightCheck;  // 1: the self-weight (25 kN/m³) is an extra dead case in the calculation
    PtrVector<SectionDesign*> m_MidDesignArr;  // per span; made by a calculation of this run
    PtrVector<SectionDesign*> m_TipDesignArr;  // per support
    PtrVector<StirrupOptionSet*> m_StirrupSetArr;  // per span
    CArray<SectionResult, SectionResult&> m_ResultArr;
    CArray<SpanServiceMoments, SpanServiceMoments&> m_ServiceArr;  // per span; made by a calculation of this run
    CArray<SpanCombinations, SpanCombinations&> m_CombinationArr;  // per span; made by a calculation of this run
    int m_nSelSpan;            // span highlighted by the input picture; -1 none

    // Pictures (ContinuousBeamPicture.cpp), drawn into m_Graph's back buffer; nothing happens while
    // it has none. Sizes are in world units, about a tenth of a pixel.
    // Gives m_Graph a back buffer of the picture control's size shown in it, unless it has one
    // already: a page's own buffer stays, another window's (a page since destroyed, as the input
    // check's passing input page) is replaced. FALSE without the control.
    BOOL AttachPicture(CWnd* pPicture);
    // The beam with its supports, fitted to the buffer (white for a report, black otherwise); the
    // page's picture adds both envelopes. Sets the scales and m_ptOrigin.
    void DrawBeam(int bReport);
    // The input page's picture: the beam with the span m_nSelSpan yellow and the current case's loads.
    void DrawInputBeam();
    void DrawInnerSupport(const CFloatPoint& P);
    void DrawPinSupport(const CFloatPoint& P);
    void DrawLeftSupport(const CFloatPoint& P);
    void DrawRightSupport(const CFloatPoint& P);
    void DrawMomentEnvelope(const CFloatPoint& origin);  // sagging below the axis, in green
    void DrawShearEnvelope(const CFloatPoint& origin);   // positive above the axis, in yellow
    void DrawBeamLoads(const CFloatPoint& origin);       // the current case's loads of every span
    void DrawSpanLoads(const CFloatPoint& S, const CSteelSpan* pSpan);
    void DrawDimensions();  // span lengths and sections from m_ptOrigin

    // Report rows (ContinuousBeamReport.cpp).
    void WriteLoadCases(CWordObject& word);
    void WriteSections(CWordObject& word);
    // nKind SECTION_SUPPORT: support i; SECTION_MID_SPAN: the middle of span i.
    void WriteSectionPara(int i, int nKind, CWordObject& word);
    void WriteSectionForces(int i, int nKind, CWordObject& word);
    // The top and bottom bars of record k.
    void WriteSectionBars(const SectionDesign* pDesign, int k, CWordObject& word);
    void WriteBarsLine(LPCTSTR lpszLabel, int k, BOOL bTop, CWordObject& word);
    // Where a face's bars of record k lie: their centroid (mm) from that face, the first row at the
    // as of the design they were taken from (a stored record's: the section's design's, the bars'
    // own least without one).
    double GetBarsCentroid(int k, BOOL bTop);
    // Record k's bars as they lie (bars the engineer chose on the result page included) under the
    // design's moments: a row for each face that fails 7.2.1/7.2.5, x past ξb h0 or less carried
    // than its moment; nothing where both faces hold.
    void WriteFlexureCheck(const SectionDesign& design, int k, CWordObject& word);

    CgraphTrans m_Graph;
    double m_dScaleX;       // world units per metre of beam
    double m_dScaleY;       // per kN·m of moment, or per kN/m of load
    double m_dScaleV;       // per kN of shear
    CFloatPoint m_ptOrigin;  // the beam's left end in the last beam picture

private:
    void DrawLabel(const CFloatPoint& point, LPCTSTR lpszFormat, double dValue);
    void DrawHinge(const CFloatPoint& centre);
    void DrawHatchedBase(const CFloatPoint& G, double dAlong, double dAway);
    void DrawLink(const CFloatPoint& P, double dDirection, double dBaseAlong);
    CFloatRect FitWorld(double dMargin, int nBorder);
    BOOL FitBeamLength(const CFloatRect& world);
    void DrawSpansAndSupports(const CFloatPoint& origin, int nSelected);
    void DrawEnvelope(const CFloatPoint& origin, BOOL bShear);
    void DrawLoadArrow(const CFloatPoint& S, double dOffset, double dHeight);
    void WritePicture(CWordObject& word);
    void WriteGeometryPicture(CWordObject& word);
    void WriteForceSection(CWordObject& word);
    void WriteServiceability(int i, CWordObject& word);
    void WriteCrack(int r, CWordObject& word);
    void WriteStirrups(int i, CWordObject& word);
    void WriteStirrupSection(int i, const StirrupOptionSet& set, CWordObject& word);

    void ExchangeSettings(CParamExchange& px);
    // Every stored key in its order; reading builds the spans, loads, cases and results anew, each
    // list as far as its elements are stored (a count refused stays in the store, refusing the run).
    void ExchangeParams(CParamExchange& px, const CString& strPrefix);
    void ExchangeSpan(CParamExchange& px, const CString& strPrefix, int i, CSteelSpan& span);
    void ExchangeResult(CParamExchange& px, int r, SectionResult& result);
    SectionResult& AddResult(const SectionDesign& design);
};
