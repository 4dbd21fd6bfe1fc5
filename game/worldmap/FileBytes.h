#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace sv {

// The whole of a regular file in one sized read; nothing when it cannot be had.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace sv
