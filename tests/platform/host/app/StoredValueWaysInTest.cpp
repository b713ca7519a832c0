// A stored value that its box would refuse typed, met on each way into a calculation that a member
// page has: 计算, the change to 计算书, and 计算 after another box was typed, the focus passing the
// damaged box on its way. Each command damages one value of each sort it stores (a number, a list's
// item or a flag, a count, a name stored as another kind). Whatever the way, the run is refused by the
// input check naming the box once (exit 4; a value of another kind, exit 3), writes no report and
// leaves the store byte for byte, and no notice puts a bound in the box's place. A value typed into
// the box itself, or 恢复默认, lifts it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "OddStore.h"

namespace {
namespace fs = std::filesystem;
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

// A command's example, a box typed before 计算 whose Tab passes the focus through a damaged box
// (typing it again as the example does), its damages (a number, a flag or a list's text, a value of
// another kind) and a line that types the first damage's own box.
struct MemberWays {
    const char* command;
    const char* example;
    const char* typedBefore;
    std::vector<Damage> damages;
    const char* typedInto;
};

void PrintTo(const MemberWays& ways, std::ostream* os) { *os << ways.command; }

const MemberWays kCommands[] = {
    {"C:XJMJS", "xjmjs.txt", "set 586 40",
     {{"CStlcnFlexObliqueParam//bIsAutoCalt", StoredValue::FromInt(-1), 4, u8"ρmin (%)：存储的值“-1”"},
      {"CStlcnFlexObliqueParam//bIsAutoCalt", StoredValue::FromInt(98765), 4, u8"ρmin (%)：存储的值“98765”"},
      {"CStlcnFlexObliqueParam//dPmin", std::nan(""), 4, u8"ρmin (%)：存储的值“nan”不可用，应为0与10之间的数。"},
      {"CStlcnFlexObliqueParam//strConcreteGrade", StoredValue::FromText("C99"), 4, u8"混凝土等级：存储的值“C99”不可用"},
      {"CStlcnFlexObliqueParam//dS", StoredValue::FromText("200"), 3, "\"CStlcnFlexObliqueParam//dS\" holds text 200"}},
     "set 282 0.25"},
    {"C:ZHJMJS", "zhjmjs.txt", "set 579 40",
     {{"CStlcnFlexNormalParam//dPminPl", -HUGE_VAL, 4, u8"受拉纵筋ρmin (%)：存储的值“-inf”不可用，应为0与10之间的数。"},
      {"CStlcnFlexNormalParam//bIsAutoCalt", StoredValue::FromInt(2), 4, u8"受拉纵筋ρmin (%)：存储的值“2”"},
      {"CStlcnFlexNormalParam//dGo", std::nan(""), 4, u8"结构重要性系数γo：存储的值“nan”不可用，应为0.9与10之间的数。"},
      {"CStlcnFlexNormalParam//strMatchBarType", StoredValue::FromText("X"), 4,
       u8"配筋计算方式：存储的值“X”不可用，应为列表中的一项：单筋、双筋、双筋(已知受压钢筋)。"},
      {"CStlcnFlexNormalParam//strNumber", StoredValue::FromDouble(5), 3,
       "\"CStlcnFlexNormalParam//strNumber\" holds double 5, not text"}},
     "set 276 0.2"},
    {"C:SHZHJM", "shzhjm.txt", "set 572 5400",
     {{"CStlcnDeepFlexNormalParam//dGo", std::nan(""), 4, u8"重要性系数γo：存储的值“nan”不可用，应为0.9与10之间的数。"},
      {"CStlcnDeepFlexNormalParam//bIsAutoCalt", StoredValue::FromInt(-1), 4, u8"ρmin (%)：存储的值“-1”"},
      {"CStlcnDeepFlexNormalParam//strGenType", StoredValue::FromText("X"), 4, u8"存储的值“X”不可用，应为列表中的一项：单跨简支梁、多跨连续梁。"}},
     "set 265 1.0"},
    {"C:SHXJM", "shxjm.txt", "set 577 200",
     {{"CStlcnDeepFlexObliqueParam//dAs", std::nan(""), 4, u8"as (mm)：存储的值“nan”不可用，应为0.000001与1000之间的数。"},
      {"CStlcnDeepFlexObliqueParam//dAs", 0.0, 4, u8"as (mm)：存储的值“0”不可用，应为0.000001与1000之间的数。"},
      {"CStlcnDeepFlexObliqueParam//bIsAutoCaltSh", StoredValue::FromInt(2), 4, u8"水平分布钢筋ρmin,sh(%)：存储的值“2”"},
      {"CStlcnDeepFlexObliqueParam//strDeepCaltType", StoredValue::FromText("X"), 4, u8"：存储的值“X”不可用，应为列表中的一项：已知V、Asv求Ash、"}},
     "set 267 200"},
    {"C:CHQJS", "chqjs.txt", "set 511 450",
     {{"CStlcnDiecuttingParam//dImportantCoefV", -987654.0, 4,
       u8"结构重要性系数γo：存储的值“-987654”不可用，应为0.9与10之间的数。"},
      {"CStlcnDiecuttingParam//strPillarForceType", StoredValue::FromText("X"), 4,
       u8"柱的受力类型：存储的值“X”不可用，应为列表中的一项：中柱、边柱、角柱。"}},
     "set 328 1.0"},
    {"C:JBSHY", "jbshy.txt", "set 525 8",
     {{"CStlcnLocalPressParam//dPressForce", std::nan(""), 4, u8"局部压力设计值Fl(kN)：存储的值“nan”不可用，应为0.000001与10000之间的数。"},
      {"CStlcnLocalPressParam//bIsAutoCaltAln", StoredValue::FromInt(2), 4, u8"混凝土局部受压净面积Aln(mm^2)：存储的值“2”"},
      {"CStlcnLocalPressParam//dSteelCountToL1", -1.0, 4, u8"方格网沿L1方向的钢筋根数n1：存储的值“-1”不可用，应为0与100之间的整数。"}},
     "set 514 1500"},
    {"C:WJNJS", "wjnjs.txt", "set 517 25",
     {{"CStlcnGeneralParam//dPtlmin", std::nan(""), 4, u8"ρtl,min (%)：存储的值“nan”不可用，应为0与10之间的数。"},
      {"CStlcnGeneralParam//bIsAutoCaltPtl", StoredValue::FromInt(2), 4, u8"ρtl,min (%)：存储的值“2”"},
      {"CStlcnGeneralParam//dHoopSteelCount", 1e308, 4, u8"箍筋肢数n：存储的值“1e+308”不可用，应为1与20之间的整数。"}},
     "set 194 0.3"},
    {"C:ZHXSHY", "zhxshy.txt", "set 814 4500",
     {{"CStlcnPillarParam//dAxialForce", HUGE_VAL, 4, u8"轴力设计值N(kN)：存储的值“inf”不可用，应为0.000001与500000之间的数。"},
      {"CStlcnPillarParam//strSectionType", StoredValue::FromText("X"), 4, u8"截面类型：存储的值“X”不可用，应为列表中的一项：矩形、圆形。"}},
     "set 415 4000"},
};

std::string Example(const char* name) {
    std::ifstream file(fs::path(QELT_EXAMPLES) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class StoredValueWaysIn : public CommandRun, public testing::WithParamInterface<MemberWays> {
protected:
    StoredValueWaysIn() : CommandRun(GetParam().command) {}

    // The run on the damaged store: refused, told once, nothing written.
    void ExpectRefused(const Damage& damage, const std::string& script) {
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", damage.key, damage.value);
        const std::string stored = Read("store.db");
        fs::remove_all(m_dir / "out");
        EXPECT_EQ(Run(script), damage.exit) << Read("stderr");
        const std::string told = Read("stderr");
        const size_t at = told.find(damage.told);
        EXPECT_NE(at, std::string::npos) << told;
        if (at != std::string::npos) {
            EXPECT_EQ(told.find(damage.told, at + 1), std::string::npos) << "told twice: " << told;
        }
        // No notice of a box's own range check, and no check on a bound put in the value's place.
        EXPECT_EQ(told.find(u8"请输入一个在"), std::string::npos) << told;
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_TRUE(!fs::exists(m_dir / "out") || fs::is_empty(m_dir / "out")) << "a refused run wrote its reports";
    }
};

TEST_P(StoredValueWaysIn, EachWayIsRefusedByTheInputCheckNamingTheBox) {
    const MemberWays& ways = GetParam();
    ASSERT_EQ(Run(Example(ways.example)), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    const std::string typedBefore = std::string(ways.typedBefore) + "\n";
    for (const Damage& damage : ways.damages) {
        for (const std::string& script : {std::string("click 553\n"), std::string(u8"tab 计算书\n"), typedBefore + "click 553\n"}) {
            SCOPED_TRACE(std::string(damage.key) + " / " + script);
            ExpectRefused(damage, script);
        }
    }
}

TEST_P(StoredValueWaysIn, TypingIntoTheBoxLiftsTheRefusal) {
    const MemberWays& ways = GetParam();
    ASSERT_EQ(Run(Example(ways.example)), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", ways.damages[0].key, ways.damages[0].value);
    EXPECT_EQ(Run(std::string(ways.typedInto) + u8"\ntab 计算书\n"), 0) << Read("stderr");
}

TEST_P(StoredValueWaysIn, RestoringTheDefaultsLiftsTheRefusal) {
    const MemberWays& ways = GetParam();
    ASSERT_EQ(Run(Example(ways.example)), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", ways.damages[0].key, ways.damages[0].value);
    EXPECT_EQ(Run("click 117\nclick 553\n"), 0) << Read("stderr");
}

INSTANTIATE_TEST_SUITE_P(MemberPages, StoredValueWaysIn, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<MemberWays>& info) {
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

}  // namespace
