#pragma once

#include <filesystem>
#include <iosfwd>

namespace sv {

// `stormvale --dump-gizmos PATH`: loads each level scene of the data pack, runs a gizmo pass
// over it and writes what it drew to PATH, one mark a line. 1 when PATH cannot be written.
int RunGizmoDump(const std::filesystem::path& path, std::ostream& errors);

}  // namespace sv
