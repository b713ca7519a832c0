// The plate stair's result page: the option lists, the first choice, the re-check of the chosen bar 1
// with its red verdicts, bars 2 and 3 together, the rows of bars 5 and 6 by type, the distribution
// bar, the saved choice; and a session that turns a verdict red and finds it in the report.
#include <gtest/gtest.h>

#include "Printers.h"
#include "StairBoardSession.h"
#include "StairRows.h"
#include "mfc/stdctrl/ComboBox.h"
#include "mfc/gdi/DC.h"

namespace {

class StairBoardOutputPage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
        ASSERT_TRUE(m_page.Create(CStairBoardOutputDlg::IDD, &m_frame));
        m_page.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        m_page.DestroyWindow();
        m_frame.DestroyWindow();
    }

    void Show() {
        m_param.Calculate();
        m_page.SetData(&m_param);
    }
    CString Text(UINT nID) {
        CString strText;
        m_page.GetDlgItem(nID)->GetWindowText(strText);
        return strText;
    }
    BOOL Enabled(UINT nID) { return m_page.GetDlgItem(nID)->IsWindowEnabled(); }
    // A choice in a list as a person makes it.
    void Choose(UINT nID, const char* pszText) {
        CComboBox* pCombo = static_cast<CComboBox*>(m_page.GetDlgItem(nID));
        ASSERT_GE(pCombo->FindStringExact(-1, pszText), 0) << pszText;
        pCombo->SetCurSel(pCombo->FindStringExact(-1, pszText));
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    }
    // The text colour the page gives a static.
    COLORREF TextColour(UINT nID) {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        dc.SetTextColor(RGB(0, 0, 0));
        m_page.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                           reinterpret_cast<LPARAM>(m_page.GetDlgItem(nID)->GetSafeHwnd()));
        return dc.GetTextColor();
    }

    CWnd m_frame;
    CStairBoardParam m_param;
    CStairBoardOutputDlg m_page;
};

TEST_F(StairBoardOutputPage, ShowsTheOptionsAndTheFirstChoice) {
    Show();
    ASSERT_EQ(m_page.m_list1.GetItemCount(), 4);  // d10 at 100 … 130: 12 mm bars need as 26 for C20's cover
    ASSERT_EQ(m_page.m_list23.GetItemCount(), 6);
    EXPECT_EQ(m_page.m_list1.GetItemText(0, 0), CString("d10@100"));
    EXPECT_EQ(m_page.m_list1.GetItemText(0, 1), CString("785.40"));
    EXPECT_EQ(m_page.m_list23.GetItemText(5, 0), CString("d6@190"));
    EXPECT_EQ(m_page.m_list1.GetSelectedItem(), 0);
    EXPECT_EQ(m_page.m_list23.GetSelectedItem(), 0);
    EXPECT_EQ(Text(IDC_SB_NEED1), CString("579.85"));
    EXPECT_EQ(Text(IDC_SB_NEED23), CString("144.96"));
    EXPECT_EQ(Text(IDC_SB_HAVE1), CString("785.40"));
    EXPECT_EQ(Text(IDC_SB_HAVE23), CString("201.96"));
    const struct {
        UINT dia, space;
        const char *d, *s;
    } kBars[] = {{IDC_SB_DIA1, IDC_SB_SPACE1, "10", "100"}, {IDC_SB_DIA2, IDC_SB_SPACE2, "6", "140"},
                 {IDC_SB_DIA3, IDC_SB_SPACE3, "6", "140"},  {IDC_SB_DIA4, IDC_SB_SPACE4, "6", "150"},
                 {IDC_SB_DIA5, IDC_SB_SPACE5, "10", "100"}, {IDC_SB_DIA6, IDC_SB_SPACE6, "6", "140"}};
    for (const auto& bar : kBars) {
        EXPECT_EQ(Text(bar.dia), CString(bar.d)) << bar.dia;
        EXPECT_EQ(Text(bar.space), CString(bar.s)) << bar.space;
    }
    EXPECT_EQ(Text(IDC_SB_DEFLECTION), CString("满足规范要求!  "));
    EXPECT_EQ(Text(IDC_SB_CRACKING), CString("满足规范要求!  "));
    EXPECT_EQ(TextColour(IDC_SB_DEFLECTION), RGB(0, 0, 0));

    CStairBoardParam taken;
    m_page.GetData(&taken);
    EXPECT_EQ(taken.m_nBarDia[0], 10);
    EXPECT_EQ(taken.m_nBarSpace[3], 150);
    EXPECT_EQ(taken.m_strScheme1, CString("d10@100"));
    EXPECT_EQ(taken.m_strScheme23, CString("d6@140"));
}

// 6 mm at 100 (282.7 mm²) in place of 10 mm at 100: B falls to 163.6 kN·m² and f to 20.4 mm above
// 11 mm, so the deflection fails (red); 10 mm again and both pass.
TEST_F(StairBoardOutputPage, ReCheckOfTheChosenBarTurnsAVerdictRed) {
    Show();
    Choose(IDC_SB_DIA1, "6");
    EXPECT_EQ(m_page.m_bDeflectionOk, 0);
    EXPECT_EQ(Text(IDC_SB_DEFLECTION), CString("不满足规范要求!"));
    EXPECT_EQ(TextColour(IDC_SB_DEFLECTION), RGB(255, 0, 0));
    EXPECT_EQ(Text(IDC_SB_HAVE1), CString("282.74"));
    EXPECT_EQ(m_page.m_list1.GetSelectedItem(), -1);
    EXPECT_EQ(m_page.m_bSchemeChanged, 1);

    Choose(IDC_SB_DIA1, "10");
    EXPECT_EQ(m_page.m_bDeflectionOk, 1);
    EXPECT_EQ(m_page.m_bCrackOk, 1);
    EXPECT_EQ(Text(IDC_SB_DEFLECTION), CString("满足规范要求!  "));
    EXPECT_EQ(TextColour(IDC_SB_DEFLECTION), RGB(0, 0, 0));
    EXPECT_EQ(m_page.m_list1.GetSelectedItem(), 0);
}

TEST_F(StairBoardOutputPage, BarThreeFollowsBarTwo) {
    Show();
    Choose(IDC_SB_DIA2, "12");
    EXPECT_EQ(Text(IDC_SB_DIA3), CString("12"));
    EXPECT_EQ(Text(IDC_SB_HAVE23), CString("807.84"));
    EXPECT_EQ(m_page.m_list23.GetSelectedItem(), -1);
    Choose(IDC_SB_DIA2, "6");
    Choose(IDC_SB_SPACE2, "170");
    EXPECT_EQ(Text(IDC_SB_SPACE3), CString("170"));
    EXPECT_EQ(m_page.m_list23.GetSelectedItem(), 3);
}

TEST_F(StairBoardOutputPage, RowsOfBarsFiveAndSixFollowTheType) {
    const struct {
        int kind;
        BOOL bar5, bar6;
    } kCases[] = {{1, FALSE, FALSE}, {2, FALSE, FALSE}, {3, TRUE, FALSE}, {4, TRUE, FALSE}, {5, TRUE, TRUE}};
    for (const auto& c : kCases) {
        m_param.M_STAIR_KIND = c.kind;
        Show();
        EXPECT_EQ(Enabled(IDC_SB_DIA5), c.bar5) << c.kind;
        EXPECT_EQ(Enabled(IDC_SB_SPACE5), c.bar5) << c.kind;
        EXPECT_EQ(Enabled(IDC_SB_DIA6), c.bar6) << c.kind;
        EXPECT_EQ(Enabled(IDC_SB_SPACE6), c.bar6) << c.kind;
    }
}

// Bar 4 follows bar 1 by 10.1.8 in a 100 mm flight: d10@100 (785.4) needs max(117.8, 150) = 150, d6@150
// (188.5); d16@100 (2010.6) needs 301.6, d10@250 (314.2); d6@100 (282.7) 150 again.
TEST_F(StairBoardOutputPage, DistributionBarFollowsBarOne) {
    Show();
    const struct {
        const char *mainDia, *dia, *space;
    } kCases[] = {{"10", "6", "150"}, {"16", "10", "250"}, {"6", "6", "150"}};
    for (const auto& c : kCases) {
        Choose(IDC_SB_DIA1, c.mainDia);
        EXPECT_EQ(Text(IDC_SB_DIA4), CString(c.dia)) << c.mainDia;
        EXPECT_EQ(Text(IDC_SB_SPACE4), CString(c.space)) << c.mainDia;
    }
}

// Notation by grade in both lists: any grade not listed reads D.
TEST_F(StairBoardOutputPage, RowsUseTheGradesNotation) {
    const struct {
        const char* grade;
        const char* first;
    } kCases[] = {{"HRB335", "D10@150"}, {"RRB400", "F10@150"}, {"冷拉钢筋", "R10@150"}, {"HRB500", "D10@150"}};
    for (const auto& c : kCases) {
        CStairBoardParam p;
        p.M_STRSTEEL = c.grade;
        p.m_Options1.nCount = p.m_Options23.nCount = 1;
        p.m_Options1.aDiaSpace[0][0] = p.m_Options23.aDiaSpace[0][0] = 10;
        p.m_Options1.aDiaSpace[0][1] = p.m_Options23.aDiaSpace[0][1] = 150;
        p.m_Options1.aArea[0] = p.m_Options23.aArea[0] = 523.5987755982989;
        m_page.SetData(&p);
        EXPECT_EQ(m_page.m_list1.GetItemText(0, 0), CString(c.first)) << c.grade;
        EXPECT_EQ(m_page.m_list23.GetItemText(0, 0), CString(c.first)) << c.grade;
        EXPECT_EQ(m_page.m_list1.GetItemText(0, 1), CString("523.60"));
    }
}

// The crack width takes the bars' cover on the page and in the reports alike, and the report says how
// it was found. The defaults with d10@100 (plain, deq 10/0.7, 785.40 mm²), Mk 6.6066 kN·m:
// - c 10 lies below C20's 20 of table 9.2.1 (as 25 = 20 + 10/2 keeps it): c = 20, h0 75,
//   ωmax = 2.1·0.60574·128.932/2.1e5·(1.9·20 + 0.08·14.286/1.5708 %) = 0.0865 mm;
// - c 30 asks as 30 + 10/2 = 35 over the typed 25: h0 65, As1 = 693.35 (αs 0.2061, ξ 0.2333), still
//   d10@100; σsk = 6.6066e6/(0.87·65·785.40) = 148.75, ψ = 0.6716, c = 35 − 10/2 = 30,
//   ωmax = 2.1·ψ·σsk/2.1e5·(1.9·30 + 72.76) = 0.1296 mm.
TEST_F(StairBoardOutputPage, PageAndReportsTakeOneCover) {
    const struct {
        double cover, limit;
        int pass;
        double as;
        const char* shown;
    } kCases[] = {{10, 0.08, 0, 25, "\t3.C = max(c,c~min~,d) = max(10,20,10) = 20\n"},
                  {10, 0.087, 1, 25, "\t3.C = max(c,c~min~,d) = max(10,20,10) = 20\n"},
                  {30, 0.1295, 0, 35, "\t3.C = a~s~－d/2 = 35－10/2 = 30\n"},
                  {30, 0.1297, 1, 35, "\t3.C = a~s~－d/2 = 35－10/2 = 30\n"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.cover << " " << c.limit);
        m_param.m_dC = c.cover;
        m_param.m_dCrackWidth = c.limit;
        Show();
        EXPECT_EQ(m_param.m_dBarsAs[0], c.as);
        EXPECT_EQ(m_param.m_nBarDia[0], 10);
        EXPECT_EQ(m_page.m_bCrackOk, c.pass);
        EXPECT_EQ(m_param.CalCrackWidth(NULL), c.pass);
        CWordObject report;
        m_param.CalCrackWidth(&report);
        const std::vector<StairRow> rows = StairRows(report);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows[0].strText.Find(c.shown), 0);
        EXPECT_EQ(m_param.m_dC, c.cover);
    }
}

TEST_F(StairBoardOutputPage, WithoutServiceabilityNothingIsChecked) {
    m_param.m_bIsCalRAL = 0;
    Show();
    EXPECT_EQ(Text(IDC_SB_DEFLECTION), CString("不进行计算!"));
    EXPECT_EQ(Text(IDC_SB_CRACKING), CString("不进行计算!"));
    EXPECT_EQ(m_page.m_bDeflectionOk, 0);
    EXPECT_EQ(m_page.m_bCrackOk, 0);
}

// The engineer's choice goes back into the parameters and comes back at the next showing.
TEST_F(StairBoardOutputPage, SavedChoiceComesBack) {
    Show();
    Choose(IDC_SB_DIA1, "10");
    Choose(IDC_SB_SPACE1, "120");
    Choose(IDC_SB_SPACE5, "180");
    m_page.GetData(&m_param);
    EXPECT_EQ(m_param.m_nBarDia[0], 10);
    EXPECT_EQ(m_param.m_nBarSpace[0], 120);
    EXPECT_EQ(m_param.m_nBarSpace[4], 180);
    EXPECT_EQ(m_param.m_strScheme1, CString("d10@120"));
    EXPECT_EQ(m_param.m_bSchemeChanged, 1);

    Show();
    EXPECT_EQ(m_page.m_list1.GetSelectedItem(), 2);
    EXPECT_EQ(Text(IDC_SB_DIA1), CString("10"));
    EXPECT_EQ(Text(IDC_SB_SPACE1), CString("120"));
    EXPECT_EQ(Text(IDC_SB_SPACE5), CString("180"));
    EXPECT_EQ(Text(IDC_SB_HAVE1), CString("654.50"));
}

using StairBoardOutputSession = StairBoardSession;

// On the result page the engineer takes 6 mm bars at 100 for bar 1 (282.74 mm² against 579.85); the
// page asks before it is left, and going on, the report checks those bars and prints the failing
// deflection in red.
TEST_F(StairBoardOutputSession, ChosenBarsReachTheReport) {
    qelt::UserScript script;
    script.Tab("计算结果").Choose(IDC_SB_DIA1, "6").Tab("计算书").Answer(IDNO).Close();
    Run(script);
    ASSERT_EQ(Texts("prompt").size(), 1u);
    EXPECT_GE(Texts("prompt")[0].Find("实配面积小于计算面积"), 0);
    EXPECT_EQ(m_param.m_nBarDia[0], 6);
    EXPECT_EQ(m_param.m_nBarSpace[0], 100);
    EXPECT_EQ(m_output.m_bDeflectionOk, 0);
    std::vector<StairRow> rows = StairRows(m_param.wordS);
    const int nRow = FindRow(rows, "\t\t挠度计算不满足规范要求!\n");
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(rows[static_cast<size_t>(nRow)].nColor, 6);
    EXPECT_GE(FindRow(StairRows(m_param.wordC), "d6@100\n"), 0);
}

// A pass through the input page drops the choice: the first options come back.
TEST_F(StairBoardOutputSession, InputPageBringsTheFirstOptionsBack) {
    qelt::UserScript script;
    script.Tab("计算结果").Choose(IDC_SB_DIA1, "6").Tab("基本参数").Answer(IDNO).Tab("计算结果").Close();
    Run(script);
    EXPECT_EQ(m_param.m_nBarDia[0], 10);
    EXPECT_EQ(m_output.m_bDeflectionOk, 1);
}

// Bars below their required area: the page's check asks, and both reports say so under the bar and
// the short one closes on it; the default flight needs 579.85 mm² (bar 1) and 144.96 (bars 2/3).
// d8@200 gives 251.33 and d6@200 141.37, short; d10@100 (785.40) and d6@140 (201.96) are not.
TEST_F(StairBoardOutputSession, ShortBarsAreToldOnThePageAndInTheReports) {
    const struct {
        const char *dia1, *space1, *dia2, *space2;
        bool bShort1, bShort23;
    } kCases[] = {{"8", "200", "6", "140", true, false},
                  {"10", "100", "6", "200", false, true},
                  {"10", "100", "6", "140", false, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.dia1) + "@" + c.space1 + " " + c.dia2 + "@" + c.space2);
        qelt::InteractionLog::Instance().Clear();
        m_param.wordC.InitData();
        m_param.wordS.InitData();
        const bool bShort = c.bShort1 || c.bShort23;
        qelt::UserScript script;
        script.Tab("计算结果")
            .Choose(IDC_SB_DIA1, c.dia1)
            .Choose(IDC_SB_SPACE1, c.space1)
            .Choose(IDC_SB_DIA2, c.dia2)
            .Choose(IDC_SB_SPACE2, c.space2)
            .Click(IDC_WORK_CALCULATE);
        if (bShort) script.Answer(IDNO);  // the check's question comes up only for short bars
        script.Close();
        Run(script);
        const std::vector<CString> prompts = Texts("prompt");
        ASSERT_EQ(prompts.size(), bShort ? 1u : 0u);
        if (bShort) {
            EXPECT_GE(prompts[0].Find("实配面积小于计算面积"), 0);
        }
        const std::vector<StairRow> full = StairRows(m_param.wordC), brief = StairRows(m_param.wordS);
        const int nBar1 = FindRow(full, "\t1.1号钢筋计算结果(跨中)\n"), nBar23 = FindRow(full, "\t2.2/3号钢筋计算结果(支座)\n");
        ASSERT_GE(nBar1, 0);
        ASSERT_GT(nBar23, nBar1);
        const int nFirst = FindRow(full, "\t\t实配面积小于计算面积\n", nBar1);
        EXPECT_EQ(nFirst >= 0 && nFirst < nBar23, c.bShort1);
        EXPECT_EQ(FindRow(full, "\t\t实配面积小于计算面积\n", nBar23) >= 0, c.bShort23);
        ASSERT_FALSE(brief.empty());
        EXPECT_EQ(brief.back().strText == "\t\t实配面积小于计算面积，不满足规范要求!\n", bShort);
        if (bShort) {
            EXPECT_EQ(brief.back().nColor, 6);
        }
    }
}

// Bars chosen on the page that need a larger as than the span is designed at: 12 mm bars need
// 20 + 12/2 = 26 mm for C20's cover over the flight's as 25. The page asks before it is left, and both
// reports say so under bar 1 in red, the short one closing on it; the crack width takes the bars' own
// h0 74 and c = 26 − 6 = 20.
TEST_F(StairBoardOutputSession, BarsOffTheirCoverAreToldOnThePageAndInTheReports) {
    qelt::UserScript script;
    script.Tab("计算结果").Choose(IDC_SB_DIA1, "12").Choose(IDC_SB_SPACE1, "140").Click(IDC_WORK_CALCULATE);
    script.Answer(IDNO).Close();
    Run(script);
    const std::vector<CString> prompts = Texts("prompt");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_GE(prompts[0].Find("钢筋保护层不满足规范9.2.1"), 0);
    EXPECT_TRUE(m_param.IsBarOffCover(1));
    EXPECT_FALSE(m_param.IsBarOffCover(2));
    const char* pszLine = "\t\t1号钢筋直径12保护层(规范9.2.1)需a~s~≥26 mm，大于计算所取a~s~ = 25 mm\n";
    for (const CWordObject* pReport : {&m_param.wordC, &m_param.wordS}) {
        const std::vector<StairRow> rows = StairRows(*pReport);
        const int nRow = FindRow(rows, pszLine);
        ASSERT_GE(nRow, 0);
        EXPECT_EQ(rows[static_cast<size_t>(nRow)].nColor, 6);
    }
    const std::vector<StairRow> brief = StairRows(m_param.wordS);
    ASSERT_FALSE(brief.empty());
    EXPECT_EQ(brief.back().strText, "\t\t钢筋保护层不满足规范9.2.1，不满足规范要求!\n");
    const StairSlabCheck r = StairSlabEvaluate(m_param.GetSlabCase());
    EXPECT_EQ(r.dH0, 74);
    EXPECT_EQ(r.dBarsCover, 20);
}

}  // namespace
