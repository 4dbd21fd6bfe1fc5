/*
 * Sets the time before which ShowInterstitialCommand's gate refuses a quick break.
 */
#include "game/services/ads/TempHqZoneUpgradedCommand.h"

#include "platform/engine/Time.h"

namespace sv {

void TempHqZoneUpgradedCommand::Execute() {
    if (hqBuildingVo.get() && hqBuildingVo->buildingType == BuildingType::RANK_AREA) {
        // An upgrade at 10 seconds stores 14; a later one moves the end further.
        tempDisableAdsTime = Time::time() + kBlockSeconds;
    }
}

}  // namespace sv
