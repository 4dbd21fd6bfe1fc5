/*
 * Keeps a set of the units inside the mine's trigger and, on late ticks, compares the nearest
 * one's distance with the trigger radius. Once a unit is nearer, Explode latches _hasExploded,
 * swaps the visual for the particles, damages the blast area and starts a routine that ends the
 * mine through its own TakeDamage. Binding a vo arms it again, and returning to the pool cancels
 * the pending routine.
 */
#include "game/entities/units/MineUnit.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace sv {

namespace {

// Searches the parents too, so a collider on a child object still leads to its unit.
BaseUnitMono* UnitOf(const Collider& collider) {
    return collider.GetComponentInParent<BaseUnitMono>();
}

}  // namespace

void MineUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    if (visualRoot) {
        visualRoot->SetActive(true);
    }
    _hasExploded = false;
    _objectPresentInField.Clear();
}

void MineUnit::OnTriggerEnter(Collider& other) {
    BaseUnitMono::OnTriggerEnter(other);
    if (BaseUnitMono* unit = UnitOf(other); unit != nullptr && unit != this) {
        _objectPresentInField.Add(Ref<BaseUnitMono>(unit));
    }
}

void MineUnit::OnTriggerExit(Collider& other) {
    BaseUnitMono::OnTriggerExit(other);
    if (BaseUnitMono* unit = UnitOf(other); unit != nullptr) {
        _objectPresentInField.Remove(Ref<BaseUnitMono>(unit));
    }
}

void MineUnit::DropAbsentUnits() {
    for (auto it = _objectPresentInField.begin(); it != _objectPresentInField.end();) {
        const bool present = *it && (*it)->gameObject()->activeInHierarchy();
        // Erase returns the next position, so the loop must not step again after a removal.
        it = present ? std::next(it) : _objectPresentInField.Erase(it);
    }
}

float MineUnit::GetClosestObjectDistance() {
    // Purged first, because the loop below dereferences the refs without testing them.
    DropAbsentUnits();
    float closest = std::numeric_limits<float>::max();
    const Vector3 here = transform()->position();
    for (const Ref<BaseUnitMono>& unit : _objectPresentInField) {
        closest = std::min(closest, Vector3::Distance(here, unit->transform()->position()));
    }
    return closest;
}

void MineUnit::LateUpdate() {
    if (_hasExploded || _objectPresentInField.empty()) {
        return;
    }
    if (GetClosestObjectDistance() < triggerExplosionRadius) {
        Explode();
    }
}

void MineUnit::Explode() {
    // Latched before anything else, so LateUpdate cannot start a second blast while the self-kill
    // waits.
    _hasExploded = true;
    if (visualRoot) {
        visualRoot->SetActive(false);
    }
    if (explosionParticle) {
        explosionParticle->Play();
    }
    DamageUnitsInBlast();
    _selfKill = StartRoutine(SelfKill());
}

void MineUnit::DamageUnitsInBlast() {
    // The magnitude of scale (1, 1, 1) is about 1.73, so a radius of 3 reaches about 5.2.
    const float radius = explosionRadius * transform()->localScale().magnitude();
    // A unit with several colliders is hit once.
    std::unordered_set<const BaseUnitMono*> hit;
    std::vector<Ref<BaseUnitMono>> victims;
    for (Collider* collider : Physics::OverlapSphere(transform()->position(), radius, damageLayer)) {
        BaseUnitMono* unit = UnitOf(*collider);
        if (unit != nullptr && unit != this && hit.insert(unit).second) {
            victims.emplace_back(unit);
        }
    }
    for (const Ref<BaseUnitMono>& unit : victims) {
        if (unit && unit->unitVo() != nullptr) {
            // Half of the maximum, not of what is left: a unit at 40 of 100 is dealt 50.
            unit->TakeDamage(unit->unitVo()->unitStatsVo.maxHealth / 2);
        }
    }
}

Routine MineUnit::SelfKill() {
    co_await WaitForSeconds(kSelfKillAfter);
    if (unitVo() != nullptr) {
        TakeDamage(unitVo()->unitStatsVo.maxHealth);
    }
}

void MineUnit::OnReturnFromPool() {
    // The self-kill belongs to this life of the mine.
    StopRoutine(_selfKill);
    _selfKill = RoutineHandle();
    _objectPresentInField.Clear();
    BaseUnitMono::OnReturnFromPool();
}

}  // namespace sv
