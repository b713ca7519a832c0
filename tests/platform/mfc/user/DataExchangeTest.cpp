#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "mfc/Afx.h"
#include "mfc/person/InteractionLog.h"
#include "mfc/person/UserScript.h"
#include "mfc/user/UnheldValue.h"
#include "resources/TestResource.h"
#include "Printers.h"

namespace {

using qelt::InteractionLog;
using qelt::UserScript;

// An edit control of the module's kind: it hears its own changes through reflection.
class CCountingEdit : public CEdit {
public:
    int changes = 0;

protected:
    afx_msg void OnChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingEdit, CEdit)
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

class CDataDlg : public CDialog {
public:
    CDataDlg() : CDialog(IDD_BASIC) {}

    int m_width = 10;
    double m_height = 3.5;
    CString m_name = "梁";
    int m_radio = 1;
    int m_showAll = BST_CHECKED;
    CString m_grade = "C3";   // selects "C30", the first item that begins with it
    CString m_gamma = "1.05"; // not in the list: goes into the edit field
    CCountingEdit m_nameEdit;

    std::vector<BOOL> results;
    std::vector<int> focusAfter;
    CString gradeText, gammaText;
    int radioAtInit = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_NAME, m_nameEdit);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 8);
        DDX_Text(pDX, IDC_WIDTH, m_width);
        DDV_MinMaxInt(pDX, m_width, 1, 100);
        DDX_Text(pDX, IDC_HEIGHT, m_height);
        DDV_MinMaxDouble(pDX, m_height, 0.5, 12.5);
        DDX_Radio(pDX, IDC_RADIO_A, m_radio);
        DDX_Check(pDX, IDC_SHOW_ALL, m_showAll);
        DDX_CBString(pDX, IDC_GRADE, m_grade);
        DDX_CBStringExact(pDX, IDC_GAMMA, m_gamma);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        GetDlgItemText(IDC_GRADE, gradeText);
        GetDlgItemText(IDC_GAMMA, gammaText);
        radioAtInit = GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_C);
        return TRUE;
    }
    afx_msg void OnApply() {
        results.push_back(UpdateData(TRUE));
        focusAfter.push_back(GetFocus() ? GetFocus()->GetDlgCtrlID() : 0);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDataDlg, CDialog)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
END_MESSAGE_MAP()

TEST(DataExchange, LoadsTheControls) {
    CDataDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.gradeText, "C30");
    EXPECT_EQ(dlg.gammaText, "1.05");
    EXPECT_EQ(dlg.radioAtInit, IDC_RADIO_B);
    EXPECT_EQ(dlg.m_nameEdit.m_hWnd, nullptr);  // let go when the dialog's window went away
    EXPECT_EQ(dlg.m_nameEdit.changes, 1);       // the loading wrote the name once
}

// A text that does not convert, or a value out of its range, is refused with the class library's
// message; the member keeps its value and the focus goes to the control.
TEST(DataExchange, RefusesWhatDoesNotConvert) {
    struct Case {
        const char* width;
        const char* height;
        const char* name;
        const char* message;  // empty: accepted
    } cases[] = {
        {"abc", "2", "b", "请输入一个整数。"},
        {"12x", "2", "b", "请输入一个整数。"},
        {"", "2", "b", "请输入一个整数。"},
        {"99999999999", "2", "b", "请输入一个整数。"},
        {"500", "2", "b", "请输入一个介于 1 和 100 之间的整数。"},
        {"-5", "2", "b", "请输入一个介于 1 和 100 之间的整数。"},  // a negative number converts
        {"42", "1.2.3", "b", "请输入一个数字。"},
        {"42", "13", "b", "请输入一个介于 0.5 和 12.5 之间的数字。"},
        {" 42 ", "2.25", "柱-2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width + std::string(" / ") + c.height);
        InteractionLog::Instance().Clear();
        UserScript script;
        script.Set(IDC_NAME, c.name).Set(IDC_WIDTH, c.width).Set(IDC_HEIGHT, c.height).Click(IDC_APPLY);
        qelt::ScopedUserScript installed(script);
        CDataDlg dlg;
        dlg.DoModal();
        ASSERT_FALSE(script.Failed()) << script.Error();
        ASSERT_EQ(dlg.results.size(), 1u);
        const bool accepted = *c.message == '\0';
        EXPECT_EQ(dlg.results[0], accepted ? TRUE : FALSE);
        const auto& log = InteractionLog::Instance().Entries();
        if (accepted) {
            EXPECT_EQ(dlg.m_width, 42);
            EXPECT_EQ(dlg.m_height, 2.25);
            EXPECT_EQ(dlg.m_name, "柱-2");
            EXPECT_EQ(log.size(), 1u);  // only the closing at the script's end
            continue;
        }
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(log[0].kind, "message box");
        EXPECT_EQ(log[0].text, c.message);
        const bool widthRefused = c.width != std::string("42");
        EXPECT_EQ(dlg.focusAfter[0], widthRefused ? IDC_WIDTH : IDC_HEIGHT);
        // A text that does not convert leaves the member as it was (a value out of range is
        // taken before its range is checked, as the class library does).
        if (std::string(c.message).find("介于") == std::string::npos) {
            EXPECT_EQ(widthRefused ? dlg.m_width : dlg.m_height, widthRefused ? 10 : 3.5);
        }
    }
}

// A value out of its range that the program put into a box (a stored one) is taken as it is, for the
// page's own check to name with its box; the range refuses only what the person typed there.
TEST(DataExchange, ChecksTheRangeOfATypedValueOnly) {
    InteractionLog::Instance().Clear();
    UserScript script;
    script.Set(IDC_NAME, "b").Click(IDC_APPLY);
    qelt::ScopedUserScript installed(script);
    CDataDlg dlg;
    dlg.m_width = 500;
    dlg.m_height = 13;
    dlg.DoModal();
    ASSERT_FALSE(script.Failed()) << script.Error();
    ASSERT_EQ(dlg.results.size(), 1u);
    EXPECT_TRUE(dlg.results[0]);
    EXPECT_EQ(dlg.m_width, 500);
    EXPECT_EQ(dlg.m_height, 13);
    EXPECT_EQ(InteractionLog::Instance().Entries().size(), 1u);  // only the closing at the script's end
}

// A real number with more digits than the box's text keeps them while nobody types there; what is
// typed is taken as typed.
TEST(DataExchange, ABoxNobodyTypedIntoGivesItsMemberBackWhole) {
    const double dStored = 210.00000063000002;  // "%.15g" writes 210.00000063
    for (const char* typed : {static_cast<const char*>(nullptr), "210.00000063"}) {
        SCOPED_TRACE(typed ? typed : "nothing typed");
        UserScript script;
        if (typed) script.Set(IDC_HEIGHT, typed);
        script.Click(IDC_APPLY);
        qelt::ScopedUserScript installed(script);
        CDataDlg dlg;
        dlg.m_height = dStored;
        dlg.DoModal();
        ASSERT_FALSE(script.Failed()) << script.Error();
        EXPECT_EQ(dlg.m_height, typed ? 210.00000063 : dStored);
    }
}

// DDV_MaxChars limits the box when loading, so typing more is refused; a longer text put in by
// the program is refused when saving.
TEST(DataExchange, MaxChars) {
    UserScript script;
    script.Set(IDC_NAME, "123456789");
    {
        qelt::ScopedUserScript installed(script);
        CDataDlg typed;
        typed.DoModal();
    }
    EXPECT_NE(script.Error().find("control 1001 takes at most 8 bytes"), std::string::npos) << script.Error();

    InteractionLog::Instance().Clear();
    CDataDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_BASIC));
    dlg.SetDlgItemText(IDC_NAME, "123456789");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(InteractionLog::Instance().Entries().size(), 1u);
    EXPECT_EQ(InteractionLog::Instance().Entries()[0].text, "请输入不超过 8 个字符。");
}

TEST(DataExchange, SavesChoices) {
    UserScript script;
    script.Set(IDC_WIDTH, "7").Click(IDC_RADIO_C).Check(IDC_SHOW_ALL, false).Choose(IDC_GRADE, "C20").Set(IDC_GAMMA, "1.2").Click(IDC_APPLY);
    qelt::ScopedUserScript installed(script);
    CDataDlg dlg;
    dlg.DoModal();
    ASSERT_FALSE(script.Failed()) << script.Error();
    EXPECT_EQ(dlg.results, std::vector<BOOL>{TRUE});
    EXPECT_EQ(dlg.m_width, 7);
    EXPECT_EQ(dlg.m_radio, 2);
    EXPECT_EQ(dlg.m_showAll, BST_UNCHECKED);
    EXPECT_EQ(dlg.m_grade, "C20");
    EXPECT_EQ(dlg.m_gamma, "1.2");
}

// A value that no person could enter (a stored one) is noted on the control that cannot hold it,
// whatever the control shows in its place; a value it holds, or a person's choice, forgets it.
TEST(DataExchange, NotesValuesTheControlsCannotHold) {
    struct Case {
        const char* what;
        CString grade;
        int radio, showAll;
        double height;
        UINT id;
        const char* noted;  // null: nothing noted anywhere
    } cases[] = {
        {"all held", "C25", 2, BST_UNCHECKED, 3.5, 0, nullptr},
        {"a text the list lacks", "C99", 0, BST_CHECKED, 3.5, IDC_GRADE, "C99"},
        {"a text only the start of an item", "C3", 0, BST_CHECKED, 3.5, IDC_GRADE, "C3"},
        {"no text, which begins every item", "", 0, BST_CHECKED, 3.5, IDC_GRADE, ""},
        {"a choice beyond the group", "C25", 3, BST_CHECKED, 3.5, IDC_RADIO_A, "3"},
        {"no choice of the group", "C25", -1, BST_CHECKED, 3.5, IDC_RADIO_A, "-1"},
        {"a check state of 9", "C25", 0, 9, 3.5, IDC_SHOW_ALL, "9"},
        {"a number that is none", "C25", 0, BST_CHECKED, std::nan(""), IDC_HEIGHT, "nan"},
        {"an infinity", "C25", 0, BST_CHECKED, HUGE_VAL, IDC_HEIGHT, "inf"},
        {"a negative infinity", "C25", 0, BST_CHECKED, -HUGE_VAL, IDC_HEIGHT, "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDataDlg dlg;
        dlg.m_grade = c.grade;
        dlg.m_radio = c.radio;
        dlg.m_showAll = c.showAll;
        dlg.m_height = c.height;
        ASSERT_TRUE(dlg.Create(IDD_BASIC));
        for (UINT id : {IDC_GRADE, IDC_RADIO_A, IDC_SHOW_ALL, IDC_GAMMA, IDC_HEIGHT}) {
            std::optional<CString> noted = qelt::UnheldValue(dlg.GetDlgItem(id)->m_hWnd);
            if (c.noted && id == c.id)
                EXPECT_EQ(noted, std::optional<CString>(c.noted)) << id;
            else
                EXPECT_FALSE(noted.has_value()) << id << " notes " << *noted;
        }
        dlg.DestroyWindow();
    }
}

// A box of a real number given one that no text gives says it takes a number, unless the page noted
// the value with what the box takes; a number given in its place takes the exchange's note away.
TEST(DataExchange, ARealNumberThatNoTextGivesIsNotedUntilANumberComes) {
    CDataDlg dlg;
    dlg.m_height = std::nan("");
    ASSERT_TRUE(dlg.Create(IDD_BASIC));
    const HWND height = dlg.GetDlgItem(IDC_HEIGHT)->m_hWnd;
    EXPECT_EQ(qelt::UnheldBound(height), "一个数字");
    dlg.m_height = 2;
    dlg.UpdateData(FALSE);
    EXPECT_FALSE(qelt::UnheldValue(height).has_value());

    qelt::NoteUnheldValue(height, "inf", "0.5与12.5之间的数");
    dlg.m_height = HUGE_VAL;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(qelt::UnheldBound(height), "0.5与12.5之间的数");
    dlg.DestroyWindow();
}

TEST(DataExchange, APersonsChoiceForgetsTheValueNoted) {
    UserScript script;
    script.Choose(IDC_GRADE, "C20").Click(IDC_RADIO_A).Check(IDC_SHOW_ALL, false).Click(IDC_APPLY);
    qelt::ScopedUserScript installed(script);
    struct CCheckingDlg : CDataDlg {
        std::vector<bool> noted;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (LOWORD(wParam) == IDC_APPLY)
                for (UINT id : {IDC_GRADE, IDC_RADIO_A, IDC_SHOW_ALL})
                    noted.push_back(qelt::UnheldValue(GetDlgItem(id)->m_hWnd).has_value());
            return CDataDlg::OnCommand(wParam, lParam);
        }
    } dlg;
    dlg.m_grade = "C99";
    dlg.m_radio = 7;
    dlg.m_showAll = 9;
    dlg.DoModal();
    ASSERT_FALSE(script.Failed()) << script.Error();
    EXPECT_EQ(dlg.noted, (std::vector<bool>{false, false, false}));
}

// A check state that the box cannot hold (a stored -1 or 98765) shows as checked: the person's "off"
// unchecks the box and "on" leaves it checked, and the exchange reads what the box then shows.
TEST(DataExchange, ACheckStateTheBoxCannotHoldShowsAsChecked) {
    for (int stored : {-1, -2, 2, 4, 98765}) {
        for (bool wanted : {false, true}) {
            SCOPED_TRACE(std::to_string(stored) + (wanted ? " on" : " off"));
            UserScript script;
            script.Check(IDC_SHOW_ALL, wanted).Click(IDC_APPLY);
            qelt::ScopedUserScript installed(script);
            CDataDlg dlg;
            dlg.m_showAll = stored;
            dlg.DoModal();
            ASSERT_FALSE(script.Failed()) << script.Error();
            ASSERT_EQ(dlg.results, std::vector<BOOL>{TRUE});
            EXPECT_EQ(dlg.m_showAll, wanted ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

// A control noted as holding a value it cannot hold is not read back: its member keeps the value and
// nothing is refused on its account, so that the page's input check can name it.
TEST(DataExchange, KeepsTheMembersOfControlsHoldingUnheldValues) {
    CDataDlg dlg;
    dlg.m_grade = "C99";
    dlg.m_showAll = 9;
    ASSERT_TRUE(dlg.Create(IDD_BASIC));
    dlg.SetDlgItemText(IDC_HEIGHT, "nan");
    qelt::NoteUnheldValue(dlg.GetDlgItem(IDC_HEIGHT)->m_hWnd, "nan", "0.5与12.5之间的数");
    InteractionLog::Instance().Clear();
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_grade, "C99");
    EXPECT_EQ(dlg.m_showAll, 9);
    EXPECT_EQ(dlg.m_height, 3.5);
    EXPECT_TRUE(InteractionLog::Instance().Entries().empty());
    dlg.DestroyWindow();
}

}  // namespace

