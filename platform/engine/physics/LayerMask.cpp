#include "platform/engine/physics/LayerMask.h"

#include <array>

namespace sv {
namespace {

// Built-in layers first, then the battlefield's own.
constexpr std::array<std::string_view, LayerMask::LayerCount> kLayerNames = {
    "Default",  "TransparentFX", "Ignore Raycast",  "", "Water", "UI", "BorderCollider", "Enemy",
    "Friendly", "FriendlyTank",  "PlayerCollision", "LeaderAura",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < LayerCount; ++i) {
        if (kLayerNames[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return {};
    }
    return std::string(kLayerNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const auto name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1 << layer;
        }
    }
    return mask;
}

int LayerMask::IgnoredAtStart(int layer) {
    // The leader's aura reaches friendly units only: nothing else on the battlefield (zones,
    // tags, the player's own body) sees it or is seen by it.
    static const int aura = NameToLayer("LeaderAura");
    static const int auraMeets = GetMask({"Friendly", "FriendlyTank"});
    if (layer == aura) {
        return ~auraMeets;
    }
    return Contains(auraMeets, layer) ? 0 : 1 << aura;
}

}  // namespace sv
