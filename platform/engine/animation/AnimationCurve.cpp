/*
 * Builds and samples a keyframe curve: the constructor and AddKey both keep the keys ordered by
 * time, and Evaluate relies on that order for its end checks and its binary search.
 */
#include "platform/engine/animation/AnimationCurve.h"

#include <algorithm>

namespace sv {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

void AnimationCurve::AddKey(float time, float value) {
    // Lands after any keys of equal time, so duplicates stay in insertion order.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, {time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The end checks above leave a key on each side. With keys (0, 0) and (2, 10), time 0.5 finds
    // b at 2 and a at 0, giving 0 + 10 * 0.25 = 2.5.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace sv
