// The embedded part run by the host program on a store that holds one value its controls cannot
// hold: each is refused before anything is calculated or drawn, naming the control, the value and
// what the control takes; a valid value entered in its place first lets the run go on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "OddStore.h"
#include "resources/EmbedResource.h"

namespace {

using qelt::host::StoredValue;

class EmbedStore : public OddStoreCommand {
protected:
    EmbedStore() : OddStoreCommand("C:YMJJS") { m_space = qelt::host::StoreSpace::Drawing; }
};

// The straight bars (page 3, shown by default, in tension with d 8 and t 8), the angle detail, the
// bent bars and the ring (pages not shown), and the main page's own values.
TEST_F(EmbedStore, ValuesNoControlHoldsAreRefused) {
    ExpectEachRefused(
        {{"CPreComD_mSub3/m_nConLevel", StoredValue::FromInt(9), u8"混凝土等级：存储的值“9”不可用，应为列表中的一项：C20、C25、C30及以上。"},
         {"CPreComD_mSub3/m_nConLevel", StoredValue::FromInt(-1), u8"混凝土等级：存储的值“-1”不可用"},
         {"CPreComD_mSub3/m_nSteelD", StoredValue::FromInt(13), u8"锚筋直径 d：存储的值“II-13”不可用，应为列表中的一项：I-8、I-10、II-12、"},
         {"CPreComD_mSub3/m_nSteelN0", StoredValue::FromInt(5), u8"锚筋数量 n：存储的值“5x2”不可用，应为列表中的一项：2x2、"},
         {"CPreComD_mSub3/m_nFactorK", StoredValue::FromInt(2), u8"折减系数 K：存储的值“2”不可用，应为列表中的一项：1.0、0.7。"},
         {"CPreComD_mSub3/m_nSlabScale", StoredValue::FromInt(4), u8"锚板弯曲变形折算宽度：存储的值“4”不可用，应为列表中的一项：b、1.2b、1.5b、有垫板。"},
         // t ≥ 6, ⌊0.6·8⌋ + 1 and 45/16.
         {"CPreComD_mSub3/m_nSlabT", StoredValue::FromInt(2), u8"钢板厚度 t：存储的值“2”不可用，应为6与32767之间的整数。"},
         {"CPreComD_mSub3/m_nLoadCase", StoredValue::FromInt(9),
          u8" 1.  预埋件承载力设计值：存储的值“9”不可用，应为列表中的一项：拉、剪、弯剪、拉弯剪、压弯剪。"},
         {"CPreComD_mSub2/m_strJGStyle", StoredValue::FromText("L99x9"), u8"：存储的值“L99x9”不可用，应为列表中的一项：L30x3、"},
         {"CPreComD_mSub5/m_nWanSteelN", StoredValue::FromInt(2), u8"弯折数量 n（直锚筋+弯折锚筋）：存储的值“2”不可用，应为列表中的一项：1、3。"},
         {"CPreComD_mSub8/m_nSteelD", StoredValue::FromInt(29), u8"：存储的值“29”不可用，应为列表中的一项：8、9、"},
         {"CPreComD_mSub8/m_nSteelLw", StoredValue::FromInt(0), u8"外伸长度 lw（吊环）：存储的值“0”不可用，应为1与1000000之间的整数。"},
         {"CPreComPreCom/m_nSubSelect", StoredValue::FromInt(12),
          u8"预埋件类型：存储的值“12”不可用，应为列表中的一项：构造-钢板锚板、构造-角钢锚板、直锚筋、角钢锚筋、直锚筋+弯折锚筋、直锚筋+抗剪钢板、直锚筋+端板、吊环。"},
         {"CPreComPreCom/m_bIsLeft", StoredValue::FromInt(5), u8"平面：存储的值“5”不可用，应为0（不选）或1（选中）。"},
         {"CPreComPreCom/m_nDraw", StoredValue::FromInt(0), u8"比例 1:：存储的值“0”不可用，应为1与32767之间的整数。"}},
        "out/ymjjs-full.txt");
}

// The loads of the straight bars are read in the combined cases alone: there each is refused.
TEST_F(EmbedStore, LoadsOfACombinedCaseAreRefused) {
    ExpectEachRefused(
        {{"CPreComD_mSub3/m_dForceN", std::nan(""), u8" 1.  拉力：存储的值“nan”不可用，应为0.001与1000000之间的数。"},
         {"CPreComD_mSub3/m_dForceM", -1.0, u8" 1.  弯矩：存储的值“-1”不可用，应为0.001与1000000之间的数。"},
         {"CPreComD_mSub3/m_dForceV", 0.0004, u8" 1.  剪力：存储的值“0.0004”不可用，应为0.001与1000000之间的数。"}},
        "out/ymjjs-full.txt", "check " + std::to_string(IDC_PRECOM_TENSION_BEND_SHEAR) + " on\nclick 1\n");
}

// An edit that the stored load case does not read (the straight bars' loads in tension, the lever arm
// e outside bending-shear) is disabled and no input: a value there that it would refuse is neither
// read nor refused, the drawing goes on and the store keeps the value; the case that reads it
// refuses it, naming the edit.
TEST_F(EmbedStore, AValueThatTheLoadCaseDoesNotReadIsLeftAsStored) {
    const struct {
        const char* key;
        StoredValue value;
        int nCase;
        const char* refusal;  // nullptr: the drawing goes on
    } kCases[] = {
        {"CPreComD_mSub3/m_nShearE", StoredValue::FromInt(-1), IDC_PRECOM_TENSION_BEND_SHEAR, nullptr},
        {"CPreComD_mSub3/m_nShearE", StoredValue::FromInt(-1), IDC_PRECOM_SHEAR, nullptr},
        {"CPreComD_mSub3/m_nShearE", StoredValue::FromInt(-1), IDC_PRECOM_BEND_SHEAR,
         u8" 1.  剪力力臂 e：存储的值“-1”不可用，应为0与32767之间的整数。"},
        {"CPreComD_mSub3/m_dForceN", StoredValue::FromDouble(std::nan("")), IDC_PRECOM_TENSION, nullptr},
        {"CPreComD_mSub3/m_dForceV", StoredValue::FromDouble(-1), IDC_PRECOM_BEND_SHEAR, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.key << " in case " << c.nCase);
        std::filesystem::remove(m_dir / "store.db");
        ASSERT_EQ(Run("check " + std::to_string(c.nCase) + " on\nclick 1\n"), 0) << Read("stderr");
        PutStoredValue(m_dir / "store.db", c.key, c.value, m_space);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(""), c.refusal ? 4 : 0) << Read("stderr");
        if (c.refusal) {
            EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
            continue;
        }
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const std::optional<StoredValue> after = qelt::host::ReadStoredValue(m_space, c.key);
        qelt::host::CloseStore();
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->Describe(), c.value.Describe());
    }
}

// A type not shown is judged by its own stored load case, not by the case of the type shown: the
// angle anchors' moment stored as 0 is refused in their bending case, naming the type, and left as
// stored in tension, which does not read it.
TEST_F(EmbedStore, ALoadOfATypeNotShownIsJudgedByItsOwnCase) {
    const struct {
        int nCase;
        const char* refusal;  // nullptr: the drawing goes on
    } kCases[] = {
        {3, u8"弯矩（角钢锚筋）：存储的值“0”不可用，应为0.001与1000000之间的数。"},
        {0, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCase);
        std::filesystem::remove(m_dir / "store.db");
        ASSERT_EQ(Run("click 1\n"), 0) << Read("stderr");
        PutStoredValue(m_dir / "store.db", "CPreComD_mSub4/m_nLoadCase", StoredValue::FromInt(c.nCase), m_space);
        PutStoredValue(m_dir / "store.db", "CPreComD_mSub4/m_dForceM", StoredValue::FromDouble(0), m_space);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(""), c.refusal ? 4 : 0) << Read("stderr");
        if (c.refusal) {
            EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        }
    }
}

// The edits of a type not shown are written before the page's first reading, the bar count's edit
// telling each change: a stored count or length beyond its edit's limits is refused as stored, where
// the count's own range prompt came up as the page opened and the run ended with exit 2, and a la of
// -1 became 250 unseen. Page 1 (d 6, t 6) takes n in 1..6 and la ≥ max(250, 20·6).
TEST_F(EmbedStore, CountsAndLengthsOfAPageNotShownAreRefused) {
    ExpectEachRefused(
        {{"CPreComD_mSub1/m_nSteelN", StoredValue::FromInt(-1), u8"锚筋数量 n（构造-钢板锚板）：存储的值“-1”不可用，应为1与6之间的整数。"},
         {"CPreComD_mSub1/m_nSteelN", StoredValue::FromInt(0), u8"锚筋数量 n（构造-钢板锚板）：存储的值“0”不可用，应为1与6之间的整数。"},
         {"CPreComD_mSub1/m_nSteelN", StoredValue::FromInt(7), u8"锚筋数量 n（构造-钢板锚板）：存储的值“7”不可用，应为1与6之间的整数。"},
         {"CPreComD_mSub1/m_nSteelN", StoredValue::FromInt(INT_MAX),
          u8"锚筋数量 n（构造-钢板锚板）：存储的值“2147483647”不可用，应为1与6之间的整数。"},
         {"CPreComD_mSub1/m_nAnchorLa", StoredValue::FromInt(-1), u8"锚固长度 la（构造-钢板锚板）：存储的值“-1”不可用，应为250与32767之间的整数。"},
         {"CPreComD_mSub1/m_nAnchorLa", StoredValue::FromInt(249), u8"锚固长度 la（构造-钢板锚板）：存储的值“249”不可用，应为250与32767之间的整数。"},
         {"CPreComD_mSub2/m_nSteelN", StoredValue::FromInt(0), u8"锚筋数量 n（构造-角钢锚板）：存储的值“0”不可用，应为1与6之间的整数。"}},
        "out/ymjjs-full.txt");
}

// A stored count at either end of its edit's range runs, and the drawing stores it as it was.
TEST_F(EmbedStore, CountsAtTheEndsOfTheirRangeRun) {
    for (int nCount : {1, 6}) {
        SCOPED_TRACE(nCount);
        std::filesystem::remove(m_dir / "store.db");
        PutStoredValue(m_dir / "store.db", "CPreComD_mSub1/m_nSteelN", StoredValue::FromInt(nCount), m_space);
        ASSERT_EQ(Run(""), 0) << Read("stderr");
        ASSERT_EQ(Run("click 1\n"), 0) << Read("stderr");
        EXPECT_NE(Read("stdout").find("CPreComD_mSub1/m_nSteelN = int " + std::to_string(nCount) + "\n"), std::string::npos)
            << Read("stdout");
    }
}

// A valid value entered where the store gave one the control refused lets the run draw, and the
// drawing stores what was entered. The loads are refused in a combined case, which reads them.
TEST_F(EmbedStore, AValidValueEnteredFirstRuns) {
    const std::string combined = "check " + std::to_string(IDC_PRECOM_TENSION_BEND_SHEAR) + " on\n";
    const struct {
        const char* key;
        StoredValue value;
        std::string script;
        const char* stored;
        std::string refusedBy;  // the lines before 绘图 of the run refused
    } kCases[] = {
        {"CPreComD_mSub3/m_nConLevel", StoredValue::FromInt(9), "choose " + std::to_string(IDC_P3_CONCRETE) + u8" C25\n",
         "CPreComD_mSub3/m_nConLevel = int 1\n", ""},
        {"CPreComD_mSub3/m_nSlabT", StoredValue::FromInt(2), "set " + std::to_string(IDC_P3_T) + " 12\n",
         "CPreComD_mSub3/m_nSlabT = int 12\n", ""},
        {"CPreComD_mSub3/m_dForceN", StoredValue::FromDouble(std::nan("")),
         combined + "set " + std::to_string(IDC_P3_N) + " 2.5\n", "CPreComD_mSub3/m_dForceN = double 2.5\n", combined},
        {"CPreComD_mSub3/m_nLoadCase", StoredValue::FromInt(9), "check " + std::to_string(IDC_PRECOM_SHEAR) + " on\n",
         "CPreComD_mSub3/m_nLoadCase = int 1\n", ""},
        {"CPreComPreCom/m_nSubSelect", StoredValue::FromInt(12), "pick " + std::to_string(IDC_PRECOM_TREE) + u8" 吊环\n",
         "CPreComPreCom/m_nSubSelect = int 8\n", ""},
        {"CPreComPreCom/m_bIsLeft", StoredValue::FromInt(5), "check " + std::to_string(IDC_PRECOM_PLAN) + " off\n",
         "CPreComPreCom/m_bIsLeft = int 0\n", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(m_dir / "store.db");
        PutStoredValue(m_dir / "store.db", c.key, c.value, m_space);
        EXPECT_EQ(Run(c.refusedBy + "click 1\n"), 4);
        ASSERT_EQ(Run(c.script + "click 1\n"), 0) << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.stored), std::string::npos) << Read("stdout");
    }
}

// A refused stored value bounds no other box: a valid value typed into a box whose limits that value
// would set (t > b/8, t > 0.6·d, b1 ≤ 16·t) is taken, and the input check names the damaged box with
// its stored value; no page puts a figure of its own into the box typed. Page 3 with d 8, t 8, b 45.
TEST_F(EmbedStore, ARefusedValueBoundsNoOtherBox) {
    const struct {
        const char* key;
        int nStored;
        int nTyped;
        const char* typed;
        const char* message;
    } kCases[] = {
        {"CPreComD_mSub3/m_nSteelB", 98765, IDC_P3_T, "14", u8"1.  锚筋间距 b：存储的值“98765”不可用"},
        {"CPreComD_mSub3/m_nSteelD", 98765, IDC_P3_T, "14", u8"1.  锚筋直径 d：存储的值“II-98765”不可用"},
        {"CPreComD_mSub3/m_nSlabT", -1, IDC_P3_B1, "100", u8"1.  钢板厚度 t：存储的值“-1”不可用"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(m_dir / "store.db");
        PutStoredValue(m_dir / "store.db", c.key, StoredValue::FromInt(c.nStored), m_space);
        const std::string stored = Read("store.db");
        const std::string box = std::to_string(c.nTyped);
        EXPECT_EQ(Run("set " + box + " " + c.typed + "\nread " + box + "\nclick 1\n"), 4) << Read("stderr");
        EXPECT_NE(Read("stdout").find(box + " " + c.typed + "\n"), std::string::npos) << Read("stdout");
        EXPECT_NE(Read("stderr").find(c.message), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored);
    }
    // A spacing past the 300 of a case with shear is b's own fault, not t's (t > b/8 would ask 126):
    // it is named with b's range, and t typed meanwhile is taken, b left as stored.
    std::filesystem::remove(m_dir / "store.db");
    PutStoredValue(m_dir / "store.db", "CPreComD_mSub3/m_nLoadCase", StoredValue::FromInt(3), m_space);
    PutStoredValue(m_dir / "store.db", "CPreComD_mSub3/m_nSteelB", StoredValue::FromInt(1000), m_space);
    const std::string t = std::to_string(IDC_P3_T), b = std::to_string(IDC_P3_B);
    EXPECT_EQ(Run("set " + t + " 130\nread " + t + "\nread " + b + "\nclick 1\n"), 4) << Read("stderr");
    EXPECT_NE(Read("stdout").find(t + " 130\n" + b + " 1000\n"), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stderr").find(u8"1.  锚筋间距 b：存储的值“1000”不可用，应为45与300之间的整数。"), std::string::npos) << Read("stderr");
    EXPECT_EQ(Read("stderr").find(u8"钢板厚度 t"), std::string::npos) << Read("stderr");
    // A value typed there that b refuses too brings b's range, and b shows the stored value again,
    // not the 300 it would be cut to, and moves no other box.
    EXPECT_EQ(Run("set " + b + " 301\nclick 1\n"), 5) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"请输入一个在45与300之间的整数"), std::string::npos) << Read("stderr");
    EXPECT_NE(Read("stderr").find("control " + b + " holds \"1000\""), std::string::npos) << Read("stderr");
    EXPECT_EQ(Read("stderr").find(u8"以下数值随其它参数修改"), std::string::npos) << Read("stderr");
    // Once the damaged box is typed, the value typed before stands and is stored.
    std::filesystem::remove(m_dir / "store.db");
    PutStoredValue(m_dir / "store.db", "CPreComD_mSub3/m_nSteelB", StoredValue::FromInt(98765), m_space);
    ASSERT_EQ(Run("set " + std::to_string(IDC_P3_T) + " 14\nset " + std::to_string(IDC_P3_B) + " 100\nclick 1\n"), 0)
        << Read("stderr");
    EXPECT_NE(Read("stdout").find("CPreComD_mSub3/m_nSlabT = int 14\n"), std::string::npos) << Read("stdout");
    EXPECT_NE(Read("stdout").find("CPreComD_mSub3/m_nSteelB = int 100\n"), std::string::npos) << Read("stdout");
}

// A type not shown keeps its stored load case, which the drawing would store again unseen: one that
// the type does not offer is refused on drawing, naming the box, the type and its cases; choosing a
// case on that type's page lets the drawing go on and stores it.
TEST_F(EmbedStore, ACaseThatAnotherTypeDoesNotOfferIsRefusedOnDrawing) {
    const struct {
        const char* key;
        int nCase;
        const char* message;
        const char* type;
        int nChosen;
        const char* stored;
    } kCases[] = {
        {"CPreComD_mSub4/m_nLoadCase", 9, u8"预埋件承载力设计值（角钢锚筋）：存储的值“9”不可用，应为列表中的一项：拉、剪、拉弯剪。",
         u8"角钢锚筋", IDC_PRECOM_TENSION_BEND_SHEAR, "CPreComD_mSub4/m_nLoadCase = int 3\n"},
        {"CPreComD_mSub7/m_nLoadCase", 2, u8"预埋件承载力设计值（直锚筋+端板）：存储的值“2”不可用，应为列表中的一项：拉、拉弯剪。",
         u8"直锚筋+端板", IDC_PRECOM_TENSION, "CPreComD_mSub7/m_nLoadCase = int 0\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(m_dir / "store.db");
        PutStoredValue(m_dir / "store.db", c.key, StoredValue::FromInt(c.nCase), m_space);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run("click 1\n"), 4);
        EXPECT_NE(Read("stderr").find(c.message), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == stored);
        const std::string tree = std::to_string(IDC_PRECOM_TREE);
        ASSERT_EQ(Run("pick " + tree + " " + c.type + "\ncheck " + std::to_string(c.nChosen) + " on\npick " + tree +
                      u8" 直锚筋\nclick 1\n"),
                  0)
            << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.stored), std::string::npos) << Read("stdout");
    }
}

// A refused value of a type not shown is named with that type, so that the person picks the type and
// types into its box, not into the shown page's box of the same label; on its own page the box is
// named plainly.
TEST_F(EmbedStore, AValueOfATypeNotShownIsNamedWithItsType) {
    const std::string tree = std::to_string(IDC_PRECOM_TREE), la1 = std::to_string(IDC_P1_LA),
                      la3 = std::to_string(IDC_P3_LA);
    PutStoredValue(m_dir / "store.db", "CPreComD_mSub1/m_nAnchorLa", StoredValue::FromInt(-1), m_space);
    const std::string stored = Read("store.db");
    EXPECT_EQ(Run("set " + la3 + " 500\nclick 1\n"), 4);
    EXPECT_NE(Read("stderr").find(u8"锚固长度 la（构造-钢板锚板）：存储的值“-1”不可用"), std::string::npos) << Read("stderr");
    EXPECT_EQ(Run("pick " + tree + u8" 构造预埋件 /构造-钢板锚板\nclick 1\n"), 4);
    EXPECT_NE(Read("stderr").find(u8"1.  锚固长度 la：存储的值“-1”不可用"), std::string::npos) << Read("stderr");
    EXPECT_TRUE(Read("store.db") == stored);
    EXPECT_EQ(Run("pick " + tree + u8" 构造预埋件 /构造-钢板锚板\nset " + la1 + " 250\npick " + tree + u8" 直锚筋\nclick 1\n"), 0)
        << Read("stderr");
}

// A value of another kind than its box reads (a text where a number is stored) is refused, naming the
// box, as any refused value is, where the type's load case reads the box: the type shown names it
// plainly, another type with its name, and typing into the box lifts it. Where the case does not read
// the box (disabled), or the drawing works the value out anew, the drawing goes on and the store
// keeps what it held. Page 3 is shown, in tension; page 4's case is stored first.
TEST_F(EmbedStore, AValueOfAnotherKindIsNamedByItsBoxWhereItIsInput) {
    const std::string bendShear = "check " + std::to_string(IDC_PRECOM_BEND_SHEAR) + " on\n";
    const std::string combined = "check " + std::to_string(IDC_PRECOM_TENSION_BEND_SHEAR) + " on\n";
    const struct {
        const char* key;
        int nCaseOf4;           // page 4's stored load case
        std::string script;     // the lines before 绘图
        const char* refusal;    // nullptr: the drawing goes on and the value stays in the store
        std::string lift;       // the lines before 绘图 that type into the box (a refusal's)
    } kCases[] = {
        {"CPreComD_mSub3/m_dForceV", 0, combined, u8"1.  剪力：存储的值“text abc”不可用，应为一个数。",
         combined + "set " + std::to_string(IDC_P3_V) + " 5\n"},
        {"CPreComD_mSub3/m_dForceV", 0, "", nullptr, ""},
        {"CPreComD_mSub3/m_nShearE", 0, bendShear, u8"1.  剪力力臂 e：存储的值“text abc”不可用，应为一个整数。",
         bendShear + "set " + std::to_string(IDC_P3_E) + " 100\n"},
        {"CPreComD_mSub3/m_nShearE", 0, combined, nullptr, ""},
        {"CPreComD_mSub4/m_dForceM", 3, "", u8"1.  弯矩（角钢锚筋）：存储的值“text abc”不可用，应为一个数。",
         "pick " + std::to_string(IDC_PRECOM_TREE) + u8" 角钢锚筋\nset " + std::to_string(IDC_P4_M) + " 5\n"},
        {"CPreComD_mSub4/m_dForceM", 0, "", nullptr, ""},
        {"CPreComD_mSub1/m_nAnchorLa", 0, "", u8"1.  锚固长度 la（构造-钢板锚板）：存储的值“text abc”不可用，应为一个整数。",
         "pick " + std::to_string(IDC_PRECOM_TREE) + u8" 构造预埋件 /构造-钢板锚板\nset " + std::to_string(IDC_P1_LA) +
             " 300\n"},
        {"CPreComD_mSub5/m_nSlabScale", 0, "", nullptr, ""},
        // A type's load case: the case box, with the type's name where it is not shown, and its cases.
        {"CPreComD_mSub3/m_nLoadCase", 0, "",
         u8"1.  预埋件承载力设计值：存储的值“text abc”不可用，应为列表中的一项：拉、剪、弯剪、拉弯剪、压弯剪。", bendShear},
        {"CPreComD_mSub4/m_nLoadCase", 0, "",
         u8"1.  预埋件承载力设计值（角钢锚筋）：存储的值“text abc”不可用，应为列表中的一项：拉、剪、拉弯剪。",
         "pick " + std::to_string(IDC_PRECOM_TREE) + u8" 角钢锚筋\n" + combined + "pick " +
             std::to_string(IDC_PRECOM_TREE) + u8" 直锚筋\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.key << " after \"" << c.script << "\"");
        std::filesystem::remove(m_dir / "store.db");
        ASSERT_EQ(Run("click 1\n"), 0) << Read("stderr");
        PutStoredValue(m_dir / "store.db", "CPreComD_mSub4/m_nLoadCase", StoredValue::FromInt(c.nCaseOf4), m_space);
        PutStoredValue(m_dir / "store.db", c.key, StoredValue::FromText("abc"), m_space);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(c.script + "click 1\n"), c.refusal ? 3 : 0) << Read("stderr");
        if (c.refusal) {
            EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
            EXPECT_EQ(Run(c.lift + "click 1\n"), 0) << Read("stderr");
            continue;
        }
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const std::optional<StoredValue> after = qelt::host::ReadStoredValue(m_space, c.key);
        qelt::host::CloseStore();
        ASSERT_TRUE(after.has_value());
        // A value the drawing works out anew is stored as it worked it out.
        if (std::string(c.key) != "CPreComD_mSub5/m_nSlabScale")
            EXPECT_EQ(after->Describe(), StoredValue::FromText("abc").Describe());
        else
            EXPECT_NE(after->Describe(), StoredValue::FromText("abc").Describe());
    }
}

// The drawing is sent the values that the type's load case reads, never a box's it does not read:
// e stored as 98765 stays in the store under 拉弯剪 and no e reaches the drawing, nor any load in
// tension, which reads none; 弯剪 reads e and sends it.
TEST_F(EmbedStore, TheDrawingIsSentNoValueOfABoxTheCaseDoesNotRead) {
    const struct {
        int nCase;
        const char* sent;
        const char* notSent;
    } kCases[] = {
        {IDC_PRECOM_TENSION_BEND_SHEAR, "CPreComD_mSub3/m_dForceM = double", "CPreComD_mSub3/m_nShearE = "},
        {IDC_PRECOM_TENSION, "CPreComD_mSub3/m_nSlabT = int", "CPreComD_mSub3/m_dForceN = "},
        {IDC_PRECOM_TENSION, "CPreComD_mSub3/m_nSteelB = int", "CPreComD_mSub3/m_dForceV = "},
        {IDC_PRECOM_BEND_SHEAR, "CPreComD_mSub3/m_nShearE = int 100\n", "CPreComD_mSub3/m_dForceN = "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.notSent);
        std::filesystem::remove(m_dir / "store.db");
        PutStoredValue(m_dir / "store.db", "CPreComD_mSub3/m_nShearE", StoredValue::FromInt(98765), m_space);
        const std::string e = c.nCase == IDC_PRECOM_BEND_SHEAR ? "set " + std::to_string(IDC_P3_E) + " 100\n" : "";
        ASSERT_EQ(Run("check " + std::to_string(c.nCase) + " on\n" + e + "click 1\n"), 0) << Read("stderr");
        const std::string out = Read("stdout");
        const size_t nCommand = out.find("CAD command: VuskYMJ");
        ASSERT_NE(nCommand, std::string::npos) << out;
        EXPECT_NE(out.find(c.sent, nCommand), std::string::npos) << out;
        EXPECT_EQ(out.find(c.notSent, nCommand), std::string::npos) << out;
    }
    ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
    EXPECT_EQ(qelt::host::ReadStoredInt(m_space, "CPreComD_mSub3/m_nShearE"), 100);
    qelt::host::CloseStore();
}

}  // namespace
