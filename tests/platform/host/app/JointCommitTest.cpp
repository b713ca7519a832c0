#include "host/app/JointCommit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "KilledAtCall.h"
#include "PlantedJournal.h"
#include "ReadOnlyFile.h"
#include "host/app/FolderLocks.h"

namespace qelt::app {
namespace {
namespace fs = std::filesystem;

// How long a commit waits for another's folders: no other commit runs in these tests.
constexpr std::chrono::seconds kWait(1);

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every file under the folder with its bytes (a pipe or a link by its kind, a large file by its size).
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        if (fs::is_regular_file(status) && entry.file_size() > (1u << 20))
            files[entry.path().string()] = "(" + std::to_string(entry.file_size()) + " bytes)";
        else if (fs::is_regular_file(status)) files[entry.path().string()] = ReadFile(entry.path());
        else if (!fs::is_directory(status)) files[entry.path().string()] = "(not a regular file)";
    }
    return files;
}

// The commit's places: the test's "out" folder and the store; a check in the place of the one that
// takes a run's outputs.
bool InOut(const fs::path& dir, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (fs::path(path).parent_path() != dir / "out") return false;
    }
    return true;
}

class JointCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qelt-commit-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_dir = fs::canonical(pattern);
        fs::create_directory(m_dir / "out");
        // A report that was there, one that is new, one that goes, and the store last.
        WriteFile(m_dir / "out/a.txt", "old a");
        WriteFile(m_dir / "out/c.txt", "old c");
        WriteFile(m_dir / "s.db", "old store");
        WriteFile(m_dir / "out/.a.txt.qelt-AAAAAA", "new a");
        WriteFile(m_dir / "out/.b.txt.qelt-BBBBBB", "new b");
        WriteFile(m_dir / "s.db.run-CCCCCC", "new store");
        m_files = {{(m_dir / "out/.a.txt.qelt-AAAAAA").string(), (m_dir / "out/a.txt").string()},
                   {(m_dir / "out/.b.txt.qelt-BBBBBB").string(), (m_dir / "out/b.txt").string()},
                   {"", (m_dir / "out/c.txt").string()},
                   {(m_dir / "s.db.run-CCCCCC").string(), (m_dir / "s.db").string()}};
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Journal() const { return (m_dir / "s.db.commit").string(); }
    JointCommit::Recovery Recover(const std::vector<std::string>& guarded = {}) const {
        return JointCommit::Recover(Journal(), (m_dir / "s.db").string(),
                                    [this](const std::vector<std::string>& paths) { return InOut(m_dir, paths); }, guarded, kWait);
    }

    // All old: a.txt, c.txt and the store as they were, no b.txt; all new: the new files and no
    // c.txt. Either way nothing of the commit is left over beside them.
    void ExpectAll(bool fresh) const {
        EXPECT_EQ(ReadFile(m_dir / "out/a.txt"), fresh ? "new a" : "old a");
        EXPECT_EQ(fs::exists(m_dir / "out/b.txt"), fresh);
        if (fresh) {
            EXPECT_EQ(ReadFile(m_dir / "out/b.txt"), "new b");
        }
        EXPECT_EQ(fs::exists(m_dir / "out/c.txt"), !fresh);
        if (!fresh) {
            EXPECT_EQ(ReadFile(m_dir / "out/c.txt"), "old c");
        }
        EXPECT_EQ(ReadFile(m_dir / "s.db"), fresh ? "new store" : "old store");
        for (const fs::path& folder : {m_dir, m_dir / "out"}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                EXPECT_EQ(name.find(".qelt-old-"), std::string::npos) << name;
                EXPECT_EQ(name.find(".commit"), std::string::npos) << name;
            }
        }
    }

    // A recovery that went back moved the files of these places aside, each to "<place>.interrupted"
    // holding the given bytes and named in a note of its own, put the old files back at the empty
    // places `restored`, each named in a note, and made no other note.
    static void ExpectMovedAside(const JointCommit::Recovery& recovery, const std::map<fs::path, std::string>& moved,
                                 const std::vector<fs::path>& restored = {}) {
        EXPECT_EQ(recovery.notes.size(), moved.size() + restored.size());
        for (const fs::path& place : restored) {
            const bool named = std::any_of(recovery.notes.begin(), recovery.notes.end(), [&](const std::string& note) {
                return note == place.string() + " was empty; the file it held before the interrupted run was put back";
            });
            EXPECT_TRUE(named) << place;
        }
        for (const auto& [place, bytes] : moved) {
            const std::string aside = place.string() + ".interrupted";
            EXPECT_EQ(ReadFile(aside), bytes) << aside;
            const bool named = std::any_of(recovery.notes.begin(), recovery.notes.end(), [&](const std::string& note) {
                return note.find(place.string() + " held the interrupted run's file") == 0 &&
                       note.find("moved aside to " + aside) != std::string::npos;
            });
            EXPECT_TRUE(named) << aside;
        }
    }

    // A commit of these files in a child process killed after `put` renames (here: ended there
    // without a word), from the folder `cwd`.
    void KillAfter(size_t put, const std::vector<JointCommit::File>& files, const std::string& journal,
                   const fs::path& cwd = "/") {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (chdir(cwd.c_str()) != 0) _exit(4);
            JointCommit commit(journal, files);
            if (!commit.Begin().empty()) _exit(2);
            for (size_t i = 0; i < put; ++i) {
                if (!commit.Put(i).empty()) _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ASSERT_TRUE(fs::exists(cwd / journal)) << "the kill left the commit half done";
    }

    fs::path m_dir;
    std::vector<JointCommit::File> m_files;
};

TEST_F(JointCommitTest, AllFilesGoInPlace) {
    ASSERT_EQ(JointCommit(Journal(), m_files).Run(kWait), "");
    ExpectAll(true);
}

// A commit into a folder that another run's commit holds waits for it, saying so once as it
// begins: refused once the wait is over, with every file as it was; done once the other has let
// the folder go.
TEST_F(JointCommitTest, ACommitWaitsForAnotherInTheSameFolder) {
    auto other = std::make_unique<FolderLocks>();
    ASSERT_EQ(other->Lock({(m_dir / "out").string()}, kWait), "");
    testing::internal::CaptureStderr();
    const std::string error = JointCommit(Journal(), m_files).Run(std::chrono::milliseconds(100));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qelt: the folder " + (m_dir / "out").string() +
                                                          " is in use by another run's commit; waiting up to 0.1 s for it to end\n");
    EXPECT_NE(error.find("the folder " + (m_dir / "out").string() + " is in use by another run"), std::string::npos) << error;
    ExpectAll(false);
    other.reset();
    ASSERT_EQ(JointCommit(Journal(), m_files).Run(kWait), "");
    ExpectAll(true);
}

// A rename that fails (a folder with a file in it where the second file goes) after the first file
// went into place: every place gets back what it held.
TEST_F(JointCommitTest, AFailedRenamePutsEveryOldFileBack) {
    fs::create_directories(m_dir / "out/b.txt/inside");
    const std::string error = JointCommit(Journal(), m_files).Run(kWait);
    EXPECT_NE(error.find("cannot put " + m_files[1].path + " in place"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(m_dir / "out/a.txt"), "old a");
    EXPECT_TRUE(fs::is_directory(m_dir / "out/b.txt/inside"));
    EXPECT_EQ(ReadFile(m_dir / "out/c.txt"), "old c");
    EXPECT_EQ(ReadFile(m_dir / "s.db"), "old store");
    EXPECT_FALSE(fs::exists(Journal()));
}

// The outputs' folder turns read-only (here: immutable) after two files went into place: the
// commit's undo cannot rename them back, names both, and keeps the journal; the next run's recovery
// gives every place back what it held.
TEST_F(JointCommitTest, AnUndoThatCannotRenameNamesItsPlacesForTheNextRun) {
    JointCommit commit(Journal(), m_files);
    ASSERT_EQ(commit.Begin(), "");
    ASSERT_EQ(commit.Put(0), "");
    ASSERT_EQ(commit.Put(1), "");
    if (!qelt::test::SetImmutable(m_dir / "out", true)) GTEST_SKIP() << "no immutable folders here";
    const std::vector<std::string> left = commit.Undo();
    qelt::test::SetImmutable(m_dir / "out", false);
    EXPECT_EQ(left, (std::vector<std::string>{(m_dir / "out/a.txt").string(), (m_dir / "out/b.txt").string()}));
    ASSERT_TRUE(fs::exists(Journal()));

    const JointCommit::Recovery recovery = Recover();
    EXPECT_EQ(recovery.refusal, "");
    ExpectAll(false);
    ExpectMovedAside(recovery, {{m_dir / "out/a.txt", "new a"}, {m_dir / "out/b.txt", "new b"}});
}

// A run killed at each point of the commit, its places named relative to its own folder: the next
// run's recovery (from another folder) leaves all the old files, or all the new ones once the store
// was in place. Going back, the new files that the killed run put in place are moved aside, each
// named in a note.
TEST_F(JointCommitTest, AKilledCommitIsFinishedByTheNextRun) {
    for (size_t put = 0; put <= 4; ++put) {
        SCOPED_TRACE(testing::Message() << put << " files put in place before the kill");
        TearDown();
        SetUp();
        std::vector<JointCommit::File> relative = m_files;
        for (JointCommit::File& file : relative) {
            if (!file.temporary.empty()) file.temporary = fs::path(file.temporary).lexically_relative(m_dir).string();
            file.path = fs::path(file.path).lexically_relative(m_dir).string();
        }
        KillAfter(put, relative, "s.db.commit", m_dir);
        ASSERT_NE(ReadFile(Journal()).find((m_dir / "out/a.txt").string()), std::string::npos)
            << "the journal names the places absolute";

        const JointCommit::Recovery recovery = Recover();
        EXPECT_EQ(recovery.refusal, "");
        ExpectAll(put == 4);
        std::map<fs::path, std::string> moved;
        if (put >= 1 && put < 4) moved[m_dir / "out/a.txt"] = "new a";
        if (put >= 2 && put < 4) moved[m_dir / "out/b.txt"] = "new b";
        std::vector<fs::path> restored;
        if (put == 3) restored.push_back(m_dir / "out/c.txt");  // the killed run emptied it
        ExpectMovedAside(recovery, moved, restored);
        // Recovering again changes nothing.
        EXPECT_EQ(Recover().refusal, "");
        ExpectAll(put == 4);
    }
}

// A run killed at each point of the commit, then its recovery killed at each of its own steps;
// where the commit put files in place, emptied one and kept the rest (the richest journal), the
// recovery after that killed at each step too, and where the first kill left a place empty (the
// run's file moved aside, its old file not yet back), the run that restores it killed a third time
// at each step. The recovery that ends leaves all the old files, every new one moved aside whole,
// or all the new ones, and names each empty place whose old file it put back.
TEST_F(JointCommitTest, RecoveriesKilledAtEachStepLoseNothing) {
    if (!qelt::test::KilledAtCall(1, [] { unlink("/nonexistent/qelt"); })) GTEST_SKIP() << "no child can be traced here";
    // The places left empty beside a kept old file.
    auto emptied = [this] {
        std::vector<fs::path> places;
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            bool kept = false;
            for (const fs::directory_entry& entry : fs::directory_iterator(m_dir / "out"))
                kept = kept || entry.path().filename().string().rfind("." + std::string(name) + ".qelt-old-", 0) == 0;
            if (kept && !fs::exists(m_dir / "out" / name)) places.push_back(m_dir / "out" / name);
        }
        return places;
    };
    // The commit killed after `put` renames, then a recovery killed at each call of `kills` in turn,
    // and (`finish`) the recovery that ends; false when a recovery ended before its call was reached.
    auto replay = [&](size_t put, const std::vector<int>& kills, bool finish = true) {
        TearDown();
        SetUp();
        KillAfter(put, m_files, Journal());
        for (int call : kills) {
            if (!qelt::test::KilledAtCall(call, [this] { (void)Recover(); })) return false;
        }
        if (!finish) return true;
        SCOPED_TRACE(testing::Message() << put << " files put in place, recoveries killed at calls " <<
                     testing::PrintToString(kills));
        const std::vector<fs::path> empty = put < 4 ? emptied() : std::vector<fs::path>();  // forward, they stay so
        const JointCommit::Recovery recovery = Recover();
        EXPECT_EQ(recovery.refusal, "");
        ExpectAll(put == 4);
        if (put >= 1 && put < 4) {
            EXPECT_EQ(ReadFile(m_dir / "out/a.txt.interrupted"), "new a");
        }
        if (put >= 2 && put < 4) {
            EXPECT_EQ(ReadFile(m_dir / "out/b.txt.interrupted"), "new b");
        }
        EXPECT_FALSE(fs::exists(m_dir / "out/a.txt.interrupted-2")) << "a file was moved aside twice";
        for (const fs::path& place : empty) {
            EXPECT_TRUE(std::count(recovery.notes.begin(), recovery.notes.end(),
                                   place.string() + " was empty; the file it held before the interrupted run was put back"))
                << place;
        }
        return true;
    };
    for (size_t put = 0; put <= 4; ++put) {
        for (int first = 1; replay(put, {first}); ++first) {
            if (put != 3) continue;
            for (int second = 1; replay(put, {first, second}); ++second) {
            }
            if (!replay(put, {first}, false) || emptied().empty()) continue;
            for (int second = 1; replay(put, {first, second}, false); ++second) {
                for (int third = 1; replay(put, {first, second, third}); ++third) {
                }
            }
        }
    }
}

// root's commit on a person's project (every file the person's, the store 0600, as a run by root
// leaves what it writes there) killed at each step, as the step starts and as it returns: the
// journal is the person's too, so that the person's next run finishes the commit, and so does
// root's; either way all old or all new. A journal that root was still writing is root's until
// root gives it to the person (killed as it was made): nothing was done on it, and the person's run
// takes it away as well.
TEST_F(JointCommitTest, RootsKilledCommitIsFinishedByTheOwnerOrByRoot) {
    if (geteuid() != 0) GTEST_SKIP() << "only root gives files to another user";
    if (!qelt::test::KilledAtCall(1, [] { unlink("/nonexistent/qelt"); })) GTEST_SKIP() << "no child can be traced here";
    constexpr uid_t kOwner = 61234;  // an id that no account has
    const gid_t kGroup = 61234;
    auto giveToOwner = [&] {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_dir))
            ASSERT_EQ(lchown(entry.path().c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(chown(m_dir.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(chmod((m_dir / "s.db").c_str(), 0600), 0);
    };
    // The recovery as the owner, in a process of the owner's: its refusal, or "".
    auto recoverAsOwner = [&] {
        int pipes[2];
        if (pipe(pipes) != 0) return std::string("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(pipes[0]);
            if (setgroups(0, nullptr) != 0 || setresgid(kGroup, kGroup, kGroup) != 0 || setresuid(kOwner, kOwner, kOwner) != 0)
                _exit(1);
            const std::string refusal = Recover().refusal;
            (void)!write(pipes[1], refusal.data(), refusal.size());
            _exit(0);
        }
        close(pipes[1]);
        std::string refusal;
        char buffer[512];
        for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;) refusal.append(buffer, static_cast<size_t>(n));
        close(pipes[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? refusal : std::string("the owner's process failed");
    };
    using qelt::test::Kill;
    for (const bool byOwner : {true, false}) {
        for (const Kill when : {Kill::BeforeTheCall, Kill::AfterTheCall}) {
            for (int step = 1;; ++step) {
                SCOPED_TRACE(testing::Message() << "killed at call " << step << (when == Kill::AfterTheCall ? " as it returned" : "")
                                                << ", recovered by " << (byOwner ? "the owner" : "root"));
                TearDown();
                SetUp();
                giveToOwner();
                if (!qelt::test::KilledAtCall(step, [this] { (void)JointCommit(Journal(), m_files).Run(kWait); }, when)) break;
                for (const std::string& journal : {Journal(), Journal() + "-done"}) {
                    struct stat info {};
                    if (lstat(journal.c_str(), &info) != 0) continue;
                    EXPECT_EQ(info.st_uid, kOwner) << journal;
                    EXPECT_EQ(info.st_gid, kGroup) << journal;
                }
                EXPECT_EQ(byOwner ? recoverAsOwner() : Recover().refusal, "");
                ExpectAll(ReadFile(m_dir / "s.db") == "new store");
            }
        }
    }
}

// root takes the journal of the store's owner, who could have written it: on its word root moves
// aside only the owner's files, never one of root's or of a third user (a journal that names
// /etc/passwd as the Word output's place would have root move it away). In a journal of root's
// own, the store owner's files are root's run's too.
TEST_F(JointCommitTest, RootMovesAsideOnlyFilesOfTheJournalsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root gives files to another user";
    constexpr uid_t kOwner = 61234, kOther = 61235;  // ids that no account has
    const struct {
        const char* what;
        uid_t journal;
        uid_t file;
        bool movedAside;
    } cases[] = {
        {"the owner's journal names a file of root's", kOwner, 0, false},
        {"the owner's journal names a third user's file", kOwner, kOther, false},
        {"the owner's journal names the owner's file", kOwner, kOwner, true},
        {"root's journal names the owner's file", 0, kOwner, true},
        {"root's journal names a third user's file", 0, kOther, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_dir))
            ASSERT_EQ(lchown(entry.path().c_str(), kOwner, kOwner), 0);
        ASSERT_EQ(chown(m_dir.c_str(), kOwner, kOwner), 0);
        const fs::path place = m_dir / "out/notes.doc";
        const std::string store = (m_dir / "s.db").string();
        WriteFile(place, "not the run's");
        ASSERT_EQ(chown(place.c_str(), c.file, c.file), 0);
        WriteFile(Journal(), qelt::test::JournalBytes(
                                 store, {{"n", place.string(), (m_dir / "out/.notes.doc.qelt-old-AAAAAA").string(), "-",
                                          qelt::test::IdentityText(place)},
                                         {"f", store, (m_dir / ".s.db.qelt-old-AAAAAA").string(),
                                          qelt::test::IdentityText(store), "1:1"}}));
        ASSERT_EQ(chown(Journal().c_str(), c.journal, c.journal), 0);
        qelt::test::PlantedAfter(Journal(), m_dir);
        ASSERT_EQ(chmod(place.c_str(), 0600), 0);  // changed after the journal, as a file a run put in place

        const JointCommit::Recovery recovery = Recover();
        if (c.movedAside) {
            EXPECT_EQ(recovery.refusal, "");
            EXPECT_EQ(ReadFile(place.string() + ".interrupted"), "not the run's");
            continue;
        }
        EXPECT_NE(recovery.refusal.find("no regular file of this user"), std::string::npos) << recovery.refusal;
        EXPECT_EQ(ReadFile(place), "not the run's");
        EXPECT_TRUE(fs::exists(Journal()));
    }
}

// root's commit on the owner's store that puts a file of root's in place (an output in a folder
// of root's) keeps its journal root's, as the owner's journal names only the owner's files: root's
// recovery finishes it.
TEST_F(JointCommitTest, RootsCommitOfItsOwnFileKeepsItsJournal) {
    if (geteuid() != 0) GTEST_SKIP() << "only root gives files to another user";
    if (!qelt::test::KilledAtCall(1, [] { unlink("/nonexistent/qelt"); })) GTEST_SKIP() << "no child can be traced here";
    constexpr uid_t kOwner = 61234;  // an id that no account has
    for (int step = 1;; ++step) {
        SCOPED_TRACE(testing::Message() << "killed at call " << step);
        TearDown();
        SetUp();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_dir))
            ASSERT_EQ(lchown(entry.path().c_str(), kOwner, kOwner), 0);
        ASSERT_EQ(chown(m_dir.c_str(), kOwner, kOwner), 0);
        ASSERT_EQ(lchown((m_dir / "out/.b.txt.qelt-BBBBBB").c_str(), 0, 0), 0);
        if (!qelt::test::KilledAtCall(step, [this] { (void)JointCommit(Journal(), m_files).Run(kWait); })) break;
        struct stat info {};
        if (lstat(Journal().c_str(), &info) == 0) {
            EXPECT_EQ(info.st_uid, 0u);
        }
        EXPECT_EQ(Recover().refusal, "");
        ExpectAll(ReadFile(m_dir / "s.db") == "new store");
    }
}

// The modes of the project's files changed after a kill (chmod -R), the journal's last: the
// journal's change time is then later than the files', which still bear it out.
TEST_F(JointCommitTest, AKilledCommitIsFinishedAfterItsFilesModesChanged) {
    KillAfter(2, m_files, Journal());
    timespec latest{};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_dir)) {
        struct stat info {};
        if (entry.path() == Journal() || chmod(entry.path().c_str(), 0640) != 0 || lstat(entry.path().c_str(), &info) != 0) continue;
        if (std::tie(info.st_ctim.tv_sec, info.st_ctim.tv_nsec) > std::tie(latest.tv_sec, latest.tv_nsec)) latest = info.st_ctim;
    }
    for (struct stat journal {}; std::tie(journal.st_ctim.tv_sec, journal.st_ctim.tv_nsec) <= std::tie(latest.tv_sec, latest.tv_nsec);)
        ASSERT_TRUE(chmod(Journal().c_str(), 0640) == 0 && stat(Journal().c_str(), &journal) == 0);

    const JointCommit::Recovery recovery = Recover();
    EXPECT_EQ(recovery.refusal, "");
    ExpectAll(false);
    ExpectMovedAside(recovery, {{m_dir / "out/a.txt", "new a"}, {m_dir / "out/b.txt", "new b"}});
}

// A is killed after its outputs went into place but before its store; B, another store writing
// into the same folder, then commits its own outputs there. A's recovery leaves B's files (and says
// so), puts back what A emptied (its kept file is that file's only name; the note names it), and
// puts A's store back as it was.
TEST_F(JointCommitTest, RecoveryLeavesNewerFilesAtItsPlaces) {
    KillAfter(3, m_files, Journal());
    WriteFile(m_dir / "out/.a.txt.qelt-DDDDDD", "b's a");
    WriteFile(m_dir / "out/.b.txt.qelt-EEEEEE", "b's b");
    WriteFile(m_dir / "t.db.run-FFFFFF", "b's store");
    ASSERT_EQ(JointCommit((m_dir / "t.db.commit").string(),
                          {{(m_dir / "out/.a.txt.qelt-DDDDDD").string(), (m_dir / "out/a.txt").string()},
                           {(m_dir / "out/.b.txt.qelt-EEEEEE").string(), (m_dir / "out/b.txt").string()},
                           {(m_dir / "t.db.run-FFFFFF").string(), (m_dir / "t.db").string()}})
                  .Run(kWait),
              "");

    const JointCommit::Recovery recovery = Recover();
    EXPECT_EQ(recovery.refusal, "");
    EXPECT_EQ(ReadFile(m_dir / "out/a.txt"), "b's a");
    EXPECT_EQ(ReadFile(m_dir / "out/b.txt"), "b's b");
    EXPECT_EQ(ReadFile(m_dir / "out/c.txt"), "old c");
    EXPECT_EQ(ReadFile(m_dir / "s.db"), "old store");
    ASSERT_EQ(recovery.notes.size(), 3u);
    EXPECT_NE(recovery.notes[0].find((m_dir / "out/a.txt").string() + " holds a file newer"), std::string::npos);
    EXPECT_NE(recovery.notes[1].find((m_dir / "out/b.txt").string()), std::string::npos);
    EXPECT_EQ(recovery.notes[2], (m_dir / "out/c.txt").string() + " was empty; the file it held before the interrupted run was put back");
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir / "out"))
        EXPECT_EQ(entry.path().filename().string().find(".qelt-old-"), std::string::npos) << entry.path();
}

// Gives the file a modification time after any journal planted so far, however coarse the clock.
void WrittenLater(const fs::path& path) {
    const time_t at = time(nullptr) + 10;
    const timespec written[2] = {{at, 0}, {at, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), written, 0), 0);
}

// A is killed before its outputs went into place. B, another store writing into the same folder,
// removes A's temporary files (their writer has ended), and its own file takes over the number of
// A's: a file written after A's journal, at A's place, with the number of A's file. A's recovery
// takes it for the later file that it is, leaves it (and says so), and puts the rest back. So
// with a journal planted before the person's file that it names was written.
TEST_F(JointCommitTest, ALaterFileWithTheNumberOfTheCommitsIsLeft) {
    KillAfter(0, m_files, Journal());
    const fs::path taken = m_dir / "out/.a.txt.qelt-AAAAAA";  // A's file, its number taken over by B's
    WriteFile(taken, "b's a");
    WrittenLater(taken);
    fs::rename(taken, m_dir / "out/a.txt");

    const JointCommit::Recovery recovery = Recover();
    EXPECT_EQ(recovery.refusal, "");
    EXPECT_EQ(ReadFile(m_dir / "out/a.txt"), "b's a");
    EXPECT_FALSE(fs::exists(m_dir / "out/b.txt"));
    EXPECT_EQ(ReadFile(m_dir / "out/c.txt"), "old c");
    EXPECT_EQ(ReadFile(m_dir / "s.db"), "old store");
    ASSERT_EQ(recovery.notes.size(), 1u);
    EXPECT_NE(recovery.notes[0].find((m_dir / "out/a.txt").string() + " holds a file newer"), std::string::npos);
    for (const fs::path& folder : {m_dir, m_dir / "out"})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".qelt-old-"), std::string::npos) << entry.path();

    TearDown();
    SetUp();
    const fs::path notes = m_dir / "out/notes.doc";
    WriteFile(notes, "the person's notes");
    const std::string store = (m_dir / "s.db").string();
    WriteFile(Journal(), qelt::test::JournalBytes(
                             store, {{"n", notes.string(), (m_dir / "out/.notes.doc.qelt-old-AAAAAA").string(), "-",
                                      qelt::test::IdentityText(notes)},
                                     {"f", store, (m_dir / ".s.db.qelt-old-AAAAAA").string(), qelt::test::IdentityText(store), "1:1"}}));
    qelt::test::PlantedAfter(Journal(), m_dir);
    WrittenLater(notes);
    EXPECT_EQ(Recover().refusal, "");
    EXPECT_EQ(ReadFile(notes), "the person's notes");
    EXPECT_EQ(ReadFile(m_dir / "s.db"), "old store");
}

// A project folder copied while a run in it was killed after two of its outputs went into place:
// the copy's journal belongs to the original store and is refused, saying which outputs of the copy
// are newer than its store, where their old files are kept, and what to do; nothing is touched.
TEST_F(JointCommitTest, ACopiedProjectsJournalSaysWhichOutputsAreNewer) {
    KillAfter(2, m_files, Journal());
    std::string pattern = (fs::temp_directory_path() / "qelt-copy-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path copy = fs::canonical(pattern);
    fs::copy(m_dir, copy, fs::copy_options::recursive);
    const std::map<std::string, std::string> before = Snapshot(copy);
    const JointCommit::Recovery recovery = JointCommit::Recover(
        (copy / "s.db.commit").string(), (copy / "s.db").string(),
        [&](const std::vector<std::string>& paths) { return InOut(copy, paths); }, {}, kWait);
    const std::string& told = recovery.refusal;
    EXPECT_NE(told.find("(it belongs to " + (m_dir / "s.db").string() + ")"), std::string::npos) << told;
    EXPECT_NE(told.find("here " + (copy / "out/a.txt").string() + ", " + (copy / "out/b.txt").string() +
                        " are newer than the store"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("kept beside them as " + (copy / "out/.a.txt.qelt-old-").string()), std::string::npos) << told;
    EXPECT_NE(told.find("remove the journal and run the command again"), std::string::npos) << told;
    EXPECT_TRUE(Snapshot(copy) == before) << "a file changed";
    fs::remove_all(copy);
}

using qelt::test::IdentityText;
using qelt::test::JournalBytes;

// A journal planted with the times of the file it names ("touch -r"), as if that file was written
// before it and put in place after: the journal's change time tells when it was put in place, and
// the recovery refuses it, the file left as it is.
TEST_F(JointCommitTest, AJournalsTimesSetToAFilesProveNothing) {
    const fs::path notes = m_dir / "out/notes.doc";
    WriteFile(notes, "the person's notes");
    const std::string store = (m_dir / "s.db").string();
    WriteFile(Journal(), JournalBytes(store, {{"n", notes.string(), (m_dir / "out/.notes.doc.qelt-old-AAAAAA").string(), "-",
                                               IdentityText(notes)},
                                              {"f", store, (m_dir / ".s.db.qelt-old-AAAAAA").string(), IdentityText(store), "1:1"}}));
    qelt::test::PlantedAfter(Journal(), m_dir);
    struct stat info {};
    ASSERT_EQ(stat(notes.c_str(), &info), 0);
    const timespec times[2] = {info.st_mtim, info.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, Journal().c_str(), times, 0), 0);
    const std::map<std::string, std::string> before = Snapshot(m_dir);
    EXPECT_NE(Recover().refusal.find("it says that the run put " + notes.string() + " in place"), std::string::npos);
    EXPECT_TRUE(Snapshot(m_dir) == before) << "a file changed";
}

// A journal planted naming a file of the person's as the one the run put at an output's place, the
// file then chmod'ed, renamed into the place or linked: each changes it after the journal was made,
// as a rename into place does, and no time, owner or inode tells it from a file that a killed run
// put there. Going back, the recovery moves it aside beside its place to the first free
// "<name>.interrupted", "-2" …, names the new name in a note, and no file's bytes are lost; where it
// cannot be moved aside it stays, and nothing (not the file said to be kept for it) goes over it.
TEST_F(JointCommitTest, AFileThatAPlantedJournalNamesIsMovedAsideNeverDeleted) {
    const std::string longName = std::string(246, 'n') + ".doc";  // with ".interrupted", too long a name
    auto chmodded = [](const fs::path& file) { ASSERT_EQ(chmod(file.c_str(), 0640), 0); };
    struct Case {
        const char* what;
        std::string place;  // in out/
        std::string named;  // the file in out/ whose device and inode the journal gives for the run's
        bool keeps;         // the journal says the place held victim/precious.txt, kept under its second name
        std::function<void(const fs::path& out)> make;    // before the journal
        std::function<void(const fs::path& out)> change;  // after it
        std::string aside;  // where the place's file goes, in out/; "": it stays
    };
    const Case cases[] = {
        {"chmod'ed", "notes.doc", "notes.doc", false, nullptr,
         [&](const fs::path& out) { chmodded(out / "notes.doc"); }, "notes.doc.interrupted"},
        {"renamed into the place", "notes.doc", "draft.doc", false, nullptr,
         [](const fs::path& out) { fs::rename(out / "draft.doc", out / "notes.doc"); }, "notes.doc.interrupted"},
        {"linked", "notes.doc", "notes.doc", false, nullptr,
         [](const fs::path& out) { fs::create_hard_link(out / "notes.doc", out / "copy.doc"); }, "notes.doc.interrupted"},
        {"chmod'ed, the first new name taken", "notes.doc", "notes.doc", false,
         [](const fs::path& out) { WriteFile(out / "notes.doc.interrupted", "an earlier file"); },
         [&](const fs::path& out) { chmodded(out / "notes.doc"); }, "notes.doc.interrupted-2"},
        {"a report chmod'ed, another file of the person's linked under its kept name", "a.txt", "a.txt", true, nullptr,
         [&](const fs::path& out) {
             fs::create_hard_link(m_dir / "victim/precious.txt", out / ".a.txt.qelt-old-AAAAAA");
             chmodded(out / "a.txt");
         },
         "a.txt.interrupted"},
        {"chmod'ed, its name too long for a new one", longName, longName, false, nullptr,
         [&](const fs::path& out) { chmodded(out / longName); }, ""},
        {"a report chmod'ed, its file said to be kept, every new name taken", "a.txt", "a.txt", true,
         [](const fs::path& out) {
             WriteFile(out / "a.txt.interrupted", "");
             for (int n = 2; n <= 1000; ++n) WriteFile(out / ("a.txt.interrupted-" + std::to_string(n)), "");
         },
         [&](const fs::path& out) {
             fs::create_hard_link(m_dir / "victim/precious.txt", out / ".a.txt.qelt-old-AAAAAA");
             chmodded(out / "a.txt");
         },
         ""},
    };
    // The bytes of every file but the journal, in order: the same once nothing was lost.
    auto contents = [&] {
        std::vector<std::string> all;
        for (const auto& [path, bytes] : Snapshot(m_dir))
            if (path != Journal()) all.push_back(bytes);
        std::sort(all.begin(), all.end());
        return all;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const fs::path out = m_dir / "out", place = out / c.place;
        const std::string store = (m_dir / "s.db").string(), precious = (m_dir / "victim/precious.txt").string();
        fs::create_directory(m_dir / "victim");
        WriteFile(precious, "precious");
        if (c.named != "a.txt") WriteFile(out / c.named, "the person's notes");
        if (c.make) c.make(out);
        const std::string kept = (out / ("." + c.place + ".qelt-old-AAAAAA")).string();
        WriteFile(Journal(), JournalBytes(store, {{c.keeps ? "f" : "n", place.string(), kept,
                                                   c.keeps ? IdentityText(precious) : "-", IdentityText(out / c.named)},
                                                  {"f", store, (m_dir / ".s.db.qelt-old-AAAAAA").string(), IdentityText(store), "1:1"}}));
        qelt::test::PlantedAfter(Journal(), m_dir);
        c.change(out);
        const std::string bytes = ReadFile(place);
        const std::vector<std::string> before = contents();

        const JointCommit::Recovery recovery = Recover();
        EXPECT_EQ(recovery.refusal, "");
        EXPECT_TRUE(contents() == before) << "a file's bytes were lost";
        EXPECT_FALSE(fs::exists(Journal()));
        ASSERT_EQ(recovery.notes.size(), 1u);
        const std::string& note = recovery.notes[0];
        if (c.aside.empty()) {
            EXPECT_EQ(ReadFile(place), bytes);
            EXPECT_NE(note.find(place.string() + " held the interrupted run's file"), std::string::npos) << note;
            EXPECT_NE(note.find("cannot be moved aside"), std::string::npos) << note;
            EXPECT_EQ(c.keeps, note.find("the file it replaced is kept as " + kept) != std::string::npos) << note;
        } else {
            EXPECT_EQ(ReadFile(out / c.aside), bytes);
            EXPECT_NE(note.find("moved aside to " + (out / c.aside).string()), std::string::npos) << note;
            EXPECT_EQ(fs::exists(place), c.keeps);
        }
    }
}

// A journal that this program did not write for the store, at either of its names: the recovery
// refuses it, naming it, and every file stays as it was, the journal too. Each would otherwise
// delete or replace a file that no run wrote, or block, or read gigabytes.
TEST_F(JointCommitTest, ForeignJournalsAreRefusedAndTouchNothing) {
    std::string W, store, precious, report, storeKept, reportKept;
    // The files' identities as the journals name them, taken once the files are made.
    auto id = [](const std::string& path) { return IdentityText(path); };
    auto theStore = [&] { return std::vector<std::string>{"n", store, storeKept, "-", id(store)}; };
    // The store as a killed run left it before its own rename: the journal goes back.
    auto storeNotYetPut = [&] { return std::vector<std::string>{"f", store, storeKept, id(store), "1:1"}; };
    auto lock = [&] {
        WriteFile(store + ".lock", "");
        return store + ".lock";
    };
    auto link = [](const std::string& to, const std::string& name) { ASSERT_EQ(::link(to.c_str(), name.c_str()), 0); };
    struct Case {
        const char* what;
        std::function<void(const std::string& journal)> plant;
        bool rootOnly = false;
        const char* why = "";  // what the refusal names
        std::function<void()> afterwards = nullptr;  // what changes once the journal is in place
    };
    const Case cases[] = {
        // Each below names places that the outputs check takes and is refused by what it names.
        {"a file of the person's, said to be the run's new file",
         [&](const std::string& j) {
             WriteFile(W + "/out/notes.doc", "the person's notes");
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/notes.doc", W + "/out/.notes.doc.qelt-old-AAAAAA", "-", id(W + "/out/notes.doc")}, storeNotYetPut()}));
         },
         false, "it says that the run put "},
        {"a pipe of the person's, said to be the run's new file, changed after the journal was planted",
         [&](const std::string& j) {
             ASSERT_EQ(mkfifo((W + "/out/fifo").c_str(), 0600), 0);
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/fifo", W + "/out/.fifo.qelt-old-AAAAAA", "-", id(W + "/out/fifo")}, storeNotYetPut()}));
         },
         false, "it says that the run put ", [&] { chmod((W + "/out/fifo").c_str(), 0640); }},
        {"another user's file, said to be the run's new file, given to them after the journal was planted",
         [&](const std::string& j) {
             WriteFile(W + "/out/notes.doc", "another user's notes");
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/notes.doc", W + "/out/.notes.doc.qelt-old-AAAAAA", "-", id(W + "/out/notes.doc")}, storeNotYetPut()}));
         },
         true, "it says that the run put ", [&] { ASSERT_EQ(chown((W + "/out/notes.doc").c_str(), 65534, 65534), 0); }},
        {"a report, said to be the run's, with another file of the person's kept for it",
         [&](const std::string& j) {
             link(precious, reportKept);
             WriteFile(j, JournalBytes(store, {{"f", report, reportKept, id(precious), id(report)}, storeNotYetPut()}));
         },
         false, "not put there after the journal was written"},
        {"the store's lock, said to be the run's new file",
         [&](const std::string& j) { WriteFile(j, JournalBytes(store, {{"n", lock(), W + "/.s.db.lock.qelt-old-AAAAAA", "-", id(store + ".lock")}, storeNotYetPut()})); },
         false, "which no commit touches"},
        {"the store's lock through a linked folder",
         [&](const std::string& j) {
             fs::create_directory_symlink(W, W + "/via");
             WriteFile(j, JournalBytes(store, {{"n", W + "/via/s.db.lock", W + "/via/.s.db.lock.qelt-old-AAAAAA", "-", id(lock())}, storeNotYetPut()}));
         },
         false, "which no commit touches"},
        {"the store's lock under a report's name (a hard link)",
         [&](const std::string& j) {
             link(lock(), W + "/out/d.txt");
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/d.txt", W + "/out/.d.txt.qelt-old-AAAAAA", "-", id(W + "/out/d.txt")}, storeNotYetPut()}));
         },
         false, "which no commit touches"},
        {"a kept name that is a second name of the store's lock",
         [&](const std::string& j) {
             link(lock(), reportKept);
             WriteFile(j, JournalBytes(store, {{"f", report, reportKept, id(reportKept), id(report)}, storeNotYetPut()}));
         },
         false, "which no commit touches"},
        {"another store's lock, said to be the run's new file, its mode changed after the journal was planted",
         [&](const std::string& j) {
             WriteFile(W + "/other.db", std::string("SQLite format 3\0", 16) + "another store");
             WriteFile(W + "/other.db.lock", "");
             WriteFile(j, JournalBytes(store, {{"n", W + "/other.db.lock", W + "/.other.db.lock.qelt-old-AAAAAA", "-", id(W + "/other.db.lock")}, storeNotYetPut()}));
         },
         false, "which no commit touches: the lock file of ", [&] { chmod((W + "/other.db.lock").c_str(), 0640); }},
        {"the rollback journal that another program left beside the store",
         [&](const std::string& j) {
             WriteFile(store + "-journal", "another program's change");
             WriteFile(j, JournalBytes(store, {{"n", store + "-journal", W + "/.s.db-journal.qelt-old-AAAAAA", "-", id(store + "-journal")}, storeNotYetPut()}));
         },
         false, "which no commit touches"},
        {"a working copy of the store",
         [&](const std::string& j) {
             WriteFile(W + "/s.db.run-ABCDEF", "a run's copy");
             WriteFile(j, JournalBytes(store, {{"n", W + "/s.db.run-ABCDEF", W + "/.s.db.run-ABCDEF.qelt-old-AAAAAA", "-", id(W + "/s.db.run-ABCDEF")}, storeNotYetPut()}));
         },
         false, "a working copy of the store"},
        {"the run's script",
         [&](const std::string& j) {
             WriteFile(W + "/out/script.txt", "click 553\n");
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/script.txt", W + "/out/.script.txt.qelt-old-AAAAAA", "-", id(W + "/out/script.txt")}, storeNotYetPut()}));
         },
         false, "which no commit touches"},
        {"another run's temporary file",
         [&](const std::string& j) {
             WriteFile(W + "/out/.a.txt.qelt-99-99-ABCDEF", "being written");
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/.a.txt.qelt-99-99-ABCDEF", W + "/out/..a.txt.qelt-99-99-ABCDEF.qelt-old-AAAAAA", "-", id(W + "/out/.a.txt.qelt-99-99-ABCDEF")}, storeNotYetPut()}));
         },
         false, "not a journal of this program"},
        {"an earlier program's journal deleting a file", [&](const std::string& j) { WriteFile(j, std::string("f\0", 2) + W + "/nothere" + '\0' + precious + '\0'); }},
        {"a kept name that is another file",
         [&](const std::string& j) { WriteFile(j, JournalBytes(store, {{"f", report, precious, id(report), "1:1"}, theStore()})); }},
        {"a place that is relative",
         [&](const std::string& j) { WriteFile(j, JournalBytes(store, {{"n", "out/a.txt", "out/.a.txt.qelt-old-AAAAAA", "-", id(report)}, theStore()})); }},
        {"a place with .. in it",
         [&](const std::string& j) {
             WriteFile(j, JournalBytes(store, {{"n", W + "/out/../victim/precious.txt", W + "/out/../victim/.precious.txt.qelt-old-AAAAAA", "-", id(precious)}, theStore()}));
         }},
        {"a file that is not one of the run's outputs",
         [&](const std::string& j) {
             WriteFile(j, JournalBytes(store, {{"n", precious, W + "/victim/.precious.txt.qelt-old-AAAAAA", "-", id(precious)}, theStore()}));
         }},
        {"another store's journal (a copied project folder)",
         [&](const std::string& j) {
             WriteFile(j, JournalBytes(W + "/elsewhere/s.db", {{"n", report, reportKept, "-", id(report)}, {"n", W + "/elsewhere/s.db", W + "/elsewhere/.s.db.qelt-old-AAAAAA", "-", "1:1"}}));
         }},
        {"a journal whose last place is not its store",
         [&](const std::string& j) { WriteFile(j, JournalBytes(store, {{"n", report, reportKept, "-", id(report)}})); }},
        {"a journal cut short",
         [&](const std::string& j) { WriteFile(j, JournalBytes(store, {{"n", report, reportKept, "-", id(report)}, theStore()}).substr(0, 60)); }},
        {"a pipe", [&](const std::string& j) { ASSERT_EQ(mkfifo(j.c_str(), 0600), 0); }},
        {"a link to a journal",
         [&](const std::string& j) {
             WriteFile(m_dir / "victim/j", JournalBytes(store, {{"n", report, reportKept, "-", id(report)}, theStore()}));
             fs::create_symlink(m_dir / "victim/j", j);
         }},
        {"a journal of 6 GB",
         [&](const std::string& j) {
             const int fd = open(j.c_str(), O_WRONLY | O_CREAT, 0600);
             ASSERT_EQ(ftruncate(fd, 6LL << 30), 0);
             close(fd);
         }},
        {"another user's journal",
         [&](const std::string& j) {
             WriteFile(j, JournalBytes(store, {{"n", report, reportKept, "-", id(report)}, theStore()}));
             ASSERT_EQ(chown(j.c_str(), 65534, 65534), 0);
         },
         // A group member's killed commit: removing the journal would leave their run's outputs
         // beside the old store, with the old files under hidden names.
         true, "their next run on the store finishes the commit (keep the journal)"},
    };
    for (const char* name : {"s.db.commit", "s.db.commit-done"}) {
        for (const Case& c : cases) {
            if (c.rootOnly && geteuid() != 0) continue;  // only root can give a file to another user
            SCOPED_TRACE(std::string(c.what) + " at " + name);
            TearDown();
            SetUp();
            W = m_dir.string();
            store = W + "/s.db";
            precious = W + "/victim/precious.txt";
            report = W + "/out/a.txt";
            storeKept = W + "/.s.db.qelt-old-AAAAAA";
            reportKept = W + "/out/.a.txt.qelt-old-AAAAAA";
            fs::create_directory(m_dir / "victim");
            WriteFile(precious, "precious");
            const std::string journal = (m_dir / name).string();
            c.plant(journal);
            // Put in place after the files it names, however fast the test runs.
            qelt::test::PlantedAfter(journal, m_dir);
            if (c.afterwards) c.afterwards();
            const std::map<std::string, std::string> before = Snapshot(m_dir);
            const JointCommit::Recovery recovery = Recover({W + "/out/script.txt"});
            EXPECT_NE(recovery.refusal.find("the commit journal " + journal + " "), std::string::npos) << recovery.refusal;
            EXPECT_NE(recovery.refusal.find(c.why), std::string::npos) << recovery.refusal;
            EXPECT_TRUE(Snapshot(m_dir) == before) << "a file changed";
        }
    }
    // Both names at once: this program never leaves both.
    TearDown();
    SetUp();
    KillAfter(4, m_files, Journal());
    fs::copy_file(Journal(), Journal() + "-done");
    const std::map<std::string, std::string> before = Snapshot(m_dir);
    EXPECT_NE(Recover().refusal.find("a second journal"), std::string::npos);
    EXPECT_TRUE(Snapshot(m_dir) == before) << "a file changed";
}

}  // namespace
}  // namespace qelt::app
