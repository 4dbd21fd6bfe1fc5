#pragma once

#include <cstddef>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace sv {

// The list of live tweens, advanced once per frame in the Update phase (LoopOrder::Tweens)
// and once per physics step for fixed-update tweens. A tween added while the list runs
// starts in the next run. A tween whose target is gone dies without callbacks. Engine::Reset
// drops every tween without callbacks.
class TweenManager {
public:
    static void Add(std::shared_ptr<TweenCore> tween);

    // Kills (or completes, then kills) the tweens of `target`; returns how many.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    // Live tweens on the list (nested ones not counted).
    static std::size_t ActiveCount();

    // Advances the tweens of one update type by their clock's delta.
    static void Update(UpdateType type);
};

}  // namespace sv
