/*
 * Turns physics trigger callbacks into game-level notices. InteractionDetector passes
 * interactables on to its unit, while DetectorTrigger tracks the entities inside its trigger, fed
 * by events it listens to only while enabled.
 */
#include "game/entities/interaction/Detectors.h"

#include "game/entities/interaction/IInteractable.h"
#include "game/entities/interaction/TriggerUtil.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/physics/SphereCollider.h"

namespace sv {

void InteractionDetector::OnTriggerEnter(Collider& other) {
    auto* interactable = other.GetComponent<IInteractable>();
    if (interactable != nullptr && baseUnitMono) {
        baseUnitMono->InvokeInteractableEnter(*interactable);
    }
}

void InteractionDetector::OnTriggerExit(Collider& other) {
    auto* interactable = other.GetComponent<IInteractable>();
    if (interactable != nullptr && baseUnitMono) {
        baseUnitMono->InvokeInteractableExit(*interactable);
    }
}

void DetectorTrigger::SetRadius(float radius) {
    if (!triggerUtil) {
        return;
    }
    // A missing collider or one of another shape fails the cast and is left unchanged.
    if (auto* sphere = dynamic_cast<SphereCollider*>(triggerUtil->triggerCollider())) {
        sphere->SetRadius(radius);
    }
}

void DetectorTrigger::OnEnable() {
    // Exits that happened while nobody listened were missed, so tracking starts empty.
    vicinity_.Clear();
    if (triggerUtil) {
        enterToken_ = triggerUtil->OnTriggerEnterEvent.Add([this](Collider& c) { Enter(c); });
        exitToken_ = triggerUtil->OnTriggerExitEvent.Add([this](Collider& c) { Exit(c); });
    }
}

void DetectorTrigger::OnDisable() {
    // No exit will be reported from here on, so kept entries would go stale.
    vicinity_.Clear();
    if (triggerUtil) {
        triggerUtil->OnTriggerEnterEvent.Remove(enterToken_);
        triggerUtil->OnTriggerExitEvent.Remove(exitToken_);
    }
}

void DetectorTrigger::Enter(Collider& other) {
    if (auto* entity = other.GetComponent<BaseEntityMono>()) {
        // The entry refers to the entity and not to the collider, so Exit can build a matching Ref
        // to remove it.
        vicinity_.Add(Ref<BaseEntityMono>(entity));
    }
}

void DetectorTrigger::Exit(Collider& other) {
    if (auto* entity = other.GetComponent<BaseEntityMono>()) {
        vicinity_.Remove(Ref<BaseEntityMono>(entity));
    }
}

}  // namespace sv
