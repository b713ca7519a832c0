#include "host/app/JointCommit.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "host/app/FolderLocks.h"
#include "host/app/PlaceOwner.h"
#include "host/app/PlacePath.h"
#include "host/app/StoreOwnFiles.h"

namespace qelt::app {
namespace fs = std::filesystem;

namespace {

const char kDone[] = "-done";  // the journal of a commit decided forward
const char kNew[] = ".new";    // the journal while it is written
const char kMagic[] = "qelt-commit-2";
const char kKeptTag[] = ".qelt-old-";
// A journal names a few dozen places; one beyond this size is none that this program wrote.
constexpr off_t kMaxJournalBytes = 4 << 20;

std::string Folder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The second name that keeps the old file of a place while the commit runs.
std::string KeptName(const std::string& path) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;  // drawn anew in each process: a forked child draws names of its own
    std::string suffix(6, 'A');
    for (char& c : suffix) c = kLetters[std::uniform_int_distribution<size_t>(0, sizeof kLetters - 2)(random)];
    const fs::path place(path);
    return (place.parent_path() / ("." + place.filename().string() + kKeptTag + suffix)).string();
}

bool IsKeptName(const std::string& path, const std::string& kept) {
    const fs::path place(path);
    const std::string prefix = (place.parent_path() / ("." + place.filename().string() + kKeptTag)).string();
    return kept.size() == prefix.size() + 6 && kept.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(kept.end() - 6, kept.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A place as the journal names it: absolute, with no "." or ".." in it, ending in a name that no
// temporary or kept file of a run has.
bool IsPlace(const std::string& path) {
    const fs::path place(path);
    const std::string name = place.filename().string();
    return place.is_absolute() && place.has_filename() && place.lexically_normal() == place &&
           path.find('\n') == std::string::npos && !(name[0] == '.' && name.find(".qelt-") != std::string::npos);
}

// The journal's bytes: its name and the deciding file, then per place what it held (a tag of kTags,
// in the order of JointCommit::Before: a file, nothing, something else), its path, the old file's
// second name, and the old and the new file ("device:inode", "-" for none), each field ended by a
// zero byte (no path holds one).
const char kTags[] = "fno";

// The journal's fields, each ended by a zero byte; false when bytes follow the last zero byte.
bool SplitFields(const std::string& bytes, std::vector<std::string>* fields) {
    size_t at = 0;
    for (size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
        fields->push_back(bytes.substr(at, end - at));
    return at == bytes.size();
}

FileIdentity IdentityOf(const std::string& path) {
    FileIdentity identity;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.known = true;
    return identity;
}

// Whether the two files hold the same bytes.
bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    return first && second &&
           std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// The file at path, a link followed: a place that is a second name of a guarded file is that file.
FileIdentity FollowedIdentityOf(const std::string& path) {
    FileIdentity identity;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.known = true;
    return identity;
}

bool Earlier(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Whether the file at path (not following a link) was written after `time`.
bool WrittenAfter(const std::string& path, const timespec& time) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && Earlier(time, info.st_mtim);
}

// Whether the file at path (not following a link) can be one that a commit whose journal was made
// at `time` put in place or kept: its bytes were written before, and it was renamed or linked
// (which changes it) after.
bool FitsTheJournal(const std::string& path, const timespec& time) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && !WrittenAfter(path, time) && !Earlier(info.st_ctim, time);
}

// Gives the file at `from` the name `to`, unless `to` names something already (a file, a folder, a
// link): renameat2's RENAME_NOREPLACE, or on a file system without it a second name and then the
// first one's removal. false, errno set, when it did not.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(from.c_str(), to.c_str()) != 0) return false;
    if (unlink(from.c_str()) == 0) return true;
    const int error = errno;
    unlink(to.c_str());  // the second name just made: the file keeps its first
    errno = error;
    return false;
}

// Moves the file at path aside in its folder to the first of "<name>.interrupted",
// "<name>.interrupted-2" … that names nothing, a name that no clean-up of this program removes:
// the new path, or "" and *why when it could not.
std::string MoveAside(const std::string& path, std::string* why) {
    constexpr int kNames = 1000;
    const std::string first = path + ".interrupted";
    for (int n = 1; n <= kNames; ++n) {
        const std::string aside = n == 1 ? first : first + "-" + std::to_string(n);
        if (RenameNoReplace(path, aside)) return aside;
        if (errno != EEXIST) {
            *why = "to " + aside + ": " + std::strerror(errno);
            return "";
        }
    }
    *why = first + " to " + first + "-" + std::to_string(kNames) + " are all taken";
    return "";
}

// Whether a journal of uid can be one that a run on the store wrote: one of this user, or, run by
// root, one of the store's owner, to whom root gives the journal of a commit that puts only the
// owner's files in place (Begin).
bool OfRunOnStore(uid_t uid, const std::string& store) {
    return uid == geteuid() || (geteuid() == 0 && uid == PlaceOwnerUid(store));
}

// Whether the file at path (not following a link) can be one that the run whose journal belongs
// to journalOwner wrote: a regular file of the journal's user; in a journal of root's own, one of
// the store's owner too, to whom root gives what it writes there. A journal that root takes from
// the store's owner, who could have written it, names no file of root's or of a third user that
// root would move aside on its word.
bool RunCanHaveWritten(const std::string& path, uid_t journalOwner, const std::string& store) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return info.st_uid == journalOwner ||
           (journalOwner == geteuid() && geteuid() == 0 && info.st_uid == PlaceOwnerUid(store));
}

// What the place is of the files that no commit touches, or "" when it is none of them: the store
// (but as the deciding file), its own files beside it or its working copies, or a guarded file,
// whatever the spelling of its path (the folder resolved) or its name (a hard link), or another
// store's own file or working copy.
std::string GuardedFile(const std::string& place, const std::string& store, const std::vector<std::string>& guarded) {
    const fs::path path(place), storePath(store);
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
    const std::string name = path.filename().string(), storeName = storePath.filename().string();
    if (!ec && folder == storePath.parent_path() && name.compare(0, storeName.size() + 5, storeName + ".run-") == 0)
        return "a working copy of the store";
    std::vector<std::string> files = {store};
    for (const StoreOwnFile& own : StoreOwnFiles(store)) files.push_back(own.path);
    files.insert(files.end(), guarded.begin(), guarded.end());
    const FileIdentity at = IdentityOf(place);
    for (const std::string& file : files) {
        const std::string spelled = PlacePath(file);
        const bool samePath = spelled == place || (!ec && fs::path(spelled).parent_path() == folder &&
                                                   fs::path(spelled).filename() == path.filename());
        if (samePath || (at.known && (IdentityOf(file) == at || FollowedIdentityOf(file) == at))) return file;
    }
    if (const std::optional<StoreOwnFile> own = StoreOwningFile(place)) return "the " + own->what + " of " + own->path;
    return "";
}

std::string IdentityText(const FileIdentity& identity) {
    if (!identity.known) return "-";
    return std::to_string(identity.device) + ":" + std::to_string(identity.inode);
}

bool ParseIdentity(const std::string& text, FileIdentity* identity) {
    *identity = FileIdentity();
    if (text == "-") return true;
    unsigned long long device = 0, inode = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%llu:%llu%n", &device, &inode, &used) != 2 || used != static_cast<int>(text.size()) ||
        text.find_first_not_of("0123456789:") != std::string::npos)
        return false;
    identity->device = static_cast<dev_t>(device);
    identity->inode = static_cast<ino_t>(inode);
    identity->known = true;
    return true;
}

// When the open file was made: its birth time, which no call sets (its modification time is set at
// will, and its change time moves on with any chmod), where the file system keeps one; its
// modification time otherwise.
timespec MadeAt(int fd, const struct stat& info) {
    struct statx made {};
    if (statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &made) == 0 && (made.stx_mask & STATX_BTIME))
        return {made.stx_btime.tv_sec, made.stx_btime.tv_nsec};
    return info.st_mtim;
}

// Why a journal of another user (a group member's run on the store, killed) is not this run's to finish.
const char kOtherUsers[] = "it belongs to another user";

// The user who owns the file at path, by name where the system knows one ("user 1001" else).
std::string FileOwnerName(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "another user";
    const passwd* user = getpwuid(info.st_uid);
    return user ? std::string(user->pw_name) : "user " + std::to_string(info.st_uid);
}

// Reads a journal's file without following a link or waiting on a pipe: "" with *present telling
// whether there is one (*made when it was made), or why it is none that this program wrote.
std::string ReadJournal(const std::string& path, const std::string& store, bool* present, std::string* bytes,
                        timespec* made, uid_t* owner) {
    *present = false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : std::strerror(errno);
    *present = true;
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // Another user's journal that this user may not read (a group member's run kept it private) is
    // theirs all the same.
    if (fd < 0 && errno == EACCES && !OfRunOnStore(info.st_uid, store)) return kOtherUsers;
    if (fd < 0) return std::strerror(errno);
    std::string why;
    if (fstat(fd, &info) != 0) why = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) why = "it is not a regular file";
    else if (!OfRunOnStore(info.st_uid, store)) why = kOtherUsers;
    else if (info.st_size > kMaxJournalBytes) why = "it is larger than a journal of this program";
    *made = MadeAt(fd, info);
    *owner = info.st_uid;
    char buffer[65536];
    while (why.empty()) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0) bytes->append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) why = std::strerror(errno);
        if (bytes->size() > static_cast<size_t>(kMaxJournalBytes)) why = "it is larger than a journal of this program";
    }
    close(fd);
    return why;
}

// Whether the journal that a commit was still writing lies at path (a kill before it was renamed
// into place): "" with *present telling, or why it is none that a run on the store wrote. Nothing
// was done on it, so its bytes are not read. One of root's is root's commit killed before root
// gave the journal to the store's owner, who can neither read it nor be refused for it: only root
// makes a file of root's.
std::string HalfWrittenJournal(const std::string& path, const std::string& store, bool* present) {
    *present = false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : std::strerror(errno);
    *present = true;
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    if (info.st_uid != 0 && !OfRunOnStore(info.st_uid, store)) return kOtherUsers;
    return "";
}

}  // namespace

JointCommit::JointCommit(std::string journal, std::vector<File> files)
    : m_journal(std::move(journal)), m_files(std::move(files)) {}

std::string JointCommit::Begin() {
    const std::string decider = m_files.empty() ? std::string() : PlacePath(m_files.back().path);
    std::string bytes = std::string(kMagic) + '\0' + decider + '\0';
    const uid_t storeOwner = decider.empty() ? geteuid() : PlaceOwnerUid(decider);
    bool ownersFiles = true;  // whether every file put in place is the store owner's
    for (const File& file : m_files) {
        Entry entry;
        entry.path = PlacePath(file.path);
        struct stat info {};
        if (lstat(file.path.c_str(), &info) == 0) {
            entry.before = S_ISDIR(info.st_mode) ? Before::Other : Before::File;
            if (entry.before == Before::File) entry.old = IdentityOf(file.path);
        }
        if (!file.temporary.empty()) {
            entry.fresh = IdentityOf(file.temporary);
            ownersFiles = ownersFiles && lstat(file.temporary.c_str(), &info) == 0 && info.st_uid == storeOwner;
            if (!entry.fresh.known) {
                m_entries.clear();
                return "cannot put " + file.path + " in place: " + std::strerror(errno);
            }
        }
        entry.kept = KeptName(entry.path);
        bytes += kTags[static_cast<int>(entry.before)];
        bytes += '\0' + entry.path + '\0' + entry.kept + '\0' + IdentityText(entry.old) + '\0' + IdentityText(entry.fresh) + '\0';
        m_entries.push_back(entry);
    }

    const std::string written = m_journal + kNew;
    std::string error = bytes.size() > static_cast<size_t>(kMaxJournalBytes) ? "it would name too many files" : "";
    const int fd = error.empty() ? open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600) : -1;
    if (error.empty() && fd < 0) error = std::strerror(errno);
    // The journal is the store's owner's, as the store is, when every file it puts in place is the
    // owner's: the owner's next run finishes a commit of root's that was killed. Where root puts its
    // own or a third user's files in place, the journal stays root's, whose recovery takes them.
    if (fd >= 0 && !decider.empty() && ownersFiles) TakePlaceOwner(fd, decider);
    for (size_t done = 0; error.empty() && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) error = std::strerror(errno);
        else if (n > 0) done += static_cast<size_t>(n);
    }
    if (error.empty() && fsync(fd) != 0) error = std::strerror(errno);
    if (fd >= 0) close(fd);
    if (error.empty() && std::rename(written.c_str(), m_journal.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        if (fd >= 0) unlink(written.c_str());
        m_entries.clear();
        return "cannot write the journal " + m_journal + ": " + error;
    }
    SyncFolder(Folder(m_journal));

    for (const Entry& entry : m_entries) {
        if (entry.before != Before::File) continue;
        if (linkat(AT_FDCWD, entry.path.c_str(), AT_FDCWD, entry.kept.c_str(), 0) == 0) {
            m_kept.push_back(entry.kept);
            continue;
        }
        error = "cannot keep the old " + entry.path + " until the new one is in place: " + std::strerror(errno);
        Undo();
        return error;
    }
    std::vector<std::string> folders;
    for (const Entry& entry : m_entries) folders.push_back(Folder(entry.path));
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const std::string& folder : folders) SyncFolder(folder);
    return "";
}

std::string JointCommit::Put(size_t i) {
    const File& file = m_files[i];
    if (file.temporary.empty()) {
        if (unlink(file.path.c_str()) == 0 || errno == ENOENT) return "";
        return "cannot remove " + file.path + ": " + std::strerror(errno);
    }
    if (std::rename(file.temporary.c_str(), file.path.c_str()) == 0) return "";
    return "cannot put " + file.path + " in place: " + std::strerror(errno);
}

void JointCommit::Finish() {
    for (const Entry& entry : m_entries) SyncFolder(Folder(entry.path));
    std::rename(m_journal.c_str(), (m_journal + kDone).c_str());
    // The second names are this run's own: each goes, whatever its place holds now.
    for (const std::string& kept : m_kept) unlink(kept.c_str());
    m_kept.clear();
    Forward(m_journal, m_entries);
}

std::vector<std::string> JointCommit::Undo() {
    Back(m_journal, m_entries, nullptr);
    return NotPutBack(m_entries);
}

std::vector<std::string> JointCommit::NotPutBack(const std::vector<Entry>& entries) {
    std::vector<std::string> left;
    for (const Entry& entry : entries) {
        const FileIdentity now = IdentityOf(entry.path);
        if (entry.before == Before::File ? !(now == entry.old) : entry.before == Before::Nothing && now.known)
            left.push_back(entry.path);
    }
    return left;
}

std::vector<std::string> JointCommit::PlaceFolders(const std::vector<std::string>& places) {
    std::vector<std::string> folders;
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        std::error_code ec;
        if (fs::is_directory(Folder(places[i]), ec)) folders.push_back(Folder(places[i]));
    }
    return folders;
}

std::string JointCommit::Run(std::chrono::milliseconds wait, const EmptiedPlaces& emptied) {
    std::vector<std::string> places;
    for (const File& file : m_files) places.push_back(file.path);
    FolderLocks locks;
    const std::string held = locks.Lock(PlaceFolders(places), wait);
    if (!held.empty()) return held + "; the outputs and the store were left as they were";
    if (emptied) {
        for (const std::string& place : emptied())
            m_files.insert(m_files.empty() ? m_files.end() : m_files.end() - 1, {"", place});
    }
    std::string error = Begin();
    std::vector<std::string> left;
    for (size_t i = 0; error.empty() && i < m_files.size(); ++i) {
        error = Put(i);
        if (!error.empty()) left = Undo();
    }
    if (error.empty()) {
        Finish();
        return "";
    }
    if (left.empty()) return error + "; the outputs and the store were left as they were";
    // A file system that turned read-only half-way takes no rename back: the journal stays, and the
    // next run on the store finishes going back.
    std::string named;
    for (const std::string& place : left) named += (named.empty() ? "" : ", ") + place;
    return error + "; the store was left as it was, but the outputs " + named +
           " hold this run's files, or none, in place of what they held (the file system refused the renames back): the "
           "next run on the store puts that back";
}

bool JointCommit::Decided(const Entry& decider) {
    return decider.fresh.known && IdentityOf(decider.path) == decider.fresh;
}

void JointCommit::Forward(const std::string& journal, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.before == Before::File && IdentityOf(entry.kept) == entry.old) unlink(entry.kept.c_str());
    }
    unlink((journal + kDone).c_str());
    SyncFolder(Folder(journal));
}

// Each place gets back what it held when it still holds what the commit put there: a place that
// holds another file now keeps it. An empty place gets its old file back, whoever emptied it (the
// commit, or a recovery killed after it moved the run's file aside): a kept file goes only once
// its place holds a file.
// A recovery (notes given) removes or renames over no file at a place: a planted journal can name a
// file of the person's that nothing here tells from one the killed run put there (chmod'ed, renamed
// or linked after the journal was made). Such a file is moved aside in its folder first, and named
// in the notes; where that fails it stays, and nothing goes over it. A commit's own Undo knows the
// files it put in place and removes them.
void JointCommit::Back(const std::string& journal, const std::vector<Entry>& entries, std::vector<std::string>* notes) {
    auto newer = [](const Entry& entry, const FileIdentity& now) {
        return now.known && !(now == entry.fresh) && !(entry.before == Before::File && now == entry.old);
    };
    for (const Entry& entry : entries) {
        if (entry.before == Before::Other) continue;
        const FileIdentity now = IdentityOf(entry.path);
        const bool kept = entry.before == Before::File && IdentityOf(entry.kept) == entry.old;
        const bool put = entry.fresh.known && now == entry.fresh;
        if (!now.known && kept) {
            // The kept name may be the old file's only one: a recovery killed after it moved the
            // run's file aside leaves the place empty. It goes back, replacing nothing.
            const bool back = RenameNoReplace(entry.kept, entry.path);
            if (notes && back) notes->push_back(entry.path + " was empty; the file it held before the interrupted run was put back");
            else if (notes)
                notes->push_back(entry.path + " is empty, and the file it held before the interrupted run cannot be put back (" +
                                 std::strerror(errno) + "); it is kept as " + entry.kept);
            continue;
        }
        if (put && notes) {
            std::string why;
            const std::string aside = MoveAside(entry.path, &why);
            std::string note = entry.path + " held the interrupted run's file, or one that cannot be told from it";
            if (aside.empty()) note += ", which cannot be moved aside (" + why + "); it was left as it is";
            else note += "; it was moved aside to " + aside;
            if (kept && !aside.empty() && RenameNoReplace(entry.kept, entry.path))
                note += ", and the file it replaced was put back";
            else if (kept) note += "; the file it replaced is kept as " + entry.kept;
            notes->push_back(note);
            continue;
        }
        if (put && kept) std::rename(entry.kept.c_str(), entry.path.c_str());
        else if (put && entry.before == Before::Nothing) unlink(entry.path.c_str());
        else if (kept) unlink(entry.kept.c_str());
        if (newer(entry, now) && notes)
            notes->push_back(entry.path + " holds a file newer than the interrupted run's; it was left as it is");
    }
    for (const Entry& entry : entries) SyncFolder(Folder(entry.path));
    // A commit's own undo that could not give a place back what it held (its folder turned
    // read-only) keeps the journal, for the next run on the store to finish going back.
    if (!notes && !NotPutBack(entries).empty()) return;
    unlink(journal.c_str());
    SyncFolder(Folder(journal));
}

// The journal's entries, when it is one that a run on the store wrote: "", or why it is not.
std::string JointCommit::Parse(const std::string& bytes, const std::string& store, const OutputsCheck& outputs,
                               const std::vector<std::string>& guarded, std::vector<Entry>* entries) {
    std::vector<std::string> fields;
    if (!SplitFields(bytes, &fields) || fields.size() < 7 || (fields.size() - 2) % 5 != 0 || fields[0] != kMagic)
        return "it is not a journal of this program";
    if (fields[1] != store) return "it belongs to " + fields[1];
    std::vector<std::string> places;
    for (size_t i = 2; i < fields.size(); i += 5) {
        Entry entry;
        const std::string& tag = fields[i];
        entry.path = fields[i + 1];
        entry.kept = fields[i + 2];
        const bool parsed = tag.size() == 1 && tag[0] && std::strchr(kTags, tag[0]) && ParseIdentity(fields[i + 3], &entry.old) &&
                            ParseIdentity(fields[i + 4], &entry.fresh);
        if (parsed) entry.before = static_cast<Before>(std::strchr(kTags, tag[0]) - kTags);
        const bool last = i + 5 == fields.size();
        if (!parsed || !IsPlace(entry.path) || !IsKeptName(entry.path, entry.kept) ||
            entry.old.known != (entry.before == Before::File) || (last && !entry.fresh.known))
            return "it is not a journal of this program";
        if (last != (entry.path == store) || std::count(places.begin(), places.end(), entry.path))
            return "it names " + entry.path + " in a way this program does not";
        for (const std::string& named : {entry.path, entry.kept}) {
            const std::string file = last ? "" : GuardedFile(named, store, guarded);
            if (!file.empty()) return "it names " + named + ", which no commit touches: " + file;
        }
        if (!last) places.push_back(entry.path);
        entries->push_back(entry);
    }
    return outputs(places) ? "" : "it names files that are not one run's outputs";
}

std::string JointCommit::Unproven(const std::vector<Entry>& entries, const timespec& made, uid_t owner,
                                  const std::string& store) {
    for (const Entry& entry : entries) {
        if (entry.fresh.known && IdentityOf(entry.path) == entry.fresh && !RunCanHaveWritten(entry.path, owner, store))
            return "it says that the run put " + entry.path + " in place, but that is no regular file of this user";
        if (entry.fresh.known && IdentityOf(entry.path) == entry.fresh && !FitsTheJournal(entry.path, made))
            return "it says that the run put " + entry.path +
                   " in place, but that file was not put there after the journal was written";
        if (entry.old.known && IdentityOf(entry.kept) == entry.old && !FitsTheJournal(entry.kept, made))
            return "it says that the run kept " + entry.kept + ", but that file was not kept after the journal was written";
    }
    return "";
}

std::string JointCommit::CopiedProject(const std::string& bytes, const std::string& store, bool decided) {
    std::vector<std::string> fields;
    if (!SplitFields(bytes, &fields) || fields.size() < 7 || (fields.size() - 2) % 5 != 0 || fields[0] != kMagic ||
        fields[1] == store || !IsPlace(fields[1]))
        return "";
    // A place of the other store's project stands here where its path lies below that store's folder.
    const fs::path there = fs::path(fields[1]).parent_path(), here = fs::path(store).parent_path();
    auto counterpart = [&](const std::string& path) {
        const fs::path relative = fs::path(path).lexically_relative(there);
        return relative.empty() || *relative.begin() == ".." ? std::string() : (here / relative).string();
    };
    std::string newer, kept;
    for (size_t i = 2; i < fields.size(); i += 5) {
        if (decided) {  // every file is the run's: only the kept ones are left over
            const std::string keptHere = counterpart(fields[i + 2]);
            if (!keptHere.empty() && IdentityOf(keptHere).known) kept += (kept.empty() ? "" : ", ") + keptHere;
            continue;
        }
        if (i + 5 == fields.size()) break;  // the store
        const std::string place = counterpart(fields[i + 1]), keptHere = counterpart(fields[i + 2]);
        const bool hasKept = !keptHere.empty() && IdentityOf(keptHere).known;
        if (hasKept) kept += (kept.empty() ? "" : ", ") + keptHere;
        // A place holds the run's file once it differs from the old one kept, or when it held none.
        if (place.empty() || fields[i + 4] == "-" || !IdentityOf(place).known) continue;
        if (hasKept ? !SameBytes(place, keptHere) : fields[i] == "n") newer += (newer.empty() ? "" : ", ") + place;
    }
    const std::string copied = ". It was copied here with the project of " + fields[1] + ", whose run was killed ";
    if (newer.empty()) {
        if (kept.empty()) return "";
        return copied +
               (decided ? "once it had put its outputs and its store in place" : "before it put an output in place") +
               ": the outputs here match the store, and the kept files " + kept +
               " are left over; remove them with the journal";
    }
    return copied + "while it put its outputs in place: here " + newer +
           " are newer than the store (that run put them in place, not its store)" +
           (kept.empty() ? std::string() : ", and the files they replaced are kept beside them as " + kept) +
           ". To match the outputs to the store, remove the journal and run the command again, which writes them anew "
           "from the store" +
           (kept.empty() ? std::string() : " (or move each kept file back over its output), then remove the kept files");
}

JointCommit::Recovery JointCommit::Recover(const std::string& journal, const std::string& decider,
                                           const OutputsCheck& outputs, const std::vector<std::string>& guarded,
                                           std::chrono::milliseconds wait) {
    Recovery recovery;
    const std::string done = journal + kDone, written = journal + kNew;
    bool hasWritten = false, hasJournal = false, hasDone = false;
    std::string bytes;
    timespec made{};
    std::string named = written;
    const std::string store = PlacePath(decider);
    uid_t owner = geteuid();
    std::string why = HalfWrittenJournal(written, store, &hasWritten);
    if (why.empty()) why = ReadJournal(named = journal, store, &hasJournal, &bytes, &made, &owner);
    if (why.empty() && hasJournal && IdentityOf(done).known) why = "a second journal " + done + " stands beside it";
    if (why.empty() && !hasJournal) why = ReadJournal(named = done, store, &hasDone, &bytes, &made, &owner);
    std::vector<Entry> entries;
    if (why.empty() && (hasJournal || hasDone)) why = Parse(bytes, store, outputs, guarded, &entries);
    // The places' folders are held while the files are judged and changed: a run on another store
    // that writes into them waits.
    FolderLocks locks;
    std::vector<std::string> places;
    for (const Entry& entry : entries) places.push_back(entry.path);
    std::string held = why.empty() ? locks.Lock(PlaceFolders(places), wait) : "";
    // The files bear the journal out against when it was made, which a run does once its files are
    // written and before it puts any in place. An output's place whose file has the number of the
    // one the commit put there but was written after the journal holds a later file: a run on
    // another store removed the killed run's temporary file and its own took over the number, or
    // the file was changed since. The commit's file is gone from there, and going back leaves the
    // place as it is.
    for (size_t i = 0; why.empty() && held.empty() && i + 1 < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.fresh.known && IdentityOf(entry.path) == entry.fresh && WrittenAfter(entry.path, made))
            entry.fresh = FileIdentity();
    }
    if (why.empty() && held.empty()) why = Unproven(entries, made, owner, store);
    if (!held.empty()) {
        recovery.refusal =
            "cannot finish the commit that the journal " + named + " describes (" + held + "); nothing was done";
        return recovery;
    }
    // Another user's journal is their killed run's: removing it would leave that run's outputs in
    // place beside the old store, with the old files under hidden names, which no run repairs.
    if (why == kOtherUsers) {
        recovery.refusal = "the commit journal " + named + " is " + FileOwnerName(named) +
                           "'s, of their run on the store " + decider +
                           " that was killed; their next run on the store finishes the commit (keep the journal); "
                           "nothing was done";
        return recovery;
    }
    if (!why.empty()) {
        recovery.refusal = "the commit journal " + named + " is none that a run on the store " + decider +
                           " wrote (" + why + "); nothing was done: remove it to use the store" +
                           CopiedProject(bytes, store, hasDone);
        return recovery;
    }
    if (hasWritten) unlink(written.c_str());  // nothing was done while it was written
    if (entries.empty()) return recovery;
    if (hasDone || Decided(entries.back())) {
        if (!hasDone) std::rename(journal.c_str(), done.c_str());
        Forward(journal, entries);
    } else {
        Back(journal, entries, &recovery.notes);
    }
    return recovery;
}

}  // namespace qelt::app
