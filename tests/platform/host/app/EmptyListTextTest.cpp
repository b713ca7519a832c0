// Every list of every command holds one of its items. A stored text that it does not offer ("xx") is
// refused by the input check; an empty one, no choice at all, is refused the same way: exit 4, the
// same message naming the list's label and the stored text, the store and the reports as they were.
// The lists are found as the texts of the example's store that a run refuses as "xx".
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OddStore.h"

namespace {
namespace fs = std::filesystem;
using qelt::host::StoreSpace;
using qelt::host::StoredValue;

std::string CommandOf(const std::string& example) {
    std::string command = "C:";
    for (char c : example) command += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return command;
}

// The keys of the store's texts, with the space each lies in.
std::vector<std::pair<StoreSpace, std::string>> TextKeys(const fs::path& store) {
    std::vector<std::pair<StoreSpace, std::string>> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT space, key FROM value WHERE kind = 3 ORDER BY space, key", -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            const char* key = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            keys.emplace_back(static_cast<StoreSpace>(sqlite3_column_int(statement, 0)),
                              std::string(key, static_cast<size_t>(sqlite3_column_bytes(statement, 1))));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return keys;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

class EmptyListText : public CommandRun, public testing::WithParamInterface<const char*> {
protected:
    EmptyListText() : CommandRun(CommandOf(GetParam()).c_str()) {}
};

TEST_P(EmptyListText, IsRefusedAsATextTheListDoesNotOffer) {
    std::ifstream example(fs::path(QELT_EXAMPLES) / (std::string(GetParam()) + ".txt"));
    ASSERT_EQ(Run(std::string(std::istreambuf_iterator<char>(example), {})), 0) << Read("stderr");
    fs::copy_file(m_dir / "store.db", m_dir / "first.db");
    int lists = 0;
    for (const auto& [space, key] : TextKeys(m_dir / "first.db")) {
        SCOPED_TRACE(key);
        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", key.c_str(), StoredValue::FromText("xx"), space);
        if (Run("") != 4) continue;  // a text of the person's own: a member's number, a note
        ++lists;
        std::string refusal = Read("stdout");
        const std::string quotedXx = u8"“xx”", quotedEmpty = u8"“”";
        for (size_t at; (at = refusal.find(quotedXx)) != std::string::npos;) refusal.replace(at, quotedXx.size(), quotedEmpty);

        fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
        PutStoredValue(m_dir / "store.db", key.c_str(), StoredValue::FromText(""), space);
        const std::string stored = Read("store.db");
        const std::map<std::string, std::string> reports = FolderFiles(m_dir / "out");
        EXPECT_EQ(Run(""), 4) << Read("stderr");
        EXPECT_EQ(Read("stdout"), refusal);
        EXPECT_TRUE(Read("store.db") == stored) << "the store changed";
        EXPECT_TRUE(FolderFiles(m_dir / "out") == reports) << "an output changed";
    }
    EXPECT_GT(lists, 0) << "no list found";
}

INSTANTIATE_TEST_SUITE_P(Examples, EmptyListText,
                         testing::Values("zhjmjs", "xjmjs", "shzhjm", "shxjm", "chqjs", "jbshy", "zhxshy", "wjnjs",
                                         "jxbjs", "lxljs", "jzljs", "bshltjs", "lshltjs", "yxbjs1", "ymjjs"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
