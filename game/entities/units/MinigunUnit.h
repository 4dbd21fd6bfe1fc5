#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/entities/units/CombatUnit.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class AudioSource;
class Material;
class Renderer;
class UnitAnimation;

// The enemy gun nest: turns its gun onto the closest enemy, then sweeps it to and fro across
// him and hits up to three units of the other side per shot with a sphere cast; it gives up
// 0.8 s after its last hit. Flashes when hit and sinks into the ground when killed.
class MinigunUnit : public CombatUnit {
public:
    static constexpr float kGiveUpSeconds = 0.8f;
    static constexpr float kAcquireTurnSeconds = 0.5f;
    static constexpr float kAcquireLeadDegrees = 15.0f;
    static constexpr float kSweepDegreesPerSecond = 65.0f;
    static constexpr float kSweepReverseSeconds = 0.4f;
    static constexpr float kCastRadius = 0.5f;
    static constexpr float kTracerDistance = 8.0f;
    static constexpr int kMaxUnitsPerShot = 3;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr std::size_t kHitBufferSize = 16;

    MinigunUnit() = default;
    // A clone starts idle: no enemy seen, no sweep, no flash.
    MinigunUnit(const MinigunUnit& other)
        : CombatUnit(other), highlightedRenderers(other.highlightedRenderers),
          defaultMaterials(other.defaultMaterials), hitMaterials(other.hitMaterials),
          unitAnimation(other.unitAnimation),
          useHighlightEffectOnDamage(other.useHighlightEffectOnDamage), gunRoot(other.gunRoot),
          _audioSource(other._audioSource), enemyLayerMask(other.enemyLayerMask) {}

    std::vector<Ref<Renderer>> highlightedRenderers;
    std::vector<std::shared_ptr<Material>> defaultMaterials;
    std::vector<std::shared_ptr<Material>> hitMaterials;
    Ref<UnitAnimation> unitAnimation;
    bool useHighlightEffectOnDamage = true;
    Ref<Transform> gunRoot;
    Ref<AudioSource> _audioSource;
    int enemyLayerMask = 0;

    bool canInteract() const override { return false; }
    bool isFlashing() const { return _hasSetHitEffects; }
    int sweepDirection() const { return _aimRotationDir; }

    void SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void UpdateTick() override;
    void LateUpdateTick() override;

    void OnGetFromPool() override;
    void OnReturnFromPool() override;

    void PlayShootAnimation() {}
    void PlayInjuredAnimation() {}
    void PlayIdleAnimation() {}
    // Authoring aid: the renderers under the first child that are not particles.
    void AutoFindRenderers();

protected:
    virtual void UpdateUnitWithLevel() {}
    virtual void PlayDieAnimation() {}

    void OnDamageTaken(int amount) override;
    void OnUnitDied() override;

private:
    void CombatLoop();
    void Acquire();
    void SweepAndFire();
    // Fires at the other side's units the cast found, nearest first; false when it found none.
    bool FireAtHits(int hitCount);
    void FireAt(BaseUnitMono& unit);
    void FireTracer();
    void SetFiringSound(bool playing) const;
    std::shared_ptr<Material> MaterialOfLevel(const std::vector<std::shared_ptr<Material>>& set) const;
    void SetHighlight(const std::shared_ptr<Material>& material) const;

    std::array<RaycastHit, kHitBufferSize> _raycastHitBuffer{};
    float _lastHitTime = 0.0f;
    bool _hasSetHitEffects = false;
    float _lastEnemySeenTime = 0.0f;
    int _aimRotationDir = 1;
    float _lastRotateTime = 0.0f;
    Tween _initialRotateTween;
};

}  // namespace sv
