#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// What the player's soldier can ride or man: horse, vehicles, mech, turret, plane.
class BaseMount : public Behaviour {
public:
    ~BaseMount() override;
};

}  // namespace sv
