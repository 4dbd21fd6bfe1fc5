#pragma once

#include <vector>

#include "game/data/enums/BuildingType.h"
#include "game/data/vo/CurrencyItemVo.h"

namespace sv {

// Headquarters building prices: row n of a type prices level n.
class IHqPriceConfigModel {
public:
    virtual ~IHqPriceConfigModel() = default;

    // `prices` becomes the level prices of the type; true when it has at least one.
    virtual bool GetAllPriceFor(BuildingType buildingType,
                                std::vector<std::vector<CurrencyItemVo>>& prices) = 0;
};

}  // namespace sv
