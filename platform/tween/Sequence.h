#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// A handle to a sequence: tweens and callbacks placed on one timeline before it starts
// playing (in the frame after it was made). Adding after that is ignored.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core)
        : TweenHandle(core), sequence_(std::move(core)) {}

    // After everything placed so far.
    Sequence& Append(const Tween& tween) {
        return Add([&] { return sequence_->Append(tween.core()); });
    }
    Sequence& Append(const Sequence& nested) {
        return Add([&] { return sequence_->Append(nested.core()); });
    }
    // At the start of the last placed tween.
    Sequence& Join(const Tween& tween) {
        return Add([&] { return sequence_->Join(tween.core()); });
    }
    Sequence& Join(const Sequence& nested) {
        return Add([&] { return sequence_->Join(nested.core()); });
    }
    Sequence& Insert(float at, const Tween& tween) {
        return Add([&] { return sequence_->Insert(at, tween.core()); });
    }
    Sequence& Insert(float at, const Sequence& nested) {
        return Add([&] { return sequence_->Insert(at, nested.core()); });
    }
    Sequence& AppendInterval(float seconds) {
        return Add([&] { return sequence_->AppendInterval(seconds); });
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        return Add([&] { return sequence_->AppendCallback(std::move(callback)); });
    }
    Sequence& InsertCallback(float at, std::function<void()> callback) {
        return Add([&] { return sequence_->InsertCallback(at, std::move(callback)); });
    }

    operator Tween() const { return Tween(core_); }

private:
    template <class F>
    Sequence& Add(F&& add) {
        if (sequence_ && !add()) {
            Debug::LogWarning(
                "Sequence: nothing added (the sequence or the tween already started, or the tween "
                "is nested)");
        }
        return *this;
    }

    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace sv
