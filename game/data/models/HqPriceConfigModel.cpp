/*
 * Passes price queries on to the loaded price asset.
 */
#include "game/data/models/HqPriceConfigModel.h"

#include "game/data/models/ConfigAsset.h"

namespace sv {

void HqPriceConfigModel::PostConstruct() {
    prices_ = LoadConfigAsset<CD_HqBuildingPrices>();
}

bool HqPriceConfigModel::GetAllPriceFor(BuildingType buildingType,
                                        std::vector<std::vector<CurrencyItemVo>>& prices) {
    if (!prices_) {
        // Clearing the output keeps prices from an earlier query from being taken for this answer.
        prices.clear();
        return false;
    }
    return prices_->AllPricesFor(buildingType, prices);
}

}  // namespace sv
