// Whole reports of representative cases, calculated as the work dialog does (Calculate, then the
// full and the short report), against the expected rows in reports/<case>.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Printers.h"
#include "MemberReports.h"
#include "checks/flexural/FlexNormalParam.h"

namespace {

using ReportCase = MemberReportCase<CStlcnFlexNormalParam>;

void Set(CStlcnFlexNormalParam& p, const char* mode, const char* section, const char* rein) {
    p.m_strCaltType = mode;
    p.m_strSectionType = section;
    p.m_strMatchBarType = rein;
}

const char kDesign[] = "已知弯矩求配筋";
const char kCapacity[] = "已知配筋求弯矩";

const ReportCase kCases[] = {
    {"design_single", [](CStlcnFlexNormalParam&) {}},
    // ξ > ξb: both steels from ξb; ho = 762.5 is shown as 762.
    {"design_double",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "矩形", "双筋");
         p.m_dM = 1000;
         p.m_dAsPl = 37.5;
     }},
    // ξ ≤ ξb, and the engineer keeps the minimum compression steel.
    {"design_double_none",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "矩形", "双筋");
         p.m_bIsSingleRein = 0;
     }},
    // Given compression steel: each course of the text.
    {"known_m1_negative",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
         p.m_dM = 300;
         p.m_dAreasPs = 2000;
     }},
    {"known_below_2as",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
         p.m_dGo = 1.1;
         p.m_dM = 320;
         p.m_dAreasPs = 1500;
     }},
    {"known_within",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
         p.m_dM = 500;
         p.m_dAreasPs = 500;
     }},
    {"known_too_small",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
         p.m_dM = 1100;
         p.m_dAreasPs = 200;
     }},
    {"design_t_first", [](CStlcnFlexNormalParam& p) { Set(p, kDesign, "T形", "单筋"); }},
    {"design_t_second",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kDesign, "T形", "单筋");
         p.m_dM = 900;
     }},
    {"capacity_single_over",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kCapacity, "矩形", "单筋");
         p.m_dAreasPl = 8000;
     }},
    {"capacity_double",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kCapacity, "矩形", "双筋");
         p.m_dAreasPl = 3000;
         p.m_dAreasPs = 600;
     }},
    // With the code minimum (flag set), the ratio line shows the formula.
    {"capacity_t_second",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kCapacity, "T形", "单筋");
         p.m_dAreasPl = 4000;
         p.m_bIsAutoCalt = 1;
     }},
    // 250 × 600, C30 (ft 1.43), HPB235 (fy 210), as 40, M 30, ρmin typed 0.2 %: As = 259 is raised to
    // 9.5.1's 45·1.43/210 = 0.306 % of b·h, 459.6 mm² (not 300), and the ratio line says so.
    {"design_minimum_raised",
     [](CStlcnFlexNormalParam& p) {
         p.m_dB = 250;
         p.m_dH = 600;
         p.m_dAsPl = 40;
         p.m_strConcreteGrade = "C30";
         p.m_strSteelBarGradePl = "HPB235";
         p.m_dM = 30;
     }},
    // T 250 × 600, b'f 800, h'f 100, C60 (ft 2.04), HRB335, As 400: ρ = 0.267 % below 9.5.1's
    // 45·2.04/300 = 0.306 %, which replaces the typed 0.2 %: 不满足 in both reports.
    {"capacity_t_below_minimum",
     [](CStlcnFlexNormalParam& p) {
         Set(p, kCapacity, "T形", "单筋");
         p.m_dB = 250;
         p.m_dH = 600;
         p.m_dBf = 800;
         p.m_strConcreteGrade = "C60";
         p.m_dAreasPl = 400;
     }},
};

class FlexNormalReport : public testing::TestWithParam<ReportCase> {};

TEST_P(FlexNormalReport, MatchesTheExpectedRows) {
    ExpectReportsAsIn("checks/flexural", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexNormalReport, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.file); });

// 400 × 800 of C20 (ft 1.10) with HPB235: 9.5.1's 45·1.10/210 = 0.23571 % asks 754.29 mm². As 754
// falls short of it (both ratios print as 0.236 %), 755 reaches it.
TEST(FlexNormalReportLines, MinimumVerdictAtTheMinimumArea) {
    const struct {
        double dAs;
        const char* pszVerdict;
    } cases[] = {{754, "ρ=0.236％<ρmin=0.236％, 不满足最小配筋率要求。"}, {755, "ρ=0.236％≥ρmin=0.236％, 满足最小配筋率要求。"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dAs);
        CStlcnFlexNormalParam p;
        Set(p, kCapacity, "矩形", "单筋");
        p.m_dB = 400;
        p.m_dH = 800;
        p.m_strConcreteGrade = "C20";
        p.m_strSteelBarGradePl = "HPB235";
        p.m_dAreasPl = c.dAs;
        p.Calculate();
        p.GetProcessTextCapacityRect();
        const CStringArray& lines = p.m_arrProcessText;
        EXPECT_NE(std::find(lines.GetData(), lines.GetData() + lines.GetSize(), CString("\t\t") + c.pszVerdict),
                  lines.GetData() + lines.GetSize());
    }
}

// The process lines of the given compression steel are built by Calculate, which may replace A's;
// rebuilding the report must show them again, not a text made from the replaced A's.
TEST(FlexNormalReportLines, GivenCompressionSteelKeepsTheCalculatedProcess) {
    CStlcnFlexNormalParam p;
    Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
    p.m_dM = 1100;
    p.m_dAreasPs = 200;
    p.Calculate();
    p.BuildWordC();
    std::string first = ReportRows(p.wordC);
    p.wordC.InitData();
    p.BuildWordC();
    EXPECT_EQ(ReportRows(p.wordC), first);
}

// The doubly reinforced default section under M = 1200 kN·m: αs = 1200e6/(9.6·400·765²) = 0.534 has
// no ξ; A's = (1200e6 − 9.6·400·765²·0.55·0.725)/(300·730) = 1387.69, As = 0.55·9.6·400·765/300 +
// 1387.69 = 6773.29 (ρ = 2.117 %), of which the concrete balances 5385.6: ρ1 = 1.683 % = ρmax.
TEST(FlexNormalReportLines, DoubleDesignWithoutXiCountsTheConcretesSteelAgainstTheMaximum) {
    CStlcnFlexNormalParam p;
    Set(p, kDesign, "矩形", "双筋");
    p.m_dM = 1200;
    p.Calculate();
    EXPECT_NEAR(p.m_dAreasPs, 1387.6871, 1e-3);
    EXPECT_NEAR(p.m_dAreasPl, 6773.2871, 1e-3);
    p.BuildWordC();
    const CStringArray& lines = p.GetProcessTextDesignDouble();
    std::vector<CString> texts(lines.GetData(), lines.GetData() + lines.GetSize());
    auto has = [&texts](const char* pszLine) { return std::find(texts.begin(), texts.end(), CString(pszLine)) != texts.end(); };
    EXPECT_TRUE(has("\t\tαs=0.534>0.5, 1-2αs<0, ξ=1-sqrt(1-2αs)无解\t不满足要求。"));
    EXPECT_TRUE(has("\t\t由于αs>0.5且配筋计算方式为双筋，因此应计算受压和受拉纵筋面积，取ξ=ξb=0.550。"));
    EXPECT_TRUE(has("\t\tρ=As/(b*h)=6773/(400*800)=2.117％"));
    EXPECT_TRUE(has("\t\tρ1=(As-fy'*A's/fy)/(b*h)=(6773-300*1388/300)/(400*800)=1.683％"));
    EXPECT_TRUE(has("\t\tρ1=1.683％≤ρmax=1.683％, 满足最大配筋率要求，"));
    for (const CString& line : texts) EXPECT_EQ(line.Find("1.000"), -1) << line;
}

// Given compression steel so small that M1 leaves αs1 = (1400e6 − 300·100·730)/(9.6·400·765²) = 0.613
// beyond 0.5: no ξ and no x are printed, and both steels are designed instead.
TEST(FlexNormalReportLines, GivenCompressionSteelWithoutXiPrintsNoX) {
    CStlcnFlexNormalParam p;
    Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
    p.m_dM = 1400;
    p.m_dAreasPs = 100;
    p.Calculate();
    const CStringArray& lines = p.m_arrProcessText;
    std::vector<CString> texts(lines.GetData(), lines.GetData() + lines.GetSize());
    auto has = [&texts](const char* pszLine) { return std::find(texts.begin(), texts.end(), CString(pszLine)) != texts.end(); };
    EXPECT_TRUE(has("\t\tαs=0.613>0.5, 1-2αs<0, ξ=1-sqrt(1-2αs)无解"));
    EXPECT_TRUE(has("\t\tx=ξ*ho无解"));
    EXPECT_TRUE(has("\t\tx>ξb*ho=0.550*765=421"));
    EXPECT_TRUE(has("\t\t受压钢筋A's太小，应按A's未知，重新计算A's和As。"));
}

// The ρmax line prints α1 with two decimals: 1.00 up to C50, 0.98 for C60 (1.0 − 0.06·10/30).
TEST(FlexNormalReportLines, MaxRatioLinePrintsAlpha1WithTwoDecimals) {
    const struct {
        const char* grade;
        const char* alpha1;
    } cases[] = {{"C30", "*1.00*14.3/"}, {"C60", "*0.98*27.5/"}};
    for (const auto& c : cases) {
        CStlcnFlexNormalParam p;
        Set(p, kDesign, "矩形", "双筋");
        p.m_strConcreteGrade = c.grade;
        p.m_dM = 1200;
        p.Calculate();
        const CStringArray& lines = p.GetProcessTextDesignDouble();
        int nFound = 0;
        for (int i = 0; i < lines.GetSize(); i++) {
            if (lines[i].Find("ρ~max~=") < 0) continue;
            nFound++;
            EXPECT_GE(lines[i].Find(c.alpha1), 0) << lines[i];
        }
        EXPECT_GT(nFound, 0) << c.grade;
    }
}

// The single-reinforcement text: 13 lines when it passes, one more after each failed check.
TEST(FlexNormalReportLines, SingleDesignTextLineCounts) {
    struct {
        double m;
        int lines;
    } cases[] = {{500, 13}, {80, 14}, {1100, 14}};
    for (const auto& c : cases) {
        CStlcnFlexNormalParam p;
        p.m_dM = c.m;
        EXPECT_EQ(p.GetProcessTextDesignSingle(1).GetSize(), c.lines) << "M=" << c.m;
    }
}

}  // namespace

// 200 × 300, C50, HRB400, as = as' = 70: ξb·ho = 0.518·230 = 119.1 < 2as' = 140, so both steels are
// designed about the compression steel (7.2.5): As = 101.63e6/(360·160) = 1764.4, A's = (360·1764.4 −
// 0.518·23.1·200·230)/360 = 236.5. The same where a given A's of 50 is too small: its 7.2.5 As would
// leave x = 360·(1764.4 − 50)/(23.1·200) = 133.6 > 119.1, and the design anew is the one printed and kept.
TEST(FlexNormalReportLines, DoubleDesignAboutTheCompressionSteel) {
    for (double dGivenPs : {0.0, 50.0}) {
        CStlcnFlexNormalParam p;
        Set(p, kDesign, "矩形", dGivenPs > 0 ? "双筋(已知受压钢筋)" : "双筋");
        p.m_dB = 200;
        p.m_dH = 300;
        p.m_dAsPl = p.m_dAsPs = 70;
        p.m_strConcreteGrade = "C50";
        p.m_strSteelBarGradePl = p.m_strSteelBarGradePs = "HRB400";
        p.m_dM = 101.63;
        p.m_dAreasPs = dGivenPs;
        p.Calculate();
        EXPECT_NEAR(p.m_dAreasPl, dGivenPs > 0 ? 1764 : 1764.4097, 1e-3) << dGivenPs;
        EXPECT_NEAR(p.m_dAreasPs, 236.488, 1e-3) << dGivenPs;
        p.BuildWordC();
        const CStringArray& lines = p.m_arrProcessText;
        std::vector<CString> texts(lines.GetData(), lines.GetData() + lines.GetSize());
        auto has = [&texts](const char* pszLine) { return std::find(texts.begin(), texts.end(), CString(pszLine)) != texts.end(); };
        EXPECT_TRUE(has("\t\tξb*ho=0.518*230=119<2as'=2*70=140，x<2as'，按【7.2.5】对受压钢筋合力点取矩")) << dGivenPs;
        EXPECT_TRUE(has("\t\tAs=γo*M/(fy*(ho-as'))=1.0*101.630*10$6$/(360*(230-70))=1764mm$2$")) << dGivenPs;
        EXPECT_TRUE(has("\t\tA's=(fy*As-ξb*α1*fc*b*ho)/fy'=(360*1764-0.518*1.0*23.1*200*230)/360=236mm$2$")) << dGivenPs;
        if (dGivenPs > 0) {
            EXPECT_TRUE(has("\t\tx=(fy*As-f'y*A's)/(α1*fc*b)=(360*1764-360*50)/(1.0*23.1*200)=134>ξb*ho=0.518*230=119"));
            EXPECT_TRUE(has("\t\t受压钢筋A's太小，应按A's未知，重新计算A's和As。"));
        }
    }
}

namespace {

// The report's calculation lines as texts.
std::vector<CString> ProcessLines(CStlcnFlexNormalParam& p) {
    p.BuildWordC();
    const CStringArray& lines = p.m_arrProcessText;
    return std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize());
}

bool HasLine(const std::vector<CString>& texts, const char* pszLine) {
    return std::find(texts.begin(), texts.end(), CString(pszLine)) != texts.end();
}

}  // namespace

// 250 × 300, C30, HRB400, as 40, as' 75, As 1780, A's 300: ho 260, x = 360·(1780 − 300)/(14.3·250) =
// 149.0, past ξb·ho = 0.518·260 = 134.6 and below 2as' = 150. Held at ξb·ho, which lies below 2as' too,
// the section carries about the compression steel (7.2.5) the tension that the concrete and A's balance
// there: (14.3·250·134.59 + 360·300)·185 = 108.993, not 360·1780·185 = 118.548 of all the bars.
TEST(FlexNormalReportLines, CapacityPastXibBelowTwiceAsPrime) {
    CStlcnFlexNormalParam p;
    Set(p, kCapacity, "矩形", "双筋");
    p.m_dB = 250;
    p.m_dH = 300;
    p.m_dAsPl = 40;
    p.m_dAsPs = 75;
    p.m_strConcreteGrade = "C30";
    p.m_strSteelBarGradePl = p.m_strSteelBarGradePs = "HRB400";
    p.m_dAreasPl = 1780;
    p.m_dAreasPs = 300;
    p.Calculate();
    EXPECT_NEAR(p.m_dM, 108.9933, 1e-4);
    const std::vector<CString> texts = ProcessLines(p);
    EXPECT_TRUE(HasLine(texts, "\t\tξb*ho=0.518*260=134.588<x=149"));
    EXPECT_TRUE(HasLine(texts, "\t\tξb*ho<2a's=2*75=150，按【7.2.5】对受压钢筋合力点取矩"));
    EXPECT_TRUE(HasLine(texts, "\t\t =(0.518*1.0*14.3*250*260+360*300)*(260-75)/1.0"));
    EXPECT_TRUE(HasLine(texts, "\t\t =108.993kN*m"));
}

// 310 × 300, C35, 冷拉钢筋 as 75, HPB235 as' 80, As 3011, A's 170: ho 225, x past ξb·ho = 0.588·225 =
// 132.28 < 2as' = 160. Held there by 7.2.5, (16.7·310·132.28 + 210·170)·145 = 104.474, less than the
// tension steel alone held at ξb·ho, 0.41509·16.7·310·225² = 108.789 (120.877 at γo 0.9), which is taken.
TEST(FlexNormalReportLines, CapacityPastXibNeverBelowTheTensionSteelAlone) {
    const struct {
        double dGo, dM;
        const char* pszHeld;
        const char* pszTaken;
    } kCases[] = {{1.0, 108.789, "\t\t =104.474kN*m", "\t\t =108.789kN*m"},
                  {0.9, 120.877, "\t\t =116.083kN*m", "\t\t =120.877kN*m"}};
    for (const auto& c : kCases) {
        CStlcnFlexNormalParam p;
        Set(p, kCapacity, "矩形", "双筋");
        p.m_dB = 310;
        p.m_dH = 300;
        p.m_dGo = c.dGo;
        p.m_dAsPl = 75;
        p.m_dAsPs = 80;
        p.m_strConcreteGrade = "C35";
        p.m_strSteelBarGradePl = "冷拉钢筋";
        p.m_strSteelBarGradePs = "HPB235";
        p.m_dAreasPl = 3011;
        p.m_dAreasPs = 170;
        p.Calculate();
        EXPECT_NEAR(p.m_dM, c.dM, 5e-4) << c.dGo;
        const std::vector<CString> texts = ProcessLines(p);
        EXPECT_TRUE(HasLine(texts, "\t\tξb*ho<2a's=2*80=160，按【7.2.5】对受压钢筋合力点取矩")) << c.dGo;
        EXPECT_TRUE(HasLine(texts, c.pszHeld)) << c.dGo;
        EXPECT_TRUE(HasLine(texts, "\t\t不计受压钢筋，受拉钢筋按x=ξb*ho：")) << c.dGo;
        EXPECT_TRUE(HasLine(texts, "\t\t取较大值")) << c.dGo;
        EXPECT_TRUE(HasLine(texts, c.pszTaken)) << c.dGo;
    }
}

// 360 × 250, γo 0.9, C20, HPB235 both, as 67, as' 95, As 2136, A's 1150: x = 210·986/(9.6·360) = 59.9 <
// 2as' = 190, 7.2.5 gives 210·2136·88/0.9 = 43.859; the tension steel alone passes ξb·ho (129.8 > 0.614·183)
// and held there carries 0.4255·9.6·360·183²/0.9 = 54.716, which is taken.
TEST(FlexNormalReportLines, CapacityBelowTwiceAsPrimeNeverBelowTheTensionSteelAlone) {
    CStlcnFlexNormalParam p;
    Set(p, kCapacity, "矩形", "双筋");
    p.m_dB = 360;
    p.m_dH = 250;
    p.m_dGo = 0.9;
    p.m_dAsPl = 67;
    p.m_dAsPs = 95;
    p.m_strConcreteGrade = "C20";
    p.m_strSteelBarGradePl = p.m_strSteelBarGradePs = "HPB235";
    p.m_dAreasPl = 2136;
    p.m_dAreasPs = 1150;
    p.Calculate();
    EXPECT_NEAR(p.m_dM, 54.716, 5e-4);
    const std::vector<CString> texts = ProcessLines(p);
    EXPECT_TRUE(HasLine(texts, "\t\t =43.859kN*m"));
    EXPECT_TRUE(HasLine(texts, "\t\tξ=fy*As/(α1*fc*b*ho)=210*2136/(1.0*9.6*360*183)=0.709>ξb=0.614，受拉钢筋按x=ξb*ho"));
    EXPECT_TRUE(HasLine(texts, "\t\t取较大值"));
    EXPECT_TRUE(HasLine(texts, "\t\t =54.716kN*m"));
}

// T 250 × 300, b'f 600, h'f 150, C30, HRB335, as 40, As 4500: second kind, ξ past ξb; held at ξb·ho =
// 0.55·260 = 143 ≤ h'f the zone is a b'f rectangle: 14.3·600·143·(260 − 143/2) = 231.278.
TEST(FlexNormalReportLines, TCapacityHeldWithinTheFlange) {
    CStlcnFlexNormalParam p;
    Set(p, kCapacity, "T形", "单筋");
    p.m_dB = 250;
    p.m_dH = 300;
    p.m_dBf = 600;
    p.m_dHf = 150;
    p.m_dAsPl = 40;
    p.m_strConcreteGrade = "C30";
    p.m_strSteelBarGradePl = "HRB335";
    p.m_dAreasPl = 4500;
    p.Calculate();
    EXPECT_NEAR(p.m_dM, 231.278, 5e-4);
    const std::vector<CString> texts = ProcessLines(p);
    EXPECT_TRUE(HasLine(texts, "\t\tξb*ho=0.550*260=143.000≤h'f=150，受压区在翼缘内"));
    EXPECT_TRUE(HasLine(texts, "\t\t  =231.278kN*m"));
}

// 250 × 250, C30, HRB400, as 40, as' 80, M 60, A's 200 given: ho 210, x of M1 = 84.6 < 2as' = 160,
// and the 7.2.5 As 60e6/(360·130) = 1282.1 leaves x = (360·1282.1 − 360·200)/(14.3·250) = 109.0 past
// ξb·ho = 108.7: designed anew, where αs = 60e6/(14.3·250·210²) = 0.381 ≤ αs,max = 0.384 needs no
// compression steel: As = 14.3·250·210·0.511/360 = 1066, printed as the single design it is.
TEST(FlexNormalReportLines, GivenCompressionSteelTooSmallWhereNoneIsNeeded) {
    CStlcnFlexNormalParam p;
    Set(p, kDesign, "矩形", "双筋(已知受压钢筋)");
    p.m_dB = 250;
    p.m_dH = 250;
    p.m_dAsPl = 40;
    p.m_dAsPs = 80;
    p.m_strConcreteGrade = "C30";
    p.m_strSteelBarGradePl = p.m_strSteelBarGradePs = "HRB400";
    p.m_dM = 60;
    p.m_dAreasPs = 200;
    p.Calculate();
    EXPECT_NEAR(p.m_dAreasPl, 1066, 1e-9);
    const std::vector<CString> texts = ProcessLines(p);
    EXPECT_TRUE(HasLine(texts, "\t\t受压钢筋A's太小，应按A's未知，重新计算A's和As。"));
    EXPECT_TRUE(HasLine(texts, "\t\t由于A's≤0，因此不需配置受压钢筋，按单筋梁计算"));
    EXPECT_TRUE(HasLine(texts, "\t\tAs＝α1*fc*b*ho*ξ/fy=1.0*14.30*250*210*0.511/360=1066mm$2$"));
    EXPECT_FALSE(HasLine(texts, "\t\tξb*ho=0.518*210=109<2as'=2*80=160，x<2as'，按【7.2.5】对受压钢筋合力点取矩"));
}

// 400 × 800, C20, HRB335 both, as = as' = 35, As = A's = 600: x = 0 < 2as' = 70, so 7.2.5 gives
// 300·600·730 = 131.4 kN·m; the tension steel alone (ξ = 300·600/(9.6·400·765) = 0.061) carries
// 9.6·400·765²·ξ(1 − ξ/2) = 133.481 kN·m, the larger, and the report ends on it.
TEST(FlexNormalReportLines, DoubleCapacityBelowTwoAsPsTakesTheTensionSteelAloneWhereItCarriesMore) {
    CStlcnFlexNormalParam p;
    Set(p, kCapacity, "矩形", "双筋");
    p.m_dAreasPl = p.m_dAreasPs = 600;
    p.Calculate();
    EXPECT_NEAR(p.m_dM, 133.48125, 1e-6);
    const std::vector<CString> texts = ProcessLines(p);
    const CString expected[] = {"\t\t2a's=2*35=70>x=0", "\t\t =131.400kN*m",
                                "\t\tξ=fy*As/(α1*fc*b*ho)=300*600/(1.0*9.6*400*765)=0.061≤ξb=0.550",
                                "\t\t取较大值", "\t\t =133.481kN*m"};
    auto at = texts.begin();
    for (const CString& line : expected) {
        at = std::find(at, texts.end(), line);
        EXPECT_NE(at, texts.end()) << line;
    }
}
