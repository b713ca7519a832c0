// The slab calculator the parameter object holds: the design moments and bars, the bar schemes
// chosen for them, and the crack and deflection checks of those bars. It is itself the deflection
// calculator and owns the crack and moment calculators.
#pragma once

#include "host/WordObject.h"
#include "slab/rect/BoardReinList.h"
#include "slab/rect/RectBoardCrackCal.h"
#include "slab/rect/RectBoardDeflectCal.h"
#include "slab/rect/RectBoardMomentCal.h"

// Bar results, in the order of m_schemes.
enum { SCHEME_YSPAN, SCHEME_XSPAN, SCHEME_TOP, SCHEME_BOTTOM, SCHEME_LEFT, SCHEME_RIGHT };

// The 40 inputs of a slab calculation.
struct RectBoardInputs {
    int nTop, nBottom, nLeft, nRight;
    int nTopLeft, nTopRight, nBottomLeft, nBottomRight;
    int nLength, nWidth, nThick, nAs;
    int nBoardKind;  // 0 elastic, 1 plastic
    char szConcrete[10], szSteelBar[10];
    double dP, dImpro, dQgk, dQqk, dBS, dWq, dB;
    int nC, nKindSteel;
    int nMagnify1, nMagnify2;
    double dFleLim1, dFleLim2, dFleLim3;
    double dMagnifyValue1, dMagnifyValue2;
    double dRg, dRq;
    int nHalfArea, bThickLim, nThickLim;
    double dUserValue;
    int nAs1, nAs2;
    double dCrackWidth;
};

// How the bars of a result are chosen: the least diameter (mm), and plain bars from nSwitchDia (mm)
// up turned into HRB335 where bSwitch is set.
struct SlabBarRules {
    int nMinDia;
    int bSwitch;
    int nSwitchDia;
};

// The two layers of bottom bars: the bars of the inner layer (a two-way slab's long span, a one-way
// slab's distribution bars) lie on those of the outer one. The positions (POS_XSPAN, POS_YSPAN; −1 for
// a slab of one layer), and the as (mm) and diameter of the outer bars the inner ones were designed on.
struct SlabLayers {
    int nInner, nOuter;
    double dOuterAs;
    int nOuterDia;
};

// A pair of bottom layers found together: the outer and the inner layer's bars, each at its as (mm).
struct SlabBarPair {
    BoardReinScheme outer, inner;
    double dOuterAs, dInnerAs;
};

class CRectBoardCalculator : public CRectBoardDeflectCal {
public:
    CRectBoardCalculator();
    explicit CRectBoardCalculator(const RectBoardInputs& inputs);
    // Takes the inputs only: the schemes, flags and results stay.
    CRectBoardCalculator& operator=(const CRectBoardCalculator& other);

    // The moment calculator's status; on success the areas and moments are kept and both checks are
    // prepared.
    int CalStrength();
    // Whether the bars are ribbed (νi 1.0 in the crack width): from the grade (table 8.1.2-2), whatever
    // the page's 钢筋类别 says; where the page said otherwise, the note that says which kind was taken
    // (nothing where it agrees).
    BOOL BarsRibbed() const;
    CString SurfaceOverrideNote() const;
    // The strength design with its bars: each result's area at its as and the scheme of least excess
    // among the bars that keep 9.2.1's cover there (GB 50010-2002, a slab in environment class 一:
    // as ≥ max(d, table's c, the page's c) + d/2). Where none does, the result's as is raised to the
    // one the next thicker bar that can give the area needs, and the areas are designed again at the
    // smaller h0, until a scheme fits or no bar can. The inner layer of bottom bars lies on the outer
    // bars chosen (LayInnerBars), and is laid again whenever they change. The moment calculator's status.
    int DesignBars(const SlabBarRules& rules);
    // Every scheme to nothing, with the steel grade.
    void ClearResults();
    // 1 done, 0 no successful strength run, −1 the deflection failed.
    int CalDeflection();
    // 1 done, 5 a width above the limit, 0 no successful strength run, −1 another failure.
    int CalCrack();

    // Writes the picture as one row of the report and gives the host's result; throws the int 0
    // when there is no report or the row is refused (the report writers catch it).
    int WriteReportPicture(CWordObject* pReport, HBITMAP& hBitmap);

    // One title row, one text row (plain 10.5-point "宋体"); throw the int 0 when there is no report
    // or the row is refused.
    void WriteReportTitle(CWordObject* pReport, const CString& strTitle);
    void WriteReportText(CWordObject* pReport, const CString& strText);
    // The brief report; 1 written, 0 when a row was refused (the rows before it stay).
    int WriteBriefReport(CWordObject* pReport, const CString& strNumber);
    // The full calculation report with the schematic; 1 written, 0 when the calculator holds no
    // complete results (nothing written) or a row was refused (the rows before it stay).
    int WriteFullReport(CWordObject* pReport, const CString& strNumber);

    // The flexural design of one moment as one row: the required area (mm²); −1, writing nothing,
    // without a report or when ξ exceeds ξb; 0 when the row is refused.
    double WriteFlexureText(CWordObject* pReport, const double* pMoment, const double* pImpro, const double* pA1,
                            const double* pFc, const double* pH0, const double* pFy, const double* pEb, int* pStep);
    // The lines that tell a position's as raised for its bars' cover, with the h0 it gives, and for
    // bottom bars in two layers the layer, with the as and h0 of its bars (an inner layer laid without
    // bars, none leaving an h0, tells nothing); nothing where the typed as holds and the bars lie in one
    // layer.
    CString RaisedAsText(int nPosition) const;
    // The line of the brief report that tells a bottom position's layer, its as and h0, after its
    // name; nothing where the bars lie in one layer.
    CString LayerBriefText(int nPosition, LPCTSTR lpszName) const;
    // The line that tells that a position's chosen bars need a larger as than it is designed at, after
    // lpszLead (its indent, and in the brief report the position's name); nothing where they keep
    // their cover.
    CString OffCoverText(int nPosition, LPCTSTR lpszLead) const;
    // The design text of one position (0 x span, 1 y span, 2 top, 3 bottom, 4 left, 5 right) for a
    // slab code (0 one-way, 1 cantilever, 2 two-way, 3 one-way after a failed lookup).
    void WriteReinLimitText(CWordObject* pReport, const int* pCode, const int* pPosition, int* pStep);
    // The distribution bars of a one-way slab (code 0 or 3) across its span bars (POS_XSPAN or
    // POS_YSPAN), or of a cantilever (code 1) across the top bars of its fixed edge, after their
    // scheme; FALSE, writing nothing, where the row is refused.
    BOOL WriteDistributionText(CWordObject* pReport, int nCode, int nPosition, int* pStep);
    // The long-term deflection text of section 七 (four rows).
    struct DeflectionText {
        CWordObject* pReport;
        const double* pMk;
        const double* pMq;
        const double* pAs;
        const int* pLo;
        const int* pCase;
        int* pNumber;
        const double* pCoef;
    };
    void WriteDeflectionText(DeflectionText text);
    // The crack-width text of one position of section 八, with the as and cover of its bars.
    void WriteCrackText(CWordObject* pReport, const double* pMk, const double* pAs, const int* pDiameter,
                        const int* pSpacing, int nPosition, int* pStep);
    // The deflection limit l0/n of the deflection calculation (GB 50010-2002 table 3.3.2): l0 is the
    // span, twice the length of a cantilever; n the divisor the engineer gives for l0 < 7 m,
    // 7 m ≤ l0 ≤ 9 m or l0 > 9 m. The allowed deflection in mm, and n.
    double GetAllowedDeflection() const;
    double GetDeflectionDivisor() const;

    void GetAreas(int* pAreas) const;
    // The area the chosen bars of a report position (0 x span, 1 y span, 2 top, 3 bottom, 4 left,
    // 5 right support) must give: the required area, or for plain bars turned ribbed the ribbed
    // bars' own; whether the chosen bars give less, at a position or at any.
    int GetSchemeNeed(int nPosition) const;
    BOOL IsSchemeShort(int nPosition) const;
    BOOL HasShortSchemes() const;
    // The as (mm) a report position (0 x span … 5 right support) is designed at, and the bar diameter
    // that raised it above the typed as (0 where the typed as holds).
    double GetDesignAs(int nPosition) const;
    int GetAsDia(int nPosition) const;
    // The as (mm) that bars of nDia need at a position to keep their cover, and in the inner layer to
    // lie on the outer bars chosen: max(own, as of the outer bars + (d of the outer bars + nDia)/2);
    // the largest bar diameter of the table that keeps it at a position's as (0 when none does).
    double GetNeededAs(int nPosition, int nDia) const;
    int GetFittingDia(int nPosition) const;
    // The closest bar spacing (mm) a position's schemes are chosen from: SLAB_USUAL_SPACING, or
    // SLAB_CLOSEST_SPACING where only closer bars carry it (TakeCloseSpacing).
    int GetLeastSpacing(int nPosition) const;
    // The as (mm) and the cover (mm) of a position's chosen bars: the design's as, or the larger one
    // that they need (in the inner layer the one they lie at); the cover held to 9.2.1
    // (CQeltConcrete::GetBarsCover).
    double GetBarsAs(int nPosition) const;
    double GetBarsCover(int nPosition) const;
    // Whether a position's chosen bars need a larger as than the one it is designed at (bars chosen on
    // the result page); whether any do.
    BOOL IsSchemeOffCover(int nPosition) const;
    BOOL HasSchemesOffCover() const;
    // Whether a position's area has no scheme because no bar able to give it keeps its cover within
    // the slab (as ≥ h); the line that says so (nothing where it has a scheme or another cause).
    BOOL IsCoverTooThick(int nPosition) const;
    CString CoverTooThickText(LPCTSTR lpszLead) const;
    // The relative depth ξ of a position's compression zone under its design moment at its design as
    // (0 without a moment). A plastic slab's hinges, its spans and fixed edges, must rotate until the
    // mechanism forms: ξ at most 0.35 (GB 50010-2002 5.3.3). The lines that name each hinge beyond it
    // with its ξ, after lpszLead; nothing for an elastic slab or where every hinge keeps the bound.
    static const double kHingeXi;
    double GetSectionXi(int nPosition) const;
    CString HingeXiText(LPCTSTR lpszLead) const;
    void GetMomentList(SlabMomentList& list) const { m_moment.GetMomentList(list); }
    BoardReinScheme* GetSchemes() { return m_schemes; }
    const SlabLayers& GetLayers() const { return m_layers; }
    const RectBoardInputs& GetInputs() const { return m_inputs; }

    CRectBoardCrackCal m_crack;
    CRectBoardMomentCal m_moment;
    BoardReinScheme m_schemes[6];
    int m_bStrengthDone, m_bDeflectDone, m_bCrackDone;
    CString m_strSteelBar;
    SlabMoments m_moments, m_deflectMoments, m_crackMoments;
    double m_crackWidths[6];
    int m_nAreas[6];  // top, left, right, bottom support, x span, y span
    double m_dDeflection;
    SlabLayers m_layers;

private:
    void BuildMomentCal();
    // The scheme of least excess for nArea among the bars from nMinDia to nMaxDia (mm), with the grade
    // switch; the area the scheme must give (nArea, or the ribbed bars' own).
    int PickBars(BoardReinScheme& scheme, int nArea, int nMinDia, int nMaxDia, const SlabBarRules& rules,
                 int nLeastSpacing = SLAB_USUAL_SPACING) const;
    // The scheme of one result for its required area among the bars that fit at its as.
    void PickScheme(BoardReinScheme& scheme, int nArea, int nPosition, const SlabBarRules& rules) const;
    // The layers of the bottom bars of the moment calculation's step (both −1 for a cantilever, a
    // slab without bars across its span, or an area of nothing).
    SlabLayers FindLayers() const;
    // Lays the inner layer on the outer bars chosen: for each bar diameter its area designed at the as
    // it lies at, and of those schemes the one of least excess over its own area (the thinner on a
    // tie), whose as becomes the layer's. Where no diameter gives a scheme, the as of the thinnest bar
    // whose h0 over-reinforces the section (the design then stops), else of the thinnest that leaves an
    // h0. TRUE when the layer's as changed (its areas must be designed again).
    BOOL LayInnerBars(const SlabBarRules& rules);
    // Every pair of the outer layer's bars at their own as and the inner layer's on them, with spacings
    // down to SLAB_CLOSEST_SPACING, and of the pairs that carry both the least steel (the earlier on a
    // tie); FALSE where none carries.
    BOOL FindLeastPair(const SlabBarRules& rules, SlabBarPair& pair) const;
    // Both layers take the pair's as, at spacings down to SLAB_CLOSEST_SPACING, the outer no thicker
    // than its bars; TRUE when an as, a spacing or the bound changed.
    BOOL TakePair(const SlabBarPair& pair);
    // Where the inner layer finds no bars on the outer ones: the least pair, whose as both layers
    // take. FALSE where none carries, or nothing changed.
    BOOL TakeCloseLayers(const SlabBarRules& rules);
    // Where the outer layer's bars lie closer than the usual spacings (its close search), the least
    // pair takes both layers' bars and as, where it is lighter than the bars laid.
    void LightenCloseLayers(const SlabBarRules& rules);
    // Raises a position's as to the least one that a thicker bar able to give nArea needs; FALSE when
    // there is none (or it leaves no h0).
    BOOL RaiseAs(int nPosition, int nArea, const SlabBarRules& rules);
    // Where raising a position's as over-reinforces it: every bar at its own as (the typed one, or the
    // larger one its cover needs) with spacings down to SLAB_CLOSEST_SPACING, and of those that carry
    // the moment the least steel, whose as the position takes and whose spacings its schemes may use.
    // FALSE, changing nothing, where none carries it.
    BOOL TakeCloseSpacing(int nPosition, const SlabBarRules& rules);
    // Picks a position's scheme at its as, and raises the as where no bar that fits gives its area;
    // TRUE when it was raised.
    BOOL ChooseBars(int nPosition, const SlabBarRules& rules);
    // Sections 六, 七 and 八 of the full report.
    void WriteDesignSection(CWordObject* pReport);
    void WriteDeflectionSection(CWordObject* pReport);
    void WriteCrackSection(CWordObject* pReport);

    RectBoardInputs m_inputs;
    int m_nLeastSpacing[6];  // by area index
    int m_nLargestDia[6];    // by area index: the largest bar a position may take (0: any that fits)
};
