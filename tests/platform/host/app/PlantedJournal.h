// Commit journals as a test plants them beside a store: the bytes this program writes, naming the
// files by device and inode.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

// Makes the journal planted in the folder anew, as one planted after every other file there was
// written or changed, however coarse the file system's clock: its bytes go into a new file (born
// now) with its owner and mode, which takes its name, until that file's birth is later than their
// change times. A journal that is no regular file, or larger than any journal, is left as it is.
inline void PlantedAfter(const std::filesystem::path& journal, const std::filesystem::path& folder) {
    auto later = [](const timespec& a, const timespec& b) {
        return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
    };
    timespec latest{};
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat info {};
        if (entry.path() != journal && lstat(entry.path().c_str(), &info) == 0 && later(info.st_ctim, latest))
            latest = info.st_ctim;
    }
    struct stat info {};
    if (lstat(journal.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > (1 << 20)) return;
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    const int in = open(journal.c_str(), O_RDONLY);
    const bool read = in >= 0 && ::read(in, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (in >= 0) close(in);
    if (!read) return;
    const std::string again = journal.string() + ".again";
    for (struct statx made {}; !later({made.stx_btime.tv_sec, static_cast<long>(made.stx_btime.tv_nsec)}, latest);) {
        const int out = open(again.c_str(), O_WRONLY | O_CREAT | O_TRUNC, info.st_mode & 07777);
        const bool written = out >= 0 && write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                             fchown(out, info.st_uid, info.st_gid) == 0 && fchmod(out, info.st_mode & 07777) == 0;
        if (out >= 0) close(out);
        if (!written || rename(again.c_str(), journal.c_str()) != 0 ||
            statx(AT_FDCWD, journal.c_str(), 0, STATX_BTIME, &made) != 0 || !(made.stx_mask & STATX_BTIME))
            return;
    }
}

}  // namespace qelt::test
