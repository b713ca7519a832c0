// CBeamStairParam: the beam stair ("C:LSHLTJS"): a stepped slab spanning across the stair between
// two inclined stair beams, which may carry an upper and a lower platform (shapes A to D) and have
// one of four end restraints. It holds the input of the pages, the loads, forces and required
// areas of the calculation, the candidate schemes of each bar and the seven chosen schemes, and
// writes both reports and the list entry.
//
// Lengths are in mm, surface loads in kN/m², line loads in kN/m (= N/mm); moments of the slab strip
// and at the supports in N·mm, the stair beam's mid-span moment in kN·m, the shear in N.
#pragma once

#include "bending/SectionRules.h"
#include "host/VuskParam.h"
#include "mfc/base/String.h"
#include "stair/StairBeamModel.h"
#include "stair/StairLimitField.h"
#include "stair/StairSlabCase.h"

class CParamExchange;

// The loads of one calculation (kN/m, kN/m²) and the geometry they come from (mm).
struct BeamStairLoads {
    double dCos = 0;  // cosα of the flight
    double L = 0;     // span of the stair beam l1 + l2 + l3
    double ln = 0;    // clear span of the slab w − 2·b3
    double ht = 0;    // mean vertical slab thickness
    double gk1 = 0, qk1 = 0, p1 = 0;  // one tread strip
    double gk2 = 0, qk2 = 0, p2 = 0;  // stair beam along the flight, per horizontal length
    double g3 = 0, p3 = 0;            // platform slab, kN/m²
    double gk4 = 0, qk4 = 0, p4 = 0;  // stair beam along the platforms
};

// The larger of 1.35·gk + 0.7·γQ·qk and γG·gk + γQ·qk (the second on a tie).
double BeamStairDesignLoad(double dGk, double dQk, double dRg, double dRq);

// The stair beam's serviceability figures with scheme 1; without bars (A1 = 0) or without load
// nothing beyond A1 is worked out and both checks fail.
struct BeamStairBeamCheck {
    BOOL bValid = FALSE;
    double dA1 = 0;         // mm²
    double dBarsAs = 0;     // the bars' as: their face's, or more where they need it for their cover, mm
    double dH0 = 0;         // h3 − dBarsAs, mm
    double dSigmaSk = 0;    // N/mm²
    double dRhoTeRaw = 0;   // A1/(0.5·b3·h3)
    double dRhoTe = 0;      // at least 0.01
    double dPsiRaw = 0, dPsi = 0;
    double dAlphaE = 0;
    double dRho = 0;
    double dBs = 0, dB = 0; // N·mm²
    double dCover = 0;      // c of the crack width, the bars' as − d/2 within 20 … 65 mm
    double dNuI = 0;        // νi of the bars' surface: 0.7 plain, 1.0 ribbed
    double dDeq = 0;        // d/νi, mm
    double dWmax = 0;       // mm
};

// The tread's design under Mmax1 with its bars at as (GB 50010-2002 7.2.1, the tread's HPB235 bars): the
// strip bw × hs at h0 = hs, and the tread's own rectangle b × ht at h0 = ht − as/cosα, the section its
// bars are held to; the area is the larger of the two and 9.5.1's least on b·ht.
struct BeamStairTreadDesign {
    qelt::bending::Design strip;
    qelt::bending::Design rectangle;
    double dRectangleH0 = 0;             // mm
    BOOL bRectangleGoverns = FALSE;      // the rectangle needs more than the strip
    double dAs = 0;                      // the area of the bars, mm²
};

// One bar scheme: the diameter (mm) and the number of bars, or the spacing (mm) for slab bars and
// stirrups.
struct BarScheme {
    int Dia;
    int Int;
};

// The faces of the stair beam's longitudinal bars: ① at mid-span, ② over the upper end, ⑤ over the
// lower end.
enum { BEAM_FACE_SPAN = 0, BEAM_FACE_UPPER = 1, BEAM_FACE_LOWER = 2 };

// Stair shapes by their platforms.
enum {
    BEAM_STAIR_A = 0,  // flight only
    BEAM_STAIR_B = 1,  // flight and lower platform l3
    BEAM_STAIR_C = 2,  // upper platform l2 and flight
    BEAM_STAIR_D = 3   // both platforms
};

// The names of the shapes and of the end restraints on the input page.
extern const char* const g_szBeamStairShapeNames[4];
extern const char* const g_szBeamStairRestraintNames[4];

// The slide of a shape ("BEAMSTAIRA_X" …); a shape outside 0 to 3 gives shape A's.
CString BeamStairSlideName(int nShape, LPCTSTR lpszSuffix);

class CBeamStairParam;

using BeamStairLimitField = StairLimitField<CBeamStairParam>;
extern const BeamStairLimitField g_BeamStairLimits[10];

class CBeamStairParam : public CVuskParam {
    DECLARE_DYNAMIC(CBeamStairParam)

public:
    enum { MaxSchemes = 50 };

    CBeamStairParam();
    ~CBeamStairParam() override;

    BOOL ReadParam(const CString& strPrefix) override;
    BOOL WriteParam(const CString& strPrefix) override;
    int Calculate() override;
    int BuildWordS() override;
    int BuildWordC() override;
    void GetListData() override;
    void InitDefaultParam() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo) override;
    // The resource handle current at the call: the module's own during a command.
    virtual HINSTANCE GetResHandle();

    // Whether every limit field lies within its range (framework/StoredRule.h); stored values beyond
    // them are neither calculated nor reported.
    BOOL LimitsHold() const;

    // Loads, slab moment, stair-beam forces, mid-span bars (unless bSkipMidSteel) and the stair beam's
    // serviceability checks.
    void CalBeamForces(int bSkipMidSteel);
    // l1, ht, the strip's permanent load and the material values of the grades.
    void SetStripAndMaterials();
    // The stair beam's stiffness with scheme 1, its mid-span deflection and both verdicts
    // (XLSteelAsReal, XLKZHWY, bPassed, m_bBeamCrackOK).
    void CheckStairBeam();
    // The stair beam's largest span moment (kN·m) for the flight load q1 and the platform load q2
    // (kN/m); 0 for a shape or restraint out of range.
    double CalSpanMoment(double q1, double q2) const;

    void CalMidSteel();
    void CalSupportSteel();
    void CalShearSteel();
    void MakeMidSchemes();
    void MakeSupportSchemes(int nSide);
    void MakeStirrupSchemes();

    void CalSlabSteel();
    void MakeSlabSchemes();
    int CalSlabCrackWidth(CWordObject* pReport);
    int CalSlabFlexibility(CWordObject* pReport);
    // The slab strip of the serviceability checks with scheme 6.
    StairSlabCase GetSlabCase() const;

    // Width of one tread strip along the slope, b/cosα (mm), and its equivalent depth (h·cosα + t)/2.
    double TreadStripWidth() const;
    double TreadStripDepth() const;
    // The section of one tread, b·(h/2 + t/cosα) (mm²): the minimum ratio's section (9.5.1).
    double TreadArea() const;
    // The tread's design with its bars at dAs (mm).
    BeamStairTreadDesign DesignTread(double dAs) const;
    // Whether the tread's own section is over-reinforced under Mmax1 with its bars at their as (GB
    // 50010-2002 7.2.1, αs above αs,max of HPB235): the handbook's rectangle b·ht, ht = h/2 + t/cosα,
    // h0 = ht − as/cosα.
    BOOL IsTreadOverReinforced() const;
    // Area of scheme k (1 to 7): π/4·d²·n of a beam bar, π/2·d²/s of the stirrups, π/4·d²·bw/s of the
    // slab bars over one tread strip.
    double SchemeArea(int nScheme) const;
    // The area scheme k must provide, as SchemeArea gives it: As of bar ①, ②, ⑤ and ⑥, Asv/s of the
    // stirrups ③; 0 for ④ and ⑦, which follow ① and ⑥.
    double RequiredArea(int nScheme) const;
    // Whether scheme k provides less than its required area; whether any scheme does.
    BOOL IsSchemeShort(int nScheme) const;
    BOOL HasShortSchemes() const;
    // The as (mm) that bars of nDia need to keep the cover of 9.2.1 (environment class 一): the stair
    // beam's, max(d, a beam's c) + d/2; the tread's, max(d, a slab's c, the page's c) + d/2.
    double BeamNeededAs(int nDia) const;
    double TreadNeededAs(int nDia) const;
    // The as (mm) of a face's bars of nDia: the face's design as, or more where they need it.
    double BeamBarsAs(int nFace, int nDia) const;
    // h0 (mm) of the stair beam's shear: h3 less the largest as of its faces.
    double ShearDepth() const;
    // The cover (mm) of the stair beam's outer bars of nDia to its sides: 9.2.1's, max(d, a beam's c).
    double BeamSideCover(int nDia) const;
    // Whether scheme k (1, 2, 4, 5 of the stair beam, 6 of the tread) needs a larger as than its face is
    // designed at (bars chosen on the result page); whether any does.
    BOOL IsSchemeOffCover(int nScheme) const;
    BOOL HasSchemesOffCover() const;
    // The platforms the shape has (mm): the upper l2 of shapes C and D, the lower l3 of shapes B and D;
    // 0 for one it lacks. l2 and l3 keep what the engineer typed whatever the shape, so that a shape
    // chosen later finds it; the calculation, the reports and the drawing take these.
    double UpperPlatform() const;
    double LowerPlatform() const;
    // The stair beam's span L = l2 + l1 + l3 (mm) over the platforms the shape has.
    double BeamSpan() const;
    // The loads of the slab strip, the stair beam and the platforms from the input.
    BeamStairLoads Loads() const;
    // The stair beam's end moments, reactions, mid-span moment and deflection (times B) under the
    // flight load q1 and the platform load q2 (kN/m): shape A by the handbook coefficients, the
    // other shapes by the beam model.
    StairBeamForces BeamForces(double q1, double q2) const;
    // The stair beam's stiffness and crack width with scheme 1 under Mk and Mq (kN·m).
    BeamStairBeamCheck EvaluateBeam(double dMk, double dMq) const;
    // Whether the stair beam's end is fixed: nSide 0 the upper end (left, bars ②), 1 the lower end
    // (right, bars ⑤).
    BOOL IsFixedEnd(int nSide) const;
    // The characteristic moment over a fixed end (kN·m, a magnitude); 0 at a pinned end.
    double FixedEndMoment(int nSide) const;
    // The crack width over a fixed end with its top bars (② or ⑤) under FixedEndMoment (GB 50010-2002
    // 8.1.2); invalid at a pinned end.
    BeamStairBeamCheck EvaluateFixedEnd(int nSide) const;
    // The least area of the top bars over an end: 9.5.1's minimum on b3·h3 at a fixed end, 0.2 % of it
    // at a pinned end, either at least a quarter of the span bars ① (10.2.6).
    double SupportMinArea(int nSide, double dFt, double dFy) const;
    // αs,max = ξb·(1 − 0.5·ξb) of a bar grade over the concrete grade, ξb = β1/(1 + fy/(Es·εcu))
    // (GB 50010-2002 7.1.4): the largest αs of a section that is not over-reinforced.
    double AlphaSMax(LPCTSTR lpszSteel) const;
    // α1·fc (N/mm²), the stress of the compression block of a section in bending (GB 50010-2002 7.2.1).
    double Alpha1Fc() const;
    // The materials of the tread's section: its HPB235 bars over the concrete grade.
    qelt::bending::Materials TreadMaterials() const;
    // The cover of the stair beam's bars of nDia (mm) in one row at their face's as: the bars' as − d/2,
    // which its crack width takes (GB 50010-2002 8.1.2); the page's c is the tread slab's.
    double BarCover(int nFace, int nDia) const;
    // The deflection-limit divisor of the stair beam for its span L (mm).
    double BeamDeflectionDivisor(double L) const;

    int bXLJMFail;
    int bTDBSteelBig;
    int bXLSteelBig;
    int bZHZLBig;
    int bZHZRBig;
    int nStairType;
    CString strSteelLevel;
    CString strConcreteLevel;
    int nRestrictionType;
    int nSteps;
    double lv;
    double lm;
    double lx;
    double l1;
    double l2;
    double l3;
    double w;
    double h;
    double t;
    double as1;
    double as2;
    double b;
    double h1;
    double h2;
    double h3;
    double h4;
    double b1;
    double b2;
    double b3;
    double Mmax1;
    double Mmax2;
    double MmaxL;
    double MmaxR;
    double Mmax4;
    double beamVmax;
    double ht;
    double TDBSteelAs;
    double XLSteelAs;
    double XLSteelAsReal;
    double LXLZHZSteelAs;
    double RXLZHZSteelAs;
    double XLGJSteelAs;
    double XLKZHWY;
    int bPassed;
    double XLRho;
    double LXLZHZRho;
    double RXLZHZRho;
    int shpbar1_Dia, shpbar1_Int;
    int shpbar2_Dia, shpbar2_Int;
    int shpbar3_Dia, shpbar3_Int;
    int shpbar4_Dia, shpbar4_Int;
    int shpbar5_Dia, shpbar5_Int;
    int shpbar6_Dia, shpbar6_Int;
    int shpbar7_Dia, shpbar7_Int;
    int bSchemeChosen;
    int nXLSchemeNum;
    int nLZHZSchemeNum;
    int nRZHZSchemeNum;
    int nXLGJSchemeNum;
    int nTDBSchemeNum;
    BarScheme XLScheme[MaxSchemes];
    double XLSchemeAs[MaxSchemes];
    BarScheme LZHZScheme[MaxSchemes];
    double LZHZSchemeAs[MaxSchemes];
    BarScheme RZHZScheme[MaxSchemes];
    double RZHZSchemeAs[MaxSchemes];
    BarScheme TDBScheme[MaxSchemes];
    double TDBSchemeAs[MaxSchemes];
    BarScheme XLGJScheme[MaxSchemes];
    double XLGJSchemeAsv[MaxSchemes];
    double m_dRg;
    double m_dRq;
    double m_dWq;
    double m_dC;
    double m_dCrackWidth;
    double m_dFlexibilityLim1;
    double m_dFlexibilityLim2;
    double m_dFlexibilityLim3;
    CString m_strSteelStypeVor;
    int m_bIsCalRAL;
    int m_bFlexOK;
    int m_bBeamCrackOK;
    int m_bCrackOK;
    double m_dFtk;
    double m_dEc;
    double m_dGk;
    double m_dL0;
    double m_dEs;  // N/mm²
    // The as (mm) the stair beam's faces are designed at (BEAM_FACE_…): as2, or the larger one that the
    // bar of m_nBeamAsDia (mm, 0 for as2) needs to keep its cover; the tread's bars at as1 or more.
    double m_dBeamAs[3];
    int m_nBeamAsDia[3];
    double m_dTreadAs;
    int m_nTreadAsDia;
    // The closest spacing (mm) of the tread's schemes: 80, or 70 where none from 80 mm gives the area.
    int m_nTreadSpacing;

private:
    // The stiffness and crack width of nCount bars of nDia on a face of the stair beam under Mk and Mq
    // (kN·m).
    BeamStairBeamCheck EvaluateBars(double dMk, double dMq, int nFace, int nDia, int nCount) const;
    // The candidate schemes of a face's bars for the area R (mm²) at the face's as; their number.
    int FillFaceTable(int nFace, double R, BarScheme* pScheme, double* pArea) const;
    // The tread's candidate schemes at its as; their number.
    int FillSlabTable();
    // Raises a face's as (the tread's) to the least one that a thicker bar able to give the area needs;
    // FALSE when there is none or it leaves no h0.
    BOOL RaiseBeamAs(int nFace, double R);
    BOOL RaiseTreadAs();
    // Puts the tread's bars at dAs (for bars of nDia, 0 for as1) with the area they need there.
    void SetTreadAs(double dAs, int nDia);
    // The lines that tell a face's as (the tread's) raised for its bars' cover; none where the typed as
    // holds.
    void WriteRaisedBeamAs(CWordObject* pReport, int nFace) const;
    void WriteRaisedTreadAs(CWordObject* pReport) const;
    // The results' line of the as that scheme k (1, 2, 5 of the stair beam, 6 of the tread) is designed
    // at, where its bars' cover raised it.
    void WriteResultAs(CWordObject* pReport, int nScheme) const;
    // The red line under a scheme whose bars need a larger as than their face is designed at.
    void WriteOffCover(CWordObject* pReport, int nScheme) const;
    void ExchangeParams(CParamExchange& px);
    void WriteShortReport(CWordObject* pReport);
    void WriteFullReport(CWordObject* pReport);
    void WriteServiceability(CWordObject* pReport);
    // The chosen bars of both reports under their section title.
    void WriteResultRows(CWordObject* pReport, LPCTSTR lpszTitle);
    // The red line under a scheme that provides less than its required area.
    void WriteShortfall(CWordObject* pReport, int nScheme) const;
    void WriteShortfallVerdict(CWordObject* pReport) const;
    void WriteServiceabilityVerdicts(CWordObject* pReport) const;
    // The crack width's derivation of one section of the stair beam (bars of nDia under Mk, kN·m)
    // with its verdict; whether the width keeps to the limit.
    BOOL WriteBeamCrack(CWordObject* pReport, const BeamStairBeamCheck& check, double dMk, int nDia) const;
};
