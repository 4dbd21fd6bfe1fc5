#pragma once

#include "platform/collections/InsertionOrderedSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseEntityMono;
class BaseUnitMono;
class Collider;
class TriggerUtil;

// On a child collider of a unit: the interactables it touches count as the unit's own.
class InteractionDetector : public Behaviour {
public:
    Ref<BaseUnitMono> baseUnitMono;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// The entities inside a sphere, in the order they came.
class DetectorTrigger : public Behaviour {
public:
    using Vicinity = InsertionOrderedSet<Ref<BaseEntityMono>, RefHash, RefIdentityEqual>;

    Ref<TriggerUtil> triggerUtil;

    const Vicinity& vicinity() const { return vicinity_; }
    void SetRadius(float radius);
    void ClearVicinity() { vicinity_.Clear(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(Collider& other);
    void Exit(Collider& other);

    Vicinity vicinity_;
    int enterToken_ = 0;
    int exitToken_ = 0;
};

}  // namespace sv
