#pragma once

#include "game/entities/buildings/BaseHqBuildingMono.h"

namespace sv {

// The exchange area: a yellow tag paid in flies to `yellowPoint`, the grey tag it buys comes
// out at `greyPoint`.
class ExchangedHqBuildingMono : public HqBuildingKind<HqBuildingVo> {
public:
    Ref<Transform> greyPoint;
    Ref<Transform> yellowPoint;
};

}  // namespace sv
