// A stored value that its box would refuse typed, met on each way into a calculation that a command
// has: 计算 (绘图 for the anchor plate), the change to 计算书 and to 计算结果, 计算 after another box
// was typed (the focus passing the damaged box on its way), and for the continuous beam its rows
// clicked and 修改 or 插入 of a neighbouring span. Each command damages one value of each sort it
// stores (a number, a list's item or a flag, a count or an index, a value of another kind). Whatever
// the way, the run is refused naming the box or the record once (exit 4; a value of another kind or a
// count the page cannot read, exit 3), writes no report and leaves the store byte for byte, and no
// notice puts a bound in the box's place. A value typed into the box itself, the record's deletion, or
// 恢复默认 lifts it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "OddStore.h"

namespace {
namespace fs = std::filesystem;
using qelt::host::StoreSpace;
using qelt::host::StoredValue;

// One damaged value: the run's exit code and the line that refuses it.
struct Damage {
    Damage(const char* pszKey, double dValue, int nExit, const char* pszTold)
        : Damage(pszKey, StoredValue::FromDouble(dValue), nExit, pszTold) {}
    Damage(const char* pszKey, StoredValue storedValue, int nExit, const char* pszTold)
        : key(pszKey), value(std::move(storedValue)), exit(nExit), told(pszTold) {}
    const char* key;
    StoredValue value;
    int exit;
    const char* told;
};

// A command's example, the ways into its calculation (each script ends in one), its damages, the
// scripts that lift the first damage (each ends 0), and 恢复默认 followed by what the command then
// needs to calculate, with its exit code (nullptr: 恢复默认 keeps the command's values).
struct CommandWays {
    const char* command;
    const char* example;
    std::vector<std::string> ways;
    std::vector<Damage> damages;
    std::vector<std::string> lifts;
    const char* restore;
    int restoreExit;
    StoreSpace space;
};

void PrintTo(const CommandWays& ways, std::ostream* os) { *os << ways.command; }

const char* const kCalculate = "click 553\n";
const char* const kRestore = "click 117\nclick 553\n";

// The ways of a member page: 计算, the change to 计算书, and 计算 after a box was typed.
std::vector<std::string> MemberWays(const char* pszTypedBefore) {
    return {kCalculate, u8"tab 计算书\n", std::string(pszTypedBefore) + "\n" + kCalculate};
}

// The ways of a command with a 计算结果 page besides.
std::vector<std::string> ResultPageWays(const char* pszTypedBefore) {
    std::vector<std::string> ways = MemberWays(pszTypedBefore);
    ways.push_back(u8"tab 计算结果\n");
    return ways;
}

std::vector<std::string> ContinuousBeamWays() {
    std::vector<std::string> ways = ResultPageWays("set 427 6");
    ways.push_back(std::string("row 156 0\nrow 156 1\nrow 156 2\n") + kCalculate);  // every row clicked
    ways.push_back(std::string("row 156 0\nclick 594\n") + kCalculate);             // 修改 of span 1
    ways.push_back(std::string("row 156 2\nclick 593\n") + kCalculate);             // 插入 before span 3
    ways.push_back(std::string("row 156 1\nclick 594\n") + kCalculate);             // 修改 of span 2, nothing typed
    return ways;
}

std::string Lift(const char* pszTyped) { return std::string(pszTyped) + u8"\ntab 计算书\n"; }

const CommandWays kCommands[] = {
    {"C:XJMJS", "xjmjs.txt", MemberWays("set 586 40"),
     {{"CStlcnFlexObliqueParam//bIsAutoCalt", StoredValue::FromInt(-1), 4, u8"ρmin (%)：存储的值“-1”"},
      {"CStlcnFlexObliqueParam//bIsAutoCalt", StoredValue::FromInt(98765), 4, u8"ρmin (%)：存储的值“98765”"},
      {"CStlcnFlexObliqueParam//dPmin", std::nan(""), 4, u8"ρmin (%)：存储的值“nan”不可用，应为0与10之间的数。"},
      {"CStlcnFlexObliqueParam//strConcreteGrade", StoredValue::FromText("C99"), 4, u8"混凝土等级：存储的值“C99”不可用"},
      {"CStlcnFlexObliqueParam//dS", StoredValue::FromText("200"), 3, "\"CStlcnFlexObliqueParam//dS\" holds text 200"}},
     {Lift("set 282 0.25")}, kRestore, 0, StoreSpace::Parameters},
    {"C:ZHJMJS", "zhjmjs.txt", MemberWays("set 579 40"),
     {{"CStlcnFlexNormalParam//dPminPl", -HUGE_VAL, 4, u8"受拉纵筋ρmin (%)：存储的值“-inf”不可用，应为0与10之间的数。"},
      {"CStlcnFlexNormalParam//bIsAutoCalt", StoredValue::FromInt(2), 4, u8"受拉纵筋ρmin (%)：存储的值“2”"},
      {"CStlcnFlexNormalParam//dGo", std::nan(""), 4, u8"结构重要性系数γo：存储的值“nan”不可用，应为0.9与10之间的数。"},
      {"CStlcnFlexNormalParam//strMatchBarType", StoredValue::FromText("X"), 4,
       u8"配筋计算方式：存储的值“X”不可用，应为列表中的一项：单筋、双筋、双筋(已知受压钢筋)。"},
      {"CStlcnFlexNormalParam//strNumber", StoredValue::FromDouble(5), 3,
       "\"CStlcnFlexNormalParam//strNumber\" holds double 5, not text"}},
     {Lift("set 276 0.2")}, kRestore, 0, StoreSpace::Parameters},
    {"C:SHZHJM", "shzhjm.txt", MemberWays("set 572 5400"),
     {{"CStlcnDeepFlexNormalParam//dGo", std::nan(""), 4, u8"重要性系数γo：存储的值“nan”不可用，应为0.9与10之间的数。"},
      {"CStlcnDeepFlexNormalParam//bIsAutoCalt", StoredValue::FromInt(-1), 4, u8"ρmin (%)：存储的值“-1”"},
      {"CStlcnDeepFlexNormalParam//strGenType", StoredValue::FromText("X"), 4, u8"存储的值“X”不可用，应为列表中的一项：单跨简支梁、多跨连续梁。"}},
     {Lift("set 265 1.0")}, kRestore, 0, StoreSpace::Parameters},
    {"C:SHXJM", "shxjm.txt", MemberWays("set 577 200"),
     {{"CStlcnDeepFlexObliqueParam//dAs", std::nan(""), 4, u8"as (mm)：存储的值“nan”不可用，应为0.000001与1000之间的数。"},
      {"CStlcnDeepFlexObliqueParam//dAs", 0.0, 4, u8"as (mm)：存储的值“0”不可用，应为0.000001与1000之间的数。"},
      {"CStlcnDeepFlexObliqueParam//bIsAutoCaltSh", StoredValue::FromInt(2), 4, u8"水平分布钢筋ρmin,sh(%)：存储的值“2”"},
      {"CStlcnDeepFlexObliqueParam//strDeepCaltType", StoredValue::FromText("X"), 4, u8"：存储的值“X”不可用，应为列表中的一项：已知V、Asv求Ash、"}},
     {Lift("set 267 200")}, kRestore, 0, StoreSpace::Parameters},
    {"C:CHQJS", "chqjs.txt", MemberWays("set 511 450"),
     {{"CStlcnDiecuttingParam//dImportantCoefV", -987654.0, 4,
       u8"结构重要性系数γo：存储的值“-987654”不可用，应为0.9与10之间的数。"},
      {"CStlcnDiecuttingParam//strPillarForceType", StoredValue::FromText("X"), 4,
       u8"柱的受力类型：存储的值“X”不可用，应为列表中的一项：中柱、边柱、角柱。"}},
     {Lift("set 328 1.0")}, kRestore, 0, StoreSpace::Parameters},
    {"C:JBSHY", "jbshy.txt", MemberWays("set 525 8"),
     {{"CStlcnLocalPressParam//dPressForce", std::nan(""), 4, u8"局部压力设计值Fl(kN)：存储的值“nan”不可用，应为0.000001与10000之间的数。"},
      {"CStlcnLocalPressParam//bIsAutoCaltAln", StoredValue::FromInt(2), 4, u8"混凝土局部受压净面积Aln(mm^2)：存储的值“2”"},
      {"CStlcnLocalPressParam//dSteelCountToL1", -1.0, 4, u8"方格网沿L1方向的钢筋根数n1：存储的值“-1”不可用，应为0与100之间的整数。"}},
     {Lift("set 514 1500")}, kRestore, 0, StoreSpace::Parameters},
    {"C:WJNJS", "wjnjs.txt", MemberWays("set 517 25"),
     {{"CStlcnGeneralParam//dPtlmin", std::nan(""), 4, u8"ρtl,min (%)：存储的值“nan”不可用，应为0与10之间的数。"},
      {"CStlcnGeneralParam//bIsAutoCaltPtl", StoredValue::FromInt(2), 4, u8"ρtl,min (%)：存储的值“2”"},
      {"CStlcnGeneralParam//dHoopSteelCount", 1e308, 4, u8"箍筋肢数n：存储的值“1e+308”不可用，应为1与20之间的整数。"}},
     {Lift("set 194 0.3")}, kRestore, 0, StoreSpace::Parameters},
    {"C:ZHXSHY", "zhxshy.txt", MemberWays("set 814 4500"),
     {{"CStlcnPillarParam//dAxialForce", HUGE_VAL, 4, u8"轴力设计值N(kN)：存储的值“inf”不可用，应为0.000001与500000之间的数。"},
      {"CStlcnPillarParam//strSectionType", StoredValue::FromText("X"), 4, u8"截面类型：存储的值“X”不可用，应为列表中的一项：矩形、圆形。"}},
     {Lift("set 415 4000")}, kRestore, 0, StoreSpace::Parameters},
    {"C:JXBJS", "jxbjs.txt", ResultPageWays("set 372 4800"),
     {{"CRectBoardParam//Qgk", std::nan(""), 4, u8"均布永久荷载标准值Qgk(kN/m2)：存储的值“nan”不可用，应为0与1000之间的数。"},
      {"CRectBoardParam//Concrete", StoredValue::FromText("C99"), 4, u8"混凝土等级：存储的值“C99”不可用，应为列表中的一项：C15、"},
      {"CRectBoardParam//Left", StoredValue::FromInt(-1), 4, u8"左边：存储的值“-1”不可用，应为列表中的一项：固定、简支、自由。"},
      {"CRectBoardParam//Thick", StoredValue::FromInt(98765), 4, u8"板厚h：存储的值“98765”不可用，应为40与1000之间的整数。"},
      {"CRectBoardParam//strNumber", StoredValue::FromDouble(5), 3, "\"CRectBoardParam//strNumber\" holds double 5, not text"}},
     {Lift("set 392 4.5")}, kRestore, 0, StoreSpace::Parameters},
    {"C:LXLJS", "lxljs.txt", ContinuousBeamWays(),
     {{"CContinuousBeam/m_dSecHeight1", std::nan(""), 4, u8"第2跨高：存储的值“nan”不可用，应为31与10000之间的整数。"},
      {"CContinuousBeam/_Span1_m_SpanLoadArr_0_m_DisLoadArr_0", -HUGE_VAL, 4,
       u8"第2跨工况1的q(kN/m)：存储的值“-inf”不可用，应为0.01与10000之间的数。"},
      {"CContinuousBeam/_COM_1", StoredValue::FromInt(7), 4, u8"工况2：存储的值“7”不可用，应为列表中的一项：恒载、活载。"},
      {"CContinuousBeam/_Span1_m_SpanLoadArr_Num", StoredValue::FromInt(-1), 3,
       u8"保存的连续梁参数有误：_Span1_m_SpanLoadArr_Num 为 -1，应在 0 到 32 之间。"},
      {"CContinuousBeam//strNumber", StoredValue::FromDouble(5), 3, "\"CContinuousBeam//strNumber\" holds double 5, not text"}},
     // Span 2's height typed and 修改; span 2 deleted.
     {Lift("row 156 1\nset 153 700\nclick 594"), Lift("row 156 1\nclick 592")},
     "click 117\nset 427 6\nset 154 300\nset 153 600\nclick 569\nclick 553\n", 0, StoreSpace::Parameters},
    {"C:JZLJS", "jzljs.txt", ResultPageWays("set 256 3000"),
     {{"CBeamWellParam//dLoad", std::nan(""), 4, u8"荷载   q：存储的值“nan”不可用，应为0与10000之间的数。"},
      {"CBeamWellParam//strAbutType", StoredValue::FromText("X"), 4,
       u8"支承条件：存储的值“X”不可用，应为列表中的一项：周边简支、周边固定、周边半固定。"},
      {"CBeamWellParam//nNox", StoredValue::FromInt(98765), 4, u8"横向跨数：存储的值“98765”不可用，应为2与13之间的整数。"},
      {"CBeamWellParam//strNumber", StoredValue::FromDouble(5), 3, "\"CBeamWellParam//strNumber\" holds double 5, not text"}},
     {Lift("set 485 12")}, kRestore, 0, StoreSpace::Parameters},
    {"C:LSHLTJS", "lshltjs.txt", ResultPageWays("set 765 3.5"),
     {{"CBeamStairParam//b", std::nan(""), 4, u8"1.  b：存储的值“nan”不可用，应为180与350之间的数。"},
      {"CBeamStairParam//strConcreteLevel", StoredValue::FromText("C99"), 4, u8"砼等级：存储的值“C99”不可用，应为列表中的一项：C15、"},
      {"CBeamStairParam//nStairType", StoredValue::FromInt(98765), 4, u8"楼梯类型：存储的值“98765”不可用，应为列表中的一项：A型楼梯"},
      {"CBeamStairParam//nSteps", StoredValue::FromInt(-1), 4, u8"n：存储的值“-1”不可用，应为3与100之间的整数。"},
      {"CBeamStairParam//strNumber", StoredValue::FromDouble(5), 3, "\"CBeamStairParam//strNumber\" holds double 5, not text"}},
     {Lift("set 417 280")}, kRestore, 0, StoreSpace::Parameters},
    {"C:BSHLTJS", "bshltjs.txt", ResultPageWays("set 462 2.0"),
     {{"CVuskParam//M_AS", 0.0, 4, u8"as(mm)：存储的值“0”不可用，应为大于0且不大于10000的数。"},
      {"CVuskParam//M_STRCONCRETE", StoredValue::FromText("C99"), 4, u8"混凝土等级：存储的值“C99”不可用，应为列表中的一项：C15、"},
      {"CVuskParam//M_STAIR_KIND", StoredValue::FromInt(98765), 4, u8"楼梯类型：存储的值“98765”不可用"},
      {"CVuskParam//M_BUILDING", StoredValue::FromInt(2), 4, u8"是否考虑支座嵌固作用：存储的值“2”不可用，应为0（不选）或1（选中）。"},
      {"CVuskParam//M_H", StoredValue::FromText("abc"), 3, "\"CVuskParam//M_H\" holds text abc, not double"}},
     {Lift("set 288 25")}, kRestore, 0, StoreSpace::Parameters},
    // The anchor plate draws (绘图, 1) in place of a calculation and has no report pages; its name
    // box is shown whatever type the tree holds.
    {"C:YMJJS", "ymjjs.txt", {"click 1\n", "set 391 M-2\nclick 1\n"},
     {{"CPreComD_mSub3/m_nSteelB", StoredValue::FromInt(1000), 4, u8"锚筋间距 b：存储的值“1000”不可用，应为48与300之间的整数。"},
      {"CPreComD_mSub3/m_nSteelD", StoredValue::FromInt(98765), 4, u8"锚筋直径 d：存储的值“II-98765”不可用，应为列表中的一项：I-8、"},
      {"CPreComPreCom/m_nSubSelect", StoredValue::FromInt(98765), 4, u8"预埋件类型：存储的值“98765”不可用，应为列表中的一项："},
      {"CPreComD_mSub3/m_nSlabT", StoredValue::FromText("abc"), 3, "\"CPreComD_mSub3/m_nSlabT\" holds text abc, not int"}},
     {"set 303 100\nclick 1\n"}, nullptr, 0, StoreSpace::Drawing},
    // The irregular slab: its slowest runs, so only the cheapest ways. 恢复默认 discards the outline
    // with every value, so that the calculation then asks for the slab's edges.
    {"C:YXBJS1", "yxbjs1.txt", {kCalculate, u8"tab 计算书\n"},
     {{"CAtypicalBoardParam//m_param.m_nBoardWidth", std::nan(""), 4, u8"板厚(mm)：存储的值“nan”不可用，应为1与1000之间的数。"},
      {"CAtypicalBoardParam/m_HoleArraySize", StoredValue::FromInt(98765), 4, u8"洞口的个数为98765，但第98765项没有保存"},
      {"CAtypicalBoardParam//m_strBoardCode", StoredValue::FromDouble(5), 3,
       "\"CAtypicalBoardParam//m_strBoardCode\" holds double 5, not text"}},
     {"set 713 120\nclick 553\n"}, kRestore, 4, StoreSpace::Parameters},
};

std::string Example(const char* name) {
    std::ifstream file(fs::path(QELT_EXAMPLES) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class StoredValueWaysIn : public CommandRun, public testing::WithParamInterface<CommandWays> {
protected:
    StoredValueWaysIn() : CommandRun(GetParam().command) {}

    // The example's run, whose store each case damages a copy of.
    void RunExample() {
        ASSERT_EQ(Run(Example(GetParam().example)), 0) << Read("stderr");
        fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    }
    void PutDamage(const Damage& damage) {
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", damage.key, damage.value, GetParam().space);
        fs::remove_all(m_dir / "out");
    }

    // The run on the damaged store: refused, told once, nothing written.
    void ExpectRefused(const Damage& damage, const std::string& script) {
        PutDamage(damage);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(script), damage.exit) << Read("stderr");
        const std::string told = Read("stderr");
        const size_t at = told.find(damage.told);
        EXPECT_NE(at, std::string::npos) << told;
        if (at != std::string::npos) {
            EXPECT_EQ(told.find(damage.told, at + 1), std::string::npos) << "told twice: " << told;
        }
        // No notice of a box's own range check, no check on a bound put in the value's place, and no
        // control asked for an item its list does not hold.
        EXPECT_EQ(told.find(u8"请输入一个在"), std::string::npos) << told;
        EXPECT_EQ(told.find("misuse"), std::string::npos) << told;
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_TRUE(!fs::exists(m_dir / "out") || fs::is_empty(m_dir / "out")) << "a refused run wrote its reports";
    }
};

TEST_P(StoredValueWaysIn, EachWayIsRefusedNamingTheBox) {
    RunExample();
    for (const Damage& damage : GetParam().damages) {
        for (const std::string& script : GetParam().ways) {
            SCOPED_TRACE(std::string(damage.key) + " / " + script);
            ExpectRefused(damage, script);
        }
    }
}

TEST_P(StoredValueWaysIn, TypingIntoTheBoxLiftsTheRefusal) {
    RunExample();
    for (const std::string& script : GetParam().lifts) {
        SCOPED_TRACE(script);
        PutDamage(GetParam().damages[0]);
        EXPECT_EQ(Run(script), 0) << Read("stderr");
    }
}

TEST_P(StoredValueWaysIn, RestoringTheDefaultsLiftsTheRefusal) {
    const CommandWays& ways = GetParam();
    if (!ways.restore) GTEST_SKIP() << u8"恢复默认 keeps this command's values";
    RunExample();
    PutDamage(ways.damages[0]);
    EXPECT_EQ(Run(ways.restore), ways.restoreExit) << Read("stderr");
    EXPECT_EQ(Read("stderr").find(ways.damages[0].told), std::string::npos) << Read("stderr");
}

TEST_P(StoredValueWaysIn, RestoringTheDefaultsDiscardsAValueOfAnotherKind) {
    const CommandWays& ways = GetParam();
    if (!ways.restore) GTEST_SKIP() << u8"恢复默认 keeps this command's values";
    RunExample();
    for (const Damage& damage : ways.damages) {
        if (damage.exit != 3) continue;
        SCOPED_TRACE(damage.key);
        PutDamage(damage);
        EXPECT_EQ(Run(ways.restore), ways.restoreExit) << Read("stderr");
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, StoredValueWaysIn, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<CommandWays>& info) {
                             return std::string(info.param.command).substr(2);
                         });

}  // namespace

namespace {

// A box that is not an input in the member's state (ρ'min of a single-reinforced section, disabled)
// and cannot show its stored ratio in percent (-1e308 % overflows): the run calculates without it and
// stores the ratio as it was, never the "-inf" the box shows.
class FlexNormalDisabledRatio : public CommandRun {
protected:
    FlexNormalDisabledRatio() : CommandRun("C:ZHJMJS") {}
};

TEST_F(FlexNormalDisabledRatio, IsStoredAsItWas) {
    ASSERT_EQ(Run(Example("zhjmjs.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CStlcnFlexNormalParam//dPminPs", StoredValue::FromDouble(-1e308));
    EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
    ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
    EXPECT_EQ(qelt::host::ReadStoredDouble(qelt::host::StoreSpace::Parameters, "CStlcnFlexNormalParam//dPminPs"), -1e308);
    qelt::host::CloseStore();
}

// An area that the design works out anew sits in a box disabled in that mode: a value of another kind
// stored there is no input, so the calculation replaces it and reports as on the sound store.
class DeepBeamDesignedArea : public CommandRun {
protected:
    DeepBeamDesignedArea() : CommandRun("C:SHXJM") {}
};

TEST_F(DeepBeamDesignedArea, OfAnotherKindIsWorkedOutAnew) {
    ASSERT_EQ(Run(Example("shxjm.txt")), 0) << Read("stderr");
    const std::string sound = Read("out/shxjm-full.txt");
    PutStoredValue(m_dir / "store.db", "CStlcnDeepFlexObliqueParam//dAreasSh", StoredValue::FromText("abc"));
    fs::remove_all(m_dir / "out");
    EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
    EXPECT_TRUE(Read("out/shxjm-full.txt") == sound) << "the report differs from the sound store's";
    EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
}

// A designed area is stored as its box shows it on every way into the calculation: 250 x 600 of C30
// with HRB400 bars under 180 kN·m needs As = 979.04 mm² (ho = 560, αs = 0.1606, ξ = 0.1761), shown
// and stored as 979, whether the run calculates on the page, from the change to 计算书 or by its button.
class FlexNormalDesignedArea : public CommandRun {
protected:
    FlexNormalDesignedArea() : CommandRun("C:ZHJMJS") {}
};

TEST_F(FlexNormalDesignedArea, IsStoredAsItsBoxShowsIt) {
    for (const char* pszWay : {kCalculate, u8"tab 计算书\n", "click 110\n"}) {
        SCOPED_TRACE(pszWay);
        fs::remove(m_dir / "store.db");
        ASSERT_EQ(Run(Example("zhjmjs.txt")), 0) << Read("stderr");
        EXPECT_EQ(Run(pszWay), 0) << Read("stderr");
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        EXPECT_EQ(qelt::host::ReadStoredDouble(StoreSpace::Parameters, "CStlcnFlexNormalParam//dAreasPl"), 979.0);
        qelt::host::CloseStore();
    }
}

// A grid beam's result force is stored whole, as the calculation works it out, on every way into the
// calculation, its result list included, which shows it with three decimals while nobody types
// there: 3 x 3 m, 4 beams each way, simply supported, q = 12 kN/m²: M_A1(+) = 0.8281·q·a·b² =
// 268.3044 kN·m (shown 268.304), V_A1 = 0.9141·q·a·b = 98.7228 kN (shown 98.723).
class BeamWellResultForce : public CommandRun {
protected:
    BeamWellResultForce() : CommandRun("C:JZLJS") {}
};

TEST_F(BeamWellResultForce, IsStoredWholeOnEveryWay) {
    for (const char* pszWay : {kCalculate, u8"tab 计算书\n", u8"click 553\ntab 计算结果\n"}) {
        SCOPED_TRACE(pszWay);
        fs::remove(m_dir / "store.db");
        ASSERT_EQ(Run(Example("jzljs.txt")), 0) << Read("stderr");
        EXPECT_EQ(Run(pszWay), 0) << Read("stderr");
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        EXPECT_NEAR(*qelt::host::ReadStoredDouble(StoreSpace::Parameters, "CBeamWellParam//dA1M"), 268.3044, 1e-9);
        EXPECT_NEAR(*qelt::host::ReadStoredDouble(StoreSpace::Parameters, "CBeamWellParam//dA1V"), 98.7228, 1e-9);
        qelt::host::CloseStore();
    }
}

// A rectangular slab's number stored out of range on its second input page: the change to that page
// goes on, so that its box is reached; every calculation refuses the value until it is typed there.
class RectSlabWaysIn : public CommandRun {
protected:
    RectSlabWaysIn() : CommandRun("C:JXBJS") {}
};

TEST_F(RectSlabWaysIn, TheBoxOfAValueOnAnotherInputPageIsReached) {
    ASSERT_EQ(Run(Example("jxbjs.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CRectBoardParam//CrackWidth", StoredValue::FromDouble(-1));
    const std::string stored = Read("store.db");
    fs::remove_all(m_dir / "out");
    EXPECT_EQ(Run(u8"tab 计算参数\nread 335\nclick 553\n"), 4) << Read("stderr");
    EXPECT_NE(Read("stdout").find("335 -1\n"), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stderr").find(u8"裂缝限值(mm)：存储的值“-1”不可用，应为0.01与0.4之间的数。"), std::string::npos)
        << Read("stderr");
    EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
    EXPECT_EQ(Run(u8"tab 计算参数\nset 335 0.3\nclick 553\n"), 0) << Read("stderr");
}

// Refused values on both input pages are all named by the one input check of a calculation, from
// the first page or by the change to 计算书; the store is left as it was.
TEST_F(RectSlabWaysIn, EveryPagesRefusedValuesAreNamedAtOnce) {
    ASSERT_EQ(Run(Example("jxbjs.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CRectBoardParam//Wq", StoredValue::FromDouble(-1));
    PutStoredValue(m_dir / "store.db", "CRectBoardParam//FleLim1", StoredValue::FromDouble(-HUGE_VAL));
    const std::string stored = Read("store.db");
    for (const char* pszWay : {kCalculate, u8"tab 计算书\n"}) {
        SCOPED_TRACE(pszWay);
        EXPECT_EQ(Run(pszWay), 4) << Read("stderr");
        const std::string told = Read("stderr");
        EXPECT_NE(told.find(u8"1.  准永久值系数ψq：存储的值“-1”不可用，应为0与1之间的数。"), std::string::npos) << told;
        EXPECT_NE(told.find(u8"2.  挠度限值Lo/(Lo<7m)：存储的值“-inf”不可用，应为200与1000之间的数。"), std::string::npos)
            << told;
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
    }
}

// A value that the page left shows never meets that page's own checks, and never stops the change to
// another input page: the cover c stored out of its range is not checked against as, the tab changes,
// and the calculation names the cover; the store is left as it was.
TEST_F(RectSlabWaysIn, AValueOfThePageLeftIsNeverCheckedAndTheTabChanges) {
    ASSERT_EQ(Run(Example("jxbjs.txt")), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const int nCover : {98765, 2}) {
        SCOPED_TRACE(nCover);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", "CRectBoardParam//nC", StoredValue::FromInt(nCover));
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(u8"tab 计算参数\nset 349 200\nclick 553\n"), 4) << Read("stderr");
        const std::string told = Read("stderr");
        EXPECT_NE(told.find(u8"保护层厚度c(mm)：存储的值“" + std::to_string(nCover) + u8"”不可用，应为5与100之间的整数。"),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find(u8"应大于保护层厚度"), std::string::npos) << told;
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_EQ(Run(u8"set 406 15\ntab 计算参数\nclick 553\n"), 0) << Read("stderr");
    }
}

}  // namespace

namespace {

// A value of another kind stored where a box's number or choice belongs: the 计算 before its box is
// typed is refused (exit 3), naming the box, with no report and the store as it was, though the box
// is typed afterwards; a 计算 after that typing calculates from the typed value.
struct OtherKind {
    const char* command;
    const char* example;
    const char* key;
    StoredValue value;
    const char* typed;  // the script's lines that type the box
    const char* told;
};

void PrintTo(const OtherKind& other, std::ostream* os) { *os << other.command << " " << other.key; }

// A double whose bytes were cut to five.
StoredValue CutDouble() {
    StoredValue value = StoredValue::FromDouble(250);
    value.bytes.resize(5);
    return value;
}

const OtherKind kOtherKinds[] = {
    {"C:XJMJS", "xjmjs.txt", "CStlcnFlexObliqueParam//dV", StoredValue::FromText("abc"), "set 726 250\n",
     u8"剪力设计值V(kN)：存储的值“text abc”不可用，应为一个数。"},
    {"C:SHZHJM", "shzhjm.txt", "CStlcnDeepFlexNormalParam//dM", StoredValue::FromInt(5), "set 729 2000\n",
     u8"弯矩设计值M(kN*m)：存储的值“int 5”不可用，应为一个数。"},
    {"C:CHQJS", "chqjs.txt", "CStlcnDiecuttingParam//dBoardHeight", CutDouble(), "set 788 250\n",
     u8"板的截面高度h：存储的值“double (damaged: 5 bytes)”不可用，应为一个数。"},
    {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//dB", StoredValue::FromText("abc"), "set 581 250\n",
     u8"截面宽度b：存储的值“text abc”不可用，应为一个数。"},
    {"C:SHXJM", "shxjm.txt", "CStlcnDeepFlexObliqueParam//dB", StoredValue::FromText("abc"), "set 574 300\n",
     u8"梁宽b：存储的值“text abc”不可用，应为一个数。"},
    {"C:JBSHY", "jbshy.txt", "CStlcnLocalPressParam//dPressForce", StoredValue::FromText("abc"), "set 514 1500\n",
     u8"局部压力设计值Fl(kN)：存储的值“text abc”不可用，应为一个数。"},
    {"C:WJNJS", "wjnjs.txt", "CStlcnGeneralParam//dGrossPly", StoredValue::FromText("abc"), "set 517 25\n",
     u8"混凝土保护层厚度c：存储的值“text abc”不可用，应为一个数。"},
    {"C:ZHXSHY", "zhxshy.txt", "CStlcnPillarParam//dCaltLength", StoredValue::FromText("abc"), "set 814 4500\n",
     u8"构件的计算长度 lo：存储的值“text abc”不可用，应为一个数。"},
    {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//Qgk", StoredValue::FromText("abc"), "set 392 4.5\n",
     u8"均布永久荷载标准值Qgk(kN/m2)：存储的值“text abc”不可用，应为一个数。"},
    {"C:JZLJS", "jzljs.txt", "CBeamWellParam//dLoad", StoredValue::FromText("abc"), "set 485 12\n",
     u8"荷载   q：存储的值“text abc”不可用，应为一个数。"},
    {"C:LSHLTJS", "lshltjs.txt", "CBeamStairParam//b", StoredValue::FromText("abc"), "set 417 280\n",
     u8"b：存储的值“text abc”不可用，应为一个数。"},
    {"C:BSHLTJS", "bshltjs.txt", "CVuskParam//M_AS", StoredValue::FromText("abc"), "set 288 25\n",
     u8"as(mm)：存储的值“text abc”不可用，应为一个数。"},
    {"C:LXLJS", "lxljs.txt", "CContinuousBeam/m_MidModulus", StoredValue::FromText("abc"), "set 497 1\n",
     u8"跨中弯矩调整系数：存储的值“text abc”不可用，应为一个数。"},
    {"C:LXLJS", "lxljs.txt", "CContinuousBeam/m_CalBeamWeightCheck", StoredValue::FromText("abc"), "check 125 on\n",
     u8"自动计算梁自重：存储的值“text abc”不可用，应为0（不选）或1（选中）。"},
    {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_dMassLoad", StoredValue::FromText("abc"),
     u8"tab 荷载参数1\nset 742 10\n", u8"集中荷载缺省值(KN)：存储的值“text abc”不可用，应为一个数。"},
};

class ValueOfAnotherKind : public CommandRun, public testing::WithParamInterface<OtherKind> {
protected:
    ValueOfAnotherKind() : CommandRun(GetParam().command) {}
};

TEST_P(ValueOfAnotherKind, ACalculationBeforeItsBoxIsTypedIsRefused) {
    const OtherKind& other = GetParam();
    ASSERT_EQ(Run(Example(other.example)), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", other.key, other.value);
    const std::string stored = Read("store.db");
    fs::remove_all(m_dir / "out");

    EXPECT_EQ(Run(std::string(kCalculate) + other.typed), 3) << Read("stderr");
    const std::string told = Read("stderr");
    const size_t at = told.find(other.told);
    EXPECT_NE(at, std::string::npos) << told;
    if (at != std::string::npos) {
        EXPECT_EQ(told.find(other.told, at + 1), std::string::npos) << "told twice: " << told;
    }
    // No page check worked on the default in the value's place.
    EXPECT_EQ(told.find(u8"要求"), std::string::npos) << told;
    EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
    EXPECT_TRUE(!fs::exists(m_dir / "out") || fs::is_empty(m_dir / "out")) << "a refused run wrote its reports";

    EXPECT_EQ(Run(std::string(kCalculate) + other.typed + kCalculate), 0) << Read("stderr");
}

// A case's name: its command and its key in the letters and digits that a test's name takes.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.command).substr(2) + "_" + info.param.key;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, ValueOfAnotherKind, testing::ValuesIn(kOtherKinds), CaseName<OtherKind>);

// A box's own range check (the data exchange's) judges only what the person typed there: a stored
// value past the box's range, met as another box of its page is typed, is the input check's to name
// with its own box (exit 4), never the page's bare range message on the typed box.
struct PastItsRange {
    const char* command;
    const char* example;
    const char* key;
    double value;
    const char* script;
    const char* told;
};

void PrintTo(const PastItsRange& past, std::ostream* os) { *os << past.command << " " << past.key; }

const PastItsRange kPastItsRange[] = {
    {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_dMassLoad", 1e308, u8"tab 荷载参数1\nset 733 4\nclick 553\n",
     u8"集中荷载缺省值(KN)：存储的值“1e+308”不可用，应为-10000与10000之间的数。"},
    {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_dLocalLoad", 1e308, u8"tab 荷载参数1\nset 742 10\nclick 553\n",
     u8"局部荷载缺省值(KN/m2)：存储的值“1e+308”不可用，应为-10000与10000之间的数。"},
    {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_dLineLoad", -1e308, u8"tab 荷载参数2\nset 768 5\nclick 553\n",
     u8"线荷载缺省值(KN/m)：存储的值“-1e+308”不可用，应为-10000与10000之间的数。"},
    // The tab changes past the refused thickness, so that a box of another page is typed.
    {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_nBoardWidth", 5000,
     u8"tab 荷载参数1\nset 733 4\nclick 553\n", u8"板厚(mm)：存储的值“5000”不可用，应为1与1000之间的数。"},
    {"C:LXLJS", "lxljs.txt", "CContinuousBeam/m_StlIntension", 1e308, "check 469 on\nset 497 1\nclick 553\n",
     u8"指定主筋强度：存储的值“1e+308”不可用，应为100与10000之间的数。"},
};

class StoredValuePastItsBoxRange : public CommandRun, public testing::WithParamInterface<PastItsRange> {
protected:
    StoredValuePastItsBoxRange() : CommandRun(GetParam().command) {}
};

TEST_P(StoredValuePastItsBoxRange, IsNamedByTheInputCheckAsAnotherBoxIsTyped) {
    const PastItsRange& past = GetParam();
    ASSERT_EQ(Run(Example(past.example)), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", past.key, StoredValue::FromDouble(past.value));
    const std::string stored = Read("store.db");
    fs::remove_all(m_dir / "out");
    EXPECT_EQ(Run(past.script), 4) << Read("stderr");
    EXPECT_NE(Read("stderr").find(past.told), std::string::npos) << Read("stderr");
    EXPECT_EQ(Read("stderr").find(u8"请输入一个介于"), std::string::npos) << Read("stderr");
    EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
}

INSTANTIATE_TEST_SUITE_P(Pages, StoredValuePastItsBoxRange, testing::ValuesIn(kPastItsRange), CaseName<PastItsRange>);

// The continuous beam's own boxes (not a span's or a load's): a stored value that its box refuses is
// lifted by typing or choosing in that box, and stands while another box is typed. A check box's flag
// stored as -1 shows as checked, so that unchecking it stores 0.
struct BeamOption {
    const char* key;
    StoredValue value;
    const char* typed;
    const char* told;
};

class ContinuousBeamOptionLift : public CommandRun {
protected:
    ContinuousBeamOptionLift() : CommandRun("C:LXLJS") {}
};

TEST_F(ContinuousBeamOptionLift, OnlyItsOwnBoxLiftsARefusedValue) {
    const BeamOption options[] = {
        {"CContinuousBeam/m_MidModulus", StoredValue::FromDouble(1e308), "set 497 1", u8"跨中弯矩调整系数：存储的值“1e+308”"},
        {"CContinuousBeam/m_TipModulus", StoredValue::FromDouble(HUGE_VAL), "set 675 1", u8"支座弯矩调整系数：存储的值“inf”"},
        {"CContinuousBeam/m_dConLoadScale", StoredValue::FromDouble(1e30), "set 762 1.2", u8"恒载系数：存储的值“1e+30”"},
        {"CContinuousBeam/m_ProtectAs", StoredValue::FromDouble(1e308), "set 111 35", u8"保护层厚度as(mm)：存储的值“1e+308”"},
        {"CContinuousBeam/m_strMainReinLv", StoredValue::FromText("xx"), u8"choose 157 HRB400", u8"主筋级别：存储的值“xx”"},
        {"CContinuousBeam/m_nLeftSupport", StoredValue::FromInt(-987654), u8"choose 472 简支", u8"左端：存储的值“-987654”"},
        {"CContinuousBeam/m_nRightSupport", StoredValue::FromInt(-987654), u8"choose 566 简支", u8"右端：存储的值“-987654”"},
        {"CContinuousBeam/m_CalBeamWeightCheck", StoredValue::FromInt(2), "check 125 on", u8"自动计算梁自重：存储的值“2”"},
        {"CContinuousBeam/m_CalBeamWeightCheck", StoredValue::FromInt(-1), "check 125 off", u8"自动计算梁自重：存储的值“-1”"},
        {"CContinuousBeam/m_IntensionCheck", StoredValue::FromInt(-1), "check 469 off", u8"指定主筋强度(N/mm^2)：存储的值“-1”"},
    };
    ASSERT_EQ(Run(Example("lxljs.txt")), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const BeamOption& option : options) {
        SCOPED_TRACE(option.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", option.key, option.value);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run("set 510 KL-2\nclick 553\n"), 4) << Read("stderr");
        EXPECT_NE(Read("stderr").find(option.told), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_EQ(Run(std::string(option.typed) + "\nclick 553\n"), 0) << Read("stderr");
        // What the box then held was stored: the next run has nothing to refuse.
        EXPECT_EQ(Run(kCalculate), 0) << Read("stderr");
    }
}

// 恢复默认 replaces a refused number of the beam's own boxes with its default, as typing there would.
TEST_F(ContinuousBeamOptionLift, RestoringTheDefaultsLiftsARefusedNumber) {
    ASSERT_EQ(Run(Example("lxljs.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CContinuousBeam/m_MidModulus", StoredValue::FromDouble(1e308));
    EXPECT_EQ(Run("click 117\n" + Example("lxljs.txt")), 0) << Read("stderr");
    ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
    EXPECT_EQ(qelt::host::ReadStoredDouble(StoreSpace::Parameters, "CContinuousBeam/m_MidModulus"), 1.0);
    qelt::host::CloseStore();
}

// 指定主筋强度 is read only while its check box is checked: out of range behind the unchecked box it is
// kept as stored, and refused once the box is checked.
TEST_F(ContinuousBeamOptionLift, AStrengthBehindItsUncheckedBoxIsKept) {
    ASSERT_EQ(Run(Example("lxljs.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CContinuousBeam/m_StlIntension", StoredValue::FromDouble(-1));
    EXPECT_EQ(Run(kCalculate), 0) << Read("stderr");
    EXPECT_EQ(Run(std::string("check 469 on\n") + kCalculate), 4) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"指定主筋强度：存储的值“-1”不可用，应为100与10000之间的数。"), std::string::npos)
        << Read("stderr");
    ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
    EXPECT_EQ(qelt::host::ReadStoredDouble(StoreSpace::Parameters, "CContinuousBeam/m_StlIntension"), -1.0);
    qelt::host::CloseStore();
}

}  // namespace

namespace {

// A value that its control would refuse (a flag out of 0/1, a text its list does not offer, a value of
// another kind), in a control that is no input in the member's state (disabled, or never shown), or a
// result that no box shows: each way into the calculation goes on with the sound store's report, and
// the value is left as stored or worked out anew (after: empty where the sound store's value is due).
struct NoInputValue {
    const char* command;
    const char* example;
    const char* report;
    const char* key;
    StoredValue stored;
    StoredValue after;
};

void PrintTo(const NoInputValue& value, std::ostream* os) {
    *os << value.command << " " << value.key << " " << value.stored.Describe();
}

const NoInputValue kNoInputValues[] = {
    // 最大裂缝 (no page shows it; the calculation does not read it): kept.
    {"C:LXLJS", "lxljs.txt", "out/lxljs-full.txt", "CContinuousBeam/m_CrackCheck", StoredValue::FromInt(5),
     StoredValue::FromInt(5)},
    {"C:LXLJS", "lxljs.txt", "out/lxljs-full.txt", "CContinuousBeam/m_CrackCheck", StoredValue::FromInt(-1),
     StoredValue::FromInt(-1)},
    // The 0.8 factor of a section under 300 mm, disabled for 500 x 500: worked out anew as 0.
    {"C:ZHXSHY", "zhxshy.txt", "out/zhxshy-full.txt", "CStlcnPillarParam//bIsMultCoef", StoredValue::FromInt(98765),
     StoredValue::FromInt(0)},
    // ρ'min and the compression bars' grade of a single-reinforced section: kept.
    {"C:ZHJMJS", "zhjmjs.txt", "out/zhjmjs-full.txt", "CStlcnFlexNormalParam//bIsAutoCaltPs", StoredValue::FromInt(-1),
     StoredValue::FromInt(-1)},
    {"C:ZHJMJS", "zhjmjs.txt", "out/zhjmjs-full.txt", "CStlcnFlexNormalParam//strSteelBarGradePs",
     StoredValue::FromText("xx"), StoredValue::FromText("xx")},
    // The bars of a slab without shear reinforcement (不配筋): kept.
    {"C:CHQJS", "chqjs.txt", "out/chqjs-full.txt", "CStlcnDiecuttingParam//strSteelStyle", StoredValue::FromText("xx"),
     StoredValue::FromText("xx")},
    // A corner between two supported edges holds no post: a flag out of 0 and 1 there is not read.
    {"C:JXBJS", "jxbjs.txt", "out/jxbjs-full.txt", "CRectBoardParam//BottomLeft", StoredValue::FromInt(-1),
     StoredValue::FromInt(-1)},
    // A value of another kind that nothing reads stays in the store as it was: the boxes above, the
    // corner between two supported edges, the stair's platform that its shape lacks.
    {"C:LXLJS", "lxljs.txt", "out/lxljs-full.txt", "CContinuousBeam/m_CrackCheck", StoredValue::FromText("abc"),
     StoredValue::FromText("abc")},
    {"C:ZHXSHY", "zhxshy.txt", "out/zhxshy-full.txt", "CStlcnPillarParam//bIsMultCoef", StoredValue::FromText("abc"),
     StoredValue::FromText("abc")},
    {"C:ZHJMJS", "zhjmjs.txt", "out/zhjmjs-full.txt", "CStlcnFlexNormalParam//dPminPs", StoredValue::FromText("abc"),
     StoredValue::FromText("abc")},
    {"C:ZHJMJS", "zhjmjs.txt", "out/zhjmjs-full.txt", "CStlcnFlexNormalParam//strSteelBarGradePs",
     StoredValue::FromInt(5), StoredValue::FromInt(5)},
    {"C:CHQJS", "chqjs.txt", "out/chqjs-full.txt", "CStlcnDiecuttingParam//dAsvu", StoredValue::FromText("abc"),
     StoredValue::FromText("abc")},
    {"C:JXBJS", "jxbjs.txt", "out/jxbjs-full.txt", "CRectBoardParam//TopRight", StoredValue::FromText("abc"),
     StoredValue::FromText("abc")},
    {"C:LSHLTJS", "lshltjs.txt", "out/lshltjs-full.txt", "CBeamStairParam//l2", StoredValue::FromText("abc"),
     StoredValue::FromText("abc")},
    // Results that no box shows, of another kind: worked out anew, as the sound store holds them.
    {"C:JXBJS", "jxbjs.txt", "out/jxbjs-full.txt", "CRectBoardParam//Eb", StoredValue::FromText("abc"), StoredValue{}},
    {"C:JZLJS", "jzljs.txt", "out/jzljs-full.txt", "CBeamWellParam//dA1N", StoredValue::FromText("abc"), StoredValue{}},
};

class ValueOfNoInput : public CommandRun, public testing::WithParamInterface<NoInputValue> {
protected:
    ValueOfNoInput() : CommandRun(GetParam().command) {}
};

TEST_P(ValueOfNoInput, IsLeftToTheCalculation) {
    const NoInputValue& value = GetParam();
    ASSERT_EQ(Run(Example(value.example)), 0) << Read("stderr");
    const std::string sound = Read(value.report);
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    auto storedNow = [&] {
        EXPECT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const std::optional<StoredValue> stored = qelt::host::ReadStoredValue(StoreSpace::Parameters, value.key);
        qelt::host::CloseStore();
        return stored;
    };
    const std::optional<StoredValue> soundValue = storedNow();
    for (const char* pszScript : {kCalculate, u8"tab 计算书\n"}) {
        SCOPED_TRACE(pszScript);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", value.key, value.stored);
        fs::remove_all(m_dir / "out");
        EXPECT_EQ(Run(pszScript), 0) << Read("stderr");
        EXPECT_TRUE(Read(value.report) == sound) << "the report differs from the sound store's";
        const std::optional<StoredValue> after = storedNow();
        ASSERT_TRUE(after.has_value() && soundValue.has_value());
        EXPECT_EQ(after->Describe(), (value.after.bytes.empty() ? *soundValue : value.after).Describe());
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ValueOfNoInput, testing::ValuesIn(kNoInputValues),
                         [](const testing::TestParamInfo<NoInputValue>& info) {
                             return CaseName(info) + "_" + std::to_string(info.index);
                         });

// A record's value is read with its record: a span's point load whose position is stored as a text is
// refused on every way in, whichever of the record's boxes the load editor shows at the moment (its
// uniform load's, on the example's first page), naming the load by its span and case.
class ContinuousBeamRecordValue : public CommandRun {
protected:
    ContinuousBeamRecordValue() : CommandRun("C:LXLJS") {}
};

TEST_F(ContinuousBeamRecordValue, OfAnotherKindIsRefusedWhicheverBoxTheEditorShows) {
    ASSERT_EQ(Run(Example("lxljs.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CContinuousBeam/_Span1_m_SpanLoadArr_0_m_CenLoadArr_0_m_dPosA",
                   StoredValue::FromText("abc"));
    const std::string stored = Read("store.db");
    for (const char* pszWay : {kCalculate, u8"tab 计算书\n", "row 156 1\nclick 553\n"}) {
        SCOPED_TRACE(pszWay);
        fs::remove_all(m_dir / "out");
        EXPECT_EQ(Run(pszWay), 3) << Read("stderr");
        EXPECT_NE(Read("stderr").find(u8"第2跨工况1的a(m)：存储的值“text abc”不可用，应为一个数。"), std::string::npos)
            << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_TRUE(!fs::exists(m_dir / "out") || fs::is_empty(m_dir / "out")) << "a refused run wrote its reports";
    }
}

// The first span carries one load of each other kind besides its uniform load (a moment, a
// triangle, a trapezoid, a partial load), added in the load editor; each of their values stored as a
// text is refused on every way in, naming the span, the case and the box as the editor labels it.
TEST_F(ContinuousBeamRecordValue, OfAnotherKindIsNamedByItsBoxInEveryLoadKind) {
    ASSERT_EQ(Run(Example("lxljs.txt")), 0) << Read("stderr");
    // choose 100 picks the load kind: #1 moment, #3 triangle, #4 trapezoid, #5 partial; 492 adds it.
    ASSERT_EQ(Run(u8"pick 676 工况1(恒载)/第1跨\n"
                  "choose 100 #1\nset 487 20\nset 489 2\nclick 492\n"
                  "choose 100 #3\nset 487 5\nclick 492\n"
                  "choose 100 #4\nset 487 8\nset 489 2\nclick 492\n"
                  "choose 100 #5\nset 487 3\nset 488 6\nset 489 1\nset 490 4\nclick 492\n" +
                  std::string(kCalculate)),
              0)
        << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "loads.db");
    const std::string record = "CContinuousBeam/_Span0_m_SpanLoadArr_0";
    const struct {
        const char* key;
        const char* label;
    } kValues[] = {
        {"_m_CenMomArr_0_m_dLoadValue", u8"M(kN-m)"}, {"_m_CenMomArr_0_m_dPosA", u8"a(m)"},
        {"_m_TriLoadArr_0", u8"q(kN/m)"},             {"_m_TraLoadArr_0_m_dLoadValue", u8"q(kN/m)"},
        {"_m_TraLoadArr_0_m_dPosA", u8"a(m)"},        {"_m_AnyLoadArr_0_m_dLoadValue1", u8"q1(kN/m)"},
        {"_m_AnyLoadArr_0_m_dLoadValue2", u8"q2(kN/m)"}, {"_m_AnyLoadArr_0_m_dPosA", u8"a(m)"},
        {"_m_AnyLoadArr_0_m_dPosC", u8"c(m)"},
    };
    for (const auto& v : kValues) {
        fs::copy_file(m_dir / "loads.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", (record + v.key).c_str(), StoredValue::FromText("abc"));
        const std::string stored = Read("store.db");
        for (const char* pszWay : {kCalculate, u8"tab 计算书\n", "row 156 0\nclick 553\n"}) {
            SCOPED_TRACE(testing::Message() << v.key << " by " << pszWay);
            fs::remove_all(m_dir / "out");
            EXPECT_EQ(Run(pszWay), 3) << Read("stderr");
            EXPECT_NE(Read("stderr").find(std::string(u8"1.  第1跨工况1的") + v.label + u8"：存储的值“text abc”不可用，应为一个数。"),
                      std::string::npos)
                << Read("stderr");
            EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
            EXPECT_TRUE(!fs::exists(m_dir / "out") || fs::is_empty(m_dir / "out")) << "a refused run wrote its reports";
        }
    }
}

class PillarFactorFlag : public CommandRun {
protected:
    PillarFactorFlag() : CommandRun("C:ZHXSHY") {}
};

// With a 250 x 250 section the factor's box is offered: the flag stored as -1 is refused naming it
// (4), one of another kind so too (3), the store untouched, until the box is clicked.
TEST_F(PillarFactorFlag, IsRefusedWhileItsBoxIsOffered) {
    const struct {
        StoredValue stored;
        int exitCode;
        const char* shown;
    } cases[] = {
        {StoredValue::FromInt(-1), 4, "-1"},
        {StoredValue::FromText("abc"), 3, "text abc"},
    };
    ASSERT_EQ(Run(Example("zhxshy.txt")), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CStlcnPillarParam//dSectionWidth", StoredValue::FromDouble(250));
    PutStoredValue(m_dir / "store.db", "CStlcnPillarParam//dSectionHeight", StoredValue::FromDouble(250));
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", "CStlcnPillarParam//bIsMultCoef", c.stored);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(kCalculate), c.exitCode) << Read("stderr");
        EXPECT_NE(Read("stderr").find(std::string(u8"考虑混凝土的强度设计值乘0.8：存储的值“") + c.shown +
                                      u8"”不可用，应为0（不选）或1（选中）。"),
                  std::string::npos)
            << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_EQ(Run(std::string("check 251 off\n") + kCalculate), 0) << Read("stderr");
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        EXPECT_EQ(qelt::host::ReadStoredInt(StoreSpace::Parameters, "CStlcnPillarParam//bIsMultCoef"), 0);
        qelt::host::CloseStore();
    }
}

}  // namespace

namespace {

// A stored number with more digits than its box shows (30.00000009 shows as "30"): a run in which
// nobody typed into that box, whether another box was typed or not, stores it back exactly; a value
// typed into the box is stored as typed (times the box's unit: kN of a force in N, % of a ratio).
struct StoredDigits {
    const char* command;
    const char* example;
    StoreSpace space;
    const char* key;
    double stored;
    const char* calculate;  // the command's calculation (绘图 for the anchor plate)
    const char* other;      // a line that types another box (the member's name)
    const char* own;        // a line that types the value's own box, or nullptr
    double typed;           // the field that line gives
};

void PrintTo(const StoredDigits& digits, std::ostream* os) { *os << digits.command << " " << digits.key; }

const StoredDigits kStoredDigits[] = {
    // The member pages: an edit box, a force box in kN, a ratio in %, the as and the γo combo boxes,
    // a combo box that shows its flag's 1 as a text (ρtl,min).
    {"C:XJMJS", "xjmjs.txt", StoreSpace::Parameters, "CStlcnFlexObliqueParam//dV", 250000.00075, kCalculate,
     "set 723 Q-9", "set 726 250.1234567", 250123.4567},
    {"C:XJMJS", "xjmjs.txt", StoreSpace::Parameters, "CStlcnFlexObliqueParam//dH", 600.0000018, kCalculate,
     "set 723 Q-9", "set 589 650", 650},
    {"C:ZHJMJS", "zhjmjs.txt", StoreSpace::Parameters, "CStlcnFlexNormalParam//dPminPl", 0.002000000006, kCalculate,
     "set 715 Q-9", "set 276 0.25", 0.0025},
    {"C:SHXJM", "shxjm.txt", StoreSpace::Parameters, "CStlcnDeepFlexObliqueParam//dAs", 240.00000072, kCalculate,
     "set 705 Q-9", "set 267 250", 250},
    {"C:SHZHJM", "shzhjm.txt", StoreSpace::Parameters, "CStlcnDeepFlexNormalParam//dGo", 1.000000003, kCalculate,
     "set 730 Q-9", "set 265 1.1", 1.1},
    {"C:CHQJS", "chqjs.txt", StoreSpace::Parameters, "CStlcnDiecuttingParam//dBoardHeight", 250.00000075, kCalculate,
     "set 510 Q-9", "set 788 260", 260},
    {"C:JBSHY", "jbshy.txt", StoreSpace::Parameters, "CStlcnLocalPressParam//dPressForce", 1500.0000045, kCalculate,
     "set 510 Q-9", "set 514 1600", 1600},
    {"C:WJNJS", "wjnjs.txt", StoreSpace::Parameters, "CStlcnGeneralParam//dPtlmin", 0.4000000012, kCalculate,
     "set 510 Q-9", "set 194 0.35", 0.35},
    {"C:ZHXSHY", "zhxshy.txt", StoreSpace::Parameters, "CStlcnPillarParam//dSectionWidth", 500.0000015, kCalculate,
     "set 510 Q-9", nullptr, 0},
    // The stairs: a number box and a limit field of each.
    {"C:LSHLTJS", "lshltjs.txt", StoreSpace::Parameters, "CBeamStairParam//w", 1800.0000054, kCalculate, "set 510 Q-9",
     "set 232 1800.5", 1800.5},
    {"C:LSHLTJS", "lshltjs.txt", StoreSpace::Parameters, "CBeamStairParam//m_dCrackWidth", 0.3000000009, kCalculate,
     "set 510 Q-9", "set 335 0.25", 0.25},
    {"C:BSHLTJS", "bshltjs.txt", StoreSpace::Parameters, "CVuskParam//m_dRg", 1.2000000036, kCalculate, "set 510 Q-9",
     "set 403 1.25", 1.25},
    // The anchor plate's edit shows three decimals.
    {"C:YMJJS", "ymjjs.txt", StoreSpace::Drawing, "CPreComD_mSub5/m_dWanAngle", 30.00000009, "click 1\n",
     "set 391 Q-9", nullptr, 0},
};

class StoredNumberDigits : public CommandRun, public testing::WithParamInterface<StoredDigits> {
protected:
    StoredNumberDigits() : CommandRun(GetParam().command) {}

    // The number stored under the key after a run of the script on the store with the value put in.
    double StoredAfter(const std::string& script, double dPut) {
        const StoredDigits& digits = GetParam();
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", digits.key, StoredValue::FromDouble(dPut), digits.space);
        EXPECT_EQ(Run(script), 0) << Read("stderr");
        EXPECT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const double dAfter = qelt::host::ReadStoredDouble(digits.space, digits.key).value_or(std::nan(""));
        qelt::host::CloseStore();
        return dAfter;
    }
};

TEST_P(StoredNumberDigits, AreKeptWhereNobodyTypedTheBox) {
    const StoredDigits& digits = GetParam();
    ASSERT_EQ(Run(Example(digits.example)), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    EXPECT_EQ(StoredAfter(digits.calculate, digits.stored), digits.stored);
    EXPECT_EQ(StoredAfter(std::string(digits.other) + "\n" + digits.calculate, digits.stored), digits.stored);
    if (digits.own) {
        EXPECT_DOUBLE_EQ(StoredAfter(std::string(digits.own) + "\n" + digits.calculate, digits.stored), digits.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StoredNumberDigits, testing::ValuesIn(kStoredDigits), CaseName<StoredDigits>);

}  // namespace
