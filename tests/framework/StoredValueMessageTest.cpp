// The refusal of a stored value names its control by the label beside it, whose own closing colon
// or equals sign gives way to the message's colon.
#include <gtest/gtest.h>

#include <string>

#include "Printers.h"
#include "framework/StoredValueMessage.h"

namespace {

TEST(StoredValueMessage, TheLabelsOwnPunctuationGivesWay) {
    const struct {
        const char* label;
        const char* message;
    } cases[] = {
        {"截面类型", "截面类型：存储的值“X”不可用，应为一个数字。"},
        {"支承条件：", "支承条件：存储的值“X”不可用，应为一个数字。"},
        {"跨度:", "跨度：存储的值“X”不可用，应为一个数字。"},
        {"as(mm): ", "as(mm)：存储的值“X”不可用，应为一个数字。"},
        {"H=", "H：存储的值“X”不可用，应为一个数字。"},
        {"比例 1:", "比例 1:：存储的值“X”不可用，应为一个数字。"},  // a scale's colon is its own
        {"最小配筋率\nρmin(%)", "最小配筋率ρmin(%)：存储的值“X”不可用，应为一个数字。"},  // laid out on two lines
        {"", "：存储的值“X”不可用，应为一个数字。"},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredValueMessage(c.label, "X", "一个数字"), c.message) << c.label;
}

// A stored value beyond 1024 bytes is named by its first 40, cut between characters, and its
// length: a damaged store's megabyte in a list's place filled the screen and the input check's
// report. A number written out in full (309 digits) is still shown whole.
TEST(StoredValueMessage, ALongValueIsNamedByItsStartAndLength) {
    const std::string k40(40, 'K');
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {std::string(1024, 'K'), std::string(1024, 'K')},
        {std::string(1025, 'K'), k40 + "…（共1025字节）"},
        {std::string(39, 'K') + "矩形" + std::string(1000, 'K'), std::string(39, 'K') + "…（共1043字节）"},  // "矩" is not split
        {std::string(1 << 20, 'K'), k40 + "…（共1048576字节）"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredValueMessage("混凝土等级", c.value.c_str(), "列表中的一项：C30").Str(),
                  "混凝土等级：存储的值“" + c.shown + "”不可用，应为列表中的一项：C30。")
            << c.shown;
    }
}

// A range names its limits; one whose lower limit lies above its upper one (both set by other values
// of the page, as a plate's bar spacing by its thickness) is none that a value can meet.
TEST(StoredValueMessage, ARangeThatNoValueMeetsSaysSo) {
    EXPECT_EQ(StoredIntRangeBound(96, 96), "96与96之间的整数");
    EXPECT_EQ(StoredIntRangeBound(96, 80), "不小于96且不大于80的整数，没有这样的整数，请修改其它参数");
    EXPECT_EQ(StoredRangeBound(0.9, 10), "0.9与10之间的数");
    EXPECT_EQ(StoredRangeBound(10, 0.9), "不小于10且不大于0.9的数，没有这样的数，请修改其它参数");
}

// Whole numbers that stand for choices are named with them; one alone is named by itself.
TEST(StoredValueMessage, NamedWholeNumbersSayWhatEachIs) {
    const char* const kinds[] = {"恒载", "活载"};
    const char* const supports[] = {"简支", "固支", "自由"};
    EXPECT_EQ(StoredNamedWholeBound(5, kinds, 2), "5（恒载）或6（活载）");
    EXPECT_EQ(StoredNamedWholeBound(0, supports, 3), "0（简支）、1（固支）或2（自由）");
    EXPECT_EQ(StoredNamedWholeBound(4, kinds + 1, 1), "4（活载）");
}

// A bound that the control does not take itself is named so; bounds that leave no value say so too.
TEST(StoredValueMessage, ABoundNotTakenIsNamedSo) {
    EXPECT_EQ(StoredRangeBound(0, 10000, FALSE, TRUE), "大于0且不大于10000的数");
    EXPECT_EQ(StoredRangeBound(150, 1000, TRUE, FALSE), "不小于150且小于1000的数");
    EXPECT_EQ(StoredRangeBound(5, 5, FALSE, TRUE), "大于5且不大于5的数，没有这样的数，请修改其它参数");
}

}  // namespace
