// "C:JXBJS" run by the host program: on its default input, and under a script that sets the edges,
// spans, thickness, loads and grades; both reports and the schematic are written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "CommandRun.h"
#include "OddStore.h"

namespace {
namespace fs = std::filesystem;

class RectBoardCommand : public CommandRun {
protected:
    RectBoardCommand() : CommandRun("C:JXBJS") {}
};

// The default slab: fixed all round, 6000 × 4200, h 100; Mx = (0.0113 + 0.2·0.0321)·14·4.2² = 4.376.
// The text files show the report markup as it prints (m$2$ as m and a superscript two, written as its UTF-8 bytes here).
TEST_F(RectBoardCommand, DefaultInputWritesBothReportsWithTheSchematic) {
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    for (const char* name : {"out/jxbjs-full.rtf", "out/jxbjs-short.rtf", "out/jxbjs-short.txt", "out/jxbjs-full-1.png"})
        EXPECT_GT(fs::file_size(m_dir / name), 0u) << name;
    const std::string full = Read("out/jxbjs-full.txt");
    EXPECT_NE(full.find(u8"边界条件(上端/下端/左端/右端):固定/固定/固定/固定"), std::string::npos);
    EXPECT_NE(full.find(u8"= 4.376 kN*m"), std::string::npos);
    EXPECT_NE(full.find(u8"八、裂缝宽度验算"), std::string::npos);
    EXPECT_NE(Read("out/jxbjs-short.txt").find(u8"弯矩          4.376           8.486"), std::string::npos);
}

// Top and bottom simply supported, left and right fixed, 4500 × 5000, h 120, gk 6.5, qk 2.5, C30 and
// HRB335 ribbed, ρmin 0.25 %: q = 1.2·6.5 + 1.4·2.5 = 11.3 kN/m², Lo = 4500, ho = 100.
TEST_F(RectBoardCommand, ScriptGivesThatSlabsReports) {
    ASSERT_EQ(Run(u8"choose 745 简支\nchoose 159 简支\nset 372 4500\nset 373 5000\nset 440 120\nset 392 6.5\n"
                  u8"set 393 2.5\nchoose 319 C30\nchoose 231 HRB335\nchoose 357 带肋钢筋\nset 193 0.25\nclick 553\n"),
              0)
        << Read("stderr");
    const std::string full = Read("out/jxbjs-full.txt");
    EXPECT_NE(full.find(u8"计算跨度: Lx = 4500 mm; Ly = 5000 mm"), std::string::npos);
    EXPECT_NE(full.find(u8"板厚: h = 120 mm"), std::string::npos);
    EXPECT_NE(full.find(u8"边界条件(上端/下端/左端/右端):简支/简支/固定/固定"), std::string::npos);
    EXPECT_NE(full.find(u8"混凝土等级:  C30  fc=14.3N/mm" "\xC2\xB2"), std::string::npos);
    EXPECT_NE(full.find(u8"ho = h-as=120-20=100 mm"), std::string::npos);
    // Mx = (0.0319 + 0.2·0.0133)·11.3·4.5² = 7.908 kN·m from the table row lx/ly = 0.90.
    EXPECT_NE(full.find(u8"= (0.0319+0.0133*0.200)*(1.200*6.500+1.400*2.500)*4.5" "\xC2\xB2" "\n          = 7.908 kN*m"),
              std::string::npos);
    EXPECT_NE(full.find(u8"带肋钢筋,所以取值vi=1.0"), std::string::npos);
    const std::string brief = Read("out/jxbjs-short.txt");
    EXPECT_NE(brief.find(u8"简支/简支/固定/固定"), std::string::npos);
    EXPECT_NE(brief.find(u8"ｑgk = 6.500kN/m" "\xC2\xB2"), std::string::npos);
    EXPECT_GT(fs::file_size(m_dir / "out/jxbjs-full-1.png"), 0u);
}

// γG and γQ of 1.0 on the default slab with qk 5 (gk 7): below GB 50009-2001 3.2.5's 1.2 and 1.3 (an
// industrial floor above 4 kN/m²). The warning is asked once before the calculation: "否" goes on
// with the typed factors, q = max(7 + 5, 1.35·7 + 0.7·1.0·5) = 12.950 kN/m² (15.400 at the code's),
// and both reports say the factors are below the code's; "是" goes back and nothing is calculated.
TEST_F(RectBoardCommand, LoadFactorsBelowTheCodeAreAskedAboutAndNamed) {
    const std::string script = u8"set 403 1.0\nset 405 1.0\nset 393 5\nclick 553\n";
    ASSERT_EQ(Run(script + "answer no\n"), 0) << Read("stderr");
    const std::string stderrText = Read("stderr");
    EXPECT_NE(stderrText.find(u8"1.  恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find(u8"2.  活载分项系数γQ=1.00小于GB 50009-2001第3.2.5条规定的1.3(活荷载标准值大于4kN/㎡的工业房屋楼面)。"),
              std::string::npos);
    const std::string full = Read("out/jxbjs-full.txt");
    EXPECT_NE(full.find(u8"永久荷载分项系数: γG = 1.000（小于GB 50009-2001第3.2.5条规定的1.2）"), std::string::npos) << full;
    EXPECT_NE(full.find(u8"可变荷载分项系数: γQ = 1.000（小于GB 50009-2001第3.2.5条规定的1.3"), std::string::npos);
    EXPECT_NE(full.find(u8"= 12.950kN/m"), std::string::npos);
    const std::string brief = Read("out/jxbjs-short.txt");
    EXPECT_NE(brief.find(u8"   γG = 1.000（小于GB 50009-2001第3.2.5条规定的1.2）"), std::string::npos) << brief;
    EXPECT_NE(brief.find(u8"   γQ = 1.000（小于GB 50009-2001第3.2.5条规定的1.3"), std::string::npos);

    EXPECT_NE(Run(script + "answer yes\n"), 0);
    EXPECT_NE(Read("stderr").find("nothing was calculated"), std::string::npos) << Read("stderr");
}

// A one-way limit typed below 2 is taken as 2 (GB 50010-2002 10.1.2), and the engineer is told so
// before the calculation, once: the default slab, 6000 × 4200 (1.429 > 1.4), is still designed two-way.
TEST_F(RectBoardCommand, OneWayLimitBelowTwoIsNamed) {
    const std::string script = u8"tab 计算参数\nset 367 1.4\ntab 基本参数\nanswer no\nclick 553\n";
    ASSERT_EQ(Run(script + u8"tab 计算书\n"), 0) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"单向板和双向板的长短边比界限值1.40小于2"), std::string::npos) << Read("stderr");
    const std::string full = Read("out/jxbjs-full.txt");
    EXPECT_NE(full.find(u8"(lx/ly=6000/4200=1.429≤2.000 所以按双向板计算)"), std::string::npos) << full;
    // The stored 1.4 is asked about as well; "是" goes back and nothing is calculated.
    EXPECT_NE(Run("click 553\nanswer yes\n"), 0);
    EXPECT_NE(Read("stderr").find(u8"单向板和双向板的长短边比界限值1.40小于2"), std::string::npos) << Read("stderr");
    EXPECT_NE(Read("stderr").find("nothing was calculated"), std::string::npos) << Read("stderr");
    // Typed and calculated on its own page, the value is asked about just the same (the stored 1.4 is
    // asked about on leaving the input page).
    EXPECT_NE(Run(u8"tab 计算参数\nanswer no\nset 367 1.5\nclick 553\nanswer yes\n"), 0);
    EXPECT_NE(Read("stderr").find(u8"单向板和双向板的长短边比界限值1.50小于2"), std::string::npos) << Read("stderr");
    EXPECT_NE(Read("stderr").find("nothing was calculated"), std::string::npos) << Read("stderr");
    ASSERT_EQ(Run(u8"tab 计算参数\nanswer no\nset 367 1.5\nclick 553\nanswer no\n"), 0) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"单向板和双向板的长短边比界限值1.50小于2"), std::string::npos) << Read("stderr");
}

class RectBoardStore : public OddStoreCommand {
protected:
    RectBoardStore() : OddStoreCommand("C:JXBJS") {}
};

// A stored grade the lists do not offer is refused, not calculated in the lists' first grade.
TEST_F(RectBoardStore, StoredGradeOutsideItsListIsRefused) {
    ExpectEachRefused({{"CRectBoardParam//Concrete", qelt::host::StoredValue::FromText("C99"),
                        u8"混凝土等级：存储的值“C99”不可用，应为列表中的一项：C15、"}},
                      "out/jxbjs-full.txt");
}

// A stored value refused by the input check names its box on the page that shows it: μ of an
// elastic slab on 基本参数 (β, which that slab neither shows nor reads, is not tested), a factor's
// box on 计算参数 by the check box beside it while that is checked (unchecked, nothing reads the
// factor). The store stays byte for byte.
TEST_F(RectBoardStore, StoredValueIsNamedByItsBox) {
    using qelt::host::StoredValue;
    const struct {
        const char *key, *script;
        StoredValue value;
        int exit;
        const char* message;
        const char* checked = nullptr;  // a check box stored as checked
    } kCases[] = {
        {"CRectBoardParam//BS", "", StoredValue::FromDouble(-0.2), 4, u8"1.  泊松比μ：存储的值“-0.2”不可用，应为0与0.3之间的数。"},
        {"CRectBoardParam//dB", "", StoredValue::FromDouble(-0.2), 0, ""},
        {"CRectBoardParam//MagnifyValue1", u8"tab 计算参数\n", StoredValue::FromDouble(HUGE_VAL), 4,
         u8"1.  底板钢筋放大系数：存储的值“inf”不可用", "CRectBoardParam//Magnify1"},
        {"CRectBoardParam//MagnifyValue1", u8"tab 计算参数\n", StoredValue::FromDouble(1e30), 0, ""},
        {"CRectBoardParam//MagnifyValue2", u8"tab 计算参数\n", StoredValue::FromDouble(std::nan("")), 4,
         u8"1.  支座钢筋放大系数：存储的值“nan”不可用，应为1与5之间的数。", "CRectBoardParam//Magnify2"},
        {"CRectBoardParam//nThickLim", "", StoredValue::FromInt(-5), 0, ""},
        {"CRectBoardParam//CrackWidth", u8"tab 计算参数\n", StoredValue::FromDouble(std::nan("")), 4,
         u8"1.  裂缝限值(mm)：存储的值“nan”不可用，应为0.01与0.4之间的数。"},
    };
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        if (c.checked) PutStoredValue(m_dir / "store.db", c.checked, StoredValue::FromInt(1));
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(std::string(c.script) + "click 553\n"), c.exit) << Read("stderr");
        if (c.exit == 0) continue;
        EXPECT_NE(Read("stderr").find(c.message), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored);
    }
}

// μ and β, and a factor behind its check box, are judged by the kind and the check box as they stand
// when the run calculates, not as stored: a value that the slab chosen in the run does not read is
// kept as stored and refuses nothing, whatever it holds (nan among them); one that it reads is
// refused with its rule's range until it is typed.
TEST_F(RectBoardStore, AValueIsJudgedByTheSettingChosenInTheRun) {
    using qelt::host::StoredValue;
    const double kInf = HUGE_VAL, kNan = std::nan("");
    const struct {
        const char* key;
        double value;
        int kind, checked;  // stored: 0 elastic, 1 plastic; the factor's check box
        const char* script;
        int exit;
        const char* message;  // refused: the input check's line; taken: "" (the value stays stored)
    } kCases[] = {
        {"CRectBoardParam//BS", kInf, 0, 0, u8"choose 160 塑性板\nset 313 1.8\n", 0, ""},
        {"CRectBoardParam//BS", kNan, 0, 0, u8"choose 160 塑性板\n", 0, ""},
        {"CRectBoardParam//dB", kInf, 0, 0, u8"choose 160 塑性板\n", 4, u8"1.  塑性板β：存储的值“inf”不可用，应为1.2与2之间的数。"},
        {"CRectBoardParam//dB", kInf, 1, 0, u8"choose 160 弹性板\n", 0, ""},
        {"CRectBoardParam//BS", kInf, 1, 0, u8"choose 160 弹性板\n", 4, u8"1.  泊松比μ：存储的值“inf”不可用，应为0与0.3之间的数。"},
        {"CRectBoardParam//MagnifyValue1", kNan, 0, 0, u8"tab 计算参数\n", 0, ""},
        {"CRectBoardParam//MagnifyValue1", kNan, 0, 0, u8"tab 计算参数\ncheck 129 on\n", 4,
         u8"1.  底板钢筋放大系数：存储的值“nan”不可用，应为1与5之间的数。"},
        {"CRectBoardParam//MagnifyValue1", kInf, 0, 1, u8"tab 计算参数\ncheck 129 off\n", 0, ""},
    };
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.script);
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, StoredValue::FromDouble(c.value));
        PutStoredValue(m_dir / "store.db", "CRectBoardParam//BoardKind", StoredValue::FromInt(c.kind));
        PutStoredValue(m_dir / "store.db", "CRectBoardParam//Magnify1", StoredValue::FromInt(c.checked));
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(std::string(c.script) + "click 553\n"), c.exit) << Read("stderr");
        if (c.exit != 0) {
            EXPECT_NE(Read("stderr").find(c.message), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == stored);
            continue;
        }
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const std::optional<double> kept = qelt::host::ReadStoredDouble(qelt::host::StoreSpace::Parameters, c.key);
        qelt::host::CloseStore();
        ASSERT_TRUE(kept.has_value());
        EXPECT_TRUE(std::isnan(c.value) ? std::isnan(*kept) : *kept == c.value) << *kept;
    }
}

}  // namespace
