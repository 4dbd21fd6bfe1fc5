#pragma once

#include <array>

#include "game/entities/mounts/BasePlayerMount.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/RaycastHit.h"

namespace sv {

// A minigun turret: it turns where the stick points and, while the stick is held, sprays up
// to three enemies a frame down its barrel, without a fire delay, until its belt is spent and
// it blows itself up.
class MinigunMount : public BasePlayerMount {
public:
    static constexpr float kTurnDegreesPerSecond = 360.0f;
    static constexpr float kCastRadius = 0.5f;
    static constexpr float kEmptyShotDistance = 6.0f;
    static constexpr int kTargetsPerFrame = 3;
    static constexpr std::size_t kHitBufferSize = 32;

    MinigunMount() = default;
    // A copy starts with no order and a full belt.
    MinigunMount(const MinigunMount& other)
        : BasePlayerMount(other),
          weaponMuzzle(other.weaponMuzzle),
          maxAmmoCount(other.maxAmmoCount),
          enemyLayerMask(other.enemyLayerMask) {}

    Ref<Transform> weaponMuzzle;
    int maxAmmoCount = 1000;
    int shotAmmoCount = 0;
    LayerMask enemyLayerMask;

    void Move(const Vector3& direction) override;
    void AimAt(const Vector3& /*point*/) override {}
    void NoTarget() override {}
    void NewTarget() override {}
    void OnFired() override {}

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    // Its own firing; the driver's target plays no part.
    void Update() override;
    void LateUpdate() override { _hasGivenMoveOrder = false; }

private:
    void DestroySelf();
    void Spray(BaseWeapon& weapon);
    void ShootAt(BaseWeapon& weapon, BaseUnitMono* unit, const Vector3& point);
    bool IsFriend(const BaseUnitMono& unit) const;

    std::array<RaycastHit, kHitBufferSize> _raycastHitBuffer{};
    bool _hasGivenMoveOrder = false;
};

}  // namespace sv
