#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/Image.h"

namespace sv {

// Rank names are shown in capitals.
inline std::string RankNameUpperCase(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// A rank without a badge shows an empty picture.
inline void ShowRankSprite(const Ref<Image>& image, const SpriteAsset* sprite) {
    if (image) {
        image->SetSprite(sprite != nullptr ? sprite->sprite : nullptr);
    }
}

}  // namespace sv
