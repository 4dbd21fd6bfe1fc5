/*
 * Advances the shared clock state by one frame and runs the player loop's phases against it. The
 * clocks move first, so FrameStart systems already read the new frame's times. Fixed steps borrow
 * deltaTime and put the frame's value back before Update.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {

void Engine::Step(float unscaledDelta) {
    if (unscaledDelta < 0.0f) {
        unscaledDelta = 0.0f;
    }
    auto& t = Time::state_;
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    t.deltaTime = unscaledDelta * t.timeScale;
    t.frameDeltaTime = t.deltaTime;
    t.time += t.deltaTime;

    PlayerLoop::Run(FramePhase::FrameStart);

    if (t.deltaTime > 0.0f) {
        // Leftover time carries over to the next frame: with a fixed step of 0.02, a delta of 0.05
        // runs two steps and leaves 0.01.
        t.fixedAccumulator += t.deltaTime;
        // Small epsilon so 0.02 steps of an exact 1/50 s frame are not lost to rounding.
        while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
            t.fixedAccumulator -= t.fixedDeltaTime;
            t.fixedTime += t.fixedDeltaTime;
            t.inFixedStep = true;
            t.deltaTime = t.fixedDeltaTime;
            PlayerLoop::Run(FramePhase::FixedStep);
            t.inFixedStep = false;
            t.deltaTime = t.frameDeltaTime;
        }
    }

    PlayerLoop::Run(FramePhase::Update);
    PlayerLoop::Run(FramePhase::LateUpdate);
    PlayerLoop::Run(FramePhase::EndOfFrame);
    PlayerLoop::Run(FramePhase::Render);
}

void Engine::StepFrames(int frames, float fps) {
    for (int i = 0; i < frames; ++i) {
        Step(1.0f / fps);
    }
}

void Engine::PassTimeWithoutFrames(double seconds) {
    if (seconds > 0.0) {
        Time::state_.unscaledTime += seconds;
    }
}

void Engine::Reset() {
    PlayerLoop::ResetAll();
    // The fixed step length outlives the reset, while the other clock fields return to their
    // defaults.
    const float fixed = Time::state_.fixedDeltaTime;
    Time::state_ = Time::State{};
    Time::state_.fixedDeltaTime = fixed;
}

}  // namespace sv
