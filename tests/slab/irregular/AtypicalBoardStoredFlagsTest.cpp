// The irregular slab's stored choices that its pages show as check boxes and radio buttons: a flag
// that is neither of the two a box or a pair of boxes takes is refused before anything is
// calculated, naming the control, the value and what it takes, and the store is left as it was.
// Stored lengths that the vertices give are not read from the store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "OddStore.h"
#include "framework/StoredRule.h"
#include "slab/irregular/BoardInputRanges.h"

namespace {

class AtypicalBoardStoredFlags : public OddStoreCommand {
protected:
    AtypicalBoardStoredFlags() : OddStoreCommand("C:YXBJS1") {}

    // Runs the example slab and keeps its store as first.db, for each case to damage a copy of it;
    // the example's script.
    std::string RunExampleKeepingItsStore() {
        std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
        const std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
        EXPECT_EQ(Run(script), 0) << Read("stderr");
        std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
        return script;
    }

    // The values of first.db whose keys the test takes, by key (the slab's rules registered, so that
    // the test may look a key's rule up).
    std::vector<std::pair<std::string, qelt::host::StoredValue>> FirstStoreValues(
        const std::function<bool(const std::string&)>& take) {
        RegisterAtypicalBoardStoredRules();
        std::vector<std::pair<std::string, qelt::host::StoredValue>> values;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2((m_dir / "first.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, data FROM value", -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            const std::string key(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                  sqlite3_column_bytes(statement, 0));
            qelt::host::StoredValue value;
            value.kind = static_cast<qelt::host::ValueKind>(sqlite3_column_int(statement, 1));
            if (const void* data = sqlite3_column_blob(statement, 2))
                value.bytes.assign(static_cast<const char*>(data), sqlite3_column_bytes(statement, 2));
            if (take(key))
                values.emplace_back(key, value);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return values;
    }

    // 计算 on a copy of first.db whose values under the keys given are damaged each as damage makes
    // it: the run's exit code.
    int RunWithEachDamaged(const std::vector<std::pair<std::string, qelt::host::StoredValue>>& values,
                           const std::function<qelt::host::StoredValue(const qelt::host::StoredValue&)>& damage) {
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db",
                                   std::filesystem::copy_options::overwrite_existing);
        for (const auto& [key, value] : values)
            PutStoredValue(m_dir / "store.db", key.c_str(), damage(value));
        return Run("click 553\n");
    }

    // A value of the kind stored cut short of its last byte; a text becomes a whole number.
    static qelt::host::StoredValue CutShort(const qelt::host::StoredValue& value) {
        qelt::host::StoredValue cut = value;
        if (cut.kind == qelt::host::ValueKind::Text)
            return qelt::host::StoredValue::FromInt(5);
        cut.bytes.resize(cut.bytes.empty() ? 0 : cut.bytes.size() - 1);
        if (cut.bytes.empty())
            cut.bytes = "\x01";
        return cut;
    }
};

TEST_F(AtypicalBoardStoredFlags, AFlagThatIsNeitherChoiceIsRefused) {
    std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
    const std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    using qelt::host::StoredValue;
    // The example's edge supports (the second fixed, the third free), the fourth's code damaged.
    const int kFourthEdgeUnknown[] = {0, 1, 2, -1, 0, 0};
    ExpectEachRefused(
        {{"CAtypicalBoardParam//m_bIsAutoCalSelfH", StoredValue::FromInt(9),
          u8"自动计算板自重：存储的值“9”不可用，应为0（不选）或1（选中）。"},
         {"CAtypicalBoardParam//m_nMassOrPart", StoredValue::FromInt(9),
          u8"集中荷载：存储的值“9”不可用，应为1（局部荷载）或0（集中荷载）。"},
         {"CAtypicalBoardParam//m_nLineOrTrap", StoredValue::FromInt(-1),
          u8"梯形荷载：存储的值“-1”不可用，应为1（线荷载）或0（梯形荷载）。"},
         {"CAtypicalBoardParam//m_nLoadType", StoredValue::FromInt(9), u8"恒载：存储的值“9”不可用，应为5（恒载）或6（活载）。"},
         // Kinds no control gives: a hole that is no hole (read as a simply supported opening) and a
         // load neither dead nor live (printed as live, analysed as dead).
         {"CAtypicalBoardParam/m_HoleArray0/m_BoardType", StoredValue::FromInt(0),
          u8"洞口1的类型：存储的值“0”不可用，应为1（洞口）。"},
         // A support code that neither list offers, named by the outline's segment or the hole.
         {"CAtypicalBoardParam/m_HoleArray0/m_nHoleSupport", StoredValue::FromInt(7),
          u8"洞口1的支座类型：存储的值“7”不可用，应为0（简支）、1（固支）或2（自由）。"},
         {"CAtypicalBoardParam/m_BoardPoly/m_LineTypeArray", StoredValue::FromInts(kFourthEdgeUnknown, 6),
          u8"板边第4段的支座类型：存储的值“-1”不可用，应为0（简支）、1（固支）或2（自由）。"},
         {"CAtypicalBoardParam/m_MassLoadArray0m_LaodType", StoredValue::FromInt(3),
          u8"集中荷载1的荷载类型：存储的值“3”不可用，应为5（恒载）或6（活载）。"}},
        "out/yxbjs1-full.txt", script);
}

// The lengths a polyline stores beside its vertices are drawn and printed from the vertices: a
// store holding nan, an infinity or another length there (the outline's first edge is 6000 mm, the
// local load's sides 2000, 2000 and √(2000² + 2000²) = 2828.427 mm) gives the report of the first
// run, pictures and all. The calculation never reads them.
TEST_F(AtypicalBoardStoredFlags, AStoredLengthIsNotShown) {
    std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
    std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    script = script.substr(0, script.rfind("click 553")) +
             "check 717 on\nset 738 2\nmouse 685 move 200 200\n"
             "type 3500,500\nkey VK_RETURN\ntype 5500,500\nkey VK_RETURN\ntype 5500,2500\nkey VK_RETURN\nkey VK_RETURN\n"
             "click 553\n";
    ASSERT_EQ(Run(script), 0) << Read("stderr");
    namespace fs = std::filesystem;
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    const char* const files[] = {"out/yxbjs1-full.txt", "out/yxbjs1-full-1.png", "out/yxbjs1-full-2.png"};
    std::vector<std::string> first;
    for (const char* file : files) first.push_back(Read(file));
    ASSERT_NE(first[0].find("\t\t\t 3 \t\t2828.427\n"), std::string::npos) << first[0];
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        const char* key;
        std::vector<double> lengths;
    } cases[] = {{"CAtypicalBoardParam/m_BoardPoly/m_LineDisArray", {1000, 3000, 3000, 3000, 3000, 6000}},
                 {"CAtypicalBoardParam/m_BoardPoly/m_LineDisArray", {nan, 3000, 3000, 3000, 3000, inf}},
                 {"CAtypicalBoardParam/m_HoleArray0/m_LineDisArray", {-inf, 1000, 1000, nan}},
                 {"CAtypicalBoardParam/m_PartLoadArray0/m_DisArray", {nan, 2000, inf}},
                 {"CAtypicalBoardParam/m_PartLoadArray0/m_DisArray", {1, 2000, 2000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromDoubles(c.lengths.data(), c.lengths.size()));
        ASSERT_EQ(Run(""), 0) << Read("stderr");
        for (std::size_t i = 0; i < std::size(files); ++i) EXPECT_TRUE(Read(files[i]) == first[i]) << files[i];
    }
}

// A damaged count of the slab's lists (or a list of the outline's that its count does not fit), a
// drawn point, a setting or the code that could not be read
// refuses the run (a count out of its bounds by the input check, a value of the wrong kind as the
// store's), untouched, until "恢复默认" discards it with the slab: the example drawn again, none of
// these typed, then calculates.
TEST_F(AtypicalBoardStoredFlags, RestoringTheDefaultsDiscardsADamagedListWithTheSlab) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    using qelt::host::StoredValue;
    const struct {
        const char* key;
        StoredValue value;
        int exitCode;
    } cases[] = {
        {"CAtypicalBoardParam/m_MassLoadArraySize", StoredValue::FromInt(98765), 4},
        {"CAtypicalBoardParam/m_HoleArraySize", StoredValue::FromInt(-3), 4},
        {"CAtypicalBoardParam/m_MassLoadArraySize", StoredValue::FromText("1"), 3},
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArraySize", StoredValue::FromText("6"), 3},
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray5/x", StoredValue::FromText("0"), 3},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArraySize", StoredValue::FromText("4"), 3},
        {"CAtypicalBoardParam//m_param.m_dReinDir", StoredValue::FromText("abc"), 3},
        {"CAtypicalBoardParam//m_param.m_nPouFenXianType", StoredValue::FromDouble(1.0), 3},
        {"CAtypicalBoardParam//m_param.m_strReinGrade", StoredValue::FromInt(335), 3},
        {"CAtypicalBoardParam//m_nLoadType", StoredValue::FromText("0"), 3},
        {"CAtypicalBoardParam//m_bIsAutoCalSelfH", StoredValue::FromDouble(1.0), 3},
        {"CAtypicalBoardParam//m_strBoardCode", StoredValue::FromText(std::string(40000, 'A')), 4},
        // The six vertices' column flags, one short and one over.
        {"CAtypicalBoardParam/m_BoardPoly/m_HasColuArray", StoredValue::FromInts(std::vector<int>(5, 0).data(), 5), 4},
        {"CAtypicalBoardParam/m_BoardPoly/m_HasColuArray", StoredValue::FromInts(std::vector<int>(7, 0).data(), 7), 4},
        // A point or a support past what its cell takes.
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray3/y", StoredValue::FromDouble(1e308), 4},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray0/x", StoredValue::FromDouble(std::nan("")), 4},
        {"CAtypicalBoardParam/m_HoleArray0/m_nHoleSupport", StoredValue::FromInt(9), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run("click 553\n"), c.exitCode) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
        EXPECT_EQ(Run("click 117\n" + script), 0) << Read("stderr");
    }
}

// A list of the outline or of a hole that the slab reads stored as text (its lengths and load values
// are results, AStoredResultOfAnyKindIsWorkedOutAnew): the run is refused, the store untouched, until
// "恢复默认" discards it with the slab, and the example drawn again gives the first report.
TEST_F(AtypicalBoardStoredFlags, RestoringTheDefaultsDiscardsAPolylinesListOfAnotherKind) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    const std::string first = Read("out/yxbjs1-full.txt");
    namespace fs = std::filesystem;
    for (const char* owner : {"m_BoardPoly", "m_HoleArray0"})
        for (const char* list : {"m_BulgeArray", "m_LineTypeArray", "m_HasColuArray"}) {
            const std::string key = std::string("CAtypicalBoardParam/") + owner + "/" + list;
            SCOPED_TRACE(key);
            fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
            PutStoredValue(m_dir / "store.db", key.c_str(), qelt::host::StoredValue::FromText("abc"));
            const std::string odd = Read("store.db");
            EXPECT_EQ(Run("click 553\n"), 3) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
            EXPECT_EQ(Run(script), 0) << Read("stderr");
            EXPECT_TRUE(Read("out/yxbjs1-full.txt") == first);
            EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
        }
}

// A point load's damaged kind or place refuses every calculation, the tab change to the results
// included, but not the change to 荷载参数1, whose row shows it (a kind that is neither dead nor live,
// or a coordinate that is no number, as an empty cell), with no question about a load at a place
// nobody typed; typing the cell lifts the refusal, and the store is untouched until then.
TEST_F(AtypicalBoardStoredFlags, ADamagedPointLoadIsReachedOnItsPage) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    using qelt::host::StoredValue;
    const struct {
        const char* key;
        StoredValue value;
        int exitCode;       // of a calculation from it on 荷载参数1
        const char* shown;  // the load's row on 荷载参数1
        const char* retype;
        int resultExitCode;  // of the change to 计算结果 from the first page: a value of another kind is 3
    } cases[] = {
        {"CAtypicalBoardParam/m_MassLoadArray0m_LaodType", StoredValue::FromText("5"), 3, "1\t\t4500\t1500\t10",
         u8"cell 743 1 0 恒载\n", 3},
        {"CAtypicalBoardParam/m_MassLoadArray0m_LaodType", StoredValue::FromInt(3), 4, "1\t\t4500\t1500\t10",
         u8"cell 743 1 0 恒载\n", 4},
        {"CAtypicalBoardParam/m_MassLoadArray0m_MassPt/x", StoredValue::FromDouble(std::nan("")), 4,
         u8"1\t恒载\t\t1500\t10", "cell 743 2 0 4500\n", 4},
        {"CAtypicalBoardParam/m_MassLoadArray0m_MassPt/y", StoredValue::FromText("1500"), 3, u8"1\t恒载\t4500\t\t10",
         "cell 743 3 0 1500\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run(u8"tab 荷载参数1\nread 743\nclick 553\n"), c.exitCode) << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.shown), std::string::npos) << Read("stdout");
        EXPECT_EQ(Read("stderr").find(u8"荷载应在板边的范围内"), std::string::npos) << Read("stderr");
        EXPECT_EQ(Run(u8"tab 计算结果\n"), c.resultExitCode) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
        EXPECT_EQ(Run(u8"tab 荷载参数1\n" + std::string(c.retype) + "click 553\n"), 0) << Read("stderr");
    }
}

// An outline's or a hole's point stored as another kind than a number (its cell shows it empty) or
// past its cell's range, or a hole's support so stored or none of its list's: the run is refused, the
// store untouched, until the value is typed in its
// cell (the example's report again) or the hole is deleted (the report of the example drawn without
// its hole); a hole's lists stored one entry short go with the hole too. Each lift stands in the
// store the run leaves.
TEST_F(AtypicalBoardStoredFlags, AStoredPointOrHoleValueIsLiftedInItsList) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    const std::string first = Read("out/yxbjs1-full.txt");
    std::string withoutHole = script;
    const std::size_t hole = withoutHole.find("click 698\n");
    const std::size_t holeEnd = withoutHole.find("key VK_RETURN\n", withoutHole.find("type 2000,2000", hole));
    ASSERT_TRUE(hole != std::string::npos && holeEnd != std::string::npos);
    withoutHole.erase(hole, holeEnd + std::strlen("key VK_RETURN\n") - hole);
    ASSERT_EQ(Run("click 117\n" + withoutHole), 0) << Read("stderr");
    const std::string noHole = Read("out/yxbjs1-full.txt");
    ASSERT_NE(noHole, first);
    namespace fs = std::filesystem;
    using qelt::host::StoredValue;
    const char* const kDeleteHole = u8"row 725 1\nmouse 725 rdown 20 30\nmouse 725 rup 20 30\nmenu 删除洞口\n";
    const double threeBulges[] = {0.0, 0.0, 0.0};
    const int threeFlags[] = {0, 0, 0};
    const struct {
        const char* key;
        StoredValue value;
        int exitCode;  // of a calculation from it
        const char* lift;
        const std::string* report;  // after the lift
    } cases[] = {
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray1/x", StoredValue::FromText("6000"), 3, "cell 722 1 1 6000\n", &first},
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray2/y", StoredValue::FromInt(3000), 3, "cell 722 2 2 3000\n", &first},
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray0/x", StoredValue::FromText("abc"), 3, "cell 722 1 6 0\n", &first},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray2/x", StoredValue::FromText("abc"), 3, "cell 725 2 2 2000\n", &first},
        {"CAtypicalBoardParam/m_HoleArray0/m_nHoleSupport", StoredValue::FromText("2"), 3, u8"cell 725 6 1 自由\n", &first},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray1/y", StoredValue::FromText("abc"), 3, kDeleteHole, &noHole},
        {"CAtypicalBoardParam/m_HoleArray0/m_BoardType", StoredValue::FromText("1"), 3, kDeleteHole, &noHole},
        {"CAtypicalBoardParam/m_HoleArray0/m_nHoleSupport", StoredValue::FromDouble(2.0), 3, kDeleteHole, &noHole},
        {"CAtypicalBoardParam/m_HoleArray0/m_BulgeArray", StoredValue::FromDoubles(threeBulges, 3), 4, kDeleteHole, &noHole},
        {"CAtypicalBoardParam/m_HoleArray0/m_HasColuArray", StoredValue::FromInts(threeFlags, 3), 4, kDeleteHole, &noHole},
        // Past what the cell takes: typed over, or gone with the hole.
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray1/x", StoredValue::FromDouble(1e308), 4, "cell 722 1 1 6000\n", &first},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray2/x", StoredValue::FromDouble(-HUGE_VAL), 4, "cell 725 2 2 2000\n",
         &first},
        {"CAtypicalBoardParam/m_HoleArray0/m_nHoleSupport", StoredValue::FromInt(7), 4, u8"cell 725 6 1 自由\n", &first},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray1/y", StoredValue::FromDouble(-1e9), 4, kDeleteHole, &noHole},
        {"CAtypicalBoardParam/m_HoleArray0/m_nHoleSupport", StoredValue::FromInt(-1), 4, kDeleteHole, &noHole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " then " << c.lift);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run("click 553\n"), c.exitCode) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
        EXPECT_EQ(Run(std::string(c.lift) + "click 553\n"), 0) << Read("stderr");
        EXPECT_TRUE(Read("out/yxbjs1-full.txt") == *c.report);
        EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
    }
}

// The kind of the next load drawn stored as neither dead nor live: the tabs still change, the two
// buttons show neither chosen, and choosing one (or "恢复默认" with the slab drawn again) lifts the
// refusal.
TEST_F(AtypicalBoardStoredFlags, ALoadKindNeitherDeadNorLiveIsChosenOnTheLoadPage) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    for (const int kind : {-1, -987654}) {
        SCOPED_TRACE(kind);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_nLoadType", qelt::host::StoredValue::FromInt(kind));
        EXPECT_EQ(Run(u8"tab 荷载参数1\ncontrols\nclick 553\n"), 4) << Read("stderr");
        const std::string shown = Read("stdout");
        EXPECT_NE(shown.find(u8"734\tradio button\t\"恒载\"\t\"off\""), std::string::npos) << shown;
        EXPECT_NE(shown.find(u8"736\tradio button\t\"活载\"\t\"off\""), std::string::npos) << shown;
        EXPECT_EQ(Run(u8"tab 荷载参数1\ncheck 736 on\nclick 553\n"), 0) << Read("stderr");
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_nLoadType", qelt::host::StoredValue::FromInt(kind));
        EXPECT_EQ(Run(script), 0) << Read("stderr");
    }
}

// A point's z, which nobody types, is no part of the slab: nan, an infinity, 1e308 or −987654 stored
// there for an outline vertex, a hole's vertex or a point load gives the first run's report and
// pictures.
TEST_F(AtypicalBoardStoredFlags, AStoredZIsNotDrawn) {
    RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir / "out"))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    ASSERT_GT(names.size(), 2u);
    std::vector<std::string> first;
    for (const std::string& name : names) first.push_back(Read("out/" + name));
    for (const char* key : {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray0/z", "CAtypicalBoardParam/m_HoleArray0m_StretchPtArray2/z",
                            "CAtypicalBoardParam/m_MassLoadArray0m_MassPt/z"})
        for (const double z : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -987654.0}) {
            SCOPED_TRACE(testing::Message() << key << " " << z);
            fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
            PutStoredValue(m_dir / "store.db", key, qelt::host::StoredValue::FromDouble(z));
            ASSERT_EQ(Run(""), 0) << Read("stderr");
            for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(Read("out/" + names[i]) == first[i]) << names[i];
        }
}

// Every result that the example stores (each key whose rule is a result's), and the outline's kind,
// which its box, disabled once the outline is drawn, offers no other of: damaged all at once as a
// text, as a number where a list is stored, or cut short, each is worked out anew: the run gives the
// first run's report and pictures.
TEST_F(AtypicalBoardStoredFlags, AStoredResultOfAnyKindIsWorkedOutAnew) {
    RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    using qelt::host::StoredValue;
    using qelt::host::ValueKind;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir / "out"))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    std::vector<std::string> first;
    for (const std::string& name : names) first.push_back(Read("out/" + name));
    const std::vector<std::pair<std::string, StoredValue>> results = FirstStoreValues([](const std::string& key) {
        const STOREDRULE* pRule = FindStoredRule(key.c_str());
        return (pRule && pRule->nSort == STORED_RESULT) || key == "CAtypicalBoardParam/m_BoardPoly/m_BoardType";
    });
    // The outline's and the hole's lengths, closure and what they keep for loads, their points' z,
    // the point load's z and the slab's own.
    ASSERT_GE(results.size(), 40u);
    const auto asText = [](const StoredValue&) { return StoredValue::FromText("abc"); };
    const auto asNumber = [](const StoredValue& value) {
        return value.kind == ValueKind::DoubleArray || value.kind == ValueKind::IntArray ? StoredValue::FromDouble(5.0)
                                                                                          : StoredValue::FromText("5");
    };
    const std::pair<const char*, std::function<StoredValue(const StoredValue&)>> damages[] = {
        {"as a text", asText}, {"as a number", asNumber}, {"cut short", CutShort}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunWithEachDamaged(results, damage), 0) << Read("stderr");
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(Read("out/" + names[i]) == first[i]) << names[i];
    }
}

// The example's slab with a local load, a line load from (500, 4000) to (2500, 4000), a trapezoid
// load drawn along x = 4000 that spans the slab (满布) and one along x = 5000 placed by its cells:
// 分布长度 1500 mm, then 底边距离 800 mm from the outline's edge y = 0.
std::string LoadedSlabScript() {
    std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
    const std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    return script.substr(0, script.rfind("click 553")) +
           "check 717 on\nset 738 2\nmouse 685 move 200 200\n"
           "type 3500,500\nkey VK_RETURN\ntype 5500,500\nkey VK_RETURN\ntype 5500,2500\nkey VK_RETURN\nkey VK_RETURN\n"
           u8"tab 荷载参数2\ncheck 739 on\nset 740 5\nmouse 685 move 200 200\n"
           "type 500,4000\nkey VK_RETURN\ntype 2500,4000\nkey VK_RETURN\n"
           "check 755 on\nset 766 3\nset 768 3\nmouse 685 move 200 200\n"
           "type 4000,500\nkey VK_RETURN\ntype 4000,2500\nkey VK_RETURN\n"
           "type 5000,500\nkey VK_RETURN\ntype 5000,2500\nkey VK_RETURN\n"
           "cell 767 4 1 1500\ncell 767 3 1 800\nclick 553\n";
}

// What a load keeps beside its points that nobody types (its ends, lengths, closure, z's, its
// segments' kinds and column flags; a line load's 分布宽度, the length between its points; a
// trapezoid load's direction, and its 底边距离 where it spans the slab), damaged all at once as a
// text, nan, 1e308, -987654 or cut short, is worked out anew: the run gives the first run's report.
TEST_F(AtypicalBoardStoredFlags, ALoadsDerivedValuesAreWorkedOutAnew) {
    ASSERT_EQ(Run(LoadedSlabScript()), 0) << Read("stderr");
    namespace fs = std::filesystem;
    using qelt::host::StoredValue;
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    fs::copy_file(m_dir / "out/yxbjs1-full-2.png", m_dir / "first-loads.png");
    const std::string first = Read("out/yxbjs1-full.txt");
    for (const char* line : {u8"\t\t\t分布宽度 \t\t\t2000.000\n", u8"\t\t\t底边距离 \t\t0.000mm\n\t\t\t分布宽度 \t\t满布\n",
                             u8"\t\t\t底边距离 \t\t800.000mm\n\t\t\t分布宽度 \t\t1500.000mm\n"})
        ASSERT_NE(first.find(line), std::string::npos) << line << first;
    const std::vector<std::pair<std::string, StoredValue>> derived = FirstStoreValues([](const std::string& key) {
        const STOREDRULE* pRule = FindStoredRule(key.c_str());
        const bool load = key.find("LoadArray") != std::string::npos && key.find("m_MassLoadArray") == std::string::npos;
        return (load && pRule && pRule->nSort == STORED_RESULT) || key == "CAtypicalBoardParam/m_TrapLoadArray0/m_dBottomDis";
    });
    // Of the four loads: 3 + 2 + 2 + 2 z's and 11 keys each, 3 more for the local and the line load,
    // the trapezoid loads' directions, the line and trapezoid loads' arcs and the first one's 底边距离.
    ASSERT_EQ(derived.size(), 9u + 4 * 11 + 2 * 3 + 2 + 3 + 1);
    const auto number = [](double d) { return [d](const StoredValue&) { return StoredValue::FromDouble(d); }; };
    const std::pair<const char*, std::function<StoredValue(const StoredValue&)>> damages[] = {
        {"as a text", [](const StoredValue&) { return StoredValue::FromText("abc"); }},
        {"nan", number(std::nan(""))},
        {"1e308", number(1e308)},
        {"-987654", number(-987654.0)},
        {"cut short", CutShort}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunWithEachDamaged(derived, damage), 0) << Read("stderr");
        EXPECT_TRUE(Read("out/yxbjs1-full.txt") == first);
    }
    // An arc stored in a line or trapezoid load, which is straight as drawn, is neither calculated nor
    // drawn: the 荷载图 is the first run's too.
    const std::string firstLoads = Read("first-loads.png");
    const double arc[] = {0.5, 0.0};
    for (const char* key :
         {"CAtypicalBoardParam/m_LineLoadArray0/m_BulgeArray", "CAtypicalBoardParam/m_TrapLoadArray1/m_BulgeArray"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(RunWithEachDamaged({{key, StoredValue::FromDoubles(arc, 2)}}, [](const StoredValue& v) { return v; }), 0)
            << Read("stderr");
        EXPECT_TRUE(Read("out/yxbjs1-full.txt") == first);
        EXPECT_TRUE(Read("out/yxbjs1-full-2.png") == firstLoads);
    }
}

// A trapezoid load's 分布长度 short of the full width, and its 底边距离 where the outline gives the end
// it counts from, are what its points give: another number stored there is worked out anew, and the
// report prints what the calculation takes (the second load: 2300 − 800 = 1500 mm from y = 0; the
// first, 满布 as drawn, stored with a length: 3000 − 0 mm). A 分布长度 is read for its sign (negative:
// 满布): out of range or of another kind it is refused, as is a 满布 whose points are not its ends
// y = 0 and 3000, until its cell is typed: the point off the outline named where the load is 满布 as
// choosing it makes one (-1), the length where no cell gave it. A load's kind names its choices, a polyline's its one kind,
// whether stored as a fraction or a whole number.
TEST_F(AtypicalBoardStoredFlags, ATrapezoidLoadsStoredPlaceIsWhatItsPointsGive) {
    ASSERT_EQ(Run(LoadedSlabScript()), 0) << Read("stderr");
    using qelt::host::StoredValue;
    std::filesystem::copy_file(m_dir / "store.db", m_dir / "first.db");
    const std::string first = Read("out/yxbjs1-full.txt");
    ASSERT_NE(first.find(u8"\t\t\t底边距离 \t\t800.000mm\n\t\t\t分布宽度 \t\t1500.000mm\n"), std::string::npos) << first;
    const char* const width = "CAtypicalBoardParam/m_TrapLoadArray1/m_LoadWidth";
    const char* const bottom = "CAtypicalBoardParam/m_TrapLoadArray1/m_dBottomDis";
    const char* const lineKind = "CAtypicalBoardParam/m_LineLoadArray0/m_LoadType";
    const char* const calculate = "click 553\n";
    const double kOneValue[] = {3.0};
    const double kThreeValues[] = {5.0, 5.0, 5.0};
    const double kTwo[] = {2.0};
    struct Case {
        const char* key;
        StoredValue value;
        const char* script;
        int exit;
        // What stderr tells of a refusal; a report's line where it is not the first run's report.
        const char* text;
    };
    const Case cases[] = {
        {width, StoredValue::FromDouble(500), calculate, 0, nullptr},
        {width, StoredValue::FromDouble(0), calculate, 0, nullptr},
        {bottom, StoredValue::FromDouble(50), calculate, 0, nullptr},
        {bottom, StoredValue::FromDouble(1e308), calculate, 0, nullptr},
        {bottom, StoredValue::FromText("abc"), calculate, 0, nullptr},
        {"CAtypicalBoardParam/m_TrapLoadArray0/m_LoadWidth", StoredValue::FromDouble(700), calculate, 0,
         u8"\t\t\t底边距离 \t\t0.000mm\n\t\t\t分布宽度 \t\t3000.000mm\n"},
        {width, StoredValue::FromDouble(std::nan("")), calculate, 4,
         u8"梯形荷载2的分布长度(mm)：存储的值“nan”不可用，应为-100000000与100000000之间的数。"},
        {width, StoredValue::FromText("abc"), calculate, 3,
         u8"梯形荷载2的分布长度(mm)：存储的值“text abc”不可用，应为一个数。"},
        {width, StoredValue::FromDouble(-987654), calculate, 4,
         u8"梯形荷载2的分布长度(mm)：存储的值“-987654”不可用，应为1500（两点之间的长度），满布时两点应在板边上。"},
        {width, StoredValue::FromDouble(-987654), u8"tab 荷载参数2\ncell 767 4 1 1500\nclick 553\n", 0, nullptr},
        {lineKind, StoredValue::FromInt(7), calculate, 4,
         u8"线荷载1的荷载类型：存储的值“7”不可用，应为5（恒载）或6（活载）。"},
        {lineKind, StoredValue::FromDouble(2.5), calculate, 3,
         u8"线荷载1的荷载类型：存储的值“2.5”不可用，应为5（恒载）或6（活载）。"},
        {"CAtypicalBoardParam/m_LineLoadArray0/m_BoardType", StoredValue::FromDouble(2.5), calculate, 3,
         u8"线荷载1的类型：存储的值“2.5”不可用，应为4（线荷载）。"},
        // A load's values, one per point: one short would be calculated without it, one more printed.
        {"CAtypicalBoardParam/m_TrapLoadArray1/m_LoadValArray", StoredValue::FromDoubles(kOneValue, 1), calculate, 4,
         u8"梯形荷载2的点数为2，但荷载值保存了1项"},
        {"CAtypicalBoardParam/m_LineLoadArray0/m_LoadValArray", StoredValue::FromDoubles(kThreeValues, 3), calculate, 4,
         u8"线荷载1的点数为2，但荷载值保存了3项"},
        // Stored of another kind, read as none: refused until a value is typed at each point.
        {"CAtypicalBoardParam/m_TrapLoadArray1/m_LoadValArray", StoredValue::FromText("abc"),
         u8"tab 荷载参数2\ncell 767 5 1 3\nclick 553\n", 3, u8"梯形荷载2的荷载值：存储的值“text abc”不可用，应为一个数。"},
        {"CAtypicalBoardParam/m_TrapLoadArray1/m_LoadValArray", StoredValue::FromText("abc"),
         u8"tab 荷载参数2\ncell 767 5 1 3\ncell 767 6 1 3\nclick 553\n", 0, nullptr},
        // … in any order: P2 before P1; the local load's points 2, 3 and then 1 (its last row).
        {"CAtypicalBoardParam/m_TrapLoadArray1/m_LoadValArray", StoredValue::FromText("abc"),
         u8"tab 荷载参数2\ncell 767 6 1 3\ncell 767 5 1 3\nclick 553\n", 0, nullptr},
        {"CAtypicalBoardParam/m_PartLoadArray0/m_LoadValArray", StoredValue::FromText("abc"),
         u8"tab 荷载参数1\ncell 737 7 1 2\ncell 737 7 2 2\nclick 553\n", 3,
         u8"局部荷载1的荷载值：存储的值“text abc”不可用，应为一个数。"},
        {"CAtypicalBoardParam/m_PartLoadArray0/m_LoadValArray", StoredValue::FromText("abc"),
         u8"tab 荷载参数1\ncell 737 7 1 2\ncell 737 7 2 2\ncell 737 7 3 2\nclick 553\n", 0, nullptr},
        // One value stored of three: point 3 typed before point 2.
        {"CAtypicalBoardParam/m_PartLoadArray0/m_LoadValArray", StoredValue::FromDoubles(kTwo, 1),
         u8"tab 荷载参数1\ncell 737 7 2 2\ncell 737 7 1 2\nclick 553\n", 0, nullptr},
        // The outline edited in the run: node 3 to (6000, 3500), so that x = 4000 meets the edge to
        // (3000, 3000) at y = 3166.7, the 满布 load still on 0 … 3000 is refused in that run; node 2
        // to (6000, −60), so that x = 5000 meets the edge from (0, 0) at y = −50, the second load's
        // 底边距离 counts from there: 800 + 50 (the first typed 3000 long, no longer 满布).
        {width, StoredValue::FromDouble(1500), "cell 722 2 2 3500\nclick 553\n", 4,
         u8"梯形荷载1第2点的Y坐标：存储的值“3000”不可用，应为板边上一点的坐标，满布时两点应在板边上。"},
        // A point of the 满布 load off its end y = 3000: the point is named, not the sound 满布.
        {"CAtypicalBoardParam/m_TrapLoadArray0m_StretchPtArray1/y", StoredValue::FromDouble(-987654), calculate, 4,
         u8"梯形荷载1第2点的Y坐标：存储的值“-987654”不可用，应为板边上一点的坐标，满布时两点应在板边上。"},
        {width, StoredValue::FromDouble(1500), u8"cell 722 2 1 -60\ntab 荷载参数2\ncell 767 4 0 3000\nclick 553\n", 0,
         u8"\t\t\t底边距离 \t\t850.000mm\n\t\t\t分布宽度 \t\t1500.000mm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.script);
        std::filesystem::copy_file(m_dir / "first.db", m_dir / "store.db", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove_all(m_dir / "out");
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        EXPECT_EQ(Run(c.script), c.exit) << Read("stderr");
        if (c.exit != 0)
            EXPECT_NE(Read("stderr").find(c.text), std::string::npos) << Read("stderr");
        else if (!c.text)
            EXPECT_TRUE(Read("out/yxbjs1-full.txt") == first);
        else
            EXPECT_NE(Read("out/yxbjs1-full.txt").find(c.text), std::string::npos) << Read("out/yxbjs1-full.txt");
    }
}

// A trapezoid load runs along X or Y: one stored sloped (its second point 100 mm off its first's x,
// short of the width or 满布) is refused naming that point and the x it should have, the store
// untouched, until the load is deleted (the report then that of the sound slab with it deleted); a
// point a rounding off the line (10⁻⁷ mm) is on it.
TEST_F(AtypicalBoardStoredFlags, ASlopedTrapezoidIsRefusedUntilDeleted) {
    namespace fs = std::filesystem;
    ASSERT_EQ(Run(LoadedSlabScript()), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    const std::string first = Read("out/yxbjs1-full.txt");
    const std::string deletion = u8"tab 荷载参数2\nrow 767 1\nmouse 767 rdown 20 30\nmouse 767 rup 20 30\nmenu 删除荷载\nclick 553\n";
    ASSERT_EQ(Run(deletion), 0) << Read("stderr");
    const std::string withoutSecond = Read("out/yxbjs1-full.txt");
    ASSERT_EQ(withoutSecond.find(u8"梯形荷载2"), std::string::npos);
    const struct {
        const char* key;
        int row;
        double x;
        const char* refusal;
    } cases[] = {
        {"CAtypicalBoardParam/m_TrapLoadArray1m_StretchPtArray1/x", 1, 5100,
         u8"梯形荷载2第2点的X坐标：存储的值“5100”不可用，应为5000（第1点的X坐标）：梯形荷载的两点应在X向或Y向的一条直线上，"
         u8"可删除该荷载后重新绘制。"},
        {"CAtypicalBoardParam/m_TrapLoadArray0m_StretchPtArray1/x", 0, 4100,
         u8"梯形荷载1第2点的X坐标：存储的值“4100”不可用，应为4000（第1点的X坐标）：梯形荷载的两点应在X向或Y向的一条直线上，"
         u8"可删除该荷载后重新绘制。"},
        {"CAtypicalBoardParam/m_TrapLoadArray1m_StretchPtArray1/x", 1, 5000.0000001, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        fs::remove_all(m_dir / "out");
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromDouble(c.x));
        if (!c.refusal) {
            EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
            EXPECT_TRUE(Read("out/yxbjs1-full.txt") == first);
            continue;
        }
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run("click 553\n"), 4) << Read("stderr");
        EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
        EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
        EXPECT_FALSE(fs::exists(m_dir / "out/yxbjs1-full.txt"));
        // Its 分布长度 typed (满布, or a length) leaves its points as stored: the same refusal.
        for (const char* length : {u8"满布", "800"}) {
            Run(u8"tab 荷载参数2\ncell 767 4 " + std::to_string(c.row) + " " + length + "\n");
            EXPECT_EQ(Run("click 553\n"), 4) << Read("stderr");
            EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
            EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
        }
    }
    // The load short of the width deleted: the sound slab's report without it.
    fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
    PutStoredValue(m_dir / "store.db", cases[0].key, qelt::host::StoredValue::FromDouble(cases[0].x));
    EXPECT_EQ(Run(deletion), 0) << Read("stderr");
    EXPECT_TRUE(Read("out/yxbjs1-full.txt") == withoutSecond);
}

// A hole's or a load's point count that its lists do not have (past them, far past, negative)
// leaves its points unknown: the run is refused naming it, its list shows it as one row (its number
// and kind, no point) whose menu deletes it, and the report is then the sound slab's with the same
// record deleted.
TEST_F(AtypicalBoardStoredFlags, ARecordOfUnknownPointsIsARowItsMenuDeletes) {
    namespace fs = std::filesystem;
    ASSERT_EQ(Run(LoadedSlabScript()), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    const auto deletion = [](const char* page, const char* list, int row, const char* command) {
        return std::string(page) + "\nread " + list + "\nrow " + list + " " + std::to_string(row) + "\nmouse " + list +
               " rdown 20 30\nmouse " + list + " rup 20 30\nmenu " + command + "\nclick 553\n";
    };
    // A vertex list's first row of a sound hole or load is grey, without a menu: the sound one is
    // deleted from its second row.
    const struct {
        const char* key;
        int count;
        const char* refusal;
        std::string sound, damaged;
        const char* row;  // as the list shows it before the deletion
    } cases[] = {
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArraySize", 5, u8"洞口1的点数为",
         deletion(u8"tab 边界参数", "725", 1, u8"删除洞口"), deletion(u8"tab 边界参数", "725", 0, u8"删除洞口"),
         u8"725 1\t\t\t\t\t\t"},
        {"CAtypicalBoardParam/m_PartLoadArray0m_StretchPtArraySize", -1, u8"局部荷载1的点数为",
         deletion(u8"tab 荷载参数1", "737", 1, u8"删除荷载"), deletion(u8"tab 荷载参数1", "737", 0, u8"删除荷载"),
         u8"737 1\t恒载\t\t\t\t\t\t\n"},
        {"CAtypicalBoardParam/m_LineLoadArray0m_StretchPtArraySize", 98765, u8"线荷载1的点数为",
         deletion(u8"tab 荷载参数2", "744", 0, u8"删除荷载"), deletion(u8"tab 荷载参数2", "744", 0, u8"删除荷载"),
         u8"744 1\t恒载\t\t\t\t\t\t\t\n"},
        {"CAtypicalBoardParam/m_TrapLoadArray1m_StretchPtArraySize", 3, u8"梯形荷载2的点数为",
         deletion(u8"tab 荷载参数2", "767", 1, u8"删除荷载"), deletion(u8"tab 荷载参数2", "767", 1, u8"删除荷载"),
         u8"\n2\t恒载\t\t\t\t\t\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        fs::remove_all(m_dir / "out");
        ASSERT_EQ(Run(c.sound), 0) << Read("stderr");
        const std::string sound = Read("out/yxbjs1-full.txt");
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        fs::remove_all(m_dir / "out");
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromInt(c.count));
        EXPECT_EQ(Run("click 553\n"), 4) << Read("stderr");
        EXPECT_NE(Read("stderr").find(c.refusal), std::string::npos) << Read("stderr");
        EXPECT_EQ(Run(c.damaged), 0) << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.row), std::string::npos) << Read("stdout");
        EXPECT_TRUE(Read("out/yxbjs1-full.txt") == sound);
    }
}

// A trapezoid load drawn top down from edge to edge, along x = 4000 from y = 3000 (P1 3) to y = 0
// (P2 5), is its twin drawn bottom up with P1 5 and P2 3: the grid's row, the report (底边距离 0 from
// y = 0, where the calculation puts 5 kN/m), its pictures and results are the twin's. So is the load
// as a store holds it drawn top down (its first point at y = 3000 with 3, 底边距离 3000).
TEST_F(AtypicalBoardStoredFlags, ATrapezoidDrawnTopDownIsItsBottomUpTwin) {
    namespace fs = std::filesystem;
    std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
    const std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    const auto drawn = [&](const std::string& p1, const std::string& p2, const std::string& first,
                           const std::string& second) {
        return script.substr(0, script.rfind("click 553")) + u8"tab 荷载参数2\ncheck 755 on\nset 766 " + p1 +
               "\nset 768 " + p2 + "\nmouse 685 move 200 200\ntype " + first + "\nkey VK_RETURN\ntype " + second +
               "\nkey VK_RETURN\nread 767\nclick 553\n";
    };
    const std::string row = u8"767 1\t恒载\tY向\t0\t3000\t5\t3\n";
    ASSERT_EQ(Run(drawn("5", "3", "4000,0", "4000,3000")), 0) << Read("stderr");
    ASSERT_NE(Read("stdout").find(row), std::string::npos) << Read("stdout");
    ASSERT_NE(Read("out/yxbjs1-full.txt").find(u8"\t\t\t底边距离 \t\t0.000mm\n\t\t\t分布宽度 \t\t3000.000mm\n"
                                             u8"\t\t\t荷载值\n\t\t\t P1 \t\t5.000kN/m\n\t\t\t P2 \t\t3.000kN/m\n"),
              std::string::npos)
        << Read("out/yxbjs1-full.txt");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    fs::rename(m_dir / "out", m_dir / "twin");
    const double kDrawnTopDown[] = {3.0, 5.0};
    const std::pair<const char*, qelt::host::StoredValue> stored[] = {
        {"CAtypicalBoardParam/m_TrapLoadArray0m_StretchPtArray0/y", qelt::host::StoredValue::FromDouble(3000)},
        {"CAtypicalBoardParam/m_TrapLoadArray0m_StretchPtArray1/y", qelt::host::StoredValue::FromDouble(0)},
        {"CAtypicalBoardParam/m_TrapLoadArray0/m_LoadValArray", qelt::host::StoredValue::FromDoubles(kDrawnTopDown, 2)},
        {"CAtypicalBoardParam/m_TrapLoadArray0/m_dBottomDis", qelt::host::StoredValue::FromDouble(3000)}};
    const struct {
        const char* name;
        bool fromStore;
        std::string script;
    } cases[] = {{"drawn", false, drawn("3", "5", "4000,3000", "4000,0")},
                 {"stored", true, u8"tab 荷载参数2\nread 767\nclick 553\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir / "out");
        fs::remove(m_dir / "store.db");
        if (c.fromStore) {
            fs::copy_file(m_dir / "first.db", m_dir / "store.db");
            for (const auto& [key, value] : stored)
                PutStoredValue(m_dir / "store.db", key, value);
        }
        ASSERT_EQ(Run(c.script), 0) << Read("stderr");
        EXPECT_NE(Read("stdout").find(row), std::string::npos) << Read("stdout");
        size_t files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir / "twin")) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(Read("out/" + name) == Read("twin/" + name)) << name;
            ++files;
        }
        EXPECT_EQ(files, static_cast<size_t>(std::distance(fs::directory_iterator(m_dir / "out"), fs::directory_iterator())));
    }
}

// A hole's edge stored with the bulge of a whole circle on its chord is refused by the input check,
// naming it, until "恢复默认" discards it with the slab.
TEST_F(AtypicalBoardStoredFlags, ABulgeNoArcHasIsRefused) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    const double bulges[] = {0.0, 0.0, 0.0, 1.59e308};
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam/m_HoleArray0/m_BulgeArray",
                   qelt::host::StoredValue::FromDoubles(bulges, 4));
    EXPECT_EQ(Run("set 713 130\nclick 553\n"), 4) << Read("stderr");
    EXPECT_NE(Read("stderr").find(u8"洞口1第4段的圆弧：存储的值“1.59e+308”不可用"), std::string::npos) << Read("stderr");
    EXPECT_EQ(Run(script), 0) << Read("stderr");
}

// The self weight's flag stored as 2 shows its box clear: ticking it stores 1 and the self weight is
// added (120 mm: 3.00 kN/m² beside the 4 typed); until then the input check refuses it.
TEST_F(AtypicalBoardStoredFlags, ASelfWeightFlagNeitherIsTickedOnItsPage) {
    RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_bIsAutoCalSelfH", qelt::host::StoredValue::FromInt(2));
    EXPECT_EQ(Run(u8"tab 荷载参数1\nclick 553\n"), 4) << Read("stderr");
    EXPECT_EQ(Run(u8"tab 荷载参数1\ncheck 32934 on\nclick 553\n"), 0) << Read("stderr");
    EXPECT_NE(Read("out/yxbjs1-full.txt").find(u8"7.00  kN/m\xc2\xb2 (含板自重3.00 kN/m"), std::string::npos);
}

// A point of a load or a hole vertex stored as another kind than a number, a load's kind stored as
// a fraction, a trapezoid load's 分布长度 (whose sign tells 满布) or a load's polyline kind stored as a text refuses the run (exit 3, the store untouched) naming the record, the point and the
// value as stored, until its record is deleted on its page (a local, line or trapezoid load, or the
// vertex alone), which takes the value with it: the report is that of the slab drawn without it, and
// it stands in the store the run leaves.
TEST_F(AtypicalBoardStoredFlags, APointOfAnotherKindGoesWithItsDeletedRecord) {
    const std::string script = RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    const std::string first = Read("out/yxbjs1-full.txt");
    const std::string drawn = script.substr(0, script.rfind("click 553"));
    std::string triangleHole = script;
    const std::string rectangle = "click 698\ntype 1000,1000\nkey VK_RETURN\ntype 2000,2000\nkey VK_RETURN\n";
    ASSERT_NE(triangleHole.find(rectangle), std::string::npos);
    triangleHole.replace(triangleHole.find(rectangle), rectangle.size(),
                         "click 690\ntype 1000,1000\nkey VK_RETURN\ntype 2000,2000\nkey VK_RETURN\n"
                         "type 2000,1000\nkey VK_RETURN\nkey VK_RETURN\n");
    ASSERT_EQ(Run(triangleHole), 0) << Read("stderr");
    const std::string withoutVertex = Read("out/yxbjs1-full.txt");
    ASSERT_NE(withoutVertex, first);
    const auto deletion = [](const char* page, const char* list, int row, const char* command) {
        return std::string(page) + "\nrow " + list + " " + std::to_string(row) + "\nmouse " + list + " rdown 20 30\nmouse " +
               list + " rup 20 30\nmenu " + command + "\n";
    };
    const char* const lineLoad = u8"tab 荷载参数2\ncheck 739 on\nset 740 5\nmouse 685 move 200 200\n"
                                 "type 500,4000\nkey VK_RETURN\ntype 2500,4000\nkey VK_RETURN\n";
    const qelt::host::StoredValue text = qelt::host::StoredValue::FromText("abc");
    const struct {
        const char* drawing;  // after the example's slab
        const char* key;
        qelt::host::StoredValue value;
        const char* refusal;
        std::string deletion;
        const std::string* report;
    } cases[] = {
        {lineLoad, "CAtypicalBoardParam/m_LineLoadArray0m_StretchPtArray1/x", text,
         u8"线荷载1第2点的X坐标：存储的值“text abc”不可用，应为一个数。", deletion(u8"tab 荷载参数2", "744", 0, u8"删除荷载"),
         &first},
        {lineLoad, "CAtypicalBoardParam/m_LineLoadArray0/m_LoadType", qelt::host::StoredValue::FromDouble(2.5),
         u8"线荷载1的荷载类型：存储的值“2.5”不可用，应为5（恒载）或6（活载）。", deletion(u8"tab 荷载参数2", "744", 0, u8"删除荷载"),
         &first},
        {u8"tab 荷载参数2\ncheck 755 on\nset 766 3\nset 768 3\nmouse 685 move 200 200\n"
         "type 4000,500\nkey VK_RETURN\ntype 4000,2500\nkey VK_RETURN\n",
         "CAtypicalBoardParam/m_TrapLoadArray0m_StretchPtArray0/y", text,
         u8"梯形荷载1第1点的Y坐标：存储的值“text abc”不可用，应为一个数。", deletion(u8"tab 荷载参数2", "767", 0, u8"删除荷载"),
         &first},
        {"check 717 on\nset 738 2\nmouse 685 move 200 200\n"
         "type 3500,500\nkey VK_RETURN\ntype 5500,500\nkey VK_RETURN\ntype 5500,2500\nkey VK_RETURN\nkey VK_RETURN\n",
         "CAtypicalBoardParam/m_PartLoadArray0m_StretchPtArray2/x", text,
         u8"局部荷载1第3点的X坐标：存储的值“text abc”不可用，应为一个数。", deletion(u8"tab 荷载参数1", "737", 1, u8"删除荷载"),
         &first},
        // A trapezoid load placed short of the full width: its 分布长度 is a cell typed.
        {u8"tab 荷载参数2\ncheck 755 on\nset 766 3\nset 768 3\nmouse 685 move 200 200\n"
         "type 4000,500\nkey VK_RETURN\ntype 4000,2500\nkey VK_RETURN\ncell 767 4 0 1500\n",
         "CAtypicalBoardParam/m_TrapLoadArray0/m_LoadWidth", text,
         u8"梯形荷载1的分布长度(mm)：存储的值“text abc”不可用，应为一个数。", deletion(u8"tab 荷载参数2", "767", 0, u8"删除荷载"),
         &first},
        {lineLoad, "CAtypicalBoardParam/m_LineLoadArray0/m_BoardType", text,
         u8"线荷载1的类型：存储的值“text abc”不可用，应为4（线荷载）。", deletion(u8"tab 荷载参数2", "744", 0, u8"删除荷载"),
         &first},
        {"", "CAtypicalBoardParam/m_HoleArray0m_StretchPtArray1/y", text,
         u8"洞口1第2点的Y坐标：存储的值“text abc”不可用，应为一个数。", deletion(u8"tab 边界参数", "725", 1, u8"删除节点"),
         &withoutVertex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(Run(drawn + c.drawing + "click 553\n"), 0) << Read("stderr");
        PutStoredValue(m_dir / "store.db", c.key, c.value);
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run("click 553\n"), 3) << Read("stderr");
        const std::string told = Read("stderr");
        const std::size_t at = told.find(c.refusal);
        EXPECT_NE(at, std::string::npos) << told;
        EXPECT_EQ(told.find(u8"坐标的输入值"), std::string::npos) << told;
        EXPECT_TRUE(at == std::string::npos || told.find(c.refusal, at + 1) == std::string::npos) << "told twice: " << told;
        EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
        EXPECT_EQ(Run(c.deletion + "click 553\n"), 0) << Read("stderr");
        EXPECT_TRUE(Read("out/yxbjs1-full.txt") == *c.report);
        EXPECT_EQ(Run("click 553\n"), 0) << Read("stderr");
    }
}

// The thickness and the uniform loads stored out of their boxes' ranges are refused once, in their
// rule's words naming the box and the stored value, from whichever page the run calculates; the
// default loads likewise, after another box of their page was typed, and the outline's and the
// holes' vertices, by their record and point.
TEST_F(AtypicalBoardStoredFlags, AStoredValueOutOfRangeIsNamedOnceFromEveryPage) {
    RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    const double nan = std::nan("");
    const struct {
        const char* key;
        double value;
        const char* way;
        const char* refusal;
    } cases[] = {
        {"CAtypicalBoardParam//m_param.m_nBoardWidth", 1e308, u8"tab 荷载参数2\n",
         u8"板厚(mm)：存储的值“1e+308”不可用，应为1与1000之间的数。"},
        {"CAtypicalBoardParam//m_param.m_nBoardWidth", nan, u8"tab 计算参数\n", u8"板厚(mm)：存储的值“nan”不可用，应为1与1000之间的数。"},
        {"CAtypicalBoardParam//m_param.m_nBoardWidth", -20000, "", u8"板厚(mm)：存储的值“-20000”不可用，应为1与1000之间的数。"},
        {"CAtypicalBoardParam//m_param.m_EverLoadVal", 1e308, "",
         u8"均布恒载(KN/m2)：存储的值“1e+308”不可用，应为-10000与10000之间的数。"},
        {"CAtypicalBoardParam//m_param.m_EverLoadVal", nan, u8"tab 荷载参数2\n",
         u8"均布恒载(KN/m2)：存储的值“nan”不可用，应为-10000与10000之间的数。"},
        {"CAtypicalBoardParam//m_param.m_ActLoadVal", 10000.5, u8"tab 计算参数\n",
         u8"均布活载(KN/m2)：存储的值“10000.5”不可用，应为-10000与10000之间的数。"},
        {"CAtypicalBoardParam//m_param.m_ActLoadVal", -20000, u8"tab 荷载参数1\nset 742 4\n",
         u8"均布活载(KN/m2)：存储的值“-20000”不可用，应为-10000与10000之间的数。"},
        {"CAtypicalBoardParam//m_dMassLoad", nan, u8"tab 荷载参数1\nset 733 4\ntab 计算参数\n",
         u8"集中荷载缺省值(KN)：存储的值“nan”不可用，应为-10000与10000之间的数。"},
        {"CAtypicalBoardParam//m_dLineLoad", nan, u8"tab 荷载参数2\nset 766 4\n",
         u8"线荷载缺省值(KN/m)：存储的值“nan”不可用，应为-10000与10000之间的数。"},
        {"CAtypicalBoardParam//m_dTrapLoadP1", nan, u8"tab 荷载参数2\nset 740 4\ntab 计算参数\n",
         u8"梯形荷载缺省值P1(KN/m)：存储的值“nan”不可用，应为-10000与10000之间的数。"},
        // A vertex of the outline or of a hole, named by its record and point.
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray2/y", 1e308, "",
         u8"板边第3点的Y坐标：存储的值“1e+308”不可用，应为-100000000与100000000之间的数。"},
        {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray5/x", -100000000.5, "set 713 130\n",
         u8"板边第6点的X坐标：存储的值“-100000000.5”不可用，应为-100000000与100000000之间的数。"},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray1/x", -HUGE_VAL, "",
         u8"洞口1第2点的X坐标：存储的值“-inf”不可用，应为-100000000与100000000之间的数。"},
        {"CAtypicalBoardParam/m_HoleArray0m_StretchPtArray3/y", 2e8, "",
         u8"洞口1第4点的Y坐标：存储的值“200000000”不可用，应为-100000000与100000000之间的数。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value << " after " << c.way);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", c.key, qelt::host::StoredValue::FromDouble(c.value));
        const std::string odd = Read("store.db");
        EXPECT_EQ(Run(std::string(c.way) + "click 553\n"), 4) << Read("stderr");
        const std::string told = Read("stderr");
        EXPECT_NE(told.find(std::string("1.  ") + c.refusal), std::string::npos) << told;
        EXPECT_EQ(told.find("2.  "), std::string::npos) << told;
        EXPECT_TRUE(Read("store.db") == odd) << "the store changed";
    }
}

// The thickness box shows a whole number: a stored thickness with more decimals is kept whole while
// nobody types there, another box typed included, and one that no whole number shows is shown as
// stored; what is typed there replaces it.
TEST_F(AtypicalBoardStoredFlags, AStoredThicknessIsKeptUntilTyped) {
    RunExampleKeepingItsStore();
    ASSERT_FALSE(HasFailure());
    namespace fs = std::filesystem;
    const auto storedThickness = [this] {
        EXPECT_EQ(qelt::host::OpenStore((m_dir / "store.db").string()), "");
        const std::optional<double> value =
            qelt::host::ReadStoredDouble(qelt::host::StoreSpace::Parameters, "CAtypicalBoardParam//m_param.m_nBoardWidth");
        qelt::host::CloseStore();
        return value.value_or(-1.0);
    };
    const struct {
        double stored;
        const char* shown;
        const char* typed;
        int exitCode;
        double kept;
    } cases[] = {
        {120.00000036, "713 120\n", "set 32935 Q-9\n", 0, 120.00000036},
        {120.5, "713 120\n", "", 0, 120.5},
        {120.00000036, "713 120\n", "set 713 120\n", 0, 120.0},
        {1e308, "713 1e+308\n", "set 32935 Q-9\n", 4, 1e308},
        {std::nan(""), "713 nan\n", "set 713 130\n", 0, 130.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " then " << c.typed);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_param.m_nBoardWidth",
                       qelt::host::StoredValue::FromDouble(c.stored));
        EXPECT_EQ(Run(std::string("read 713\n") + c.typed + "click 553\n"), c.exitCode) << Read("stderr");
        EXPECT_NE(Read("stdout").find(c.shown), std::string::npos) << Read("stdout");
        EXPECT_EQ(storedThickness(), c.kept);
    }
}

}  // namespace
