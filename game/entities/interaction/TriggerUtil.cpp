/*
 * Turns an object's collider into a filtered trigger: enter and exit pass the same tag check, then
 * raise the authored event before the code event.
 */
#include "game/entities/interaction/TriggerUtil.h"

#include <algorithm>

#include "platform/engine/physics/Collider.h"

namespace sv {

void TriggerUtil::Awake() {
    collider_ = GetComponent<Collider>();
    if (collider_) {
        collider_->SetIsTrigger(true);
    }
    gameObject()->SetTag(kDetectorTag);
}

Collider* TriggerUtil::triggerCollider() const {
    // Awake fills the cached reference; without it the collider is looked up on each call.
    return collider_ ? collider_.get() : GetComponent<Collider>();
}

bool TriggerUtil::Accepts(const Collider& other) const {
    // Tested before the filters, so even a filter naming the detector tag admits no detector.
    if (other.CompareTag(kDetectorTag)) {
        return false;
    }
    return tagFilters.empty() ||
           std::any_of(tagFilters.begin(), tagFilters.end(),
                       [&other](const std::string& tag) { return other.CompareTag(tag); });
}

void TriggerUtil::OnTriggerEnter(Collider& other) {
    if (!Accepts(other)) {
        return;
    }
    onTriggerEnterUnityEvent.Invoke();
    OnTriggerEnterEvent.Raise(other);
    // Comes last, so both events are raised before the object goes off.
    if (disableOnFirstEnter) {
        gameObject()->SetActive(false);
    }
}

void TriggerUtil::OnTriggerExit(Collider& other) {
    if (!Accepts(other)) {
        return;
    }
    onTriggerExitUnityEvent.Invoke();
    OnTriggerExitEvent.Raise(other);
}

}  // namespace sv
