#pragma once

#include <memory>
#include <string>

#include "framework/pool/IPoolable.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/WeaponVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Material;
class ParticleSystem;
struct AnimationClip;
struct RuntimeAnimatorController;

// A pooled weapon in a unit's hand or on a vehicle: the shared statistics of its type, its
// muzzle, its fire delay and the flash it shows. Shots are raised by the holder.
class BaseWeapon : public Behaviour, public IPoolable {
public:
    // The shortest delay between two shots, whatever a boost did to the shared record.
    static constexpr float kMinFireDelay = 0.05f;

    Ref<Transform> muzzle;
    WeaponType weaponType = WeaponType::NONE;
    // The configuration's own record for the type, shared by every weapon of that type.
    std::shared_ptr<WeaponVo> weaponVo;
    std::shared_ptr<Material> weaponSpriteMaterial;
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    std::shared_ptr<AnimationClip> weaponAimClipOverride;
    std::shared_ptr<AnimationClip> weaponFireClipOverride;
    std::shared_ptr<AnimationClip> weaponIdleClipOverride;
    std::shared_ptr<AnimationClip> weaponAimMoveClipOverride;
    float randRangeOffset = 0.0f;

    // The statistics and the range offset are bound as the object comes to life.
    void Awake() override;

    bool hasStats() const { return weaponVo != nullptr; }
    // 0 without statistics: nothing is in range of a weapon that cannot fire.
    float range() const;
    // Strictly more than one delay since the last shot; never without statistics.
    bool canFire() const;
    float lastFireTime() const { return _lastFireTime; }

    // Stamps the shot's time (what canFire measures), then shows the kind's flash. Holders
    // call it once per shot, just before raising it.
    virtual void DoFireEffect();

    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
    const std::string& PoolKey() const override { return poolKey_; }
    void SetPoolKey(std::string key) override { poolKey_ = std::move(key); }

protected:
    static void Play(const Ref<ParticleSystem>& particle);

private:
    float _lastFireTime = 0.0f;
    std::string poolKey_;
};

}  // namespace sv
