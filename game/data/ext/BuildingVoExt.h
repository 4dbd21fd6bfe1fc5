#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/CD_HqUnlockConfig.h"
#include "game/data/vo/BuildingPlacement.h"
#include "game/data/vo/CurrencyItemVo.h"
#include "game/data/vo/HqBuildingVo.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/TypeName.h"

namespace sv {

// Placement, visibility, unlock and upgrade-progress rules of headquarters buildings.
class BuildingVoExt {
public:
    static void ApplyPlacementData(HqBuildingVo& building, const BuildingPlacement& placement);

    // Whether the record exists ("Building is null" when not, if asked to log).
    static bool HasValidData(const HqBuildingVo* building, bool logError);
    // Whether the record exists and is bound to a scene object.
    static bool HasValidDataForGameplay(const HqBuildingVo* building, bool logError);
    // The same, also needing a T on the bound object.
    template <class T>
    static bool HasValidDataForGameplay(const HqBuildingVo* building, bool logError,
                                        T*& component) {
        component = nullptr;
        if (!HasValidDataForGameplay(building, logError)) {
            return false;
        }
        component = building->gameObjectRef->GetComponent<T>();
        if (component == nullptr && logError) {
            Debug::LogError(building->id + " game object ref is not " + TypeName<T>());
        }
        return component != nullptr;
    }
    // The T on the bound object; false, silently, when anything is missing.
    template <class T>
    static bool TryToGetGameObjectRefComponent(const HqBuildingVo* building, T*& component) {
        component = building != nullptr && building->gameObjectRef
                        ? building->gameObjectRef->GetComponent<T>()
                        : nullptr;
        return component != nullptr;
    }

    // Per item of the next level's price: what is still to pay (negative when more is held).
    // None without a next level.
    static std::optional<std::vector<CurrencyItemVo>> NextLevelRemainingCurrency(
        const HqBuildingVo* building);
    // 0 with nothing paid towards a one-item price, 1 fully paid; 0 without a next level. An
    // item priced at nothing counts as paid.
    static float NextLevelProgressRatio(const HqBuildingVo* building);

    // Shown from the rank on, once every required building is built. A required building that
    // is not among `buildings` counts as not built (and is logged).
    static bool ShouldBeVisible(const HqBuildingVo& building, const UnlockConfig& config,
                                const std::vector<std::shared_ptr<HqBuildingVo>>& buildings,
                                std::int32_t playerRank);
    // The rules below read their table at the building's level, clamped to the table; an
    // empty table passes.
    static bool ShouldUpgradeSlotsBeVisible(const HqBuildingVo& building,
                                            const UnlockConfig& config,
                                            std::int32_t currentPlayerLevel);
    static bool ShouldBeUnlocked(const HqBuildingVo& building, const UnlockConfig& config,
                                 std::int32_t currentPlayerRank);
};

}  // namespace sv
