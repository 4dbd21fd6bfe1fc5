/*
 * Extends a plain building, without a wallet, by the state of a drop pod. The progress flags,
 * content visibility and countdown are stored, whereas the player's presence is marked run time
 * only and starts false in a new record.
 */
#pragma once

#include "game/data/vo/BuildingVo.h"

namespace sv {

class DropPodBuildingVo : public BuildingVo {
public:
    bool hasDropped = false;
    bool hasOpened = false;
    bool isContentVisible = false;
    // Seconds.
    float remainingTimeToDestroy = 0.0f;
    // Run time only.
    bool isPlayerPresent = false;

    template <class V>
    void Visit(V& v) {
        BuildingVo::Visit(v);
        v("hasDropped", hasDropped);
        v("hasOpened", hasOpened);
        v("isContentVisible", isContentVisible);
        v("remainingTimeToDestroy", remainingTimeToDestroy);
        v("isPlayerPresent", isPlayerPresent, runtimeOnly);
    }
};

SV_RECORD_KIND(DropPodBuildingVo, BuildingVo, BaseGameEntityVo);

}  // namespace sv
