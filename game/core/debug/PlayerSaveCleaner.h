#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sv {

// The developer option that wipes the saved game. Deleting is armed by a first press and
// done by a second within a few seconds, and it removes only the files the game itself
// writes into its data folder, by name: a data folder set to the wrong place on a desktop
// must never cost the user their own files.
class PlayerSaveCleaner {
public:
    static constexpr double kConfirmSeconds = 5.0;

    // The save database (with its journals, and the device preferences inside it) and the
    // analytics files.
    static const std::vector<std::string>& OwnFileNames();
    // Why this folder may not be cleaned (empty, the root, the home folder, the working
    // directory); empty when it may.
    static std::string RefusalReason(const std::filesystem::path& folder);
    // The own files that exist in the folder, deleted; their paths in OwnFileNames order.
    static std::vector<std::filesystem::path> DeleteOwnFiles(const std::filesystem::path& folder);

    // A press at `now` (real seconds): true when it confirms an armed press.
    bool Press(double now);
    bool armed() const { return armedAt_.has_value(); }

private:
    std::optional<double> armedAt_;
};

}  // namespace sv
