/*
 * Assembles the projectile manager's object tree in code: the view, its numbered flight and hit
 * particles, and the shake source. Build switches the root off, adds and fills the view, then
 * restores the root's former state, so a root that came in inactive stays so.
 */
#include "game/entities/managers/ProjectileManagerRig.h"

#include <string>

#include "game/entities/managers/ProjectileManagerView.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/LayerMask.h"

namespace sv {

namespace {

ParticleSystem& Particle(ObjectBuilder& parent, const std::string& name, float seconds, float size,
                         int burst) {
    auto& particle = parent.Child(name).Add<ParticleSystem>();
    particle.main.loop = false;
    particle.main.playOnAwake = false;
    particle.main.duration = seconds;
    particle.main.startLifetime = seconds;
    particle.main.startSize = size;
    // A stream or a burst, not both: with burst 0 and 0.5 seconds the tracer emits about 60 * 0.5
    // = 30 particles, while burst 8 releases 8 at time zero and streams none.
    particle.rateOverTime = burst > 0 ? 0.0f : 60.0f;
    if (burst > 0) {
        particle.bursts = {{0.0f, burst}};
    }
    return particle;
}

}  // namespace

int ProjectileManagerRig::UnitLayers() {
    return LayerMask::GetMask({"Enemy", "Friendly", "FriendlyTank", "PlayerCollision"});
}

// Built asleep: the view wakes with its particles in place.
ProjectileManagerView& ProjectileManagerRig::Build(ObjectBuilder& root) {
    const bool active = root.object()->activeSelf();
    root.object()->SetActive(false);
    auto& view = root.Add<ProjectileManagerView>();
    view.projectileCastMask = UnitLayers();
    // Both lists grow together and end up the same length, so the view's two cursors, which
    // advance in step, wrap together.
    for (int i = 0; i < kParticles; ++i) {
        // A tracer that lives as long as a shot flies, and a small puff where it lands.
        view.mauserParticles.emplace_back(
            &Particle(root, "MauserParticle_" + std::to_string(i), 0.5f, 0.2f, 0));
        view.mauserHitParticles.emplace_back(
            &Particle(root, "MauserHitParticle_" + std::to_string(i), 0.3f, 0.4f, 8));
    }
    auto& shake = root.Child("ExplosionShake").Add<ImpulseSource>();
    shake.defaultVelocity = ProjectileManagerView::kShakeVelocity;
    view.explosionShake = &shake;
    root.object()->SetActive(active);
    return view;
}

}  // namespace sv
