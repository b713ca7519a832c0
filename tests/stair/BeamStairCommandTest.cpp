// "C:LSHLTJS" run by the host program: on its default input, and under a script that sets the shape,
// the restraint, the geometry and the loads; both reports and the picture are written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "CommandRun.h"
#include "StairCommand.h"

namespace {
namespace fs = std::filesystem;

class BeamStairCommand : public StairCommand {
protected:
    BeamStairCommand() : StairCommand("C:LSHLTJS") {}
    bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
};

// The defaults of shape A: the span 3300 mm of 12 steps of 300 mm, the stair beam's 4d10.
TEST_F(BeamStairCommand, DefaultInputWritesBothReportsWithThePicture) {
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    for (const char* name : {"out/lshltjs-full.rtf", "out/lshltjs-short.rtf", "out/lshltjs-short.txt", "out/lshltjs-full-1.png"})
        EXPECT_GT(fs::file_size(m_dir / name), 0u) << name;
    const std::string full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"梯段净跨： Ln = L1 = 3300 mm"));
    EXPECT_TRUE(Has(full, u8"采用方案：4d10"));
    EXPECT_TRUE(Has(full, u8"九、裂缝宽度验算"));
    EXPECT_TRUE(Has(Read("out/lshltjs-short.txt"), u8"L1=3300mm"));
}

// Shape D fixed at both ends, platforms 800 and 900, 10 steps, q 3.5: L0 = 2700 + 800 + 900 = 4400 mm.
TEST_F(BeamStairCommand, ScriptGivesThatStairsReports) {
    ASSERT_EQ(Run(u8"row 680 3\nset 763 10\nset 234 800\nset 236 900\nchoose 242 两端固定\nset 765 3.5\nclick 553\n"), 0)
        << Read("stderr");
    const std::string full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"楼梯类型： 梁式楼梯（ __╱￣ 型）\t\t支座条件： 两端固定"));
    EXPECT_TRUE(Has(full, u8"Ln = L1＋L2＋L3 = 2700＋800＋900 = 4400 mm"));
    EXPECT_TRUE(Has(full, u8"可变荷载：q = 3.50kN/m"));
    EXPECT_TRUE(Has(full, u8"M左 = -"));
    EXPECT_TRUE(Has(full, u8"M右 = -"));
    EXPECT_TRUE(Has(full, u8"6．纵筋⑥/⑦计算结果"));
    const std::string brief = Read("out/lshltjs-short.txt");
    EXPECT_TRUE(Has(brief, u8"L2=800mm"));
    EXPECT_TRUE(Has(brief, u8"4．钢筋④计算结果"));
    EXPECT_GT(fs::file_size(m_dir / "out/lshltjs-full-1.png"), 0u);
}

// The example's flight (12 steps of 280, L1 3080, simply supported): one platform typed and calculated,
// then the shape with only the other one calculated: that shape's reports neither print nor carry the
// platform it lacks, and its disabled box keeps the typed length. Shape D then finds both, in the same
// run and from the store. By a statics model of our own, the stair beam under Pl 14.55 kN/m over the
// flight and Pl' 11.12 kN/m over the platforms: shape B, L3 500: Ln 3580, Mmax 23.09 kN·m; shape C, L2
// 800: 3880, 26.83; shape D with both: 4380, 34.12 (L3 500) and 4780, 40.30 (L3 900).
TEST_F(BeamStairCommand, TypedPlatformStaysThroughAShapeWithoutIt) {
    const std::string stair = u8"set 510 LT-2\nchoose 242 两端简支\nset 417 280\nset 776 165\nset 763 12\nset 546 50\n"
                              u8"set 419 200\nset 778 600\nset 421 200\nset 780 600\nset 299 200\nset 782 350\n"
                              u8"set 232 1800\nset 765 3.5\nset 764 1.7\nchoose 228 C30\nchoose 109 HRB335\n";
    const struct {
        const char* steps;  // the first shape with its platform, then the other shape with its own
        const char* kept;   // the read of the first platform's box after the second calculation
        const char *platformRow, *missingRow, *span, *moment, *shortPlatforms;
        const char *kept2, *kept3, *spanD, *momentD;
    } kCases[] = {
        {"choose 680 #2\nset 234 800\nclick 553\nchoose 680 #1\nclick 553\nread 234\n", "234 800",
         u8"下平台长度： L3 = 500 mm", u8"上平台长度", u8"L1＋L3 = 3080＋500 = 3580 mm", u8"Mmax =  23.09 kN·m",
         "L2=0mm\n\t\tL3=500mm", "234 800", "236 500", u8"3080＋800＋500 = 4380 mm", u8"Mmax =  34.12 kN·m"},
        {"choose 680 #1\nset 236 900\nclick 553\nchoose 680 #2\nset 234 800\nclick 553\nread 236\n", "236 900",
         u8"上平台长度： L2 = 800 mm", u8"下平台长度", u8"L1＋L2 = 3080＋800 = 3880 mm", u8"Mmax =  26.83 kN·m",
         "L2=800mm\n\t\tL3=0mm", "234 800", "236 900", u8"3080＋800＋900 = 4780 mm", u8"Mmax =  40.30 kN·m"},
    };
    const std::string shapeD = "choose 680 #3\nread 234\nread 236\nclick 553\n";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kept);
        fs::remove(m_dir / "store.db");
        ASSERT_EQ(Run(stair + c.steps), 0) << Read("stderr");
        EXPECT_TRUE(Has(Read("stdout"), c.kept)) << Read("stdout");
        const std::string full = Read("out/lshltjs-full.txt");
        EXPECT_TRUE(Has(full, c.platformRow)) << full;
        EXPECT_FALSE(Has(full, c.missingRow));
        EXPECT_TRUE(Has(full, c.span));
        EXPECT_TRUE(Has(full, c.moment));
        EXPECT_TRUE(Has(Read("out/lshltjs-short.txt"), c.shortPlatforms)) << Read("out/lshltjs-short.txt");
        // The next run on the same store, and the same steps in one run.
        for (const std::string& script : {shapeD, stair + c.steps + shapeD}) {
            if (script != shapeD) fs::remove(m_dir / "store.db");
            ASSERT_EQ(Run(script), 0) << Read("stderr");
            EXPECT_TRUE(Has(Read("stdout"), c.kept2)) << Read("stdout");
            EXPECT_TRUE(Has(Read("stdout"), c.kept3)) << Read("stdout");
            const std::string fullD = Read("out/lshltjs-full.txt");
            EXPECT_TRUE(Has(fullD, c.spanD)) << fullD;
            EXPECT_TRUE(Has(fullD, c.momentD));
        }
    }
}

// F1 pressed in a field of the drawing page: the host tells the help asked for, the page's context.
TEST_F(BeamStairCommand, HelpOfTheDrawingPageIsTold) {
    Run(u8"tab 绘图预览\nset 114 5\nkey VK_F1\n");
    EXPECT_TRUE(Has(Read("stderr"), "help \"Qelt\": 0x2001F\n")) << Read("stderr");
}

// The example's stair (L0 3.08 m, beam 200 × 350, as2 30, C30) with HPB235 beam bars called 带肋钢筋:
// the report names them plain as the crack width takes them. By hand, Qk = 11.60 kN/m, Mk =
// 11.60·3.08²/8 = 13.75 kN·m, As 4d10 = 314.2, σsk = 13.75e6/(0.87·320·314.2) = 157.2, ρte =
// 314.2/35000 = 0.0090 → 0.01, ψ = 1.1 - 0.65·2.01/(0.01·157.2) = 0.269, deq = 10/0.7 = 14.29, c = 30 -
// 10/2 = 25: ω = 2.1·0.269·157.2/2.1e5·(1.9·25 + 0.08·14.29/0.01) = 0.0684 mm. HRB335 is ribbed, called so
// or not.
TEST_F(BeamStairCommand, PlainGradeIsReportedPlainWhateverThePageSays) {
    const std::string stair = u8"set 510 LT-2\nchoose 242 两端简支\nset 417 280\nset 776 165\nset 763 12\nset 546 50\n"
                              u8"set 419 200\nset 778 600\nset 421 200\nset 780 600\nset 299 200\nset 782 350\n"
                              u8"set 232 1800\nset 765 3.5\nset 764 1.7\nchoose 228 C30\nchoose 229 带肋钢筋\n";
    ASSERT_EQ(Run(stair + "choose 109 HPB235\nclick 553\n"), 0) << Read("stderr");
    std::string full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"受拉区纵向钢筋类别：光面钢筋（按HPB235取，非所选带肋钢筋）")) << full;
    EXPECT_TRUE(Has(full, u8"deq = d/νi = 10/0.7 = 14.29 mm (光面钢筋)"));
    EXPECT_TRUE(Has(full, u8"= 0.0684 mm"));
    ASSERT_EQ(Run(stair + "choose 109 HRB335\nclick 553\n"), 0) << Read("stderr");
    EXPECT_TRUE(Has(Read("out/lshltjs-full.txt"), u8"受拉区纵向钢筋类别：带肋钢筋\n"));
    // HRB335 on a page that says 光面钢筋 is ribbed all the same (νi 1.0), and the report says so.
    ASSERT_EQ(Run(stair + u8"choose 109 HRB335\nchoose 229 光面钢筋\nclick 553\n"), 0) << Read("stderr");
    full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"受拉区纵向钢筋类别：带肋钢筋（按HRB335取，非所选光面钢筋）")) << full;
    EXPECT_TRUE(Has(full, u8"/1.0 = ")) << full;
    EXPECT_FALSE(Has(full, u8"/0.7 = ")) << full;
}

// A stored value that no page would have taken is refused with its range before anything is
// calculated (exit 4): the reports of the run before stay, and so does the store.
TEST_F(BeamStairCommand, StoredValueOutsideItsRangeIsRefused) {
    ExpectEachRefused(
        {{"CBeamStairParam//m_dRg", std::nan(""), u8"永久荷载分项系数：存储的值“nan”不可用，应为1与2之间的数。"},
         {"CBeamStairParam//as2", -HUGE_VAL, u8"as2：存储的值“-inf”不可用，应为0.01与200之间的数。"},
         {"CBeamStairParam//m_dCrackWidth", 0.5, u8"裂缝限值(mm)：存储的值“0.5”不可用，应为0.01与0.4之间的数。"},
         {"CBeamStairParam//m_dFlexibilityLim1", 150.0, u8"Lo<7m,挠度限值为： Lo/：存储的值“150”不可用，应为200与1000之间的数。"},
         {"CBeamStairParam//m_dC", 1e308, u8"c：存储的值“1e+308”不可用，应为5与50之间的数。"},
         {"CBeamStairParam//b", HUGE_VAL, u8"b：存储的值“inf”不可用，应为180与350之间的数。"},
         {"CBeamStairParam//b1", std::nan(""), u8"b1：存储的值“nan”不可用，应为不小于150且小于1000的数。"},
         {"CBeamStairParam//lv", HUGE_VAL, u8"可变荷载(kN/m*m)：存储的值“inf”不可用，应为0与10000之间的数。"},
         {"CBeamStairParam//nSteps", qelt::host::StoredValue::FromInt(98765), u8"n：存储的值“98765”不可用，应为3与100之间的整数。"},
         // The slab is named, not the cover that lies 10 mm inside it.
         {"CBeamStairParam//t", 10.0, u8"t：存储的值“10”不可用，应为40与1000之间的数。"}},
        "out/lshltjs-full.txt");
}

// A refused value names its box on 基本参数 by the label beside it ("b=" as "b", "c：" as "c"), and a
// value typed into that box lifts the refusal: the run calculates.
TEST_F(BeamStairCommand, ARefusedValueIsLiftedByTypingIntoTheBoxItNames) {
    const struct {
        const char *key, *refusal, *typed;
    } kCases[] = {{"CBeamStairParam//b", u8"1.  b：存储的值“inf”", "set 417 300"},
                  {"CBeamStairParam//w", u8"1.  W：存储的值“inf”", "set 232 1800"},
                  {"CBeamStairParam//b1", u8"1.  b1：存储的值“inf”", "set 419 200"},
                  {"CBeamStairParam//h1", u8"1.  h1：存储的值“inf”", "set 778 500"},
                  {"CBeamStairParam//t", u8"1.  t：存储的值“inf”", "set 546 40"},
                  {"CBeamStairParam//m_dC", u8"1.  c：存储的值“inf”", "set 314 20"}};
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromDouble(HUGE_VAL));
        EXPECT_EQ(Run("click 553\n"), 4);
        EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
        EXPECT_EQ(Run(std::string(c.typed) + "\nclick 553\n"), 0) << Read("stderr");
    }
}

// A value typed into a box of 基本参数 is taken up to each bound of the box's range and refused just past
// it by the input check (exit 4), naming that box with what it takes; the store is left as it was. On
// the defaults (t 40, h3 300) the cover takes 5 … t − 10 = 30 and t takes 40 … h3. A refused h3 or t
// bounds no other box: the box typed is named, never a sound stored one. as1 200 lies within its box
// but leaves the tread strip no lever arm, (150·cosα + 40)/2 − 200 < 1: the section is refused.
TEST_F(BeamStairCommand, TypedValuesAtTheBoundsOfTheirBoxes) {
    ExpectEachTyped({
        {"284", "0.009", 4, u8"as1：输入的值“0.009”不可用，应为0.01与200之间的数。"},
        {"284", "0.01", 0, NULL},
        {"284", "200", 4, u8"1.  截面无法计算"},
        {"284", "200.01", 4, u8"as1：输入的值“200.01”不可用，应为0.01与200之间的数。"},
        {"285", "0.009", 4, u8"as2：输入的值“0.009”不可用，应为0.01与200之间的数。"},
        {"285", "0.01", 0, NULL},
        {"285", "200", 0, NULL},
        {"285", "200.01", 4, u8"as2：输入的值“200.01”不可用，应为0.01与200之间的数。"},
        {"403", "0.99", 4, u8"永久荷载分项系数：输入的值“0.99”不可用，应为1与2之间的数。"},
        {"403", "1", 0, NULL},
        {"403", "2", 0, NULL},
        {"403", "2.01", 4, u8"永久荷载分项系数：输入的值“2.01”不可用，应为1与2之间的数。"},
        {"405", "0.99", 4, u8"可变荷载分项系数：输入的值“0.99”不可用，应为1与2之间的数。"},
        {"405", "2", 0, NULL},
        {"405", "2.01", 4, u8"可变荷载分项系数：输入的值“2.01”不可用，应为1与2之间的数。"},
        {"449", "0.009", 4, u8"准永久值系数：输入的值“0.009”不可用，应为0.01与1之间的数。"},
        {"449", "0.01", 0, NULL},
        {"449", "1", 0, NULL},
        {"449", "1.01", 4, u8"准永久值系数：输入的值“1.01”不可用，应为0.01与1之间的数。"},
        {"314", "4.99", 4, u8"c：输入的值“4.99”不可用，应为5与30之间的数。"},
        {"314", "5", 0, NULL},
        {"314", "30", 0, NULL},
        {"314", "30.01", 4, u8"c：输入的值“30.01”不可用，应为5与30之间的数。"},
        {"335", "0.009", 4, u8"裂缝限值(mm)：输入的值“0.009”不可用，应为0.01与0.4之间的数。"},
        {"335", "0.01", 0, NULL},
        {"335", "0.4", 0, NULL},
        {"335", "0.5", 4, u8"裂缝限值(mm)：输入的值“0.5”不可用，应为0.01与0.4之间的数。"},
        {"335", "abc", 4, u8"裂缝限值(mm)：输入的值“abc”不可用，应为0.01与0.4之间的数。"},
        {"349", "199.99", 4, u8"Lo<7m,挠度限值为： Lo/：输入的值“199.99”不可用，应为200与1000之间的数。"},
        {"349", "200", 0, NULL},
        {"349", "1e3", 0, NULL},
        {"349", "1000.01", 4, u8"Lo<7m,挠度限值为： Lo/：输入的值“1000.01”不可用，应为200与1000之间的数。"},
        {"350", "249.99", 4, u8"挠度限值为： Lo/：输入的值“249.99”不可用，应为250与1000之间的数。"},
        {"350", "250", 0, NULL},
        {"351", "299.99", 4, u8"挠度限值为： Lo/：输入的值“299.99”不可用，应为300与1000之间的数。"},
        {"351", "1000", 0, NULL},
        {"782", "-0.01", 4, u8"h3：输入的值“-0.01”不可用，应为0与1000之间的数。"},
        {"546", "0", 4, u8"t：输入的值“0”不可用，应为40与300之间的数。"},
        {"546", "abc", 4, u8"t：输入的值“abc”不可用，应为40与300之间的数。"},
        {"546", "300.01", 4, u8"t：输入的值“300.01”不可用，应为40与300之间的数。"},
        {"763", "2.5", 4, u8"n：输入的值“2.5”不可用，应为3与100之间的整数。"},
    });
}

// Shape A has no platform: its thickness h4, disabled, feeds nothing and is not tested.
TEST_F(BeamStairCommand, PlatformThicknessOfAShapeWithoutPlatformIsNotTested) {
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CBeamStairParam//h4", qelt::host::StoredValue::FromDouble(std::nan("")));
    EXPECT_EQ(Run(""), 0) << Read("stderr");
}

// A stored shape, support condition, grade or bar kind that the page does not offer is refused with
// the field, the value and the items, not designed for a shape or grade of another.
TEST_F(BeamStairCommand, StoredChoiceOutsideItsListIsRefused) {
    using qelt::host::StoredValue;
    ExpectEachRefused(
        {{"CBeamStairParam//nRestrictionType", StoredValue::FromInt(9), u8"约束：存储的值“9”不可用，应为列表中的一项：两端简支"},
         {"CBeamStairParam//nStairType", StoredValue::FromInt(9), u8"楼梯类型：存储的值“9”不可用，应为列表中的一项："},
         {"CBeamStairParam//strConcreteLevel", StoredValue::FromText("C99"), u8"砼等级：存储的值“C99”不可用，应为列表中的一项：C15、"},
         {"CBeamStairParam//strSteelLevel", StoredValue::FromText("XYZ"), u8"钢筋等级：存储的值“XYZ”不可用，应为列表中的一项："},
         {"CBeamStairParam//m_strSteelStypeVor", StoredValue::FromText("XYZ"), u8"受拉区纵向钢筋类别：存储的值“XYZ”不可用"}},
        "out/lshltjs-full.txt");
}

// Shape A, 16 steps 280 × 160, t 80, landing beams 200 × 400, stair beam 150 × 250, W 2400, q 9.0,
// qm 2.0, C25 (α1fc 11.9), HRB400 (αs,max 0.384), as 35, the deflection and crack box off. The landing
// beams are shallower than h3/cosα + h: a warning, whatever it is answered, never hides the refusal
// after it. Lower end fixed: αs = 62.12e6/(11.9·150·215²) = 0.753 > 0.384. Both ends pinned with t 40,
// stair beam 150 × 220, q 12, C20 (fc 9.6): V 70.2 kN > 0.25·9.6·150·190 = 68.4 kN (7.5.1).
const char kShallowLandingBeams[] = u8"choose 680 #0\nset 449 0.5\nset 776 160\nset 763 16\nset 778 400\nset 780 400\n"
                                    u8"set 299 150\nset 232 2400\nset 764 2.0\nchoose 109 HRB400\nchoose 229 带肋钢筋\n"
                                    u8"set 285 35\ncheck 148 off\n";

TEST_F(BeamStairCommand, DepthWarningNeverHidesARefusal) {
    const struct {
        const char *stair, *refusal;
    } kCases[] = {
        {u8"choose 242 上端简支下端固定\nset 417 280\nset 546 80\nset 782 250\nset 765 9.0\nchoose 228 C25\n",
         u8"右支座处超筋!"},
        {u8"choose 242 两端简支\nset 417 300\nset 546 40\nset 782 220\nset 765 12\nchoose 228 C20\n", u8"配箍计算超筋!"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(Run(std::string(kShallowLandingBeams) + c.stair + "click 553\n"), 4);
        EXPECT_TRUE(Has(Read("stderr"), c.refusal)) << Read("stderr");
        EXPECT_FALSE(Has(Read("stderr"), u8"是否返回修改"));
        EXPECT_FALSE(fs::exists(m_dir / "out/lshltjs-full.txt"));
    }
    // Deep enough landing beams and a section that holds: the warning alone, 是 stays, 否 goes on.
    const std::string held = std::string(kShallowLandingBeams) +
                             u8"choose 242 两端简支\nset 417 280\nset 546 80\nset 782 350\nset 765 3.5\nchoose 228 C30\nclick 553\n";
    EXPECT_EQ(Run(held + "answer yes\n"), 4);
    EXPECT_TRUE(Has(Read("stderr"), u8"h1>=h3/cos(a)+h")) << Read("stderr");
    ASSERT_EQ(Run(held + "answer no\n"), 0) << Read("stderr");
    // The pinned ends' top bars: 0.2 %·150·350 = 105.00 mm², two 12 mm bars.
    const std::string full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"钢筋②计算面积：As = 105.00 mm")) << full;
    EXPECT_TRUE(Has(full, u8"采用方案： 2f12"));
}

// The smallest bar of HRB400 (12 mm) in pairs where the need is below half their area: shape A, 14
// steps 280 × 160, t 60, stair beam 150 × 250, W 1800, q 3.5, qm 1.7, C30, as 35. Both ends fixed, ①
// needs 97.08 mm² and gets 2f12 = 2·π·12²/4 = 226.19 mm² (2·25 + 2·12 + 25 = 99 ≤ 150); both ends
// pinned, ② and ⑤ need 0.2 %·150·250 = 75.00 mm² and get 2f12 as well.
TEST_F(BeamStairCommand, PairOfTheSmallestBarWhereTheNeedIsSmall) {
    const std::string stair = u8"choose 680 #0\nset 417 280\nset 776 160\nset 763 14\nset 546 60\nset 299 150\n"
                              u8"set 782 250\nset 232 1800\nset 765 3.5\nset 764 1.7\nchoose 228 C30\nchoose 109 HRB400\n"
                              u8"choose 229 带肋钢筋\nset 285 35\n";
    ASSERT_EQ(Run(stair + u8"choose 242 两端固定\nclick 553\n"), 0) << Read("stderr");
    EXPECT_FALSE(Has(Read("stderr"), u8"钢筋1无配筋!")) << Read("stderr");
    std::string full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"As = 97.08 mm")) << full;
    EXPECT_TRUE(Has(full, u8"采用方案：2f12\n\t\t实配面积：Ag = 226mm")) << full;
    EXPECT_FALSE(Has(full, u8"0f0"));
    EXPECT_FALSE(Has(full, u8"实配面积小于计算面积"));
    const std::string brief = Read("out/lshltjs-short.txt");
    EXPECT_FALSE(Has(brief, u8"不满足")) << brief;
    ASSERT_EQ(Run(stair + u8"choose 242 两端简支\nclick 553\n"), 0) << Read("stderr");
    full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"As = 75.00 mm")) << full;
    EXPECT_FALSE(Has(full, u8"0f0")) << full;
}

// A factor below GB 50009-2001's is asked about; 是 stays, 否 goes on and both reports name it. γQ 1.3
// is below the code's 1.4 at q 3.5 and the code's own above 4 kN/m² (3.2.5). Asked or not, the
// refusal of an over-reinforced end still comes.
TEST_F(BeamStairCommand, LoadFactorBelowTheCodeIsAskedAbout) {
    std::string example;
    {
        std::ifstream file(QELT_EXAMPLES "/lshltjs.txt");
        example.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const std::string stair = example.substr(0, example.find("click 553"));
    ASSERT_FALSE(stair.empty());
    EXPECT_EQ(Run(stair + "set 449 0.2\nclick 553\nanswer yes\n"), 4);
    EXPECT_TRUE(Has(Read("stderr"), u8"准永久值系数ψq=0.20小于GB 50009-2001表4.1.1规定的0.3。")) << Read("stderr");
    ASSERT_EQ(Run(stair + "set 449 0.2\nset 405 1.3\nclick 553\nanswer no\n"), 0) << Read("stderr");
    EXPECT_TRUE(Has(Read("stderr"), u8"活载分项系数γQ=1.30小于GB 50009-2001第3.2.5条规定的1.4。"));
    const std::string full = Read("out/lshltjs-full.txt");
    EXPECT_TRUE(Has(full, u8"ψq = 0.20（小于GB 50009-2001表4.1.1规定的0.3）")) << full;
    EXPECT_TRUE(Has(full, u8"γQ = 1.30（小于GB 50009-2001第3.2.5条规定的1.4）"));
    EXPECT_TRUE(Has(full, u8"γG = 1.20\t"));
    const std::string brief = Read("out/lshltjs-short.txt");
    EXPECT_TRUE(Has(brief, u8"准永久值系数ψq=0.20小于GB 50009-2001表4.1.1规定的0.3。")) << brief;
    EXPECT_FALSE(Has(brief, u8"γG"));
    ASSERT_EQ(Run(stair + "set 449 0.5\nset 765 4.5\nset 405 1.3\nclick 553\n"), 0) << Read("stderr");
    EXPECT_FALSE(Has(Read("out/lshltjs-full.txt"), u8"小于GB 50009-2001"));
    EXPECT_EQ(Run(std::string(kShallowLandingBeams) + u8"set 449 0.2\nchoose 242 上端简支下端固定\nset 417 280\n"
                  u8"set 546 80\nset 782 250\nset 765 9.0\nchoose 228 C25\nclick 553\n"),
              4);
    EXPECT_TRUE(Has(Read("stderr"), u8"右支座处超筋!")) << Read("stderr");
}

// A tread over-reinforced with its bars where they lie is refused as the stair beam is: W 2999 between
// stair beams 300 × 700, C40, q 55 (the rectangle's αs 0.4269 > 0.42548 with d20@70 at as 30; by hand
// in the input check's test): exit code 4, the message, no report. At q 50 the strip needs 1167.50 mm²
// (M 16.6588 kN·m) and the rectangle at d20's as 30 more, αs 0.39145, ξ 0.53405, As = 19.1·300·86.18·
// 0.53405/210 = 1255.82, which d20@80 (1317.15) gives.
TEST_F(BeamStairCommand, TreadOverReinforcedWhereItsBarsLieIsRefused) {
    const std::string stair = u8"set 232 2999\nset 299 300\nset 782 700\nset 778 1000\nset 780 1000\nchoose 228 C40\n";
    EXPECT_EQ(Run(stair + u8"set 765 55\nclick 553\n"), 4);
    EXPECT_TRUE(Has(Read("stderr"), u8"楼梯板超筋!")) << Read("stderr");
    EXPECT_FALSE(fs::exists(m_dir / "out/lshltjs-full.txt"));
    ASSERT_EQ(Run(stair + u8"set 765 50\nclick 553\n"), 0) << Read("stderr");
    EXPECT_TRUE(Has(Read("out/lshltjs-full.txt"), u8"纵筋⑥/⑦计算面积：As = 1255.82 mm"))
        << Read("out/lshltjs-full.txt");
}

// A tread whose strip needs more than any bar gives (W 2999, t 60, C40, q 59: As 1507.69 mm² above
// d20@70's 1505.32; by hand in the calculation's test) is refused as such, never designed with no bars.
TEST_F(BeamStairCommand, TreadAreaBeyondEveryBarIsRefused) {
    EXPECT_EQ(Run(u8"set 232 2999\nset 546 60\nset 782 700\nset 778 1000\nset 780 1000\nchoose 228 C40\n"
                  u8"set 765 59\nclick 553\n"),
              4);
    EXPECT_TRUE(Has(Read("stderr"), u8"楼梯板无钢筋方案!")) << Read("stderr");
    EXPECT_FALSE(fs::exists(m_dir / "out/lshltjs-full.txt"));
}

}  // namespace
