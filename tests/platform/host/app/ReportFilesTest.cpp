#include "host/app/ReportFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "host/TemporaryFile.h"
#include "host/WordObject.h"
#include "host/app/FolderLocks.h"
#include "mfc/Afx.h"
#include "mfc/gdi/GdiApi.h"

namespace qelt::app {
namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(ReportFilesTest, WritesBothReportsAndTheirPicturesNumberedInOrder) {
    std::string pattern = (fs::temp_directory_path() / "qelt-files-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;

    HBITMAP small = CreateBitmap(4, 3, 1, 32, nullptr);
    HBITMAP large = CreateBitmap(8, 5, 1, 32, nullptr);
    CWordObject full, brief;
    full.WriteTitleInfo("标题");
    full.WritePhotograph(small, 1, 0);
    full.WriteText("f~max~\n", 0, 0, 0, 0, 0, 10.5, "宋体");
    full.WritePhotograph(large, 1, 0);
    brief.WriteTitleInfo("简要");
    DeleteObject(small);
    DeleteObject(large);

    ASSERT_EQ(MakeOutputFolder((dir / "new/out").string()), "");
    const fs::path out = dir / "new/out";
    {
        OutputFiles files;
        ASSERT_EQ(StageReportFiles(files, out.string(), "zhjmjs", full, brief), "");
        EXPECT_FALSE(fs::exists(out / "zhjmjs-full.rtf")) << "nothing is in place before the commit";
        ASSERT_EQ(files.Commit((dir / "commit").string(), std::chrono::seconds(1)), "");
    }
    EXPECT_EQ(ReadFile(out / "zhjmjs-full-1.png"), std::string(full.GetRow(1)->GetPng().begin(), full.GetRow(1)->GetPng().end()));
    EXPECT_EQ(ReadFile(out / "zhjmjs-full-2.png"), std::string(full.GetRow(3)->GetPng().begin(), full.GetRow(3)->GetPng().end()));
    EXPECT_FALSE(fs::exists(out / "zhjmjs-full-3.png"));
    EXPECT_FALSE(fs::exists(out / "zhjmjs-short-1.png"));
    EXPECT_NE(ReadFile(out / "zhjmjs-full.txt").find(u8"标题"), std::string::npos);
    EXPECT_NE(ReadFile(out / "zhjmjs-short.txt").find(u8"简要"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "zhjmjs-short.rtf").rfind("{\\rtf1", 0), 0u);

    // A folder that cannot be made: a file stands in its way.
    std::ofstream(dir / "file") << "x";
    EXPECT_NE(MakeOutputFolder((dir / "file/out").string()).find("cannot make the output folder"), std::string::npos);
    fs::remove_all(dir);
}

// The files of a run go into place together or not at all, and pictures of an earlier run of the
// command that this run did not write again are removed with them (another command's are not, nor
// one that a recovery moved aside).
TEST(ReportFilesTest, OutputsGoInPlaceTogetherAndEarlierPicturesGo) {
    std::string pattern = (fs::temp_directory_path() / "qelt-files-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    for (const char* name : {"lxljs-full.txt", "lxljs-full-1.png", "lxljs-full-5.png", "lxljs-short-2.png",
                             "lxljs-full-x.png", "lxljs1-full-3.png", "zhjmjs-full-1.png", "lxljs-full-2.png.interrupted"})
        std::ofstream(dir / name) << "earlier";
    CWordObject full, brief;
    full.WriteTitleInfo("标题");
    {
        OutputFiles files;
        ASSERT_EQ(StageReportFiles(files, dir.string(), "lxljs", full, brief), "");
        RemoveEarlierPictures(dir.string(), "lxljs", files);
        EXPECT_TRUE(fs::exists(dir / "lxljs-full-5.png")) << "removed before the commit";
        ASSERT_EQ(files.Commit((dir / "commit").string(), std::chrono::seconds(1)), "");
    }
    EXPECT_NE(ReadFile(dir / "lxljs-full.txt"), "earlier");
    for (const char* gone : {"lxljs-full-1.png", "lxljs-full-5.png", "lxljs-short-2.png"}) EXPECT_FALSE(fs::exists(dir / gone)) << gone;
    for (const char* kept : {"lxljs-full-x.png", "lxljs1-full-3.png", "zhjmjs-full-1.png", "lxljs-full-2.png.interrupted"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;

    // A folder in the place of a report: nothing of the run reaches the folder.
    fs::create_directory(dir / "zhjmjs-short.txt");
    std::ofstream(dir / "zhjmjs-full.rtf") << "earlier";
    {
        OutputFiles files;
        ASSERT_EQ(StageReportFiles(files, dir.string(), "zhjmjs", full, brief), "");
        EXPECT_NE(files.Commit((dir / "commit").string(), std::chrono::seconds(1)).find("zhjmjs-short.txt"), std::string::npos);
    }
    EXPECT_EQ(ReadFile(dir / "zhjmjs-full.rtf"), "earlier");
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".qelt-"), std::string::npos) << entry.path();
    // A file that cannot be staged at all: its folder is missing.
    {
        OutputFiles files;
        EXPECT_NE(files.Stage((dir / "missing/a.txt").string(), "x").find("cannot write"), std::string::npos);
    }
    fs::remove_all(dir);
}

// The pictures that go are those the folder holds once the commit holds it: one that another
// run's commit put there while this commit waited for the folder goes too, so that the folder
// holds one run's report whole.
TEST(ReportFilesTest, EarlierPicturesAreThoseOfTheFolderAtTheCommit) {
    std::string pattern = (fs::temp_directory_path() / "qelt-files-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    CWordObject full, brief;
    full.WriteTitleInfo("标题");
    OutputFiles files;
    ASSERT_EQ(StageReportFiles(files, dir.string(), "lxljs", full, brief), "");
    RemoveEarlierPictures(dir.string(), "lxljs", files);
    std::string committed = "not run";
    std::thread commit;
    {
        FolderLocks another;  // another run's commit in the folder
        ASSERT_EQ(another.Lock({dir.string()}, std::chrono::seconds(1)), "");
        commit = std::thread([&] { committed = files.Commit((dir / "commit").string(), std::chrono::seconds(20)); });
        std::ofstream(dir / "lxljs-full-3.png") << "another run's picture";
    }
    commit.join();
    EXPECT_EQ(committed, "");
    EXPECT_TRUE(fs::exists(dir / "lxljs-full.txt"));
    EXPECT_FALSE(fs::exists(dir / "lxljs-full-3.png"));
    fs::remove_all(dir);
}

// Temporary files whose writer has ended (a killed run, a process since gone whose id a live one
// now has) are removed by the next run staging into the folder; one that a running process writes
// is kept, even after a rename onto it replaced the file (as "加入列表" does with the Word output).
TEST(ReportFilesTest, OnlyTemporaryFilesWhoseWriterEndedAreRemoved) {
    std::string pattern = (fs::temp_directory_path() / "qelt-files-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    std::string ended;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string temporary;
        _exit(host::MakeTemporaryBeside((dir / "a.rtf").string(), &temporary) >= 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) ended = entry.path().filename().string();
    ASSERT_NE(ended.find(".a.rtf.qelt-" + std::to_string(child) + "-"), std::string::npos) << ended;
    std::string live;
    const int fd = host::MakeTemporaryBeside((dir / "w.rtf").string(), &live);
    ASSERT_GE(fd, 0);
    close(fd);
    std::ofstream(dir / "replacement") << "written again";
    fs::rename(dir / "replacement", live);
    const std::string self = fs::path(live).filename().string();
    const std::string writer = self.substr(sizeof ".w.rtf.qelt-" - 1, self.size() - (sizeof ".w.rtf.qelt-" - 1) - 7);
    const std::string reused = ".b.rtf.qelt-" + std::to_string(getpid()) + "-1-BBBBBB";  // this id, an earlier start
    const std::string nested = "." + self + ".qelt-" + writer + "-CCCCCC";  // a file written beside the live one
    const std::vector<std::string> removed = {ended, reused, ".c.rtf.qelt-999999999-5-DDDDDD"};
    const std::vector<std::string> kept = {self, nested, ".d.rtf.qelt-EEEEEE", ".e.rtf.qelt--5-EEEEEE", "f.rtf.qelt-1-1-FFFFFF",
                                           ".g.rtf.qelt-1-1-GG"};
    for (const std::vector<std::string>* names : {&removed, &kept})
        for (const std::string& name : *names)
            if (!fs::exists(dir / name)) std::ofstream(dir / name) << "left";
    {
        OutputFiles files;
        ASSERT_EQ(files.Stage((dir / "x.txt").string(), "x"), "");
    }
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(ReadFile(live), "written again");
    EXPECT_FALSE(fs::exists(dir / "x.txt")) << "staged and not committed";
    fs::remove_all(dir);
}

// What a journal may name besides its store: the reports of one command in one folder and one
// other file, the Word output.
TEST(ReportFilesTest, OneRunsOutputs) {
    struct Case {
        std::vector<std::string> paths;
        bool outputs;
    };
    const Case cases[] = {
        {{}, true},
        {{"/w/out/zhjmjs-full.rtf", "/w/out/zhjmjs-full.txt", "/w/out/zhjmjs-short.rtf", "/w/out/zhjmjs-short.txt",
          "/w/out/zhjmjs-full-1.png", "/w/out/zhjmjs-short-12.png", "/w/doc/w.rtf"},
         true},
        {{"/w/doc/w.rtf"}, true},
        {{"/w/victim/precious.txt"}, true},  // one file alone may be a Word output
        {{"/w/out/yxbjs1-full.rtf", "/w/out/yxbjs1-full-3.png"}, true},
        {{"/w/out/zhjmjs-full.rtf", "/w/doc/w.rtf", "/w/victim/precious.txt"}, false},
        {{"/w/out/zhjmjs-full.rtf", "/w/other/zhjmjs-full.txt", "/w/doc/w.rtf"}, false},
        {{"/w/out/zhjmjs-full.rtf", "/w/out/lxljs-full.txt", "/w/doc/w.rtf"}, false},
        {{"/w/out/zhjmjs-full.rtf", "/w/out/zhjmjs-full-x.png", "/w/doc/w.rtf"}, false},
        {{"/w/out/zhjmjs-full.rtf", "/w/out/zhjmjs-full.doc", "/w/doc/w.rtf"}, false},
        {{"/w/out/zhjmjs-full.rtf", "/w/out/ZHJMJS-full.txt", "/w/doc/w.rtf"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& path : c.paths) shown += path + " ";
        EXPECT_EQ(AreOneRunsOutputs(c.paths), c.outputs) << shown;
    }
}

}  // namespace
}  // namespace qelt::app
