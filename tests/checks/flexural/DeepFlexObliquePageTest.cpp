// The input page of the deep flexural oblique section: its control states, its input test and a
// person's session in the work dialog driven by a user script.
#include <gtest/gtest.h>

#include <functional>

#include "MemberPageFixture.h"
#include "Printers.h"
#include "checks/flexural/DeepFlexObliqueDlg.h"
#include "checks/flexural/DeepFlexObliqueParam.h"
#include "host/VuskSave.h"

namespace {

using DeepFlexObliquePage = MemberPageTest<CStlcnDeepFlexObliqueDlg, CStlcnDeepFlexObliqueParam>;
using DeepFlexObliqueSession = MemberSessionTest<CStlcnDeepFlexObliqueDlg, CStlcnDeepFlexObliqueParam>;

const char* const kModes[] = {"已知剪力、Asv求Ash", "已知剪力、Ash求Asv", "已知Asv、Ash求剪力"};
const UINT kRadios[] = {IDC_DO_FIND_ASH, IDC_DO_FIND_ASV, IDC_DO_FIND_V};

// Each mode i is set once through SetData and once by clicking its radio from mode i-1. The (i +
// 1) % 3 wraps, so i = 2 clicks kRadios[0]. All three states are therefore reached both ways.
TEST_F(DeepFlexObliquePage, TheModeEnablesTheGivenQuantities) {
    // Row i lists which of the V, Ash and Asv boxes mode i enables. The quantity the mode seeks is
    // the one disabled: row 0 disables Ash, row 1 Asv, row 2 V.
    struct {
        BOOL v, ash, asv;
    } states[] = {{TRUE, FALSE, TRUE}, {TRUE, TRUE, FALSE}, {FALSE, TRUE, TRUE}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(kModes[i]);
        m_param.m_strDeepCaltType = kModes[i];
        m_page.SetData(&m_param);
        EXPECT_EQ(Enabled(IDC_DO_V), states[i].v);
        EXPECT_EQ(Enabled(IDC_DO_AREAS_SH), states[i].ash);
        EXPECT_EQ(Enabled(IDC_DO_AREAS_SV), states[i].asv);
        EXPECT_EQ(m_page.IsDlgButtonChecked(kRadios[i]), BST_CHECKED);
        Click(kRadios[(i + 1) % 3]);
        EXPECT_EQ(Enabled(IDC_DO_V), states[(i + 1) % 3].v);
        EXPECT_EQ(Enabled(IDC_DO_AREAS_SH), states[(i + 1) % 3].ash);
        EXPECT_EQ(Enabled(IDC_DO_AREAS_SV), states[(i + 1) % 3].asv);
    }
    // IDC_DO_A is disabled before the first choice here. Only the load type "集中荷载独立梁" enables it,
    // and choosing another type disables it again.
    EXPECT_FALSE(Enabled(IDC_DO_A));
    Choose(IDC_DO_FTYPE, "集中荷载独立梁");
    EXPECT_TRUE(Enabled(IDC_DO_A));
    Choose(IDC_DO_FTYPE, "均布荷载一般梁");
    EXPECT_FALSE(Enabled(IDC_DO_A));
}

TEST_F(DeepFlexObliquePage, TakesBackWhatItShows) {
    m_param.m_strDeepCaltType = kModes[1];
    m_param.m_strDeepSectPosit = "支座截面";
    m_param.m_dAs = 400;
    m_param.m_dV = 1234567.8;
    m_param.m_bIsAutoCaltSh = 1;
    m_param.m_strSteelBarGradeHor = "HPB235";
    m_param.m_dPminSv = 0.0025;
    m_page.SetData(&m_param);
    EXPECT_EQ(Text(IDC_DO_AS), CString("0.2h"));
    // The page shows m_dV of 1234567.8 N as 1234.5678, so it divides by 1000. GetData must still
    // give back exactly 1234567.8.
    EXPECT_EQ(Text(IDC_DO_V), CString("1234.5678"));  // an input, as typed
    // The auto flag makes the box read "自动计算" rather than a ratio. GetData then fills m_dPminSh
    // with the code's minimum instead of a typed value.
    EXPECT_EQ(Text(IDC_DO_PMIN_SH), CString("自动计算"));
    // A ratio is shown in percent: 0.0025 reads "0.25", and GetData returns the fraction.
    EXPECT_EQ(Text(IDC_DO_PMIN_SV), CString("0.25"));
    CStlcnDeepFlexObliqueParam taken;
    m_page.GetData(&taken);
    EXPECT_EQ(taken.m_strDeepCaltType, CString(kModes[1]));
    EXPECT_EQ(taken.m_strDeepSectPosit, CString("支座截面"));
    EXPECT_DOUBLE_EQ(taken.m_dAs, 400);
    EXPECT_DOUBLE_EQ(taken.m_dV, 1234567.8);
    EXPECT_EQ(taken.m_bIsAutoCaltSh, 1);
    EXPECT_DOUBLE_EQ(taken.m_dPminSh, 0.0025);  // a deep beam of HPB235
    EXPECT_EQ(taken.m_bIsAutoCaltSv, 0);
    EXPECT_DOUBLE_EQ(taken.m_dPminSv, 0.0025);
}

// setup changes a default-constructed param. ExpectFindings compares findings with both lists
// Check fills; empty braces mean neither list gets an entry.
struct CheckCase {
    const char* name;
    std::function<void(CStlcnDeepFlexObliqueParam&)> setup;
    CheckFindings findings;
};

// This message is shared by the slender-beam case and the shear-above-limit case.
const char kSectionError[] = "受剪截面不符合条件,请加大截面尺寸或提高混凝土强度等级。";

const CheckCase kChecks[] = {
    {"defaults", [](CStlcnDeepFlexObliqueParam&) {}, {}},
    {"h below 2as", [](CStlcnDeepFlexObliqueParam& p) { p.m_dAs = 1200; },
     {{"要求2*as<h。"}, {"当lo/h≤2时，跨中截面，as应取0.1h。"}}},
    {"deep beam of C15", [](CStlcnDeepFlexObliqueParam& p) { p.m_strConcreteGrade = "C15"; },
     {{"深梁的混凝土强度等级不应低于C20。"}, {}}},
    {"horizontal minimum below the code's", [](CStlcnDeepFlexObliqueParam& p) { p.m_dPminSh = 0.001; },
     {{}, {"水平分布钢筋最小配筋率取值不宜小于0.200%。"}}},
    // Table 10.7.13's vertical bars of a deep beam: 0.20 % of HPB235, 0.15 % of the others.
    {"vertical HPB235 minimum at the code's",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_strSteelBarGradeVer = "HPB235";
         p.m_dPminSv = 0.002;
     },
     {}},
    {"vertical HPB235 minimum below the code's",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_strSteelBarGradeVer = "HPB235";
         p.m_dPminSv = 0.0019;
     },
     {{}, {"竖向分布钢筋最小配筋率取值不宜小于0.200%。"}}},
    {"vertical HRB335 minimum at the code's", [](CStlcnDeepFlexObliqueParam& p) { p.m_dPminSv = 0.0015; }, {}},
    {"vertical HRB335 minimum below the code's", [](CStlcnDeepFlexObliqueParam& p) { p.m_dPminSv = 0.0014; },
     {{}, {"竖向分布钢筋最小配筋率取值不宜小于0.150%。"}}},
    {"support section at lo/h = 2",
     [](CStlcnDeepFlexObliqueParam& p) {
         // The case name gives lo/h = 2 for lo 4000, so h is 2000; the message's as = 0.2h = 400
         // mm agrees with that.
         p.m_dLo = 4000;
         p.m_strDeepSectPosit = "支座截面";
     },
     {{}, {"当lo/h≤2时，支座截面，as应取0.2h，计算时按as=0.2h=400mm取用。"}}},
    {"lo/h of 5",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_dLo = 10000;
         p.m_bIsAutoCaltSh = 1;
         p.m_bIsAutoCaltSv = 1;
     },
     {{"lo/h≥5.0,不宜按深受弯构件进行设计。"}, {}}},
    {"lo/h just below 5",
     [](CStlcnDeepFlexObliqueParam& p) {
         // With lo 9990, lo/h is 4.995. This is just under the 5.0 bound, so the lo/h finding of
         // the case above must not appear.
         p.m_dLo = 9990;
         p.m_bIsAutoCaltSh = 1;
         p.m_bIsAutoCaltSv = 1;
     },
     {}},
    {"slender deep beam", [](CStlcnDeepFlexObliqueParam& p) { p.m_dB = 70; },
     {{kSectionError}, {"作为深梁，当lo/h≥1时，h/b不宜大于25。", "深梁的截面宽度不应小于140mm。"}}},
    // The given bars of a design mode against their minimum, b 600 at 100: Asv 120 is 0.2 %, 119 below.
    {"given Asv at its minimum", [](CStlcnDeepFlexObliqueParam& p) { p.m_dAreasSv = 120; }, {}},
    {"given Asv just below its minimum", [](CStlcnDeepFlexObliqueParam& p) { p.m_dAreasSv = 119; },
     {{}, {"已知竖向分布钢筋的配筋率ρsv=0.198%小于最小配筋率0.200%。"}}},
    {"given Ash just below its minimum",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_strDeepCaltType = kModes[1];
         p.m_dAreasSh = 119;
     },
     {{}, {"已知水平分布钢筋的配筋率ρsh=0.198%小于最小配筋率0.200%。"}}},
    // A deep beam's given bars are judged by at least 10.7.13's, whatever smaller ratio is typed:
    // HRB335 vertical bars by 0.15 % (Asv 90 reaches it, 89 is 0.148 %), horizontal ones by 0.20 %.
    {"given Asv at a deep beam's minimum",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_dPminSv = 0.001;
         p.m_dAreasSv = 90;
     },
     {{}, {"竖向分布钢筋最小配筋率取值不宜小于0.150%。"}}},
    {"given Asv below a deep beam's minimum",
     [](CStlcnDeepFlexObliqueParam& p) {
         // Both findings are expected in this order: first the typed ratio below 0.15 %, then the
         // given Asv below the raised minimum.
         p.m_dPminSv = 0.001;
         p.m_dAreasSv = 89;
     },
     {{}, {"竖向分布钢筋最小配筋率取值不宜小于0.150%。", "已知竖向分布钢筋的配筋率ρsv=0.148%小于最小配筋率0.150%。"}}},
    {"given Ash below a deep beam's minimum",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_strDeepCaltType = kModes[1];
         p.m_dPminSh = 0.001;
         p.m_dAreasSh = 119;
     },
     {{}, {"水平分布钢筋最小配筋率取值不宜小于0.200%。", "已知水平分布钢筋的配筋率ρsh=0.198%小于最小配筋率0.200%。"}}},
    // Finding Asv where lo/h ≤ 2: the vertical bars carry nothing, so V is the concrete's 2162160 N and
    // the given Ash's 1/6·3·300·120·1800/100 = 324000 N at most.
    {"Asv sought at lo/h ≤ 2, V within the concrete and Ash",
     [](CStlcnDeepFlexObliqueParam& p) {
         // kModes[1] seeks Asv. V = 2162160 + 324000 = 2486160 lies exactly at what the concrete
         // and the given Ash carry, so it passes; the next case's 2486170 is 10 N beyond and is
         // refused.
         p.m_strDeepCaltType = kModes[1];
         p.m_dAreasSh = 120;
         p.m_dV = 2486160;
     },
     {}},
    {"Asv sought at lo/h ≤ 2, V beyond the concrete and Ash",
     [](CStlcnDeepFlexObliqueParam& p) {
         p.m_strDeepCaltType = kModes[1];
         p.m_dAreasSh = 120;
         p.m_dV = 2486170;
     },
     {{"lo/h≤2时竖向分布钢筋不承担剪力,混凝土和已知水平分布钢筋不能承担剪力V,请增加水平分布钢筋或加大截面尺寸。"}, {}}},
    // Vlim = 3088800 N.
    {"shear above the limit", [](CStlcnDeepFlexObliqueParam& p) { p.m_dV = 3100000; }, {{kSectionError}, {}}},
    {"shear above the limit in the capacity mode",
     [](CStlcnDeepFlexObliqueParam& p) {
         // kModes[2] finds V rather than taking it. A V of 3100000 above Vlim 3088800 therefore
         // yields no finding.
         p.m_dV = 3100000;
         p.m_strDeepCaltType = kModes[2];
     },
     {}},
};

TEST_F(DeepFlexObliquePage, TestsTheInput) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh default object, so one case's setup never leaks into the
        // next.
        CStlcnDeepFlexObliqueParam p;
        c.setup(p);
        CStringArray arrWarnings, arrErrors;
        BOOL bResult = Check(p, arrWarnings, arrErrors);
        ExpectFindings(bResult, arrWarnings, arrErrors, c.findings);
    }
}

// A disabled box is not range-tested: in the capacity mode V may hold anything; the capacity then
// replaces it.
TEST_F(DeepFlexObliqueSession, FindsTheShearCapacity) {
    qelt::UserScript script;
    // The script picks the capacity mode and gives Ash and Asv as 50. It then presses calculate
    // and closes; Run plays these steps in order.
    script.Click(IDC_DO_FIND_V).Set(IDC_DO_AREAS_SH, "50").Set(IDC_DO_AREAS_SV, "50").Click(IDC_WORK_CALCULATE).Close();
    Run(script);
    // No prompt is expected: the disabled V box is not range-tested.
    EXPECT_TRUE(Texts("prompt").empty());
    EXPECT_DOUBLE_EQ(m_param.m_dV, 2297160);  // 2162160 + 1/6·3·300·50·1800/100, the areas as given
    // The given Asv stays as typed; only V is replaced by the result.
    EXPECT_EQ(m_param.m_dAreasSv, 50);
    double dV = 0;
    // CVuskSave keeps the input under "class//field" keys. The stored dV must be the calculated
    // capacity, not the V held before.
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnDeepFlexObliqueParam//dV", dV, 0.0));
    EXPECT_EQ(dV, 2297160);
    CString strMode;
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnDeepFlexObliqueParam//strDeepCaltType", strMode, ""));
    EXPECT_EQ(strMode, CString(kModes[2]));
}

TEST_F(DeepFlexObliqueSession, RefusesASpacingOutOfRange) {
    qelt::UserScript script;
    // 1001 lies above the box's upper bound of 1000. The prompt must be acknowledged before the
    // script can close the dialog.
    script.Set(IDC_DO_SV, "1001").Click(IDC_PROMPT_ACKNOWLEDGE).Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], CString("请输入一个在0.000001与1000之间的实数"));
    // The refused text is not taken: m_dSv keeps its default of 100.
    EXPECT_EQ(m_param.m_dSv, 100);
}

}  // namespace
