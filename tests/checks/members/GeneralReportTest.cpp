// Whole reports of the torsion check, calculated as the work dialog does (Calculate, then the full
// and the short report), against the rows in reports/<case>.txt.
#include <gtest/gtest.h>

#include <functional>

#include "Printers.h"
#include "BadNumbers.h"
#include "MemberReports.h"
#include "checks/members/GeneralParam.h"

namespace {

using ReportCase = MemberReportCase<CStlcnGeneralParam>;

const char kCapacity[] = "已知配筋求扭矩";

const ReportCase kCases[] = {
    {"torsion_design", [](CStlcnGeneralParam&) {}},
    {"torsion_design_construct", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 11; }},
    {"torsion_design_t", [](CStlcnGeneralParam& p) { p.m_strSectionType = "T形"; }},
    {"torsion_design_t_construct",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dTwistMoment = 5;
     }},
    {"torsion_design_hw5",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionWidth = 100;
         p.m_dSectionHeight = 540;
         p.m_dGrossPly = 20;
         p.m_dTwistMoment = 8;
     }},
    {"torsion_design_hw6",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionWidth = 100;
         p.m_dSectionHeight = 640;
         p.m_dGrossPly = 20;
         p.m_dTwistMoment = 3;
     }},
    // T = 40 above the section limit 28.000: the process ends at the section condition, no areas.
    {"torsion_design_section_fails", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 40; }},
    {"torsion_capacity",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_bIsAutoCaltPsv = 1;
         p.m_bIsAutoCaltPtl = 1;
         p.m_dImportantCoef = 1.1;
     }},
    {"torsion_capacity_clip",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_dSqrtSimpleHoopAst1 = 20;
     }},
    // Tw + Tf = 31.457 above the limit 0.2·9.6·15.583e6 = 29.920, which both reports give as T.
    {"torsion_capacity_t",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_strSectionType = "T形";
         p.m_dBoardAllVertiAstl = 1500;
     }},
    // Astl 2000, Ast1 200: 53.705 by the steel, 28.000 by the section.
    {"torsion_capacity_capped",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_dSqrtAllVertiAstl = 2000;
         p.m_dSqrtSimpleHoopAst1 = 200;
     }},
};

class GeneralReport : public testing::TestWithParam<ReportCase> {};

TEST_P(GeneralReport, MatchesTheExpectedRows) {
    ExpectReportsAsIn("checks/members", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralReport, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.file); });

struct LineCase {
    const char* name;
    std::function<void(CStlcnGeneralParam&)> setup;
    const char* full;   // a text the full report holds, or nullptr
    const char* brief;  // a text the short report holds, or nullptr
};

void SetTFlange(CStlcnGeneralParam& p, double dFlangeWidth) {
    p.m_strSectionType = "T形";
    p.m_strConcreteGrade = "C30";
    p.m_dSectionWidth = 250;
    p.m_dSectionHeight = 600;
    p.m_dTopCaltHeight = 100;
    p.m_dTopCaltWidth = dFlangeWidth;
    p.m_dTwistMoment = 30;
}

// The bars of examples/wjnjs.txt: 300 × 600, C30, HRB335, HPB235, ζ 1.2, s 150, T 25.
void SetEdgeBeam(CStlcnGeneralParam& p) {
    p.m_strConcreteGrade = "C30";
    p.m_dSectionWidth = 300;
    p.m_dSectionHeight = 600;
    p.m_dSteelGradeRatio = 1.2;
    p.m_dHoopSteelInterval = 150;
    p.m_dTwistMoment = 25;
}

const LineCase kLineCases[] = {
    // b'f 1200 > b + 6h'f = 850: Wtf = (850 − 250)·100²/2 = 3.000e6, Wt = 16.146e6 + 3.000e6, the
    // section limit 0.25·14.3·0.8·19.146e6 = 54.757, the flange core 850 − 250 − 60 = 540.
    {"flange beyond b + 6h'f, design", [](CStlcnGeneralParam& p) { SetTFlange(p, 1200); },
     u8"      b'f取b+6h'f=850mm\\n", u8"    b'f取b+6h'f=850mm\\n"},
    {"flange beyond b + 6h'f, limit", [](CStlcnGeneralParam& p) { SetTFlange(p, 1200); },
     u8"=(0.25*1.0*14.3*0.8*19.146×10$6$)/1.0=54.757kN*m", nullptr},
    {"flange beyond b + 6h'f, core", [](CStlcnGeneralParam& p) { SetTFlange(p, 1200); },
     u8"bcor=b'f-b-2c=850-250-2*30=540mm", nullptr},
    {"flange beyond b + 6h'f, capacity",
     [](CStlcnGeneralParam& p) {
         SetTFlange(p, 1200);
         p.m_strCaltType = kCapacity;
     },
     u8"=3.000×10$6$mm$3$", u8"    b'f取b+6h'f=850mm\\n"},
    // The flange's stirrup leg 58.78 < 0.2 %·(850 − 250)·100/2 = 60: the leg's minimum, named as a leg.
    {"flange beyond b + 6h'f, stirrup minimum", [](CStlcnGeneralParam& p) { SetTFlange(p, 1200); },
     u8"所以，计算面积为:Ast1=ρsv,min*(b'f-b)*s/n=0.200%*(850-250)*100/2=60mm$2$", u8"    翼缘Asv1由最小配箍率控制\\n"},
    // hw/b = (570 − 40)/100 = 5.3: the factor 0.25 − (5.3 − 4)·0.025 = 0.2175.
    {"hw/b 5.3",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionWidth = 100;
         p.m_dSectionHeight = 570;
         p.m_dGrossPly = 20;
         p.m_dTwistMoment = 8;
     },
     u8"(Yo*βc*fc*0.8*Wt)/γo=(0.2175*1.0*9.6*0.8*", nullptr},
    {"hw/b 5.3, interpolated",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionWidth = 100;
         p.m_dSectionHeight = 570;
         p.m_dGrossPly = 20;
         p.m_dTwistMoment = 8;
     },
     u8"(Yo按线性内插法确定)", nullptr},
    // βc of C60: 1.0 − 0.2·10/30 = 0.933333.
    {"βc of C60", [](CStlcnGeneralParam& p) { p.m_strConcreteGrade = "C60"; }, u8"=(0.25*0.933333*27.5*0.8*", nullptr},
    {"βc of C80", [](CStlcnGeneralParam& p) { p.m_strConcreteGrade = "C80"; }, u8"=(0.25*0.8*35.9*0.8*", nullptr},
    {"γo 1.05", [](CStlcnGeneralParam& p) { p.m_dImportantCoef = 1.05; }, u8"结构重要性系数: γo=1.05", nullptr},
    {"γo 1.05 in the limit", [](CStlcnGeneralParam& p) { p.m_dImportantCoef = 1.05; }, u8"*14.583×10$6$)/1.05=", nullptr},
    // The bars of the edge beam: Astl 503 < 0.6·√2·1.43/300·300·600 = 728 > 0.4 % = 720: 728 governs.
    {"edge beam, 10.2.5 governs", SetEdgeBeam,
     u8"      0.6*sqrt(2.0)*ft/fy=0.6*sqrt(2.0)*1.43/300=0.404%>0.400%,取ρtl,min=0.404%    【10.2.5】\\n",
     u8"    Astl=728mm$2$\\n"},
    {"edge beam, governing area", SetEdgeBeam, u8"所以，计算面积为:Astl=ρtl,min*b*h=0.404%*300*600=728mm$2$",
     u8"    Astl由最小配筋率控制\\n"},
    // A page's ratio just above the code's: 0.405 % of 180000 = 729.
    {"edge beam, page's ratio governs",
     [](CStlcnGeneralParam& p) {
         SetEdgeBeam(p);
         p.m_dPtlmin = 0.405;
     },
     u8"所以，计算面积为:Astl=ρtl,min*b*h=0.405%*300*600=729mm$2$", u8"    Astl=729mm$2$\\n"},
    // One leg: Asv1 57.60 < 0.2 %·300·150 = 90 > 0.28·1.43/210·300·150 = 85.8.
    {"edge beam, one leg",
     [](CStlcnGeneralParam& p) {
         SetEdgeBeam(p);
         p.m_dHoopSteelCount = 1;
     },
     nullptr, u8"    Asv1=90.00mm$2$\\n"},
    // Capacity with bars below the minimum: the short report says so.
    {"capacity, bars below the minimum",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_dSqrtAllVertiAstl = 500;
     },
     u8"不满足最小配筋率要求", u8"    不满足最小配筋率要求\\n"},
    // ζ 0.42: the stirrups the bars balance, and the verdict in both reports.
    {"capacity, ζ 0.42",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_dSqrtAllVertiAstl = 600;
         p.m_dSqrtSimpleHoopAst1 = 150;
     },
     u8"Ast1=fy*Astl*s/(0.6*fyv*Ucor)=300*600*100/(0.6*210*1360)=105.04mm$2$,ζ=0.6",
     u8"    T=24.704kN*m\\n"},
    {"capacity, ζ 0.42, verdict",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_dSqrtAllVertiAstl = 600;
         p.m_dSqrtSimpleHoopAst1 = 150;
     },
     u8"      受扭纵筋不满足规范7.6.4条ζ≥0.6的要求\\n", u8"    受扭纵筋不满足规范7.6.4条ζ≥0.6的要求\\n"},
    // Table 10.2.10 for h 550: 250 mm where T > 0.7·ft·Wt = 11.229, else 350.
    {"stirrups at the largest spacing", [](CStlcnGeneralParam& p) { p.m_dHoopSteelInterval = 250; },
     u8"      箍筋间距s=250mm≤smax=250mm,满足规范10.2.10条箍筋最大间距的要求\\n", nullptr},
    {"stirrups beyond the largest spacing", [](CStlcnGeneralParam& p) { p.m_dHoopSteelInterval = 251; },
     u8"      箍筋间距s=251mm＞smax=250mm,不满足规范10.2.10条箍筋最大间距的要求\\n",
     u8"    箍筋间距不满足规范10.2.10条箍筋最大间距的要求\\n"},
    {"construction stirrups beyond the largest spacing",
     [](CStlcnGeneralParam& p) {
         p.m_dTwistMoment = 11;
         p.m_dHoopSteelInterval = 351;
     },
     u8"      箍筋间距s=351mm＞smax=350mm,不满足规范10.2.10条箍筋最大间距的要求\\n",
     u8"    箍筋间距不满足规范10.2.10条箍筋最大间距的要求\\n"},
    {"capacity, stirrups beyond the largest spacing",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = kCapacity;
         p.m_dHoopSteelInterval = 251;
     },
     u8"      箍筋间距s=251mm＞smax=250mm,不满足规范10.2.10条箍筋最大间距的要求\\n",
     u8"    箍筋间距不满足规范10.2.10条箍筋最大间距的要求\\n"},
};

TEST(GeneralReportLines, PrintWhatTheCalculationUses) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        BuiltReports reports = MemberReports<CStlcnGeneralParam>(c.setup);
        if (c.full != nullptr) {
            EXPECT_NE(reports.full.find(c.full), std::string::npos) << reports.full;
        }
        if (c.brief != nullptr) {
            EXPECT_NE(reports.brief.find(c.brief), std::string::npos) << reports.brief;
        }
    }
}

// A flange of b + 6h'f or less is taken whole and named as it is.
TEST(GeneralReportLines, FlangeWithinTheLimitIsTakenWhole) {
    for (double dWidth : {850.0, 849.0}) {
        BuiltReports reports = MemberReports<CStlcnGeneralParam>([dWidth](CStlcnGeneralParam& p) { SetTFlange(p, dWidth); });
        EXPECT_EQ(reports.full.find(u8"b'f取"), std::string::npos) << dWidth;
        EXPECT_EQ(reports.brief.find(u8"b'f取"), std::string::npos) << dWidth;
    }
}

// The largest section in C80 with the least γo: the section limit Wt/γo·βc·fc·0.2·10⁻⁶ =
// 3.333e11/1e-6·0.8·35.9·2e-7 = 1914666666666.667 kN·m has 13 whole digits, so it gives up one of its
// three decimals to stay within 15 significant digits; the reports read as numbers throughout.
TEST(GeneralReportLines, ExtremeInputsKeepFifteenSignificantDigits) {
    CStlcnGeneralParam p;
    p.m_strConcreteGrade = "C80";
    p.m_dImportantCoef = 0.000001;
    p.m_dSectionWidth = 10000;
    p.m_dSectionHeight = 10000;
    p.m_dTwistMoment = 1;
    p.Calculate();
    p.BuildWordC();
    p.BuildWordS();
    const std::string full = ReportRows(p.wordC);
    EXPECT_NE(full.find("=1914666666666.67kN*m"), std::string::npos) << full;
    EXPECT_TRUE(ReadsAsNumbers(full));
    EXPECT_TRUE(ReadsAsNumbers(ReportRows(p.wordS)));
}

}  // namespace
