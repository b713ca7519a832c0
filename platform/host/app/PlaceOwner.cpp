#include "host/app/PlaceOwner.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace qelt::app {

void TakePlaceOwner(int fd, const std::string& place) {
    struct stat info {};
    if (stat(place.c_str(), &info) == 0) {
        if (info.st_uid == geteuid()) return;
        if (fchown(fd, info.st_uid, info.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0)
            fchmod(fd, info.st_mode & 0777);
        return;
    }
    const std::filesystem::path parent = std::filesystem::path(place).parent_path();
    if (geteuid() != 0 || stat(parent.empty() ? "." : parent.c_str(), &info) != 0) return;
    if (fchown(fd, info.st_uid, info.st_gid) != 0) return;  // the file stays root's
}

}  // namespace qelt::app
