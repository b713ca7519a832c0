// The formula members and the calculation paths of the flexural normal section.
#include <algorithm>
#include <cmath>

#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/Tolerance.h"
#include "host/FlexuralMaterials.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

// Each material getter looks its value up from the stored grade string at every call, so a grade
// changed on the object takes effect at the next calculation without any reset.
double CStlcnFlexNormalParam::Fc() const { return CQeltConcrete::GetFc(m_strConcreteGrade); }

double CStlcnFlexNormalParam::Ft() const { return CQeltConcrete::GetFt(m_strConcreteGrade); }

double CStlcnFlexNormalParam::Alpha1() const { return CQeltConcrete::GetAlpha1(m_strConcreteGrade); }

CString CStlcnFlexNormalParam::Alpha1Text() const { return CQeltConcrete::GetAlpha1Str(m_strConcreteGrade); }

// Fy reads the tension steel's grade. FyPs and FyPrime both read the compression steel's grade:
// FyPs goes through GetFy for that steel's minimum ratio, and FyPrime through GetFy_ for the
// compression-steel force terms.
double CStlcnFlexNormalParam::Fy() const { return CQeltSteelBar::GetFy(m_strSteelBarGradePl); }

double CStlcnFlexNormalParam::FyPs() const { return CQeltSteelBar::GetFy(m_strSteelBarGradePs); }

double CStlcnFlexNormalParam::FyPrime() const { return CQeltSteelBar::GetFy_(m_strSteelBarGradePs); }

// Built anew on every call from the three grades; GetXib reads ξb from this object.
qelt::bending::Materials CStlcnFlexNormalParam::Materials() const {
    return FlexuralMaterials(m_strConcreteGrade, m_strSteelBarGradePl, m_strSteelBarGradePs);
}

// The third member is m_dAsPs, the compression steel's distance as' that the texts print in
// (ho-as'). CalSingleCapacity builds its own section with 0.0 there instead.
qelt::bending::Section CStlcnFlexNormalParam::Section() const { return {m_dB, CalHo(), m_dAsPs}; }

// ho is the height less the tension steel's distance m_dAsPl: h = 500 with as = 40 gives ho = 460.
// Every formula below takes ho from here.
double CStlcnFlexNormalParam::CalHo() const { return m_dH - m_dAsPl; }

// γo·M in kN·m is scaled by NMM_PER_KNM to meet the N and mm units of the section; every design
// path forms the moment this same way.
double CStlcnFlexNormalParam::CalAlphaS() const {
    return qelt::bending::AlphaS(m_dGo * m_dM * NMM_PER_KNM, Section(), Materials());
}

double CStlcnFlexNormalParam::CalXi() const { return qelt::bending::XiOfAlphaS(CalAlphaS()); }

double CStlcnFlexNormalParam::CalAsSingle() const {
    return qelt::bending::DesignSingle(m_dGo * m_dM * NMM_PER_KNM, Section(), Materials()).As;
}

// The ratio is taken on the gross area b·h, as are the minimum checks, and GetMaxSteelRatio is
// scaled to match.
double CStlcnFlexNormalParam::CalRatioSingle() const { return CalAsSingle() / (m_dB * m_dH); }

double CStlcnFlexNormalParam::GetMinSteelRatio() const { return CQeltConcrete::GetFlexMinRatio(Ft(), Fy()); }

double CStlcnFlexNormalParam::GetMinSteelRatioPs() const { return CQeltConcrete::GetFlexMinRatio(Ft(), FyPs()); }

// The entered minimum counts as raised only when it is not auto-calculated and falls below the
// computed one. GetPminPl then uses the computed value, so the tension minimum is never below
// GetMinSteelRatio, while GetPminPs applies an entered compression minimum as it stands.
BOOL CStlcnFlexNormalParam::IsPminPlRaised() const { return m_bIsAutoCalt != 1 && m_dPminPl < GetMinSteelRatio(); }

double CStlcnFlexNormalParam::GetPminPl() const {
    return m_bIsAutoCalt == 1 || IsPminPlRaised() ? GetMinSteelRatio() : m_dPminPl;
}

double CStlcnFlexNormalParam::GetPminPs() const { return m_bIsAutoCaltPs == 1 ? GetMinSteelRatioPs() : m_dPminPs; }

double CStlcnFlexNormalParam::GetXib() const { return Materials().xiB; }

// ρmax = ξb·α1·fc/fy scaled by ho/h so that it compares with ratios on b·h. ξb = 0.518, α1 = 1.0,
// fc = 14.3, fy = 360 and ho/h = 460/500 give 0.0206·0.92 ≈ 1.89%.
double CStlcnFlexNormalParam::GetMaxSteelRatio() const { return GetXib() * Alpha1() * Fc() / Fy() * CalHo() / m_dH; }

qelt::bending::Capacity CStlcnFlexNormalParam::CalSingleCapacity() const {
    // Capacity of the tension steel alone: no compression area and a zero as', on the same ho.
    return qelt::bending::CapacityOf(m_dAreasPl, 0.0, {m_dB, CalHo(), 0.0}, Materials());
}

double CStlcnFlexNormalParam::CalXiCapacity() const { return CalSingleCapacity().x / CalHo(); }

// M' = fy'·A's·(ho−as') in N·mm, using the stored A's; the texts divide it by NMM_PER_KNM for
// kN·m.
double CStlcnFlexNormalParam::CalMPs() const { return FyPrime() * m_dAreasPs * (CalHo() - m_dAsPs); }

// M1 is what the concrete and As must carry beyond M'. It turns negative when the given A's alone
// outweighs γo·M, the case AddProcessTextKnownAsPs opens with.
double CStlcnFlexNormalParam::CalM1() const { return m_dGo * m_dM * NMM_PER_KNM - CalMPs(); }

double CStlcnFlexNormalParam::CalAlphaS1() const { return qelt::bending::AlphaS(CalM1(), Section(), Materials()); }

double CStlcnFlexNormalParam::CalXi1() const { return qelt::bending::XiOfAlphaS(CalAlphaS1()); }

double CStlcnFlexNormalParam::CalX1() const { return CalXi1() * CalHo(); }

// Required A's with x held at ξb·ho: the moment the concrete gives at αs,max is taken from γo·M,
// and the rest is put on fy'·(ho−as'). It reads only M, geometry and materials, never the stored
// areas, so it returns the same value before and after CalDesignDouble writes them. Zero or less
// means the concrete at ξb suffices.
double CStlcnFlexNormalParam::CalAsPsDouble() const {
    double ho = CalHo();
    return (m_dGo * m_dM * NMM_PER_KNM - qelt::bending::AlphaSMax(GetXib()) * Alpha1() * Fc() * m_dB * ho * ho) /
           (FyPrime() * (ho - m_dAsPs));
}

qelt::bending::Design CStlcnFlexNormalParam::CalDoubleDesign() const {
    return qelt::bending::DesignDouble(m_dGo * m_dM * NMM_PER_KNM, Section(), Materials());
}

// True when even x = ξb·ho lies below 2as'. For example, as' = 40 gives 80 against 0.518·460 ≈
// 238, so the result is false; only a shallow ho or a large as' makes it true.
BOOL CStlcnFlexNormalParam::IsDoubleAboutPs() const { return 2 * m_dAsPs > GetXib() * CalHo(); }

double CStlcnFlexNormalParam::CalAsPsOver() const {
    if (CalX1() > GetXib() * CalHo()) return CalAsPsDouble();
    return 1.0;
}

// As about the compression steel's resultant (7.2.5): the whole γo·M is put on fy·(ho−as'), and
// the concrete's share is ignored.
double CStlcnFlexNormalParam::CalAsAboutPs() const {
    return m_dGo * m_dM * NMM_PER_KNM / (Fy() * (CalHo() - m_dAsPs));
}

qelt::bending::Capacity CStlcnFlexNormalParam::CalDoubleCapacity() const {
    return qelt::bending::CapacityOf(m_dAreasPl, m_dAreasPs, Section(), Materials());
}

double CStlcnFlexNormalParam::CalXCapacityDouble() const { return CalDoubleCapacity().x; }

// b'f is cut to b + 12·h'f only when h'f/ho < 0.1 and the given b'f is wider than that. b = 250,
// h'f = 40 and ho = 460 give 0.087 and a limit of 730, so a b'f of 1000 is taken as 730.
BOOL CStlcnFlexNormalParam::IsFlangeLimited() const {
    return m_dHf / CalHo() < 0.1 && m_dBf > m_dB + 12 * m_dHf;
}

double CStlcnFlexNormalParam::GetBfUsed() const { return IsFlangeLimited() ? m_dB + 12 * m_dHf : m_dBf; }

qelt::bending::Flange CStlcnFlexNormalParam::Flange() const { return {GetBfUsed(), m_dHf}; }

// Design-mode flange class: 1 when WithinFlangeMoment holds for γo·M on the used b'f, else 0.
// GetProcessTextDesignT prints 1 as the first class.
int CStlcnFlexNormalParam::IsFlangeClassDesign() const {
    return qelt::bending::WithinFlangeMoment(m_dGo * m_dM * NMM_PER_KNM, Section(), Flange(), Materials()) ? 1 : 0;
}

qelt::bending::Design CStlcnFlexNormalParam::CalTDesign() const {
    return qelt::bending::DesignT(m_dGo * m_dM * NMM_PER_KNM, Section(), Flange(), Materials());
}

double CStlcnFlexNormalParam::CalAlphaST() const { return CalTDesign().alphaS; }

double CStlcnFlexNormalParam::CalXiT() const { return CalTDesign().xi; }

int CStlcnFlexNormalParam::IsFlangeClassCapacity() const {
    return qelt::bending::WithinFlangeForce(m_dAreasPl, Flange(), Materials()) ? 1 : 0;
}

qelt::bending::Capacity CStlcnFlexNormalParam::CalTCapacity() const {
    return qelt::bending::CapacityOfT(m_dAreasPl, Section(), Flange(), Materials());
}

double CStlcnFlexNormalParam::CalXiTCapacity() const { return CalTCapacity().x / CalHo(); }

// m_bRebuildProcess is set before dispatch and cleared only for the given-compression-steel
// design. Non-rectangular sections always go the T way. In capacity mode every rectangular type
// other than "单筋", the given-A's type included, is treated as double steel. The result is always
// 1.
int CStlcnFlexNormalParam::Calculate() {
    m_bRebuildProcess = 1;
    BOOL bDesign = IsDesignMode();
    if (!IsRectangle()) {
        if (bDesign)
            CalDesignT();
        else
            CalCapacityT();
    } else if (m_strMatchBarType == "单筋") {
        if (bDesign)
            CalDesignSingle();
        else
            CalCapacitySingle();
    } else if (m_strMatchBarType == "双筋" || !bDesign) {
        if (bDesign)
            CalDesignDouble();
        else
            CalCapacityDouble();
    } else {
        // Given compression steel: its process text is built with the design and kept for the report.
        CalDesignKnownAs_();
        m_bRebuildProcess = 0;
    }
    return 1;
}

// Below the minimum the area is replaced, not raised by the shortfall. If ReachesMinRatio accepts
// 600 on 250·500 (0.48% against 0.2%), As stays 600; at 200 (0.16%) it would become 0.2%·125000 =
// 250.
void CStlcnFlexNormalParam::CalDesignSingle() {
    double dPmin = GetPminPl();
    if (ReachesMinRatio(CalRatioSingle(), dPmin))
        m_dAreasPl = CalAsSingle();
    else
        m_dAreasPl = dPmin * m_dB * m_dH;
}

// m_dM is written back so that γo·M equals the carried moment: N·mm are turned into kN·m and γo is
// divided out. The T and double capacities write m_dM the same way.
void CStlcnFlexNormalParam::CalCapacitySingle() { m_dM = CarriedAtMost(CalSingleCapacity()) / m_dGo / NMM_PER_KNM; }

double CStlcnFlexNormalParam::CarriedAtMost(const qelt::bending::Capacity& capacity) {
    // Past ξb·ho the section carries what it does with x held at ξb·ho.
    return capacity.overReinforced ? capacity.muAtLimit : capacity.mu;
}

// A's is sized first and As follows from it. The tension minimum is applied last, after either
// branch, so it also covers the single-design As of the first branch.
void CStlcnFlexNormalParam::CalDesignDouble() {
    double dArea = m_dB * m_dH;
    double dPmin = GetPminPl();
    double dPminPs = GetPminPs();
    if (IsLessEqual(CalAsPsDouble(), 0.0)) {
        // No compression steel is needed. With m_bIsSingleRein set, A's is zero, else the
        // compression minimum ρ'min·b·h. As is the single design's, before the tension minimum
        // below.
        m_dAreasPs = m_bIsSingleRein != 0 ? 0.0 : dPminPs * dArea;
        m_dAreasPl = CalAsSingle();
    } else {
        const qelt::bending::Design design = CalDoubleDesign();
        // A's never drops below ρ'min·b·h. Outside the about-compression rule, any excess over the
        // designed A's raises As. For example, designed 300 with a minimum of 500 and fy' = fy
        // adds 200 to As.
        m_dAreasPs = std::max(design.AsPrime, dPminPs * dArea);
        // At x = ξb·ho the compression steel taken balances its own share of As; about the
        // compression steel (7.2.5) As is that of the moment alone.
        m_dAreasPl = design.rule == qelt::bending::Rule::AboutCompression
                         ? design.As
                         : design.As + FyPrime() * (m_dAreasPs - design.AsPrime) / Fy();
    }
    if (m_dAreasPl / dArea < dPmin) m_dAreasPl = dPmin * dArea;
}

void CStlcnFlexNormalParam::CalCapacityDouble() {
    // Past ξb·ho the section carries what it does with x held at ξb·ho, whichever side of 2as' x lies;
    // otherwise the rule's moment (below 2as' the tension steel about the compression steel, 7.2.5), or the tension
    // steel alone where it carries more (held at ξb·ho where its own x passes it).
    const qelt::bending::Capacity capacity = CalDoubleCapacity();
    const double dMoment = capacity.rule == qelt::bending::Rule::OverReinforced
                               ? capacity.muAtLimit
                               : std::max(capacity.mu, capacity.muTensionAloneHeld);
    m_dM = dMoment / m_dGo / NMM_PER_KNM;
}

// Design with the stored m_dAreasPs taken as given, as it stands at the moment of the call. After
// CalDesignDouble has run, it would see that design's A's instead.
qelt::bending::Design CStlcnFlexNormalParam::CalKnownAsPsDesign() const {
    return qelt::bending::DesignWithCompression(m_dGo * m_dM * NMM_PER_KNM, m_dAreasPs, Section(), Materials());
}

// The design is taken before the process text is built, so design.rule and design.As belong to the
// given A's even when the text's fall-back later rewrites both areas. GetProcessTextDesignDouble
// builds lines only for the type "双筋(已知受压钢筋)"; any other type reaching here from Calculate gets no
// text and no fall-back.
void CStlcnFlexNormalParam::CalDesignKnownAs_() {
    const qelt::bending::Design design = CalKnownAsPsDesign();
    // The process lines of the given compression steel; where it is too small (x past ξb·ho) they
    // design both steels anew (CalDesignDouble), and As and A's are that design's.
    GetProcessTextDesignDouble();
    // Only here does As come from the given-A's design, with the tension minimum; otherwise As is
    // whatever the process text left.
    if (design.rule != qelt::bending::Rule::OverReinforced) {
        m_dAreasPl = design.As;
        double dPmin = GetPminPl();
        if (m_dAreasPl / (m_dB * m_dH) < dPmin) m_dAreasPl = dPmin * m_dB * m_dH;
    }
    // ftoi applies in both cases, to the fall-back's As as well.
    m_dAreasPl = ftoi(m_dAreasPl);
}

// As of the T design, with the minimum checked on the web area b·h, not on the flange.
void CStlcnFlexNormalParam::CalDesignT() {
    m_dAreasPl = CalTDesign().As;
    double dPmin = GetPminPl();
    if (m_dAreasPl / (m_dB * m_dH) < dPmin) m_dAreasPl = dPmin * m_dB * m_dH;
}

void CStlcnFlexNormalParam::CalCapacityT() { m_dM = CarriedAtMost(CalTCapacity()) / m_dGo / NMM_PER_KNM; }
