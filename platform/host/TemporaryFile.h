// Files written whole under a temporary name beside their place before they are renamed onto it:
// ".<name>.qelt-<writer>-XXXXXX" in the place's folder, where <writer> names the writing process (its
// id and its start time, so that a later process with the same id is another writer). A run killed
// before its rename leaves one behind; the next run in the folder removes those whose writer has
// ended, and never one that a running process writes, whatever that process did with it since
// (a rename onto it keeps the name).
#pragma once

#include <string>

namespace qelt::host {

// Makes an empty temporary file beside path with the permission bits of an ordinary document; its
// descriptor (name in *temporary), or -1 with errno set.
int MakeTemporaryBeside(const std::string& path, std::string* temporary);

// Removes the temporary files in the folder whose writer has ended.
void RemoveOrphanedTemporaries(const std::string& folder);

}  // namespace qelt::host
