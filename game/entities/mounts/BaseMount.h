#pragma once

#include "game/data/enums/MountType.h"
#include "game/entities/units/BaseUnitMono.h"

namespace sv {

class PlayerSoldier;

// What the player's soldier can ride or man: horse, vehicles, mech, turret, plane. Each kind
// moves by the joystick's direction and takes a driver on and off.
class BaseMount : public BaseUnitMono {
public:
    ~BaseMount() override;

    // Each mount template carries its kind.
    MountType mountType = MountType::NONE;

    virtual void Move(const Vector3& direction) = 0;
    virtual bool hasDriver() const = 0;
    virtual void AttachDriver(PlayerSoldier& soldier) = 0;
    virtual void DetachCurrentDriver() = 0;
};

}  // namespace sv
