// CStlcnDeepFlexNormalParam: the normal section of a deep flexural member ("C:SHZHJM"): the tension
// steel of a rectangular section for a given moment, or the moment that given steel carries, after
// GB 50010-2002 10.7.3 and 10.7.13, for a single simply supported span or a continuous beam.
//
// Lengths are in mm, areas in mm², the moment in kN·m (N·mm inside the formulas), ratios as
// fractions. The result goes into the field that holds the other mode's input: As in the design
// mode, M in the capacity mode.
#pragma once

#include "bending/SectionRules.h"
#include "checks/flexural/MemberCheckParam.h"
#include "mfc/base/Object.h"

// Member classes by the span-to-depth ratio.
enum {
    DEEP_CLASS_NONE = -1,     // lo/h not positive, or no rule applies
    DEEP_CLASS_DEEP_BEAM = 0,
    DEEP_CLASS_GENERAL = 1,   // a general deep flexural member
    DEEP_CLASS_NOT_DEEP = 2   // lo/h of 5 or more
};

class CStlcnDeepFlexNormalParam : public CStlcnMemberParam {
    DECLARE_DYNAMIC(CStlcnDeepFlexNormalParam)

public:
    CStlcnDeepFlexNormalParam();
    ~CStlcnDeepFlexNormalParam() override;

    int Calculate() override;
    void InitDefaultParam() override;

    // Formula members; they write no field, except GetX, which clears the root flag when the
    // compression zone has no positive root.
    // as taken: the typed one, at least 10.7.3's 0.1h (mid-span) or 0.2h (support) where lo/h ≤ 2.
    double GetAsUsed() const;
    double CalHo() const;
    // lo/h of 5 or more: no deep member (10.7.1); the section is an ordinary beam's (7.2), αd = 1 and
    // the compression zone has no floor of 0.2·ho.
    BOOL IsOrdinaryBeam() const;
    double CalAlphaD() const;
    double CalA() const;
    // The smaller root of A·x² − 2·A·ho·x + 2·γo·M = 0; -1 when there is none.
    double CalX() const;
    double GetX();
    double CalZShort() const;
    double CalZ();
    double CalAsShort() const;
    double CalAs();
    double CalRatioShort() const;
    double CalRatio();
    double GetXib() const;
    // The section's materials and what tension steel dAs alone carries, by the section rules.
    qelt::bending::Materials Materials() const;
    qelt::bending::Capacity CapacityOf(double dAs) const;
    // x = fy·As/(α1·fc·b) of a short span's design area.
    double CalXShort() const;
    // The design's compression zone lies beyond ξb·ho: fy·As would exceed α1·fc·b·ξb·ho.
    BOOL IsOverReinforced() const;
    // The design has a compression zone within ξb·ho.
    BOOL HasDesign() const;
    double CalXByAs() const;
    // The given steel's compression zone lies beyond ξb·ho: the capacity takes x = ξb·ho.
    BOOL IsCapacityCapped() const;
    // x of the given steel, taken between 0.2·ho (a deep member's floor) and ξb·ho.
    double GetXByAs() const;
    // The given steel's force, no more than the compression zone's α1·fc·b·ξb·ho carries.
    double CalSteelForce() const;
    double CalZByAs() const;
    double CalMShort() const;
    double CalM() const;
    static int GetBeamTypeIndex(const CString& strType);
    static int GetDeepTypeSimple(const double& dH, const double& dLo);
    static int GetDeepTypeContinuous(const double& dH, const double& dLo);
    int GetDeepType() const;
    CString GetDeepTypeText() const;
    double GetMinSteelRatio() const;
    // The minimum ratio taken: the page's, which 9.5.1's max(0.2 %, 45ft/fy) raises for a general
    // deep member and from lo/h = 5 on; a deep beam's 10.7.13 minimum is advice, and the typed
    // ratio stands.
    double GetPmin() const;
    BOOL IsPminRaised() const;
    double CalMinAs() const;
    // The given steel of the capacity mode reaches the minimum ratio.
    BOOL PassesCapacityMin() const;

    // The two modes; each writes its results into the fields.
    void CalDesign();
    void CalCapacity();

    // Information and process lines of the full report.
    CStringArray& GetInfoTextDesign();
    CStringArray& GetInfoTextCapacity();
    CStringArray& GetProcessTextDesign();
    CStringArray& GetProcessTextCapacity();

    // Stored inputs (the member number is the base's strNumber).
    CString m_strGenType;        // "单跨简支梁" or "多跨连续梁"
    CString m_strCalType;        // "已知弯矩求配筋" or "已知配筋求弯矩"
    CString m_strSectPosit;      // "跨中截面" or "支座截面"
    double m_dB;
    double m_dH;
    double m_dLo;                // effective span lo
    CString m_strSteelBarGrade;
    CString m_strConcreteGrade;
    double m_dAs;                // as: resultant of the tension bars to the near edge
    double m_dPmin;              // ρmin given by the user
    double m_dGo;                // γo
    double m_dM;                 // M, kN·m
    double m_dAreas;             // As: given in the capacity mode; a design's result, left as it was
                                 // when the design has none
    int m_bIsAutoCalt;           // 1: ρmin is the code's minimum

    // Results of the last calculation.
    int m_bHasRoot;              // 0 when the design found no positive root for the compression zone
    double m_dRatio;             // ρ = As/(b·h)
    double m_dMinAs;             // As,min
    double m_dHo;
    double m_dAlphaD;
    double m_dA;                 // A = α1·fc·b·αd
    double m_dX;
    double m_dZ;
    double m_dXib;

protected:
    void ExchangeParams(CParamExchange& px) override;
    CString GetReportTitle() override;
    void FillReportText() override;
    double GetSectionWidth() const override { return m_dB; }
    double GetSectionHeight() const override { return m_dH; }
    void GetShortReportText(CStringArray& arrLoads, CStringArray& arrResults) override;
    void FillListText() override;
    LPCTSTR GetHelpTopic() const override { return "SHZHJM"; }

private:
    BOOL IsDesignMode() const;
    BOOL IsSupportSection() const;
    // lo < h: the lever arm is 0.6·lo and no compression zone is computed.
    BOOL IsShortSpan() const;

    double Fc() const;
    double Ft() const;
    double Alpha1() const;
    double Fy() const;
    static double SteelArea(double dMoment, double dFy, double dZ);

    // The short report's and the list entry's words for a design that has no compression zone.
    CString NoDesignText() const;
    // The words of both reports for a member past lo/h = 5, designed as an ordinary beam.
    static CString OrdinaryBeamText();
    void GetInfoText(BOOL bDesign);
    void AddClassLines(CStringArray& arrLines, BOOL bDesign) const;
    void AddHoLines(CStringArray& arrLines, LPCTSTR lpszHeading) const;
    // "ρ=…％≥ρmin=…％，满足最小配筋率要求。" or its failure, of the capacity mode's given steel.
    CString CapacityMinVerdict() const;
    // The clause of the minimum ratio: a deep beam's (10.7.13), or any other member's (9.5.1).
    LPCTSTR MinRatioClause() const;
};
