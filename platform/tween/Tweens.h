#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweenCore.h"

namespace sv {

// Making tweens. A new tween plays from the next tween run (this frame's, when made before
// it), with the OutQuad ease, one loop, and auto-kill on completion. Targets plug in through
// a getter and a setter (UI fades, material properties).
class Tweens {
public:
    using Callback = std::function<void()>;

    // Tweens a value from what `getter` reads when the tween starts to `endValue`.
    template <class T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, const T& endValue, float duration) {
        auto core = std::make_shared<ValueTweenCore<T>>(
            std::function<T()>(std::forward<Getter>(getter)),
            std::function<void(const T&)>(std::forward<Setter>(setter)), endValue, duration);
        return Start(std::move(core));
    }
    // Tweens a value from a fixed `startValue` to `endValue`, handing each step to `setter`.
    template <class T, class Setter>
    static Tween FromTo(const T& startValue, const T& endValue, float duration, Setter&& setter) {
        auto core = std::make_shared<ValueTweenCore<T>>(
            std::function<T()>{}, std::function<void(const T&)>(std::forward<Setter>(setter)),
            endValue, duration);
        core->SetStartValue(startValue);
        return Start(std::move(core));
    }
    // Plays a custom tween record (shaped transform tweens, UI and material targets).
    static Tween Start(std::shared_ptr<TweenCore> core) {
        TweenManager::Add(core);
        return Tween(std::move(core));
    }

    static Sequence MakeSequence();
    // Calls `callback` after `delay` seconds of game time (or real time).
    static Tween DelayedCall(float delay, std::function<void()> callback,
                             bool ignoreTimeScale = false);

    static int Kill(const void* target, bool complete = false) {
        return TweenManager::Kill(target, complete);
    }
    static int Complete(const void* target) { return TweenManager::Complete(target); }
    static int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }
    static bool IsTweening(const void* target) { return TweenManager::IsTweening(target); }
};

}  // namespace sv
