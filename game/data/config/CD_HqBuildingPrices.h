#pragma once

#include <vector>

#include "game/data/enums/BuildingType.h"
#include "game/data/vo/CurrencyItemVo.h"
#include "platform/engine/Object.h"

namespace sv {

// The price of one building level; the n-th row of a type prices level n.
struct BtCiPair {
    BuildingType Key = BuildingType::NONE;
    std::vector<CurrencyItemVo> Value;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

class CD_HqBuildingPrices : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_HqBuildingPrices";

    std::vector<BtCiPair> hqBuildingPricesList;

    // `prices` becomes the rows of the type, in authoring order (a building's level prices);
    // true when there is at least one.
    bool AllPricesFor(BuildingType type, std::vector<std::vector<CurrencyItemVo>>& prices) const;

    template <class V>
    void Visit(V& v) {
        v("hqBuildingPricesList", hqBuildingPricesList);
    }
};

}  // namespace sv
