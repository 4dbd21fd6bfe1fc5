#pragma once

#include <limits>

#include "game/entities/units/BaseUnitMono.h"
#include "platform/collections/InsertionOrderedSet.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sv {

class ParticleSystem;

// A land mine: blows up once a unit inside its trigger comes nearer than its trigger radius,
// takes half the health of every unit (either side) within its blast, and goes 4 s later.
class MineUnit : public BaseUnitMono {
public:
    static constexpr float kSelfKillAfter = 4.0f;

    MineUnit() = default;
    // A clone starts armed with nobody inside.
    MineUnit(const MineUnit& other)
        : BaseUnitMono(other), visualRoot(other.visualRoot),
          explosionParticle(other.explosionParticle),
          triggerExplosionRadius(other.triggerExplosionRadius),
          explosionRadius(other.explosionRadius), damageLayer(other.damageLayer) {}

    Ref<GameObject> visualRoot;
    Ref<ParticleSystem> explosionParticle;
    float triggerExplosionRadius = 1.5f;
    float explosionRadius = 3.0f;
    int damageLayer = 0;

    bool hasExploded() const { return _hasExploded; }
    std::size_t presentCount() const { return _objectPresentInField.size(); }
    // The nearest unit inside the trigger; the largest float when nobody is.
    float GetClosestObjectDistance();
    void Explode();

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void LateUpdate() override;
    void OnReturnFromPool() override;

private:
    using Presence = InsertionOrderedSet<Ref<BaseUnitMono>, RefHash, RefIdentityEqual>;

    // Units gone back to their pool (or destroyed) leave no trigger exit behind.
    void DropAbsentUnits();
    void DamageUnitsInBlast();
    Routine SelfKill();

    Presence _objectPresentInField;
    bool _hasExploded = false;
    RoutineHandle _selfKill;
};

}  // namespace sv
