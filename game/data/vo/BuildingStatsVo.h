#pragma once

#include <vector>

#include "game/data/vo/BaseStatsVo.h"
#include "game/data/vo/CurrencyItemVo.h"

namespace sv {

class BuildingStatsVo : public BaseStatsVo {
public:
    std::int32_t buildingLevel = 0;
    std::int32_t buildingMaxLevel = 0;
    // Which unit choice of a spawner level is selected.
    std::int32_t selectionID = 0;
    bool shouldBeVisible = false;
    bool shouldBeUnlocked = false;
    bool ignoreVisibilityUpdate = false;
    // Entry n is the price of level n.
    std::vector<std::vector<CurrencyItemVo>> levelPrices;

    // Null when there is no entry for the level.
    const std::vector<CurrencyItemVo>* GetCurrentLevelPrices() const;
    const std::vector<CurrencyItemVo>* GetNextLevelPrices() const;
    bool canUpgrade() const { return buildingLevel < buildingMaxLevel - 1; }

    template <class V>
    void Visit(V& v) {
        BaseStatsVo::Visit(v);
        v("buildingLevel", buildingLevel);
        v("buildingMaxLevel", buildingMaxLevel);
        v("selectionID", selectionID);
        v("shouldBeVisible", shouldBeVisible);
        v("shouldBeUnlocked", shouldBeUnlocked);
        v("ignoreVisibilityUpdate", ignoreVisibilityUpdate);
        v("levelPrices", levelPrices);
    }

private:
    const std::vector<CurrencyItemVo>* PricesAt(std::int64_t level) const;
};

}  // namespace sv
