// A stored value that the page cannot read as it asks (a text where it reads a number, a number where
// it reads a list's text, a number's bytes cut short, a text holding a NUL byte): the run would take the default in its place,
// calculate from it and store it. It is refused instead (exit 3), naming the key and what it holds;
// the report and the store stay as they were. A value typed in its place lifts the refusal.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
        // Taken, the text would end at its NUL byte: the member's number would be "KL".
        {"CStlcnFlexNormalParam//strNumber", StoredValue::FromText(std::string("KL\0-1", 5)),
         "\"CStlcnFlexNormalParam//strNumber\" holds text (damaged: a NUL byte at byte 3 of 5), not text"},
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

// A value typed into the box of the value that cannot be read takes its place, whatever it is: the
// default the box shows too, and after another value typed there. A run that typed into another box,
// or only clicked, keeps the refusal with the store untouched. A list's box takes a "choose" as a
// number box takes a "set".
TEST_F(FlexureStore, TheBoxTypedIntoReplacesTheValueThatCannotBeRead) {
    const struct {
        const char* command;
        const char* example;
        const char* key;
        StoredValue odd;
        const char* script;
        int exitCode;
        StoredValue stored;  // after a run of exit code 0
        qelt::host::StoreSpace space = qelt::host::StoreSpace::Parameters;  // of the key
    } cases[] = {
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//dB", StoredValue::FromText("300"), "", 3, {}},
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//dB", StoredValue::FromText("300"), "click 553\n", 3, {}},
        // 400 is also the default of the box that the value cannot fill.
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//dB", StoredValue::FromText("300"), "set 583 400\nclick 553\n", 3, {}},
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//dB", StoredValue::FromText("300"), "set 581 400\nclick 553\n", 0,
         StoredValue::FromDouble(400)},
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//dB", StoredValue::FromText("300"),
         "set 581 401\nset 581 400\nclick 553\n", 0, StoredValue::FromDouble(400)},
        {"C:XJMJS", "xjmjs.txt", "CStlcnFlexObliqueParam//strConcreteGrade", StoredValue::FromDouble(30), "", 3, {}},
        {"C:XJMJS", "xjmjs.txt", "CStlcnFlexObliqueParam//strConcreteGrade", StoredValue::FromDouble(30),
         "choose 283 HPB235\nclick 553\n", 3, {}},
        {"C:XJMJS", "xjmjs.txt", "CStlcnFlexObliqueParam//strConcreteGrade", StoredValue::FromDouble(30),
         "choose 280 C30\nclick 553\n", 0, StoredValue::FromText("C30")},
        // The column's width, 400 by default, and its height box beside it.
        {"C:ZHXSHY", "zhxshy.txt", "CStlcnPillarParam//dSectionWidth", StoredValue::FromText("500"),
         "set 788 400\nclick 553\n", 3, {}},
        {"C:ZHXSHY", "zhxshy.txt", "CStlcnPillarParam//dSectionWidth", StoredValue::FromText("500"),
         "set 557 400\nclick 553\n", 0, StoredValue::FromDouble(400)},
        // A ratio box that reads a number or a fixed text fills both the number and its flag.
        {"C:WJNJS", "wjnjs.txt", "CStlcnGeneralParam//dPsvmin", StoredValue::FromText("0.3"), "set 194 0.4\nclick 553\n", 3, {}},
        {"C:WJNJS", "wjnjs.txt", "CStlcnGeneralParam//dPsvmin", StoredValue::FromText("0.3"), "set 342 0.2\nclick 553\n", 0,
         StoredValue::FromDouble(0.2)},
        {"C:JBSHY", "jbshy.txt", "CStlcnLocalPressParam//bIsAutoCaltAln", StoredValue::FromText("1"), "set 344 50\nclick 553\n",
         3, {}},
        {"C:JBSHY", "jbshy.txt", "CStlcnLocalPressParam//bIsAutoCaltAln", StoredValue::FromText("1"), "set 338 Al\nclick 553\n",
         0, StoredValue::FromInt(1)},
        // The calculation mode's radio buttons stand for one field.
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//strCaltType", StoredValue::FromDouble(30),
         "set 581 250\nclick 553\n", 3, {}},
        {"C:ZHJMJS", "zhjmjs.txt", "CStlcnFlexNormalParam//strCaltType", StoredValue::FromDouble(30),
         "check 649 on\nclick 553\n", 0, StoredValue::FromText("已知弯矩求配筋")},
        // The pages that exchange their boxes with members of their own: a box beside the one of
        // the value, then the box of the value given its default.
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//Length", StoredValue::FromText("4800"), "set 373 6000\nclick 553\n", 3, {}},
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//Length", StoredValue::FromText("4800"), "set 372 6000\nclick 553\n", 0,
         StoredValue::FromInt(6000)},
        // A grade read into a text of its own before its buffer: the default C20 typed into its list.
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//Concrete", StoredValue::FromDouble(30), "choose 231 HRB335\nclick 553\n", 3,
         {}},
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//Concrete", StoredValue::FromDouble(30), "choose 319 C20\nclick 553\n", 0,
         StoredValue::FromText("C20")},
        {"C:JZLJS", "jzljs.txt", "CBeamWellParam//dLoad", StoredValue::FromText("12"), "set 256 3000\nclick 553\n", 3, {}},
        {"C:JZLJS", "jzljs.txt", "CBeamWellParam//dLoad", StoredValue::FromText("12"), "set 485 2.5\nclick 553\n", 0,
         StoredValue::FromDouble(2.5)},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam//strNumber", StoredValue::FromDouble(1), "click 553\n", 3, {}},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam//strNumber", StoredValue::FromDouble(1), "set 510 LL-1\nclick 553\n", 0,
         StoredValue::FromText("LL-1")},
        {"C:BSHLTJS", "bshltjs.txt", "CVuskParam//M_T", StoredValue::FromText("130"), "set 460 2800\nclick 553\n", 3, {}},
        {"C:BSHLTJS", "bshltjs.txt", "CVuskParam//M_T", StoredValue::FromText("130"), "set 467 100\nclick 553\n", 0,
         StoredValue::FromDouble(100)},
        {"C:LSHLTJS", "lshltjs.txt", "CBeamStairParam//b", StoredValue::FromText("280"), "set 776 165\nclick 553\n", 3, {}},
        {"C:LSHLTJS", "lshltjs.txt", "CBeamStairParam//b", StoredValue::FromText("280"), "set 417 300\nclick 553\n", 0,
         StoredValue::FromDouble(300)},
        // The stair's shape, chosen among the pictures: the first is the default.
        {"C:LSHLTJS", "lshltjs.txt", "CBeamStairParam//nStairType", StoredValue::FromText("1"), "set 417 280\nclick 553\n", 3,
         {}},
        {"C:LSHLTJS", "lshltjs.txt", "CBeamStairParam//nStairType", StoredValue::FromText("1"), "choose 680 #0\nclick 553\n", 0,
         StoredValue::FromInt(0)},
        // The rectangular slab's 板类型, 弹性板 by default, and the concrete's list beside it.
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//BoardKind", StoredValue::FromText("1"), "choose 319 C30\nclick 553\n", 3, {}},
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//BoardKind", StoredValue::FromText("1"), u8"choose 160 弹性板\nclick 553\n", 0,
         StoredValue::FromInt(0)},
        // Its box 313 takes μ for an elastic slab and β for a plastic one: a value typed as one is not
        // the other's, which the page shows in its place on a change of 板类型.
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//dB", StoredValue::FromText("1.8"),
         u8"set 313 0.2\nchoose 160 塑性板\nclick 553\n", 3, {}},
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//BS", StoredValue::FromText("0.2"),
         u8"choose 160 塑性板\nset 313 1.8\nchoose 160 弹性板\nclick 553\n", 3, {}},
        {"C:JXBJS", "jxbjs.txt", "CRectBoardParam//dB", StoredValue::FromText("1.8"),
         u8"choose 160 塑性板\nset 313 1.8\nclick 553\n", 0, StoredValue::FromDouble(1.8)},
        // The irregular slab takes its boxes' values as they are left. Its thickness, 100 mm by
        // default, under loads the thinner slab carries (2 and 1 kN/m², typed in both runs).
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_nBoardWidth", StoredValue::FromText("120"),
         u8"tab 荷载参数1\nset 733 2\nset 735 1\nclick 553\n", 3, {}},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_nBoardWidth", StoredValue::FromText("120"),
         u8"set 713 100\ntab 荷载参数1\nset 733 2\nset 735 1\nclick 553\n", 0, StoredValue::FromDouble(100)},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_strBoardCode", StoredValue::FromDouble(1),
         "set 32935 YX-1\nclick 553\n", 0, StoredValue::FromText("YX-1")},
        // The live load, 4 kN/m² by default, with the dead load's box beside it; the self weight's
        // check box, checked by default.
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_ActLoadVal", StoredValue::FromText("4"),
         u8"tab 荷载参数1\nset 733 4\nclick 553\n", 3, {}},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_ActLoadVal", StoredValue::FromText("4"),
         u8"tab 荷载参数1\nset 735 4\nclick 553\n", 0, StoredValue::FromDouble(4)},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_bIsAutoCalSelfH", StoredValue::FromText("1"),
         u8"tab 荷载参数1\ncheck 32934 on\nclick 553\n", 0, StoredValue::FromInt(1)},
        // The settings grid's γG, 1.2 by default in its first row: its value cell only clicked, the
        // next row's cell typed into, then its own; the concrete grade's cell chosen in its list.
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_dEverLoadCoef", StoredValue::FromText("1.2"),
         u8"tab 计算参数\ncell 747 1 0\nclick 553\n", 3, {}},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_dEverLoadCoef", StoredValue::FromText("1.2"),
         u8"tab 计算参数\ncell 747 1 1 1.4\nclick 553\n", 3, {}},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_dEverLoadCoef", StoredValue::FromText("1.2"),
         u8"tab 计算参数\ncell 747 1 0 1.2\nclick 553\n", 0, StoredValue::FromDouble(1.2)},
        {"C:YXBJS1", "yxbjs1.txt", "CAtypicalBoardParam//m_param.m_strBoardGrade", StoredValue::FromDouble(25),
         u8"tab 计算参数\ncell 747 1 5 C25\nclick 553\n", 0, StoredValue::FromText("C25")},
        // The embedded part keeps its values with the drawing's parameters, and stores them only when
        // "绘图" (1) draws. Its name, default M-1, beside the drawing scale; the load N of the type
        // page shown (直锚筋), default 1, beside M; the type's load case, 拉 by default, among the case
        // buttons, beside the load boxes; the 标注 check box, on by default.
        {"C:YMJJS", "ymjjs.txt", "CPreComPreCom/m_strName", StoredValue::FromDouble(2), "set 407 5\nclick 1\n", 3, {},
         qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComPreCom/m_strName", StoredValue::FromDouble(2), "set 391 M-1\nclick 1\n", 0,
         StoredValue::FromText("M-1"), qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComD_mSub3/m_dForceN", StoredValue::FromText("0.1"), "set 374 0.15\nclick 1\n", 3,
         {}, qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComD_mSub3/m_dForceN", StoredValue::FromText("0.1"), "set 341 1\nclick 1\n", 0,
         StoredValue::FromDouble(1), qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComD_mSub3/m_nLoadCase", StoredValue::FromText("3"), "set 330 50\nclick 1\n", 3,
         {}, qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComD_mSub3/m_nLoadCase", StoredValue::FromText("3"), "check 543 on\nclick 1\n", 0,
         StoredValue::FromInt(0), qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComPreCom/m_bIsDim", StoredValue::FromText("1"), "check 135 on\nclick 1\n", 3, {},
         qelt::host::StoreSpace::Drawing},
        {"C:YMJJS", "ymjjs.txt", "CPreComPreCom/m_bIsDim", StoredValue::FromText("1"), "check 131 on\nclick 1\n", 0,
         StoredValue::FromInt(1), qelt::host::StoreSpace::Drawing},
        // The continuous beam's spans and loads go back from the editors beside its span list and load
        // tree: the first span's length, 6 m by default, and a uniform load of it, 10 kN/m by default.
        // A value typed before the editor showed that span or load is another span's or load's.
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/CContinuousBeam/m_dSpanLen_0", StoredValue::FromText("6"),
         "row 156 0\nset 154 300\nclick 594\nclick 553\n", 3, {}},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/CContinuousBeam/m_dSpanLen_0", StoredValue::FromText("6"),
         "set 427 6\nrow 156 0\nset 154 300\nclick 594\nclick 553\n", 3, {}},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/CContinuousBeam/m_dSpanLen_0", StoredValue::FromText("6"),
         "row 156 0\nset 427 6\nclick 594\nclick 553\n", 0, StoredValue::FromDouble(6)},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/_Span0_m_SpanLoadArr_0_m_DisLoadArr_0", StoredValue::FromText("25"),
         u8"pick 676 工况1(恒载)/第1跨/10.0\nclick 494\nclick 553\n", 3, {}},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/_Span0_m_SpanLoadArr_0_m_DisLoadArr_0", StoredValue::FromText("25"),
         u8"set 487 10\npick 676 工况1(恒载)/第1跨/10.0\nclick 494\nclick 553\n", 3, {}},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/_Span0_m_SpanLoadArr_0_m_DisLoadArr_0", StoredValue::FromText("25"),
         u8"pick 676 工况1(恒载)/第1跨/10.0\nset 487 10\nclick 494\nclick 553\n", 0, StoredValue::FromDouble(10)},
        // The load stays the one typed into as its list grows past its storage (four loads more) …
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/_Span1_m_SpanLoadArr_0_m_DisLoadArr_0", StoredValue::FromText("25"),
         u8"pick 676 工况1(恒载)/第2跨\nchoose 100 #2\nset 487 1\nclick 492\nclick 492\nclick 492\nclick 492\nclick 492\n"
         u8"pick 676 工况1(恒载)/第2跨/10.0\nset 487 10\nclick 494\nclick 553\n",
         0, StoredValue::FromDouble(10)},
        // … and as its span moves to place 0 when span 1 is deleted, where span 3's load, written
        // under its old key, lifts nothing; typed into at its new place, it is taken (span 3's 25
        // kN/m then lies under span 2's keys).
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/_Span1_m_SpanLoadArr_0_m_DisLoadArr_0", StoredValue::FromText("25"),
         "row 156 0\nclick 592\nclick 553\n", 3, {}},
        {"C:LXLJS", "lxljs.txt", "CContinuousBeam/_Span1_m_SpanLoadArr_0_m_DisLoadArr_0", StoredValue::FromText("25"),
         u8"row 156 0\nclick 592\npick 676 工况1(恒载)/第1跨/10.0\nset 487 24\nclick 494\nclick 553\n", 0,
         StoredValue::FromDouble(25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + ": " + c.script);
        m_command = c.command;
        fs::remove(m_dir / "store.db");
        std::ifstream example(fs::path(QELT_EXAMPLES) / c.example);
        ASSERT_EQ(Run(std::string(std::istreambuf_iterator<char>(example), {})), 0) << Read("stderr");
        PutStoredValue(m_dir / "store.db", c.key, c.odd, c.space);
        const std::string stored = Read("store.db");
        EXPECT_EQ(Run(c.script), c.exitCode) << Read("stderr");
        if (c.exitCode != 0) {
            EXPECT_NE(Read("stderr").find("holds values that the run cannot read"), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
            continue;
        }
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const std::optional<StoredValue> value = qelt::host::ReadStoredValue(c.space, c.key);
        qelt::host::CloseStore();
        ASSERT_TRUE(value);
        EXPECT_EQ(value->Describe(), c.stored.Describe());
    }
}

// The irregular slab's point loads: 10 kN at (4500, 1500), 2 kN at (4500, 1000) and 1 kN at (5000,
// 1500), the second's value stored as a text. Its cell typed into, with the 0 it shows too, takes its
// place; another load's cell does not. Deleted, it feeds nothing. With the first load deleted it moves
// to row 0 and stays refused, though the third load is stored under its key, until its new row's
// cell is typed into.
TEST_F(FlexureStore, APointLoadKeepsItsRefusalWhereverItsRowGoes) {
    m_command = "C:YXBJS1";
    std::ifstream example(fs::path(QELT_EXAMPLES) / "yxbjs1.txt");
    ASSERT_EQ(Run(std::string(std::istreambuf_iterator<char>(example), {})), 0) << Read("stderr");
    ASSERT_EQ(Run(u8"tab 荷载参数1\nmouse 685 move 200 200\ntype 4500,1000\nkey VK_RETURN\ncell 743 4 1 2\n"
                  u8"mouse 685 move 200 200\ntype 5000,1500\nkey VK_RETURN\ncell 743 4 2 1\nclick 553\n"),
              0)
        << Read("stderr");
    const std::string key = "CAtypicalBoardParam/m_MassLoadArray%dm_LoadVal";
    auto stored = [&](int i) {
        char name[80];
        std::snprintf(name, sizeof name, key.c_str(), i);
        return qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, name)->Describe();
    };
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam/m_MassLoadArray1m_LoadVal", StoredValue::FromText("24"));
    fs::copy_file(m_dir / "store.db", m_dir / "odd.db");
    const std::string odd = Read("store.db");
    const std::string deleteRow = u8"mouse 743 rdown 20 30\nmouse 743 rup 20 30\nmenu 删除荷载\n";
    const struct {
        std::string script;
        int exitCode;
        const char* values;  // the loads' values stored after a run of exit code 0
    } cases[] = {
        {u8"tab 荷载参数1\nrow 743 0\n" + deleteRow + "click 553\n", 3, ""},
        {u8"tab 荷载参数1\ncell 743 4 2 1\nclick 553\n", 3, ""},
        {u8"tab 荷载参数1\ncell 743 4 1 0\nclick 553\n", 0, "double 10|double 0|double 1"},
        {u8"tab 荷载参数1\nrow 743 1\n" + deleteRow + "click 553\n", 0, "double 10|double 1"},
        {u8"tab 荷载参数1\nrow 743 0\n" + deleteRow + "cell 743 4 0 2\nclick 553\n", 0, "double 2|double 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        fs::copy_file(m_dir / "odd.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        EXPECT_EQ(Run(c.script), c.exitCode) << Read("stderr");
        if (c.exitCode != 0) {
            EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
            continue;
        }
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const auto count = qelt::host::ReadStoredInt(qelt::host::StoreSpace::Parameters, "CAtypicalBoardParam/m_MassLoadArraySize");
        std::string values;
        for (int i = 0; count && i < *count; ++i) values += (i ? "|" : "") + stored(i);
        qelt::host::CloseStore();
        EXPECT_EQ(values, c.values);
    }
}

// The irregular slab's point loads of 10, 3 and 2 kN. A typed cell goes with its load as a load
// before it is deleted, and a load deleted after its cell was typed asks nothing: the row that takes
// its place shows another load, whose value is no refusal of the cell. The person's own clicks on the
// list (its context menu) leave the typed cell as typed. The calculation decides the run: 10 and 60 kN
// bend the slab past what its section takes (exit 4 with its own message, the store as it was).
TEST_F(FlexureStore, ATypedCellIsCheckedOnItsLoadWhereverItsRowGoes) {
    m_command = "C:YXBJS1";
    std::ifstream example(fs::path(QELT_EXAMPLES) / "yxbjs1.txt");
    ASSERT_EQ(Run(std::string(std::istreambuf_iterator<char>(example), {})), 0) << Read("stderr");
    ASSERT_EQ(Run(u8"tab 荷载参数1\nmouse 685 move 200 200\ntype 5000,1500\nkey VK_RETURN\ncell 743 4 1 3\n"
                  u8"mouse 685 move 200 200\ntype 5500,2000\nkey VK_RETURN\ncell 743 4 2 2\nclick 553\n"),
              0)
        << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "three.db");
    const std::string three = Read("three.db");
    const std::string deleteRow = u8"mouse 743 rdown 20 30\nmouse 743 rup 20 30\nmenu 删除荷载\n";
    const struct {
        std::string script;
        const char* shown;   // the row read after the deletion
        int exitCode;
        const char* values;  // the loads' values stored (exit 0), or the calculation's message (exit 4)
    } cases[] = {
        {u8"tab 荷载参数1\ncell 743 4 1 7\nrow 743 1\n" + deleteRow + "read 743\nclick 553\n", u8"2\t恒载\t5500\t2000\t2", 0,
         "double 10|double 2"},
        {u8"tab 荷载参数1\ncell 743 4 1 7\nrow 743 0\n" + deleteRow + "read 743\nclick 553\n", u8"1\t恒载\t5000\t1500\t7", 0,
         "double 7|double 2"},
        {u8"tab 荷载参数1\ncell 743 4 1 4\nrow 743 2\n" + deleteRow + "read 743\nclick 553\n", u8"2\t恒载\t5000\t1500\t4", 0,
         "double 10|double 4"},
        {u8"tab 荷载参数1\ncell 743 4 1 60\nrow 743 2\n" + deleteRow + "read 743\nclick 553\n", u8"2\t恒载\t5000\t1500\t60", 4,
         u8"计算超限,请返回修改!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        fs::copy_file(m_dir / "three.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        EXPECT_EQ(Run(c.script), c.exitCode) << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.shown), std::string::npos) << Read("stdout");
        EXPECT_EQ(Read("stderr").find("refused the value"), std::string::npos) << Read("stderr");
        if (c.exitCode != 0) {
            EXPECT_NE(Read("stderr").find(c.values), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == three) << "the store changed";
            continue;
        }
        ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        std::string values;
        for (int i = 0; i < 2; ++i) {
            char name[80];
            std::snprintf(name, sizeof name, "CAtypicalBoardParam/m_MassLoadArray%dm_LoadVal", i);
            values += (i ? "|" : "") + qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, name)->Describe();
        }
        EXPECT_EQ(qelt::host::ReadStoredInt(qelt::host::StoreSpace::Parameters, "CAtypicalBoardParam/m_MassLoadArraySize"), 2);
        qelt::host::CloseStore();
        EXPECT_EQ(values, c.values);
    }
}

}  // namespace
