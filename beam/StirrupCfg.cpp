// Stirrup design of a span.
#include "beam/StirrupCfg.h"

#include <algorithm>
#include <cmath>

#include "beam/DesignGrade.h"
#include "beam/ReportAssert.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

namespace {

// The least stirrup spacing one can build (mm).
const int kMinSpacing = 50;

}  // namespace

CStirrupCfg::CStirrupCfg(LPCTSTR lpszConcrete, const CSteelSpan* pSpan, double h0, double fyv, int nLegs, double V)
    : m_strConcrete(lpszConcrete), m_pSpan(pSpan), m_fyv(fyv), m_fc(0), m_ft(0), m_dBetaC(0), m_b(0), m_h0(h0), m_h(0),
      m_nLegs(nLegs), m_V(std::fabs(V)), m_nCompressionSpacing(0), m_dCompressionDiameter(0), m_Governing{std::fabs(V), FALSE, 0, 0, 0, FALSE, 0} {
    if (m_pSpan) InitSection();
}

void CStirrupCfg::InitSection() {
    m_b = m_pSpan->m_dSecWidth;
    m_h = m_pSpan->m_dSecHeight;
    m_fc = CQeltConcrete::GetFc(m_strConcrete);
    m_ft = CQeltConcrete::GetFt(m_strConcrete);
    m_dBetaC = CQeltConcrete::GetBetac(m_strConcrete);
}

void CStirrupCfg::DescribeGoverningShear(double dPos, BOOL bPermanent, DWORD dwCases) {
    m_Governing.dPos = dPos;
    m_Governing.bPermanent = bPermanent;
    m_Governing.dwCases = dwCases;
}

ShearSection CStirrupCfg::GoverningSection() const { return m_Governing; }

void CStirrupCfg::AddSection(const ShearSection& section) { m_Sections.Add(section); }

int CStirrupCfg::Calc(StirrupOptionSet& set) {
    if (!m_pSpan) {
        ReportAssert("StirrupCfg", 62);
        return set.m_nCode;
    }
    // The governing shear by the formula for distributed loads, wherever it lies on the span.
    AddSection(m_Governing);
    double dAsvPerS = 0;
    const int nCode = CalcAsvPerS(dAsvPerS, set);
    return SetResult(set, dAsvPerS, nCode);
}

int CStirrupCfg::CalcAsvPerS(double& dAsvPerS, StirrupOptionSet& set) const {
    dAsvPerS = 0;
    if (1000 * m_V > SectionLimit()) return STIRRUP_TOO_SMALL;
    set.m_Governing = m_Governing;
    for (int k = 0; k < m_Sections.GetSize(); ++k) {
        const double dNeed = RequiredAsv(m_Sections[k]);
        if (dNeed > dAsvPerS) {
            dAsvPerS = dNeed;
            set.m_Governing = m_Sections[k];
        }
    }
    const int nCode = dAsvPerS > 0 ? STIRRUP_CALCULATED : STIRRUP_DETAILING;
    // The minimum stirrup ratio 0.24 ft/fyv.
    const double dMinimum = 0.24 * m_ft * m_b / m_fyv;
    set.m_bMinimum = dMinimum > dAsvPerS;
    dAsvPerS = std::max(dAsvPerS, dMinimum);
    return nCode;
}

double CStirrupCfg::SectionLimit() const {
    // 0.25 βc fc b h0 up to hw/b = 4, 0.2 βc fc b h0 from 6, straight between; hw = h0.
    const double dRatio = std::min(std::max(m_h0 / m_b, 4.0), 6.0);
    return (0.25 - 0.025 * (dRatio - 4)) * m_dBetaC * m_fc * m_b * m_h0;
}

double CStirrupCfg::RequiredAsv(const ShearSection& section) const {
    const double Vn = 1000 * std::fabs(section.V);
    const double dLambda = std::min(std::max(section.dLambda, 1.5), 3.0);
    const double Vc = (section.bConcentrated ? 1.75 / (dLambda + 1) : 0.7) * m_ft * m_b * m_h0;
    if (Vn <= Vc) return 0;
    return (Vn - Vc) / ((section.bConcentrated ? 1.0 : 1.25) * m_fyv * m_h0);
}

int CStirrupCfg::SetResult(StirrupOptionSet& set, double dAsvPerS, int nCode) const {
    if (nCode == STIRRUP_TOO_SMALL) {
        set.m_nCode = STIRRUP_TOO_SMALL;
        return STIRRUP_TOO_SMALL;
    }
    set.m_dAreaPerMetre = 1000 * dAsvPerS;
    set.m_dFyv = m_fyv;
    const int nOptions = EnumOptions(set, dAsvPerS);
    set.m_nCode = nCode == STIRRUP_CALCULATED ? nOptions : nCode;
    return nOptions;
}

int CStirrupCfg::EnumOptions(StirrupOptionSet& set, double dAsvPerS) const {
    const int nMaxSpacing = MaxSpacing(m_V) / 10;
    BOOL bNoSpacing = FALSE;
    for (int i = MinDiameterIndex(); i < STIRRUP_DESIGN_DIAMETERS; ++i) {
        const double d = g_StirrupDiameters[i];
        const double Asv = m_nLegs * M_PI * d * d / 4;
        const double sHi = Asv / dAsvPerS;
        const double sLo = Asv / (1.15 * dAsvPerS);
        int nLower = std::max(static_cast<int>(std::floor(sLo / 10)) + 1, kMinSpacing / 10);
        const int nUpper = std::min(static_cast<int>(std::floor(sHi / 10)), nMaxSpacing);
        // Stirrups closer than kMinSpacing cannot be built (nor concreted round): that diameter is
        // left out for a larger one.
        if (nUpper < kMinSpacing / 10) {
            bNoSpacing = TRUE;
            continue;
        }
        if (nLower > nUpper) {
            if (set.m_Options.GetCount() > 0) continue;
            nLower = nUpper;
        }
        for (int k = nLower; k <= nUpper; ++k) set.m_Options.Add(new StirrupOption{10 * k, i, CString()});
    }
    if (set.m_Options.GetCount() > 0) return STIRRUP_CALCULATED;
    return bNoSpacing ? STIRRUP_TOO_SMALL : STIRRUP_NO_OPTION;
}

double CStirrupCfg::DesignStrength(LPCTSTR lpszGrade) {
    return std::min(CQeltSteelBar::GetFy(DesignGrade(lpszGrade)), 360.0);
}

int CStirrupCfg::MaxSpacing(double V) const {
    const BOOL bLow = 1000 * std::fabs(V) <= 0.7 * m_ft * m_b * m_h0;
    const int nTable = m_h <= 300 ? (bLow ? 200 : 150)
                       : m_h <= 500 ? (bLow ? 300 : 200)
                       : m_h <= 800 ? (bLow ? 350 : 250)
                                    : (bLow ? 400 : 300);
    return m_nCompressionSpacing > 0 ? std::min(nTable, m_nCompressionSpacing) : nTable;
}

int CStirrupCfg::MinDiameterIndex() const {
    // 10.2.11: at least 6 mm up to 800 mm deep, 8 mm above, and a quarter of the compression bars'.
    int nIndex = m_h <= 800 ? 2 : 3;
    while (nIndex + 1 < STIRRUP_DIAMETERS && g_StirrupDiameters[nIndex] < m_dCompressionDiameter - 1e-9) ++nIndex;
    return nIndex;
}

void CStirrupCfg::HoldToCompressionBars(int nMaxSpacing, double dMinDiameter) {
    m_nCompressionSpacing = nMaxSpacing;
    m_dCompressionDiameter = dMinDiameter;
}
