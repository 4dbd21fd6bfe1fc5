/*
 * Plays nested tweens and callbacks by moving a play head along one timeline. The adding methods
 * place items and stretch the duration, and refuse once the sequence has started, so the order
 * that Startup sorts stays valid. During play, Apply turns progress into a head position, MoveHead
 * visits the items in the direction of travel, and MoveChild sends each nested tween to its own
 * local time.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace sv {

SequenceCore::SequenceCore() {
    // With a linear ease, positions on the timeline match the time played; another ease would warp
    // the timing of the whole sequence.
    ease = Ease::Linear;
}

bool SequenceCore::CanAdd(const std::shared_ptr<TweenCore>& tween) const {
    return !started() && active() && tween && tween.get() != this && tween->active() &&
           !tween->started() && !tween->nested();
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    tween->parent_ = this;
    // A nested tween cannot loop forever: the sequence must end.
    if (tween->loops < 0) {
        tween->loops = 1;
    }
    // The delay moves into the offset and is cleared so that it does not count twice. A tween with
    // a full duration of 2 and a delay of 0.5, appended at 3, starts at 3.5 and stretches the
    // sequence to 5.5.
    at += tween->delay;
    tween->delay = 0.0f;
    tween->speedBased = false;
    // Includes the delay, so a tween joined next starts when this one really begins. Insert and
    // Join move this mark too.
    lastStart_ = at;
    duration = static_cast<float>(std::max<double>(duration, at + tween->FullDuration()));
    items_.push_back(Item{at, tween, {}, false});
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!CanAdd(tween)) {
        return false;
    }
    Place(duration, tween);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!CanAdd(tween)) {
        return false;
    }
    Place(lastStart_, tween);
    return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanAdd(tween)) {
        return false;
    }
    Place(std::max(0.0f, at), tween);
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (started() || !active()) {
        return false;
    }
    // Only the end moves: the next Append lands after the gap, while Join still uses the last
    // tween's start.
    duration += std::max(0.0f, seconds);
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration, std::move(callback));
}

bool SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (started() || !active() || !callback) {
        return false;
    }
    const double when = std::max(0.0f, at);
    // A callback past the end stretches the timeline, otherwise the head would never reach it.
    duration = static_cast<float>(std::max<double>(duration, when));
    items_.push_back(Item{when, nullptr, std::move(callback), false});
    return true;
}

void SequenceCore::Startup() {
    // One pass goes through the timeline in time order; items at one time keep their order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceCore::Apply(float t, int, bool loopJump) {
    // Easing can carry the head outside the timeline; MoveChild clamps the time for each tween.
    MoveHead(static_cast<double>(Eased(t)) * duration, loopJump);
}

void SequenceCore::MoveHead(double to, bool loopJump) {
    const double from = head_;
    const bool forward = to >= from;
    head_ = to;
    if (loopJump) {
        // A new pass: callbacks may run again, and the jump itself raises nothing.
        for (auto& item : items_) {
            item.fired = false;
        }
    }
    const bool fire = !loopJump;
    const std::size_t count = items_.size();
    for (std::size_t n = 0; n < count; ++n) {
        // Backwards, later items go first so earlier tweens of the same value win.
        Item& item = items_[forward ? n : count - 1 - n];
        // The fired flag, not the old head position, decides whether a callback is still due, so
        // one placed at 0 runs on the first forward move.
        if (item.tween) {
            MoveChild(item, to, forward, fire);
        } else if (fire && !item.fired && (forward ? item.at <= to : item.at >= to)) {
            // Marked before the call, so a callback that moves the head again does not run itself
            // twice.
            item.fired = true;
            const auto callback = item.callback;
            RunCallback(callback);
        }
        // A callback or nested tween may have ended this sequence, and then the remaining items
        // must not be touched.
        if (!active()) {
            return;
        }
    }
}

void SequenceCore::MoveChild(Item& item, double to, bool forward, bool fire) {
    TweenCore& child = *item.tween;
    if (!child.active()) {
        return;
    }
    // Only this tween ends; the rest of the timeline goes on and keeps its length.
    if (child.TargetGone()) {
        child.KillSilently();
        return;
    }
    // For an item at 2 with a full duration of 1, a head at 5 gives 1 and a head at 1 gives 0. A
    // tween that was passed in one large step therefore still lands on its end.
    const double local = std::clamp(to - item.at, 0.0, child.FullDuration());
    if (forward && to < item.at && !child.started()) {
        return;  // not reached yet: leave its value alone
    }
    // Going backwards, a tween that never started has nothing to undo.
    if (!forward && !child.started()) {
        return;
    }
    // A tween at its end that has not completed is still sent there, so that it can complete.
    if (child.started() && child.elapsed() == local && (child.completed() || local == 0.0)) {
        return;  // nothing moves
    }
    child.Goto(local, fire);
}

// The sequence alone drives its nested tweens, so they have to end with it.
void SequenceCore::OnKilled() {
    for (auto& item : items_) {
        if (item.tween) {
            item.tween->Kill(false);
        }
    }
}

}  // namespace sv
