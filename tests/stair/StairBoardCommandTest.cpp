// "C:BSHLTJS" run by the host program: on its default input, and under a script that sets the type,
// the geometry, a load and the grades; both reports and the schematic are written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "CommandRun.h"
#include "StairCommand.h"

namespace {
namespace fs = std::filesystem;

class StairBoardCommand : public StairCommand {
protected:
    StairBoardCommand() : StairCommand("C:BSHLTJS") {}
};

TEST_F(StairBoardCommand, DefaultInputWritesBothReportsWithTheSchematic) {
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    for (const char* name : {"out/bshltjs-full.rtf", "out/bshltjs-short.rtf", "out/bshltjs-short.txt", "out/bshltjs-full-1.png"})
        EXPECT_GT(fs::file_size(m_dir / name), 0u) << name;
    const std::string full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"计算跨度：L0 = L1＋(b1＋b2)/2 = 2.000＋(0.200＋0.200)/2 = 2.200 m"), std::string::npos);
    EXPECT_NE(full.find(u8"采用方案：d10@100"), std::string::npos);
    EXPECT_NE(full.find(u8"满足规范要求!"), std::string::npos);
}

// Type C, L1 2800 with a lower landing of 600, q 3.5, C30 and HRB335: L0 = 2.8 + 0.6 + 0.2 = 3.6 m.
TEST_F(StairBoardCommand, ScriptGivesThatStairsReports) {
    ASSERT_EQ(Run("row 663 2\nset 460 2800\nset 470 600\nset 462 3.5\nchoose 457 C30\nchoose 466 HRB335\nclick 553\n"), 0)
        << Read("stderr");
    const std::string full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"计算跨度：L0 = L1＋L2＋(b1＋b2)/2 = 2.800＋0.600＋(0.200＋0.200)/2 = 3.600 m"), std::string::npos);
    EXPECT_NE(full.find(u8"可变荷载：q = 3.50kN/m"), std::string::npos);
    EXPECT_NE(full.find(u8"混凝土强度等级: C30"), std::string::npos);
    EXPECT_NE(full.find(u8"下平台宽: L2 = 600 mm"), std::string::npos);
    EXPECT_NE(full.find(u8"4.5号钢筋计算结果"), std::string::npos);
    EXPECT_NE(full.find(u8"采用方案：D"), std::string::npos);
    EXPECT_NE(Read("out/bshltjs-short.txt").find(u8"L2 = 600.00 mm"), std::string::npos);
    EXPECT_GT(fs::file_size(m_dir / "out/bshltjs-full-1.png"), 0u);
}

// The example's flight (L0 3.00 m, t 130, as 25, C30, d10@100) with HPB235 bars called 带肋钢筋: the
// report names them plain as the crack width takes them. By hand, Mk = (8.827 + 2.0)·3.0²/8 = 12.180
// kN·m, As 785.4, σsk = 12.180e6/(0.87·105·785.4) = 169.77, ρte = 785.4/65000 = 0.01208, ψ = 1.1 -
// 0.65·2.01/(0.01208·169.77) = 0.463, deq = 10/0.7 = 14.29, c 20: ω = 2.1·0.463·169.77/2.1e5·(1.9·20 +
// 0.08·14.29/0.01208) = 0.1042 mm. HRB335 bars are ribbed, called so or not.
TEST_F(StairBoardCommand, PlainGradeIsReportedPlainWhateverThePageSays) {
    const std::string flight = u8"set 510 AT-1\nchoose 457 C30\nset 314 20\nset 288 25\nchoose 229 带肋钢筋\nset 461 11\n"
                               "set 460 2800\nset 458 1650\nset 467 130\nset 455 200\nset 456 200\nset 462 2.0\n"
                               "set 465 1.7\n";
    ASSERT_EQ(Run(flight + "choose 466 HPB235\nclick 553\n"), 0) << Read("stderr");
    std::string full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"受拉区纵向钢筋类别：光面钢筋（按HPB235取，非所选带肋钢筋）"), std::string::npos) << full;
    EXPECT_NE(full.find("/(10*0.7*10)\n\t\t  = 14.29"), std::string::npos);
    EXPECT_NE(full.find(u8"= 0.1042 mm"), std::string::npos);
    ASSERT_EQ(Run(flight + "choose 466 HRB335\nclick 553\n"), 0) << Read("stderr");
    full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"受拉区纵向钢筋类别：带肋钢筋\n"), std::string::npos);
    EXPECT_NE(full.find(u8"带肋钢筋,所以取值Vi=1.0"), std::string::npos);
    // HRB335 on a page that says 光面钢筋 is ribbed all the same, and the report says so.
    ASSERT_EQ(Run(flight + u8"choose 466 HRB335\nchoose 229 光面钢筋\nclick 553\n"), 0) << Read("stderr");
    full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"受拉区纵向钢筋类别：带肋钢筋（按HRB335取，非所选光面钢筋）"), std::string::npos) << full;
    EXPECT_NE(full.find(u8"带肋钢筋,所以取值Vi=1.0"), std::string::npos);
}

// A number outside what its box takes is refused when typed (exit 5), before anything is calculated,
// in words that state exactly that: the bars at the face (as 0), no live load, support bars of no
// area, a live load past 10000.
TEST_F(StairBoardCommand, TypedValueOutsideItsStatedRangeIsRefused) {
    const struct {
        const char *before, *line, *message;
    } kCases[] = {{"", "set 288 0", u8"as(mm)：输入的值“0”不可用，应为大于0且不大于10000的数。"},
                  {"", "set 462 0", u8"输入的值“0”不可用，应为大于0且不大于10000的数。"},
                  {"", "set 759 0", u8"输入的值“0”不可用，应为大于0且不大于1的数。"},
                  {"row 663 2\n", "set 470 0.5", u8"L2：输入的值“0.5”不可用，应为1与10000之间的数。"},
                  // The bounds themselves are taken: the words say so.
                  {"", "set 462 10000.001", u8"输入的值“10000.001”不可用，应为大于0且不大于10000的数。"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(std::string(c.before) + c.line + "\nclick 553\n"), 5);
        EXPECT_NE(Read("stderr").find(c.message), std::string::npos) << Read("stderr");
    }
}

// The limit fields and n take a typed value up to each bound of their range and tell one just past it
// as the focus leaves the box (exit 5), in the words of the box's rule, as the other boxes of the page
// do. On the defaults (t 100) a cover of 200 lies within its box but leaves no room for the bars.
TEST_F(StairBoardCommand, TypedValuesAtTheBoundsOfTheirBoxes) {
    ExpectEachTyped({
        {"314", "-0.01", 5, u8"保护层厚度c(mm)：输入的值“-0.01”不可用，应为0与200之间的数。"},
        {"314", "0", 0, NULL},
        {"314", "200", 4, u8"1.  梯板配筋未完成：钢筋保护层"},
        {"314", "200.01", 5, u8"保护层厚度c(mm)：输入的值“200.01”不可用，应为0与200之间的数。"},
        {"403", "0.99", 5, u8"永久荷载分项系数γG：输入的值“0.99”不可用，应为1与2之间的数。"},
        {"403", "1", 0, NULL},
        {"403", "2", 0, NULL},
        {"403", "2.01", 5, u8"永久荷载分项系数γG：输入的值“2.01”不可用，应为1与2之间的数。"},
        {"405", "0.99", 5, u8"可变荷载分项系数γQ：输入的值“0.99”不可用，应为1与2之间的数。"},
        {"405", "2", 0, NULL},
        {"405", "2.01", 5, u8"可变荷载分项系数γQ：输入的值“2.01”不可用，应为1与2之间的数。"},
        {"449", "0.009", 5, u8"准永久值系数ψq：输入的值“0.009”不可用，应为0.01与1之间的数。"},
        {"449", "0.01", 0, NULL},
        {"449", "1", 0, NULL},
        {"449", "1.01", 5, u8"准永久值系数ψq：输入的值“1.01”不可用，应为0.01与1之间的数。"},
        {"335", "0.009", 5, u8"裂缝限值(mm)：输入的值“0.009”不可用，应为0.01与0.4之间的数。"},
        {"335", "0.01", 0, NULL},
        {"335", "0.4", 0, NULL},
        {"335", "0.5", 5, u8"裂缝限值(mm)：输入的值“0.5”不可用，应为0.01与0.4之间的数。"},
        {"335", "abc", 5, u8"裂缝限值(mm)：输入的值“abc”不可用，应为0.01与0.4之间的数。"},
        {"349", "199.99", 5, u8"当Lo<7m时,挠度限值为： Lo/：输入的值“199.99”不可用，应为200与1000之间的数。"},
        {"349", "200", 0, NULL},
        {"349", "1000", 0, NULL},
        {"349", "1000.01", 5, u8"当Lo<7m时,挠度限值为： Lo/：输入的值“1000.01”不可用，应为200与1000之间的数。"},
        {"350", "249.99", 5, u8"挠度限值为： Lo/：输入的值“249.99”不可用，应为250与1000之间的数。"},
        {"350", "250", 0, NULL},
        {"351", "299.99", 5, u8"挠度限值为： Lo/：输入的值“299.99”不可用，应为300与1000之间的数。"},
        {"351", "1000", 0, NULL},
        {"461", "1", 5, u8"n：输入的值“1”不可用，应为2与10000之间的整数。"},
        {"461", "2", 0, NULL},
        {"461", "2.5", 5, u8"n：输入的值“2.5”不可用，应为2与10000之间的整数。"},
        {"461", "10001", 5, u8"n：输入的值“10001”不可用，应为2与10000之间的整数。"},
    });
}

// A flight whose As no HPB235 scheme reaches (20 mm at 70, 4488 mm²) is undesignable: t 300 (h0 275),
// q 300 on the default C20 flight gives Pn ≈ 433 kN/m, M ≈ 262 kN·m, ξ ≈ 0.47 below ξb 0.614 and As near
// 5900 mm². The run ends with exit 4 and says so; no report is written.
TEST_F(StairBoardCommand, FlightThatNoBarReachesIsUndesignable) {
    EXPECT_EQ(Run("set 467 300\nset 462 300\nclick 553\n"), 4);
    EXPECT_NE(Read("stderr").find(u8"梯板配筋未完成"), std::string::npos) << Read("stderr");
    EXPECT_FALSE(fs::exists(m_dir / "out/bshltjs-full.txt"));
}

// A stored value that no page would have taken is refused with its range before anything is
// calculated (exit 4): the reports of the run before stay, and so does the store.
TEST_F(StairBoardCommand, StoredValueOutsideItsRangeIsRefused) {
    ExpectEachRefused(
        {{"CVuskParam//m_dRg", std::nan(""), u8"永久荷载分项系数γG：存储的值“nan”不可用，应为1与2之间的数。"},
         {"CVuskParam//m_dWq", 1.5, u8"准永久值系数ψq：存储的值“1.5”不可用，应为0.01与1之间的数。"},
         {"CVuskParam//m_dC", 1e308, u8"保护层厚度c(mm)：存储的值“1e+308”不可用，应为0与200之间的数。"},
         {"CVuskParam//m_dFlexibilityLim2", HUGE_VAL, u8"当7m≤Lo≤9m时,挠度限值为： Lo/：存储的值“inf”不可用，应为250与1000之间的数。"},
         {"CVuskParam//M_AS", -25.0, u8"as(mm)：存储的值“-25”不可用，应为大于0且不大于10000的数。"},
         {"CVuskParam//M_N", qelt::host::StoredValue::FromInt(-1), u8"n：存储的值“-1”不可用，应为2与10000之间的整数。"},
         {"CVuskParam//M_PF", 1e308, u8"栏杆线荷(kN/m)：存储的值“1e+308”不可用，应为0与10000之间的数。"}},
        "out/bshltjs-full.txt");
}

// A refused value names its box on 基本参数 ("H=" as "H"), and a value typed there lifts the
// refusal: the run calculates. H and as take neither 0 nor less.
TEST_F(StairBoardCommand, ARefusedValueIsLiftedByTypingIntoTheBoxItNames) {
    const struct {
        const char *key, *refusal, *typed;
    } kCases[] = {{"CVuskParam//M_H", u8"1.  H：存储的值“0”不可用，应为大于0且不大于10000的数。", "set 458 1500"},
                  {"CVuskParam//M_AS", u8"1.  as(mm)：存储的值“0”不可用，应为大于0且不大于10000的数。", "set 288 25"}};
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromDouble(0));
        EXPECT_EQ(Run("click 553\n"), 4);
        EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
        EXPECT_EQ(Run(std::string(c.typed) + "\nclick 553\n"), 0) << Read("stderr");
    }
}

// A stored value out of range in the box after the one the person typed into: leaving the typed box
// puts the focus on it, and leaving that box again (for 计算) tests nothing it was not typed; the
// input check refuses the stored value (exit 4), the store untouched.
TEST_F(StairBoardCommand, StoredValueInTheNextBoxIsLeftToTheInputCheck) {
    const struct {
        const char *key, *typed, *message;
    } kCases[] = {{"CVuskParam//M_H", "set 460 2800", u8"H：存储的值“1e+30”不可用，应为大于0且不大于10000的数。"},
                  {"CVuskParam//M_T", "set 458 1650", u8"t：存储的值“1e+30”不可用"},
                  {"CVuskParam//M_AS", "set 314 20", u8"as(mm)：存储的值“1e+30”不可用"}};
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromDouble(1e30));
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(std::string(c.typed) + "\nclick 553\n"), 4) << Read("stderr");
        EXPECT_EQ(Read("stderr").find(": line "), std::string::npos) << Read("stderr");
        EXPECT_NE(Read("stderr").find(c.message), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored);
    }
}

// A stored stair kind, grade, bar kind or check state that the page does not offer is refused with
// the field, the value and the items, not calculated in the list's first grade.
TEST_F(StairBoardCommand, StoredChoiceOutsideItsListIsRefused) {
    using qelt::host::StoredValue;
    ExpectEachRefused(
        {{"CVuskParam//M_STRCONCRETE", StoredValue::FromText("C99"), u8"混凝土等级：存储的值“C99”不可用，应为列表中的一项：C15、"},
         {"CVuskParam//M_STRSTEEL", StoredValue::FromText("XYZ"), u8"钢筋等级：存储的值“XYZ”不可用，应为列表中的一项："},
         {"CVuskParam//M_STAIR_KIND", StoredValue::FromInt(9), u8"楼梯类型：存储的值“9”不可用，应为1与5之间的整数。"},
         {"CVuskParam//m_bIsCalRAL", StoredValue::FromInt(9), u8"是否计算挠度裂缝：存储的值“9”不可用，应为0（不选）或1（选中）。"}},
        "out/bshltjs-full.txt");
}

// The example's flight (examples/bshltjs.txt) with q 3.5 kN/m².
const char kExampleFlight[] = u8"set 510 AT-1\nchoose 457 C30\nchoose 466 HRB335\nset 314 20\nset 288 25\n"
                              u8"choose 229 带肋钢筋\nset 461 11\nset 460 2800\nset 458 1650\nset 467 130\nset 455 200\n"
                              u8"set 456 200\nset 462 3.5\nset 465 1.7\nset 403 1.2\nset 405 1.4\nset 449 0.5\n";

// A factor below GB 50009-2001's is asked about before the calculation; 是 stays (exit 4), 否 goes on
// and both reports name it. ψq 0.01 lets the flight's deflection pass, 14.463 ≤ 15.000 mm, where the
// code's least 0.3 (table 4.1.1) fails it, 15.156 > 15.000; γG and γQ 1.0 take As from 587.79 down to
// 542.46 mm². γQ 1.3 is the code's for q above 4 kN/m² (3.2.5) and asks nothing there.
TEST_F(StairBoardCommand, LoadFactorBelowTheCodeIsAskedAbout) {
    const struct {
        const char *factors, *warning, *fullNote, *result;
    } kCases[] = {
        {"set 449 0.01\n", u8"准永久值系数ψq=0.01小于GB 50009-2001表4.1.1规定的0.3。",
         u8"ψq = 0.01（小于GB 50009-2001表4.1.1规定的0.3）", u8"fmax=14.463mm≤f0=15.000mm，满足规范要求!"},
        {"set 403 1.0\nset 405 1.0\n", u8"恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。",
         u8"γQ = 1.00（小于GB 50009-2001第3.2.5条规定的1.4）", u8"计算面积As：542.46 mm"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.factors);
        EXPECT_EQ(Run(std::string(kExampleFlight) + c.factors + "click 553\nanswer yes\n"), 4);
        EXPECT_NE(Read("stderr").find(c.warning), std::string::npos) << Read("stderr");
        ASSERT_EQ(Run(std::string(kExampleFlight) + c.factors + "click 553\nanswer no\n"), 0) << Read("stderr");
        const std::string full = Read("out/bshltjs-full.txt");
        EXPECT_NE(full.find(c.fullNote), std::string::npos) << full;
        EXPECT_NE(full.find(c.result), std::string::npos) << full;
        EXPECT_NE(Read("out/bshltjs-short.txt").find(c.warning), std::string::npos);
    }
    // The code's own factors ask nothing and give the code's results.
    ASSERT_EQ(Run(std::string(kExampleFlight) + "set 449 0.3\nclick 553\n"), 0) << Read("stderr");
    std::string full = Read("out/bshltjs-full.txt");
    EXPECT_EQ(Read("stderr").find(u8"是否返回修改"), std::string::npos) << Read("stderr");
    EXPECT_NE(full.find(u8"fmax=15.156mm＞f0=15.000mm，不满足规范要求!"), std::string::npos) << full;
    EXPECT_EQ(full.find(u8"小于GB 50009-2001"), std::string::npos);
    ASSERT_EQ(Run(std::string(kExampleFlight) + "click 553\n"), 0) << Read("stderr");
    EXPECT_NE(Read("out/bshltjs-full.txt").find(u8"计算面积As：587.79 mm"), std::string::npos);
    // γQ 1.3: below the code's 1.4 for q 3.5, the code's own for q 4.5.
    EXPECT_EQ(Run(std::string(kExampleFlight) + "set 405 1.3\nclick 553\nanswer yes\n"), 4);
    EXPECT_NE(Read("stderr").find(u8"活载分项系数γQ=1.30小于GB 50009-2001第3.2.5条规定的1.4。"), std::string::npos);
    ASSERT_EQ(Run(std::string(kExampleFlight) + "set 462 4.5\nset 405 1.3\nclick 553\n"), 0) << Read("stderr");
    EXPECT_EQ(Read("out/bshltjs-full.txt").find(u8"小于GB 50009-2001"), std::string::npos);
}

// A factor's warning answered 否 never hides a refusal: the undesignable flight is refused with it.
TEST_F(StairBoardCommand, LoadFactorWarningNeverHidesARefusal) {
    EXPECT_EQ(Run("set 449 0.01\nset 467 300\nset 462 300\nclick 553\n"), 4);
    EXPECT_NE(Read("stderr").find(u8"梯板配筋未完成"), std::string::npos) << Read("stderr");
}

// Kind A calculated, then kind C with L2 800 typed, then kind E with L3 700: the typed 800 stays, L0 =
// L1 + L2 + L3 + (b1 + b2)/2 = 2.52 + 0.80 + 0.70 + 0.20 = 4.22 m and As 900.08 mm² (L2 500 gave 3.92 m
// and 769.66).
TEST_F(StairBoardCommand, TypedLandingStaysWhenTheKindChanges) {
    const std::string base = u8"choose 663 #0\nchoose 457 C30\nchoose 466 HRB400\nset 461 10\nset 460 2520\n"
                             u8"set 458 1500\nset 467 130\nset 455 200\nset 456 200\nset 462 3.5\nset 465 1.0\n";
    ASSERT_EQ(Run(base + "click 553\nchoose 663 #2\nset 470 800\nchoose 663 #4\nset 459 700\nread 470\nclick 553\n"), 0)
        << Read("stderr");
    EXPECT_NE(Read("stdout").find("470 800"), std::string::npos) << Read("stdout");
    const std::string full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"下平台宽: L2 = 800 mm"), std::string::npos) << full;
    EXPECT_NE(full.find(u8"= 4.220 m"), std::string::npos);
    EXPECT_NE(full.find(u8"计算面积As：900.08 mm"), std::string::npos);
}

// A stored kind A from before, its landings stored as 0, opens and runs as it did: L0 = 2.52 + 0.20 =
// 2.72 m, As 363.28 mm² (a landing the kind lacks is not read). Kind C then shows the stored 0 in its
// L2 box and is refused naming it; 1000 typed there gives L0 = 2.52 + 1.00 + 0.20 = 3.72 m, As
// 677.33 mm².
TEST_F(StairBoardCommand, LandingStoredAsZeroIsShownAndRefusedUntilALengthIsTyped) {
    ASSERT_EQ(Run(u8"choose 663 #0\nchoose 457 C30\nchoose 466 HRB400\nset 461 10\nset 460 2520\nset 458 1500\n"
                  u8"set 467 130\nset 455 200\nset 456 200\nset 462 3.5\nset 465 1.0\nclick 553\n"),
              0)
        << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CVuskParam//M_LR", qelt::host::StoredValue::FromDouble(0));
    PutStoredValue(m_dir / "store.db", "CVuskParam//M_LL", qelt::host::StoredValue::FromDouble(0));
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    std::string full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"= 2.720 m"), std::string::npos) << full;
    EXPECT_NE(full.find(u8"计算面积As：363.28 mm"), std::string::npos);
    EXPECT_NE(Read("out/bshltjs-short.txt").find("L2 = 0.00 mm\n    L3 = 0.00 mm"), std::string::npos);
    const std::string stored = Read("store.db");
    EXPECT_EQ(Run("choose 663 #2\nread 470\nclick 553\n"), 4) << Read("stderr");
    EXPECT_NE(Read("stdout").find("470 0"), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stderr").find(u8"L2：存储的值“0”不可用，应为1与10000之间的数。"), std::string::npos) << Read("stderr");
    EXPECT_TRUE(Read("store.db") == stored);
    ASSERT_EQ(Run("choose 663 #2\nset 470 1000\nclick 553\n"), 0) << Read("stderr");
    full = Read("out/bshltjs-full.txt");
    EXPECT_NE(full.find(u8"下平台宽: L2 = 1000 mm"), std::string::npos) << full;
    EXPECT_NE(full.find(u8"= 3.720 m"), std::string::npos);
    EXPECT_NE(full.find(u8"计算面积As：677.33 mm"), std::string::npos);
}

// One landing typed and calculated, then the kind with only the other one calculated: that kind's
// reports neither print nor calculate the landing it lacks (kind D, L3 700: L0 = 2.52 + 0.70 + 0.20 =
// 3.42 m, As 574.19 mm²; kind C, L2 800: 3.52 m, 607.66 mm²), and its disabled box keeps the typed
// length. Kind E then finds both, in the same run and from the store: L0 4.22 m, As 900.08 mm².
TEST_F(StairBoardCommand, TypedLandingStaysThroughAKindWithoutIt) {
    const std::string base = u8"choose 663 #0\nchoose 457 C30\nchoose 466 HRB400\nset 461 10\nset 460 2520\n"
                             u8"set 458 1500\nset 467 130\nset 455 200\nset 456 200\nset 462 3.5\nset 465 1.0\n";
    const struct {
        const char* steps;  // the first kind with its landing, then the other kind with its own
        const char* kept;   // the read of the first landing's box after the second calculation
        const char *landingRow, *missingRow, *span, *area, *shortLandings;
    } kCases[] = {
        {"choose 663 #2\nset 470 800\nclick 553\nchoose 663 #3\nset 459 700\nclick 553\nread 470\n", "470 800",
         u8"上平台宽: L3 = 700 mm\n", u8"下平台宽", u8"= 3.420 m", u8"计算面积As：574.19 mm",
         "L2 = 0.00 mm\n    L3 = 700.00 mm"},
        {"choose 663 #3\nset 459 700\nclick 553\nchoose 663 #2\nset 470 800\nclick 553\nread 459\n", "459 700",
         u8"下平台宽: L2 = 800 mm\n", u8"上平台宽", u8"= 3.520 m", u8"计算面积As：607.66 mm",
         "L2 = 800.00 mm\n    L3 = 0.00 mm"},
    };
    const std::string kindE = "choose 663 #4\nread 470\nread 459\nclick 553\n";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kept);
        fs::remove(m_dir / "store.db");
        ASSERT_EQ(Run(base + c.steps), 0) << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.kept), std::string::npos) << Read("stdout");
        const std::string full = Read("out/bshltjs-full.txt");
        EXPECT_NE(full.find(c.landingRow), std::string::npos) << full;
        EXPECT_EQ(full.find(c.missingRow), std::string::npos);
        EXPECT_NE(full.find(c.span), std::string::npos);
        EXPECT_NE(full.find(c.area), std::string::npos);
        EXPECT_NE(Read("out/bshltjs-short.txt").find(c.shortLandings), std::string::npos) << Read("out/bshltjs-short.txt");
        // The next run on the same store, and the same steps in one run.
        for (const std::string& script : {kindE, base + c.steps + kindE}) {
            if (script != kindE) fs::remove(m_dir / "store.db");
            ASSERT_EQ(Run(script), 0) << Read("stderr");
            EXPECT_NE(Read("stdout").find("470 800\n459 700\n"), std::string::npos) << Read("stdout");
            const std::string fullE = Read("out/bshltjs-full.txt");
            EXPECT_NE(fullE.find(u8"下平台宽: L2 = 800 mm\t\t\t\t上平台宽: L3 = 700 mm"), std::string::npos) << fullE;
            EXPECT_NE(fullE.find(u8"= 4.220 m"), std::string::npos);
            EXPECT_NE(fullE.find(u8"计算面积As：900.08 mm"), std::string::npos);
        }
    }
}

}  // namespace
