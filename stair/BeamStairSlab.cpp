// The beam stair's stepped slab: bars of one tread strip, their candidate schemes and the strip's
// crack width and deflection. The strip's bars are designed as HPB235 bars.
#include <algorithm>
#include <cmath>

#include "host/FlexuralMaterials.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "stair/BeamStairParam.h"

qelt::bending::Materials CBeamStairParam::TreadMaterials() const {
    return FlexuralMaterials(strConcreteLevel, "HPB235", "HPB235");
}

BeamStairTreadDesign CBeamStairParam::DesignTread(double dAs) const {
    const qelt::bending::Materials materials = TreadMaterials();
    const double dCos = b / std::sqrt(b * b + h * h);
    BeamStairTreadDesign d;
    d.strip = qelt::bending::DesignSingle(Mmax1, {TreadStripWidth(), TreadStripDepth(), 0.0}, materials);
    // ht = TreadArea()/b; the bars lie as across the waist below its face, as/cosα measured as ht is.
    d.dRectangleH0 = TreadArea() / b - dAs / dCos;
    d.rectangle = qelt::bending::DesignSingle(Mmax1, {b, d.dRectangleH0, 0.0}, materials);
    d.bRectangleGoverns = d.rectangle.As > d.strip.As;
    const double dLeast = CQeltConcrete::GetFlexMinRatio(CQeltConcrete::GetFt(strConcreteLevel), materials.fy) * TreadArea();
    d.dAs = std::max({d.strip.As, d.rectangle.As, dLeast});
    return d;
}

void CBeamStairParam::SetTreadAs(double dAs, int nDia) {
    m_dTreadAs = dAs;
    m_nTreadAsDia = nDia;
    TDBSteelAs = DesignTread(dAs).dAs;
}

void CBeamStairParam::CalSlabSteel() {
    m_dTreadAs = as1;
    m_nTreadAsDia = 0;
    m_nTreadSpacing = 80;
    const qelt::bending::Materials materials = TreadMaterials();
    const qelt::bending::Section strip{TreadStripWidth(), TreadStripDepth(), 0.0};
    // The strip at its limit moment is over-reinforced, equality included.
    if (qelt::bending::AlphaS(Mmax1, strip, materials) >= qelt::bending::AlphaSMax(materials.xiB)) {
        bTDBSteelBig = 1;
        TDBSteelAs = 0;
        return;
    }
    bTDBSteelBig = 0;
    // The bars at as1, or, where none keeps its cover there, at the as the next bar able to give the
    // area needs, each as with the area the strip and the tread's own section need there; where no
    // bar gives it from 80 mm, or none within the tread's own section's limit, the same again with
    // spacings down to 70 mm (thinner bars, nearer the face).
    for (int nSpacing : {80, 70}) {
        m_nTreadSpacing = nSpacing;
        SetTreadAs(as1, 0);
        while (FillSlabTable() == 0 && RaiseTreadAs()) {
        }
        if (nTDBSchemeNum > 0 && !IsTreadOverReinforced()) break;
    }
    // The tread's own section with its bars where they lie is over-reinforced, at the least as of any
    // bars that give the area: refused as the strip is.
    if (IsTreadOverReinforced()) {
        bTDBSteelBig = 1;
        TDBSteelAs = 0;
    }
}

BOOL CBeamStairParam::IsTreadOverReinforced() const {
    return DesignTread(m_dTreadAs).rectangle.rule == qelt::bending::Rule::OverReinforced;
}

BOOL CBeamStairParam::RaiseTreadAs() {
    const double dAs = m_dTreadAs;
    const int nDia = m_nTreadAsDia;
    for (int d = 6; d <= 20; d += 2) {
        const double dNeeded = TreadNeededAs(d);
        if (dNeeded <= dAs + 1e-9 || dNeeded >= TreadStripDepth()) continue;
        SetTreadAs(dNeeded, d);
        if (FillSlabTable() > 0) return TRUE;
    }
    SetTreadAs(dAs, nDia);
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
    // The candidates cover the tread's required area at its as, worked with the HPB235 bars it is
    // designed with, of the bars that keep their cover there.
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
