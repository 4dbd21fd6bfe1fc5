#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sv {

inline constexpr std::string_view kAudioClipManifest = "Audio/clips";

// Registers an AudioClipAsset per entry of {"clips": [{"path", "name", "length"}]}; returns
// the faults found, one line each.
std::vector<std::string> RegisterAudioClipManifest(
    std::string_view manifestPath = kAudioClipManifest);

}  // namespace sv
