/*
 * Fills headquarters building records from scene placements and answers rules about them: usable,
 * visible, unlocked, how far the next level is paid. Nothing is kept between calls, and only
 * ApplyPlacementData changes a record. The two price functions share one lookup, so a null record
 * and a missing next level look the same to them. The two table rules share one clamped lookup and
 * test for an empty table before they use it.
 */
#include "game/data/ext/BuildingVoExt.h"

#include <algorithm>
#include <cmath>

#include "game/data/ext/CloneExt.h"

namespace sv {

namespace {

// The entry at `level` clamped to the table, which must not be empty.
std::int32_t AtLevelClamped(const std::vector<std::int32_t>& table, std::int32_t level) {
    // An empty table would make last -1, and std::clamp is undefined when its upper bound is below
    // its lower one. With three entries, level 5 reads index 2 and level -1 reads index 0.
    const auto last = static_cast<std::int32_t>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const std::vector<CurrencyItemVo>* NextLevelPrices(const HqBuildingVo* building) {
    return building == nullptr ? nullptr : building->buildingStatsVo.GetNextLevelPrices();
}

}  // namespace

void BuildingVoExt::ApplyPlacementData(HqBuildingVo& building, const BuildingPlacement& placement) {
    // A deep copy, so a later level change on the building does not reach the placement's stats.
    building.buildingStatsVo = CloneExt::DeepClone(placement.buildingStatsVo);
    building.poolKey = placement.buildingPoolKey;
    building.cachedPosition = placement.localPosition;
    building.cachedRotation = placement.localRotation;
    building.cachedScale = placement.localScale;
}

bool BuildingVoExt::HasValidData(const HqBuildingVo* building, bool logError) {
    if (building == nullptr && logError) {
        Debug::LogError("Building is null");
    }
    return building != nullptr;
}

bool BuildingVoExt::HasValidDataForGameplay(const HqBuildingVo* building, bool logError) {
    // The null check has to come first, because the next test reads through the pointer.
    if (!HasValidData(building, logError)) {
        return false;
    }
    if (!building->gameObjectRef) {
        if (logError) {
            Debug::LogError(building->id + " has no game object reference");
        }
        return false;
    }
    return true;
}

std::optional<std::vector<CurrencyItemVo>> BuildingVoExt::NextLevelRemainingCurrency(
    const HqBuildingVo* building) {
    const std::vector<CurrencyItemVo>* prices = NextLevelPrices(building);
    if (prices == nullptr) {
        return std::nullopt;
    }
    std::vector<CurrencyItemVo> remaining;
    remaining.reserve(prices->size());
    for (const CurrencyItemVo& price : *prices) {
        const std::int32_t held = building->currencyVo.GetCurrency(price.currencyType);
        // Not floored at zero: a price of 100 with 130 held gives -30, so summing the entries
        // would let a surplus in one currency hide a shortage in another.
        remaining.push_back({price.currencyType, price.amount - held});
    }
    return remaining;
}

float BuildingVoExt::NextLevelProgressRatio(const HqBuildingVo* building) {
    const std::vector<CurrencyItemVo>* prices = NextLevelPrices(building);
    if (prices == nullptr || prices->empty()) {
        return 0.0f;
    }
    // The length of the vector of unpaid fractions, divided by the item count. One item at 25 of
    // 100 gives 1 - 0.75 = 0.25. Two items with nothing paid give 1 - 1.414 / 2, about 0.29, so a
    // longer price does not start at 0.
    float sumOfSquares = 0.0f;
    for (const CurrencyItemVo& price : *prices) {
        // Also keeps the division below from dividing by zero. The item still counts in
        // prices->size().
        if (price.amount <= 0) {
            continue;  // nothing to pay: paid
        }
        const std::int32_t held = building->currencyVo.GetCurrency(price.currencyType);
        const float missing =
            static_cast<float>(price.amount - held) / static_cast<float>(price.amount);
        sumOfSquares += missing * missing;
    }
    return 1.0f - std::sqrt(sumOfSquares) / static_cast<float>(prices->size());
}

bool BuildingVoExt::ShouldBeVisible(const HqBuildingVo& building, const UnlockConfig& config,
                                    const std::vector<std::shared_ptr<HqBuildingVo>>& buildings,
                                    std::int32_t playerRank) {
    if (playerRank < config.visibleAtPlayerRank) {
        return false;
    }
    for (const std::string& required : config.requiredBuildings) {
        const auto found = std::find_if(buildings.begin(), buildings.end(), [&](const auto& other) {
            // Requirements match on name, not id, and null entries in the list are passed over.
            return other && other->name == required;
        });
        if (found == buildings.end()) {
            Debug::LogError(building.name + " requires " + required +
                            ", which is not a building of the headquarters");
            return false;
        }
        // Level 0 stands for a building that is not built yet.
        if ((*found)->buildingStatsVo.buildingLevel == 0) {
            return false;
        }
    }
    return true;
}

bool BuildingVoExt::ShouldUpgradeSlotsBeVisible(const HqBuildingVo& building,
                                                const UnlockConfig& config,
                                                std::int32_t currentPlayerLevel) {
    const auto& table = config.buildingLevelsEnabledLevel;
    // With a table of 1, 3, 5, a building at level 1 needs player level 3, and one at level 7
    // needs 5.
    return table.empty() ||
           currentPlayerLevel >= AtLevelClamped(table, building.buildingStatsVo.buildingLevel);
}

bool BuildingVoExt::ShouldBeUnlocked(const HqBuildingVo& building, const UnlockConfig& config,
                                     std::int32_t currentPlayerRank) {
    const auto& table = config.buildingLevelsUnlockRank;
    return table.empty() ||
           currentPlayerRank >= AtLevelClamped(table, building.buildingStatsVo.buildingLevel);
}

}  // namespace sv
