/*
 * Checks how a tab title picks a page's kind, and how a page standing alone under a test frame
 * checks, refuses and takes the numbers in its edit boxes. Each test gets a freshly created size
 * page and an empty interaction log, so the prompts it reads are only its own. TearDown destroys
 * the page and clears the global skip flag that one test sets. Check writes a text into a box and
 * then checks it with an upper bound of 1000 and a lower bound of 10.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "TestCommand.h"
#include "host/VuskMainInfo.h"
#include "resources/FrameworkTestResource.h"

namespace {

// Only the exact titles "计算结果", "计算书" and "绘图预览" get their own kinds. Every other title falls to
// the input kind, including the empty one and "计算书" with a trailing space, so a title is neither
// trimmed nor matched by its prefix.
TEST(CaltPageKind, FromTheTabTitle)
{
    const struct {
        const char* title;
        int kind;
    } cases[] = {
        {"基本参数", CALT_PAGE_INPUT}, {"计算结果", CALT_PAGE_RESULT}, {"计算书", CALT_PAGE_REPORT},
        {"绘图预览", CALT_PAGE_PREVIEW}, {"计算参数", CALT_PAGE_INPUT}, {"边界参数", CALT_PAGE_INPUT},
        {"荷载参数1", CALT_PAGE_INPUT}, {"", CALT_PAGE_INPUT}, {"计算书 ", CALT_PAGE_INPUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.title));
        EXPECT_EQ(c.kind, CaltPageKindOfTitle(c.title));
    }
}

// A page on its own, outside any work dialog, under the host's frame.
class PageRangeCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        qelt::InteractionLog::Instance().Clear();
        ASSERT_TRUE(page.Create(IDD_TEST_SIZE, &frame.wnd));
        page.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        page.DestroyWindow();
        g_VuskMainInfo.m_bSkipEditCheck = 0;
    }

    BOOL Check(int nID, LPCTSTR lpszText, double& dValue, int nDecimals)
    {
        page.GetDlgItem(nID)->SetWindowText(lpszText);
        // The upper bound comes before the lower one here. nDecimals sets how a value written back
        // into the box is formatted, and -1 writes it without a fixed count of decimals.
        return page.CheckEditDouble(nID, dValue, 1000, 10, nDecimals);
    }

    CTestFrame frame;
    CTestSizePage page;
};

// A refused text never gives its own value. The old value is written back, pulled into [10, 1000]
// and formatted with the given decimals, while dValue keeps it unrounded. For example, 250.456 at
// one decimal shows "250.5" but stays 250.456, 5000 becomes 1000 shown as "1000.00", and a NaN
// becomes the upper bound.
TEST_F(PageRangeCheck, RefusedTextGetsTheOldValueBackWithinTheBounds)
{
    const struct {
        const char* text;
        double oldValue;
        int decimals;
        const char* shown;
        double value;
    } cases[] = {
        {"abc", 5000, 2, "1000.00", 1000},   // above the upper bound
        {"abc", 3, 0, "10", 10},             // below the lower bound
        {"abc", 250.456, 1, "250.5", 250.456},
        {"1e5", 250.25, -1, "250.25", 250.25},
        {"", NAN, -1, "1000", 1000},         // an old value that is not a number
        {"9.99", 500, -1, "500", 500},       // just outside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double dValue = c.oldValue;
        EXPECT_FALSE(Check(IDC_TEST_WIDTH, c.text, dValue, c.decimals));
        EXPECT_EQ(CString(c.shown), ControlText(page, IDC_TEST_WIDTH));
        EXPECT_DOUBLE_EQ(c.value, dValue);
    }
}

TEST_F(PageRangeCheck, RefusalTellsTheBoundsLowerFirstAndSelectsTheBox)
{
    double dValue = 20;
    page.GetDlgItem(IDC_TEST_WIDTH)->SetWindowText("-1");
    // The bounds are passed upper first, yet the prompt names the lower bound first and writes
    // 0.000001 without trailing zeros.
    EXPECT_FALSE(page.CheckEditDouble(IDC_TEST_WIDTH, dValue, 10000, 0.000001, -1));

    std::vector<qelt::InteractionEntry> prompts = PromptsShown();
    ASSERT_EQ(1u, prompts.size());
    EXPECT_EQ(CString("请输入一个在0.000001与10000之间的实数"), prompts[0].text);
    EXPECT_EQ(std::vector<CString>{"确定(&O)"}, prompts[0].buttons);

    CEdit* pEdit = static_cast<CEdit*>(page.GetDlgItem(IDC_TEST_WIDTH));
    // After a refusal the focus goes back to the box and its whole text is selected, which is two
    // characters here.
    EXPECT_EQ(pEdit, CWnd::GetFocus());
    int nStart = -1, nEnd = -1;
    pEdit->GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(2, nEnd);
}

TEST_F(PageRangeCheck, AcceptedNumberIsTaken)
{
    double dValue = 20;
    EXPECT_TRUE(Check(IDC_TEST_WIDTH, " 300 ", dValue, -1));
    EXPECT_DOUBLE_EQ(300, dValue);
    EXPECT_TRUE(Check(IDC_TEST_WIDTH, "1000", dValue, -1));
    EXPECT_DOUBLE_EQ(1000, dValue);
    EXPECT_TRUE(PromptsShown().empty());
}

// A disabled or hidden box is not checked. With m_bSkipEditCheck set, even a visible, enabled box
// returns TRUE without reading its text, so "300" is never taken and the value stays 20.
TEST_F(PageRangeCheck, BoxesThatAreNotTestedLeaveTheValue)
{
    double dValue = 20;
    EXPECT_TRUE(Check(IDC_TEST_DISABLED, "abc", dValue, -1));
    EXPECT_TRUE(Check(IDC_TEST_HIDDEN, "abc", dValue, -1));
    g_VuskMainInfo.m_bSkipEditCheck = 1;
    EXPECT_TRUE(Check(IDC_TEST_WIDTH, "abc", dValue, -1));
    EXPECT_TRUE(Check(IDC_TEST_WIDTH, "300", dValue, -1));
    EXPECT_DOUBLE_EQ(20, dValue);
    EXPECT_EQ(CString("300"), ControlText(page, IDC_TEST_WIDTH));
    EXPECT_TRUE(PromptsShown().empty());
}

// A box that shows a field with fewer decimals than the field has gives the field back as it stands
// until the person types there; a text that is not the field rounded (a value the page put in its
// place) and a typed text give the box's number.
TEST_F(PageRangeCheck, ABoxNobodyTypedIntoLeavesTheFieldAsStored)
{
    const struct {
        const char* text;
        double field;
        BOOL typed;
        double unit;
        double taken;
    } cases[] = {
        {"0", 1e-9, FALSE, 1, 1e-9},
        {"-0", -1e-9, FALSE, 1, -1e-9},
        {"0.000000", 4e-7, FALSE, 1, 4e-7},
        {"123.456789", 123.45678912, FALSE, 1, 123.45678912},
        {"250.000", 250000.0001, FALSE, 1000, 250000.0001},
        {"1e+308", 1e308, FALSE, 1, 1e308},
        {"300", 250.0000001, FALSE, 1, 300},
        {"0.000001", 1e-9, FALSE, 1, 0.000001},
        {"0", 1e-9, TRUE, 1, 0},
        {"123.456789", 123.45678912, TRUE, 1, 123.456789},
        {"250", 250000.0001, TRUE, 1000, 250000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text) + (c.typed ? " typed" : ""));
        CWnd* pBox = page.GetDlgItem(IDC_TEST_WIDTH);
        pBox->SetWindowText(c.text);
        pBox->SendMessage(EM_SETMODIFY, c.typed);
        double dField = c.field;
        // The box shows the field divided by the unit. With a unit of 1000, the field 250000.0001
        // shows as "250.000", which is exactly that field rounded, so the field is kept unchanged.
        // A typed "250" gives 250 × 1000 = 250000, and "0.000001" is not 1e-9 rounded, so it is
        // taken.
        page.TakeEditNumber(IDC_TEST_WIDTH, dField, c.unit);
        EXPECT_EQ(c.taken, dField);
    }
}

// With no work dialog there are no parameters, Calculate gives 0, and the input check passes.
TEST_F(PageRangeCheck, OutsideAWorkDialogThePageHasNoParametersAndCalculatesNothing)
{
    EXPECT_EQ(NULL, page.GetParam());
    EXPECT_EQ(0, page.Calculate());
    EXPECT_TRUE(page.CheckInput(TRUE));
    EXPECT_EQ(1, page.GetDlgMode());
}

}  // namespace
