// Runs that put files into the same folder take turns there, whatever stores they run on: a commit
// (or its recovery) holds an exclusive lock on each folder it renames files in, the folder itself
// locked (flock), so that nothing is written into it for the lock. The folders are locked in one
// order, by device and inode, so that two runs never wait for each other.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace qelt::app {

// A wait as a run tells it: "30", "0.2" (seconds).
std::string SecondsText(std::chrono::milliseconds wait);

class FolderLocks {
public:
    FolderLocks() = default;
    ~FolderLocks();  // releases them
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

    // Locks the folders (a folder named twice, or by two spellings, once), waiting up to `wait` for
    // another run to release each, which it says once on stderr as the wait begins. "" when all are
    // held, otherwise why not (none is held then).
    std::string Lock(const std::vector<std::string>& folders, std::chrono::milliseconds wait);

private:
    void Release();

    std::vector<int> m_fds;
};

}  // namespace qelt::app
