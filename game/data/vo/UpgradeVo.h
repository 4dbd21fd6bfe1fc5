/*
 * Models the upgrade configuration as a tree: the root lists the entries, and each entry joins an
 * upgrade type with a building increment, prices and a picture. Each level has its own Visit, so a
 * visitor can descend from the root through the nested records.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/enums/BuildingType.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/enums/UpgradeType.h"

namespace sv {

struct BuildingUpgradeConfig {
    BuildingType buildingType = BuildingType::NONE;
    std::int32_t incrementAmount = 0;
    template <class V>
    void Visit(V& v) {
        v("buildingType", buildingType);
        v("incrementAmount", incrementAmount);
    }
};

struct PriceConfig {
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    std::int32_t amount = 0;
    template <class V>
    void Visit(V& v) {
        v("currencyType", currencyType);
        v("amount", amount);
    }
};

struct UpgradeConfigData {
    UpgradeType upgradeType = UpgradeType::NONE;
    // Part of every entry; its buildingType stays NONE until it is set.
    BuildingUpgradeConfig buildingUpgradeConfig;
    // A list, so one upgrade can cost several currencies at once.
    std::vector<PriceConfig> priceConfig;
    // Resource path of the picture.
    std::string upgradeImage;
    template <class V>
    void Visit(V& v) {
        v("upgradeType", upgradeType);
        v("buildingUpgradeConfig", buildingUpgradeConfig);
        v("priceConfig", priceConfig);
        v("upgradeImage", upgradeImage);
    }
};

// The upgrade configuration.
struct UpgradeVo {
    std::vector<UpgradeConfigData> upgradeData;
    template <class V>
    void Visit(V& v) {
        v("upgradeData", upgradeData);
    }
};

}  // namespace sv
