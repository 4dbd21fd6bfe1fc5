#pragma once

#include <vector>

#include "game/entities/animation/FakeChild.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Ref.h"

namespace sv {

class Transform;

// A mount the soldier sits on without leaving his own place in the scene: two followers glue
// him to the mount and his body to its seat. Its weapons fire at whatever he targets.
class BasePlayerMount : public BaseMount {
public:
    inline static const Vector3 kRiderOffset{0.0f, 0.05f, 0.0f};

    Ref<Transform> ridePoint;
    std::vector<Ref<BaseWeapon>> mountWeapons;
    bool doCombat = true;
    bool hasAlreadyDetectATarget = false;
    Ref<PlayerSoldier> currentDriver;
    // Fires even while the driver may not attack.
    bool ignorePlayerCanAttack = false;

    bool hasDriver() const override { return static_cast<bool>(currentDriver); }
    void AttachDriver(PlayerSoldier& soldier) override;
    void DetachCurrentDriver() override;

    virtual void AimAt(const Vector3& point) = 0;
    virtual void NoTarget() = 0;
    virtual void NewTarget() = 0;
    virtual void OnFired() = 0;

    // The mount weapons at the driver's target.
    void Update() override;

protected:
    // Turns the whole mount toward `direction` (flattened), at most this fast.
    void TurnToward(const Vector3& direction, float degreesPerSecond);
    // The controller's ground velocity when it moves, else the way the mount faces.
    Vector3 HeadingOf(const Vector3& velocity) const;

private:
    void Fire(BaseWeapon& weapon, BaseUnitMono& target);

    Ref<FakeChild> bodyFollower_;
    Ref<FakeChild> seatFollower_;
};

}  // namespace sv
