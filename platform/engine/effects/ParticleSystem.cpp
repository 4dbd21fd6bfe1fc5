/*
 * Simulates particles as bare remaining lifetimes, without positions or movement. Systems join a
 * registry on construction, and one player-loop step simulates those that are active and enabled.
 * Three flags steer each system: playing_ says the effect is alive, emitting_ that it makes new
 * particles over time, and paused_ that its clock is held. After emission stops, the effect stays
 * alive until its last particle expires or is cleared.
 */
#include "platform/engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

ComponentRegistry<ParticleSystem>& Systems() {
    static ComponentRegistry<ParticleSystem>& systems =
        Lifecycle::KeepWithWorld<ComponentRegistry<ParticleSystem>>();
    return systems;
}

void EnsureParticleSystem() {
    static const bool registered = [] {
        PlayerLoop::AddSystem(FramePhase::Update, 410, "Particles",
                              [] { ParticleSystem::SimulateAll(); });
        return true;
    }();
    (void)registered;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    EnsureParticleSystem();
    Systems().Add(*this, registered_);
}

// Only the settings are copied; particles, time and play flags start afresh.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), rateOverTime(other.rateOverTime), bursts(other.bursts) {
    Systems().Add(*this, registered_);
}

ParticleSystem::~ParticleSystem() {
    Systems().Remove(registered_);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !playing_) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) {
    // Without a game object there is no hierarchy to search, so the system acts on itself alone.
    if (!withChildren || gameObject() == nullptr) {
        return {this};
    }
    return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        // Resuming keeps the time, particles and emission state, so the opening bursts do not fire
        // again.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        // A system that is alive but no longer emitting starts over, and its remaining particles
        // are kept.
        if (ps->playing_ && ps->emitting_) {
            continue;
        }
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->time_ = 0.0f;
        ps->emitDebt_ = 0.0f;
        // The range 0..0 with its start included fires just the bursts at time 0, which Simulate's
        // first step would leave out.
        ps->SpawnBursts(0.0f, 0.0f, true);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        ps->emitting_ = false;
        ps->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps->particles_.clear();
        }
        if (ps->particles_.empty()) {
            ps->playing_ = false;
        }
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        if (ps->playing_) {
            ps->paused_ = true;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        ps->particles_.clear();
        if (!ps->emitting_) {
            ps->playing_ = false;
        }
    }
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
    if (!particles_.empty()) {
        // Lets Simulate age these particles even if Play was not called; emitting_ is untouched,
        // so no continuous emission begins.
        playing_ = true;
    }
}

void ParticleSystem::Spawn(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        particles_.push_back(main.startLifetime);
    }
}

// Leaving out the start keeps adjoining steps from firing a burst twice: with steps 0..0.5 and
// 0.5..1, a burst at 0.5 belongs to the first. Negative burst times count as 0.
void ParticleSystem::SpawnBursts(float from, float to, bool fromIncluded) {
    for (const Burst& b : bursts) {
        const float at = std::max(b.time, 0.0f);
        if ((at > from || (fromIncluded && at == from)) && at <= to) {
            Spawn(b.count);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ || paused_) {
        return;
    }
    dt *= main.simulationSpeed;
    // Ageing comes before spawning, so new particles keep their full lifetime and expired ones
    // free room under maxParticles.
    for (float& life : particles_) {
        life -= dt;
    }
    std::erase_if(particles_, [](float life) { return life <= 0.0f; });
    if (emitting_) {
        const float from = time_;
        time_ += dt;
        // The cap at duration keeps bursts timed after the end of the cycle from firing.
        SpawnBursts(from, std::min(time_, main.duration), false);
        // Fractions of a particle carry over: at 10 per second and steps of 0.25 s the debt
        // reaches 2.5, two spawn, and the remaining 0.5 makes the next step spawn three.
        emitDebt_ += rateOverTime * dt;
        const int whole = static_cast<int>(std::floor(emitDebt_));
        emitDebt_ -= static_cast<float>(whole);
        Spawn(whole);
        if (time_ >= main.duration) {
            if (main.loop) {
                // A new cycle starts, with its own bursts.
                time_ = std::fmod(time_, main.duration > 0.0f ? main.duration : 1.0f);
                SpawnBursts(0.0f, time_, true);
            } else {
                time_ = main.duration;
                emitting_ = false;
            }
        }
    }
    // Checked after emission, so particles spawned in the final step still keep the effect alive.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::SimulateAll() {
    Systems().ForEach([](ParticleSystem& ps) {
        if (ps.gameObject() != nullptr && ps.isActiveAndEnabled()) {
            ps.Simulate(ps.main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    });
}

}  // namespace sv
