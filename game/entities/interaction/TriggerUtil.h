#pragma once

#include <string>
#include <vector>

#include "platform/engine/AuthoredEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"

namespace sv {

class Collider;

// Makes its object's collider a trigger that reports the colliders it accepts. Its object is
// tagged "Detector", and detectors never report each other.
class TriggerUtil : public Behaviour {
public:
    static constexpr const char* kDetectorTag = "Detector";

    TriggerUtil() = default;
    TriggerUtil(const TriggerUtil& other)
        : Behaviour(other),
          onTriggerEnterUnityEvent(other.onTriggerEnterUnityEvent),
          onTriggerExitUnityEvent(other.onTriggerExitUnityEvent),
          tagFilters(other.tagFilters),
          disableOnFirstEnter(other.disableOnFirstEnter) {}

    AuthoredEvent onTriggerEnterUnityEvent;
    AuthoredEvent onTriggerExitUnityEvent;
    // Empty: every tag passes.
    std::vector<std::string> tagFilters;
    // Reports one enter, then switches its object off.
    bool disableOnFirstEnter = false;
    EngineEvent<Collider&> OnTriggerEnterEvent{"OnTriggerEnterEvent"};
    EngineEvent<Collider&> OnTriggerExitEvent{"OnTriggerExitEvent"};

    // The object's collider, also before the object first wakes (a trigger sized while its
    // object is still switched off keeps that size).
    Collider* triggerCollider() const;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Accepts(const Collider& other) const;

    Ref<Collider> collider_;
};

}  // namespace sv
