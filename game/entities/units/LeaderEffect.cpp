/*
 * Marks units of team 0 as their colliders enter a trigger and takes the marks back when they
 * leave, return to their pool, or the aura is disabled or destroyed. Each entry in _units pairs a
 * unit with the token of its pool subscription, so that releasing a mark also ends that
 * subscription. Marking and releasing both finish with OnUnitVoUpdated, after the flag, multiplier
 * and boosts have changed.
 */
#include "game/entities/units/LeaderEffect.h"

#include <algorithm>

#include "game/entities/interaction/TriggerUtil.h"
#include "game/entities/units/CombatUnit.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/SphereCollider.h"

namespace sv {

void LeaderEffect::Awake() {
    if (triggerUtil) {
        enterToken_ = triggerUtil->OnTriggerEnterEvent.Add([this](Collider& c) { Enter(c); });
        exitToken_ = triggerUtil->OnTriggerExitEvent.Add([this](Collider& c) { Exit(c); });
    }
}

void LeaderEffect::OnDestroy() {
    // The pool callbacks capture this, so they have to be removed from the units before the aura
    // is gone.
    ReleaseAll();
    if (triggerUtil) {
        triggerUtil->OnTriggerEnterEvent.Remove(enterToken_);
        triggerUtil->OnTriggerExitEvent.Remove(exitToken_);
    }
}

void LeaderEffect::SetRadius(float radius) {
    if (mainParticle) {
        // A radius of 5 gives a particle size of 11. The trigger below follows only if its
        // collider is a sphere.
        mainParticle->main.startSize = radius * kParticleSizePerRadius;
    }
    if (triggerUtil) {
        if (auto* sphere = dynamic_cast<SphereCollider*>(triggerUtil->triggerCollider())) {
            sphere->SetRadius(radius);
        }
    }
}

std::vector<BaseUnitMono*> LeaderEffect::units() const {
    std::vector<BaseUnitMono*> listed;
    listed.reserve(_units.size());
    for (const Mark& mark : _units) {
        // The entry is null for a unit destroyed while marked.
        listed.push_back(mark.unit.get());
    }
    return listed;
}

BaseUnitMono* LeaderEffect::FriendlySoldierOf(Collider& other) {
    auto* unit = other.GetComponent<BaseUnitMono>();
    if (unit == nullptr || unit->unitVo() == nullptr) {
        return nullptr;
    }
    const UnitVo& vo = *unit->unitVo();
    // The player's side, but not the player himself.
    return vo.team == 0 && !vo.unitStatsVo.isControlledByPlayer ? unit : nullptr;
}

void LeaderEffect::Enter(Collider& other) {
    if (BaseUnitMono* unit = FriendlySoldierOf(other)) {
        MarkUnit(*unit);
    }
}

void LeaderEffect::Exit(Collider& other) {
    if (BaseUnitMono* unit = FriendlySoldierOf(other)) {
        ReleaseFirstMark(*unit);
    }
}

// Nothing checks for an earlier mark, so a second entry adds the boosts again and gets its own
// listing.
void LeaderEffect::MarkUnit(BaseUnitMono& unit) {
    unit.unitVo()->isLeaderEffect = true;
    unit.hitChanceMultiplier = _multiplier;
    if (auto* combat = dynamic_cast<CombatUnit*>(&unit); combat != nullptr && boosts) {
        combat->AddBoosts(*boosts);
    }
    unit.OnUnitVoUpdated();
    // A unit pooled while marked is released on its way back, not left boosted.
    Ref<BaseUnitMono> handle(&unit);
    const int token = unit.OnReturnToPoolEvent.Add([this, handle] {
        if (handle) {
            ReleaseFirstMark(*handle);
        }
    });
    _units.push_back({handle, token});
}

void LeaderEffect::ReleaseUnit(BaseUnitMono& unit) {
    if (unit.unitVo() != nullptr) {
        unit.unitVo()->isLeaderEffect = false;
    }
    // The multiplier goes to zero, not back to a value held before the mark.
    unit.hitChanceMultiplier = 0.0f;
    if (auto* combat = dynamic_cast<CombatUnit*>(&unit); combat != nullptr && boosts) {
        combat->RemoveBoosts(*boosts);
    }
    unit.OnUnitVoUpdated();
}

void LeaderEffect::ReleaseFirstMark(const BaseUnitMono& unit) {
    const auto mark = std::find_if(_units.begin(), _units.end(),
                                   [&](const Mark& m) { return m.unit.get() == &unit; });
    if (mark == _units.end()) {
        return;
    }
    // Copied because erasing invalidates the iterator. The entry leaves the list before the unit
    // is touched, so a nested release can't find the same mark again.
    const Mark released = *mark;
    _units.erase(mark);
    released.unit->OnReturnToPoolEvent.Remove(released.returnToken);
    ReleaseUnit(*released.unit);
}

void LeaderEffect::ReleaseAll() {
    // Released in the order they were marked; a unit destroyed meanwhile is skipped.
    std::vector<Mark> marks;
    // Emptying the member first means a release set off inside the loop finds no mark and can't
    // change the list being walked.
    marks.swap(_units);
    for (const Mark& mark : marks) {
        if (BaseUnitMono* unit = mark.unit.get()) {
            unit->OnReturnToPoolEvent.Remove(mark.returnToken);
            ReleaseUnit(*unit);
        }
    }
}

void LeaderEffect::OnDisable() {
    ReleaseAll();
}

}  // namespace sv
