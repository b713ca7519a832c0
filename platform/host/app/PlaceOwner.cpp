#include "host/app/PlaceOwner.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    // What the run replaces is the link, never the file it leads to: the new file is the link's
    // owner's, with the link's group and the mode a new output gets, so that no report goes to the
    // owner of the link's target nor takes its mode.
    if (lstat(place.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (info.st_uid != geteuid() && fchown(fd, info.st_uid, info.st_gid) != 0) fchown(fd, static_cast<uid_t>(-1), info.st_gid);
        return;
    }
    if (stat(place.c_str(), &info) == 0) {
        // The user's own file keeps its bits too: a report kept private (0600) is not made readable to all.
        const bool own = info.st_uid == geteuid();
        if (own || fchown(fd, info.st_uid, info.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0)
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

int MakeAsFolderOwner(const std::string& path, const std::function<int()>& make) {
    struct stat folder {};
    if (geteuid() == 0 && stat(FolderOf(path).c_str(), &folder) == 0 && folder.st_uid != 0) {
        setfsgid(folder.st_gid);
        setfsuid(folder.st_uid);
        const int made = make();
        const int error = errno;
        setfsuid(0);
        setfsgid(getegid());
        if (made >= 0 || error != EACCES) {
            errno = error;
            return made;
        }
    }
    return make();
}

uid_t PlaceOwnerUid(const std::string& place) {
    struct stat info {};
    if (stat(place.c_str(), &info) == 0 || stat(FolderOf(place).c_str(), &info) == 0) return info.st_uid;
    return geteuid();
}

bool MakeFolders(const std::string& folder, std::error_code& ec) {
    ec.clear();
    std::filesystem::path path(folder);
    if (!path.empty() && path.filename().empty()) path = path.parent_path();  // "out/" is "out"
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) == 0) {
        if (!path.empty() && !S_ISDIR(info.st_mode)) ec = std::make_error_code(std::errc::not_a_directory);
        return !ec;
    }
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty() && parent != path && !MakeFolders(parent.string(), ec)) return false;
    if (MakeAsFolderOwner(path.string(), [&] { return mkdir(path.c_str(), 0777); }) != 0) {
        if (errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    TakeFolderOwner(-1, path.string());
    return true;
}

}  // namespace qelt::app
