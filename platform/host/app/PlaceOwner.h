// The owner of a file that a run writes in the place of another: a store or an output that the run
// replaces keeps the owner and group it had, so that a run by another user (root on a person's
// project) leaves the files as their owner can use them on the next run.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <system_error>

namespace qelt::app {

// Gives the file open at fd the owner, group and permission bits of another user's file at place:
// root gives all three; a user who cannot, writing that file through its group, gives the group
// (where it belongs to it) and the bits, so that the group, its owner among it, writes it still. A
// file of this user at the place gives its bits. A place that holds no file gives root's file the
// owner and group of the place's folder (a person's folder gets a file of that person); a user's
// new file stays as it was made. A symbolic link at place is what the run replaces: the file gets the
// link's owner and group (as far as this user may give them) and keeps the mode it was made with,
// never those of the file the link leads to.
void TakePlaceOwner(int fd, const std::string& place);

// Gives what root has just made at path (a file open at fd, or with fd -1 the folder at path) the
// owner and group of the folder it was made in; nothing for another user, who cannot.
void TakeFolderOwner(int fd, const std::string& path);

// Runs `make`, which makes the file or folder at path, so that root's run makes it in another
// user's folder as that folder's owner and group (their file-system ids), born theirs: made by root
// and given away after, it stayed root's when the run was killed in between, and the person's next
// run could not use it (a lock file, an output folder). Where the owner may not make it there, and
// for another user, `make` runs as the run's own user. Returns what `make` returns, errno with it.
int MakeAsFolderOwner(const std::string& path, const std::function<int()>& make);

// The owner whose files a run by root at place leaves there: the owner of the file at place, or
// with none, of its folder; root's own uid where neither can be looked at.
uid_t PlaceOwnerUid(const std::string& place);

// Makes the folder and the folders above it that are missing (create_directories), each new one
// given by root the owner and group of the folder it was made in. false with ec set when one could
// not be made.
bool MakeFolders(const std::string& folder, std::error_code& ec);

}  // namespace qelt::app
