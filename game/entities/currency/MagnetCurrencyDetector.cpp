/*
 * Passes dog tags that enter or leave a trigger sphere on to the soldier, as contacts of his own.
 * ExtendRadius sets a deadline in game time, and LateUpdate restores the default radius once it
 * has passed; LateUpdate also switches the sphere off and on around a flight. The deadline keeps
 * running meanwhile, so an extension can end while the sphere is off.
 */
#include "game/entities/currency/MagnetCurrencyDetector.h"

#include "game/entities/interaction/IInteractable.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/SphereCollider.h"

namespace sv {

namespace {

// Gives null both for a collider without an interactable and for another kind of interactable, so
// the trigger handlers ignore them alike.
IInteractable* DogTagOf(Collider& other) {
    auto* interactable = other.GetComponent<IInteractable>();
    return interactable != nullptr && interactable->interactableType() == InteractableType::DOG_TAG ? interactable
                                                                                                   : nullptr;
}

}  // namespace

void MagnetCurrencyDetector::ExtendRadius() {
    isExtended = true;
    // The deadline is replaced, not added to: a second call 10 seconds into a 30 second extension
    // leaves 30 seconds, not 50.
    _disableTime = Time::time() + disableDurationInSeconds;
    if (sphereCollider) {
        sphereCollider->SetRadius(extendedRadius);
    }
    ShowVisual(true);
}

float MagnetCurrencyDetector::remainingTime() const { return _disableTime - Time::time(); }

bool MagnetCurrencyDetector::RidesAnything() const { return playerSoldier && playerSoldier->currentMount; }

bool MagnetCurrencyDetector::FliesThePlane() const {
    return RidesAnything() && playerSoldier->currentMount->mountType == MountType::PLANE;
}

// The sphere is off only while the plane flies; back on the ground it picks up again at
// whatever radius it has now, the default one included.
void MagnetCurrencyDetector::LateUpdate() {
    const bool sphereOn = sphereCollider && sphereCollider->enabled();
    if (FliesThePlane()) {
        if (sphereOn) {
            SetSphere(false);
            ShowVisual(false);
        }
    } else if (!RidesAnything() && sphereCollider && !sphereOn) {
        SetSphere(true);
        // An extension that outlasted the flight gets its visual back; one that ended in the air
        // does not.
        ShowVisual(isExtended);
    }
    // Checked after the sphere switch, so an extension expiring in this very frame still ends with
    // its visual hidden.
    if (isExtended && Time::time() > _disableTime) {
        isExtended = false;
        if (sphereCollider) {
            sphereCollider->SetRadius(defaultRadius);
        }
        ShowVisual(false);
    }
}

void MagnetCurrencyDetector::OnTriggerEnter(Collider& other) {
    if (IInteractable* tag = DogTagOf(other); tag != nullptr && playerSoldier) {
        playerSoldier->InvokeInteractableEnter(*tag);
    }
}

void MagnetCurrencyDetector::OnTriggerExit(Collider& other) {
    if (IInteractable* tag = DogTagOf(other); tag != nullptr && playerSoldier) {
        playerSoldier->InvokeInteractableExit(*tag);
    }
}

void MagnetCurrencyDetector::SetSphere(bool on) {
    if (sphereCollider) {
        sphereCollider->SetEnabled(on);
    }
}

void MagnetCurrencyDetector::ShowVisual(bool shown) {
    // GetChild(0) needs a child, so a magnet built without a visual is left alone.
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->gameObject()->SetActive(shown);
    }
}

}  // namespace sv
