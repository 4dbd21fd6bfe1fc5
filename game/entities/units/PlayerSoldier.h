#pragma once

#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Ref.h"

namespace sv {

// The player's own soldier, as far as the tag magnet needs him: what he rides.
class PlayerSoldier : public BaseUnitMono {
public:
    // Set and cleared by the mounts.
    Ref<BaseMount> currentMount;
};

}  // namespace sv
