#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sv {

// The 32 physics layers by name, and bit masks over them. The names are the project's layer
// table: scenes and templates put objects on these layers, code looks them up by name.
struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr int Everything = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: masks pass as plain ints
    constexpr operator int() const { return value; }

    // -1 for a name that is not in the table.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The project's collision matrix as a world starts: the mask of the layers that `layer`
    // does not meet.
    static int IgnoredAtStart(int layer);
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < LayerCount && (mask & (1 << layer)) != 0;
    }
};

}  // namespace sv
