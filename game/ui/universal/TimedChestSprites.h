#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/enums/TimedChestType.h"
#include "platform/engine/rendering/Sprite.h"

namespace sv {

// The chest pictures by type and look: "Textures/TimedChests/Chest_{type}_{look}".
struct TimedChestSprites {
    static constexpr std::string_view CHEST_SPRITE_PATH = "Textures/TimedChests/Chest_{0}_{1}";
    static constexpr std::string_view CLOSED = "Closed";
    static constexpr std::string_view AJAR = "Ajar";
    static constexpr std::string_view OPEN = "Open";

    static std::string Path(TimedChestType type, std::string_view look);
    // Null when the picture is missing.
    static std::shared_ptr<Sprite> Load(TimedChestType type, std::string_view look);
};

}  // namespace sv
