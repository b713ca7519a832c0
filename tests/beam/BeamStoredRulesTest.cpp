// The beams' stored-value rules word for word: the label from the page's template or the record's
// own ("第2跨高"), the value and what the box takes; a result no box shows is never refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "beam/BeamStoredRules.h"
#include "framework/StoredRule.h"
#include "host/Store.h"

namespace {

using qelt::host::StoredValue;

TEST(BeamStoredRules, RefusalsNameTheBoxOrRecordTheValueAndTheBound) {
    const struct {
        const char* key;
        StoredValue value;
        const char* refusal;
    } kCases[] = {
        {"CContinuousBeam/m_dSecHeight1", StoredValue::FromDouble(std::nan("")), "第2跨高：存储的值“nan”不可用，应为31与10000之间的整数。"},
        {"CContinuousBeam/CContinuousBeam/m_dSpanLen_2", StoredValue::FromDouble(0), "第3跨跨度：存储的值“0”不可用，应为1与1000之间的数。"},
        // Without a store to name its case, a load record is named by its own number.
        {"CContinuousBeam/_Span0_m_SpanLoadArr_1_m_DisLoadArr_0", StoredValue::FromDouble(-5),
         "第1跨工况2的q(kN/m)：存储的值“-5”不可用，应为0.01与10000之间的数。"},
        {"CContinuousBeam/m_dConLoadScale", StoredValue::FromDouble(2.5), "恒载系数：存储的值“2.5”不可用，应为1与2之间的数。"},
        {"CContinuousBeam/_Result_3StiDia", StoredValue::FromInt(-1), ""},
        {"CBeamWellParam//dDistA", StoredValue::FromDouble(HUGE_VAL), "跨度a：存储的值“inf”不可用，应为0.000001与100000之间的数。"},
        {"CBeamWellParam//dB2M", StoredValue::FromDouble(std::nan("")), ""},
    };
    ContinuousBeamStoredRule("CContinuousBeam/m_dConLoadScale");  // registers the tables
    BeamWellStoredRule("CBeamWellParam//dLoad");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        const STOREDRULE* pRule = FindStoredRule(c.key);
        ASSERT_TRUE(pRule);
        EXPECT_EQ(CheckStoredValue(*pRule, c.value, c.key), CString(c.refusal));
    }
}

// A span's load record is named by the case its stored index gives, not by its place in the span's
// list (the record 1 of span 2 holds case 4); an index that names no case leaves the record's number.
TEST(BeamStoredRules, ALoadRecordIsNamedByItsCase) {
    const std::filesystem::path store = std::filesystem::temp_directory_path() / "qelt-beam-record-names.db";
    std::filesystem::remove(store);
    ASSERT_EQ(qelt::host::OpenStore(store.string()), "");
    ContinuousBeamStoredRule("CContinuousBeam/m_dConLoadScale");  // registers the tables
    const char* pszIndex = "CContinuousBeam/_Span1_m_SpanLoadArr_1_m_nComIndex";
    const char* pszLoad = "CContinuousBeam/_Span1_m_SpanLoadArr_1_m_CenLoadArr_0_m_dLoadValue";
    const struct {
        StoredValue index;
        const char* refusal;
    } kCases[] = {
        {StoredValue::FromInt(3), "第2跨工况4的P(kN)：存储的值“0”不可用，应为0.01与10000之间的数。"},
        {StoredValue::FromInt(-1), "第2跨工况2的P(kN)：存储的值“0”不可用，应为0.01与10000之间的数。"},
        {StoredValue::FromText("3"), "第2跨工况2的P(kN)：存储的值“0”不可用，应为0.01与10000之间的数。"},
    };
    for (const auto& c : kCases) {
        ASSERT_TRUE(qelt::host::WriteStoredValue(qelt::host::StoreSpace::Parameters, pszIndex, c.index));
        EXPECT_EQ(CheckStoredValue(*FindStoredRule(pszLoad), StoredValue::FromDouble(0), pszLoad), CString(c.refusal));
    }
    qelt::host::CloseStore();
    std::filesystem::remove(store);
}

}  // namespace
