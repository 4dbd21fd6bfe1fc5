/*
 * Gives the unlock signs of each building the insignia texture of one rank. The rank comes from
 * the building's unlock table at its current level, the texture from the rank data, and every sign
 * of that view receives the same one.
 */
#include "game/gameplay/buildings/UpdateBuildingVisualsForUnlockLevelCommand.h"

#include <algorithm>

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/HqBuildingUnlockAtLevelProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/TextureAsset.h"

namespace sv {

namespace {

// The rank that unlocks the building's current level; 0 without a table.
std::int32_t UnlockRankAt(const UnlockConfig& config, std::int32_t level) {
    const auto& table = config.buildingLevelsUnlockRank;
    // An empty table would make the upper bound -1, below the lower bound, which std::clamp does
    // not allow.
    if (table.empty()) {
        return 0;
    }
    const auto last = static_cast<std::int32_t>(table.size()) - 1;
    // Levels outside the table use its nearest end: with {0, 2, 5}, level 1 gives rank 2 and level
    // 4 gives rank 5.
    return table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace

void UpdateBuildingVisualsForUnlockLevelCommand::Execute() {
    for (const auto& building : std::vector(hqModel->AllHqBuildings())) {
        BaseHqBuildingMono* view = nullptr;
        if (!building || building->buildingStatsVo.ignoreVisibilityUpdate ||
            !BuildingVoExt::TryToGetGameObjectRefComponent(building.get(), view)) {
            continue;
        }
        const UnlockConfig config = unlockConfig->GetRequirements(building->name);
        const TextureAsset* insignia = rankData->GetRankTexture(
            UnlockRankAt(config, building->buildingStatsVo.buildingLevel));
        // A rank without insignia passes a null texture on, so the signs are still updated.
        const std::shared_ptr<Texture> texture = insignia != nullptr ? insignia->texture : nullptr;
        for (const Ref<HqBuildingUnlockAtLevelProgress>& sign : view->UnlockSigns()) {
            if (sign) {
                sign->UpdateVisuals(texture);
            }
        }
    }
}

}  // namespace sv
