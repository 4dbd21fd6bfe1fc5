/*
 * Runs the gun from two timestamps: when an enemy was last seen and when the sweep last turned
 * round. UpdateTick enters CombatLoop, which either acquires a target and turns gunRoot towards it
 * by a tween, or sweeps and fires once that tween has ended. Enemies found by the cast renew the
 * seen time and so keep the sweep alive. Shots leave as SpawnProjectile events, and a flash begun
 * by damage is ended by LateUpdateTick.
 */
#include "game/entities/units/MinigunUnit.h"

#include <algorithm>

#include "game/entities/animation/UnitAnimation.h"
#include "game/entities/units/SoldierCore.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

// --- binding ---

void MinigunUnit::SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) {
    CombatUnit::SetVo(vo);
    UpdateUnitWithLevel();
    if (unitAnimation) {
        unitAnimation->PlayIdle();
    }
    if (gunRoot) {
        gunRoot->gameObject()->SetActive(true);
    }
}

void MinigunUnit::OnUnitVoUpdated() {
    CombatUnit::OnUnitVoUpdated();
    UpdateUnitWithLevel();
}

// --- ticks ---

void MinigunUnit::UpdateTick() {
    if (!isDead() && aiFeatures.allowAutonomousCombat) {
        CombatLoop();
    }
}

void MinigunUnit::LateUpdateTick() {
    // Waits until the flash has run its time. OnUnitDied puts the default material back itself, so
    // a dead unit needs nothing here.
    if (isDead() || !_hasSetHitEffects || Time::time() - _lastHitTime <= kFlashSeconds) {
        return;
    }
    _hasSetHitEffects = false;
    // With isLeaderEffect set, the hit material is also the resting look, so the highlight stays
    // on after the flash.
    SetHighlight(MaterialOfLevel(unitVo()->isLeaderEffect ? hitMaterials : defaultMaterials));
}

// --- fighting ---

void MinigunUnit::CombatLoop() {
    // With an enemy last seen at 10.0, the gun still sweeps at 10.5 and may look for a new target
    // from just after 10.8.
    const float sinceSeen = Time::time() - _lastEnemySeenTime;
    if (sinceSeen > kGiveUpSeconds && ShouldFindNewTarget()) {
        Acquire();
        return;
    }
    const bool turnDone = !_initialRotateTween.IsActive();
    // A seen time of 0 means nobody has been seen yet. Without that test the gun would sweep
    // during the first 0.8 s of the clock. Firing also waits for the acquiring turn, which would
    // otherwise fight the sweep over gunRoot's rotation.
    if (sinceSeen < kGiveUpSeconds && turnDone && _lastEnemySeenTime != 0.0f) {
        SweepAndFire();
    }
}

void MinigunUnit::Acquire() {
    // Silenced before the search, so the sound does not run on when no target is found.
    SetFiringSound(false);
    BaseUnitMono* found = nullptr;
    if (!FindClosestTarget(found) || !gunRoot) {
        return;
    }
    const float now = Time::time();
    // Stamped before any hit, which gives the gun 0.8 s to find its mark: 0.5 s go on the turn and
    // about 0.3 s are left for sweeping.
    _lastEnemySeenTime = now;
    _aimRotationDir = 1;
    // The 0.5 s turn outlasts the 0.4 s reversal time, so the first ready shot after it flips the
    // direction to -1, back over the 15 degree lead. At 65 degrees per second that takes about
    // 0.23 s.
    _lastRotateTime = now;
    Vector3 toUnit = found->transform()->position() - gunRoot->position();
    // Flattened so the gun turns about the vertical only. A target straight above or below leaves
    // no direction to look in, hence the return.
    toUnit.y = 0.0f;
    if (toUnit.sqrMagnitude() == 0.0f) {
        return;
    }
    // A little to one side, so the first sweep crosses him.
    const Quaternion look = Quaternion::AngleAxis(kAcquireLeadDegrees, Vector3::up()) *
                            Quaternion::LookRotation(toUnit, Vector3::up());
    _initialRotateTween.Kill();
    _initialRotateTween =
        TransformTweens::RotateQuaternion(gunRoot.get(), look, kAcquireTurnSeconds).SetEase(Ease::Linear);
}

void MinigunUnit::SweepAndFire() {
    if (!gunRoot) {
        return;
    }
    // The sweep goes on even while the weapon cannot fire; only the cast, the reversal and the
    // shot wait for it.
    gunRoot->Rotate({0.0f, Time::deltaTime() * kSweepDegreesPerSecond * static_cast<float>(_aimRotationDir), 0.0f});
    BaseWeapon* weapon = equippedWeapon();
    if (weapon == nullptr || !weapon->canFire()) {
        return;
    }
    const int hitCount = Physics::SphereCastNonAlloc(gunRoot->position(), kCastRadius,
                                                     gunRoot->forward(), _raycastHitBuffer,
                                                     weapon->range(), enemyLayerMask);
    const float now = Time::time();
    // One leg of 0.4 s covers about 26 degrees. The check is reached only when the weapon is
    // ready, so a slow weapon makes the legs longer.
    if (now - _lastRotateTime > kSweepReverseSeconds) {
        _aimRotationDir = -_aimRotationDir;
        _lastRotateTime = now;
    }
    SetFiringSound(true);
    if (!FireAtHits(hitCount)) {
        FireTracer();
        weapon->DoFireEffect();
    }
}

bool MinigunUnit::FireAtHits(int hitCount) {
    BaseWeapon* weapon = equippedWeapon();
    int fired = 0;
    bool anyUnit = false;
    // The limit counts enemies, not hits: with a wall, an ally and four enemies in the buffer, the
    // first three enemies are engaged.
    for (int i = 0; i < hitCount && fired < kMaxUnitsPerShot; ++i) {
        const Collider* collider = _raycastHitBuffer[static_cast<std::size_t>(i)].collider;
        auto* unit = collider != nullptr ? collider->GetComponent<BaseUnitMono>() : nullptr;
        // Its own side is never a mark: the cast passes through it as through scenery.
        if (unit == nullptr || unit->unitVo() == nullptr || unit->unitVo()->team == unitVo()->team) {
            continue;
        }
        anyUnit = true;
        _lastEnemySeenTime = Time::time();
        weapon->DoFireEffect();
        FireAt(*unit);
        ++fired;
    }
    return anyUnit;
}

void MinigunUnit::FireAt(BaseUnitMono& unit) {
    const BaseWeapon* weapon = equippedWeapon();
    // With no listener there is nobody to build a shot for, and hasStats must hold before weaponVo
    // is read.
    if (unit.isDead() || SpawnProjectile.size() == 0 || !weapon->hasStats()) {
        return;
    }
    SpawnProjectile.Raise(MakeShot(*weapon, &unit, weapon->weaponVo->damage, true));
}

void MinigunUnit::FireTracer() {
    const BaseWeapon* weapon = equippedWeapon();
    if (SpawnProjectile.size() == 0 || !weapon->hasStats()) {
        return;
    }
    // A shot for show: no target, no damage and no chance to hit, aimed at a point 8 units ahead
    // of the gun.
    ProjectileSpawnArgsVo shot = MakeShot(*weapon, nullptr, 0, false);
    shot.targetAsVector = gunRoot->position() + gunRoot->forward() * kTracerDistance;
    shot.damageChance = 0.0f;
    SpawnProjectile.Raise(shot);
}

void MinigunUnit::SetFiringSound(bool playing) const {
    // Acts only on a change, so calling it with true on successive shots does not restart the
    // sound.
    if (!_audioSource || _audioSource->isPlaying() == playing) {
        return;
    }
    playing ? _audioSource->Play() : _audioSource->Stop();
}

// --- looks ---

std::shared_ptr<Material> MinigunUnit::MaterialOfLevel(
    const std::vector<std::shared_ptr<Material>>& set) const {
    if (set.empty()) {
        return nullptr;
    }
    const std::int32_t level = unitVo() != nullptr ? unitVo()->unitStatsVo.unitLevel : 0;
    // Levels beyond the set use its last material: with three materials, level 5 gives index 2 and
    // level -1 gives index 0.
    return set[static_cast<std::size_t>(std::clamp(level, 0, static_cast<std::int32_t>(set.size()) - 1))];
}

void MinigunUnit::SetHighlight(const std::shared_ptr<Material>& material) const {
    for (const Ref<Renderer>& renderer : highlightedRenderers) {
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void MinigunUnit::OnDamageTaken(int /*amount*/) {
    // A hit during a flash neither restarts nor lengthens it.
    if (!useHighlightEffectOnDamage || _hasSetHitEffects) {
        return;
    }
    _lastHitTime = Time::time();
    _hasSetHitEffects = true;
    SetHighlight(MaterialOfLevel(hitMaterials));
}

// --- life and death ---

void MinigunUnit::OnUnitDied() {
    _hasSetHitEffects = false;
    CombatUnit::OnUnitDied();
    SetFiringSound(false);
    if (unitAnimation) {
        unitAnimation->PlayDead();
    }
    PlayDieAnimation();
    if (gunRoot) {
        gunRoot->gameObject()->SetActive(false);
    }
    SetHighlight(MaterialOfLevel(defaultMaterials));
    // Player-controlled units and those marked as injured are not sunk.
    if (!unitVo()->unitStatsVo.isControlledByPlayer && !unitVo()->markedAsInjured) {
        SoldierCore::SinkIntoGround(transform());
    }
}

void MinigunUnit::OnGetFromPool() {
    CombatUnit::OnGetFromPool();
    SetCurrentTarget(nullptr);
    aiFeatures = AIFeaturesVo{};
    _lastEnemySeenTime = 0.0f;
    _hasSetHitEffects = false;
}

void MinigunUnit::OnReturnFromPool() {
    CombatUnit::OnReturnFromPool();
    // This tween turns gunRoot, not the unit's own transform, so the call below would not cover
    // it.
    _initialRotateTween.Kill();
    Tweens::Kill(transform());
    SetFiringSound(false);
    if (unitVo() != nullptr) {
        unitVo()->markedAsInjured = false;
    }
}

void MinigunUnit::AutoFindRenderers() {
    highlightedRenderers = SoldierCore::FindHighlightRenderers(*transform());
}

}  // namespace sv
