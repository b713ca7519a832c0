#include "host/TemporaryFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qelt::host {
namespace fs = std::filesystem;

namespace {

const char kTag[] = ".qelt-";  // a temporary name is "." + the file's name + kTag + writer + "-" + six characters

// When process pid started, in clock ticks after boot (the 22nd field of /proc/PID/stat); "" when it
// is not running or /proc does not tell.
std::string StartOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);
    const size_t name = line.rfind(')');  // the command's name may hold blanks and parentheses
    if (name == std::string::npos) return "";
    std::istringstream fields(line.substr(name + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) return field;
    }
    return "";
}

// This process as a writer: "<pid>-<start>", the start 0 when /proc does not tell it. Taken anew
// each time, so that a forked child is a writer of its own.
std::string ThisWriter() {
    const std::string start = StartOf(getpid());
    return std::to_string(getpid()) + "-" + (start.empty() ? "0" : start);
}

// Whether the writer that a temporary name carries ("<pid>-<start>") is still running.
bool WriterRuns(const std::string& writer) {
    const size_t dash = writer.find('-');
    const std::string pid = writer.substr(0, dash), start = writer.substr(dash + 1);
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) return true;
    const pid_t id = static_cast<pid_t>(std::stol(pid));
    if (start == "0") return kill(id, 0) == 0 || errno == EPERM;
    return StartOf(id) == start;
}

}  // namespace

int MakeTemporaryBeside(const std::string& path, std::string* temporary) {
    const fs::path place(path);
    const fs::path folder = place.has_parent_path() ? place.parent_path() : fs::path(".");
    *temporary = (folder / ("." + place.filename().string() + kTag + ThisWriter() + "-XXXXXX")).string();
    const int fd = mkstemp(temporary->data());
    if (fd < 0) return -1;
    fchmod(fd, 0644);
    return fd;
}

void RemoveOrphanedTemporaries(const std::string& folder) {
    std::error_code ec;
    const std::size_t tag = sizeof kTag - 1;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // From the end: six characters, "-", the writer "<pid>-<start>", the tag.
        if (name.size() < tag + 11 || name[0] != '.' || name[name.size() - 7] != '-') continue;
        const size_t start = name.find_last_not_of("0123456789", name.size() - 8);
        if (start == std::string::npos || name[start] != '-') continue;
        const size_t pid = name.find_last_not_of("0123456789", start - 1);
        if (pid == std::string::npos || pid < tag || name.compare(pid + 1 - tag, tag, kTag) != 0) continue;
        const std::string writer = name.substr(pid + 1, name.size() - 7 - pid - 1);
        if (writer.front() == '-' || writer.back() == '-' || WriterRuns(writer)) continue;
        std::error_code gone;
        fs::remove(it->path(), gone);
    }
}

}  // namespace qelt::host
