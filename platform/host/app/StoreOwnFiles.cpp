#include "host/app/StoreOwnFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace qelt::app {

namespace {

// Whether the file at path (a link followed) is a regular file that begins as every SQLite database does.
bool IsDatabase(const std::string& path) {
    static const char kMagic[16] = "SQLite format 3";  // with its closing zero byte
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char header[sizeof kMagic] = {};
    const bool database = read(fd, header, sizeof header) == static_cast<ssize_t>(sizeof header) &&
                          std::memcmp(header, kMagic, sizeof kMagic) == 0;
    close(fd);
    return database;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<StoreOwnFile> StoreOwnFiles(const std::string& store) {
    std::vector<StoreOwnFile> files = {{store + ".lock", "lock file"}};
    for (const char* journal : {".commit", ".commit-done", ".commit.new"}) files.push_back({store + journal, "commit journal"});
    for (const std::string& sqlite : SqliteFilesBeside(store)) files.push_back({sqlite, "SQLite file"});
    return files;
}

std::optional<StoreOwnFile> StoreOwningFile(const std::string& path) {
    // The own files of a store named "" are their names' endings.
    for (const StoreOwnFile& own : StoreOwnFiles("")) {
        if (!EndsWith(path, own.path)) continue;
        const std::string store = path.substr(0, path.size() - own.path.size());
        if (IsDatabase(store)) return StoreOwnFile{store, own.what};
    }
    constexpr size_t kCopyEnd = sizeof ".run-XXXXXX" - 1;  // mkstemp's six characters
    const std::string store = path.size() > kCopyEnd ? path.substr(0, path.size() - kCopyEnd) : "";
    if (!store.empty() && path.compare(store.size(), 5, ".run-") == 0 && IsDatabase(store))
        return StoreOwnFile{store, "working copy"};
    return std::nullopt;
}

std::vector<std::string> SqliteFilesBeside(const std::string& database) {
    return {database + "-wal", database + "-journal", database + "-shm"};
}

}  // namespace qelt::app
