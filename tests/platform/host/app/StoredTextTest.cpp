// A stored text as a run shows it and takes it: the control bytes of a damaged or planted store (a
// terminal's colour, its title, a bell) reach stdout, stderr and the .txt reports as "\xNN", as bytes
// that are not GBK do, and the RTF leaves them out; a text longer than its box takes is refused by
// the input check as a number beyond its range is, the store and the reports left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "OddStore.h"

namespace {
namespace fs = std::filesystem;
using qelt::host::StoredValue;

std::string Example(const char* name) {
    std::ifstream file(fs::path(QELT_EXAMPLES) / name);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Whether the text holds a byte that acts on a terminal: 1-31 but a tab, a newline and the "\r" of
// a "\r\n".
bool HoldsTerminalControl(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 1 && c < 0x20 && c != '\t' && c != '\n' && !(c == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            return true;
    }
    return false;
}

class FlexureStoredText : public OddStoreCommand {
protected:
    FlexureStoredText() : OddStoreCommand("C:ZHJMJS") {}
};

TEST_F(FlexureStoredText, ControlBytesShowEscaped) {
    ASSERT_EQ(Run(Example("zhjmjs.txt")), 0) << Read("stderr");
    const std::string planted = "\x1b[31mRED\x1b]0;pwn\x07\x01\x1f";
    const std::string shown = "\\x1B[31mRED\\x1B]0;pwn\\x07\\x01\\x1F";
    PutStoredValue(m_dir / "store.db", "CStlcnFlexNormalParam//strNumber", StoredValue::FromText(planted));
    EXPECT_EQ(Run("read 715\nclick 553\n"), 0) << Read("stderr");
    for (const char* name : {"stdout", "stderr", "out/zhjmjs-full.txt", "out/zhjmjs-short.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HoldsTerminalControl(Read(name))) << Read(name);
    }
    EXPECT_NE(Read("stdout").find(shown), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("out/zhjmjs-full.txt").find(shown), std::string::npos);
    const std::string rtf = Read("out/zhjmjs-full.rtf");
    EXPECT_FALSE(HoldsTerminalControl(rtf));
    EXPECT_NE(rtf.find("[31mRED]0;pwn"), std::string::npos) << "the RTF leaves the control bytes out";

    // In a list, the refusal of the stored item names it escaped.
    PutStoredValue(m_dir / "store.db", "CStlcnFlexNormalParam//strConcreteGrade", StoredValue::FromText("C\x1b[2J30"));
    EXPECT_EQ(Run(""), 4);
    for (const char* name : {"stdout", "stderr"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HoldsTerminalControl(Read(name))) << Read(name);
    }
    EXPECT_NE((Read("stdout") + Read("stderr")).find("C\\x1B[2J30"), std::string::npos) << Read("stderr");
}

// The box takes 30000 bytes, as typing one longer is refused: one byte more is refused, named by its
// first 40 bytes and its length; the limit itself is taken.
TEST_F(FlexureStoredText, ATextLongerThanItsBoxTakesIsRefused) {
    ExpectEachRefused({{"CStlcnFlexNormalParam//strNumber", StoredValue::FromText(std::string(30001, 'K')),
                        (u8"构件编号：存储的值“" + std::string(40, 'K') + u8"…（共30001字节）”不可用，应为不超过30000字节的文字。").c_str()},
                       {"CStlcnFlexNormalParam//strNumber", StoredValue::FromText(std::string(1 << 20, 'K')),
                        (u8"构件编号：存储的值“" + std::string(40, 'K') + u8"…（共1048576字节）”不可用，应为不超过30000字节的文字。").c_str()}},
                      "out/zhjmjs-full.txt", Example("zhjmjs.txt"));
    PutStoredValue(m_dir / "store.db", "CStlcnFlexNormalParam//strNumber", StoredValue::FromText(std::string(30000, 'K')));
    EXPECT_EQ(Run(""), 0) << Read("stderr");
    // Typed in its place, a number of the box's length lifts the refusal.
    PutStoredValue(m_dir / "store.db", "CStlcnFlexNormalParam//strNumber", StoredValue::FromText(std::string(30001, 'K')));
    EXPECT_EQ(Run("set 715 KL-2\nclick 553\n"), 0) << Read("stderr");
    EXPECT_NE(Read("out/zhjmjs-full.txt").find("KL-2"), std::string::npos);
}

// A megabyte stored where the page takes a list's item or a number is named by its start and its
// length, as a text too long for its box is: the run printed it whole, twice for the list (the input
// check's report on stdout and its prompt on stderr).
TEST_F(FlexureStoredText, AMegabyteInAListOrANumbersPlaceIsNamedByItsStart) {
    const struct {
        const char* key;
        int code;
        std::string told;
    } cases[] = {
        {"CStlcnFlexNormalParam//strConcreteGrade", 4, u8"混凝土等级：存储的值“" + std::string(40, 'K') + u8"…（共1048576字节）”不可用"},
        {"CStlcnFlexNormalParam//dB", 3, "holds text " + std::string(75, 'K') + u8"… (1048581 characters), not double"},
    };
    ASSERT_EQ(Run(Example("zhjmjs.txt")), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, StoredValue::FromText(std::string(1 << 20, 'K')));
        EXPECT_EQ(Run(""), c.code);
        EXPECT_NE(Read("stderr").find(c.told), std::string::npos) << Read("stderr").substr(0, 2000);
        EXPECT_LT(Read("stdout").size() + Read("stderr").size(), 10000u);
    }
}

}  // namespace
