#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace sv {

// `stormvale --check-data [FOLDER]`: loads the data pack of the folder (else the game's own
// assets folder), prints every fault as "<file>: <field path>: <problem>" and returns 1, or
// prints "data ok" and returns 0.
int RunDataCheck(const std::optional<std::filesystem::path>& folder, std::ostream& out);

}  // namespace sv
