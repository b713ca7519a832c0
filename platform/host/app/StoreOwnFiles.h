// The files beside a store that are its own, which no run writes as an output: its lock file, its
// commit journal under each name it takes, and the files that SQLite keeps beside a database.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qelt::app {

struct StoreOwnFile {
    std::string path;
    std::string what;  // how a message names it: "lock file", "commit journal", "SQLite file"
};

std::vector<StoreOwnFile> StoreOwnFiles(const std::string& store);

// The store whose own file, or working copy, the path names by its name, when a database lies
// beside it under the name's stem ("a.db" for "a.db.lock" or "a.db.run-Ab12Cd"): path is that
// store, what how a message names the file. A run that replaced it would break that store's lock,
// journal or copy, whichever store the run itself is on.
std::optional<StoreOwnFile> StoreOwningFile(const std::string& path);

// The files that SQLite keeps beside a database while a program holds it open or was killed
// within a change: its rollback journal, its WAL and the WAL's index.
std::vector<std::string> SqliteFilesBeside(const std::string& database);

}  // namespace qelt::app
