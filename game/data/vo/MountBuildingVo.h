/*
 * Adds a mount to a headquarters building: what is offered and at what price per building level,
 * whether one is present, and a wallet for buying it. That wallet is separate from the inherited
 * currencyVo.
 */
#pragma once

#include <vector>

#include "game/data/enums/MountType.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class MountBuildingVo : public HqBuildingVo {
public:
    std::vector<MountType> mountListPerLevel;
    std::vector<std::int32_t> mountPricesPerLevel;
    bool isMountPresent = false;
    std::int32_t lastMountKilledCombatRound = 0;
    // The wallet that pays for the mount.
    CurrencyVo mountPurchaseCurrencyVo;
    // Run time only.
    bool isMountGrabbed = false;

    MountType GetClampedMountForCurrentBuildingLevel() const {
        return AtLevelClamped(mountListPerLevel);
    }
    // With prices 10, 20 and 30, building level 5 is clamped to the last entry and gives 30. An
    // empty table gives 0.
    std::int32_t GetClampedMountPriceForCurrentBuildingLevel() const {
        return AtLevelClamped(mountPricesPerLevel);
    }

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("mountListPerLevel", mountListPerLevel);
        v("mountPricesPerLevel", mountPricesPerLevel);
        v("isMountPresent", isMountPresent);
        v("lastMountKilledCombatRound", lastMountKilledCombatRound);
        v("mountPurchaseCurrencyVo", mountPurchaseCurrencyVo);
        v("isMountGrabbed", isMountGrabbed, runtimeOnly);
    }
};

SV_HQ_BUILDING_KIND(MountBuildingVo);

}  // namespace sv
