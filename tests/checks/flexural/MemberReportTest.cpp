// Whole reports of representative cases of the oblique section and the two deep sections,
// calculated as the work dialog does (Calculate, then the full and the short report), against the
// expected rows in reports/<case>.txt.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MemberReports.h"
#include "Printers.h"
#include "checks/flexural/DeepFlexNormalParam.h"
#include "checks/flexural/DeepFlexObliqueParam.h"
#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/FlexObliqueParam.h"

namespace {

template <class TParam>
std::function<BuiltReports()> Case(std::function<void(TParam&)> setup) {
    return [setup]() { return MemberReports(setup); };
}

struct ReportCase {
    const char* file;
    std::function<BuiltReports()> run;
};

using Oblique = CStlcnFlexObliqueParam;

void Concentrated(Oblique& p) {
    p.m_strFType = "集中荷载独立梁";
    p.m_dA = 1000;
}
// C60, HPB235, 250 × 600, V 210 kN, stirrups at dS.
void C60Beam(Oblique& p, double dS) {
    p.m_strConcreteGrade = "C60";
    p.m_strSteelBarGrade = "HPB235";
    p.m_dB = 250;
    p.m_dH = 600;
    p.m_dS = dS;
    p.m_dV = 210000;
}
using DeepNormal = CStlcnDeepFlexNormalParam;
using DeepOblique = CStlcnDeepFlexObliqueParam;

const ReportCase kCases[] = {
    // Stirrups by the formula, raised to the minimum.
    {"oblique_design", Case<Oblique>([](Oblique&) {})},
    // V ≤ Vc/γo: construction stirrups, γo with its decimal.
    {"oblique_construction", Case<Oblique>([](Oblique& p) {
         p.m_dV = 250000;
         p.m_dGo = 1.1;
     })},
    // hw/b = 5: the interpolated factor 0.225 in the limit's lines.
    {"oblique_interpolated", Case<Oblique>([](Oblique& p) {
         p.m_dB = 152;
         p.m_dV = 300000;
     })},
    // T section under a concentrated load near the support (λ = 1.5), the code's minimum.
    {"oblique_t_concentrated", Case<Oblique>([](Oblique& p) {
         p.m_strSectionType = "T形";
         Concentrated(p);
         p.m_bIsAutoCalt = 1;
     })},
    // hw/b = 6 with the capacity capped at the limit, in a T section.
    {"oblique_capacity_capped", Case<Oblique>([](Oblique& p) {
         p.m_strCaltType = "已知配筋求剪力";
         p.m_strSectionType = "T形";
         p.m_dB = 100;
         p.m_dHf = 160;
     })},
    {"oblique_capacity", Case<Oblique>([](Oblique& p) {
         p.m_strCaltType = "已知配筋求剪力";
         p.m_dAreasSv = 60;
     })},
    // C60 (ft 2.04, βc 0.933333), HPB235, 250 × 600, s 200, V 210 kN > 0.7·ft·b·ho = 199.92 kN: the
    // stirrups are raised to 0.24·2.04/210 = 0.233 %, Asv = 116.6 mm², not the page's 0.2 %.
    {"oblique_code_minimum", Case<Oblique>([](Oblique& p) { C60Beam(p, 200); })},
    // The same beam's capacity with Asv 110 (ρsv 0.220 % < 0.233 %): 不满足 in both reports.
    {"oblique_capacity_below_code_minimum", Case<Oblique>([](Oblique& p) {
         C60Beam(p, 200);
         p.m_strCaltType = "已知配筋求剪力";
         p.m_dAreasSv = 110;
     })},
    // Stirrups at 600 mm in the 600 mm beam: beyond 10.2.10's 250 mm, a failing line in both reports.
    {"oblique_spacing_beyond", Case<Oblique>([](Oblique& p) { C60Beam(p, 600); })},
    // A deep beam whose x lies below 0.2·ho, raised to the minimum steel.
    {"deep_normal_design", Case<DeepNormal>([](DeepNormal&) {})},
    {"deep_normal_no_root", Case<DeepNormal>([](DeepNormal& p) { p.m_dM = 30000; })},
    // 200 × 2000, lo 3000, C20, M 2200: x0 = 1041.5 > ξb·ho = 990, no design.
    {"deep_normal_over", Case<DeepNormal>([](DeepNormal& p) {
         p.m_dB = 200;
         p.m_dLo = 3000;
         p.m_strConcreteGrade = "C20";
         p.m_dM = 2200;
     })},
    // The same beam's capacity with As 8000: x = ξb·ho = 990, M = 9.6·200·990·1122.3/1e6 = 2133.268.
    {"deep_normal_capacity_capped", Case<DeepNormal>([](DeepNormal& p) {
         p.m_strCalType = "已知配筋求弯矩";
         p.m_dB = 200;
         p.m_dLo = 3000;
         p.m_strConcreteGrade = "C20";
         p.m_dAreas = 8000;
     })},
    // The same beam over lo 1999 < h under M 3000: x = 300·8338/(9.6·200) = 1303 mm > ξb·ho, no design.
    {"deep_normal_short_span_over", Case<DeepNormal>([](DeepNormal& p) {
         p.m_dB = 200;
         p.m_dLo = 1999;
         p.m_strConcreteGrade = "C20";
         p.m_dM = 3000;
     })},
    // Over lo 1800 with As 20 000: x = ξb·ho, M = 9.6·200·990·1080/1e6 = 2052.864.
    {"deep_normal_short_span_capped", Case<DeepNormal>([](DeepNormal& p) {
         p.m_strCalType = "已知配筋求弯矩";
         p.m_dB = 200;
         p.m_dLo = 1800;
         p.m_strConcreteGrade = "C20";
         p.m_dAreas = 20000;
     })},
    // The girder of examples/shzhjm.txt over lo 20000 (lo/h 8.33): an ordinary beam, As 2715.
    {"deep_normal_ordinary_beam", Case<DeepNormal>([](DeepNormal& p) {
         p.m_dB = 300;
         p.m_dH = 2400;
         p.m_dAs = 240;
         p.m_dLo = 20000;
         p.m_strSteelBarGrade = "HRB400";
         p.m_dM = 2000;
     })},
    {"deep_normal_short_span", Case<DeepNormal>([](DeepNormal& p) {
         p.m_dLo = 1500;
         p.m_bIsAutoCalt = 1;
         p.m_dGo = 1.1;
     })},
    // A general deep member (lo/h = 3) with the code's minimum and much steel.
    {"deep_normal_capacity", Case<DeepNormal>([](DeepNormal& p) {
         p.m_strCalType = "已知配筋求弯矩";
         p.m_dLo = 6000;
         p.m_dAreas = 20000;
         p.m_bIsAutoCalt = 1;
     })},
    // 300 × 1500, lo 4500 (lo/h 3), C40 (ft 1.71), HRB335, as 70, As 1000: ρ = 0.222 % below 9.5.1's
    // 0.2565 %, which replaces the typed 0.2 %: 不满足 in both reports.
    {"deep_normal_capacity_below_minimum", Case<DeepNormal>([](DeepNormal& p) {
         p.m_strCalType = "已知配筋求弯矩";
         p.m_dB = 300;
         p.m_dH = 1500;
         p.m_dLo = 4500;
         p.m_strConcreteGrade = "C40";
         p.m_dAs = 70;
         p.m_dAreas = 1000;
     })},
    // The girder over 4200 (lo/h 1.75) at mid-span with as typed 100: as = 0.1h = 240, ho 2160 and
    // As 4106 are printed.
    {"deep_normal_as_raised", Case<DeepNormal>([](DeepNormal& p) {
         p.m_dB = 300;
         p.m_dH = 2400;
         p.m_dAs = 100;
         p.m_dLo = 4200;
         p.m_strSteelBarGrade = "HRB400";
         p.m_dM = 2500;
     })},
    {"deep_oblique_ash_constructional", Case<DeepOblique>([](DeepOblique&) {})},
    // C60: βc = 0.933333 as the section limit takes it.
    {"deep_oblique_c60", Case<DeepOblique>([](DeepOblique& p) { p.m_strConcreteGrade = "C60"; })},
    // lo/h = 3 under a concentrated load beyond the upper bound of λ.
    {"deep_oblique_ash_concentrated", Case<DeepOblique>([](DeepOblique& p) {
         p.m_dLo = 6000;
         p.m_strDeepFType = "集中荷载独立梁";
         p.m_dA = 3000;
         p.m_dV = 2500000;
     })},
    // hw/b = 1800/360 = 5: the coefficient 8.5 of the interpolated limit in its formula.
    {"deep_oblique_ash_interpolated", Case<DeepOblique>([](DeepOblique& p) {
         p.m_dB = 360;
         p.m_dV = 1000000;
     })},
    {"deep_oblique_asv_span_two", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepCaltType = "已知剪力、Ash求Asv";
         p.m_dV = 3000000;
     })},
    {"deep_oblique_asv_formula", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepCaltType = "已知剪力、Ash求Asv";
         p.m_dLo = 6000;
         p.m_dV = 3000000;
         p.m_bIsAutoCaltSv = 1;
     })},
    {"deep_oblique_capacity_capped", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepCaltType = "已知Asv、Ash求剪力";
     })},
    // Both steels below their minimum, told as such: the capacity takes the areas given. λ = 3000/1800
    // above 0.92·3 − 1.58 = 1.18: Vc = 1.75/2.18·1.43·600·1800 = 1239771.0, Vsv = 1/3·1·300·50·18 = 90000,
    // Vsh = 1/6·2·300·50·18 = 90000: V = 1419.771 kN.
    {"deep_oblique_capacity_below_minimum", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepCaltType = "已知Asv、Ash求剪力";
         p.m_strDeepFType = "集中荷载独立梁";
         p.m_dLo = 6000;
         p.m_dA = 3000;
         p.m_dAreasSh = 50;
         p.m_dAreasSv = 50;
     })},
    // C60, 400 × 2000 (hw/b = 4.5), lo 3000, V 2500 kN, Asv 50 @ 200 given: ρsv = 0.063 % below the
    // 0.2 % that the page prints, 不满足 in both reports; the interpolated limit prints its formula.
    {"deep_oblique_ash_given_below_minimum", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strConcreteGrade = "C60";
         p.m_dB = 400;
         p.m_dLo = 3000;
         p.m_dSh = 200;
         p.m_dAreasSv = 50;
         p.m_dV = 2500000;
     })},
    // The same beam finding Asv with Ash 50 @ 100 given (0.125 %): the same verdict for the given Ash,
    // and the limit (1/60)·(9.25 + 2)·0.933333·27.5·400·1800 = 3465 kN as a formula. At lo/h ≤ 2 no Asv
    // carries shear: 1.4·2.04·400·1800 + 3/6·300·50·18 = 2191.32 kN < 2500 fails, which the report says.
    {"deep_oblique_asv_given_below_minimum", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepCaltType = "已知剪力、Ash求Asv";
         p.m_strConcreteGrade = "C60";
         p.m_dB = 400;
         p.m_dLo = 3000;
         p.m_dAreasSh = 50;
         p.m_dV = 2500000;
     })},
    // C20, 400 × 2000 (hw/b 4.5): Vu = 1.4·1.1·400·1800 + 3/6·300·500·18 = 2458.8 kN beyond the
    // interpolated limit (1/60)·(9.25 + 2)·9.6·400·1800 = 1296 kN, which is taken, with its formula.
    {"deep_oblique_capacity_interpolated_capped", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepCaltType = "已知Asv、Ash求剪力";
         p.m_strConcreteGrade = "C20";
         p.m_dB = 400;
     })},
    // lo/h = 5 under a concentrated load: no result, the text ends with the member class.
    {"deep_oblique_no_result", Case<DeepOblique>([](DeepOblique& p) {
         p.m_strDeepFType = "集中荷载独立梁";
         p.m_dLo = 10000;
     })},
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.file; }

class MemberReport : public testing::TestWithParam<ReportCase> {};

TEST_P(MemberReport, MatchesTheExpectedRows) {
    const ReportCase& c = GetParam();
    const BuiltReports reports = c.run();
    EXPECT_EQ(reports.full, ExpectedReportRows(c.file, "full report"));
    EXPECT_EQ(reports.brief, ExpectedReportRows(c.file, "short report"));
    EXPECT_EQ(reports.full.find("nan"), std::string::npos);
    EXPECT_EQ(reports.full.find("inf"), std::string::npos);
}

// A γo of 1.05 is printed as taken, never as 1.1, in each command's full report.
TEST(MemberReportFactors, ImportanceFactorPrintsAsTaken) {
    const BuiltReports reports[] = {
        MemberReports<CStlcnFlexNormalParam>([](CStlcnFlexNormalParam& p) { p.m_dGo = 1.05; }),
        MemberReports<Oblique>([](Oblique& p) { p.m_dGo = 1.05; }),
        MemberReports<DeepNormal>([](DeepNormal& p) { p.m_dGo = 1.05; }),
        MemberReports<DeepOblique>([](DeepOblique& p) { p.m_dGo = 1.05; }),
    };
    for (const BuiltReports& r : reports) {
        EXPECT_NE(r.full.find(u8"γo=1.05"), std::string::npos) << r.full;
        EXPECT_EQ(r.full.find(u8"γo=1.1"), std::string::npos) << r.full;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MemberReport, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
