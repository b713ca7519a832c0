// A stored value that the page cannot read as it asks (a text where it reads a number, a number where
// it reads a list's text, a number's bytes cut short): the run would take the default in its place,
// calculate from it and store it. It is refused instead (exit 3), naming the key and what it holds;
// the report and the store stay as they were. A value typed in its place lifts the refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "OddStore.h"

namespace {
namespace fs = std::filesystem;
using qelt::host::StoredValue;
using qelt::host::ValueKind;

class FlexureStore : public CommandRun {
protected:
    FlexureStore() : CommandRun("C:ZHJMJS") {}
};

TEST_F(FlexureStore, AValueOfAnotherKindIsRefused) {
    std::ifstream example(fs::path(QELT_EXAMPLES) / "zhjmjs.txt");
    ASSERT_EQ(Run(std::string(std::istreambuf_iterator<char>(example), {})), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    const std::string report = Read("out/zhjmjs-full.txt");
    const struct {
        const char* key;
        StoredValue value;
        const char* told;
    } cases[] = {
        {"CStlcnFlexNormalParam//dB", StoredValue::FromText("300"), "\"CStlcnFlexNormalParam//dB\" holds text 300, not double"},
        {"CStlcnFlexNormalParam//dH", StoredValue{ValueKind::Double, "\x01\x02\x03"}, "\"CStlcnFlexNormalParam//dH\" holds double (damaged: 3 bytes), not double"},
        {"CStlcnFlexNormalParam//strConcreteGrade", StoredValue::FromDouble(30), "\"CStlcnFlexNormalParam//strConcreteGrade\" holds double 30, not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(""), 3);
        const std::string told = Read("stderr");
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find("holds values that the run cannot read"), std::string::npos) << told;
        EXPECT_EQ(Read("out/zhjmjs-full.txt"), report);
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
    }
    // A value typed in the place of the one that cannot be read is taken, and stored as typed; one
    // typed elsewhere is not.
    fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
    PutStoredValue(m_dir / "store.db", "CStlcnFlexNormalParam//dB", StoredValue::FromText("300"));
    EXPECT_EQ(Run("set 583 700\nclick 553\n"), 3) << Read("stderr");
    EXPECT_EQ(Run("set 581 260\nclick 553\n"), 0) << Read("stderr");
    EXPECT_NE(Read("out/zhjmjs-full.txt").find("b=260mm"), std::string::npos);
    qelt::host::OpenStore((m_dir / "store.db").string());
    EXPECT_EQ(qelt::host::ReadStoredDouble(qelt::host::StoreSpace::Parameters, "CStlcnFlexNormalParam//dB"), 260.0);
    qelt::host::CloseStore();
}

}  // namespace
