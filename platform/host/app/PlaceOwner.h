// The owner of a file that a run writes in the place of another: a store or an output that the run
// replaces keeps the owner and group it had, so that a run by another user (root on a person's
// project) leaves the files as their owner can use them on the next run.
#pragma once

#include <string>

namespace qelt::app {

// Gives the file open at fd the owner, group and permission bits of another user's file at place:
// root gives all three; a user who cannot, writing that file through its group, gives the group
// (where it belongs to it) and the bits, so that the group, its owner among it, writes it still. A
// file of this user at the place gives nothing. A place that holds no file gives root's file the
// owner and group of the place's folder (a person's folder gets a file of that person); a user's
// new file stays as it was made.
void TakePlaceOwner(int fd, const std::string& place);

}  // namespace qelt::app
