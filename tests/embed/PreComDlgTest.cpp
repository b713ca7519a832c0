// The embedded part's main page: the anchor-type tree with the load cases it enables, the
// capacities in the N, M and V statics (worked by hand from the formulas), the drawing options and
// "绘图", which stores every value and sends the drawing command.
#include <gtest/gtest.h>

#include "Printers.h"
#include "PreComPageFixture.h"
#include "host/VuskMainInfo.h"
#include "host/YorFile.h"
#include "mfc/user/UnheldValue.h"

namespace {

using PreComDlg = PreComPageFixture;

const UINT kCases[] = {IDC_PRECOM_TENSION, IDC_PRECOM_SHEAR, IDC_PRECOM_BEND_SHEAR, IDC_PRECOM_TENSION_BEND_SHEAR,
                       IDC_PRECOM_PRESS_BEND_SHEAR};

TEST_F(PreComDlg, FirstStartShowsTheStraightBarsInTension) {
    EXPECT_EQ(Page().m_nSubSelect, 3);
    EXPECT_TRUE(Sub(3)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(Page().IsDlgButtonChecked(IDC_PRECOM_TENSION));
    // 0.0008·210·4·0.85·50.27, αb = 0.6 + 0.25·8/8 at y/t = 45/8 below 8.
    EXPECT_EQ(Shown(IDC_PRECOM_N), CString("28.71"));
    EXPECT_EQ(Shown(IDC_PRECOM_M), CString("--"));
    EXPECT_EQ(Shown(IDC_PRECOM_V), CString("--"));
    EXPECT_EQ(Shown(IDC_PRECOM_SCALE), CString("5"));
    EXPECT_EQ(Shown(IDC_PRECOM_NAME), CString("M-1"));
    for (UINT nID : {IDC_PRECOM_PLAN, IDC_PRECOM_SIDE, IDC_PRECOM_DIM}) EXPECT_TRUE(Page().IsDlgButtonChecked(nID));
}

struct TypeCase {
    const char* pszItem;
    int nSub;
    unsigned nEnabled;  // bit per load case
    int nChecked;       // -1: none
    const char *pszN, *pszM, *pszV;
};

const TypeCase kTypes[] = {
    {"构造-钢板锚板", 1, 0, -1, "--", "--", "--"},
    {"构造-角钢锚板", 2, 0, -1, "--", "--", "--"},
    {"直锚筋", 3, 0x1F, 0, "28.71", "--", "--"},
    // L30x3: N1 = 0.168·4·175 = 117.60 governs.
    {"角钢锚筋", 4, 0x0B, 0, "117.60", "-", "-"},
    // 10.9.2: 0.001·(1.25/1.4·0.7·4·50.27·210 + 50.27·210/1.4) = 26.39 + 7.54.
    {"直锚筋+弯折锚筋", 5, 0x02, 1, "--", "--", "33.93"},
    // 0.001·(0.7·210·4·50.27 + 0.7·200·9.6).
    {"直锚筋+抗剪钢板", 6, 0x02, 1, "--", "--", "30.90"},
    {"直锚筋+端板", 7, 0x09, 0, "28.71", "--", "--"},
    {"吊环", 8, 0x01, 0, "5.03", "--", "--"},
};

TEST_F(PreComDlg, EachTypeEnablesItsLoadCasesAndShowsItsCapacity) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.pszItem);
        Pick(c.pszItem);
        EXPECT_EQ(Page().m_nSubSelect, c.nSub);
        for (int nSub = 1; nSub <= 8; ++nSub) EXPECT_EQ((Sub(nSub)->GetStyle() & WS_VISIBLE) != 0, nSub == c.nSub);
        for (int nCase = 0; nCase < 5; ++nCase) {
            EXPECT_EQ(Enabled(&Page(), kCases[nCase]), (c.nEnabled >> nCase) & 1) << nCase;
            EXPECT_EQ(Page().IsDlgButtonChecked(kCases[nCase]) != 0, nCase == c.nChecked) << nCase;
        }
        EXPECT_EQ(Shown(IDC_PRECOM_N), CString(c.pszN));
        EXPECT_EQ(Shown(IDC_PRECOM_M), CString(c.pszM));
        EXPECT_EQ(Shown(IDC_PRECOM_V), CString(c.pszV));
        EXPECT_EQ(Enabled(&Page(), IDC_PRECOM_PLAN), c.nSub != 8);
        EXPECT_EQ(Enabled(&Page(), IDC_PRECOM_SIDE), c.nSub != 8);
        EXPECT_TRUE(Enabled(&Page(), IDOK));
    }
}

TEST_F(PreComDlg, TheGroupItemDisablesDrawingAndKeepsTheType) {
    Pick("角钢锚筋");
    Pick("构造预埋件 ");
    EXPECT_EQ(Page().m_nSubSelect, 4);
    for (UINT nID : {static_cast<UINT>(IDOK), static_cast<UINT>(IDC_PRECOM_SCALE), static_cast<UINT>(IDC_PRECOM_NAME)})
        EXPECT_FALSE(Enabled(&Page(), nID));
    for (UINT nID : kCases) EXPECT_FALSE(Enabled(&Page(), nID));
}

TEST_F(PreComDlg, StraightBarsByLoadCase) {
    // The defaults (N = V = M = 1, b1 = 70, the least row spacing of shear anchors, so z = 70; Nu 28.71,
    // αv 0.7, αb 0.85). Bending-shear with e 8: 10.9.1-1 gives 210·4·50.27/(1/0.7 + 8/(1.3·0.85·70))/1000
    // = 27.56. Tension-bending-shear (e0 = 1000 mm): 10.9.1-2, 28.71/((1 + 2000/70)·sin 45°) = 1.373, along
    // 45°: 0.97 each. Compression-bending-shear takes the typed M 1 (M0 = 0.4·1·0.07 = 0.028, F = 0.21·4·50.27
    // = 42.223): 10.9.1-3 leaves Vc = 0.3 + 0.7·42.223 − 0.7·0.972e3/(1.3·0.85·70) = 21.06, and M at V 1 below
    // 3.22, -4's 0.028 + 0.4·0.85·0.07·42.223 = 1.03 governing.
    struct Row {
        UINT nCase;
        const char *pszN, *pszM, *pszV;
        const char* pszRule;
        const char* pszMBox;
    } rows[] = {
        {IDC_PRECOM_SHEAR, "--", "--", "29.56", "", "1.000"},
        {IDC_PRECOM_BEND_SHEAR, "--", "--", "27.56", "", "1.000"},
        {IDC_PRECOM_TENSION_BEND_SHEAR, "0.97", "0.97", "0.97", "", "1.000"},
        {IDC_PRECOM_PRESS_BEND_SHEAR, "--", "1.03", "21.06", "V由GB 50010-2002式(10.9.1-3)、M由式(10.9.1-4)控制", "1.000"},
        {IDC_PRECOM_TENSION, "28.71", "--", "--", "", "1.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nCase);
        Click(row.nCase);
        EXPECT_EQ(Shown(IDC_PRECOM_N), CString(row.pszN));
        EXPECT_EQ(Shown(IDC_PRECOM_M), CString(row.pszM));
        EXPECT_EQ(Shown(IDC_PRECOM_V), CString(row.pszV));
        EXPECT_EQ(Text(Sub(3), IDC_P3_VC_RULE), CString(row.pszRule));
        EXPECT_EQ(Text(Sub(3), IDC_P3_M), CString(row.pszMBox));
        EXPECT_EQ(Enabled(Sub(3), IDC_P3_E), row.nCase == IDC_PRECOM_BEND_SHEAR);
        EXPECT_EQ(Enabled(Sub(3), IDC_P3_M),
                  row.nCase == IDC_PRECOM_TENSION_BEND_SHEAR || row.nCase == IDC_PRECOM_PRESS_BEND_SHEAR);
        EXPECT_EQ(Text(Sub(3), IDC_P3_N_LABEL), CString(row.nCase == IDC_PRECOM_PRESS_BEND_SHEAR ? "压力：" : "拉力："));
        EXPECT_EQ(Enabled(Sub(3), IDC_P3_N),
                  row.nCase == IDC_PRECOM_TENSION_BEND_SHEAR || row.nCase == IDC_PRECOM_PRESS_BEND_SHEAR);
    }
}

// Compression-bending-shear takes the moment typed: 2 × 2 II-16 in C30, t 14, b 100, b1 200, la 480, N 100
// (M0 = 8), V 150. At M 20 10.9.1-3 leaves V 139.80 and, at V 150, M 16.35 (worked in EmbedCapacityCalcTest):
// the part fails on both. At M 8 the V is 173.28; the M at V 150 stays.
TEST_F(PreComDlg, CompressionTakesTheTypedMoment) {
    Click(IDC_PRECOM_PRESS_BEND_SHEAR);
    CWnd* pSub = Sub(3);
    Choose(pSub, IDC_P3_CONCRETE, "C30及以上");
    Choose(pSub, IDC_P3_D, "II-16");
    Type(pSub, IDC_P3_T, "14");
    Type(pSub, IDC_P3_B, "100");
    Type(pSub, IDC_P3_B1, "200");
    Type(pSub, IDC_P3_LA, "480");
    Type(pSub, IDC_P3_N, "100");
    Type(pSub, IDC_P3_V, "150");
    Type(pSub, IDC_P3_M, "20");
    EXPECT_EQ(Page().m_record.m_Sub3.m_dForceM, 20);
    EXPECT_EQ(Shown(IDC_PRECOM_N), CString("--"));
    EXPECT_EQ(Shown(IDC_PRECOM_M), CString("16.35"));
    EXPECT_EQ(Shown(IDC_PRECOM_V), CString("139.80"));
    EXPECT_EQ(Text(pSub, IDC_P3_VC_RULE), CString("V、M均由GB 50010-2002式(10.9.1-3)控制"));
    Type(pSub, IDC_P3_M, "8");
    EXPECT_EQ(Shown(IDC_PRECOM_M), CString("16.35"));
    EXPECT_EQ(Shown(IDC_PRECOM_V), CString("173.28"));
    // The moment is the group's, tension-bending-shear's too.
    Click(IDC_PRECOM_TENSION_BEND_SHEAR);
    EXPECT_EQ(Text(pSub, IDC_P3_M), CString("8"));
    EXPECT_EQ(Text(pSub, IDC_P3_N_LABEL), CString("拉力："));
}

// A row spacing that tension allows and a case with shear does not (10.9.3: b1 ≥ max(6d, 70)): the
// case switched to notes it on its edit and shows no capacity, never calculating with it nor replacing
// it; back in tension it is taken again.
TEST_F(PreComDlg, ACaseWithShearRefusesTheRowSpacingTensionAllowed) {
    Type(Sub(3), IDC_P3_B1, "60");
    EXPECT_EQ(Page().m_record.m_Sub3.m_nSteelB1, 60);
    for (UINT nCase : {IDC_PRECOM_SHEAR, IDC_PRECOM_BEND_SHEAR, IDC_PRECOM_TENSION_BEND_SHEAR, IDC_PRECOM_PRESS_BEND_SHEAR}) {
        SCOPED_TRACE(nCase);
        Click(nCase);
        EXPECT_EQ(qelt::UnheldValue(Sub(3)->GetDlgItem(IDC_P3_B1)->m_hWnd), std::optional<CString>("60"));
        for (UINT nID : {IDC_PRECOM_N, IDC_PRECOM_M, IDC_PRECOM_V}) EXPECT_EQ(Shown(nID), CString("--"));
        EXPECT_EQ(Page().m_record.m_Sub3.m_nSteelB1, 60);
    }
    Click(IDC_PRECOM_TENSION);
    EXPECT_FALSE(qelt::UnheldValue(Sub(3)->GetDlgItem(IDC_P3_B1)->m_hWnd).has_value());
    EXPECT_EQ(Shown(IDC_PRECOM_N), CString("28.71"));
    // Typed in a case with shear, 70 is taken: the note goes.
    Click(IDC_PRECOM_BEND_SHEAR);
    Type(Sub(3), IDC_P3_B1, "70");
    EXPECT_FALSE(qelt::UnheldValue(Sub(3)->GetDlgItem(IDC_P3_B1)->m_hWnd).has_value());
    EXPECT_EQ(Shown(IDC_PRECOM_V), CString("27.56"));
}

TEST_F(PreComDlg, DrawingOptionsFallBackToTheStoredOnes) {
    struct Row {
        UINT nID;
        const char* pszTyped;
        const char* pszShown;
    } rows[] = {
        {IDC_PRECOM_SCALE, "0", "5"}, {IDC_PRECOM_SCALE, "abc", "5"}, {IDC_PRECOM_SCALE, "20", "20"},
        {IDC_PRECOM_SCALE, "-3", "20"}, {IDC_PRECOM_NAME, "   ", "M-1"}, {IDC_PRECOM_NAME, " M-7 ", " M-7 "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszTyped);
        Type(&Page(), row.nID, row.pszTyped);
        EXPECT_EQ(Shown(row.nID), CString(row.pszShown));
    }
    EXPECT_EQ(Page().m_record.m_nDraw, 20);
    EXPECT_EQ(Page().m_record.m_strName, CString("M-7"));
}

TEST_F(PreComDlg, OneViewStaysWanted) {
    Page().CheckDlgButton(IDC_PRECOM_PLAN, BST_UNCHECKED);
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRECOM_PLAN, BN_CLICKED), 0);
    EXPECT_EQ(Page().m_record.m_bIsLeft, 0);
    Page().CheckDlgButton(IDC_PRECOM_SIDE, BST_UNCHECKED);
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRECOM_SIDE, BN_CLICKED), 0);
    EXPECT_TRUE(Page().IsDlgButtonChecked(IDC_PRECOM_SIDE));
    EXPECT_EQ(Page().m_record.m_bIsRight, 1);
}

TEST_F(PreComDlg, DrawingStoresEveryValueAndSendsTheCommand) {
    Pick("直锚筋+端板");
    Type(&Page(), IDC_PRECOM_NAME, "M-9");
    qelt::host::TakeDrawingKeysWritten();
    const size_t nSent = g_VuskMainInfo.GetAcadCommands().size();
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_EQ(g_VuskMainInfo.GetAcadCommands().size(), nSent + 1);
    EXPECT_EQ(g_VuskMainInfo.GetAcadCommands().back().strCommand, CString("VuskYMJ\n"));
    // Every value of the 110 but the boxes that no case shown reads: N, M and V of pages 3, 4 and 7 in
    // their tension cases, page 3's e outside 弯剪 and the spacing b of the detailing pages' one bar.
    EXPECT_EQ(g_VuskMainInfo.GetAcadCommands().back().parameters.size(), 98u);
    int nSub = 0;
    CYorFile::GetValue("CPreComPreCom/m_nSubSelect", nSub, 0);
    EXPECT_EQ(nSub, 7);
    CString strName;
    CYorFile::GetValue("CPreComPreCom/m_strName", strName, "");
    EXPECT_EQ(strName, CString("M-9"));

    // Opened again, the page shows the type last drawn.
    Close();
    Open();
    EXPECT_EQ(Page().m_nSubSelect, 7);
    EXPECT_TRUE(Sub(7)->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(Shown(IDC_PRECOM_NAME), CString("M-9"));
}

// The angle detail: a bar's lap of max(30, 4d) must fit the angle's leg less its thickness, else the
// drawing is refused, naming an angle that takes it and the thickest bar that fits. d 8 needs 32: L36x3
// (33) takes it, L30x3 (27) takes no bar at all; d 10 needs 40, more than L36x3's 33, which takes d 8.
TEST_F(PreComDlg, AngleDetailDrawsOnlyALapThatFits) {
    const struct {
        const char *pszAngle, *pszD;
        const char* pszRefusal;  // none: drawn
    } rows[] = {
        {"L30x3", "8", "L30x3的肢宽减肢厚ba-ta=30-3=27mm小于d=8mm锚筋的最小搭接长度lw=max(30,4d)=32mm,"
                       "请选用ba-ta不小于32mm的角钢(如L36x3)。"},
        {"L36x3", "8", nullptr},
        {"L36x3", "10", "L36x3的肢宽减肢厚ba-ta=36-3=33mm小于d=10mm锚筋的最小搭接长度lw=max(30,4d)=40mm,"
                        "请选用ba-ta不小于40mm的角钢(如L45x3)或直径不大于8mm的锚筋。"},
        {"L45x3", "10", nullptr},
    };
    Pick("构造-角钢锚板");
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszAngle << " d" << row.pszD);
        Choose(Sub(2), IDC_P2_ANGLE, row.pszAngle);
        Choose(Sub(2), IDC_P2_D, row.pszD);
        qelt::InteractionLog::Instance().Clear();
        const size_t nSent = g_VuskMainInfo.GetAcadCommands().size();
        Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        if (row.pszRefusal) {
            EXPECT_EQ(g_VuskMainInfo.GetAcadCommands().size(), nSent);
            const std::vector<CString> prompts = Prompts();
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0].Find(row.pszRefusal), 0) << prompts[0];
        } else {
            EXPECT_EQ(g_VuskMainInfo.GetAcadCommands().size(), nSent + 1);
            EXPECT_TRUE(Prompts().empty());
        }
    }
}

// The load case, K and the plate width chosen on a page come back with the page: after another type
// is picked, and after drawing when the command is opened again, with the same capacities.
TEST_F(PreComDlg, EveryChoiceComesBackWithItsPage) {
    Pick("直锚筋");
    Click(IDC_PRECOM_TENSION_BEND_SHEAR);
    Choose(Sub(3), IDC_P3_K, "0.7");
    Choose(Sub(3), IDC_P3_WIDTH, "1.2b");
    const CString strN = Shown(IDC_PRECOM_N), strM = Shown(IDC_PRECOM_M), strV = Shown(IDC_PRECOM_V);
    Pick("直锚筋+弯折锚筋");
    EXPECT_TRUE(Page().IsDlgButtonChecked(IDC_PRECOM_SHEAR));
    Pick("直锚筋");
    EXPECT_TRUE(Page().IsDlgButtonChecked(IDC_PRECOM_TENSION_BEND_SHEAR));
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);

    Close();
    Open();
    EXPECT_EQ(Page().m_nSubSelect, 3);
    EXPECT_TRUE(Page().IsDlgButtonChecked(IDC_PRECOM_TENSION_BEND_SHEAR));
    EXPECT_FALSE(Page().IsDlgButtonChecked(IDC_PRECOM_TENSION));
    EXPECT_EQ(Text(Sub(3), IDC_P3_K), CString("0.7"));
    EXPECT_EQ(Text(Sub(3), IDC_P3_WIDTH), CString("1.2b"));
    EXPECT_EQ(Shown(IDC_PRECOM_N), strN);
    EXPECT_EQ(Shown(IDC_PRECOM_M), strM);
    EXPECT_EQ(Shown(IDC_PRECOM_V), strV);
}

// A stored zero load is refused (the page shows no capacity); one in the record shows none that is
// not a number.
TEST_F(PreComDlg, AZeroLoadShowsNoNonFiniteCapacity) {
    Page().m_record.m_Sub3.m_dForceN = 0;
    Page().m_record.m_Sub3.m_dForceM = 0;
    Click(IDC_PRECOM_TENSION_BEND_SHEAR);
    for (UINT nID : {IDC_PRECOM_N, IDC_PRECOM_M, IDC_PRECOM_V}) {
        const CString strShown = Shown(nID);
        EXPECT_EQ(strShown.Find("nan"), -1) << strShown;
        EXPECT_EQ(strShown.Find("inf"), -1) << strShown;
        EXPECT_EQ(strShown.Find("-"), -1) << strShown;
    }
}

}  // namespace
