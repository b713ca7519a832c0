// Commit journals as a test plants them beside a store: the bytes this program writes, naming the
// files by device and inode.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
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

// Gives the journal planted in the folder the times of one planted after every other file there,
// however coarse the file system's clock: a change time later than theirs (each setting of its
// times moves it to now), and a modification time `seconds` from now.
inline void PlantedAfter(const std::filesystem::path& journal, const std::filesystem::path& folder, int seconds) {
    auto later = [](const timespec& a, const timespec& b) {
        return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
    };
    timespec latest{};
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat info {};
        if (entry.path() != journal && lstat(entry.path().c_str(), &info) == 0 && later(info.st_ctim, latest))
            latest = info.st_ctim;
    }
    const time_t at = time(nullptr) + seconds;
    const timespec times[2] = {{at, 0}, {at, 0}};
    struct stat info {};
    do {
        if (utimensat(AT_FDCWD, journal.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0 || lstat(journal.c_str(), &info) != 0) return;
    } while (!later(info.st_ctim, latest));
}

}  // namespace qelt::test
