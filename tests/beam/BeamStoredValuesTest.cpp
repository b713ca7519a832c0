// The continuous and the grid beam run by the host program on a store that holds one value their
// pages would not take: each is refused by the input check with the field, the value and the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "OddStore.h"
#include "beam/BeamWellParam.h"

namespace {

using qelt::host::StoredValue;

std::string ExampleScript() {
    std::ifstream file(QELT_EXAMPLES "/lxljs.txt", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Two spans (6.0 m 300 × 600, 7.2 m 300 × 700, C30, HRB400, self weight), dead 31 kN/m on both and
// 60 kN at 3.6 m on span 2, live 12 kN/m on span 1 (case 2) and on span 2 (case 3).
std::string TwoSpanBeam() {
    return u8"choose 152 C30\nchoose 157 HRB400\ncheck 125 on\n"
           u8"set 427 6\nset 154 300\nset 153 600\nclick 569\nset 427 7.2\nset 153 700\nclick 569\n"
           u8"pick 676 工况1(恒载)/第1跨\nchoose 100 #2\nset 487 31\nclick 492\n"
           u8"pick 676 工况1(恒载)/第2跨\nclick 492\nchoose 100 #0\nset 487 60\nset 489 3.6\nclick 492\n"
           u8"click 486\ncheck 682 on\npick 676 工况2(活载)/第1跨\nchoose 100 #2\nset 487 12\nclick 492\n"
           u8"click 486\npick 676 工况3(活载)/第2跨\nclick 492\nclick 553\n";
}

// Its span 1 by the three-moment equation (below).
const char* const kSpan1Moment = u8"1跨中:\t 正弯矩\t132.85 kN*m";
const char* const kSpan1Bars = u8"计算面积: 688.36 mm² (M=132.85kN*m, as=35.00mm)";

class ContinuousBeamStore : public OddStoreCommand {
protected:
    ContinuousBeamStore() : OddStoreCommand("C:LXLJS") {}
};

// The example's beam (three spans, four cases; span 3 holds the dead load as its record 0 and case 4's
// live load as its record 1). A load of a case that does not exist would be left out of the
// envelopes, no case would leave out every load, and the rest would be calculated as no page takes
// them (a span of 0.3 m, a load acting upwards, a support or a grade no list offers).
TEST_F(ContinuousBeamStore, StoredValuesThePageRefusesAreRefused) {
    ExpectEachRefused(
        {{"CContinuousBeam/_Span2_m_SpanLoadArr_1_m_nComIndex", StoredValue::FromInt(9),
          u8"第3跨荷载的工况序号：存储的值“9”不可用，应为0与3之间的整数。"},
         {"CContinuousBeam/_Span2_m_SpanLoadArr_1_m_nComIndex", StoredValue::FromInt(-1),
          u8"第3跨荷载的工况序号：存储的值“-1”不可用，应为0与31之间的整数。"},
         // No case: the page starts with one dead case, which the live loads do not name.
         {"CContinuousBeam/ComNum", StoredValue::FromInt(0), u8"第3跨荷载的工况序号：存储的值“3”不可用，应为0与0之间的整数。"},
         {"CContinuousBeam/_COM_1", StoredValue::FromInt(2), u8"工况2：存储的值“2”不可用，应为列表中的一项：恒载、活载。"},
         {"CContinuousBeam/CContinuousBeam/m_dSpanLen_0", 0.3, u8"第1跨跨度：存储的值“0.3”不可用，应为1与1000之间的数。"},
         // A length that is no number is named with its span too, the last one (the span editor's)
         // as any other.
         {"CContinuousBeam/CContinuousBeam/m_dSpanLen_2", std::nan(""), u8"第3跨跨度：存储的值“nan”不可用，应为1与1000之间的数。"},
         {"CContinuousBeam/CContinuousBeam/m_dSpanLen_2", -std::numeric_limits<double>::infinity(),
          u8"第3跨跨度：存储的值“-inf”不可用，应为1与1000之间的数。"},
         {"CContinuousBeam/CContinuousBeam/m_dSpanLen_1", std::numeric_limits<double>::infinity(),
          u8"第2跨跨度：存储的值“inf”不可用，应为1与1000之间的数。"},
         {"CContinuousBeam/m_dSecHeight1", 30.0, u8"第2跨高：存储的值“30”不可用，应为31与10000之间的整数。"},
         {"CContinuousBeam/_Span0_m_SpanLoadArr_0_m_DisLoadArr_0", -5.0,
          u8"第1跨工况1的q(kN/m)：存储的值“-5”不可用，应为0.01与10000之间的数。"},
         {"CContinuousBeam/_Span1_m_SpanLoadArr_0_m_CenLoadArr_0_m_dLoadValue", 0.0,
          u8"第2跨工况1的P(kN)：存储的值“0”不可用，应为0.01与10000之间的数。"},
         // A point load at an infinite position is refused, never drawn at a wrapped pixel first.
         {"CContinuousBeam/_Span1_m_SpanLoadArr_0_m_CenLoadArr_0_m_dPosA", std::numeric_limits<double>::infinity(),
          u8"第2跨的荷载位置超出跨度，请重新输入！"},
         {"CContinuousBeam/m_nLeftSupport", StoredValue::FromInt(9), u8"左端：存储的值“9”不可用，应为列表中的一项：简支、固支、悬挑。"},
         // A box's value that is no number is named by the input check, not refused as the focus passes.
         {"CContinuousBeam/m_MidModulus", std::nan(""), u8"跨中弯矩调整系数：存储的值“nan”不可用，应为0.5与2之间的数。"},
         {"CContinuousBeam/m_strConLevel", StoredValue::FromText("C99"), u8"混凝土：存储的值“C99”不可用，应为列表中的一项：C15、"},
         {"CContinuousBeam/m_dConLoadScale", 5.0, u8"恒载系数：存储的值“5”不可用，应为1与2之间的数。"}},
        "out/lxljs-full.txt", ExampleScript());
}

// A beam without spans is told so, not as an unstable structure; an unstable one still is.
TEST_F(ContinuousBeamStore, NoSpansAndUnstableBeamsSayWhatIsWrong) {
    EXPECT_EQ(Run(""), 4);
    EXPECT_NE(Read("stdout").find(u8"连续梁还没有跨，请输入跨度和截面后按“追加”！"), std::string::npos) << Read("stdout");
    EXPECT_EQ(Run(u8"choose 472 悬挑\nchoose 566 悬挑\nset 427 6\nclick 569\nclick 553\n"), 4);
    EXPECT_NE(Read("stdout").find(u8"该结构为几何可变结构，请重新构造！"), std::string::npos) << Read("stdout");
}

// A stored span the span editor never saw: 2 m and 600 deep (l/h 3.3) is a deep flexural member,
// which the input check asks about; unanswered, the run goes on (exit 0). A second record of a
// case (span 3's live record set to the dead case) is taken, never dropped: span 3 then carries
// 25 + 12 = 37 kN/m dead in one record.
TEST_F(ContinuousBeamStore, StoredSpansAndRecordsAsThePageWouldTakeThem) {
    ASSERT_EQ(Run(ExampleScript()), 0) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CContinuousBeam/CContinuousBeam/m_dSpanLen_0", qelt::host::StoredValue::FromDouble(2.0));
    EXPECT_EQ(Run(""), 0) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"第1跨跨高比(l/h)小于5，应该按深受弯构件计算。"), std::string::npos) << Read("stderr");
    PutStoredValue(m_dir / "store.db", "CContinuousBeam/_Span2_m_SpanLoadArr_1_m_nComIndex", StoredValue::FromInt(0));
    EXPECT_EQ(Run(""), 0) << Read("stderr");
    // Written back as the page keeps it: one record of the dead case with both loads.
    ASSERT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
    const auto space = qelt::host::StoreSpace::Parameters;
    EXPECT_EQ(qelt::host::ReadStoredInt(space, "CContinuousBeam/_Span2_m_SpanLoadArr_Num"), 1);
    EXPECT_EQ(qelt::host::ReadStoredInt(space, "CContinuousBeam/_Span2_m_SpanLoadArr_0_m_DisLoadArr_Num"), 2);
    EXPECT_EQ(qelt::host::ReadStoredDouble(space, "CContinuousBeam/_Span2_m_SpanLoadArr_0_m_DisLoadArr_1"), 12.0);
    qelt::host::CloseStore();
}

// Two spans (6.0 m 300 × 600, 7.2 m 300 × 700, C30, HRB400, own weight on), dead 31 kN/m on both
// and 60 kN at 3.6 m on span 2, live 12 kN/m on span 1 (case 2) and on span 2 (case 3). Span 1's
// largest moment, 1.2 dead + 1.4 live on span 1 (w1 = 1.2·35.5 + 1.4·12 = 59.4 kN/m; span 2
// 1.2·36.25 = 43.5 kN/m and 72 kN at mid-span; I1 = 0.0054, I2 = 0.008575 m⁴), by the three-moment
// equation: M1 = (59.4·6³/(24·I1) + 43.5·7.2³/(24·I2) + 72·3.6·3.6·10.8/(6·I2·7.2)) / (6/(3·I1) +
// 7.2/(3·I2)) = 315.41 kN·m over the middle support, R0 = 178.2 − 315.41/6 = 125.63 kN, and
// 125.63²/(2·59.4) = 132.85 kN·m. Span 2's live record whose case index the store holds as a text
// would go into the dead case with the default index 0, giving 119.07: the refusal stays with the
// record it went into, whatever the script types or inserts in other records (a new record of case
// 3 written under the unread key among them), until the engineer deletes that record's loads and
// enters them again.
TEST_F(ContinuousBeamStore, ARefusalStaysWithTheRecordWhoseCaseIndexCannotBeRead) {
    ASSERT_EQ(Run(TwoSpanBeam()), 0) << Read("stderr");
    EXPECT_NE(Read("out/lxljs-full.txt").find(kSpan1Moment), std::string::npos) << Read("out/lxljs-full.txt");
    PutStoredValue(m_dir / "store.db", "CContinuousBeam/_Span1_m_SpanLoadArr_1_m_nComIndex", StoredValue::FromText("2"));
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "odd.db");
    const std::string odd = Read("store.db");
    const struct {
        const char* script;
        int exitCode;
    } cases[] = {
        {"click 553\n", 3},
        {u8"pick 676 工况3(活载)/第2跨\nchoose 100 #0\nset 487 20\nset 489 2\nclick 492\nclick 553\n", 3},
        // Span 2's live load typed anew in its case is another record.
        {u8"pick 676 工况3(活载)/第2跨\nchoose 100 #2\nset 487 12\nclick 492\nclick 553\n", 3},
        {u8"pick 676 工况1(恒载)/第2跨\nclick 491\nchoose 100 #2\nset 487 31\nclick 492\nchoose 100 #0\nset 487 60\n"
         u8"set 489 3.6\nclick 492\npick 676 工况3(活载)/第2跨\nchoose 100 #2\nset 487 12\nclick 492\nclick 553\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::filesystem::copy_file(m_dir / "odd.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(Run(c.script), c.exitCode) << Read("stderr");
        if (c.exitCode != 0) {
            EXPECT_NE(Read("stderr").find("holds values that the run cannot read"), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
            continue;
        }
        const std::string report = Read("out/lxljs-full.txt");
        EXPECT_NE(report.find(kSpan1Moment), std::string::npos) << report;
        EXPECT_NE(report.find(kSpan1Bars), std::string::npos) << report;
    }
}

// The same beam with one record's value of another kind, taken up anew: the radio button of its case
// typed (case 2 is live; typing case 3's says nothing of case 2), its case deleted, the result worked
// out anew by the calculation, a load count's record deleted and entered again, the whole beam
// discarded with "恢复默认" and entered again. Where the engineer's loads are all in place the report
// gives the hand values above.
TEST_F(ContinuousBeamStore, ARefusalGoesWithTheRecordTypedAnewOrDiscarded) {
    ASSERT_EQ(Run(TwoSpanBeam()), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "intact.db");
    const std::string span2LiveAgain = u8"pick 676 工况3(活载)/第2跨\nclick 491\nchoose 100 #2\nset 487 12\nclick 492\nclick 553\n";
    const struct {
        const char* key;
        const char* text;
        std::string script;
        int exitCode;
        bool handValues;
    } cases[] = {
        {"_COM_1", "1", u8"pick 676 工况2(恒载)\ncheck 682 on\nclick 553\n", 0, true},
        {"_COM_1", "1", u8"pick 676 工况2(恒载)\npick 676 工况3(活载)\ncheck 682 on\nclick 553\n", 3, false},
        {"_COM_1", "1", u8"pick 676 工况2(恒载)\nclick 491\nclick 553\n", 0, false},
        {"_Result_1BotMainArea", "613", "click 553\n", 0, true},
        {"_Span1_m_SpanLoadArr_1_m_DisLoadArr_Num", "1", "click 553\n", 3, false},
        {"_Span1_m_SpanLoadArr_1_m_DisLoadArr_Num", "1", span2LiveAgain, 0, true},
        // A calculation before (its deflections work on copies of the spans) leaves the refusal with
        // the record all the same.
        {"_Span1_m_SpanLoadArr_1_m_DisLoadArr_Num", "1", "click 553\n" + span2LiveAgain, 0, true},
        {"_Span1_m_SpanLoadArr_1_m_DisLoadArr_0", "12", "click 553\n" + span2LiveAgain, 0, true},
        {"_Span1_m_SpanLoadArr_1_m_DisLoadArr_0", "12", "click 117\n" + TwoSpanBeam(), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << ": " << c.script);
        std::filesystem::copy_file(m_dir / "intact.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", (std::string("CContinuousBeam/") + c.key).c_str(), StoredValue::FromText(c.text));
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run(c.script), c.exitCode) << Read("stderr");
        if (c.exitCode != 0) {
            EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
            continue;
        }
        if (!c.handValues) continue;
        const std::string report = Read("out/lxljs-full.txt");
        EXPECT_NE(report.find(kSpan1Moment), std::string::npos) << report;
        EXPECT_NE(report.find(kSpan1Bars), std::string::npos) << report;
    }
}

// The same beam with a count out of its bounds (negative, more than its list may hold) or naming
// records the store does not hold: the page names the key and the count and restores nothing, and
// the run is refused (exit 3) with the store untouched, whatever the script adds (a 5 m span appended
// and calculated, which the member's defaults would have stored in place of the beam). The refusal
// goes with the record the count belongs to (span 2's dead loads deleted and entered again, after a
// calculation or a change of page too), with the whole member for its counts of spans and cases
// (restored to the defaults and entered again), and with the results, which the calculation works
// out anew; a count stored as a text alike.
TEST_F(ContinuousBeamStore, ACountOutOfBoundsKeepsTheMemberAndRefusesTheRun) {
    ASSERT_EQ(Run(TwoSpanBeam()), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "intact.db");
    const std::string appendSpan = "set 427 5\nclick 569\nclick 553\n";
    const std::string span2DeadAgain = u8"pick 676 工况1(恒载)/第2跨\nclick 491\nchoose 100 #2\nset 487 31\nclick 492\n"
                                       u8"choose 100 #0\nset 487 60\nset 489 3.6\nclick 492\nclick 553\n";
    const std::string restoreAndEnter = "click 117\n" + TwoSpanBeam();
    const struct {
        const char* key;
        StoredValue value;
        std::string script;
        int exitCode;
    } cases[] = {
        {"_Span1_m_SpanLoadArr_0_m_DisLoadArr_Num", StoredValue::FromInt(98765), appendSpan, 3},
        {"_Span1_m_SpanLoadArr_0_m_DisLoadArr_Num", StoredValue::FromInt(-1), "click 553\n", 3},
        {"_Span1_m_SpanLoadArr_0_m_DisLoadArr_Num", StoredValue::FromInt(2), "click 553\n", 3},
        {"_Span1_m_SpanLoadArr_0_m_DisLoadArr_Num", StoredValue::FromInt(98765), span2DeadAgain, 0},
        {"_Span1_m_SpanLoadArr_0_m_CenLoadArr_Num", StoredValue::FromInt(1001), span2DeadAgain, 0},
        {"_Span1_m_SpanLoadArr_0_m_DisLoadArr_Num", StoredValue::FromInt(98765), "click 553\n" + span2DeadAgain, 0},
        {"_Span1_m_SpanLoadArr_0_m_DisLoadArr_Num", StoredValue::FromInt(98765), u8"tab 计算结果\ntab 基本参数\n" + span2DeadAgain, 0},
        {"_Span1_m_SpanLoadArr_Num", StoredValue::FromInt(33), appendSpan, 3},
        {"m_nSpanNum", StoredValue::FromInt(98765), appendSpan, 3},
        {"m_nSpanNum", StoredValue::FromInt(3), "click 553\n", 3},
        {"m_nSpanNum", StoredValue::FromInt(-2), restoreAndEnter, 0},
        {"m_nSpanNum", StoredValue::FromText("2"), restoreAndEnter, 0},
        {"ComNum", StoredValue::FromInt(33), appendSpan, 3},
        {"ComNum", StoredValue::FromInt(98765), restoreAndEnter, 0},
        {"ComNum", StoredValue::FromText("3"), restoreAndEnter, 0},
        {"ResultNum", StoredValue::FromInt(98765), "click 553\n", 0},
        {"ResultNum", StoredValue::FromText("5"), "click 553\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value.Describe() << ": " << c.script);
        std::filesystem::copy_file(m_dir / "intact.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", (std::string("CContinuousBeam/") + c.key).c_str(), c.value);
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run(c.script), c.exitCode) << Read("stderr");
        EXPECT_EQ(Read("stderr").find(u8"已恢复默认参数"), std::string::npos) << Read("stderr");
        if (c.exitCode != 0) {
            EXPECT_NE(Read("stderr").find(std::string(c.key) + u8" 为 "), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
            continue;
        }
        const std::string report = Read("out/lxljs-full.txt");
        EXPECT_NE(report.find(kSpan1Moment), std::string::npos) << report;
        EXPECT_NE(report.find(kSpan1Bars), std::string::npos) << report;
    }
}

// A member value of another kind (the cover, a support, a load factor, a grade) is replaced by
// "恢复默认" as by typing into its box: the beam entered again after it is the beam of the hand values,
// and a second run on the store it left calculates the same.
TEST_F(ContinuousBeamStore, RestoringTheDefaultsReplacesAValueOfAnotherKind) {
    ASSERT_EQ(Run(TwoSpanBeam()), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "intact.db");
    const struct {
        const char* key;
        StoredValue value;
    } cases[] = {
        {"m_ProtectAs", StoredValue::FromText("abc")},
        {"m_nLeftSupport", StoredValue::FromText("1")},
        {"m_dVarLoadScale", StoredValue::FromInt(2)},
        {"m_strConLevel", StoredValue::FromDouble(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::filesystem::copy_file(m_dir / "intact.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", (std::string("CContinuousBeam/") + c.key).c_str(), c.value);
        EXPECT_EQ(Run("click 117\n" + TwoSpanBeam()), 0) << Read("stderr");
        const std::string report = Read("out/lxljs-full.txt");
        EXPECT_NE(report.find(kSpan1Moment), std::string::npos) << report;
        EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
        EXPECT_EQ(Read("out/lxljs-full.txt"), report);
    }
}

// Span 2's stored width or height that no page takes (not a number, 0, negative) shows in its row,
// and in its box where the box can hold it, when the span or a neighbour is chosen or deleted: the
// input check names it (exit 4), never an assertion, until it is retyped with "修改" (the beam as
// before: the hand values) or the span is deleted.
TEST_F(ContinuousBeamStore, ASpansRefusedSectionIsShownAndRetypedInItsRow) {
    ASSERT_EQ(Run(TwoSpanBeam()), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "intact.db");
    const struct {
        const char* key;
        double value;
        const char* refusal;
        const char* retype;
    } values[] = {
        {"m_dSecWidth1", std::nan(""), u8"跨宽：存储的值“nan”不可用", "set 154 300\n"},
        {"m_dSecWidth1", 0.0, u8"跨宽：存储的值“0”不可用", "set 154 300\n"},
        {"m_dSecWidth1", -987654.0, u8"跨宽：存储的值“-987654”不可用", "set 154 300\n"},
        {"m_dSecHeight1", std::nan(""), u8"跨高：存储的值“nan”不可用", "set 153 700\n"},
    };
    for (const auto& v : values) {
        const struct {
            std::string script;
            int exitCode;
            bool handValues;
        } scripts[] = {
            {"row 156 1\nclick 553\n", 4, false},
            {"row 156 0\nrow 156 1\nrow 156 0\nclick 553\n", 4, false},
            {"row 156 0\nclick 592\nrow 156 0\nclick 553\n", 4, false},
            {std::string("row 156 1\n") + v.retype + "click 594\nclick 553\n", 0, true},
            {"row 156 1\nclick 592\nclick 553\n", 0, false},
        };
        for (const auto& s : scripts) {
            SCOPED_TRACE(testing::Message() << v.key << " " << v.value << ": " << s.script);
            std::filesystem::copy_file(m_dir / "intact.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
            PutStoredValue(m_dir / "store.db", (std::string("CContinuousBeam/") + v.key).c_str(), StoredValue::FromDouble(v.value));
            EXPECT_EQ(Run(s.script), s.exitCode) << Read("stderr");
            EXPECT_EQ(Read("stderr").find("ASSERT"), std::string::npos) << Read("stderr");
            if (s.exitCode == 4) {
                EXPECT_NE(Read("stderr").find(v.refusal), std::string::npos) << Read("stderr");
            }
            // Retyped, the beam is the one entered: span 1's moment by hand (above).
            if (s.handValues) {
                EXPECT_NE(Read("out/lxljs-full.txt").find(kSpan1Moment), std::string::npos);
            }
        }
    }
}

class GridBeamStore : public OddStoreCommand {
protected:
    GridBeamStore() : OddStoreCommand("C:JZLJS") {}
};

// Counts and a support that the lists do not offer, and a load below the box's range.
TEST_F(GridBeamStore, StoredChoicesTheListsDoNotOfferAreNamed) {
    ExpectEachRefused({{"CBeamWellParam//nNox", StoredValue::FromInt(14), u8"横向跨数：存储的值“14”不可用，应为2与13之间的整数。"},
                       {"CBeamWellParam//nNoy", StoredValue::FromInt(5), u8"纵向跨数：存储的值“5”不可用，应为列表中的一项：2。"},
                       {"CBeamWellParam//strAbutType", StoredValue::FromText("Free"), u8"支承条件：存储的值“Free”不可用"},
                       {"CBeamWellParam//dLoad", -1.0, u8"荷载   q：存储的值“-1”不可用，应为0与10000之间的数。"}},
                      "out/jzljs-full.txt");
}

// A refused support or horizontal count bounds no other list: the counts stored beside it, which a
// table has (6 × 8, 2 × 2), are not named, and a vertical count refused by its own rule is.
TEST_F(GridBeamStore, ARefusedChoiceBoundsNoOtherList) {
    const struct {
        const char* support;
        int nNox, nNoy;
        std::vector<const char*> named;
    } kCases[] = {
        {BEAMWELL_SIMPLE, 14, 2, {u8"1.  横向跨数：存储的值“14”不可用，应为2与13之间的整数。"}},
        {BEAMWELL_SIMPLE, -1, 98765, {u8"横向跨数：存储的值“-1”", u8"纵向跨数：存储的值“98765”不可用，应为2与9之间的整数。"}},
        {"Free", 8, 6, {u8"1.  支承条件：存储的值“Free”不可用"}},
    };
    ASSERT_EQ(Run(""), 0) << Read("stderr");
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.named.front());
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", "CBeamWellParam//strAbutType", StoredValue::FromText(c.support));
        PutStoredValue(m_dir / "store.db", "CBeamWellParam//nNox", StoredValue::FromInt(c.nNox));
        PutStoredValue(m_dir / "store.db", "CBeamWellParam//nNoy", StoredValue::FromInt(c.nNoy));
        EXPECT_EQ(Run("click 553\n"), 4);
        const std::string told = Read("stderr");
        for (const char* pszNamed : c.named) EXPECT_NE(told.find(pszNamed), std::string::npos) << told;
        EXPECT_EQ(told.find(std::to_string(c.named.size() + 1) + ".  "), std::string::npos) << told;
    }
}

}  // namespace
