/*
 * Fills a fixed path pattern with the chest type's name and a look, then loads the sprite asset at
 * that path and hands out its shared sprite, or null without an asset.
 */
#include "game/ui/universal/TimedChestSprites.h"

#include <fmt/format.h>

#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {

std::string TimedChestSprites::Path(TimedChestType type, std::string_view look) {
    return fmt::format(fmt::runtime(CHEST_SPRITE_PATH), Enum<TimedChestType>::ToString(type), look);
}

std::shared_ptr<Sprite> TimedChestSprites::Load(TimedChestType type, std::string_view look) {
    const auto* asset = Resources::Load<SpriteAsset>(Path(type, look));
    return asset != nullptr ? asset->sprite : nullptr;
}

}  // namespace sv
