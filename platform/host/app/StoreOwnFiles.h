// The files beside a store that are its own, which no run writes as an output: its lock file, its
// commit journal under each name it takes, and the files that SQLite keeps beside a database.
#pragma once

#include <string>
#include <vector>

namespace qelt::app {

struct StoreOwnFile {
    std::string path;
    std::string what;  // how a message names it: "lock file", "commit journal", "SQLite file"
};

std::vector<StoreOwnFile> StoreOwnFiles(const std::string& store);

// The files that SQLite keeps beside a database while a program holds it open or was killed
// within a change: its rollback journal, its WAL and the WAL's index.
std::vector<std::string> SqliteFilesBeside(const std::string& database);

}  // namespace qelt::app
