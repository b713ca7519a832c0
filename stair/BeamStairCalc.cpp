// The beam stair's calculation: loads, the slab strip's moment, the stair beam's forces over its
// span, the design of the stair beam (mid-span bars, support bars, stirrups), the candidate schemes
// and the stair beam's stiffness, deflection and crack width.
#include <algorithm>
#include <cmath>

#include "bending/SectionRules.h"
#include "host/FlexuralMaterials.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "stair/BeamStairParam.h"

namespace {

const double kFyv = 210;          // N/mm², stirrups

// The candidate diameters of the stair beam's longitudinal bars.
int BeamDiameters(const CString& strGrade, double h3, int aDia[8]) {
    if (strGrade == "HPB235") {
        int n = 0;
        for (int d = h3 < 300 ? 8 : 10; d <= 20; d += 2) aDia[n++] = d;
        return n;
    }
    const int kOther[7] = {12, 14, 16, 18, 20, 22, 25};
    for (int i = 0; i < 7; i++) aDia[i] = kOther[i];
    return 7;
}

int Truncate(double dValue) {
    if (!std::isfinite(dValue) || std::fabs(dValue) > 1e9) return 0;
    return static_cast<int>(dValue);
}

}  // namespace

double BeamStairDesignLoad(double dGk, double dQk, double dRg, double dRq) {
    const double dByG = 1.35 * dGk + 0.7 * dRq * dQk;
    const double dByQ = dRg * dGk + dRq * dQk;
    return dByG > dByQ ? dByG : dByQ;
}

BeamStairLoads CBeamStairParam::Loads() const {
    BeamStairLoads r;
    const double dL1 = (nSteps - 1) * b;
    r.L = dL1 + UpperPlatform() + LowerPlatform();
    r.ln = w - 2 * b3;
    r.dCos = b / std::sqrt(b * b + h * h);
    r.ht = (2 * t / r.dCos + h) / 2;
    r.gk1 = lm * (b + h) / 1000 + 25 * r.ht * b / 1e6 + 0.4 * b / (1000 * r.dCos);
    r.qk1 = lv * b / 1000;
    r.p1 = BeamStairDesignLoad(r.gk1, r.qk1, m_dRg, m_dRq);
    r.gk2 = r.gk1 * w / (2 * b) + 27.5 * b3 * h3 / (1e6 * r.dCos) + lx;
    r.qk2 = lv * w / 2000;
    r.p2 = BeamStairDesignLoad(r.gk2, r.qk2, m_dRg, m_dRq);
    if (nStairType != BEAM_STAIR_A) {
        r.g3 = 0.025 * h4 + lm + 0.4;
        r.p3 = BeamStairDesignLoad(r.g3, lv, m_dRg, m_dRq);
        r.gk4 = 27.5 * b3 * h3 / 1e6 + r.g3 * w / 2000 + lx;
        r.qk4 = lv * w / 2000;
        r.p4 = BeamStairDesignLoad(r.gk4, r.qk4, m_dRg, m_dRq);
    }
    return r;
}

StairBeamForces CBeamStairParam::BeamForces(double q1, double q2) const {
    const double L = BeamSpan();
    if (nStairType == BEAM_STAIR_A) {
        StairBeamForces f;
        const double qL = q1 * L, qL2 = q1 * L * L, qL4 = q1 * L * L * L * L;
        switch (nRestrictionType) {
        case STAIR_BEAM_LOWER_FIXED:
        case STAIR_BEAM_UPPER_FIXED: {
            const BOOL bLowerFixed = nRestrictionType == STAIR_BEAM_LOWER_FIXED;
            f.Mspan = 9 * qL2 / 128;
            f.dFB = 0.00542 * qL4;
            (bLowerFixed ? f.MR : f.ML) = -qL2 / 8;
            (bLowerFixed ? f.RR : f.RL) = 5 * qL / 8;
            (bLowerFixed ? f.RL : f.RR) = 3 * qL / 8;
            break;
        }
        case STAIR_BEAM_FIXED:
            f.Mspan = qL2 / 24;
            f.dFB = qL4 / 384;
            f.ML = f.MR = -qL2 / 12;
            f.RL = f.RR = qL / 2;
            break;
        default:
            f.Mspan = qL2 / 8;
            f.dFB = 5 * qL4 / 384;
            f.RL = f.RR = qL / 2;
            break;
        }
        return f;
    }
    const double dUpper = UpperPlatform();
    const StairBeamSegment segments[3] = {{0, dUpper, q2}, {dUpper, dUpper + l1, q1}, {dUpper + l1, L, q2}};
    return StairBeamSolve(L, segments, 3, nRestrictionType);
}

double CBeamStairParam::CalSpanMoment(double q1, double q2) const {
    if (nStairType < BEAM_STAIR_A || nStairType > BEAM_STAIR_D || nRestrictionType < 0 || nRestrictionType > 3)
        return 0;
    return BeamForces(q1, q2).Mspan * 1e-6;
}

double CBeamStairParam::AlphaSMax(LPCTSTR lpszSteel) const {
    return qelt::bending::AlphaSMax(CQeltConcrete::GetEb(lpszSteel, strConcreteLevel));
}

double CBeamStairParam::Alpha1Fc() const {
    return CQeltConcrete::GetAlpha1(strConcreteLevel) * CQeltConcrete::GetFc(strConcreteLevel);
}

double CBeamStairParam::BeamDeflectionDivisor(double L) const {
    if (L < 7000) return m_dFlexibilityLim1;
    if (L <= 9000) return m_dFlexibilityLim2;
    return m_dFlexibilityLim3;
}

int CBeamStairParam::Calculate() {
    if (!LimitsHold()) return 0;
    CalBeamForces(0);
    CalSlabSteel();
    CalSupportSteel();
    CalShearSteel();
    MakeMidSchemes();
    MakeSupportSchemes(0);
    MakeSupportSchemes(1);
    MakeStirrupSchemes();
    MakeSlabSchemes();
    m_bCrackOK = CalSlabCrackWidth(NULL);
    m_bFlexOK = CalSlabFlexibility(NULL);
    return 1;
}

void CBeamStairParam::SetStripAndMaterials() {
    l1 = (nSteps - 1) * b;
    const BeamStairLoads loads = Loads();
    ht = loads.ht;
    m_dGk = loads.gk1;
    m_dEs = CQeltSteelBar::GetEs(strSteelLevel);
    m_dFtk = CQeltConcrete::GetFtk(strConcreteLevel);
    m_dEc = CQeltConcrete::GetEc(strConcreteLevel);
}

void CBeamStairParam::CalBeamForces(int bSkipMidSteel) {
    SetStripAndMaterials();
    const BeamStairLoads loads = Loads();
    Mmax1 = loads.p1 * loads.ln * loads.ln / 8;
    Mmax4 = loads.p3 * loads.ln * loads.ln / 8;
    Mmax2 = CalSpanMoment(loads.p2, loads.p4);
    if (!bSkipMidSteel) CalMidSteel();
    MakeMidSchemes();
    const StairBeamForces design = BeamForces(loads.p2, loads.p4);
    MmaxL = design.ML;
    MmaxR = design.MR;
    beamVmax = design.RL > design.RR ? design.RL : design.RR;
    CheckStairBeam();
}

void CBeamStairParam::CheckStairBeam() {
    const BeamStairLoads loads = Loads();
    const double dMk = CalSpanMoment(loads.gk2 + loads.qk2, loads.gk4 + loads.qk4);
    const double dMq = CalSpanMoment(loads.gk2 + m_dWq * loads.qk2, loads.gk4 + m_dWq * loads.qk4);
    const BeamStairBeamCheck check = EvaluateBeam(dMk, dMq);
    XLSteelAsReal = check.dA1;
    const StairBeamForces standard = BeamForces(loads.gk2 + loads.qk2, loads.gk4 + loads.qk4);
    XLKZHWY = check.bValid ? standard.dFB / check.dB : 0;
    bPassed = check.bValid && XLKZHWY / loads.L <= 1 / BeamDeflectionDivisor(loads.L) ? 1 : 0;
    BOOL bCrackOK = check.bValid && check.dWmax <= m_dCrackWidth;
    for (int nSide = 0; nSide < 2; nSide++) {
        if (!IsFixedEnd(nSide)) continue;
        const BeamStairBeamCheck end = EvaluateFixedEnd(nSide);
        if (!(end.bValid && end.dWmax <= m_dCrackWidth)) bCrackOK = FALSE;
    }
    m_bBeamCrackOK = bCrackOK ? 1 : 0;
}

BOOL CBeamStairParam::IsFixedEnd(int nSide) const {
    return nSide == 0 ? nRestrictionType == STAIR_BEAM_UPPER_FIXED || nRestrictionType == STAIR_BEAM_FIXED
                      : nRestrictionType == STAIR_BEAM_LOWER_FIXED || nRestrictionType == STAIR_BEAM_FIXED;
}

double CBeamStairParam::FixedEndMoment(int nSide) const {
    if (!IsFixedEnd(nSide)) return 0;
    const BeamStairLoads loads = Loads();
    const StairBeamForces standard = BeamForces(loads.gk2 + loads.qk2, loads.gk4 + loads.qk4);
    return std::fabs(nSide == 0 ? standard.ML : standard.MR) * 1e-6;
}

BeamStairBeamCheck CBeamStairParam::EvaluateBeam(double dMk, double dMq) const {
    return EvaluateBars(dMk, dMq, BEAM_FACE_SPAN, shpbar1_Dia, shpbar1_Int);
}

BeamStairBeamCheck CBeamStairParam::EvaluateFixedEnd(int nSide) const {
    const double dMk = FixedEndMoment(nSide);
    return nSide == 0 ? EvaluateBars(dMk, dMk, BEAM_FACE_UPPER, shpbar2_Dia, shpbar2_Int)
                      : EvaluateBars(dMk, dMk, BEAM_FACE_LOWER, shpbar5_Dia, shpbar5_Int);
}

double CBeamStairParam::BeamNeededAs(int nDia) const {
    return CQeltConcrete::GetBarsAs(0, nDia, strConcreteLevel, FALSE);
}

double CBeamStairParam::TreadNeededAs(int nDia) const {
    return CQeltConcrete::GetBarsAs(0, nDia, strConcreteLevel, TRUE, m_dC);
}

double CBeamStairParam::BeamBarsAs(int nFace, int nDia) const {
    return nDia > 0 ? std::max(m_dBeamAs[nFace], BeamNeededAs(nDia)) : m_dBeamAs[nFace];
}

double CBeamStairParam::BeamSideCover(int nDia) const {
    return std::max<double>(nDia, CQeltConcrete::GetBarCover(strConcreteLevel, FALSE));
}

double CBeamStairParam::ShearDepth() const {
    return h3 - std::max({m_dBeamAs[BEAM_FACE_SPAN], m_dBeamAs[BEAM_FACE_UPPER], m_dBeamAs[BEAM_FACE_LOWER]});
}

BOOL CBeamStairParam::IsSchemeOffCover(int nScheme) const {
    switch (nScheme) {
    case 1: return shpbar1_Dia > 0 && BeamNeededAs(shpbar1_Dia) > m_dBeamAs[BEAM_FACE_SPAN] + 1e-9;
    case 2: return shpbar2_Dia > 0 && BeamNeededAs(shpbar2_Dia) > m_dBeamAs[BEAM_FACE_UPPER] + 1e-9;
    case 4:
        return (nStairType == BEAM_STAIR_C || nStairType == BEAM_STAIR_D) && shpbar4_Dia > 0 &&
               BeamNeededAs(shpbar4_Dia) > m_dBeamAs[BEAM_FACE_SPAN] + 1e-9;
    case 5: return shpbar5_Dia > 0 && BeamNeededAs(shpbar5_Dia) > m_dBeamAs[BEAM_FACE_LOWER] + 1e-9;
    case 6: return shpbar6_Dia > 0 && TreadNeededAs(shpbar6_Dia) > m_dTreadAs + 1e-9;
    default: return FALSE;
    }
}

BOOL CBeamStairParam::HasSchemesOffCover() const {
    for (int nScheme = 1; nScheme <= 6; nScheme++)
        if (IsSchemeOffCover(nScheme)) return TRUE;
    return FALSE;
}

double CBeamStairParam::BarCover(int nFace, int nDia) const { return BeamBarsAs(nFace, nDia) - nDia / 2.0; }

BeamStairBeamCheck CBeamStairParam::EvaluateBars(double dMk, double dMq, int nFace, int nDia, int nCount) const {
    BeamStairBeamCheck r;
    r.dA1 = M_PI / 4 * nDia * nDia * nCount;
    r.dBarsAs = BeamBarsAs(nFace, nDia);
    r.dH0 = h3 - r.dBarsAs;
    if (r.dA1 <= 0 || dMk <= 0 || r.dH0 <= 0 || b3 <= 0 || h3 <= 0 || m_dEc <= 0 || m_dEs <= 0) return r;
    r.bValid = TRUE;
    r.dSigmaSk = dMk * 1e6 / (0.87 * r.dH0 * r.dA1);
    r.dRhoTeRaw = r.dA1 / (0.5 * b3 * h3);
    r.dRhoTe = r.dRhoTeRaw < 0.01 ? 0.01 : r.dRhoTeRaw;
    r.dPsiRaw = 1.1 - 0.65 * m_dFtk / (r.dRhoTe * r.dSigmaSk);
    r.dPsi = r.dPsiRaw <= 0.2 ? 0.2 : (r.dPsiRaw >= 1.0 ? 1.0 : r.dPsiRaw);
    r.dAlphaE = m_dEs / m_dEc;
    r.dRho = r.dA1 / (b3 * r.dH0);
    r.dBs = m_dEs * r.dA1 * r.dH0 * r.dH0 / (1.15 * r.dPsi + 0.2 + 6 * r.dAlphaE * r.dRho);
    r.dB = dMk * r.dBs / (dMq + dMk);
    r.dCover = StairCrackCover(BarCover(nFace, nDia));
    r.dNuI = CQeltSteelBar::IsPlain(strSteelLevel) ? 0.7 : 1.0;
    r.dDeq = nDia / r.dNuI;
    r.dWmax = 2.1 * r.dPsi * r.dSigmaSk / m_dEs * (1.9 * r.dCover + 0.08 * r.dDeq / r.dRhoTe);
    return r;
}

void CBeamStairParam::CalMidSteel() {
    const qelt::bending::Materials materials = FlexuralMaterials(strConcreteLevel, strSteelLevel, strSteelLevel);
    const double ft = CQeltConcrete::GetFt(strConcreteLevel);
    const double fy = materials.fy;
    const double L = BeamSpan();
    const double M = Mmax2 * 1e6;
    const double dRhoMin = CQeltConcrete::GetFlexMinRatio(ft, fy);
    // At as2, or, where no bar keeps its cover there, at the as the next bar able to give the area
    // needs, the area designed again at that h0.
    m_dBeamAs[BEAM_FACE_SPAN] = as2;
    m_nBeamAsDia[BEAM_FACE_SPAN] = 0;
    for (;;) {
        const double h0 = h3 - m_dBeamAs[BEAM_FACE_SPAN];
        // The flight as the stair beam's flange on one side (GB 50010-2002 table 7.2.3, an L section):
        // l0/6, b + sn/2 = W/2, and b + 5hf' where hf'/h0 < 0.1.
        double bf = std::min(L / 6, w / 2);
        if (t / h0 < 0.1) bf = std::min(bf, b3 + 5 * t);
        const qelt::bending::Design design = qelt::bending::DesignT(M, {b3, h0, 0}, {bf, t}, materials);
        if (design.rule == qelt::bending::Rule::OverReinforced) {
            bXLSteelBig = 1;
            XLSteelAs = 0;
            return;
        }
        bXLSteelBig = 0;
        const double As = design.As;
        // 9.5.1 takes the ratio on the section less its compression flange, the flight on top: b3·h3.
        XLRho = As / (b3 * h3);
        XLSteelAs = XLRho >= dRhoMin ? As : dRhoMin * b3 * h3;
        BarScheme aScheme[MaxSchemes];
        double aArea[MaxSchemes];
        if (FillFaceTable(BEAM_FACE_SPAN, XLSteelAs, aScheme, aArea) > 0 || !RaiseBeamAs(BEAM_FACE_SPAN, XLSteelAs))
            return;
    }
}

void CBeamStairParam::CalSupportSteel() {
    const qelt::bending::Materials materials = FlexuralMaterials(strConcreteLevel, strSteelLevel, strSteelLevel);
    const double ft = CQeltConcrete::GetFt(strConcreteLevel);
    const double fy = materials.fy;
    bZHZLBig = bZHZRBig = 0;
    for (int nSide = 0; nSide < 2; nSide++) {
        const int nFace = nSide == 0 ? BEAM_FACE_UPPER : BEAM_FACE_LOWER;
        const double M = std::fabs(nSide == 0 ? MmaxL : MmaxR);
        int& bBig = nSide == 0 ? bZHZLBig : bZHZRBig;
        double& dArea = nSide == 0 ? LXLZHZSteelAs : RXLZHZSteelAs;
        double& dRho = nSide == 0 ? LXLZHZRho : RXLZHZRho;
        // As the span's bars: at as2, or at the as the next bar able to give the area needs.
        m_dBeamAs[nFace] = as2;
        m_nBeamAsDia[nFace] = 0;
        for (;;) {
            const double h0 = h3 - m_dBeamAs[nFace];
            const qelt::bending::Design design = qelt::bending::DesignSingle(M, {b3, h0, 0}, materials);
            if (design.rule == qelt::bending::Rule::OverReinforced) {
                bBig = 1;
                dArea = 0;
                break;
            }
            const double As = design.As;
            dRho = As / (b3 * h3);
            dArea = std::max(As, SupportMinArea(nSide, ft, fy));
            BarScheme aScheme[MaxSchemes];
            double aArea[MaxSchemes];
            if (FillFaceTable(nFace, dArea, aScheme, aArea) > 0 || !RaiseBeamAs(nFace, dArea)) break;
        }
    }
}

double CBeamStairParam::SupportMinArea(int nSide, double dFt, double dFy) const {
    // A fixed end: 9.5.1's minimum on b3·h3; a pinned end 0.2 % of it; either at least a quarter of
    // the span bars (10.2.6).
    const double dRhoMin = IsFixedEnd(nSide) ? CQeltConcrete::GetFlexMinRatio(dFt, dFy) : 0.002;
    return std::max(dRhoMin * b3 * h3, 0.25 * XLSteelAs);
}

void CBeamStairParam::CalShearSteel() {
    const double fc = CQeltConcrete::GetFc(strConcreteLevel);
    const double ft = CQeltConcrete::GetFt(strConcreteLevel);
    const double bc = CQeltConcrete::GetBetac(strConcreteLevel);
    const double V = beamVmax, h0 = ShearDepth();
    bXLJMFail = 0;
    const double beta = (h0 - t) / b3;
    double dFactor = 0.25;
    if (beta > 6)
        dFactor = 0.2;
    else if (beta > 4)
        dFactor = 0.25 - 0.025 * (beta - 4);
    // The section takes a shear up to its limit, equality included.
    const double Vmax = dFactor * bc * fc * b3 * h0;
    if (Vmax < V) {
        bXLJMFail = 1;
        XLGJSteelAs = 0;
        return;
    }
    const double Vc = 0.7 * ft * b3 * h0;
    const double dMin = 0.24 * ft * b3 / kFyv;
    if (Vc >= V) {
        XLGJSteelAs = dMin;
        return;
    }
    const double dNeed = 0.8 * (V - Vc) / (kFyv * h0);
    XLGJSteelAs = dNeed > dMin ? dNeed : dMin;
}

int CBeamStairParam::FillFaceTable(int nFace, double R, BarScheme* pScheme, double* pArea) const {
    for (int i = 0; i < MaxSchemes; i++) {
        pScheme[i].Dia = pScheme[i].Int = 0;
        pArea[i] = 0;
    }
    // 10.2.1's clear spacing: the bottom bars' max(d, 25), the top bars' max(1.5d, 30).
    const BOOL bTop = nFace != BEAM_FACE_SPAN;
    const double dGap = bTop ? 30 : 25, dGapFactor = bTop ? 1.5 : 1;
    int aDia[8];
    const int nDia = BeamDiameters(strSteelLevel, h3, aDia);
    int nCount = 0;
    BOOL bSmallest = TRUE;
    // Every n·a between R and 2·R of the bars that keep their cover at the face's as, within the two
    // bar-count limits of the clear spacing and the side cover; two of the smallest bar that fits
    // whatever 2·R is, so that a need below half their area still gets the pair, never no bars.
    for (int i = 0; i < nDia && BeamNeededAs(aDia[i]) <= m_dBeamAs[nFace] + 1e-9; i++) {
        const int d = aDia[i];
        const double a = M_PI * d * d / 4;
        const double dSides = 2 * BeamSideCover(d);
        const int nMax1 = Truncate((b3 - dSides + dGap) / (d + dGap));
        const int nMax2 = Truncate((b3 - dSides + dGapFactor * d) / ((dGapFactor + 1) * d));
        const int nMax = nMax1 < nMax2 ? nMax1 : nMax2;
        if (nMax < 2) continue;
        const BOOL bSmallestPair = bSmallest && R > 0;
        bSmallest = FALSE;
        for (int n = 2; n <= nMax && nCount < MaxSchemes; n++) {
            if (R <= n * a && (n * a <= 2 * R || (n == 2 && bSmallestPair))) {
                pScheme[nCount].Dia = d;
                pScheme[nCount].Int = n;
                pArea[nCount] = n * a;
                nCount++;
            }
        }
    }
    return nCount;
}

BOOL CBeamStairParam::RaiseBeamAs(int nFace, double R) {
    const double dAs = m_dBeamAs[nFace];
    int aDia[8];
    const int nDia = BeamDiameters(strSteelLevel, h3, aDia);
    for (int i = 0; i < nDia; i++) {
        const double dNeeded = BeamNeededAs(aDia[i]);
        if (dNeeded <= dAs + 1e-9 || dNeeded >= h3) continue;
        m_dBeamAs[nFace] = dNeeded;
        BarScheme aScheme[MaxSchemes];
        double aArea[MaxSchemes];
        if (FillFaceTable(nFace, R, aScheme, aArea) > 0) {
            m_nBeamAsDia[nFace] = aDia[i];
            return TRUE;
        }
    }
    m_dBeamAs[nFace] = dAs;
    return FALSE;
}

void CBeamStairParam::MakeMidSchemes() {
    nXLSchemeNum = FillFaceTable(BEAM_FACE_SPAN, XLSteelAs, XLScheme, XLSchemeAs);
    if (bSchemeChosen) return;
    shpbar1_Dia = shpbar4_Dia = XLScheme[0].Dia;
    shpbar1_Int = shpbar4_Int = XLScheme[0].Int;
}

void CBeamStairParam::MakeSupportSchemes(int nSide) {
    BarScheme* pScheme = nSide == 0 ? LZHZScheme : RZHZScheme;
    double* pArea = nSide == 0 ? LZHZSchemeAs : RZHZSchemeAs;
    int& nNum = nSide == 0 ? nLZHZSchemeNum : nRZHZSchemeNum;
    nNum = FillFaceTable(nSide == 0 ? BEAM_FACE_UPPER : BEAM_FACE_LOWER, nSide == 0 ? LXLZHZSteelAs : RXLZHZSteelAs,
                         pScheme, pArea);
    if (bSchemeChosen) return;
    (nSide == 0 ? shpbar2_Dia : shpbar5_Dia) = pScheme[0].Dia;
    (nSide == 0 ? shpbar2_Int : shpbar5_Int) = pScheme[0].Int;
}

void CBeamStairParam::MakeStirrupSchemes() {
    for (int i = 0; i < MaxSchemes; i++) {
        XLGJScheme[i].Dia = XLGJScheme[i].Int = 0;
        XLGJSchemeAsv[i] = 0;
    }
    const double ft = CQeltConcrete::GetFt(strConcreteLevel);
    const BOOL bHighShear = beamVmax > 0.7 * ft * b3 * ShearDepth();
    int sMax;
    if (h3 <= 300)
        sMax = bHighShear ? 150 : 200;
    else if (h3 <= 500)
        sMax = bHighShear ? 200 : 300;
    else if (h3 <= 800)
        sMax = bHighShear ? 250 : 350;
    else
        sMax = bHighShear ? 300 : 400;
    int nCount = 0;
    for (int d = h3 <= 800 ? 6 : 8; d <= 14; d += 2) {
        const double Asv = 2 * M_PI * d * d / 4;
        for (int s = sMax; s > 0 && nCount < MaxSchemes; s -= 50) {
            const double dPerS = Asv / s;
            if (XLGJSteelAs <= dPerS && dPerS <= 2 * XLGJSteelAs) {
                XLGJScheme[nCount].Dia = d;
                XLGJScheme[nCount].Int = s;
                XLGJSchemeAsv[nCount] = dPerS;
                nCount++;
            }
        }
    }
    nXLGJSchemeNum = nCount;
    if (bSchemeChosen) return;
    shpbar3_Dia = XLGJScheme[0].Dia;
    shpbar3_Int = XLGJScheme[0].Int;
}
