/*
 * Plays a shot's hit effect and, for mortar shells, hides the model on impact.
 */
#include "game/entities/animation/BulletHolder.h"

#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

namespace {

void ShowVisual(const Ref<Transform>& root, bool shown) {
    if (const Transform* t = root.get()) {
        t->gameObject()->SetActive(shown);
    }
}

}  // namespace

void BulletHolder::PlayHitParticle() {
    if (ParticleSystem* hit = hitParticle.get()) {
        hit->Play();
    }
}

void MortarBulletHolder::PlayHitParticle() {
    BulletHolder::PlayHitParticle();
    ShowVisual(mortarVisualRoot, false);
}

// Undoes the hiding done by the last hit, so a holder that is switched on again starts with a
// visible shell.
void MortarBulletHolder::OnEnable() {
    ShowVisual(mortarVisualRoot, true);
}

}  // namespace sv
