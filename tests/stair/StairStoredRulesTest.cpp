// The stairs' stored-value rules word for word: the label from the page's template, the value and what
// the box takes; a result no box shows is never refused.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/StoredRule.h"

namespace {

using qelt::host::StoredValue;

TEST(StairStoredRules, RefusalsNameTheBoxTheValueAndTheBound) {
    const struct {
        const char* key;
        StoredValue value;
        const char* refusal;
    } kCases[] = {
        {"CVuskParam//M_N", StoredValue::FromInt(1), "n：存储的值“1”不可用，应为2与10000之间的整数。"},
        {"CVuskParam//M_H", StoredValue::FromDouble(HUGE_VAL), "H：存储的值“inf”不可用，应为大于0且不大于10000的数。"},
        // A bound that the box does not take is refused itself; the other is taken.
        {"CVuskParam//M_H", StoredValue::FromDouble(0), "H：存储的值“0”不可用，应为大于0且不大于10000的数。"},
        {"CVuskParam//M_H", StoredValue::FromDouble(10000), ""},
        {"CBeamStairParam//b1", StoredValue::FromDouble(1000), "b1：存储的值“1000”不可用，应为不小于150且小于1000的数。"},
        {"CBeamStairParam//b1", StoredValue::FromDouble(150), ""},
        {"CVuskParam//M_STAIR_KIND", StoredValue::FromInt(6), "楼梯类型：存储的值“6”不可用，应为1与5之间的整数。"},
        {"CVuskParam//M_BUILDING", StoredValue::FromInt(2), "是否考虑支座嵌固作用：存储的值“2”不可用，应为0（不选）或1（选中）。"},
        {"CBeamStairParam//b1", StoredValue::FromDouble(std::nan("")), "b1：存储的值“nan”不可用，应为不小于150且小于1000的数。"},
        {"CBeamStairParam//nRestrictionType", StoredValue::FromInt(4), "约束：存储的值“4”不可用，应为列表中的一项：两端简支、上端简支下端固定、上端固定下端简支、两端固定。"},
        {"CBeamStairParam//m_strSteelStypeVor", StoredValue::FromText("ZZZ"),
         "受拉区纵向钢筋类别：存储的值“ZZZ”不可用，应为列表中的一项：带肋钢筋、光面钢筋。"},
        {"CBeamStairParam//m_dC", StoredValue::FromDouble(60), "c：存储的值“60”不可用，应为5与50之间的数。"},
        // The bars a calculation chose and its forces are worked out anew.
        {"CBeamStairParam//shpbar3_Dia", StoredValue::FromInt(98765), ""},
        {"CBeamStairParam//Mmax4", StoredValue::FromDouble(std::nan("")), ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        const STOREDRULE* pRule = FindStoredRule(c.key);
        ASSERT_TRUE(pRule);
        EXPECT_EQ(CheckStoredValue(*pRule, c.value, c.key), CString(c.refusal));
    }
}

}  // namespace
