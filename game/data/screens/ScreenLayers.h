#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sv {

// One screen key and the layer of the screen root it opens on.
struct ScreenLayerRow {
    std::string_view key;
    std::int32_t layer;
};

// Which of the screen root's layers each screen key opens on; a layer shows one screen at
// a time, so keys sharing a layer replace each other.
class ScreenLayers {
public:
    // The layer of `key` (exact text), or -1 when the key has no screen.
    static std::int32_t GetLayer(std::string_view key);
    // The highest layer number in the table (not the number of layers).
    static std::int32_t GetMaxLayerCount();
    // Every key with its layer, in catalogue order.
    static std::span<const ScreenLayerRow> Rows();
};

}  // namespace sv
