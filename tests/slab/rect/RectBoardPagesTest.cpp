// The rectangular slab's three pages: the posts that follow the edges, refused entries and their
// messages, the minimum-ratio question, the slab type's value box, and the bar schemes chosen on the
// result page going back into the calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Printers.h"
#include "ReportRows.h"
#include "RectBoardSession.h"
#include "mfc/stdctrl/ComboBox.h"
#include "slab/rect/SlabReportParts.h"

namespace {

// The script's "read" of a control: its id and text go to the interaction log.
qelt::UserAction ReadOf(int controlId) {
    qelt::UserAction action;
    action.kind = qelt::UserAction::Kind::Read;
    action.controlId = controlId;
    return action;
}

// The basic page on a window of its own, outside a work dialog, driven by its notifications.
class RectBoardBasicPage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
        ASSERT_TRUE(m_page.Create(CRectBoardDlg::IDD, &m_frame));
        m_page.SetData(&m_param);
    }
    void TearDown() override {
        m_page.DestroyWindow();
        m_frame.DestroyWindow();
    }
    void ChooseEdge(UINT nID, int nIndex) {
        static_cast<CComboBox*>(m_page.GetDlgItem(nID))->SetCurSel(nIndex);
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(m_page.GetDlgItem(nID)->GetSafeHwnd()));
    }
    void Tick(UINT nID) {
        m_page.CheckDlgButton(nID, BST_CHECKED);
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_page.GetDlgItem(nID)->GetSafeHwnd()));
    }
    // "E" enabled and ticked, "e" enabled and clear, "-" disabled and clear, "x" disabled and ticked.
    std::string Post(UINT nID) {
        const BOOL bEnabled = m_page.GetDlgItem(nID)->IsWindowEnabled();
        const BOOL bTicked = m_page.IsDlgButtonChecked(nID) == BST_CHECKED;
        return bEnabled ? (bTicked ? "E" : "e") : (bTicked ? "x" : "-");
    }
    // Top-left, top-right, bottom-left, bottom-right.
    std::string Posts() {
        return Post(IDC_RB_TOPLEFT) + Post(IDC_RB_TOPRIGHT) + Post(IDC_RB_BOTTOMLEFT) + Post(IDC_RB_BOTTOMRIGHT);
    }

    CWnd m_frame;
    CRectBoardParam m_param;
    CRectBoardDlg m_page;
};

// A post box is enabled exactly where a free edge meets its corner; closing the last free edge at a
// corner clears its post.
TEST_F(RectBoardBasicPage, PostsFollowTheEdges) {
    EXPECT_EQ(Posts(), "----");  // all four edges fixed
    ChooseEdge(IDC_RB_TOP, SLAB_FREE);
    EXPECT_EQ(Posts(), "ee--");
    Tick(IDC_RB_TOPLEFT);
    Tick(IDC_RB_TOPRIGHT);
    ChooseEdge(IDC_RB_TOP, SLAB_FIXED);
    EXPECT_EQ(Posts(), "----");

    ChooseEdge(IDC_RB_LEFT, SLAB_FREE);
    ChooseEdge(IDC_RB_TOP, SLAB_FREE);
    Tick(IDC_RB_TOPLEFT);
    Tick(IDC_RB_TOPRIGHT);
    ChooseEdge(IDC_RB_TOP, SLAB_SIMPLE);
    EXPECT_EQ(Posts(), "E-e-");  // the left edge keeps the top-left post

    ChooseEdge(IDC_RB_BOTTOM, SLAB_FREE);
    Tick(IDC_RB_BOTTOMLEFT);
    Tick(IDC_RB_BOTTOMRIGHT);
    ChooseEdge(IDC_RB_BOTTOM, SLAB_FIXED);
    EXPECT_EQ(Posts(), "E-E-");
    EXPECT_EQ(m_page.m_wndPreview.m_nBottom, SLAB_FIXED);
    EXPECT_EQ(m_page.m_wndPreview.m_nLeft, SLAB_FREE);
    EXPECT_EQ(m_page.m_wndPreview.m_nBottomLeft, 1);
}

// The value box holds μ for an elastic slab and β for a plastic one; the value of the other kind is
// kept in the parameters. A typed value outside its range is refused and the box keeps its value.
TEST_F(RectBoardBasicPage, SlabTypeSwitchesTheValueBox) {
    CString strLabel;
    ChooseEdge(IDC_RB_BOARDKIND, 1);
    EXPECT_EQ(m_page.m_dBoardValue, 0.2);  // outside a work dialog the page has no parameters to ask
    m_page.GetDlgItemText(IDC_RB_BOARDVALUE_LABEL, strLabel);
    EXPECT_EQ(strLabel, CString("塑性板β"));
    m_page.SetDlgItemText(IDC_RB_BOARDVALUE, "2.5");
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RB_BOARDVALUE, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(m_page.GetDlgItem(IDC_RB_BOARDVALUE)->GetSafeHwnd()));
    EXPECT_EQ(m_page.m_dBoardValue, 0.2);
    EXPECT_EQ(m_page.GetEditText(IDC_RB_BOARDVALUE), CString("0.2"));
    m_page.SetDlgItemText(IDC_RB_BOARDVALUE, "1.5");
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RB_BOARDVALUE, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(m_page.GetDlgItem(IDC_RB_BOARDVALUE)->GetSafeHwnd()));
    EXPECT_EQ(m_page.m_dBoardValue, 1.5);
    ChooseEdge(IDC_RB_BOARDKIND, 0);
    m_page.SetDlgItemText(IDC_RB_BOARDVALUE, "0.35");
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RB_BOARDVALUE, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(m_page.GetDlgItem(IDC_RB_BOARDVALUE)->GetSafeHwnd()));
    EXPECT_EQ(m_page.m_dBoardValue, 1.5);
}

TEST(RectBoardBasicPageCheck, CoverAgainstAs) {
    const struct {
        int nAs, nC;
        BOOL bPasses;
    } cases[] = {{15, 15, TRUE}, {20, 10, TRUE}, {15, 20, FALSE}};
    for (const auto& c : cases) {
        CRectBoardDlg page;
        page.m_nAs = c.nAs;
        page.m_nC = c.nC;
        CStringArray arrWarnings, arrErrors;
        EXPECT_EQ(page.CheckData(nullptr, arrWarnings, arrErrors), c.bPasses) << c.nAs << " " << c.nC;
        EXPECT_EQ(arrWarnings.GetSize(), c.bPasses ? 0 : 1);
        EXPECT_EQ(arrErrors.GetSize(), 0);
    }
}

using RectBoardPages = RectBoardSession;

// The engineer sets edges, spans, thickness, loads and grades and calculates: the parameters hold
// the page's values and the reports are written.
TEST_F(RectBoardPages, CalculatesWhatThePageHolds) {
    qelt::UserScript script;
    script.Choose(IDC_RB_TOP, "简支")
        .Choose(IDC_RB_BOTTOM, "简支")
        .Set(IDC_RB_LENGTH, "4500")
        .Set(IDC_RB_WIDTH, "5000")
        .Set(IDC_RB_THICK, "120")
        .Set(IDC_RB_QGK, "6.5")
        .Set(IDC_RB_QQK, "2.5")
        .Choose(IDC_RB_CONCRETE, "C30")
        .Choose(IDC_RB_STEELBAR, "HRB335")
        .Choose(IDC_RB_KINDSTEEL, "带肋钢筋")
        .Set(IDC_RB_P, "0.25")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    EXPECT_EQ(m_param.m_nTop, SLAB_SIMPLE);
    EXPECT_EQ(m_param.m_nBottom, SLAB_SIMPLE);
    EXPECT_EQ(m_param.m_nLength, 4500);
    EXPECT_EQ(m_param.m_nWidth, 5000);
    EXPECT_EQ(m_param.m_nThick, 120);
    EXPECT_EQ(m_param.m_dQgk, 6.5);
    EXPECT_EQ(m_param.m_dQqk, 2.5);
    EXPECT_STREQ(m_param.m_szConcrete, "C30");
    EXPECT_STREQ(m_param.m_szSteelBar, "HRB335");
    EXPECT_EQ(m_param.m_nKindSteel, 1);
    EXPECT_EQ(m_param.m_bCalculated, 1);
    EXPECT_GT(m_param.wordC.GetRowCount(), 10);
    EXPECT_GT(m_param.wordS.GetRowCount(), 5);
    EXPECT_TRUE(Texts("message box").empty());
    EXPECT_TRUE(Texts("prompt").empty());
}

// A length that is no number, a span or thickness of 0 and an empty γo come back as they were, with
// the page's message; the stored values stay.
TEST_F(RectBoardPages, RefusedEntriesComeBack) {
    qelt::UserScript script;
    script.Set(IDC_RB_LENGTH, "12a")
        .Answer(IDOK)
        .Set(IDC_RB_WIDTH, "0")
        .Answer(IDOK)
        .Set(IDC_RB_THICK, "0")
        .Answer(IDOK)
        .Set(IDC_RB_IMPRO, "")
        .Answer(IDOK)
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    EXPECT_EQ(Texts("message box"), std::vector<CString>(4, "输入错误，请核查"));
    EXPECT_EQ(m_basic.m_nLength, 6000);
    EXPECT_EQ(m_param.m_nLength, 6000);
    EXPECT_EQ(m_param.m_nWidth, 4200);
    EXPECT_EQ(m_param.m_nThick, 100);
    EXPECT_DOUBLE_EQ(m_param.m_dImpro, 1.0);
}

// Numbers written another way are read as the host reads them: "4e3" is 4000 in a whole box (and
// shows as 4000), "3e0" is 3; a whole box refuses a fraction, however it is written.
TEST_F(RectBoardPages, NumbersWrittenAnotherWay) {
    qelt::UserScript script;
    script.Set(IDC_RB_LENGTH, "4e3")
        .Add(ReadOf(IDC_RB_LENGTH))
        .Set(IDC_RB_WIDTH, "4.5005e3")
        .Answer(IDOK)
        .Set(IDC_RB_WIDTH, "4.5e3")
        .Set(IDC_RB_QQK, "3e0")
        .Set(IDC_RB_IMPRO, "1.1e0")
        .Tab("计算参数")
        .Check(IDC_RBC_BTHICKLIM, true)
        .Set(IDC_RBC_NTHICKLIM, "1.5e2")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    EXPECT_EQ(Texts("message box"), std::vector<CString>(1, "输入错误，请核查"));
    EXPECT_EQ(Texts("read"), std::vector<CString>{"4000"});
    EXPECT_EQ(m_param.m_nLength, 4000);
    EXPECT_EQ(m_param.m_nWidth, 4500);
    EXPECT_DOUBLE_EQ(m_param.m_dQqk, 3.0);
    EXPECT_DOUBLE_EQ(m_param.m_dImpro, 1.1);
    EXPECT_EQ(m_param.m_nThickLim, 150);
}

// Switching to the plastic slab shows the stored β and keeps the typed μ, which comes back on the way
// back; the value box's label follows.
TEST_F(RectBoardPages, SlabTypeKeepsBothValues) {
    const qelt::UserAction readValue = ReadOf(IDC_RB_BOARDVALUE);
    const qelt::UserAction readLabel = ReadOf(IDC_RB_BOARDVALUE_LABEL);
    qelt::UserScript script;
    script.Set(IDC_RB_BOARDVALUE, "0.25")
        .Choose(IDC_RB_BOARDKIND, "塑性板")
        .Add(readValue)
        .Add(readLabel)
        .Choose(IDC_RB_BOARDKIND, "弹性板")
        .Add(readValue)
        .Add(readLabel)
        .Close();
    Run(script);
    EXPECT_EQ(Texts("read"), (std::vector<CString>{"1.8", "塑性板β", "0.25", "泊松比μ"}));
    EXPECT_EQ(m_param.m_dBS, 0.25);
    EXPECT_EQ(m_param.m_dB, 1.8);
    EXPECT_EQ(m_param.m_nBoardKind, 0);
}

// A minimum ratio below the code's asks; "是" goes back without a result, "否" calculates with it.
TEST_F(RectBoardPages, MinimumRatioQuestion) {
    const struct {
        int nAnswer;
        int bCalculated;
    } cases[] = {{IDOK, 0}, {IDCANCEL, 1}};
    for (const auto& c : cases) {
        qelt::InteractionLog::Instance().Clear();
        qelt::UserScript script;
        script.Set(IDC_RB_P, "0.15").Click(IDC_WORK_CALCULATE).Answer(c.nAnswer).Close();
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_GE(prompts[0].Find("最小配筋率的值不应小于0.200%"), 0);
        EXPECT_DOUBLE_EQ(m_param.m_dP, 0.0015);
        EXPECT_EQ(m_param.m_bCalculated, c.bCalculated);
    }
}

// The code's minimum as the question names it and the report takes it: C30 (ft 1.43) with HRB335 gives
// 45·1.43/300 = 0.2145 %; 0.214 is asked about, naming 0.2145 %, which typed goes on, and the 200 mm
// slab's minimum reads 0.2145%*1000*200 = 429.
TEST_F(RectBoardPages, MinimumRatioAsTaken) {
    qelt::UserScript script;
    script.Choose(IDC_RB_CONCRETE, "C30")
        .Choose(IDC_RB_STEELBAR, "HRB335")
        .Set(IDC_RB_THICK, "200")
        .Set(IDC_RB_QGK, "1")
        .Set(IDC_RB_QQK, "1")
        .Set(IDC_RB_P, "0.214")
        .Click(IDC_WORK_CALCULATE)
        .Answer(IDOK)
        .Set(IDC_RB_P, "0.2145")
        .Click(IDC_WORK_CALCULATE)
        .Close();
    Run(script);
    const std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_GE(prompts[0].Find("最小配筋率的值不应小于0.2145%"), 0);
    EXPECT_EQ(m_param.m_bCalculated, 1);
    EXPECT_NE(ReportRows(m_param.wordC).find(u8"0.2145%*1000*200 = 429"), std::string::npos);
    EXPECT_EQ(ReportRows(m_param.wordC).find(u8"0.214%"), std::string::npos);
}

// "自动计算" takes the larger of 0.2 % and 45 ft/fy %: C30 with HPB235 gives 45·1.43/210 = 0.30643 %,
// taken rounded up to 0.3065 %, as the reports print it.
TEST_F(RectBoardPages, AutomaticMinimumRatio) {
    qelt::UserScript script;
    script.Choose(IDC_RB_CONCRETE, "C30").Choose(IDC_RB_STEELBAR, "HPB235").Choose(IDC_RB_P, "自动计算").Close();
    Run(script);
    EXPECT_NEAR(m_param.m_dP, 0.003065, 1e-12);
    EXPECT_EQ(m_param.m_bAutoP, 1);
}

// The member number stored by an earlier run is shown and kept, not replaced by "LB-1".
TEST_F(RectBoardPages, StoredMemberNumberIsShownBack) {
    m_param.strNumber = "LB-9";
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE).Close();
    Run(script);
    EXPECT_EQ(m_basic.m_strNumber, CString("LB-9"));
    EXPECT_EQ(m_param.strNumber, CString("LB-9"));
}

// Limits of the calculation-parameter page: text that is no number, a crack width of 0 or above the
// 0.4 mm of GB 50010-2002 table 3.3.4, and a deflection divisor of 0 or one below table 3.3.2
// (l0/200 for l0 < 7 m) come back with the page's message.
TEST_F(RectBoardPages, CalculationParameterLimitsRefused) {
    qelt::UserScript script;
    script.Tab("计算参数")
        .Set(IDC_RBC_CRACKWIDTH, "0")
        .Answer(IDOK)
        .Set(IDC_RBC_CRACKWIDTH, "0.5")
        .Answer(IDOK)
        .Set(IDC_RBC_FLELIM1, "0.0")
        .Answer(IDOK)
        .Set(IDC_RBC_FLELIM1, "150")
        .Answer(IDOK)
        .Set(IDC_RBC_FLELIM3, "abc")
        .Answer(IDOK)
        .Set(IDC_RBC_USERVALUE, ".5")
        .Answer(IDOK)
        .Set(IDC_RBC_FLELIM2, "260")
        .Set(IDC_RBC_STEELLIMDIA, "15")
        .Tab("基本参数")
        .Close();
    Run(script);
    EXPECT_EQ(Texts("message box").size(), 6u);
    EXPECT_EQ(m_param.m_dCrackWidth, 0.3);
    EXPECT_EQ(m_param.m_dFleLim1, 200);
    EXPECT_EQ(m_param.m_dFleLim3, 300);
    EXPECT_EQ(m_param.m_dUserValue, 2.0);
    EXPECT_EQ(m_param.m_dFleLim2, 260);
    EXPECT_EQ(m_param.m_nSteelLimDia, 15);
}

// The result page: a typed spacing of 0 or above a metre is refused with the page's integer
// message; a spacing of 135 with d8 provides 50.3·1000/135 = 372 mm² and goes back into the x-span
// result that the reports print.
TEST_F(RectBoardPages, ResultPageSpacing) {
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE)
        .Tab("计算结果")
        .Set(IDC_RBR_SPACING_XBOTTOM, "0")
        .Answer(IDOK)
        .Set(IDC_RBR_SPACING_XBOTTOM, "1200")
        .Answer(IDOK)
        .Set(IDC_RBR_SPACING_XBOTTOM, "135")
        .Tab("计算书")
        .Close();
    Run(script);
    EXPECT_EQ(Texts("message box"), (std::vector<CString>{"输入应该为整数，请核查", "输入应该为整数，请核查"}));
    const BoardReinScheme& x = m_param.GetCalc()->m_schemes[SCHEME_XSPAN];
    EXPECT_EQ(x.nDiameter, 8);
    EXPECT_EQ(x.nSpacing, 135);
    EXPECT_EQ(x.nArea, 372);
}

// Choosing a listed scheme shows its diameter, spacing and area: d8@110 gives 50.3·1000/110 = 457 mm².
// The x bars (the long span's) lie on the y bars d8, which C20's cover of 20 mm (table 9.2.1) holds at as
// 24: Mx 4.376 kN·m is designed at 24 + (8 + 8)/2 = 32 (h0 68: αs 0.09858, ξ 0.10398, As 226), where d8
// lies but not d10 (which needs 33): the list offers no d10.
TEST_F(RectBoardPages, ResultPageSchemeFromTheList) {
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE).Tab("计算结果").Choose(IDC_RBR_LIST_XBOTTOM, "d8@110").Tab("基本参数").Close();
    Run(script);
    const BoardReinScheme& x = m_param.GetCalc()->m_schemes[SCHEME_XSPAN];
    EXPECT_EQ(x.nDiameter, 8);
    EXPECT_EQ(x.nSpacing, 110);
    EXPECT_EQ(x.nArea, 457);
    EXPECT_EQ(m_param.GetCalc()->GetDesignAs(POS_XSPAN), 32);
    EXPECT_EQ(m_param.GetCalc()->m_nAreas[4], 226);
    EXPECT_EQ(m_param.GetCalc()->GetFittingDia(POS_XSPAN), 8);
}

// The support groups: not needed for an elastic slab without a fixed edge across them (their boxes
// disabled), shown for a plastic slab whatever its edges. (Each run stores its input, which the next
// run reads back: one run per test.)
class RectBoardSupportGroups : public RectBoardSession, public testing::WithParamInterface<int> {};

TEST_P(RectBoardSupportGroups, ByEdgesAndMethod) {
    m_param.m_nTop = m_param.m_nBottom = m_param.m_nLeft = m_param.m_nRight = SLAB_SIMPLE;
    m_param.m_nBoardKind = GetParam();
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE).Tab("计算结果").Set(IDC_RBR_SPACING_XSUPPORT, "150").Close();
    Run(script, GetParam() == 0);
}

INSTANTIATE_TEST_SUITE_P(ElasticAndPlastic, RectBoardSupportGroups, testing::Values(0, 1));

// With the left edge simply supported and the right edge fixed, the X-support group shows the right
// support's area and scheme.
TEST_F(RectBoardPages, XSupportGroupTakesTheFixedRightEdge) {
    m_param.m_nLeft = SLAB_SIMPLE;
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE)
        .Tab("计算结果")
        .Add(ReadOf(IDC_RBR_REQUIRED_XSUPPORT))
        .Add(ReadOf(IDC_RBR_PROVIDED_XSUPPORT))
        .Close();
    Run(script);
    int nAreas[6];  // top, left, right, bottom support, x span, y span
    m_param.GetCalc()->GetAreas(nAreas);
    ASSERT_NE(nAreas[1], nAreas[2]);
    const std::vector<CString> reads = Texts("read");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(atoi(reads[0]), nAreas[2]);
    EXPECT_EQ(atoi(reads[1]), m_param.GetCalc()->m_schemes[SCHEME_RIGHT].nArea);
}

// A visit to the result page that picks nothing changes no bar, figure or verdict: the support group
// shows a fixed edge's bars, and the simply supported edge across from it keeps its own. 3800 × 5900, h
// 90, as 20, c 15, C30, HPB235, ρmin 0.31 %, gk 9.05, qk 7.67, ψq 0.4: a simply supported edge's
// construction bars ρmin·b·h = 0.0031·1000·90 = 279 mm², d8@180 (50.3·1000/180 = 279); the plastic slab
// (β 1.84) asks about a hinge past ξ 0.35 at 计算 and again on leaving the input page. The elastic slab,
// over-reinforced at h 90, at h 130.
struct VisitCase {
    const char* name;
    int top, bottom, left, right, kind, thick;
    bool bHinge;
    int simple[2];  // the simply supported edges' schemes (SCHEME_…) checked by hand, −1 none
};

void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

class RectBoardResultVisit : public RectBoardSession, public testing::WithParamInterface<VisitCase> {
protected:
    // Calculates, visits the result page or not, and turns to the report page. The plastic hinges'
    // question comes at the first calculation (without the visit) and, gone on with, not again.
    void CalculateAndReport(bool bVisit) {
        const VisitCase& c = GetParam();
        qelt::UserScript script;
        script.Click(IDC_WORK_CALCULATE);
        if (c.bHinge && !bVisit) script.Answer(IDCANCEL);
        if (bVisit) script.Tab("计算结果");
        script.Tab("计算书").Close();
        Run(script);
    }
};

TEST_P(RectBoardResultVisit, PickingNothingChangesNoBar) {
    const VisitCase& c = GetParam();
    m_param.m_nTop = c.top, m_param.m_nBottom = c.bottom, m_param.m_nLeft = c.left, m_param.m_nRight = c.right;
    m_param.m_nLength = 3800, m_param.m_nWidth = 5900, m_param.m_nThick = c.thick, m_param.m_nAs = 20, m_param.m_nC = 15;
    m_param.m_nBoardKind = c.kind, m_param.m_dB = 1.84;
    std::strcpy(m_param.m_szConcrete, "C30");
    std::strcpy(m_param.m_szSteelBar, "HPB235");
    m_param.m_nKindSteel = 0;
    m_param.m_dQgk = 9.05, m_param.m_dQqk = 7.67, m_param.m_dWq = 0.4;
    m_param.m_bAutoP = 0, m_param.m_dP = 0.0031;
    CalculateAndReport(false);
    ASSERT_EQ(m_param.m_bCalculated, 1);
    BoardReinScheme schemes[6];
    std::copy(m_param.GetCalc()->m_schemes, m_param.GetCalc()->m_schemes + 6, schemes);
    const std::string strShort = ReportRows(m_param.wordS), strFull = ReportRows(m_param.wordC);
    CalculateAndReport(true);
    ASSERT_EQ(m_param.m_bCalculated, 1);
    for (int i = 0; i < 6; ++i) {
        const BoardReinScheme& visited = m_param.GetCalc()->m_schemes[i];
        EXPECT_EQ(visited.nDiameter, schemes[i].nDiameter) << i;
        EXPECT_EQ(visited.nSpacing, schemes[i].nSpacing) << i;
        EXPECT_EQ(visited.nArea, schemes[i].nArea) << i;
    }
    for (int nScheme : c.simple) {
        if (nScheme < 0) continue;
        const BoardReinScheme& simple = m_param.GetCalc()->m_schemes[nScheme];
        EXPECT_EQ(simple.nDiameter, 8) << nScheme;
        EXPECT_EQ(simple.nSpacing, 180) << nScheme;
        EXPECT_EQ(simple.nArea, 279) << nScheme;
    }
    EXPECT_FALSE(m_param.GetCalc()->HasSchemesOffCover());
    EXPECT_EQ(ReportRows(m_param.wordS), strShort);
    EXPECT_EQ(ReportRows(m_param.wordC), strFull);
}

INSTANTIATE_TEST_SUITE_P(
    Slabs, RectBoardResultVisit,
    testing::Values(VisitCase{"PlasticTopLeftFixed", SLAB_FIXED, SLAB_SIMPLE, SLAB_FIXED, SLAB_SIMPLE, 1, 90, true,
                              {SCHEME_BOTTOM, SCHEME_RIGHT}},
                    VisitCase{"PlasticMirrored", SLAB_SIMPLE, SLAB_FIXED, SLAB_SIMPLE, SLAB_FIXED, 1, 90, true,
                              {SCHEME_TOP, SCHEME_LEFT}},
                    VisitCase{"PlasticAllSimple", SLAB_SIMPLE, SLAB_SIMPLE, SLAB_SIMPLE, SLAB_SIMPLE, 1, 90, true, {-1, -1}},
                    VisitCase{"ElasticTopLeftFixed", SLAB_FIXED, SLAB_SIMPLE, SLAB_FIXED, SLAB_SIMPLE, 0, 130, false,
                              {-1, -1}}),
    [](const testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

// Bars at a spacing that the page's list lacks (75 mm) are shown as chosen and kept by a visit: 2200 ×
// 4700, h 85, as 25, c 15, C25, HPB235, right edge free, the others fixed, gk 4.19, qk 4.72: the top and
// bottom edges take d14@75 (153.9·1000/75 = 2052).
TEST_F(RectBoardPages, ResultPageKeepsACloseSpacing) {
    m_param.m_nRight = SLAB_FREE;
    m_param.m_nLength = 2200, m_param.m_nWidth = 4700, m_param.m_nThick = 85, m_param.m_nAs = 25, m_param.m_nC = 15;
    std::strcpy(m_param.m_szConcrete, "C25");
    std::strcpy(m_param.m_szSteelBar, "HPB235");
    m_param.m_nKindSteel = 0;
    m_param.m_dQgk = 4.19, m_param.m_dQqk = 4.72, m_param.m_dWq = 0.5;
    m_param.m_bAutoP = 0, m_param.m_dP = 0.003;
    qelt::UserScript script;
    script.Click(IDC_WORK_CALCULATE).Tab("计算结果").Add(ReadOf(IDC_RBR_SPACING_YSUPPORT)).Tab("计算书").Close();
    Run(script);
    ASSERT_EQ(m_param.m_bCalculated, 1);
    EXPECT_EQ(Texts("read"), std::vector<CString>{CString("75")});
    for (int nScheme : {SCHEME_TOP, SCHEME_BOTTOM}) {
        const BoardReinScheme& scheme = m_param.GetCalc()->m_schemes[nScheme];
        EXPECT_EQ(scheme.nDiameter, 14) << nScheme;
        EXPECT_EQ(scheme.nSpacing, 75) << nScheme;
        EXPECT_EQ(scheme.nArea, 2052) << nScheme;
    }
}

// The question of a one-way ratio limit below 2 comes once on each path: on leaving 计算参数, at 计算
// there, or at 计算 on the basic page for a stored limit; not again at 计算 or on turning to the report.
// (Each run stores its input: one run per test.)
struct RatioLimitPath {
    const char* name;
    bool bTyped;  // typed on 计算参数 (else stored)
    bool bLeave;  // 计算 after leaving 计算参数 (else on the page the run is on)
};

void PrintTo(const RatioLimitPath& path, std::ostream* os) { *os << path.name; }

class RectBoardRatioLimitPaths : public RectBoardSession, public testing::WithParamInterface<RatioLimitPath> {};

TEST_P(RectBoardRatioLimitPaths, AskedOnce) {
    const RatioLimitPath& path = GetParam();
    if (!path.bTyped) m_param.m_dUserValue = 1.5;
    qelt::UserScript script;
    if (path.bTyped) script.Tab("计算参数").Set(IDC_RBC_USERVALUE, "1.5");
    if (path.bLeave) script.Tab("基本参数").Answer(IDCANCEL).Click(IDC_WORK_CALCULATE);
    else script.Click(IDC_WORK_CALCULATE).Answer(IDCANCEL);
    script.Tab("计算书").Close();
    Run(script);
    EXPECT_EQ(m_param.m_bCalculated, 1);
    const std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_GE(prompts[0].Find("界限值1.50小于2"), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, RectBoardRatioLimitPaths,
                         testing::Values(RatioLimitPath{"LeaveThenCalculate", true, true},
                                         RatioLimitPath{"CalculateOnItsPage", true, false},
                                         RatioLimitPath{"Stored", false, false}),
                         [](const testing::TestParamInfo<RatioLimitPath>& info) { return std::string(info.param.name); });

// A plastic strip between two free edges, 3200 × 5500, h 107, as 20, c 15, C40, HRB400, left simply
// supported, right fixed, β 1.61, gk 9.77, qk 15.86: the right support's hinge has ξ 0.417 > 0.35.
// Gone on with (否), the question is not asked again on that path (the pages visited, the report);
// sent back (是), it is asked again at the next 计算.
struct HingePath {
    const char* name;
    std::vector<int> answers;  // at each 计算
    size_t nAsked;
};

void PrintTo(const HingePath& path, std::ostream* os) { *os << path.name; }

class RectBoardHingePaths : public RectBoardSession, public testing::WithParamInterface<HingePath> {};

TEST_P(RectBoardHingePaths, AskedOnce) {
    const HingePath& path = GetParam();
    m_param.m_nLength = 3200, m_param.m_nWidth = 5500, m_param.m_nThick = 107, m_param.m_nAs = 20, m_param.m_nC = 15;
    m_param.m_nTop = m_param.m_nBottom = SLAB_FREE;
    m_param.m_nLeft = SLAB_SIMPLE, m_param.m_nRight = SLAB_FIXED;
    m_param.m_nBoardKind = 1, m_param.m_dB = 1.61;
    std::strcpy(m_param.m_szConcrete, "C40");
    std::strcpy(m_param.m_szSteelBar, "HRB400");
    m_param.m_nKindSteel = 1;
    m_param.m_bAutoP = 0, m_param.m_dP = 0.002138;
    m_param.m_dQgk = 9.77, m_param.m_dQqk = 15.86, m_param.m_dWq = 0.8, m_param.m_dCrackWidth = 0.3;
    qelt::UserScript script;
    for (int nAnswer : path.answers) script.Click(IDC_WORK_CALCULATE).Answer(nAnswer);
    script.Tab("计算参数").Tab("计算结果").Tab("基本参数").Tab("计算书").Close();
    Run(script);
    EXPECT_EQ(m_param.m_bCalculated, 1);
    size_t nAsked = 0;
    for (const CString& strPrompt : Texts("prompt")) nAsked += strPrompt.Find("右边支座塑性铰截面 ξ = 0.417 > 0.35") >= 0;
    EXPECT_EQ(nAsked, path.nAsked);
}

INSTANTIATE_TEST_SUITE_P(Paths, RectBoardHingePaths,
                         testing::Values(HingePath{"GoneOnWith", {IDCANCEL}, 1},
                                         HingePath{"SentBackThenGoneOnWith", {IDOK, IDCANCEL}, 2}),
                         [](const testing::TestParamInfo<HingePath>& info) { return std::string(info.param.name); });

// A limit sent back to its page (是) and replaced by 2.5 there was not gone on with: typed again
// after a calculation at 2.5, it is asked about again, and gone on with (否) it is not asked twice.
TEST_F(RectBoardPages, RatioLimitSentBackAskedAgain) {
    qelt::UserScript script;
    script.Tab("计算参数")
        .Set(IDC_RBC_USERVALUE, "1.5")
        .Tab("基本参数")
        .Answer(IDOK)
        .Set(IDC_RBC_USERVALUE, "2.5")
        .Tab("基本参数")
        .Click(IDC_WORK_CALCULATE)
        .Tab("计算参数")
        .Set(IDC_RBC_USERVALUE, "1.5")
        .Tab("基本参数")
        .Answer(IDCANCEL)
        .Click(IDC_WORK_CALCULATE)
        .Tab("计算书")
        .Close();
    Run(script);
    EXPECT_EQ(m_param.m_bCalculated, 1);
    const std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 2u);
    for (const CString& strPrompt : prompts) EXPECT_GE(strPrompt.Find("界限值1.50小于2"), 0);
}

}  // namespace
