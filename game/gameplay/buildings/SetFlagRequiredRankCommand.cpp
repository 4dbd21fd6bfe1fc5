/*
 * Finds the flag among the level's static units, puts the insignia of the required rank on it and
 * switches its sign on or off. The sign's state is written on each run that finds both flag and
 * sign, so a sign left on earlier is switched off when it no longer applies.
 */
#include "game/gameplay/buildings/SetFlagRequiredRankCommand.h"

#include "game/entities/animation/PlayerPresentTriggers.h"
#include "game/entities/vehicles/FlagPole.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/TextureAsset.h"

namespace sv {

// Returns the first static unit whose object carries a FlagPole; units without an object are
// skipped.
FlagPole* SetFlagRequiredRankCommand::FindEnemyFlag() const {
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && unit->unitType == UnitType::STATIC && unit->gameObjectRef) {
            if (auto* flag = unit->gameObjectRef->GetComponent<FlagPole>()) {
                return flag;
            }
        }
    }
    return nullptr;
}

void SetFlagRequiredRankCommand::Execute() {
    FlagPole* flag = FindEnemyFlag();
    // A warning: a level without an enemy flag plays on, it only cannot be finished by it.
    if (flag == nullptr) {
        Debug::LogWarning("SetFlagRequiredRankCommand Null Handle me");
        return;
    }
    // Only the last section's flag asks for a rank.
    bool shown = false;
    if (const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
        level && level->isThisLastSection()) {
        const std::int32_t required =
            levelConfig->GetLevelCycled(playerModel->GetIndexDynamic()).requiredRankToFinishLevel;
        ShowRequiredRank(*flag, required);
        // A negative required rank hides the sign. With 3 required, a player of rank 2 gets it and
        // a player of rank 3 does not.
        shown = required >= 0 && required != playerModel->playerRankIndex();
    }
    auto* sign = flag->GetComponentInChildren<ShowGameObjectOnPlayerPresent>(true);
    if (sign == nullptr) {
        Debug::LogError("SetFlagRequiredRankCommand Null Handle me 2");
        return;
    }
    sign->gameObject()->SetActive(shown);
}

void SetFlagRequiredRankCommand::ShowRequiredRank(FlagPole& flag, std::int32_t required) const {
    const TextureAsset* insignia = rankDataModel->GetRankTexture(required);
    // Without a renderer or an insignia the flag keeps the texture it had.
    if (flag.requiredRankMeshRenderer && insignia != nullptr) {
        flag.requiredRankMeshRenderer->material()->SetMainTexture(insignia->texture);
    }
}

}  // namespace sv
