#pragma once

#include <memory>
#include <vector>

#include "game/entities/units/CombatUnit.h"
#include "platform/engine/Ref.h"

namespace sv {

class FootSoldierMeshMap;
class Material;
class MeshFilter;
class Renderer;
class UnitAnimation;
class UnitController;

// What every soldier on foot does: walks to the waypoints commands give it, fights on its own
// once allowed (turn, aim, fire, close in), flashes when hit, shows the leader look, sinks into
// the ground when killed unless wounded, and can be revived. Driven by the unit manager's ticks.
// The infantry (FootSolider) and the boss share it; the hooks below are where they differ.
class SoldierCore : public CombatUnit {
public:
    static constexpr float kArrivedWithin = 0.1f;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kAimedWithinDegrees = 5.0f;
    static constexpr float kTurnDegreesPerSecond = 180.0f;
    static constexpr float kFaceMovementRate = 5.5f;
    static constexpr float kStandingStep = 0.05f;
    static constexpr float kLeftoverStep = 0.1f;
    static constexpr float kStopTweenSeconds = 0.1f;
    static constexpr float kSinkDepth = 4.0f;
    static constexpr float kSinkSeconds = 5.0f;
    static constexpr float kDropSeconds = 2.0f;
    static constexpr float kSinkDelay = 2.0f;
    static constexpr float kSinkDelayAfterDrop = 3.0f;

    SoldierCore() = default;
    SoldierCore(const SoldierCore& other) = default;

    std::vector<int> unitMeshMapPerLevel;
    Ref<FootSoldierMeshMap> footSoldierMeshMap;
    Ref<UnitAnimation> unitAnimation;
    Ref<GameObject> buffEffect;
    Ref<UnitController> unitController;
    bool lookAtMovementDir = true;
    std::vector<float> speedPerLevel;
    std::vector<Ref<Renderer>> highlightedRenderers;
    std::vector<Ref<MeshFilter>> boneMeshes;
    std::vector<std::shared_ptr<Material>> defaultMaterials;
    std::vector<std::shared_ptr<Material>> hitMaterials;
    Ref<Transform> aimAt;
    bool useHighlightEffectOnDamage = true;
    Ref<Transform> injuredIcon;
    bool applyAnimationOverriderForWeapon = true;

    // --- derived ---
    float speed() const;
    bool isArrivedToDestination() const;
    bool canInteract() const override;
    bool isAimed() const;
    bool isPriorityWaypoint() const { return _isLastWayPointProiority; }
    bool isFlashing() const { return _hasSetHitEffects; }
    float lastAimRotationTime() const { return lastAimRotationTime_; }

    // --- commands' calls ---
    void SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void MoveTo(const Vector3& point, const Vector3& lookAtUponFinish, bool isPriority);
    void MoveTo(const Vector3& point) { MoveTo(point, Vector3::zero(), false); }
    void Move(const Vector3& direction);
    void StopMoveTo(bool teleport);
    virtual void Revive();

    void UpdateTick() override;
    void LateUpdateTick() override;

    void OnGetFromPool() override;
    void OnReturnFromPool() override;

    // The renderers under the first child (the model) that are not particles.
    static std::vector<Ref<Renderer>> FindHighlightRenderers(const Transform& root);
    // The dead sink: from up high a drop to the ground first, then 4 units down over 5 s.
    static void SinkIntoGround(Transform* transform);

    // Shows the wounded icon while the soldier lies dead and marked for the medic tent.
    void UpdateInjuredVisuals();
    void PlayShootAnimation();
    void PlayInjuredAnimation();
    void PlayIdleAnimation();
    // Authoring aids.
    void AutoFindRenderers();
    void AutoFindBoneMesh();

protected:
    virtual void UpdateUnitWithLevel();
    virtual void MovementLoop();
    virtual void PlayDieAnimation();
    virtual void AnimatorParametersLoop();

    void CombatLoop();
    void FireProjectileToCurrentTarget();
    void UpdateBuff();
    void OverrideWeaponAnimation();
    void SetUnitMeshes();
    void ResetSelf();
    // The target and what the soldier turns toward, together.
    void SetTarget(BaseUnitMono* target);
    float height() const { return transform()->position().y; }
    // Turns toward the flattened step just taken when asked to face the way it walks.
    void FaceMovement();

    void OnDamageTaken(int amount) override;
    void OnUnitDied() override;
    void OnPushBack(bool pushBackStatus) override;
    void OnCachedTransformApplied() override;

    // --- hooks: the infantry's behaviour unless a kind says otherwise ---
    // Whether a push-back stun stops a walk already given.
    virtual bool stunBlocksMove() const { return true; }
    // Whether the leader look returns after a flash while stunned.
    virtual bool leaderLookWhileStunned() const { return false; }
    // Whether a reset from the pool clears the damage boost.
    virtual bool resetClearsBoostedDamage() const { return true; }
    // What one shot of the main weapon deals.
    virtual int ShotDamage(const WeaponVo& stats) const;
    // Runs each combat tick with a live target before range is judged; true ends the tick.
    virtual bool EngageLiveTarget() { return false; }
    // Runs each combat tick while the target is in the main weapon's range, before it aims.
    virtual void OnTargetInFireRange() {}

    std::shared_ptr<Material> DefaultMaterial() const;
    std::shared_ptr<Material> HitMaterial() const;
    // Every highlighted renderer (only those showing, with `activeOnly`) gets `material`.
    void SetHighlight(const std::shared_ptr<Material>& material, bool activeOnly) const;
    void ClearLeaderLook();
    void SetBuffShown(bool shown);

    bool _hasGivenMoveOrder = false;
    float lastAimRotationTime_ = 0.0f;

private:
    void Sink();
    void TryFireAt(const BaseUnitMono& target);

    float _lastHitTime = 0.0f;
    bool _hasSetHitEffects = false;
    bool _isLastWayPointProiority = false;
};

}  // namespace sv
