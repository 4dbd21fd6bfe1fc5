#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace sv {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop goes on from where the last ended
};

// Which clock and frame point advances a tween.
enum class UpdateType {
    Normal,  // once per frame, in the Update phase
    Fixed,   // once per physics step
};

class SequenceCore;

// The run-time record of one tween or sequence: its options, its play state and the clock
// that turns elapsed time into loops and eased progress. Subclasses apply the progress to a
// target. Owned through shared pointers by the tween list and by the handles the game holds.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Options, set while building; most have no effect once the tween started.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = EaseCurve::kDefaultOvershoot;
    float period = 0.0f;
    UpdateType updateType = UpdateType::Normal;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool speedBased = false;  // duration is then units (or degrees) per second
    bool autoKill = true;
    std::function<bool()> targetAlive;

    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;

    // Identity for kill-by-target.
    const void* target() const { return target_; }
    void SetTarget(const void* target);

    bool active() const { return active_; }
    bool playing() const { return active_ && playing_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool nested() const { return parent_ != nullptr; }
    double elapsed() const { return elapsed_; }
    int completedLoops() const { return completedLoops_; }
    // Every loop, without the delay; infinite when looping forever.
    double FullDuration() const;

    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // One frame of `deltaTime` for a tween on its own: the delay, then the tween time.
    void Advance(double deltaTime);
    // Jumps to `time` of the tween's own timeline (loops included), applying the value and,
    // with `fireCallbacks`, raising the callbacks it passes.
    void Goto(double time, bool fireCallbacks);
    // Jumps to the end and raises OnComplete (then dies when auto-killed). No effect on a
    // tween that loops forever or sits in a sequence.
    void Complete();
    // Ends it for good, after completing it when asked; raises OnKill.
    void Kill(bool complete);
    // Ends it without any callback: used when its target is gone.
    void KillSilently();
    bool TargetGone() const { return targetAlive && !targetAlive(); }

protected:
    // Once, when the tween first plays: capture start values, resolve speed-based duration.
    virtual void Startup() {}
    // Applies progress `t` (linear, 0..1, already mirrored on a yoyo's backward loop) of
    // loop `loopIndex`. `loopJump` marks the jump from one loop to the next.
    virtual void Apply(float t, int loopIndex, bool loopJump) = 0;
    virtual void OnKilled() {}
    // Runs a game callback; an exception is logged and the tween carries on.
    static void RunCallback(const std::function<void()>& callback);
    float Eased(float t) const {
        return EaseCurve::Evaluate(ease, t, overshootOrAmplitude, period);
    }

private:
    friend class SequenceCore;
    friend class TweenManager;
    void ApplyLoopPosition(int loopIndex, double position, bool loopJump);
    // Kills silently when the target is gone; true then.
    bool DiedWithTarget();

    const void* target_ = nullptr;
    // The tween list's bookkeeping: the order tweens were added in, and the place in the
    // list of its target's tweens.
    std::uint64_t serial_ = 0;
    std::size_t targetSlot_ = kNoSlot;
    bool listed_ = false;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    SequenceCore* parent_ = nullptr;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    int loopIndex_ = 0;
    int completedLoops_ = 0;
};

}  // namespace sv
