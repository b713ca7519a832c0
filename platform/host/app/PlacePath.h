// The path of a place that a run puts a file in: absolute, its folder resolved (links, ".", ".."),
// its own name as it is, so that a link at the place stays the place. Journals name places so, and
// options are compared so.
#pragma once

#include <string>

namespace qelt::app {

std::string PlacePath(const std::string& path);

}  // namespace qelt::app
