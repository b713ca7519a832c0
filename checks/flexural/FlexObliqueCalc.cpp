// The formula members and the two modes of the flexural oblique section (GB 50010-2002 7.5.1, 7.5.4).
#include "checks/flexural/FlexObliqueParam.h"
#include "checks/flexural/Tolerance.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

double CStlcnFlexObliqueParam::Ft() const { return CQeltConcrete::GetFt(m_strConcreteGrade); }

double CStlcnFlexObliqueParam::Fc() const { return CQeltConcrete::GetFc(m_strConcreteGrade); }

double CStlcnFlexObliqueParam::Fyv() const { return CQeltSteelBar::GetFy(m_strSteelBarGrade); }

double CStlcnFlexObliqueParam::CalHo() const { return m_dH - m_dAs; }

// A T section's web height stops under the flange, so hw = ho − h'f; a rectangle's is the whole
// ho.
double CStlcnFlexObliqueParam::CalHw() const { return IsRectangle() ? CalHo() : CalHo() - m_dHf; }

// λ = a/ho held between 1.5 and 3. For example, a = 1000 and ho = 465 give 2.15, kept as is, while
// a = 500 gives 1.08, raised to 1.5.
double CStlcnFlexObliqueParam::CalLambda() const {
    double dLambda = m_dA / CalHo();
    if (dLambda < 1.5) return 1.5;
    if (dLambda > 3) return 3;
    return dLambda;
}

// Worked example: ft = 1.43 with fyv = 270 gives 0.24·1.43/270 ≈ 0.00127.
double CStlcnFlexObliqueParam::GetMinSteelRatio() const { return 0.24 * Ft() / Fyv(); }

double CStlcnFlexObliqueParam::GetPmin() const { return m_bIsAutoCalt == 1 ? GetMinSteelRatio() : m_dPmin; }

BOOL CStlcnFlexObliqueParam::IsAboveConcreteShear(double dV) const {
    // The comparison uses γo·V. A shear equal to 0.7·ft·b·ho within the tolerance does not count
    // as above it.
    return !IsLessEqual(m_dGo * dV, 0.7 * Ft() * m_dB * CalHo());
}

// The code's minimum is applied only when the shear is above the concrete's, and then only if it
// exceeds the user's ratio.
double CStlcnFlexObliqueParam::GetPminFor(double dV) const {
    double dPmin = GetPmin();
    if (!IsAboveConcreteShear(dV)) return dPmin;
    double dCodeMin = GetMinSteelRatio();
    return dCodeMin > dPmin ? dCodeMin : dPmin;
}

double CStlcnFlexObliqueParam::GetMaxSpacing(double dV) const {
    // Table 10.2.10 by the height h, for V > 0.7·ft·b·ho and for the smaller shear.
    static const struct {
        double dUpToH;
        double dAbove;
        double dBelow;
    } kRows[] = {{300, 150, 200}, {500, 200, 300}, {800, 250, 350}};
    // Rows are tried in order of height, so h = 600 skips the first two and takes 250 or 350.
    // Heights above 800 fall through to 300 or 400.
    BOOL bAbove = IsAboveConcreteShear(dV);
    for (const auto& row : kRows)
        if (IsLessEqual(m_dH, row.dUpToH)) return bAbove ? row.dAbove : row.dBelow;
    return bAbove ? 300 : 400;
}

double CStlcnFlexObliqueParam::CalSectionLimitFactor() const {
    // Between hw/b = 4 and 6, the factor comes from GetInterNum between 0.25 and 0.2; outside that
    // band it is held at the nearer end.
    double r = CalHw() / m_dB;
    if (IsLessEqual(r, 4)) return 0.25;
    if (IsGreaterEqual(r, 6)) return 0.2;
    return GetInterNum(6, 0.2, 4, 0.25, r);
}

double CStlcnFlexObliqueParam::CalSectionLimit() const {
    // Dividing by γo puts the limit on the scale of V itself, so callers compare it directly with
    // m_dV.
    double K = CQeltConcrete::GetBetac(m_strConcreteGrade) * Fc() * m_dB * CalHo() / m_dGo;
    double r = CalHw() / m_dB;
    if (IsLessEqual(r, 4)) return 0.25 * K;
    if (IsGreaterEqual(r, 6)) return 0.2 * K;
    return GetInterNum(6, 0.2 * K, 4, 0.25 * K, r);
}

double CStlcnFlexObliqueParam::CalVc() const {
    double dConcrete = Ft() * m_dB * CalHo();
    // Under uniform load the concrete takes 0.7·ft·b·ho. Otherwise it takes 1.75/(λ + 1) of
    // ft·b·ho, for example 0.4375 at λ = 3.
    if (IsUniformLoad()) return 0.7 * dConcrete;
    return 1.75 / (CalLambda() + 1) * dConcrete;
}

double CStlcnFlexObliqueParam::CalAsv() const {
    // When Vc exceeds γo·V this is negative. CalDesign takes the minimum branch when V ≤ Vc/γo, so
    // that value never reaches the result.
    double dAsv = (m_dGo * m_dV - CalVc()) * m_dS / (Fyv() * CalHo());
    return IsUniformLoad() ? 0.8 * dAsv : dAsv;
}

double CStlcnFlexObliqueParam::CalShearCapacity() const {
    double dStirrups = Fyv() * (m_dAreasSv / m_dS) * CalHo();
    // The stirrups' term is scaled by 1.25 under uniform load. The sum is divided by γo to match
    // V.
    if (IsUniformLoad()) return (CalVc() + 1.25 * dStirrups) / m_dGo;
    return (CalVc() + dStirrups) / m_dGo;
}

int CStlcnFlexObliqueParam::Calculate() {
    if (IsDesignMode())
        CalDesign();
    else
        CalCapacity();
    return 1;
}

void CStlcnFlexObliqueParam::CalDesign() {
    double dLimit = CalSectionLimit();
    double dVc = CalVc();
    double dPmin = GetPminFor(m_dV);
    double dAsvCalc = CalAsv();
    // When the section limit is exceeded, the formula's area is stored with its own ratio and no
    // minimum is applied.
    if (!IsLessEqual(m_dV, dLimit)) {
        // The section is too small: the formula's area, unraised, with its own ratio.
        m_dAreasSv = dAsvCalc;
        m_dRatioSv = dAsvCalc / (m_dS * m_dB);
        return;
    }
    // Where the concrete alone carries V, the area is set by 0.24·ft/fyv over s·b rather than by
    // the formula.
    double dAsv = IsLessEqual(m_dV, dVc / m_dGo) ? 0.24 * (Ft() / Fyv()) * m_dS * m_dB : dAsvCalc;
    double dRatio = dAsv / (m_dS * m_dB);
    // The ratio is raised to the minimum for this shear, and the area is then recomputed from that
    // ratio so the two stored results agree.
    m_dRatioSv = IsGreaterEqual(dRatio, dPmin) ? dRatio : dPmin;
    m_dAreasSv = m_dS * m_dB * m_dRatioSv;
}

void CStlcnFlexObliqueParam::CalCapacity() {
    double dVu = CalShearCapacity();
    double dLimit = CalSectionLimit();
    // The capacity can never be reported above the section limit, even if the stirrups would carry
    // more.
    m_dV = dVu <= dLimit ? dVu : dLimit;
}
