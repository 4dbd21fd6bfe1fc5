#pragma once

#include "game/data/enums/MountType.h"
#include "platform/engine/Behaviour.h"

namespace sv {

// What the player's soldier can ride or man: horse, vehicles, mech, turret, plane.
class BaseMount : public Behaviour {
public:
    ~BaseMount() override;

    // Each mount template carries its kind.
    MountType mountType = MountType::NONE;
};

}  // namespace sv
