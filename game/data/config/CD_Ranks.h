#pragma once

#include <vector>

#include "game/data/config/AssetRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/rendering/TextureAsset.h"

namespace sv {

// Rank insignia: entry n belongs to player rank n. A texture's name is "Rank <title>".
class CD_Ranks : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_Ranks";

    std::vector<AssetRef<TextureAsset>> rankTextures;
    std::vector<AssetRef<SpriteAsset>> rankSprites;

    template <class V>
    void Visit(V& v) {
        v("rankTextures", rankTextures);
        v("rankSprites", rankSprites);
    }
};

}  // namespace sv
