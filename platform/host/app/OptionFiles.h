// The files that a run's options name are files of their own. The store, the Word output, the
// output folder and the pictures of the dialog that the run takes may not be, by any spelling of
// their paths (a link, "./", "..", a hard link), the file of another option, the script, the
// store's own files beside it (StoreOwnFiles.h) or its working copies, a report of the command in
// the output folder or another picture of the run: a run would replace one with the other. Nor may
// they be the own file or working copy of another store. A Word output that is there is a regular
// file or a link to one, which the run replaces, never a device, a pipe or a folder, nor a link to
// one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qelt::app {

struct RunFiles {
    std::string store;                       // as given, or the default store
    bool defaultStore = false;               // no --store was given
    std::optional<std::string> word;         // the Word output
    std::optional<std::string> script;       // the script file; unset for none or stdin
    std::string outDir;
    std::optional<std::string> snapDir;
    std::string stem;                        // the command's report name ("zhjmjs")
    std::vector<std::string> snapNames;      // the pictures the run takes, without ".png"
};

// "" when the files can be used so, otherwise why not: which two are one file (UTF-8).
std::string CheckRunFiles(const RunFiles& files);

}  // namespace qelt::app
