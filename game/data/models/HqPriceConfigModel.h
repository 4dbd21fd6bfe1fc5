/*
 * Declares the lookup of building prices, backed by one asset handle filled in PostConstruct.
 */
#pragma once

#include "game/data/config/CD_HqBuildingPrices.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The building prices of "Data/Config/CD_HqBuildingPrices".
class HqPriceConfigModel : public IHqPriceConfigModel, public Injectable {
public:
    // False with an emptied list when the asset did not load; otherwise the asset decides both.
    bool GetAllPriceFor(BuildingType buildingType,
                        std::vector<std::vector<CurrencyItemVo>>& prices) override;

protected:
    void PostConstruct() override;

private:
    Ref<CD_HqBuildingPrices> prices_;
};

}  // namespace sv
