#include "game/data/vo/BuildingStatsVo.h"

namespace sv {

const std::vector<CurrencyItemVo>* BuildingStatsVo::PricesAt(std::int64_t level) const {
    // A level below 0 has no price, like one past the table.
    if (level < 0 || level >= static_cast<std::int64_t>(levelPrices.size())) {
        return nullptr;
    }
    return &levelPrices[static_cast<std::size_t>(level)];
}

const std::vector<CurrencyItemVo>* BuildingStatsVo::GetCurrentLevelPrices() const {
    return PricesAt(buildingLevel);
}

const std::vector<CurrencyItemVo>* BuildingStatsVo::GetNextLevelPrices() const {
    return PricesAt(static_cast<std::int64_t>(buildingLevel) + 1);
}

}  // namespace sv
