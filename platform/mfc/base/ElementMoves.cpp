#include "mfc/base/ElementMoves.h"

namespace qelt {
namespace {
ElementWatcher g_watcher{nullptr, nullptr};
}

ElementWatcher WatchElements(ElementWatcher watcher) {
    const ElementWatcher before = g_watcher;
    g_watcher = watcher;
    return before;
}

void NoteElementsMoved(const void* from, const void* to, std::size_t size) {
    if (g_watcher.moved && size > 0 && from != to) g_watcher.moved(from, to, size);
}

void NoteElementsEnded(const void* at, std::size_t size) {
    if (g_watcher.ended && size > 0) g_watcher.ended(at, size);
}

}  // namespace qelt
