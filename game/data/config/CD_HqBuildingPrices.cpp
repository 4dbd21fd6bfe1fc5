/*
 * Collects a building type's prices in one pass over the rows; old contents of the output go even
 * when nothing matches.
 */
#include "game/data/config/CD_HqBuildingPrices.h"

namespace sv {

bool CD_HqBuildingPrices::AllPricesFor(BuildingType type,
                                       std::vector<std::vector<CurrencyItemVo>>& prices) const {
    prices.clear();
    for (const BtCiPair& row : hqBuildingPricesList) {
        if (row.Key == type) {
            prices.push_back(row.Value);
        }
    }
    return !prices.empty();
}

}  // namespace sv
