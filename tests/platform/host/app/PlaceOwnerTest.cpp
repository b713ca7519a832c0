// What root's run makes anew in a person's folder is the person's from the moment it is made: root
// killed as it made a folder or the store's lock file left it root's, and the person's next run
// could not write into the folder (exit 1) or open the lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "KilledAtCall.h"
#include "host/app/PlaceOwner.h"
#include "host/app/StoreSession.h"

namespace {
namespace fs = std::filesystem;

TEST(PlaceOwner, RootKilledAsItMakesInAPersonsFolderLeavesThePersonsFiles) {
    if (geteuid() != 0) GTEST_SKIP() << "only root makes files for another user";
    if (!qelt::test::KilledAtCall(1, [] { unlink("/nonexistent/qelt"); })) GTEST_SKIP() << "no child can be traced here";
    constexpr uid_t kOwner = 61234;  // an id that no account has
    constexpr gid_t kGroup = 61240;
    std::string pattern = (fs::temp_directory_path() / "qelt-owner-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern, project = dir / "project";
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    // The store's lock file is the first thing that opening a store makes; its working copies after
    // it are removed by the next run, whoever made them.
    const struct {
        const char* what;
        std::function<void()> make;
        int steps;  // 0: every step
    } cases[] = {
        {"the output folders", [&] { std::error_code ec; qelt::app::MakeFolders((project / "out/beams").string(), ec); }, 0},
        {"the store's lock file",
         [&] { qelt::app::StoreSession().Open((project / "s.db").string(), std::chrono::milliseconds(100), {}); }, 1},
    };
    for (const auto& c : cases) {
        for (int step = 1; c.steps == 0 || step <= c.steps; ++step) {
            SCOPED_TRACE(testing::Message() << c.what << ", killed as call " << step << " returned");
            fs::remove_all(project);
            fs::create_directory(project);
            ASSERT_EQ(chown(project.c_str(), kOwner, kGroup), 0);
            if (!qelt::test::KilledAtCall(step, c.make, qelt::test::Kill::AfterTheCall)) break;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(project)) {
                struct stat info {};
                ASSERT_EQ(lstat(entry.path().c_str(), &info), 0);
                EXPECT_EQ(info.st_uid, kOwner) << entry.path();
                EXPECT_EQ(info.st_gid, kGroup) << entry.path();
            }
        }
    }
    fs::remove_all(dir);
}

// The new file that replaces the user's own output takes its permission bits: a run made a report
// kept at 0600 readable to all (0644, from the umask).
TEST(PlaceOwner, TheUsersOwnFileKeepsItsBits) {
    std::string pattern = (fs::temp_directory_path() / "qelt-bits-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    for (const mode_t bits : {0600, 0640, 0444}) {
        SCOPED_TRACE(testing::Message() << std::oct << bits);
        const fs::path place = dir / "report.txt", made = dir / "report.new";
        { std::ofstream(place) << "old"; }
        ASSERT_EQ(chmod(place.c_str(), bits), 0);
        const int fd = open(made.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        qelt::app::TakePlaceOwner(fd, place.string());
        struct stat info {};
        ASSERT_EQ(fstat(fd, &info), 0);
        close(fd);
        EXPECT_EQ(info.st_mode & 0777, bits);
        fs::remove(place);
        fs::remove(made);
    }
    fs::remove_all(dir);
}

// An output in the place of a symbolic link replaces the link, never writing through it: it is the
// link's owner's, with the link's group and the mode it was made with. Given the target's owner and
// mode (root's 0600), the person could no longer read their report, nor keep it on their next run;
// a link to a third user's file handed the report to that user.
TEST(PlaceOwner, AnOutputInThePlaceOfALinkIsTheLinksOwners) {
    if (geteuid() != 0) GTEST_SKIP() << "only root gives files to another user";
    constexpr uid_t kPerson = 61234, kThird = 61235;  // ids that no account has
    constexpr gid_t kGroup = 61240, kThirdsGroup = 61241;
    std::string pattern = (fs::temp_directory_path() / "qelt-link-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern, target = dir / "target.txt", place = dir / "lxljs-full.txt", made = dir / "made.txt";
    const struct {
        const char* what;
        uid_t targetOwner;  // the file the link leads to (none: a dangling link)
        gid_t targetGroup;
        bool dangling;
    } cases[] = {
        {"a link to a file of root's", 0, 0, false},
        {"a link to a third user's file", kThird, kThirdsGroup, false},
        {"a link that leads nowhere", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.dangling) {
            { std::ofstream(target) << "private"; }
            ASSERT_EQ(chown(target.c_str(), c.targetOwner, c.targetGroup), 0);
            ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        }
        fs::create_symlink(target, place);
        ASSERT_EQ(lchown(place.c_str(), kPerson, kGroup), 0);
        const int fd = open(made.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(fchmod(fd, 0644), 0);
        qelt::app::TakePlaceOwner(fd, place.string());
        struct stat info {};
        ASSERT_EQ(fstat(fd, &info), 0);
        close(fd);
        EXPECT_EQ(info.st_uid, kPerson);
        EXPECT_EQ(info.st_gid, kGroup);
        EXPECT_EQ(info.st_mode & 0777, 0644u);
        fs::remove(place);
        fs::remove(made);
        fs::remove(target);
    }
    fs::remove_all(dir);
}

}  // namespace
