#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class PlayerSoldier;
class SphereCollider;

// On a child of the player's soldier: the tags inside its sphere count as touched by him.
// The magnet reward widens the sphere for a while; the sphere is off while he flies the
// plane. Its first child is the magnet's look, shown while extended.
class MagnetCurrencyDetector : public Behaviour {
public:
    Ref<PlayerSoldier> playerSoldier;
    Ref<SphereCollider> sphereCollider;
    float disableDurationInSeconds = 30.0f;
    float defaultRadius = 2.5f;
    float extendedRadius = 7.0f;
    bool isExtended = false;

    void ExtendRadius();
    // Seconds of game time the extension has left (negative once it has passed).
    float remainingTime() const;

    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool FliesThePlane() const;
    bool RidesAnything() const;
    void SetSphere(bool on);
    void ShowVisual(bool shown);

    float _disableTime = 0.0f;
};

}  // namespace sv
