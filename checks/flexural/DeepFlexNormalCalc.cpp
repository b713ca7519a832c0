// The formula members and the two modes of the deep flexural normal section (GB 50010-2002 10.7.3,
// 10.7.13).
#include <cmath>

#include "checks/flexural/DeepFlexNormalParam.h"
#include "checks/flexural/MemberChoices.h"
#include "checks/flexural/Tolerance.h"
#include "host/FlexuralMaterials.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

// Strengths are looked up from the grade text on each call; nothing is cached, so a grade change
// takes effect at the next formula call.
double CStlcnDeepFlexNormalParam::Fc() const { return CQeltConcrete::GetFc(m_strConcreteGrade); }

double CStlcnDeepFlexNormalParam::Ft() const { return CQeltConcrete::GetFt(m_strConcreteGrade); }

double CStlcnDeepFlexNormalParam::Alpha1() const { return CQeltConcrete::GetAlpha1(m_strConcreteGrade); }

double CStlcnDeepFlexNormalParam::Fy() const { return CQeltSteelBar::GetFy(m_strSteelBarGrade); }

qelt::bending::Materials CStlcnDeepFlexNormalParam::Materials() const {
    return FlexuralMaterials(m_strConcreteGrade, m_strSteelBarGrade, m_strSteelBarGrade);
}

// Only tension steel is passed (compression steel 0.0), with the current ho, so the result follows
// the as in use.
qelt::bending::Capacity CStlcnDeepFlexNormalParam::CapacityOf(double dAs) const {
    return qelt::bending::CapacityOf(dAs, 0.0, {m_dB, CalHo(), 0.0}, Materials());
}

BOOL CStlcnDeepFlexNormalParam::IsShortSpan() const { return m_dLo < m_dH; }

double CStlcnDeepFlexNormalParam::GetAsUsed() const { return DeepAsUsed(m_dAs, m_dLo, m_dH, IsSupportSection()); }

double CStlcnDeepFlexNormalParam::CalHo() const { return m_dH - GetAsUsed(); }

BOOL CStlcnDeepFlexNormalParam::IsOrdinaryBeam() const { return GetDeepType() == DEEP_CLASS_NOT_DEEP; }

// Example: lo = 3600 and h = 2000 give lo/h = 1.8 and αd = 0.8 + 0.072 = 0.872. At lo/h = 5 the
// formula would also give 1.0, the value an ordinary beam takes.
double CStlcnDeepFlexNormalParam::CalAlphaD() const { return IsOrdinaryBeam() ? 1.0 : 0.8 + 0.04 * m_dLo / m_dH; }

double CStlcnDeepFlexNormalParam::CalA() const { return Alpha1() * Fc() * m_dB * CalAlphaD(); }

double CStlcnDeepFlexNormalParam::CalX() const {
    double ho = CalHo();
    // γo·M = A·x·(ho − x/2), A = αd·α1·fc·b: the section rules' αs → ξ on a width of αd·b; the design
    // moment enters with its importance factor, as in As.
    double dAlphaS = qelt::bending::AlphaS(NMM_PER_KNM * m_dGo * m_dM, {m_dB * CalAlphaD(), ho, 0.0}, Materials());
    // With αs of 1/2 or more, 1 − 2αs is not positive, there is no real root, and -1 is returned;
    // GetX then clears the root flag.
    if (IsLessEqual(ho * ho * (1 - 2 * dAlphaS), 0)) return -1;
    return qelt::bending::XiOfAlphaS(dAlphaS) * ho;
}

// The flag is only ever cleared here; Calculate sets it back to 1 before each run. In a deep
// member a -1 root still comes back as the floor 0.2·ho, while the flag stays 0.
double CStlcnDeepFlexNormalParam::GetX() {
    double x0 = CalX();
    if (IsLessEqual(x0, 0)) m_bHasRoot = 0;
    if (IsOrdinaryBeam()) return x0;
    // Example: ho = 1800 gives a floor of 360, so a root of 300 is returned as 360.
    double dMinX = 0.2 * CalHo();
    return x0 < dMinX - 1e-6 ? dMinX : x0;
}

double CStlcnDeepFlexNormalParam::CalZShort() const { return 0.6 * m_dLo; }

double CStlcnDeepFlexNormalParam::CalZ() { return CalAlphaD() * (CalHo() - 0.5 * GetX()); }

// As = γo·M/(fy·z); -1 when fy·z cannot divide.
double CStlcnDeepFlexNormalParam::SteelArea(double dMoment, double dFy, double dZ) {
    double dDivisor = dFy * dZ;
    if (dDivisor < 0 || std::fabs(dDivisor) < 1e-6) return -1;
    // Example: γo·M = 500 kN·m, fy = 300 N/mm² and z = 1412.64 mm give 500e6 / 423792 ≈ 1180 mm².
    return dMoment * NMM_PER_KNM / dDivisor;
}

double CStlcnDeepFlexNormalParam::CalAsShort() const { return SteelArea(m_dGo * m_dM, Fy(), CalZShort()); }

double CStlcnDeepFlexNormalParam::CalAs() { return SteelArea(m_dGo * m_dM, Fy(), CalZ()); }

// The ratio is taken on the full b·h, not b·ho; a -1 area gives a negative ratio.
double CStlcnDeepFlexNormalParam::CalRatioShort() const { return CalAsShort() / (m_dH * m_dB); }

double CStlcnDeepFlexNormalParam::CalRatio() { return CalAs() / (m_dH * m_dB); }

double CStlcnDeepFlexNormalParam::GetXib() const { return Materials().xiB; }

double CStlcnDeepFlexNormalParam::CalXShort() const { return CapacityOf(CalAsShort()).x; }

// Only the limit of CapacityOf(0.0) is used. For a long span the unfloored root is compared, so a
// -1 root never counts as over-reinforced.
BOOL CStlcnDeepFlexNormalParam::IsOverReinforced() const {
    double x = IsShortSpan() ? CalXShort() : CalX();
    return x > CapacityOf(0.0).xLimit + 1e-6;
}

BOOL CStlcnDeepFlexNormalParam::HasDesign() const {
    return !IsOverReinforced() && (IsShortSpan() || !IsLessEqual(CalX(), 0));
}

double CStlcnDeepFlexNormalParam::CalXByAs() const { return CapacityOf(m_dAreas).x; }

BOOL CStlcnDeepFlexNormalParam::IsCapacityCapped() const {
    const qelt::bending::Capacity capacity = CapacityOf(m_dAreas);
    return capacity.x > capacity.xLimit + 1e-6;
}

// The cap comes first, so a capped section returns ξb·ho (e.g. 0.55 × 1800 = 990) even in an
// ordinary beam; only below the cap does the 0.2·ho floor of a deep member apply.
double CStlcnDeepFlexNormalParam::GetXByAs() const {
    double x0 = CalXByAs();
    double ho = CalHo();
    if (IsCapacityCapped()) return GetXib() * ho;
    if (IsOrdinaryBeam()) return x0;
    return x0 < 0.2 * ho - 1e-6 ? 0.2 * ho : x0;
}

// When capped, the force is the compression zone's α1·fc·b·x at x = ξb·ho rather than fy·As.
double CStlcnDeepFlexNormalParam::CalSteelForce() const {
    return IsCapacityCapped() ? Alpha1() * Fc() * m_dB * GetXByAs() : Fy() * m_dAreas;
}

double CStlcnDeepFlexNormalParam::CalZByAs() const { return CalAlphaD() * (CalHo() - 0.5 * GetXByAs()); }

// The N·mm capacity is divided by γo and converted to kN·m, so M is comparable with a design
// moment.
double CStlcnDeepFlexNormalParam::CalMShort() const { return CalSteelForce() * CalZShort() / m_dGo / NMM_PER_KNM; }

double CStlcnDeepFlexNormalParam::CalM() const { return CalSteelForce() * CalZByAs() / m_dGo / NMM_PER_KNM; }

// Only an exact text match counts; any other text gives -1, which GetMinSteelRatio returns
// unchanged.
int CStlcnDeepFlexNormalParam::GetBeamTypeIndex(const CString& strType) {
    if (strType == "单跨简支梁") return 0;
    if (strType == "多跨连续梁") return 1;
    return -1;
}

int CStlcnDeepFlexNormalParam::GetDeepTypeSimple(const double& dH, const double& dLo) {
    double k = dLo / dH;
    if (k > 0 && IsLessEqual(k, 2)) return DEEP_CLASS_DEEP_BEAM;
    if (k > 2 && k < 5) return DEEP_CLASS_GENERAL;
    if (IsGreaterEqual(k, 5)) return DEEP_CLASS_NOT_DEEP;
    return DEEP_CLASS_NONE;
}

// The deep-beam test comes first, so the overlap from 2 to 2.5 is a deep beam. For example, lo/h =
// 2.2 gives a deep beam here but a general member for a simple span.
int CStlcnDeepFlexNormalParam::GetDeepTypeContinuous(const double& dH, const double& dLo) {
    double k = dLo / dH;
    if (k > 0 && IsLessEqual(k, 2.5)) return DEEP_CLASS_DEEP_BEAM;
    if (IsGreaterEqual(k, 2) && k < 5) return DEEP_CLASS_GENERAL;
    if (IsGreaterEqual(k, 5)) return DEEP_CLASS_NOT_DEEP;
    return DEEP_CLASS_NONE;
}

// Any text other than the simple-span one is classed as continuous, unlike GetBeamTypeIndex, which
// gives -1.
int CStlcnDeepFlexNormalParam::GetDeepType() const {
    return m_strGenType == "单跨简支梁" ? GetDeepTypeSimple(m_dH, m_dLo) : GetDeepTypeContinuous(m_dH, m_dLo);
}

CString CStlcnDeepFlexNormalParam::GetDeepTypeText() const {
    return GetDeepType() == DEEP_CLASS_DEEP_BEAM ? "深梁" : "一般深受弯构件";
}

double CStlcnDeepFlexNormalParam::GetMinSteelRatio() const {
    int nClass;
    switch (GetBeamTypeIndex(m_strGenType)) {
    case 0:
        nClass = GetDeepTypeSimple(m_dH, m_dLo);
        break;
    case 1:
        nClass = GetDeepTypeContinuous(m_dH, m_dLo);
        break;
    default:
        return -1;
    }
    if (nClass == DEEP_CLASS_DEEP_BEAM) return m_strSteelBarGrade == "HPB235" ? 0.0025 : 0.002;
    return CQeltConcrete::GetFlexMinRatio(Ft(), Fy());
}

// When the minimum is -1 (unknown span type), no typed ratio is below it, so nothing is raised.
BOOL CStlcnDeepFlexNormalParam::IsPminRaised() const {
    return m_bIsAutoCalt != 1 && GetDeepType() != DEEP_CLASS_DEEP_BEAM && m_dPmin < GetMinSteelRatio();
}

double CStlcnDeepFlexNormalParam::GetPmin() const {
    return m_bIsAutoCalt == 1 || IsPminRaised() ? GetMinSteelRatio() : m_dPmin;
}

BOOL CStlcnDeepFlexNormalParam::PassesCapacityMin() const { return ReachesMinRatio(m_dAreas / (m_dB * m_dH), GetPmin()); }

double CStlcnDeepFlexNormalParam::CalMinAs() const { return GetPmin() * m_dH * m_dB; }

// The root flag is reset first so that a 0 from an earlier run does not carry over. A mode text
// matching neither mode changes no field, and the result is always 1.
int CStlcnDeepFlexNormalParam::Calculate() {
    m_bHasRoot = 1;
    if (IsDesignMode())
        CalDesign();
    else if (m_strCalType == kFlexNormalModes[1])
        CalCapacity();
    return 1;
}

// A short span writes only z and ρ, so ho, αd, A and x keep their earlier values. A long span
// writes them before the HasDesign test, so they are set even when there is no design.
void CStlcnDeepFlexNormalParam::CalDesign() {
    if (IsShortSpan()) {
        // Without a compression zone within ξb·ho there is no design: As is left as it was.
        if (!HasDesign()) return;
        m_dZ = CalZShort();
        m_dRatio = CalRatioShort();
    } else {
        m_dHo = CalHo();
        m_dAlphaD = CalAlphaD();
        m_dA = CalA();
        m_dX = GetX();
        // Without a compression zone within ξb·ho there is no design: As is left as it was.
        if (!HasDesign()) return;
        m_dZ = CalZ();
        m_dRatio = CalRatio();
    }
    // Reached only with a design. ρ is raised to ρmin, e.g. 1180 / 1.2e6 ≈ 0.00098 is raised to
    // 0.002, giving As = 600 × 0.002 × 2000 = 2400 mm².
    m_dMinAs = CalMinAs();
    double dPmin = GetPmin();
    if (!ReachesMinRatio(m_dRatio, dPmin)) m_dRatio = dPmin;
    m_dAreas = m_dB * m_dRatio * m_dH;
}

void CStlcnDeepFlexNormalParam::CalCapacity() {
    m_dMinAs = CalMinAs();
    m_dRatio = m_dAreas / (m_dB * m_dH);
    // In the automatic case GetPmin already returns the code minimum, so m_dMinAs above is the
    // same either way. Storing it here puts the code value into the saved ρmin.
    if (m_bIsAutoCalt == 1) m_dPmin = GetMinSteelRatio();
    if (IsShortSpan()) {
        m_dZ = CalZShort();
        m_dM = CalMShort();
    } else {
        m_dXib = GetXib();
        m_dX = GetXByAs();
        m_dAlphaD = CalAlphaD();
        m_dZ = CalZByAs();
        m_dM = CalM();
    }
}
