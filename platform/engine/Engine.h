#pragma once

namespace sv {

// Runs the frame loop. Tests step frames by hand; the same steps give the same state.
class Engine {
public:
    // One frame of `unscaledDelta` seconds:
    //   1. advance the clocks (scaled by Time::timeScale)
    //   2. FrameStart systems (input, main-thread queue, Start of behaviours enabled since)
    //   3. physics steps while the accumulator holds a fixed step (none while the scale is 0):
    //      FixedUpdate of behaviours, then the simulation
    //   4. Update systems: Start of behaviours enabled since, Update in creation order,
    //      then routines, tasks, tweens
    //   5. LateUpdate systems (after-frame callbacks)
    //   6. EndOfFrame systems (end-of-frame waits, deferred destroys, then freeing)
    //   7. Render systems
    static void Step(float unscaledDelta);
    // Steps `frames` frames of 1/fps seconds.
    static void StepFrames(int frames, float fps = 60.0f);
    // Real time passes with no frame, as for an application in the background: the clock since
    // launch moves on by `seconds`, the game's own clock does not.
    static void PassTimeWithoutFrames(double seconds);
    // Back to a clean world: every system resets, clocks return to zero.
    static void Reset();
};

}  // namespace sv
