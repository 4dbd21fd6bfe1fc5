#pragma once

#include <cstdint>

namespace sv {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
    float frameDeltaTime = 0.0f;  // the frame's scaled delta, kept while a fixed step reads the step
};

// Frame clocks, advanced by Engine::Step. Nothing in the game reads the wall clock directly.
class Time {
public:
    static float deltaTime() { return state_.deltaTime; }  // 0 while the time scale is 0
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float time() { return static_cast<float>(state_.time); }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static double timeAsDouble() { return state_.time; }
    static double unscaledTimeAsDouble() { return state_.unscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(state_.unscaledTime); }
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static std::int64_t frameCount() { return state_.frameCount; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { state_.fixedDeltaTime = step; }
    static float fixedTime() { return static_cast<float>(state_.fixedTime); }
    // True while the engine runs physics-step callbacks (deltaTime then reads the fixed step).
    static bool inFixedTimeStep() { return state_.inFixedStep; }

private:
    friend class Engine;
    using State = TimeState;
    static inline State state_{};
};

}  // namespace sv
