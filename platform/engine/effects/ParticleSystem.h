#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/math/Color.h"

namespace sv {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// An effect that emits particles over its duration and lives until the last one dies.
// Playing, stopping and clearing reach the systems under it too, unless asked otherwise.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0.0f;
        int count = 1;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    MainModule main;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // Emitting, or still showing particles.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;

    static void SimulateAll();

private:
    std::vector<ParticleSystem*> WithChildren(bool withChildren);
    void Simulate(float dt);
    void Spawn(int count);
    // Bursts of the cycle between two of its times (the later one included).
    void SpawnBursts(float from, float to, bool fromIncluded);

    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::vector<float> particles_;  // remaining lifetimes
    ComponentRegistry<ParticleSystem>::Slot registered_;
};

}  // namespace sv
