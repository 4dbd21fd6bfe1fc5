#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/rendering/Sprite.h"

namespace sv {

// A sprite kept as a loadable asset, so screens can fetch pictures by resource path:
//   Resources::RegisterAsset("GUI/Sprites/Coin", [] { return SpriteAsset::Make(coin); });
class SpriteAsset : public Object {
public:
    static std::unique_ptr<Object> Make(std::shared_ptr<Sprite> sprite) {
        auto asset = std::unique_ptr<SpriteAsset>(new SpriteAsset());
        asset->sprite = std::move(sprite);
        return asset;
    }

    std::shared_ptr<Sprite> sprite;

private:
    SpriteAsset() = default;
};

}  // namespace sv
