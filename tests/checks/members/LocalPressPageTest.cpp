// The local compression page: its control states and input test on a page of its own, and a session
// in the work dialog driven by a user script.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Printers.h"
#include "checks/members/LocalPressDlg.h"
#include "checks/members/LocalPressParam.h"
#include "MemberPageFixture.h"

namespace {

class LocalPressPage : public MemberPageTest<CStlcnLocalPressDlg, CStlcnLocalPressParam> {
protected:
    CStlcnLocalPressParam m_param;
};

TEST_F(LocalPressPage, FormAndShapeSwitchTheirBoxes) {
    m_param.m_strSteelType = "螺旋式";
    m_param.m_strPressedAreaType = "四边圆形";
    m_page.SetData(&m_param);
    EXPECT_TRUE(Visible(IDC_LP_DCOR));
    EXPECT_TRUE(Visible(IDC_LP_SPIRAL_D));
    EXPECT_FALSE(Visible(IDC_LP_L1));
    EXPECT_FALSE(Visible(IDC_LP_N1));
    EXPECT_EQ(Text(IDC_LP_L1_LABEL), CString("螺旋式钢筋截面直径dcor(mm)"));
    EXPECT_EQ(Text(IDC_LP_N1_LABEL), CString("螺旋式钢筋单根直径d1(mm)"));
    for (UINT nID : {IDC_LP_D1, IDC_LP_L2, IDC_LP_N2, IDC_LP_D2, IDC_LP_A, IDC_LP_B}) EXPECT_FALSE(Enabled(nID)) << nID;
    EXPECT_TRUE(Enabled(IDC_LP_D));
    EXPECT_EQ(Slide(), 5);
    EXPECT_EQ(Text(IDC_LP_ALN), CString("Al"));

    Choose(IDC_LP_STEEL_TYPE, "方格网式");
    Choose(IDC_LP_AREA_TYPE, "对边临空");
    EXPECT_FALSE(Visible(IDC_LP_DCOR));
    EXPECT_TRUE(Visible(IDC_LP_L1));
    EXPECT_EQ(Text(IDC_LP_L1_LABEL), CString("焊接网片长度L1(mm)"));
    EXPECT_TRUE(Enabled(IDC_LP_D2));
    EXPECT_TRUE(Enabled(IDC_LP_A));
    EXPECT_FALSE(Enabled(IDC_LP_D));
    EXPECT_EQ(Slide(), 2);
}

// Aln "Al" sets the flag and keeps the number; a number clears it; the verdicts come back.
TEST_F(LocalPressPage, TakesBackWhatItShows) {
    m_param.Calculate();
    m_page.SetData(&m_param);
    CStlcnLocalPressParam taken;
    taken.m_dAln = 1234;
    m_page.GetData(&taken);
    EXPECT_EQ(taken.m_bIsAutoCaltAln, 1);
    EXPECT_EQ(taken.m_dAln, 1234);
    EXPECT_EQ(taken.m_strResult, m_param.m_strResult);
    EXPECT_EQ(taken.m_dSteelInterval, 50);

    m_param.m_bIsAutoCaltAln = 0;
    m_param.m_dAln = 60000;
    m_page.SetData(&m_param);
    EXPECT_EQ(Text(IDC_LP_ALN), CString("60000"));
    m_page.GetData(&taken);
    EXPECT_EQ(taken.m_bIsAutoCaltAln, 0);
    EXPECT_EQ(taken.m_dAln, 60000);
}

struct InputCase {
    const char* name;
    std::function<void(CStlcnLocalPressParam&)> setup;
    std::vector<const char*> errors;
    std::vector<const char*> warnings;
};

// Meshes of 8 φ8 over L1 × L2 under a plate of 250 × 250: the directions' steel differs by more than
// 1.5 unless the mesh is square.
void NarrowMesh(CStlcnLocalPressParam& p, double dL1, double dL2) {
    p.m_dSectionHeight = 250;
    p.m_dSectionWidth = 250;
    p.m_dLengthL1 = dL1;
    p.m_dLengthL2 = dL2;
}

void SpiralUnderOblongPlate(CStlcnLocalPressParam& p, double dCore) {
    p.m_strSteelType = "螺旋式";
    p.m_dSectionHeight = 200;
    p.m_dSectionWidth = 500;
    p.m_dCoreDiameter = dCore;
}

const char kMeshRatio[] = "方格网两个方向单位长度内的钢筋截面面积比值为2.71,不宜大于1.5,计算时按1.5取用。";

// The default plate is 300 × 300 (Al 90000), C30, meshes of 8 φ8 over 500 × 500 at 50 mm.
const InputCase kInputCases[] = {
    {"defaults", [](CStlcnLocalPressParam&) {}, {}, {}},
    // 7.8.3: the core must enclose Al; meshes of 308 give Acor = 300² = Al, 307 less.
    {"mesh core equal to Al", [](CStlcnLocalPressParam& p) { p.m_dLengthL1 = p.m_dLengthL2 = 308; }, {}, {}},
    {"mesh core below Al",
     [](CStlcnLocalPressParam& p) { p.m_dLengthL1 = p.m_dLengthL2 = 250; },
     {"间接钢筋范围内的混凝土核心面积Acor=58564mm^2小于局部受压面积Al=90000mm^2,Acor应不小于Al"},
     {}},
    // A mesh core larger than Al that does not cover the plate: 700 × 150 (core 692 × 142, 98264 mm²)
    // under 250 × 250 is refused, as is 700 × 257 (core 249 short); 700 × 258 (core 692 × 250) covers it,
    // whichever way round the mesh lies.
    {"mesh core narrower than the plate",
     [](CStlcnLocalPressParam& p) {
         NarrowMesh(p, 700, 150);
     },
     {"焊接网片的核心(L1-d2)×(L2-d1)=692mm×142mm不能覆盖局部受压面积a×b=250mm×250mm,"
      "核心的短边、长边应分别不小于局部受压面积的短边、长边"},
     {}},
    {"mesh core just narrower than the plate", [](CStlcnLocalPressParam& p) { NarrowMesh(p, 700, 257); },
     {"焊接网片的核心(L1-d2)×(L2-d1)=692mm×249mm不能覆盖局部受压面积a×b=250mm×250mm,"
      "核心的短边、长边应分别不小于局部受压面积的短边、长边"},
     {}},
    {"mesh core as wide as the plate", [](CStlcnLocalPressParam& p) { NarrowMesh(p, 700, 258); }, {}, {kMeshRatio}},
    {"mesh core as wide as the plate, turned", [](CStlcnLocalPressParam& p) { NarrowMesh(p, 258, 700); }, {}, {kMeshRatio}},
    // A plate of 400 × 200 needs a core of at least 400 along one side and 200 along the other: 408 × 208
    // covers it either way round; 308 × 508 (core 300 × 500, 150000 mm² > 80000) does not.
    {"mesh core covering an oblong plate",
     [](CStlcnLocalPressParam& p) {
         p.m_dSectionHeight = 200;
         p.m_dSectionWidth = 400;
         p.m_dLengthL1 = 408;
         p.m_dLengthL2 = 208;
         p.m_dSteelCountToL1 = 4;  // 4·408 against 8·208 of steel per unit length
     },
     {}, {}},
    {"mesh core shorter than an oblong plate",
     [](CStlcnLocalPressParam& p) {
         p.m_dSectionHeight = 200;
         p.m_dSectionWidth = 400;
         p.m_dLengthL1 = 308;
         p.m_dLengthL2 = 308;
     },
     {"焊接网片的核心(L1-d2)×(L2-d1)=300mm×300mm不能覆盖局部受压面积a×b=200mm×400mm,"
      "核心的短边、长边应分别不小于局部受压面积的短边、长边"},
     {}},
    // A circular plate of d 300 under meshes of 300 × 600 (core 292 × 592) is not covered.
    {"mesh core narrower than a circular plate",
     [](CStlcnLocalPressParam& p) {
         p.m_strPressedAreaType = "四边圆形";
         p.m_dLengthL1 = 300;
         p.m_dLengthL2 = 600;
     },
     {"焊接网片的核心(L1-d2)×(L2-d1)=292mm×592mm不能覆盖局部受压面积d=300mm,"
      "核心的短边、长边应分别不小于局部受压面积的短边、长边"},
     {}},
    // A spiral under an oblong plate of 200 × 500: dcor 499 (195565 mm² > 100000) does not reach across
    // its long side, 500 does. Under a square plate the area already asks dcor ≥ 1.13·a.
    {"spiral core shorter than an oblong plate", [](CStlcnLocalPressParam& p) { SpiralUnderOblongPlate(p, 499); },
     {"螺旋式钢筋的核心直径dcor=499mm不能覆盖局部受压面积a×b=200mm×500mm,dcor应不小于局部受压面积的长边"}, {}},
    {"spiral core across an oblong plate", [](CStlcnLocalPressParam& p) { SpiralUnderOblongPlate(p, 500); }, {}, {}},
    // A spiral's core π/4·dcor²: 339 gives 90259, 338 gives 89727.
    {"spiral core above Al",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dCoreDiameter = 339;
     },
     {}, {}},
    {"spiral core below Al",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dCoreDiameter = 338;
     },
     {"间接钢筋范围内的混凝土核心面积Acor=89727mm^2小于局部受压面积Al=90000mm^2,Acor应不小于Al"},
     {}},
    {"mesh shorter than its bars",
     [](CStlcnLocalPressParam& p) { p.m_dLengthL1 = 8; },
     {"焊接网片长度L1、L2应大于钢筋直径d2、d1,请返回修改!"},
     {}},
    // Aln at most Al.
    {"Aln equal to Al",
     [](CStlcnLocalPressParam& p) {
         p.m_bIsAutoCaltAln = 0;
         p.m_dAln = 90000;
     },
     {}, {}},
    {"Aln above Al",
     [](CStlcnLocalPressParam& p) {
         p.m_bIsAutoCaltAln = 0;
         p.m_dAln = 90001;
     },
     {"混凝土局部受压净面积Aln=90001mm^2大于局部受压面积Al=90000mm^2,Aln应不大于Al"},
     {}},
    // Two bars or more each way.
    {"two bars each way", [](CStlcnLocalPressParam& p) { p.m_dSteelCountToL1 = p.m_dSteelCountToL2 = 2; }, {}, {}},
    {"one bar one way",
     [](CStlcnLocalPressParam& p) { p.m_dSteelCountToL2 = 1; },
     {"方格网沿L1、L2方向的钢筋根数n1、n2均不应少于2根"},
     {}},
    // A spiral bar thinner than its pitch and its core.
    {"spiral bar just thinner than its pitch",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dSteelDiameter = 49.9;
     },
     {}, {}},
    {"spiral bar as thick as its pitch",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dSteelDiameter = 50;
     },
     {"螺旋式钢筋直径d1=50mm应小于间距s=50mm和核心直径dcor=450mm"},
     {}},
    {"spiral bar as thick as its core",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dSteelInterval = 500;
         p.m_dCoreDiameter = 400;
         p.m_dSteelDiameter = 400;
     },
     {"螺旋式钢筋直径d1=400mm应小于间距s=500mm和核心直径dcor=400mm"},
     {}},
    {"spiral beside meshes shorter than their bars",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dLengthL1 = 8;
     },
     {}, {}},
    // The advice of 7.8.3: a warning, and the calculation credits no more than it allows.
    {"mesh ratio of 1.5",
     [](CStlcnLocalPressParam& p) {
         p.m_dSteelCountToL1 = 6;
         p.m_dSteelCountToL2 = 4;
     },
     {}, {}},
    {"mesh ratio above 1.5",
     [](CStlcnLocalPressParam& p) { p.m_dSteelCountToL2 = 5; },
     {},
     {"方格网两个方向单位长度内的钢筋截面面积比值为1.60,不宜大于1.5,计算时按1.5取用。"}},
    {"spacing of 30", [](CStlcnLocalPressParam& p) { p.m_dSteelInterval = 30; }, {}, {}},
    {"spacing of 29",
     [](CStlcnLocalPressParam& p) { p.m_dSteelInterval = 29; },
     {},
     {"间接钢筋间距s=29mm,宜取30～80mm,计算时取s=30mm。"}},
    {"spacing of 80", [](CStlcnLocalPressParam& p) { p.m_dSteelInterval = 80; }, {}, {}},
    {"spacing of 81", [](CStlcnLocalPressParam& p) { p.m_dSteelInterval = 81; }, {}, {"间接钢筋间距s=81mm,宜取30～80mm。"}},
};

TEST_F(LocalPressPage, TestsWhatTheCodeAllows) {
    for (const InputCase& c : kInputCases) {
        SCOPED_TRACE(c.name);
        CStlcnLocalPressParam p;
        c.setup(p);
        m_page.SetData(&p);
        CStringArray arrWarnings, arrErrors;
        EXPECT_EQ(m_page.CheckData(&p, arrWarnings, arrErrors), c.errors.empty() && c.warnings.empty() ? TRUE : FALSE);
        ASSERT_EQ(arrErrors.GetSize(), static_cast<int>(c.errors.size()));
        for (size_t i = 0; i < c.errors.size(); i++) EXPECT_EQ(arrErrors[i], CString(c.errors[i]));
        ASSERT_EQ(arrWarnings.GetSize(), static_cast<int>(c.warnings.size()));
        for (size_t i = 0; i < c.warnings.size(); i++) EXPECT_EQ(arrWarnings[i], CString(c.warnings[i]));
    }
}

class LocalPressSession : public MemberSessionTest<CStlcnLocalPressDlg, CStlcnLocalPressParam> {};

// Aln beyond its bounds is refused; "Al" is taken without a test; Fl is tested when it is left. A count
// n1 of 0 passes its box but not the calculation (two bars or more each way); 2 against 8 asks about
// the mesh ratio and goes on with "否".
TEST_F(LocalPressSession, RangeChecks) {
    qelt::UserScript script;
    script.Set(IDC_LP_ALN, "1200000")
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Set(IDC_LP_ALN, "Al")
        .Set(IDC_LP_FL, "20000")
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Set(IDC_LP_N1, "0")
        .Set(IDC_LP_A, "250")
        .Click(IDC_WORK_CALCULATE)
        .Click(IDC_PROMPT_ACKNOWLEDGE)
        .Set(IDC_LP_N1, "2")
        .Click(IDC_WORK_CALCULATE)
        .Answer(IDNO)
        .Close();
    Run(script);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0], CString("请输入一个在0.000001与1000000之间的实数"));
    EXPECT_EQ(prompts[1], CString("请输入一个在0.000001与10000之间的实数"));
    EXPECT_EQ(prompts[2], CString("1.  方格网沿L1、L2方向的钢筋根数n1、n2均不应少于2根\r\n\r\n请返回修改!"));
    EXPECT_EQ(prompts[3], CString("1.  方格网两个方向单位长度内的钢筋截面面积比值为4.00,不宜大于1.5,计算时按1.5取用。\r\n\r\n是否返回修改"));
    EXPECT_EQ(m_param.m_bIsAutoCaltAln, 1);
    EXPECT_EQ(m_param.m_dPressForce, 2000);
    EXPECT_EQ(m_param.m_dSteelCountToL1, 2);
    EXPECT_EQ(m_param.m_dAln, 75000);  // Al of 250 × 300 at the calculation
}

// A spacing the code advises against asks first: "是" goes back without a result, "否" goes on with
// the spacing credited at 30 mm. The defaults' core (500 − 8)² = 242064 mm², βcor = 1.640,
// ρv = 2·8·50.27·500/(242064·30) = 5.537 %: 0.9·(3·14.3 + 2·5.537 %·1.640·210)·90000 = 6564.4 kN.
TEST_F(LocalPressSession, ASpacingBelow30AsksAndCreditsThirty) {
    qelt::UserScript back;
    back.Set(IDC_LP_INTERVAL, "20").Click(IDC_WORK_CALCULATE).Answer(IDYES).Close();
    Run(back);
    std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], CString("1.  间接钢筋间距s=20mm,宜取30～80mm,计算时取s=30mm。\r\n\r\n是否返回修改"));
    EXPECT_EQ(m_param.m_strResult, CString(""));

    qelt::InteractionLog::Instance().Clear();
    qelt::UserScript on;
    on.Click(IDC_WORK_CALCULATE).Answer(IDNO).Close();
    Run(on);
    EXPECT_EQ(Texts("prompt").size(), 1u);
    EXPECT_NEAR(m_param.CalCapacity(), 6564.39, 0.01);
    EXPECT_NE(m_param.m_strResult, CString(""));
}

}  // namespace
