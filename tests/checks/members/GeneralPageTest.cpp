// The torsion page: its control states, ratio boxes and input test on a page of its own, and a
// person's session in the work dialog driven by a user script.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Printers.h"
#include "checks/members/GeneralDlg.h"
#include "checks/members/GeneralParam.h"
#include "host/VuskSave.h"
#include "MemberPageFixture.h"

namespace {

class GeneralPage : public MemberPageTest<CStlcnGeneralDlg, CStlcnGeneralParam> {
protected:
    CStlcnGeneralParam m_param;
};

struct StateCase {
    const char* section;
    const char* mode;
    BOOL rectShown;
    BOOL areasEnabled;
    const char* astlLabel;
    const char* ast1Label;
    int slide;
};

const StateCase kStates[] = {
    {"矩形", "已知扭矩求配筋", TRUE, FALSE, "全部受扭纵筋Astl", "单肢受扭箍筋Asv1", 1},
    {"矩形", "已知配筋求扭矩", TRUE, TRUE, "全部受扭纵筋Astl", "单肢受扭箍筋Asv1", 1},
    {"T形", "已知扭矩求配筋", FALSE, FALSE, "腹板全部受扭纵筋Astl", "腹板单肢受扭箍筋Asv1", 0},
    {"T形", "已知配筋求扭矩", FALSE, TRUE, "腹板全部受扭纵筋Astl", "腹板单肢受扭箍筋Asv1", 0},
};

TEST_F(GeneralPage, SectionAndModeShowTheirBoxes) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(std::string(c.section) + c.mode);
        m_param.m_strSectionType = c.section;
        m_param.m_strCaltType = c.mode;
        m_page.SetData(&m_param);
        BOOL bT = !c.rectShown;
        EXPECT_EQ(Visible(IDC_GN_RECT_ASTL), c.rectShown);
        EXPECT_EQ(Visible(IDC_GN_RECT_AST1), c.rectShown);
        EXPECT_EQ(Visible(IDC_GN_WEB_ASTL), bT);
        EXPECT_EQ(Visible(IDC_GN_WEB_AST1), bT);
        EXPECT_EQ(Visible(IDC_GN_FLANGE_ASTL), bT);
        EXPECT_EQ(Visible(IDC_GN_FLANGE_AST1_LABEL), bT);
        EXPECT_EQ(Enabled(IDC_GN_BF), bT);
        EXPECT_EQ(Enabled(IDC_GN_HF), bT);
        EXPECT_EQ(Text(IDC_GN_ASTL_LABEL), CString(c.astlLabel));
        EXPECT_EQ(Text(IDC_GN_AST1_LABEL), CString(c.ast1Label));
        EXPECT_EQ(Slide(), c.slide);
        for (UINT nID : {IDC_GN_RECT_ASTL, IDC_GN_RECT_AST1, IDC_GN_WEB_ASTL, IDC_GN_WEB_AST1, IDC_GN_FLANGE_ASTL,
                         IDC_GN_FLANGE_AST1})
            EXPECT_EQ(Enabled(nID), c.areasEnabled) << nID;
        EXPECT_EQ(Enabled(IDC_GN_T), !c.areasEnabled);
        EXPECT_EQ(Enabled(IDC_GN_ZETA), !c.areasEnabled);
    }
    Choose(IDC_GN_SECTION, "矩形");
    EXPECT_FALSE(Visible(IDC_GN_FLANGE_AST1));
    EXPECT_EQ(Slide(), 1);
}

// The boxes show the adopted areas (two decimals for a stirrup leg) and give back the stored ones;
// a ratio box reading "自动计算" sets its flag and keeps the number.
TEST_F(GeneralPage, TakesBackWhatItShows) {
    m_param.m_dSqrtSimpleHoopAst1Used = 61.3158;
    m_param.m_dSqrtAllVertiAstlUsed = 583.7;
    m_param.m_bIsAutoCaltPsv = 1;
    m_param.m_dPtlmin = 0.45;
    m_page.SetData(&m_param);
    EXPECT_EQ(Text(IDC_GN_RECT_AST1), CString("61.32"));
    EXPECT_EQ(Text(IDC_GN_RECT_ASTL), CString("584"));
    EXPECT_EQ(Text(IDC_GN_PSVMIN), CString("自动计算"));
    EXPECT_EQ(Text(IDC_GN_PTLMIN), CString("0.45"));
    EXPECT_EQ(Text(IDC_GN_T), CString("20"));  // the design's T as typed

    CStlcnGeneralParam taken;
    taken.m_dPsvmin = 0.3;
    m_page.GetData(&taken);
    EXPECT_EQ(taken.m_dSqrtSimpleHoopAst1, 61.32);
    EXPECT_EQ(taken.m_dSqrtAllVertiAstl, 584);
    EXPECT_EQ(taken.m_bIsAutoCaltPsv, 1);
    EXPECT_EQ(taken.m_dPsvmin, 0.3);
    EXPECT_EQ(taken.m_bIsAutoCaltPtl, 0);
    EXPECT_EQ(taken.m_dPtlmin, 0.45);
}

struct CheckCase {
    const char* name;
    std::function<void(CStlcnGeneralParam&)> setup;
    std::vector<const char*> errors;
    std::vector<const char*> warnings;
};

const CheckCase kChecks[] = {
    {"defaults", [](CStlcnGeneralParam&) {}, {}, {}},
    {"ζ 1.8 in the capacity mode",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = "已知配筋求扭矩";
         p.m_dSteelGradeRatio = 1.8;
     },
     {}, {"钢筋混凝土纯扭构件，ζ值应符合0.6≤ζ≤1.7。"}},
    // b = 80: hw/b = 510/80 > 6.
    {"hw/b above 6", [](CStlcnGeneralParam& p) { p.m_dSectionWidth = 80; },
     {"当hw/b>6时，受扭构件的截面尺寸条件及扭曲截面承载力计算应符合其它专门规定。"}, {}},
    // 7.6.1 gives no section limit beyond hw/b = 6, so no capacity either: refused in both modes.
    {"hw/b above 6 in the capacity mode",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = "已知配筋求扭矩";
         p.m_dSectionWidth = 80;
     },
     {"当hw/b>6时，受扭构件的截面尺寸条件及扭曲截面承载力计算应符合其它专门规定。"}, {}},
    // A T section's hw is ho − h'f = 510 − 100 = 410: b 70 gives 5.86 (passes), b 60 gives 6.83.
    {"T section, hw/b below 6",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = "已知配筋求扭矩";
         p.m_strSectionType = "T形";
         p.m_dSectionWidth = 70;
     },
     {}, {}},
    {"T section, hw/b above 6",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = "已知配筋求扭矩";
         p.m_strSectionType = "T形";
         p.m_dSectionWidth = 60;
         p.m_dGrossPly = 25;  // the core keeps a width: 60 − 2·25 > 0
     },
     {"当hw/b>6时，受扭构件的截面尺寸条件及扭曲截面承载力计算应符合其它专门规定。"}, {}},
    // hw/b exactly 6 with a torque the section takes: L = 0.2·9.6·0.8·85²·(3·550 − 85)/6·1e-6 = 2.895.
    {"hw/b exactly 6",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionWidth = 85;
         p.m_dTwistMoment = 2;
     },
     {}, {}},
    {"cover too thick",
     [](CStlcnGeneralParam& p) { p.m_dGrossPly = 125; },
     {"截面宽度度不应小于2倍保护层厚度,请返回修改!", "保护层厚度c应小于纵筋合力点至近边距离as(纵筋位于箍筋之内),请返回修改!"}, {}},
    // The bars lie inside the stirrups: c 39 < as 40 passes, c 40 not.
    {"cover just below as", [](CStlcnGeneralParam& p) { p.m_dGrossPly = 39; }, {}, {}},
    {"cover equal to as", [](CStlcnGeneralParam& p) { p.m_dGrossPly = 40; },
     {"保护层厚度c应小于纵筋合力点至近边距离as(纵筋位于箍筋之内),请返回修改!"}, {}},
    // as below h/2 = 275: 274 passes, 275 not.
    {"as just below half the height", [](CStlcnGeneralParam& p) { p.m_dDistanceToEdge = 274; }, {}, {}},
    {"as at half the height", [](CStlcnGeneralParam& p) { p.m_dDistanceToEdge = 275; },
     {"纵筋合力点至近边距离as应小于截面高度h的一半,请返回修改!"}, {}},
    // h'f below ho = 510: 509 passes, 510 leaves no web.
    {"flange just above the web's foot",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dTopCaltHeight = 509;
     },
     {}, {}},
    {"flange as deep as ho",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dTopCaltHeight = 510;
     },
     {"上翼缘计算高度h'f应小于截面有效高度ho,请返回修改!"}, {}},
    // A flange narrower than the web is no T.
    {"flange narrower than the web",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dTopCaltWidth = 200;
     },
     {"上翼缘计算宽度b'f-截面宽度-2*护层厚度应该大于零,请返回修改!"}, {}},
    {"cover above half the height",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionHeight = 100;
         p.m_dSectionWidth = 90;
         p.m_dDistanceToEdge = 20;
         p.m_dGrossPly = 50;
     },
     {"截面高度不应小于2倍保护层厚度,请返回修改!", "截面宽度度不应小于2倍保护层厚度,请返回修改!",
      "保护层厚度c应小于纵筋合力点至近边距离as(纵筋位于箍筋之内),请返回修改!"},
     {}},
    // b'f = b + 2c exactly is refused; h'f = 2c too.
    {"flange too narrow",
     [](CStlcnGeneralParam& p) {
         p.m_strSectionType = "T形";
         p.m_dTopCaltWidth = 310;
         p.m_dTopCaltHeight = 60;
     },
     {"上翼缘计算宽度b'f-截面宽度-2*护层厚度应该大于零,请返回修改!", "上翼缘计算高度b'f-2*护层厚度应该大于零,请返回修改!"},
     {}},
    // b ≥ 3h leaves the plastic modulus b²(3h − b)/6 at or below zero.
    {"b three times h",
     [](CStlcnGeneralParam& p) {
         p.m_dSectionHeight = 100;
         p.m_dSectionWidth = 300;
         p.m_dDistanceToEdge = 20;
         p.m_dGrossPly = 15;
     },
     {"截面宽度b应小于3倍截面高度h,请返回修改!"}, {}},
    {"unknown grade", [](CStlcnGeneralParam& p) { p.m_strHoopBarGrade = "HRB999"; }, {"请选择混凝土等级和钢筋种类。"}, {}},
    // The section limit of the defaults is 0.25·9.6·0.8·14.583e6 = 28.000 kN·m: 27.99 passes, 40 not.
    {"torque within the section limit", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 27.99; }, {}, {}},
    // The limit computes as 27.999999999999993: the printed 28.000 itself passes, 28.001 not.
    {"torque equal to the section limit", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 28; }, {}, {}},
    {"torque just above the section limit", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 28.001; },
     {"受扭截面不符合条件,请加大截面尺寸或提高混凝土强度等级。"}, {}},
    {"torque above the section limit", [](CStlcnGeneralParam& p) { p.m_dTwistMoment = 40; },
     {"受扭截面不符合条件,请加大截面尺寸或提高混凝土强度等级。"}, {}},
    // The capacity mode has no design torque to test.
    {"capacity above the section limit",
     [](CStlcnGeneralParam& p) {
         p.m_strCaltType = "已知配筋求扭矩";
         p.m_dTwistMoment = 40;
     },
     {}, {}},
};

TEST_F(GeneralPage, TestsTheInput) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.name);
        CStlcnGeneralParam p;
        c.setup(p);
        CStringArray arrWarnings, arrErrors;
        m_page.SetData(&p);
        BOOL bResult = m_page.CheckData(&p, arrWarnings, arrErrors);
        EXPECT_EQ(bResult, c.errors.empty() && c.warnings.empty());
        ASSERT_EQ(arrErrors.GetSize(), static_cast<int>(c.errors.size()));
        for (int i = 0; i < arrErrors.GetSize(); i++) EXPECT_EQ(arrErrors[i], CString(c.errors[i]));
        ASSERT_EQ(arrWarnings.GetSize(), static_cast<int>(c.warnings.size()));
        for (int i = 0; i < arrWarnings.GetSize(); i++) EXPECT_EQ(arrWarnings[i], CString(c.warnings[i]));
        // A refused design shows no areas; otherwise the boxes keep what they showed: the design's
        // result rounded, the capacity's input as given.
        BOOL bDesign = p.m_strCaltType == "已知扭矩求配筋";
        BOOL bRefusedDesign = !c.errors.empty() && bDesign;
        EXPECT_EQ(Text(IDC_GN_RECT_AST1), bRefusedDesign ? CString() : CString(bDesign ? "50.30" : "50.3"));
    }
}

class GeneralSession : public MemberSessionTest<CStlcnGeneralDlg, CStlcnGeneralParam> {};

// The capacity of the worked example; the page shows T = 19.657 and takes it back.
TEST_F(GeneralSession, CalculatesTheCapacity) {
    qelt::UserScript script;
    script.Click(IDC_GN_CAPACITY).Click(IDC_WORK_CALCULATE).Close();
    Run(script);
    EXPECT_EQ(m_param.m_strCaltType, CString("已知配筋求扭矩"));
    EXPECT_NEAR(m_param.m_dTwistMoment, 19.657, 1e-9);
    double dT = 0;
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnGeneralParam//dTwistMoment", dT, 0.0));
    EXPECT_NEAR(dT, 19.657, 1e-9);
}

// Steel beyond the section: the page shows the limit 0.2·9.6·14.583e6 = 28.000, not the 53.705 of
// Astl 2000 and Ast1 200, and the section condition says it was taken.
TEST_F(GeneralSession, CapsTheCapacityAtTheSectionLimit) {
    qelt::UserScript script;
    script.Click(IDC_GN_CAPACITY)
        .Set(IDC_GN_RECT_ASTL, "2000")
        .Set(IDC_GN_RECT_AST1, "200")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    EXPECT_NEAR(m_param.m_dTwistMoment, 28, 1e-9);  // the page's 28.000 taken back at closing
    EXPECT_EQ(m_param.m_strNote1, CString("截面不符合条件,取T=28.000kN*m"));
}

// as 0 would put the bars at the face (ho = h): refused as typed, and the old 40 stays.
TEST_F(GeneralSession, AsOfZeroIsRefused) {
    qelt::UserScript script;
    script.Set(IDC_GN_AS, "0").Click(IDC_PROMPT_ACKNOWLEDGE).Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], CString("请输入一个在0.000001与1000之间的实数"));
    EXPECT_EQ(m_param.m_dDistanceToEdge, 40);
}

// ρtl,min 12 is refused with its bounds and the old 0.4 comes back; "自动计算" is taken without a test.
TEST_F(GeneralSession, RatioBoxesAreRangeTestedUnlessAutomatic) {
    qelt::UserScript script;
    script.Set(IDC_GN_PTLMIN, "12")
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Set(IDC_GN_PSVMIN, "自动计算")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], CString("请输入一个在0与10之间的实数"));
    EXPECT_EQ(m_param.m_dPtlmin, 0.4);
    EXPECT_EQ(m_param.m_bIsAutoCaltPsv, 1);
    EXPECT_NEAR(m_param.m_dPsvmin, 0.28 * 1.10 / 210 * 100, 1e-12);
}

// A torque above the section limit is refused before the calculation, as the oblique section refuses
// its shear, and the greyed area boxes show no result.
TEST_F(GeneralSession, SectionTooSmallIsNotDesigned) {
    qelt::UserScript script;
    script.Set(IDC_GN_T, "40").Click(IDC_WORK_CALCULATE).Click(IDC_PROMPT_ACKNOWLEDGE).Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], CString("1.  受扭截面不符合条件,请加大截面尺寸或提高混凝土强度等级。\r\n\r\n请返回修改!"));
    EXPECT_EQ(m_param.m_dSqrtSimpleHoopAst1, 0);  // the emptied box taken back at closing
    EXPECT_EQ(m_param.m_dSqrtAllVertiAstl, 0);
    EXPECT_EQ(m_param.wordC.GetRowCount(), 0);
}

// The capacity takes the steel as typed and never writes into its boxes: Asv1 20 and Astl 200 on the
// default beam (bcor 190, hcor 490, Ucor 1360, Acor 93100, Wt 14.583e6) give ζ = 300·200·100/(210·20·1360)
// = 1.050 and T = (0.35·1.10·14.583e6 + 1.2·√1.050·210·20·93100/100)/1e6 = 10.424, with ρsv 0.160 % and ρtl
// 0.145 % below the page's 0.2 % and 0.4 %, not the 13.262 of the minima 25 and 550. A second calculation
// finds the same.
TEST_F(GeneralSession, CapacityTakesTheSteelAsTyped) {
    qelt::UserScript script;
    script.Click(IDC_GN_CAPACITY)
        .Set(IDC_GN_RECT_AST1, "20")
        .Set(IDC_GN_RECT_ASTL, "200")
        .Click(IDC_WORK_CALCULATE)
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    EXPECT_NEAR(m_param.m_dTwistMoment, 10.424, 1e-9);  // the page's 10.424 taken back at closing
    EXPECT_EQ(m_param.m_dSqrtSimpleHoopAst1, 20);
    EXPECT_EQ(m_param.m_dSqrtAllVertiAstl, 200);
    EXPECT_EQ(m_param.m_strNote4, CString("不满足最小配箍率要求"));
    EXPECT_EQ(m_param.m_strNote5, CString("不满足最小配筋率要求"));
    double dAstl = 0;
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnGeneralParam//dSqrtAllVertiAstl", dAstl, 0.0));
    EXPECT_EQ(dAstl, 200);
}

// The T web's longitudinal area below its minimum shows the minimum after the calculation.
TEST_F(GeneralSession, DesignShowsTheAdoptedAreas) {
    qelt::UserScript script;
    script.Choose(IDC_GN_SECTION, "T形").Click(IDC_WORK_CALCULATE).Close();
    Run(script);
    EXPECT_TRUE(Texts("prompt").empty());
    EXPECT_NEAR(m_param.m_dBoardAllVertiAstlUsed, 550, 1e-9);
    EXPECT_EQ(m_param.m_dBoardAllVertiAstl, 550);  // the box's 550 taken back at closing
}

}  // namespace
