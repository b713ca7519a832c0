// The continuous beam's records whose stored value the page cannot show, met through its editors:
// a span size that no box holds leaves that box empty, never showing another span's figure, so that
// "修改" takes only what was typed for the span and the refusal stays until a value is typed there
// or the span is deleted; a load case of a kind out of range is labelled unreadable and refused
// until a kind is chosen for it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "OddStore.h"

namespace {
namespace fs = std::filesystem;
using qelt::host::StoredValue;

// The example's beam: spans 6.0 m 300 × 600, 7.2 m 300 × 700, 6.0 m 300 × 600; four cases.
class ContinuousBeamRecords : public CommandRun {
protected:
    ContinuousBeamRecords() : CommandRun("C:LXLJS") {}

    void SetUp() override {
        CommandRun::SetUp();
        std::ifstream file(fs::path(QELT_EXAMPLES) / "lxljs.txt", std::ios::binary);
        ASSERT_EQ(Run(std::string(std::istreambuf_iterator<char>(file), {})), 0) << Read("stderr");
        fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    }

    void Damage(const char* pszKey, const StoredValue& value) {
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", pszKey, value);
        fs::remove_all(m_dir / "out");
    }

    std::optional<double> Stored(const char* pszKey) {
        EXPECT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const auto value = qelt::host::ReadStoredDouble(qelt::host::StoreSpace::Parameters, pszKey);
        qelt::host::CloseStore();
        return value;
    }
};

TEST_F(ContinuousBeamRecords, ASpanSizeNoBoxHoldsIsTakenOnlyFromWhatWasTypedForThatSpan) {
    const struct {
        const char* key;
        StoredValue value;
        const char* script;
        const char* told;
    } cases[] = {
        // Span 1's 600 was in the height box when span 2's row was clicked.
        {"CContinuousBeam/m_dSecHeight1", StoredValue::FromDouble(std::nan("")),
         "row 156 0\nrow 156 1\nset 154 300\nclick 594\nclick 553\n", u8"第2跨高：存储的值“nan”不可用"},
        {"CContinuousBeam/m_dSecHeight1", StoredValue::FromDouble(-HUGE_VAL), "row 156 1\nclick 594\nclick 553\n",
         u8"第2跨高：存储的值“-inf”不可用"},
        {"CContinuousBeam/m_dSecWidth1", StoredValue::FromDouble(HUGE_VAL),
         "row 156 0\nrow 156 1\nset 153 750\nclick 594\nclick 553\n", u8"第2跨宽：存储的值“inf”不可用"},
        {"CContinuousBeam/CContinuousBeam/m_dSpanLen_1", StoredValue::FromDouble(std::nan("")),
         u8"row 156 0\nrow 156 1\nset 153 700\nclick 594\ntab 计算书\n", u8"第2跨跨度：存储的值“nan”不可用"},
        // A finite size or length the editor would not take shows in its box as stored: 修改 with
        // nothing typed there, or with only another box of the span typed, keeps it and its refusal.
        {"CContinuousBeam/m_dSecHeight0", StoredValue::FromDouble(20000), "row 156 0\nclick 594\nclick 553\n",
         u8"第1跨高：存储的值“20000”不可用，应为31与10000之间的整数。"},
        {"CContinuousBeam/m_dSecHeight0", StoredValue::FromDouble(20000), "row 156 0\nset 427 6\nclick 594\nclick 553\n",
         u8"第1跨高：存储的值“20000”不可用"},
        {"CContinuousBeam/m_dSecHeight0", StoredValue::FromDouble(-2), "row 156 0\nclick 594\nclick 553\n",
         u8"第1跨高：存储的值“-2”不可用"},
        {"CContinuousBeam/CContinuousBeam/m_dSpanLen_0", StoredValue::FromDouble(2000),
         "row 156 0\nset 153 650\nclick 594\nclick 553\n", u8"第1跨跨度：存储的值“2000”不可用，应为1与1000之间的数。"},
        // A text where a number is read stays refused the same way (exit 3).
        {"CContinuousBeam/m_dSecHeight1", StoredValue::FromText("700"), "row 156 0\nrow 156 1\nset 154 300\nclick 594\nclick 553\n",
         "\"CContinuousBeam/m_dSecHeight1\" holds text 700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.script);
        Damage(c.key, c.value);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(c.script), c.value.kind == qelt::host::ValueKind::Text ? 3 : 4) << Read("stderr");
        EXPECT_NE(Read("stderr").find(c.told), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_TRUE(!fs::exists(m_dir / "out") || fs::is_empty(m_dir / "out")) << "a refused run wrote its reports";
    }
}

TEST_F(ContinuousBeamRecords, TheBoxOfAValueItCannotHoldShowsNothing) {
    Damage("CContinuousBeam/m_dSecHeight1", StoredValue::FromDouble(std::nan("")));
    EXPECT_EQ(Run("row 156 0\nrow 156 1\nread 153\nread 154\nread 156\n"), 4) << Read("stderr");
    const std::string shown = Read("stdout");
    EXPECT_NE(shown.find("153 \n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("154 300\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("2\t7.2\t300*nan"), std::string::npos) << shown;
    // A new span is not made of the empty box.
    EXPECT_EQ(Run("row 156 1\nclick 569\n"), 5) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"跨长、梁高或者梁宽不能小于或等于0！"), std::string::npos) << Read("stderr");
    // A value the box can hold shows as stored; a new span made of it is told what the editor takes.
    Damage("CContinuousBeam/m_dSecHeight1", StoredValue::FromDouble(20000));
    EXPECT_EQ(Run("row 156 1\nread 153\nclick 569\n"), 5) << Read("stderr");
    EXPECT_NE(Read("stdout").find("153 20000\n"), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stderr").find(u8"梁高和梁宽不能大于10000mm"), std::string::npos) << Read("stderr");
}

TEST_F(ContinuousBeamRecords, OnlyAValueTypedForTheSpanOrItsDeletionLiftsTheRefusal) {
    Damage("CContinuousBeam/m_dSecHeight1", StoredValue::FromDouble(std::nan("")));
    EXPECT_EQ(Run("row 156 1\nset 153 650\nclick 594\nclick 553\n"), 0) << Read("stderr");
    EXPECT_EQ(Stored("CContinuousBeam/m_dSecHeight1"), 650.0);
    EXPECT_EQ(Stored("CContinuousBeam/m_dSecWidth1"), 300.0);

    Damage("CContinuousBeam/m_dSecWidth1", StoredValue::FromDouble(HUGE_VAL));
    EXPECT_EQ(Run("row 156 1\nclick 592\nclick 553\n"), 0) << Read("stderr");
    // Spans 1 and 3 are left, 6.0 m each.
    EXPECT_EQ(Stored("CContinuousBeam/CContinuousBeam/m_dSpanLen_1"), 6.0);
}

TEST_F(ContinuousBeamRecords, ACaseKindOutOfRangeIsLabelledUnreadableUntilAKindIsChosen) {
    Damage("CContinuousBeam/_COM_1", StoredValue::FromInt(2));
    const std::string stored = Read("store.db");
    // The case is reached by its label, which checks neither kind when chosen.
    EXPECT_EQ(Run(u8"pick 676 工况2(类型不可用)\ncontrols\nclick 553\n"), 4) << Read("stderr");
    EXPECT_NE(Read("stdout").find(u8"245\tradio button\t\"恒载\"\t\"off\""), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stdout").find(u8"682\tradio button\t\"活载\"\t\"off\""), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stderr").find(u8"工况2：存储的值“2”不可用，应为列表中的一项：恒载、活载。"), std::string::npos)
        << Read("stderr");
    EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
    // 恒载 chosen for it is taken as such, though the label never read "(活载)".
    EXPECT_EQ(Run(u8"pick 676 工况2(类型不可用)\ncheck 245 on\nclick 553\n"), 0) << Read("stderr");
    ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
    EXPECT_EQ(qelt::host::ReadStoredInt(qelt::host::StoreSpace::Parameters, "CContinuousBeam/_COM_1"), 0);
    qelt::host::CloseStore();
}

}  // namespace
