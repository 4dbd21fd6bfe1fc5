/*
 * Passes the rank area's insignia and rank name to its view. The rank is taken from the building's
 * level, not the player model, so the result does not depend on the two having been synchronised.
 */
#include "game/gameplay/buildings/UpdateRankAreaVisualsCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/RankAreaHqBuildingMono.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {

void UpdateRankAreaVisualsCommand::Execute() {
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    RankAreaHqBuildingMono* view = nullptr;
    if (!BuildingVoExt::TryToGetGameObjectRefComponent(rankArea.get(), view)) {
        return;
    }
    const std::int32_t rank = rankArea->buildingStatsVo.buildingLevel;
    const SpriteAsset* insignia = rankDataModel->GetRankSprite(rank);
    // A missing insignia becomes a null sprite; the name is still updated.
    view->UpdateRankTexture(insignia != nullptr ? insignia->sprite : nullptr,
                            rankDataModel->GetRankName(rank), *playerPrefs);
}

}  // namespace sv
