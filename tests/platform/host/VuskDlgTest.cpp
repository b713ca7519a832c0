#include <gtest/gtest.h>

#include <optional>

#include "ExpectedMisuses.h"
#include "Printers.h"
#include "host/VuskDlg.h"
#include "mfc/user/UnheldValue.h"
#include "resources/HostResource.h"

namespace {

class ControlsPage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dlg.Create(IDD_HOST_CONTROLS)); }
    CVuskDlg m_dlg{IDD_HOST_CONTROLS};
};

TEST_F(ControlsPage, TextsAndNumbersByControlId) {
    m_dlg.SetEditText(IDC_HOST_EDIT, 2.50);
    EXPECT_EQ(m_dlg.GetEditText(IDC_HOST_EDIT), "2.5");
    m_dlg.SetEditText(IDC_HOST_EDIT, 7);
    EXPECT_EQ(m_dlg.GetEditText(IDC_HOST_EDIT), "7");
    m_dlg.SetEditText(IDC_HOST_EDIT, "L-1");
    EXPECT_EQ(m_dlg.GetEditText(IDC_HOST_EDIT), "L-1");

    m_dlg.SetStaticText(IDC_HOST_LABEL, 0.1 + 0.2);
    CString label;
    m_dlg.GetDlgItem(IDC_HOST_LABEL)->GetWindowText(label);
    EXPECT_EQ(label, "0.3");

    m_dlg.SetCheckData(IDC_HOST_CHECK, BST_CHECKED);
    EXPECT_EQ(m_dlg.GetCheckData(IDC_HOST_CHECK), BST_CHECKED);
    m_dlg.SetCheckData(IDC_HOST_CHECK, BST_UNCHECKED);
    EXPECT_EQ(m_dlg.GetCheckData(IDC_HOST_CHECK), BST_UNCHECKED);

    m_dlg.SetWindowTextA("矩形板计算");
    CString caption;
    m_dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "矩形板计算");
}

// A drop-down list takes only its items: another text, an empty one among them, shows as no choice
// and is noted as a value the list cannot hold; an editable combo box shows any text.
TEST_F(ControlsPage, ComboBoxChoices) {
    enum Form { Text, Double, Int };
    struct Case {
        UINT id;
        Form form;
        const char* text;
        double number;
        BOOL result;
        const char* shown;
        const char* noted;  // null: nothing noted
    } cases[] = {
        {IDC_HOST_GRADE, Text, "C30", 0, TRUE, "C30", nullptr},
        {IDC_HOST_GRADE, Text, "c30", 0, FALSE, "", "c30"},  // byte for byte
        {IDC_HOST_GRADE, Text, "C35", 0, FALSE, "", "C35"},  // not offered: nothing chosen
        {IDC_HOST_GRADE, Text, "", 0, FALSE, "", ""},        // no choice is none of the items either
        {IDC_HOST_GRADE, Int, nullptr, 12, TRUE, "12", nullptr},
        {IDC_HOST_GRADE, Double, nullptr, 1.0, FALSE, "", "1"},
        {IDC_HOST_GAMMA, Double, nullptr, 1.0, TRUE, "1.0", nullptr},  // the item that is the number
        {IDC_HOST_GAMMA, Double, nullptr, 1.05, TRUE, "1.05", nullptr},
        {IDC_HOST_GAMMA, Text, "1.2", 0, TRUE, "1.2", nullptr},
        {IDC_HOST_GAMMA, Text, "0.9", 0, TRUE, "0.9", nullptr},
        {IDC_HOST_GAMMA, Text, "", 0, TRUE, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "number");
        m_dlg.SetComboBoxText(c.id, "C20");  // a choice before, so that a refused one shows
        BOOL result = c.form == Text     ? m_dlg.SetComboBoxText(c.id, c.text)
                      : c.form == Double ? m_dlg.SetComboBoxText(c.id, c.number)
                                         : m_dlg.SetComboBoxText(c.id, static_cast<int>(c.number));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(m_dlg.GetComboBoxText(c.id), c.shown);
        const std::optional<CString> noted = qelt::UnheldValue(m_dlg.GetDlgItem(c.id)->m_hWnd);
        EXPECT_EQ(noted, c.noted ? std::optional<CString>(c.noted) : std::nullopt);
    }
    // A list without items holds no choice: its empty text is all it can show.
    m_dlg.SetComboBoxText(IDC_HOST_GRADE, "C20");
    m_dlg.GetDlgItem(IDC_HOST_GRADE)->SendMessage(CB_RESETCONTENT);
    m_dlg.SetComboBoxText(IDC_HOST_GRADE, "");
    EXPECT_FALSE(qelt::UnheldValue(m_dlg.GetDlgItem(IDC_HOST_GRADE)->m_hWnd).has_value());
}

TEST_F(ControlsPage, AControlThatIsNotThereIsAMisuse) {
    qelt::test::ExpectedMisuses misuses;
    EXPECT_EQ(m_dlg.GetEditText(9999), "");
    EXPECT_FALSE(m_dlg.SetComboBoxText(IDC_HOST_EDIT, "C30")) << "not a combo box";
    m_dlg.SetCheckData(9999, 1);
    EXPECT_EQ(misuses.Count(), 3);

    CVuskDlg closed(IDD_HOST_CONTROLS);
    EXPECT_EQ(closed.GetComboBoxText(IDC_HOST_GRADE), "");
    EXPECT_EQ(misuses.Count(), 4);
}

}  // namespace
