// The beam stair's stepped slab: bars of one tread strip, their candidate schemes and the strip's
// crack width and deflection. The strip's bars are designed as HPB235 bars.
#include <algorithm>
#include <cmath>

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "stair/BeamStairParam.h"

namespace {

// The bar area of the strip for the moment M (N·mm), without the over-reinforcement test (which
// the caller makes first); 0 when the strip cannot take the moment at all.
double StripArea(double M, double a1fc, double fy, double bw, double hs) {
    const double dAlphaS = M / (a1fc * bw * hs * hs);
    if (1 - 2 * dAlphaS < 0) return 0;
    const double dGammaS = (1 + std::sqrt(1 - 2 * dAlphaS)) / 2;
    return M / (dGammaS * hs * fy);
}

}  // namespace

void CBeamStairParam::CalSlabSteel() {
    m_dTreadAs = as1;
    m_nTreadAsDia = 0;
    m_nTreadSpacing = 80;
    const double fy = CQeltSteelBar::GetFy("HPB235");
    const double ft = CQeltConcrete::GetFt(strConcreteLevel);
    const double a1fc = Alpha1Fc();
    const double bw = TreadStripWidth(), hs = TreadStripDepth();
    if (AlphaSMax("HPB235") * a1fc * hs * hs * bw <= Mmax1) {
        bTDBSteelBig = 1;
        TDBSteelAs = 0;
        return;
    }
    bTDBSteelBig = 0;
    // The strength takes the strip's smaller depth (on the safe side); the minimum the tread's own
    // section (9.5.1), not the strip's.
    TDBSteelAs = std::max(StripArea(Mmax1, a1fc, fy, bw, hs), CQeltConcrete::GetFlexMinRatio(ft, fy) * TreadArea());
    // The bars at as1, or, where none keeps its cover there, at the as the next bar able to give the
    // area needs; where no bar gives it from 80 mm, or none within the tread's own section's limit,
    // the same again with spacings down to 70 mm (thinner bars, nearer the face).
    for (int nSpacing : {80, 70}) {
        m_nTreadSpacing = nSpacing;
        m_dTreadAs = as1;
        m_nTreadAsDia = 0;
        while (FillSlabTable() == 0 && RaiseTreadAs()) {
        }
        if (nTDBSchemeNum > 0 && !IsTreadOverReinforced()) break;
    }
    // The strip's area carries M, but the tread's own section with its bars where they lie is
    // over-reinforced, at the least as of any bars that give the area: refused as the strip is.
    if (IsTreadOverReinforced()) {
        bTDBSteelBig = 1;
        TDBSteelAs = 0;
    }
}

BOOL CBeamStairParam::IsTreadOverReinforced() const {
    // ht = TreadArea()/b; the bars lie as across the waist below its face, as/cosα measured as ht is.
    const double h0 = (TreadArea() - m_dTreadAs * TreadStripWidth()) / b;
    return Mmax1 > AlphaSMax("HPB235") * Alpha1Fc() * b * h0 * h0;
}

BOOL CBeamStairParam::RaiseTreadAs() {
    const double dAs = m_dTreadAs;
    for (int d = 6; d <= 20; d += 2) {
        const double dNeeded = TreadNeededAs(d);
        if (dNeeded <= dAs + 1e-9 || dNeeded >= TreadStripDepth()) continue;
        m_dTreadAs = dNeeded;
        if (FillSlabTable() > 0) {
            m_nTreadAsDia = d;
            return TRUE;
        }
    }
    m_dTreadAs = dAs;
    return FALSE;
}

void CBeamStairParam::MakeSlabSchemes() {
    FillSlabTable();
    if (bSchemeChosen) return;
    shpbar6_Dia = shpbar7_Dia = TDBScheme[0].Dia;
    shpbar6_Int = shpbar7_Int = TDBScheme[0].Int;
}

int CBeamStairParam::FillSlabTable() {
    for (int i = 0; i < MaxSchemes; i++) {
        TDBScheme[i].Dia = TDBScheme[i].Int = 0;
        TDBSchemeAs[i] = 0;
    }
    // The candidates cover the strip's required area, worked with the HPB235 bars it is designed with,
    // of the bars that keep their cover at the tread's as.
    const double bw = TreadStripWidth();
    const double R = TDBSteelAs;
    int nCount = 0;
    if (R > 0) {
        for (int d = 6; d <= 20 && TreadNeededAs(d) <= m_dTreadAs + 1e-9; d += 2) {
            for (int s = m_nTreadSpacing; s <= 200 && nCount < MaxSchemes; s += 10) {
                const double A = M_PI * d * d / 4 * bw / s;
                if (R <= A && A <= 1.5 * R) {
                    TDBScheme[nCount].Dia = d;
                    TDBScheme[nCount].Int = s;
                    TDBSchemeAs[nCount] = A;
                    nCount++;
                }
            }
        }
    }
    nTDBSchemeNum = nCount;
    return nCount;
}

StairSlabCase CBeamStairParam::GetSlabCase() const {
    // One tread strip throughout: its loads (kN/m), and the bars, Ate and ρ over its width.
    StairSlabCase slab;
    slab.dGk = m_dGk;
    slab.dQk = lv * b / 1000;
    slab.dL0 = (w - 2 * b3) / 1000;
    slab.dPsiQ = m_dWq;
    slab.dB = TreadStripWidth();
    slab.dH = TreadStripDepth();
    slab.dTypedAs = as1;
    slab.dAs = m_dTreadAs;
    slab.nDia = shpbar6_Dia;
    slab.nSpace = shpbar6_Int;
    slab.dFtk = m_dFtk;
    slab.dEc = m_dEc;
    slab.dEs5 = CQeltSteelBar::GetEs("HPB235") * 1e-5;
    slab.dCover = m_dC;
    slab.strConcrete = strConcreteLevel;
    slab.strSurface = CQeltSteelBar::GetSurface("HPB235");  // the tread's bars, whatever the stair beam's are
    slab.dCrackLimit = m_dCrackWidth;
    slab.dLim1 = m_dFlexibilityLim1;
    slab.dLim2 = m_dFlexibilityLim2;
    slab.dLim3 = m_dFlexibilityLim3;
    slab.nWording = STAIR_WORDING_BEAM;
    return slab;
}

int CBeamStairParam::CalSlabCrackWidth(CWordObject* pReport) {
    m_dL0 = (w - 2 * b3) / 1000;
    return StairCrackWidthCheck(GetSlabCase(), pReport);
}

int CBeamStairParam::CalSlabFlexibility(CWordObject* pReport) {
    m_dL0 = (w - 2 * b3) / 1000;
    return StairDeflectionCheck(GetSlabCase(), pReport);
}
