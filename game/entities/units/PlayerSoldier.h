#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/meta/ActiveStatBoosts.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/FootSolider.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sv {

class Animator;
class IKControl;
class IPlayerPrefs;
class MeshRenderer;
class ParticleSystem;

// The player's avatar: a foot soldier the joystick moves, who aims and fires by himself at the
// nearest enemy every frame, rides mounts, carries the leader aura, wears the equipment boosts
// and reports his death one frame late and never while the game is paused.
class PlayerSoldier : public FootSolider {
public:
    static constexpr const char* kIsAiming = "IsAiming";
    static constexpr const char* kIsWalking = "IsWalking";
    static constexpr const char* kHorseMount = "HorseMount";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kDie = "Die";
    static constexpr const char* kShoot = "Shoot";
    static constexpr const char* kVelocityX = "VelocityX";
    static constexpr const char* kVelocityY = "VelocityY";
    static constexpr const char* kFallBack = "FallBack";
    static constexpr const char* kDisc = "Disc";
    static constexpr float kFaceMovementAbove = 0.1f;
    static constexpr float kLocalMovementRate = 7.5f;
    static constexpr float kRideColliderWidening = 1.0f;
    static constexpr float kFocusSettleSeconds = 1.0f;

    PlayerSoldier() = default;
    // A clone has no death report pending and rides nothing.
    PlayerSoldier(const PlayerSoldier& other);

    Ref<Animator> animator;
    Ref<IKControl> ikControl;
    std::vector<Ref<GameObject>> visualRoots;
    Ref<ParticleSystem> resurrectParticle;
    Ref<ParticleSystem> rankUpgradeParticle;
    std::vector<Ref<MeshRenderer>> playerCurrencyVisuals;
    bool forceDisableInteraction = false;
    Ref<BaseMount> currentMount;
    std::vector<float> playerBoostRadius;
    float playerBonusHitChancePercentageMultiplier = 0.0f;
    // The device flags the boss level is read from; set by whoever spawns the soldier.
    const IPlayerPrefs* playerPrefs = nullptr;

    bool canInteract() const override;
    bool disablePushBack() const override { return static_cast<bool>(currentMount); }
    bool isRiding() const { return static_cast<bool>(currentMount); }
    bool isDeathReportPending() const { return _delayedOnDeadCallRoutine.IsRunning(); }

    // The equipment totals; the aura follows them.
    void SetCurrentBoosts(const ActiveStatBoosts& totals);
    void SetLeaderEffect();
    float CurrentBoostRadius() const;
    void PlayRankUpgradeParticle();
    void OnMountAttached();
    void OnMountDetached();

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void UpdateTick() override;
    void TakeDamage(int amount) override;
    void Revive() override;
    bool FindClosestTarget(BaseUnitMono*& closest) override;
    bool ShouldFindNewTarget() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;

    void Start() override;
    void OnApplicationFocus(bool focused) override;

protected:
    void UpdateUnitWithLevel() override;
    void PlayDieAnimation() override;
    void AnimatorParametersLoop() override;
    void OnPushBack(bool pushBackStatus) override;

private:
    Routine ReportDeathWhenRunning();
    Routine SettleAfterFocus();
    void SetIk(bool on);
    void SetTrigger(const char* name);
    void SetAuraActive(bool active);
    void SetDiscShown(bool shown);
    void SetColliderRadius(float radius);
    void SetHeight(float y);

    Vector3 _currentLocalMovement;
    std::optional<ActiveStatBoosts> activeStatBoosts_;
    std::array<bool, 2> _orjCurrencyRendererStatus{};
    bool _lastAttachMountIsPlane = false;
    float _defaultPlayerCapsuleColliderRadius = 0.0f;
    RoutineHandle _delayedOnDeadCallRoutine;
};

}  // namespace sv
