// Every key that a command's example stores has its rule, found by the key alone without a page; the
// example's own value passes it, and each damage of the value is refused naming the control that shows
// it, while a result that no box shows is never refused. The stores are made in process, by running
// each example's script through the module as the host program does.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "host/CaltInfo.h"
#include "host/Store.h"
#include "host/VuskMainInfo.h"
#include "host/app/ScriptFile.h"
#include "mfc/person/UserScript.h"

namespace {
namespace fs = std::filesystem;
using qelt::host::StoredValue;
using qelt::host::ValueKind;

struct StoredRow {
    std::string key;
    StoredValue value;
};

// Every value of the store file, of either space.
std::vector<StoredRow> StoredRows(const fs::path& store) {
    std::vector<StoredRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << store;
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, data FROM value ORDER BY space, key", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        StoredRow row;
        row.key.assign(static_cast<const char*>(sqlite3_column_blob(statement, 0)), sqlite3_column_bytes(statement, 0));
        row.value.kind = static_cast<ValueKind>(sqlite3_column_int(statement, 1));
        if (const void* data = sqlite3_column_blob(statement, 2))
            row.value.bytes.assign(static_cast<const char*>(data), sqlite3_column_bytes(statement, 2));
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A command's example store, made once for the test program.
std::vector<StoredRow> ExampleStore(const char* pszCommand, const char* pszExample) {
    std::ifstream file(fs::path(QELT_EXAMPLES) / pszExample, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const qelt::app::ParsedScript parsed = qelt::app::ParseScript(text);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::string pattern = (fs::temp_directory_path() / "qelt-rules-XXXXXX").string();
    EXPECT_TRUE(mkdtemp(pattern.data()));
    const fs::path store = fs::path(pattern) / "store.db";
    EXPECT_EQ(qelt::host::OpenStore(store.string()), "");
    qelt::UserScript script;
    for (const qelt::UserAction& action : parsed.actions)
        script.Add(action);
    {
        qelt::ScopedUserScript installed(script);
        int result = 0;
        EXPECT_TRUE(g_VuskMainInfo.CallCaltFunc(pszCommand, &result));
    }
    EXPECT_FALSE(script.Failed()) << script.Error();
    qelt::host::CloseStore();
    std::vector<StoredRow> rows = StoredRows(store);
    fs::remove_all(pattern);
    return rows;
}

struct Example {
    const char* command;
    const char* example;
};

void PrintTo(const Example& example, std::ostream* os) { *os << example.command; }

const Example kExamples[] = {
    {"C:ZHJMJS", "zhjmjs.txt"}, {"C:XJMJS", "xjmjs.txt"},   {"C:SHZHJM", "shzhjm.txt"}, {"C:SHXJM", "shxjm.txt"},
    {"C:ZHXSHY", "zhxshy.txt"}, {"C:WJNJS", "wjnjs.txt"},   {"C:CHQJS", "chqjs.txt"},   {"C:JBSHY", "jbshy.txt"},
    {"C:JXBJS", "jxbjs.txt"},   {"C:LXLJS", "lxljs.txt"},   {"C:JZLJS", "jzljs.txt"},   {"C:LSHLTJS", "lshltjs.txt"},
    {"C:BSHLTJS", "bshltjs.txt"}, {"C:YMJJS", "ymjjs.txt"}, {"C:YXBJS1", "yxbjs1.txt"},
};

// One damage of a stored value; whether a rule of the sort must refuse it.
struct Damage {
    const char* name;
    StoredValue value;
};

// A number in the kind the example stored under the key (an array holds it as its one element).
StoredValue InStoredKind(const StoredValue& stored, double dValue) {
    const std::int32_t nValue = static_cast<std::int32_t>(dValue);
    switch (stored.kind) {
    case ValueKind::Int: return StoredValue::FromInt(nValue);
    case ValueKind::IntArray: return StoredValue::FromInts(&nValue, 1);
    case ValueKind::DoubleArray: return StoredValue::FromDoubles(&dValue, 1);
    default: return StoredValue::FromDouble(dValue);
    }
}

// The damages every rule but a result's refuses: no number, beyond any bound, a text, a fraction
// where a whole number is stored; and, in the kind stored, a value just past each of the rule's
// own bounds, or at a bound its box does not take (a flag's or a list's: -1 and one past its last
// choice).
std::vector<Damage> Damages(const StoredValue& stored, const STOREDRULE& rule) {
    const double kNaN = std::nan("");
    std::vector<Damage> damages = {
        {"nan", StoredValue::FromDouble(kNaN)},          {"+inf", StoredValue::FromDouble(HUGE_VAL)},
        {"-inf", StoredValue::FromDouble(-HUGE_VAL)},    {"huge", StoredValue::FromDouble(1e308)},
        {"negative huge", StoredValue::FromDouble(-1e308)}, {"text", StoredValue::FromText("ZZZ")},
    };
    // A whole number stored as a double is for the store's reader to refuse by its kind; a fraction
    // is refused by every rule of an int.
    if (stored.kind == ValueKind::Int)
        damages.push_back({"another kind (a fraction)", StoredValue::FromDouble(2.5)});
    const double kNoBound = 1e300;  // bounds this wide leave the damages above to refuse
    switch (rule.nSort) {
    case STORED_NUMBER:
    case STORED_WHOLE:
    case STORED_COUNT:
        if (rule.dLower > -kNoBound)
            damages.push_back({"below its range", InStoredKind(stored, (rule.dLower - 1) / rule.dScale)});
        if (rule.dUpper < kNoBound && (stored.kind != ValueKind::Int || rule.dUpper < INT32_MAX))
            damages.push_back({"above its range", InStoredKind(stored, (rule.dUpper + 1) / rule.dScale)});
        // A bound that the box does not take itself.
        if (rule.nOpenBounds & STORED_ABOVE_LOWER)
            damages.push_back({"at its open lower bound", InStoredKind(stored, rule.dLower / rule.dScale)});
        if (rule.nOpenBounds & STORED_BELOW_UPPER)
            damages.push_back({"at its open upper bound", InStoredKind(stored, rule.dUpper / rule.dScale)});
        break;
    case STORED_FLAG:
    case STORED_CHOICE:
        damages.push_back({"before the first choice", InStoredKind(stored, -1)});
        damages.push_back({"past the last choice", InStoredKind(stored, 98765)});
        break;
    default:
        break;
    }
    return damages;
}

// The module is loaded for the test program by the start-up tests' environment.
class StoredRules : public testing::TestWithParam<Example> {};

TEST_P(StoredRules, EveryStoredKeyHasARuleThatTakesTheExampleAndRefusesEachDamage) {
    const Example& example = GetParam();
    const std::vector<StoredRow> rows = ExampleStore(example.command, example.example);
    ASSERT_FALSE(rows.empty());
    for (const StoredRow& row : rows) {
        SCOPED_TRACE(row.key);
        const STOREDRULE* pRule = FindStoredRule(row.key.c_str());
        ASSERT_TRUE(pRule) << "a stored key that no rule knows";
        EXPECT_EQ(CheckStoredValue(*pRule, row.value, row.key.c_str()), CString()) << "the example's own value";
        if (pRule->nSort == STORED_RESULT) {
            for (const Damage& damage : Damages(row.value, *pRule))
                EXPECT_EQ(CheckStoredValue(*pRule, damage.value, row.key.c_str()), CString()) << damage.name;
            continue;
        }
        const CString strLabel = StoredRuleLabel(*pRule, row.key.c_str());
        EXPECT_FALSE(strLabel.IsEmpty()) << "the refusal names no control";
        for (const Damage& damage : Damages(row.value, *pRule)) {
            SCOPED_TRACE(damage.name);
            const CString strRefusal = CheckStoredValue(*pRule, damage.value, row.key.c_str());
            // A name takes any text; no other rule takes any of the damages.
            if (pRule->nSort == STORED_TEXT && damage.value.kind == ValueKind::Text) {
                EXPECT_EQ(strRefusal, CString());
                continue;
            }
            EXPECT_EQ(strRefusal.Find(RefusalLabel(strLabel) + "：存储的值“"), 0) << strRefusal;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, StoredRules, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<Example>& info) {
                             return std::string(info.param.command).substr(2);
                         });

// A few refusals word for word: the label from the template, the value as its box shows it (a ratio
// in %, a force in kN, an extreme that the box's units carry beyond a double), and what the box takes.
struct Worded {
    const char* key;
    StoredValue value;
    const char* refusal;
};

TEST_F(StoredRules, RefusalsNameTheLabelTheShownValueAndTheBound) {
    const Worded worded[] = {
        {"CStlcnFlexObliqueParam//bIsAutoCalt", StoredValue::FromInt(-1),
         "ρmin (%)：存储的值“-1”不可用，应为1（自动计算）或0（给定值）。"},
        {"CStlcnFlexNormalParam//dPminPs", StoredValue::FromDouble(-1e308),
         "受压纵筋ρ'min (%)：存储的值“-1e+310”不可用，应为0与10之间的数。"},
        {"CStlcnFlexNormalParam//dPminPl", StoredValue::FromDouble(0.5),
         "受拉纵筋ρmin (%)：存储的值“50”不可用，应为0与10之间的数。"},
        {"CStlcnFlexObliqueParam//dV", StoredValue::FromDouble(6e8),
         "剪力设计值V(kN)：存储的值“600000”不可用，应为0.000001与500000之间的数。"},
        {"CStlcnLocalPressParam//dPressForce", StoredValue::FromDouble(1e308),
         "局部压力设计值Fl(kN)：存储的值“1e+308”不可用，应为0.000001与10000之间的数。"},
        {"CStlcnLocalPressParam//dSteelCountToL1", StoredValue::FromDouble(2.5),
         "方格网沿L1方向的钢筋根数n1：存储的值“2.5”不可用，应为0与100之间的整数。"},
        {"CStlcnDiecuttingParam//strPillarForceType", StoredValue::FromText("ZZZ"),
         "柱的受力类型：存储的值“ZZZ”不可用，应为列表中的一项：中柱、边柱、角柱。"},
        {"CStlcnFlexNormalParam//strSectionType", StoredValue::FromText("圆形"),
         "截面类型：存储的值“圆形”不可用，应为列表中的一项：矩形、T形。"},
        {"CStlcnPillarParam//strCaltType", StoredValue::FromText("ZZZ"),
         "已知压力求配筋计算：存储的值“ZZZ”不可用，应为列表中的一项：已知压力求配筋计算、已知配筋求压力计算。"},
        {"CStlcnFlexNormalParam//dB", StoredValue::FromText("250"),
         "截面宽度b：存储的值“text 250”不可用，应为一个数。"},
    };
    // A box's bounds themselves are taken, in the box's units as the page works them.
    const Worded taken[] = {
        {"CStlcnFlexNormalParam//dPminPl", StoredValue::FromDouble(0.1), ""},
        {"CStlcnFlexObliqueParam//dV", StoredValue::FromDouble(5e8), ""},
        {"CStlcnGeneralParam//dHoopSteelCount", StoredValue::FromDouble(20), ""},
        {"CStlcnLocalPressParam//bIsAutoCaltAln", StoredValue::FromInt(1), ""},
    };
    for (const Worded& row : taken) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(CheckStoredValue(*FindStoredRule(row.key), row.value, row.key), CString());
    }
    for (const Worded& row : worded) {
        SCOPED_TRACE(row.key);
        const STOREDRULE* pRule = FindStoredRule(row.key);
        ASSERT_TRUE(pRule);
        EXPECT_EQ(CheckStoredValue(*pRule, row.value, row.key), CString(row.refusal));
    }
}

}  // namespace
