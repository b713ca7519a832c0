// The punching page: its control states and input test on a page of its own, and a session in the
// work dialog driven by a user script.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Printers.h"
#include "checks/members/DiecuttingDlg.h"
#include "checks/members/DiecuttingParam.h"
#include "MemberPageFixture.h"

namespace {

// m_param is the data handed to m_page through SetData; each test fills it first.
class DiecuttingPage : public MemberPageTest<CStlcnDiecuttingDlg, CStlcnDiecuttingParam> {
protected:
    CStlcnDiecuttingParam m_param;
};

// A circle under a concentrated reaction, with the type left at its default, disables the
// rectangle sides, Fl and every steel box, and enables d, N and q. Slide() gives 1 here and 0 once
// the rectangle is chosen at the end.
TEST_F(DiecuttingPage, TheCaseEnablesItsBoxes) {
    m_param.m_strSectionType = "圆形";
    m_param.m_strBoardForceType = "集中反力作用";
    m_page.SetData(&m_param);
    for (UINT nID : {IDC_DC_A, IDC_DC_B, IDC_DC_FL, IDC_DC_STEEL, IDC_DC_STYLE, IDC_DC_ASVU, IDC_DC_ALPHA, IDC_DC_ASBU})
        EXPECT_FALSE(Enabled(nID)) << nID;
    for (UINT nID : {IDC_DC_D, IDC_DC_N, IDC_DC_Q}) EXPECT_TRUE(Enabled(nID)) << nID;
    EXPECT_EQ(Slide(), 1);

    // The style is chosen while the page is still unreinforced; choosing "配筋" afterwards must then
    // bring up the bent-bar boxes.
    Choose(IDC_DC_STYLE, "弯起钢筋");
    Choose(IDC_DC_TYPE, "配筋");
    EXPECT_TRUE(Visible(IDC_DC_ALPHA));
    EXPECT_FALSE(Visible(IDC_DC_ASVU));
    EXPECT_TRUE(Enabled(IDC_DC_ASBU));
    EXPECT_TRUE(Enabled(IDC_DC_STEEL));
    // IDC_DC_ASVU_LABEL serves both boxes: it names the angle here and the stirrup area after "箍筋"
    // is chosen.
    EXPECT_EQ(Text(IDC_DC_ASVU_LABEL), CString("弯起钢筋与底板面的夹角α(°)"));

    Choose(IDC_DC_STYLE, "箍筋");
    EXPECT_FALSE(Visible(IDC_DC_ALPHA));
    EXPECT_TRUE(Visible(IDC_DC_ASVU));
    EXPECT_FALSE(Enabled(IDC_DC_ASBU));
    EXPECT_EQ(Text(IDC_DC_ASVU_LABEL), CString("全部箍筋截面面积Asvu(mm^2)"));

    // Switching to a local load swaps Q for Fl. Switching to the rectangle swaps D for A and takes
    // Slide() back to 0.
    Choose(IDC_DC_BOARD_FORCE, "局部荷载作用");
    Choose(IDC_DC_SECTION, "矩形");
    EXPECT_TRUE(Enabled(IDC_DC_FL));
    EXPECT_FALSE(Enabled(IDC_DC_Q));
    EXPECT_TRUE(Enabled(IDC_DC_A));
    EXPECT_FALSE(Enabled(IDC_DC_D));
    EXPECT_EQ(Slide(), 0);
}

// The verdict box shows the last verdict and gives it back.
TEST_F(DiecuttingPage, TakesBackWhatItShows) {
    // Calculate runs before SetData, so the page shows a verdict. GetData into a fresh param must
    // return that verdict along with γo 1.05.
    m_param.m_dImportantCoefV = 1.05;
    m_param.Calculate();
    m_page.SetData(&m_param);
    EXPECT_EQ(Text(IDC_DC_RESULT), CString("未配筋的板冲切承载力满足规范要求。"));
    EXPECT_EQ(Text(IDC_CHECK_GO), CString("1.05"));
    CStlcnDiecuttingParam taken;
    m_page.GetData(&taken);
    EXPECT_EQ(taken.m_strResult, CString("未配筋的板冲切承载力满足规范要求。"));
    EXPECT_EQ(taken.m_dImportantCoefV, 1.05);
}

// errors and warnings list, in order, the messages CheckData must give.
struct CheckCase {
    const char* name;
    std::function<void(CStlcnDiecuttingParam&)> setup;
    std::vector<const char*> errors;
    std::vector<const char*> warnings;
};

// Bent bars at α.
std::function<void(CStlcnDiecuttingParam&)> BentAt(double dAlpha) {
    return [dAlpha](CStlcnDiecuttingParam& p) {
        p.m_strDieCuttingType = "配筋";
        p.m_strSteelStyle = "弯起钢筋";
        p.m_dA = dAlpha;
    };
}

// ho must be strictly below h: 180 against 180 fails and 179.9 passes. The 150 mm minimum applies
// only to a reinforced slab. An empty concrete grade is an error. The angle is judged only when
// the style is bent bars.
const CheckCase kChecks[] = {
    {"defaults", [](CStlcnDiecuttingParam&) {}, {}, {}},
    {"ho above h",
     [](CStlcnDiecuttingParam& p) {
         p.m_dBoardHeight = 180;
         p.m_dBoardValidHeight = 200;
     },
     {"要求ho<h。"}, {}},
    {"ho equal to h",
     [](CStlcnDiecuttingParam& p) {
         p.m_dBoardHeight = 180;
         p.m_dBoardValidHeight = 180;
     },
     {"要求ho<h。"}, {}},
    {"ho just below h",
     [](CStlcnDiecuttingParam& p) {
         p.m_dBoardHeight = 180;
         p.m_dBoardValidHeight = 179.9;
     },
     {}, {}},
    {"reinforced, h 150",
     [](CStlcnDiecuttingParam& p) {
         p.m_strDieCuttingType = "配筋";
         p.m_dBoardHeight = 150;
         p.m_dBoardValidHeight = 130;
     },
     {}, {}},
    {"reinforced, h 149.9",
     [](CStlcnDiecuttingParam& p) {
         p.m_strDieCuttingType = "配筋";
         p.m_dBoardHeight = 149.9;
         p.m_dBoardValidHeight = 130;
     },
     {"板的截面高度不应小于150mm。"}, {}},
    {"unreinforced, h 149.9",
     [](CStlcnDiecuttingParam& p) {
         p.m_dBoardHeight = 149.9;
         p.m_dBoardValidHeight = 130;
     },
     {}, {}},
    {"unknown grade", [](CStlcnDiecuttingParam& p) { p.m_strConcreteGrade = ""; }, {"请选择混凝土等级和钢筋种类。"}, {}},
    // 10.1.11: bent bars at 30°–45°; outside, a warning (beyond 45° the capacity takes 45°).
    {"bent at 30°", BentAt(30), {}, {}},
    {"bent at 45°", BentAt(45), {}, {}},
    {"bent at 29.9°", BentAt(29.9), {}, {"弯起钢筋与底板面的夹角α=29.9°,宜取30°～45°。"}},
    {"bent at 45.1°", BentAt(45.1), {}, {"弯起钢筋与底板面的夹角α=45.1°,宜取30°～45°,计算时取α=45°。"}},
    {"stirrups with an angle of 60° in the hidden box",
     [](CStlcnDiecuttingParam& p) {
         // α is left at 60° but the style goes back to stirrups, so no angle warning may appear.
         BentAt(60)(p);
         p.m_strSteelStyle = "箍筋";
     },
     {}, {}},
};

TEST_F(DiecuttingPage, TestsTheInput) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.name);
        CStlcnDiecuttingParam p;
        c.setup(p);
        CStringArray arrWarnings, arrErrors;
        // CheckData returns true only when both lists are empty, so a warning alone makes it
        // false, as in "bent at 29.9°".
        EXPECT_EQ(m_page.CheckData(&p, arrWarnings, arrErrors), c.errors.empty() && c.warnings.empty());
        // Sizes are asserted before indexing, so a short list ends the case instead of reading
        // past its end.
        ASSERT_EQ(arrErrors.GetSize(), static_cast<int>(c.errors.size()));
        for (int i = 0; i < arrErrors.GetSize(); i++) EXPECT_EQ(arrErrors[i], CString(c.errors[i]));
        ASSERT_EQ(arrWarnings.GetSize(), static_cast<int>(c.warnings.size()));
        for (int i = 0; i < arrWarnings.GetSize(); i++) EXPECT_EQ(arrWarnings[i], CString(c.warnings[i]));
    }
}

// The session runs a user script in the work dialog and leaves the result in m_param.
class DiecuttingSession : public MemberSessionTest<CStlcnDiecuttingDlg, CStlcnDiecuttingParam> {};

// A bent bar lies between the slab and its normal: 90 and 0 are refused as typed and 45 comes back;
// 89.9 is taken; the check runs.
TEST_F(DiecuttingSession, RefusesAnAngleOutsideTheQuarterTurn) {
    // Each refused angle raises one prompt, which is acknowledged. 45 raises none, so there are
    // exactly two prompts and the check runs at 45.
    qelt::UserScript script;
    script.Choose(IDC_DC_TYPE, "配筋")
        .Choose(IDC_DC_STYLE, "弯起钢筋")
        .Set(IDC_DC_ALPHA, "90")
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Set(IDC_DC_ALPHA, "0")
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Set(IDC_DC_ALPHA, "45")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0], CString("请输入一个在0.000001与89.999999之间的实数"));
    EXPECT_EQ(prompts[1], CString("请输入一个在0.000001与89.999999之间的实数"));
    EXPECT_EQ(m_param.m_dA, 45);
    EXPECT_EQ(m_param.m_strResult, CString("受冲切截面符合条件; 配筋的板冲切承载力满足规范要求。"));

    // The log is cleared so the second run starts from an empty interaction log.
    qelt::InteractionLog::Instance().Clear();
    qelt::UserScript again;
    again.Set(IDC_DC_ALPHA, "89.9").Click(IDC_WORK_CALCULATE).Close();
    Run(again);
    EXPECT_EQ(m_param.m_dA, 89.9);
}

// A reinforced slab thinner than 150 mm stops "计算" with its error.
TEST_F(DiecuttingSession, AThinReinforcedSlabIsRefused) {
    // ho is set to 120 so that it stays below h = 149.9, which leaves the slab thickness as the
    // only error.
    qelt::UserScript script;
    script.Choose(IDC_DC_TYPE, "配筋")
        .Set(IDC_DC_HO, "120")
        .Set(IDC_DC_H, "149.9")
        .Click(IDC_WORK_CALCULATE)
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], CString("1.  板的截面高度不应小于150mm。\r\n\r\n请返回修改!"));
    // An empty result shows that the calculation never ran after the error prompt.
    EXPECT_EQ(m_param.m_strResult, CString(""));
}

// Bars bent at 60° ask first; "否" goes on with sin 45° credited: the defaults' slab (Um 2320 mm,
// ho 180 mm, η 1.0) with 1500 mm² of HPB235, 0.35·1.43·2320·180 + 0.8·210·1500·sin 45° = 387.20 kN.
TEST_F(DiecuttingSession, ABendBeyond45AsksAndCredits45) {
    qelt::UserScript script;
    script.Choose(IDC_DC_TYPE, "配筋")
        .Choose(IDC_DC_STYLE, "弯起钢筋")
        .Set(IDC_DC_ALPHA, "60")
        .Click(IDC_WORK_CALCULATE)
        .Answer(IDNO)
        .Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    // A warning prompt ends in a question, unlike an error prompt's "请返回修改!", and answering IDNO
    // lets the calculation go on.
    EXPECT_EQ(prompts[0], CString("1.  弯起钢筋与底板面的夹角α=60°,宜取30°～45°,计算时取α=45°。\r\n\r\n是否返回修改"));
    EXPECT_NEAR(m_param.CalCapacity(), 387.20, 0.01);
    EXPECT_EQ(m_param.m_strResult, CString("受冲切截面符合条件; 配筋的板冲切承载力满足规范要求。"));
}

}  // namespace
