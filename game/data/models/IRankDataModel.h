#pragma once

#include <cstdint>
#include <string>

namespace sv {

class SpriteAsset;
class TextureAsset;

// Rank insignia and titles. Every index is clamped to the list it reads; an empty list gives
// null (or the empty title).
class IRankDataModel {
public:
    virtual ~IRankDataModel() = default;

    virtual TextureAsset* GetRankTexture(std::int32_t index) = 0;
    virtual SpriteAsset* GetRankSprite(std::int32_t index) = 0;
    // The texture's name without its first word ("Rank Second Lieutenant" gives
    // "Second Lieutenant").
    virtual std::string GetRankName(std::int32_t index) = 0;
};

}  // namespace sv
