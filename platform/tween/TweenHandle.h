#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace sv {

// The game's handle to a tween or sequence: options are set by chaining, and the handle
// stays safe to use after the tween has died (IsActive turns false, controls do nothing).
// A tween nested in a sequence is controlled through the sequence only.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Self& SetEase(Ease ease, float overshootOrAmplitude = EaseCurve::kDefaultOvershoot,
                  float period = 0.0f) {
        return With([&](TweenCore& c) {
            c.ease = ease;
            c.overshootOrAmplitude = overshootOrAmplitude;
            c.period = period;
        });
    }
    Self& SetDelay(float seconds) {
        return With([&](TweenCore& c) { c.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    // `loops` -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](TweenCore& c) {
            c.loops = loops < 0 ? -1 : loops;
            c.loopType = type;
        });
    }
    // The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return With([&](TweenCore& c) { c.relative = relative; });
    }
    // The duration is read as a speed: units (degrees for rotations) per second.
    Self& SetSpeedBased(bool speedBased = true) {
        return With([&](TweenCore& c) { c.speedBased = speedBased; });
    }
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        return With([&](TweenCore& c) {
            c.updateType = type;
            c.ignoreTimeScale = ignoreTimeScale;
        });
    }
    // Real frame time, unaffected by the time scale.
    Self& SetUpdate(bool ignoreTimeScale) { return SetUpdate(UpdateType::Normal, ignoreTimeScale); }
    Self& SetAutoKill(bool autoKill) {
        return With([&](TweenCore& c) { c.autoKill = autoKill; });
    }
    // Identity for the kill-by-target calls, and optionally a check that the target is still
    // there: once it is not, the tween dies without callbacks.
    Self& SetTarget(const void* target, std::function<bool()> alive = {}) {
        return With([&](TweenCore& c) {
            c.SetTarget(target);
            if (alive) {
                c.targetAlive = std::move(alive);
            }
        });
    }

    Self& OnComplete(std::function<void()> callback) {
        return With([&](TweenCore& c) { c.onComplete = std::move(callback); });
    }
    Self& OnKill(std::function<void()> callback) {
        return With([&](TweenCore& c) { c.onKill = std::move(callback); });
    }
    Self& OnUpdate(std::function<void()> callback) {
        return With([&](TweenCore& c) { c.onUpdate = std::move(callback); });
    }
    Self& OnStepComplete(std::function<void()> callback) {
        return With([&](TweenCore& c) { c.onStepComplete = std::move(callback); });
    }

    void Kill(bool complete = false) const {
        if (Controllable()) {
            core_->Kill(complete);
        }
    }
    void Complete() const {
        if (Controllable()) {
            core_->Complete();
        }
    }
    void Pause() const {
        if (Controllable()) {
            core_->Pause();
        }
    }
    void Play() const {
        if (Controllable()) {
            core_->Play();
        }
    }

    bool IsActive() const { return core_ && core_->active(); }
    bool IsPlaying() const { return core_ && core_->playing(); }
    bool IsComplete() const { return core_ && core_->completed(); }
    // One loop's duration (after a speed-based tween started: the resolved one).
    float Duration() const { return core_ ? core_->duration : 0.0f; }
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }

    const std::shared_ptr<TweenCore>& core() const { return core_; }
    explicit operator bool() const { return static_cast<bool>(core_); }

protected:
    template <class F>
    Self& With(F&& change) {
        if (core_) {
            change(*core_);
        }
        return static_cast<Self&>(*this);
    }
    bool Controllable() const { return core_ && !core_->nested(); }

    std::shared_ptr<TweenCore> core_;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

}  // namespace sv
