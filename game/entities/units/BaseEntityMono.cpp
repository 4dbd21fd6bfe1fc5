/*
 * Turns record changes and trigger contacts into events, and copies the local transform to and
 * from the bound record. Both transform methods first ask RecordOwnsThisObject, so a record linked
 * to another object is neither written nor applied. The trigger handlers look for an interactable
 * on the other collider and hand it to the Invoke methods, which drop disabled ones before raising
 * the event.
 */
#include "game/entities/units/BaseEntityMono.h"

#include <string>

#include "game/entities/interaction/IInteractable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/physics/Collider.h"

namespace sv {

void BaseEntityMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& /*vo*/) {
    OnBaseEntityVoSet.Raise();
}

void BaseEntityMono::OnUnitVoUpdated() { OnBaseEntityVoUpdated.Raise(); }

bool BaseEntityMono::RecordOwnsThisObject(bool logLinked, const char* missing) const {
    // A missing record counts as not owned, so callers may use the record without a null test once
    // this returns true.
    const std::shared_ptr<BaseGameEntityVo> vo = baseGameEntityVo();
    if (vo != nullptr && vo->gameObjectRef.get() == gameObject()) {
        return true;
    }
    // With logLinked, an unbound object named Tank logs "Entity Vo Does Not Reference To Tank , Vo
    // Ref null".
    std::string line = std::string(missing) + gameObject()->name();
    if (logLinked) {
        const GameObject* linked = vo != nullptr ? vo->gameObjectRef.get() : nullptr;
        line += " , Vo Ref " + (linked != nullptr ? linked->name() : std::string("null"));
    }
    Debug::LogError(line);
    return false;
}

void BaseEntityMono::CacheTransformToVo() {
    if (RecordOwnsThisObject(true, "Entity Vo Does Not Reference To ")) {
        baseGameEntityVo()->CacheLocalTransformToVo();
    }
}

void BaseEntityMono::ApplyCachedTransformFromVo() {
    if (RecordOwnsThisObject(false, "Entity Vo Does Not Reference To ")) {
        baseGameEntityVo()->ApplyCachedTransformFromVo();
    }
}

void BaseEntityMono::InvokeInteractableEnter(IInteractable& interactable) {
    if (!interactable.disableInteraction()) {
        OnInteractableEnter.Raise(interactable);
    }
}

void BaseEntityMono::InvokeInteractableExit(IInteractable& interactable) {
    if (!interactable.disableInteraction()) {
        OnInteractableExit.Raise(interactable);
    }
}

void BaseEntityMono::OnTriggerEnter(Collider& other) {
    // Mutes the trigger path only; direct calls to InvokeInteractableEnter still raise the event.
    if (disableAutomaticInteractionInvoker) {
        return;
    }
    if (auto* interactable = other.GetComponent<IInteractable>()) {
        InvokeInteractableEnter(*interactable);
    }
}

void BaseEntityMono::OnTriggerExit(Collider& other) {
    if (disableAutomaticInteractionInvoker) {
        return;
    }
    if (auto* interactable = other.GetComponent<IInteractable>()) {
        InvokeInteractableExit(*interactable);
    }
}

}  // namespace sv
