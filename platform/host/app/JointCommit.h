// Files put in place as one: a run's outputs and its store change together or not at all, even when
// a rename fails or the run is killed on the way.
//
// Each file is written whole under a temporary name beside its place first. Begin then writes the
// journal and syncs it: the file that decides the commit (the last one, the store), and per place
// its absolute path, the second name ".<name>.qelt-old-XXXXXX" beside it that keeps the old file (a
// hard link), and what the place held and gets (device and inode). Put renames the files into place
// in order (or removes a place that the commit empties), the last one deciding; Finish lets the old
// files go and ends the journal. A failure on the way is undone at once (Undo). Run does all of it
// holding the places' folders (FolderLocks), so that runs on other stores writing into the same
// folders take turns with it.
//
// A journal that a killed run left is finished by the next run on the store (Recover): forward when
// the deciding file is in place, otherwise back. Either way only a file that is still the one the
// commit put there, or kept, is renamed or removed: a newer file at a place is left as it is. Going
// back, the file that the commit put at a place is moved aside to a new name beside it, never
// removed or renamed over: nothing tells it for sure from a file of the person's. A journal is
// taken at its word only where the files bear it out: a file it says the run put in place or kept
// was written before the journal was made and renamed or linked after (which changes the file),
// one it says the run put in place is a regular file of this user, and it never names the store's
// own files (StoreOwnFiles.h) or working copies, a temporary or kept file of another run, or a
// file the caller guards (the run's script). Any other journal is refused whole.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qelt::app {

// A file by its device and inode, which a rename keeps: whether a place still holds a given file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;  // false: no file
    bool operator==(const FileIdentity& other) const {
        return known == other.known && (!known || (device == other.device && inode == other.inode));
    }
};

class JointCommit {
public:
    struct File {
        std::string temporary;  // written whole, beside path; empty: the place is emptied (its file removed)
        std::string path;
    };

    // The journal's path (beside the last file); the files in the order they go into place.
    JointCommit(std::string journal, std::vector<File> files);
    JointCommit(const JointCommit&) = delete;
    JointCommit& operator=(const JointCommit&) = delete;

    // Writes the journal and keeps the old files; "" on success, otherwise why not (nothing changed).
    std::string Begin();
    // Puts file i in place; "" on success, otherwise why not.
    std::string Put(size_t i);
    // Once every file is in place: the old files go and the journal ends.
    void Finish();
    // Puts back what every place held and ends the journal; the places that could not be given
    // back what they held (a file system that turned read-only: the journal stays for the next run).
    std::vector<std::string> Undo();

    // Places that the commit empties, decided only once it holds the folders (what another run's
    // commit there put in place is seen); they lie in the folders of the files given.
    using EmptiedPlaces = std::function<std::vector<std::string>()>;
    // Begin, Put for every file, Finish, holding the places' folders (waiting up to `wait` for
    // another run's commit there), with the places that `emptied` gives put before the last file;
    // a failure is undone. "" on success, otherwise why not and what the places hold.
    std::string Run(std::chrono::milliseconds wait, const EmptiedPlaces& emptied = {});

    // Whether the places of a journal other than the deciding file's can all be one run's outputs.
    using OutputsCheck = std::function<bool(const std::vector<std::string>& paths)>;
    struct Recovery {
        std::string refusal;             // a journal this program did not write for the file: nothing was done
        std::vector<std::string> notes;  // places left holding a newer file, files moved aside or left
    };
    // Finishes the commit that the journal at path describes, if any, once it is one that this
    // program wrote: a regular file of this user, of bounded size, naming `decider` as its deciding
    // (last) file, each place absolute with its kept name beside it, the other places such that
    // `outputs` takes them and none of them the decider's own files or copies, a temporary or kept
    // file, or one of `guarded`; and the files it says the run put in place (regular files of this
    // user) or kept written before it was made and renamed or linked after. Any other
    // journal is refused and nothing is touched. The places' folders are held meanwhile (waiting up
    // to `wait`). Only the holder of the deciding file's lock calls it.
    static Recovery Recover(const std::string& journal, const std::string& decider, const OutputsCheck& outputs,
                            const std::vector<std::string>& guarded, std::chrono::milliseconds wait);

private:
    enum class Before { File, Nothing, Other };  // what a place held: a file, nothing, something else (a folder)
    struct Entry {
        std::string path;  // absolute
        std::string kept;  // the old file's second name
        Before before = Before::Nothing;
        FileIdentity old;    // the file the place held (Before::File)
        FileIdentity fresh;  // the file the commit puts there; unknown when it empties the place
    };

    static std::string Parse(const std::string& bytes, const std::string& store, const OutputsCheck& outputs,
                             const std::vector<std::string>& guarded, std::vector<Entry>* entries);
    static bool Decided(const Entry& decider);
    // The places that do not hold what they held before the commit.
    static std::vector<std::string> NotPutBack(const std::vector<Entry>& entries);
    static void Forward(const std::string& journal, const std::vector<Entry>& entries);
    static void Back(const std::string& journal, const std::vector<Entry>& entries, std::vector<std::string>* notes);
    // The folders of the places; with the deciding file's only when another place lies there.
    static std::vector<std::string> PlaceFolders(const std::vector<std::string>& places);
    // Why the files do not bear out the journal made at `made`, or "": a file that it says the
    // run put in place, or kept under its second name, that was written after that or not renamed
    // or linked since, or one that it says the run put in place that is no regular file of the
    // journal's owner (in a journal of root's own, of the store's owner too).
    static std::string Unproven(const std::vector<Entry>& entries, const timespec& made, uid_t owner,
                                const std::string& store);
    // For a journal of another store, found beside this one (a copied project folder): which
    // outputs here its run replaced, that they are newer than the store (unless the journal is a
    // decided one), and what to do; "" for any other journal.
    static std::string CopiedProject(const std::string& bytes, const std::string& store, bool decided);

    std::string m_journal;
    std::vector<File> m_files;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_kept;  // the second names that Begin made
};

}  // namespace qelt::app
