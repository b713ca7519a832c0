#include "host/app/OptionFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "host/app/PlacePath.h"
#include "host/app/ReportFiles.h"
#include "host/app/StoreOwnFiles.h"
#include "host/app/StoreSession.h"

namespace qelt::app {
namespace fs = std::filesystem;

namespace {

// A file that a run works with: one path, or the names in a folder that a test takes (the store's
// working copies, the report pictures).
struct NamedFile {
    std::string label;  // how the message names it
    fs::path path;      // the file, or the folder of the names
    std::function<bool(const std::string& name)> names;  // unset for one path
    bool replaced = false;  // a file that the run replaces or makes (the store, the Word output, the folder)
};


// The path with every link followed, its own too.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    return fs::weakly_canonical(fs::absolute(FollowLinks(path.string()), ec), ec);
}

bool SameIdentity(const fs::path& a, const fs::path& b) {
    struct stat first {}, second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Whether the subject is the named file by any spelling of either path, or by device and inode.
bool IsNamedFile(const fs::path& subject, const NamedFile& named) {
    const fs::path spellings[] = {fs::path(PlacePath(subject.string())), Resolved(subject)};
    if (!named.names) {
        for (const fs::path& other : {fs::path(PlacePath(named.path.string())), Resolved(named.path)})
            for (const fs::path& spelled : spellings)
                if (spelled == other) return true;
        return SameIdentity(subject, named.path);
    }
    const fs::path folders[] = {fs::path(PlacePath(named.path.string())), Resolved(named.path)};
    for (const fs::path& spelled : spellings)
        for (const fs::path& folder : folders)
            if (spelled.parent_path() == folder && named.names(spelled.filename().string())) return true;
    std::error_code ec;
    for (fs::directory_iterator it(named.path, ec), end; !ec && it != end; it.increment(ec))
        if (named.names(it->path().filename().string()) && SameIdentity(subject, it->path())) return true;
    return false;
}

}  // namespace

std::string CheckRunFiles(const RunFiles& files) {
    // What a link leads to counts: a link to /dev/null names the device, not a file to replace.
    struct stat word {};
    if (files.word && stat(files.word->c_str(), &word) == 0 && !S_ISREG(word.st_mode))
        return "--word " + *files.word + " is not a regular file";
    const fs::path store(FollowLinks(files.store)), out(files.outDir);
    const std::string storeName = store.filename().string();
    std::vector<NamedFile> named = {{(files.defaultStore ? "the store " : "--store ") + files.store, files.store, {}, true},
                                    {"--out " + files.outDir, out, {}, true}};
    if (files.word) named.push_back({"--word " + *files.word, *files.word, {}, true});
    if (files.script) named.push_back({"--script " + *files.script, *files.script, {}});
    for (const StoreOwnFile& own : StoreOwnFiles(store.string()))
        named.push_back({"the store's " + own.what + " " + own.path, own.path, {}});
    auto isCopy = [storeName](const std::string& name) {
        return name.compare(0, storeName.size() + 5, storeName + ".run-") == 0;
    };
    named.push_back({"a working copy of the store " + store.string(),
                     store.parent_path().empty() ? "." : store.parent_path(), isCopy});
    named.push_back({"a report's name of the command in " + files.outDir, out,
                     [stem = files.stem](const std::string& name) { return IsReportName(name, stem); }});
    // The pictures are written straight into their places; one taken twice is one file.
    if (files.snapDir) {
        std::set<std::string> pictures(files.snapNames.begin(), files.snapNames.end());
        pictures.insert(files.stem);
        for (const std::string& name : pictures) {
            const fs::path picture = fs::path(*files.snapDir) / (name + ".png");
            named.push_back({"the picture " + picture.string(), picture, {}, true});
        }
    }
    // The files that a run replaces or makes: none may be any other.
    for (size_t s = 0; s < named.size(); ++s) {
        if (!named[s].replaced) continue;
        for (size_t o = 0; o < named.size(); ++o) {
            if (o == s || (o < s && named[o].replaced)) continue;  // each pair once
            if (IsNamedFile(named[s].path, named[o]))
                return named[s].label + " and " + named[o].label + " are one file; give each a file of its own";
        }
    }
    // Nor may they be another store's own file: a run would break that store's lock or journal.
    for (const NamedFile& file : named) {
        if (!file.replaced) continue;
        for (const fs::path& spelled : {fs::path(PlacePath(file.path.string())), Resolved(file.path)}) {
            if (const std::optional<StoreOwnFile> own = StoreOwningFile(spelled.string()))
                return file.label + " is the " + own->what + " of the store " + own->path + "; give it a file of its own";
        }
    }
    return "";
}

}  // namespace qelt::app
