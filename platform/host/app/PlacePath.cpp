#include "host/app/PlacePath.h"

#include <filesystem>

namespace qelt::app {
namespace fs = std::filesystem;

std::string PlacePath(const std::string& path) {
    std::error_code ec;
    fs::path place = fs::absolute(path, ec);
    if (!place.has_filename()) place = place.parent_path();  // "out/" is the folder out
    const fs::path folder = fs::weakly_canonical(place.parent_path(), ec);
    return ec ? place.lexically_normal().string() : (folder / place.filename()).string();
}

}  // namespace qelt::app
