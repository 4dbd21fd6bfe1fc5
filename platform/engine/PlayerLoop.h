#pragma once

#include <functional>
#include <string>

namespace sv {

// The phases of one frame, in the order Engine::Step runs them.
enum class FramePhase {
    FrameStart,  // input, main-thread queue
    FixedStep,   // once per physics step: physics-step callbacks, then the simulation
    Update,      // per-frame callbacks, routines, tasks, tweens
    LateUpdate,  // after-frame callbacks
    EndOfFrame,  // end-of-frame waits, then deferred destroys
    Render,
};

// Order of the systems within one phase; behaviours' own callbacks run at Behaviours.
namespace LoopOrder {
inline constexpr int Input = -100;
inline constexpr int SceneLoading = -50;
inline constexpr int ResourceLoading = -40;
inline constexpr int Behaviours = 0;
inline constexpr int Physics = 50;
inline constexpr int Routines = 100;
inline constexpr int Tasks = 200;
inline constexpr int Tweens = 300;
inline constexpr int EndOfFrameWaits = 900;
inline constexpr int Destroy = 1000;
}  // namespace LoopOrder

// Registry of the engine's systems. Each layer above the core (routines, tasks, tweens,
// physics, UI input) registers its per-phase step once; Engine::Reset calls every reset
// so tests start from a clean world.
class PlayerLoop {
public:
    using SystemId = int;

    static SystemId AddSystem(FramePhase phase, int order, std::string name,
                              std::function<void()> run, std::function<void()> reset = {});
    static void RemoveSystem(SystemId id);
    static void Run(FramePhase phase);
    static void ResetAll();
};

}  // namespace sv
