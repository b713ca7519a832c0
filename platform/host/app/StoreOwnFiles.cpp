#include "host/app/StoreOwnFiles.h"

namespace qelt::app {

std::vector<StoreOwnFile> StoreOwnFiles(const std::string& store) {
    std::vector<StoreOwnFile> files = {{store + ".lock", "lock file"}};
    for (const char* journal : {".commit", ".commit-done", ".commit.new"}) files.push_back({store + journal, "commit journal"});
    for (const std::string& sqlite : SqliteFilesBeside(store)) files.push_back({sqlite, "SQLite file"});
    return files;
}

std::vector<std::string> SqliteFilesBeside(const std::string& database) {
    return {database + "-wal", database + "-journal", database + "-shm"};
}

}  // namespace qelt::app
