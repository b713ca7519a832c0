// The moves of an array's elements in memory (growing into new storage, shifting on an insertion or
// a removal) and their end, told to one watcher: the host's store follows a field that took a
// stored value's default by its address, which must go where its element goes.
#pragma once

#include <cstddef>

namespace qelt {

struct ElementWatcher {
    // The bytes at [from, from + size) now lie at [to, to + size).
    void (*moved)(const void* from, const void* to, std::size_t size);
    // The elements at [at, at + size) were destroyed.
    void (*ended)(const void* at, std::size_t size);
};

// Installs the watcher (null members: none), returning the one installed before.
ElementWatcher WatchElements(ElementWatcher watcher);

void NoteElementsMoved(const void* from, const void* to, std::size_t size);
void NoteElementsEnded(const void* at, std::size_t size);

}  // namespace qelt
