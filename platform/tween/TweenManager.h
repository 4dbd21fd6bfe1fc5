#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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

private:
    friend class TweenCore;
    static const bool installed_;
    static bool Install();
    // Drops every tween without callbacks.
    static void Reset();
    static void Retarget(TweenCore& tween, const void* target);
    static void Index(TweenCore& tween);
    static void Unindex(TweenCore& tween);
    static void Unlist(TweenCore& tween);
    // The live tweens of `target` (every live tween for null), in the order they were added.
    static std::vector<std::shared_ptr<TweenCore>> Matching(const void* target);
};

}  // namespace sv
