#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/rendering/Texture.h"

namespace sv {

// A texture kept as a loadable asset; the object is named after the texture.
class TextureAsset : public Object {
public:
    static std::unique_ptr<Object> Make(std::shared_ptr<Texture> texture) {
        auto asset = std::unique_ptr<TextureAsset>(new TextureAsset());
        asset->SetName(texture->name);
        asset->texture = std::move(texture);
        return asset;
    }

    std::shared_ptr<Texture> texture;

private:
    TextureAsset() = default;
};

}  // namespace sv
