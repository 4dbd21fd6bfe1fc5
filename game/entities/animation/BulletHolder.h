#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class ParticleSystem;

// The visual of a flying shot; the projectile manager plays its hit and lets it go after
// `destroyTime`.
class BulletHolder : public Behaviour {
public:
    Ref<ParticleSystem> hitParticle;
    float destroyTime = 3.0f;

    virtual void PlayHitParticle();
};

// A mortar shell hides its model on impact so only the blast shows.
class MortarBulletHolder : public BulletHolder {
public:
    Ref<Transform> mortarVisualRoot;

    void PlayHitParticle() override;
    void OnEnable() override;
};

}  // namespace sv
