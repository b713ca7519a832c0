#include "host/app/FolderLocks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>
#include <tuple>

namespace qelt::app {

std::string SecondsText(std::chrono::milliseconds wait) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::chrono::duration_cast<std::chrono::duration<double>>(wait).count());
    return text;
}

FolderLocks::~FolderLocks() { Release(); }

void FolderLocks::Release() {
    for (int fd : m_fds) close(fd);  // closing the last descriptor releases its lock
    m_fds.clear();
}

std::string FolderLocks::Lock(const std::vector<std::string>& folders, std::chrono::milliseconds wait) {
    struct Folder {
        dev_t device;
        ino_t inode;
        int fd;
        std::string path;
    };
    std::vector<Folder> opened;
    std::string error;
    for (const std::string& path : folders) {
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0) {
            error = "cannot lock the folder " + path + ": " + std::strerror(errno);
            if (fd >= 0) close(fd);
            break;
        }
        opened.push_back({info.st_dev, info.st_ino, fd, path});
    }
    std::sort(opened.begin(), opened.end(),
              [](const Folder& a, const Folder& b) { return std::tie(a.device, a.inode) < std::tie(b.device, b.inode); });
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool told = false;
    for (size_t i = 0; i < opened.size(); ++i) {
        const Folder& folder = opened[i];
        if (!error.empty() || (i > 0 && folder.device == opened[i - 1].device && folder.inode == opened[i - 1].inode)) {
            close(folder.fd);
            continue;
        }
        while (flock(folder.fd, LOCK_EX | LOCK_NB) != 0 && error.empty()) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error = "cannot lock the folder " + folder.path + ": " + std::strerror(errno);
            } else if (std::chrono::steady_clock::now() >= deadline) {
                error = "the folder " + folder.path + " is in use by another run, which did not end its commit in time";
            } else {
                // A wait of seconds is told as it begins, not only when it fails.
                if (!told)
                    std::cerr << "qelt: the folder " << folder.path << " is in use by another run's commit; waiting up to "
                              << SecondsText(wait) << " s for it to end\n";
                told = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (error.empty()) m_fds.push_back(folder.fd);
        else close(folder.fd);
    }
    if (!error.empty()) Release();
    return error;
}

}  // namespace qelt::app
