// The rectangular slab's stored-value rules word for word: the label from the page's template (or
// the check box that names a factor's box), the value as its box shows it and what the box takes.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/StoredRule.h"
#include "slab/rect/RectBoardStoredRules.h"

namespace {

using qelt::host::StoredValue;

TEST(RectBoardStoredRules, RefusalsNameTheBoxTheValueAndTheBound) {
    const struct {
        const char* key;
        StoredValue value;
        const char* refusal;
    } kCases[] = {
        // ρmin is stored as a ratio and shown in %; its label takes two lines on the page.
        {"CRectBoardParam//P", StoredValue::FromDouble(0.06), "最小配筋率ρmin(%)：存储的值“6”不可用，应为0与5之间的数。"},
        {"CRectBoardParam//MagnifyValue2", StoredValue::FromDouble(std::nan("")), "支座钢筋放大系数：存储的值“nan”不可用，应为1与5之间的数。"},
        {"CRectBoardParam//Thick", StoredValue::FromDouble(120.5), "板厚h：存储的值“120.5”不可用，应为40与1000之间的整数。"},
        {"CRectBoardParam//Top", StoredValue::FromInt(3), "上边：存储的值“3”不可用，应为列表中的一项：固定、简支、自由。"},
        {"CRectBoardParam//Ft", StoredValue::FromDouble(-1), ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        RectBoardStoredRule(c.key);  // registers the table
        const STOREDRULE* pRule = FindStoredRule(c.key);
        ASSERT_TRUE(pRule);
        EXPECT_EQ(CheckStoredValue(*pRule, c.value, c.key), CString(c.refusal));
    }
}

}  // namespace
