#include "game/data/models/RankDataModel.h"

#include <algorithm>

#include "game/data/models/ConfigAsset.h"

namespace sv {

namespace {

// Entry `index` clamped into the list; null for an empty list.
template <class T>
T* Clamped(const std::vector<AssetRef<T>>& list, std::int32_t index) {
    if (list.empty()) {
        return nullptr;
    }
    const auto last = static_cast<std::int32_t>(list.size()) - 1;
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
}

// Every word but the first, as they stand: "Rank Second Lieutenant" gives "Second Lieutenant".
std::string WithoutFirstWord(const std::string& text) {
    const std::size_t space = text.find(' ');
    return space == std::string::npos ? std::string() : text.substr(space + 1);
}

}  // namespace

void RankDataModel::PostConstruct() {
    ranks_ = LoadConfigAsset<CD_Ranks>();
}

TextureAsset* RankDataModel::GetRankTexture(std::int32_t index) {
    return ranks_ ? Clamped(ranks_->rankTextures, index) : nullptr;
}

SpriteAsset* RankDataModel::GetRankSprite(std::int32_t index) {
    return ranks_ ? Clamped(ranks_->rankSprites, index) : nullptr;
}

std::string RankDataModel::GetRankName(std::int32_t index) {
    const TextureAsset* texture = GetRankTexture(index);
    return texture == nullptr ? std::string() : WithoutFirstWord(texture->name());
}

}  // namespace sv
