// CStirrupCfg: the stirrups of one span of the continuous beam for the shear of its checked sections
// (beam/ShearSection.h): the required Asv/s of each by its formula, for distributed loads (7.5.4-1)
// or, where the arrangement's concentrated loads give 75 % or more of the support's shear, for
// concentrated loads (7.5.4-2) with the section's shear span ratio; the largest of them, which the
// set names, raised to the minimum stirrup ratio, and the admissible diameters and spacings (two
// legs).
#pragma once

#include "beam/ShearSection.h"
#include "beam/StirrupOption.h"
#include "mfc/base/Array.h"
#include "mfc/base/String.h"
#include "sibling/SteelSpan.h"
#include "win/WinTypes.h"

class CStirrupCfg {
public:
    // h0: the section's effective depth (mm); V: the span's governing shear (kN); fyv: the stirrups'
    // design strength (N/mm²).
    CStirrupCfg(LPCTSTR lpszConcrete, const CSteelSpan* pSpan, double h0, double fyv, int nLegs, double V);
    virtual ~CStirrupCfg() = default;

    // Where the governing shear V lies (m from the left end) and the arrangement that gives it.
    void DescribeGoverningShear(double dPos, BOOL bPermanent, DWORD dwCases);
    // The governing shear V by the formula for distributed loads, as Calc checks it.
    ShearSection GoverningSection() const;
    // A section to check besides the governing shear.
    void AddSection(const ShearSection& section);
    // Fills the set: required area, the section that governs it, options and code; returns the
    // options' result.
    int Calc(StirrupOptionSet& set);
    // The Asv/s (mm²/mm) a section needs by its formula, 0 where the concrete carries its shear.
    double RequiredAsv(const ShearSection& section) const;

    // The stirrups' design strength fyv (N/mm²) of table 4.2.3-1 for their grade, at most 360 as
    // 4.2.3 allows for shear; 冷拉钢筋, which the table no longer holds, HPB235's 210 (DesignGrade).
    static double DesignStrength(LPCTSTR lpszGrade);
    // Largest spacing (mm) of table 10.2.10 for the section height, V (kN) above 0.7 ft b h0 or not,
    // and smallest diameter index allowed for the height (10.2.11); both within the bounds of the
    // compression bars, where any are set.
    int MaxSpacing(double V) const;
    int MinDiameterIndex() const;
    // 10.2.11's bounds where the span has compression bars by calculation: the largest spacing
    // (mm) and the least diameter (mm).
    void HoldToCompressionBars(int nMaxSpacing, double dMinDiameter);

private:
    void InitSection();
    // The largest need of the sections, raised to the minimum stirrup ratio, into the set.
    int CalcAsvPerS(double& dAsvPerS, StirrupOptionSet& set) const;
    // The largest shear the section may carry (N).
    double SectionLimit() const;
    int SetResult(StirrupOptionSet& set, double dAsvPerS, int nCode) const;
    int EnumOptions(StirrupOptionSet& set, double dAsvPerS) const;

    CString m_strConcrete;
    const CSteelSpan* m_pSpan;
    double m_fyv;
    double m_fc, m_ft;  // N/mm²
    double m_dBetaC;
    double m_b, m_h0, m_h;
    int m_nLegs;
    double m_V;  // magnitude, kN
    int m_nCompressionSpacing;      // mm; 0 without compression bars
    double m_dCompressionDiameter;  // mm; 0 without compression bars
    ShearSection m_Governing;  // the governing shear's section and arrangement
    CArray<ShearSection, const ShearSection&> m_Sections;
};
