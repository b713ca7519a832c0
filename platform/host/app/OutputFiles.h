// The files that a run writes (the reports, their pictures, the Word output), put in place together
// at the run's end. Each is first written whole under a temporary name beside its place
// (host/TemporaryFile.h: the name carries the writing process, synced), with the owner of the file it
// replaces (PlaceOwner.h); only when all of them are written does Commit put them in place
// together, with the removal of files that the run no longer writes (decided once the commit holds
// their folder). A file staged and not committed is removed with the object, so a run that fails
// changes none of them. Staging into a folder first removes the temporary files there whose writer
// has ended (runs killed before their commit).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app/JointCommit.h"

namespace qelt::app {

class OutputFiles {
public:
    OutputFiles() = default;
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    ~OutputFiles();  // removes what was staged and not committed

    // Makes an empty temporary file beside path, to be renamed onto path by Commit; its name, or ""
    // and *error set when it cannot be made.
    std::string Reserve(const std::string& path, std::string* error);
    // Writes the bytes to a temporary file beside path; "" on success, otherwise why not.
    std::string Stage(const std::string& path, const std::string& bytes);
    // Drops a reserved file that turned out not to be wanted (it is removed, path stays as it is).
    void Drop(const std::string& path);
    // Has the commit remove each file in the folder whose name `earlier` takes and that the run
    // does not put in place (a folder stays), as the folder holds them once the commit holds it.
    void RemoveEarlier(const std::string& folder, std::function<bool(const std::string& name)> earlier);
    // Removes the temporary files in the folder whose writer has ended, once per folder.
    void CleanFolder(const std::string& folder);
    // Puts every staged file in place, in the order staged, and then the files after, as one
    // (JointCommit, under the journal, waiting up to `wait` for another run's commit in the same
    // folders): "" on success, otherwise why not, and every place holds what it held before, or
    // the message names those that could not be given it back (the next run on the store does).
    std::string Commit(const std::string& journal, std::chrono::milliseconds wait,
                       const std::vector<JointCommit::File>& after = {});

private:
    struct File {
        std::string temporary;  // empty once it is in place
        std::string path;
        int fd = -1;
    };
    struct Earlier {
        std::string folder;
        std::function<bool(const std::string& name)> takes;
    };
    void Discard(File& file);
    bool Holds(const std::string& path) const;
    // The files that the removals name now.
    std::vector<std::string> EarlierFiles() const;

    std::vector<File> m_files;
    std::vector<Earlier> m_earlier;
    std::vector<std::string> m_cleanedFolders;
};

}  // namespace qelt::app
