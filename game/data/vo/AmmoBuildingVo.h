/*
 * Extends the HQ building record with currency and ammo counts. Visit passes the base fields first
 * and marks only the pending count as runtimeOnly.
 */
#pragma once

#include "game/data/vo/HqBuildingVo.h"

namespace sv {

class AmmoBuildingVo : public HqBuildingVo {
public:
    std::int32_t buildingCurrency = 0;
    std::int32_t buildingAmmoCount = 0;
    // Run time only.
    std::int32_t pendingCount = 0;

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("buildingCurrency", buildingCurrency);
        v("buildingAmmoCount", buildingAmmoCount);
        v("pendingCount", pendingCount, runtimeOnly);
    }
};

SV_HQ_BUILDING_KIND(AmmoBuildingVo);

}  // namespace sv
