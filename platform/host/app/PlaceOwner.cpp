#include "host/app/PlaceOwner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace qelt::app {
namespace {

std::string FolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

}  // namespace

void TakePlaceOwner(int fd, const std::string& place) {
    struct stat info {};
    if (stat(place.c_str(), &info) == 0) {
        if (info.st_uid == geteuid()) return;
        if (fchown(fd, info.st_uid, info.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0)
            fchmod(fd, info.st_mode & 0777);
        return;
    }
    TakeFolderOwner(fd, place);
}

void TakeFolderOwner(int fd, const std::string& path) {
    struct stat folder {};
    if (geteuid() != 0 || stat(FolderOf(path).c_str(), &folder) != 0) return;
    // What cannot be given stays root's.
    if (fd >= 0)
        fchown(fd, folder.st_uid, folder.st_gid);
    else
        lchown(path.c_str(), folder.st_uid, folder.st_gid);
}

uid_t PlaceOwnerUid(const std::string& place) {
    struct stat info {};
    if (stat(place.c_str(), &info) == 0 || stat(FolderOf(place).c_str(), &info) == 0) return info.st_uid;
    return geteuid();
}

}  // namespace qelt::app
