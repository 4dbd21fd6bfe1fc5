/*
 * Builds sequences and delayed calls; a delayed call is a tween that moves nothing and runs its
 * callback on completion.
 */
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// Nothing to move: only time passes.
class IntervalCore final : public TweenCore {
protected:
    void Apply(float, int, bool) override {}
};

}  // namespace

Sequence Tweens::MakeSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(std::move(core));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<IntervalCore>();
    // A negative delay becomes zero, and so does NaN, since its comparison is false.
    core->duration = delay > 0.0f ? delay : 0.0f;
    core->ease = Ease::Linear;
    core->ignoreTimeScale = ignoreTimeScale;
    core->onComplete = std::move(callback);
    return Start(std::move(core));
}

}  // namespace sv
