// Commit journals as a test plants them beside a store: the bytes this program writes, naming the
// files by device and inode.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qelt::test {

// The bytes of a journal as this program writes them: the store, then per place its tag, path,
// kept name, and the old and the new file.
inline std::string JournalBytes(const std::string& store, const std::vector<std::vector<std::string>>& entries) {
    std::string bytes = std::string("qelt-commit-2") + '\0' + store + '\0';
    for (const std::vector<std::string>& entry : entries) {
        for (const std::string& field : entry) bytes += field + '\0';
    }
    return bytes;
}

// A file as a journal names it, "device:inode" ("-" for none), a link not followed.
inline std::string IdentityText(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "-";
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

}  // namespace qelt::test
