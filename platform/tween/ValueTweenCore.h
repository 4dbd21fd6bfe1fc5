#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

namespace sv {

// A tween of one value reached through a getter and a setter: the start is read when the
// tween first plays, so a delayed tween starts from wherever the value is by then.
template <class T>
class ValueTweenCore : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweenCore(Getter getter, Setter setter, T endValue, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(endValue)) {
        duration = seconds;
    }

    // A fixed start instead of the getter's value.
    void SetStartValue(T start) {
        start_ = std::move(start);
        hasFixedStart_ = true;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }
    T changeValue() const { return change_; }

protected:
    // The start the tween would take now.
    T ReadStart() const { return hasFixedStart_ ? start_ : getter_ ? getter_() : T{}; }
    void SetEnd(T end) { end_ = std::move(end); }

    void Startup() override {
        start_ = ReadStart();
        if (relative) {
            end_ = TweenValue<T>::Add(start_, end_);
        }
        change_ = TweenValue<T>::Sub(end_, start_);
        if (speedBased) {
            const float speed = duration;
            duration = speed > 0.0f ? TweenValue<T>::Distance(start_, end_) / speed : 0.0f;
        }
    }

    void Apply(float t, int loopIndex, bool) override {
        T base = start_;
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            base = TweenValue<T>::Add(start_, TweenValue<T>::Scale(change_, loopIndex));
        }
        const T to = TweenValue<T>::Add(base, change_);
        Set(Evaluate(base, to, Eased(t)));
    }

    // The value at eased progress `e` between `from` and `to`; shaped tweens override it.
    virtual T Evaluate(const T& from, const T& to, float e) const {
        return TweenValue<T>::Lerp(from, to, e);
    }

    void Set(const T& value) {
        if (setter_) {
            setter_(value);
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T change_{};
    bool hasFixedStart_ = false;
};

}  // namespace sv
