// CStlcnFlexNormalParam: the normal section of a flexural member ("C:ZHJMJS"): the tension steel
// (and the compression steel) of a rectangular or T section for a given moment, or the moment that
// given steel carries, after GB 50010-2002 7.2.
//
// Lengths are in mm, areas in mm², strengths in N/mm², the moment in kN·m (N·mm inside the
// formulas), ratios as fractions. Material values are read from the host's tables on every use.
// The results go into the fields that hold the other mode's inputs: M in the capacity mode, As and
// A's in the design modes.
#pragma once

#include "bending/SectionRules.h"
#include "checks/flexural/MemberCheckParam.h"
#include "mfc/base/Object.h"

class CStlcnFlexNormalParam : public CStlcnMemberParam {
    DECLARE_DYNAMIC(CStlcnFlexNormalParam)

public:
    CStlcnFlexNormalParam();
    ~CStlcnFlexNormalParam() override;

    int Calculate() override;
    void InitDefaultParam() override;

    // Formula members; none of them writes a field.
    double CalHo() const;
    double CalAlphaS() const;
    double CalXi() const;
    double CalAsSingle() const;
    double CalRatioSingle() const;
    double GetMinSteelRatio() const;
    double GetMinSteelRatioPs() const;
    // The tension steel's minimum: the page's ratio, never below 9.5.1's max(0.2 %, 45ft/fy) of b·h.
    double GetPminPl() const;
    // A typed ρmin below 9.5.1's, which the design and the verdicts replace by the code's.
    BOOL IsPminPlRaised() const;
    double GetPminPs() const;
    double GetXib() const;
    double GetMaxSteelRatio() const;
    // What the tension steel carries alone, as a single section.
    qelt::bending::Capacity CalSingleCapacity() const;
    double CalXiCapacity() const;
    double CalMPs() const;
    double CalM1() const;
    double CalAlphaS1() const;
    double CalXi1() const;
    double CalX1() const;
    double CalAsPsDouble() const;
    double CalAsPsOver() const;
    // x < 2as' (7.2.5): the tension steel takes γo·M about the compression steel's centroid,
    // As = γo·M/(fy·(ho − as')).
    double CalAsAboutPs() const;
    // Both steels sought: the section rules' design of γo·M.
    qelt::bending::Design CalDoubleDesign() const;
    // ξb·ho < 2as': the double design takes the tension steel about the compression steel (7.2.5).
    BOOL IsDoubleAboutPs() const;
    // The given compression steel's design of γo·M (OverReinforced where it is too small).
    qelt::bending::Design CalKnownAsPsDesign() const;
    // What the given steels carry by the section rules.
    qelt::bending::Capacity CalDoubleCapacity() const;
    double CalXCapacityDouble() const;
    // A flange of h'f/ho < 0.1 counts no wider than b + 12h'f (table 7.2.3: the widest it may be
    // taken for a beam with a slab, wider than an independent beam's); TRUE when that limit cuts b'f.
    BOOL IsFlangeLimited() const;
    double GetBfUsed() const;
    // The flange as counted: b'f as used, h'f.
    qelt::bending::Flange Flange() const;
    int IsFlangeClassDesign() const;
    // The T section's design of γo·M by the section rules.
    qelt::bending::Design CalTDesign() const;
    double CalAlphaST() const;
    double CalXiT() const;
    int IsFlangeClassCapacity() const;
    // What the given tension steel of the T section carries by the section rules.
    qelt::bending::Capacity CalTCapacity() const;
    double CalXiTCapacity() const;

    // The calculation paths; each writes its results into the fields.
    void CalDesignSingle();
    void CalCapacitySingle();
    void CalDesignDouble();
    void CalCapacityDouble();
    void CalDesignKnownAs_();
    void CalDesignT();
    void CalCapacityT();
    // A section's moment with x held at ξb·ho where its bars would pass it.
    static double CarriedAtMost(const qelt::bending::Capacity& capacity);

    // Process and information lines of the full report.
    CStringArray& GetProcessTextDesignDouble();
    CStringArray& GetProcessTextDesignSingle(int nFirstStep);
    void GetProcessTextDesignT();
    void GetProcessTextCapacityRect();
    void GetProcessTextCapacityT();
    void GetInfoText();

    // Stored inputs (the member number is the base's strNumber).
    CString m_strCaltType;          // "已知弯矩求配筋" or "已知配筋求弯矩"
    CString m_strSectionType;       // "矩形" or "T形"
    CString m_strMatchBarType;      // "单筋", "双筋" or "双筋(已知受压钢筋)"
    double m_dB;                    // web width b
    double m_dH;                    // section height h
    double m_dBf;                   // flange width b'f
    double m_dHf;                   // flange height h'f
    CString m_strConcreteGrade;
    CString m_strSteelBarGradePl;   // tension steel
    CString m_strSteelBarGradePs;   // compression steel
    double m_dPminPl;               // ρmin given by the user
    double m_dPminPs;               // ρ'min given by the user
    double m_dAsPl;                 // as: centroid of the tension steel to the tension face
    double m_dAsPs;                 // as': centroid of the compression steel to the compression face
    double m_dGo;                   // γo
    double m_dM;                    // M
    double m_dAreasPl;              // As
    double m_dAreasPs;              // A's
    int m_bIsAutoCalt;              // 1: ρmin is the code's minimum
    int m_bIsAutoCaltPs;            // 1: ρ'min is the code's minimum
    int m_bIsSingleRein;            // 1: a double design that needs no compression steel gets none

    // 1: the full report builds the rectangular design's process lines; 0: it keeps those that
    // Calculate built (the design with given compression steel).
    int m_bRebuildProcess;
    // The lines of the single-reinforcement design text.
    CStringArray m_arrSingleText;

protected:
    void ExchangeParams(CParamExchange& px) override;
    CString GetReportTitle() override;
    void FillReportText() override;
    double GetSectionWidth() const override { return m_dB; }
    double GetSectionHeight() const override { return m_dH; }
    void GetShortReportText(CStringArray& arrLoads, CStringArray& arrResults) override;
    void FillListText() override;
    LPCTSTR GetHelpTopic() const override { return "ZHJMJS"; }

private:
    BOOL IsDesignMode() const;
    BOOL IsRectangle() const;
    // "b'f取b+12h'f=…mm", the width the limited flange counts with.
    CString FlangeLimitText() const;

    // Material values of the chosen grades.
    double Fc() const;
    double Ft() const;
    double Alpha1() const;
    CString Alpha1Text() const;
    double Fy() const;
    // fy of the compression bars' grade, which their least ratio takes.
    double FyPs() const;
    // f′y of the compression bars' grade, which their force takes.
    double FyPrime() const;
    // The section's materials and its rectangle (b, ho, as′) for the section rules.
    qelt::bending::Materials Materials() const;
    qelt::bending::Section Section() const;

    // Shared pieces of the process lines.
    static CString Percent(double dRatio);
    CString HoText() const;
    CString XibText() const;
    void AddHoLine(CStringArray& arrLines) const;
    void AddXibLine(CStringArray& arrLines, int nEsPower) const;
    void AddAlphaSLine(CStringArray& arrLines) const;
    // Whether ξ = 1 − √(1 − 2αs) exists: αs up to 0.5.
    static BOOL HasXi(double dAlphaS);
    // The line for an αs beyond 0.5, which has no ξ, followed by the verdict text.
    static void AddNoXiLine(CStringArray& arrLines, double dAlphaS, LPCTSTR lpszVerdict);
    // ξ against ξb, or the line without ξ; TRUE when ξ ≤ ξb.
    BOOL AddXiLine(CStringArray& arrLines, double dAlphaS, double dXi, LPCTSTR lpszPassTabs,
                   LPCTSTR lpszFailTabs) const;
    void AddRatioLine(CStringArray& arrLines, BOOL bCompression, double dArea) const;
    BOOL PassesMin(BOOL bCompression, double dRatio) const;
    // The ratio against its minimum; a failed verdict ends in "，" before the line that takes the
    // minimum, or in "。" (bClosed) where nothing is taken in its place, as in the capacity mode.
    CString MinVerdictText(BOOL bCompression, double dRatio, BOOL bClosed) const;
    // Adds the verdict's line; TRUE when the ratio reaches the minimum.
    BOOL AddMinVerdict(CStringArray& arrLines, BOOL bCompression, double dRatio, BOOL bClosed = FALSE) const;
    void AddTakeMinAsLine(CStringArray& arrLines, double dAs) const;
    void AddMinRatioCheck(CStringArray& arrLines, double dAs) const;
    void AddMaxRatioLine(CStringArray& arrLines) const;
    // The maximum test of the ratio named lpszSymbol; bEqualPasses lets ρmax itself pass.
    void AddMaxVerdict(CStringArray& arrLines, double dRatio, BOOL bFullWidth, LPCTSTR lpszSymbol,
                       BOOL bEqualPasses) const;
    // ρ of As with the ρmax line and the minimum test.
    void AddTensionMinCheck(CStringArray& arrLines, double dAs) const;
    // The tension steel of a single design: its ρ against ρmin and ρmax.
    void AddTensionCheck(CStringArray& arrLines, double dAs, BOOL bFullWidth) const;
    // The tension steel of a doubly reinforced design with the compression steel dAsPs: all of As
    // against ρmin, the part the concrete balances, As − fy'·A's/fy, against ρmax.
    void AddDoubleTensionCheck(CStringArray& arrLines, double dAs, double dAsPs, BOOL bFullWidth) const;
    // The compression steel dAsPs against its minimum ratio ρ'min, taking dAsPsTaken where it falls short
    // and bTakeMin; the code sets it no maximum.
    void AddCompressionCheck(CStringArray& arrLines, double dAsPs, BOOL bTakeMin, double dAsPsTaken) const;
    void AddAsPsDoubleLines(CStringArray& arrLines, LPCTSTR lpszClosing) const;
    double AddAsBalancedLines(CStringArray& arrLines, int nFcDecimals) const;
    void AddAsSingleLine(CStringArray& arrLines, int nFcDecimals) const;
    void AddNoCompressionLines(LPCTSTR lpszReason);
    // As of x < 2as' and its ratio checks under step nCheckStep.
    void AddAsAboutPsLines(CStringArray& arrLines, int nCheckStep) const;
    // Both steels sought where ξb·ho < 2as' (7.2.5): As about the compression steel, A's that holds
    // x within ξb·ho, and the checks, from step nStep on.
    void AddDoubleAboutPsLines(CStringArray& arrLines, int nStep) const;
    void AddProcessTextKnownAsPs();
    void AddProcessTextDouble();
    void AddInfoRatioLine(BOOL bCompression, LPCTSTR lpszCodeFormat, LPCTSTR lpszManualFormat);
};
