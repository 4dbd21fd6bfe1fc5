#pragma once

#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/vehicles/PlaneController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animator.h"

namespace sv {

class Transform;

// The bomber the player borrows: he climbs in (his object goes under the plane, his body onto
// the seat), it cannot be hurt, drops its bombs by itself on enemies under its aim point, and
// leaves a tumbling wreck when it goes down.
class PlaneMount : public BaseMount {
public:
    static constexpr float kIndicatorAbove = 8.0f;
    static constexpr float kIndicatorHeight = 0.1f;
    inline static const Vector3 kSeatOffset{0.05f, 0.05f, 0.05f};
    inline static const Vector3 kWreckSpin{720.0f, 0.0f, 0.0f};

    Ref<Transform> ridePoint;
    Ref<Transform> driverRootPos;
    Ref<GameObject> pfDestroyed;
    Ref<PlaneController> planeController;
    Ref<BaseWeapon> baseWeapon;
    int bombCount = 4;
    float speed = 20.0f;
    float detectRadius = 3.0f;
    Ref<PlayerSoldier> currentDriver;
    // The commands let the player fly it.
    bool allowControl = false;
    Ref<Transform> hitPointIndicator;

    bool hasDriver() const override { return static_cast<bool>(currentDriver); }
    void Move(const Vector3& direction) override;
    void AttachDriver(PlayerSoldier& soldier) override;
    void DetachCurrentDriver() override;
    void TakeDamage(int /*amount*/) override {}
    void OnReturnFromPool() override;

    void Update() override;
    void OnDisable() override;

protected:
    void OnUnitDied() override;

private:
    // The flying body, or the plane itself before it has one.
    Transform* FlyingBody() const;
    void PutDriverBack();
    void PlaceIndicator();
    void DropBombOnEnemies();

    Ref<Animator> _playerAnimator;
};

}  // namespace sv
