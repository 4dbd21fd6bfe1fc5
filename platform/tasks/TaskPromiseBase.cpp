/*
 * Ties a coroutine's lifetime to the scheduler's lists and decides, when its wait is over, whether
 * it runs on or ends.
 */
#include "platform/tasks/TaskPromiseBase.h"

#include "platform/tasks/TaskScheduler.h"

namespace sv {

TaskPromiseBase::TaskPromiseBase() {
    TaskScheduler::Register(this);
}

TaskPromiseBase::~TaskPromiseBase() {
    TaskScheduler::Unregister(this);
}

void TaskPromiseBase::SetOwner(std::function<bool()> alive) {
    // Tie and Untie run just when ownership appears or disappears; replacing one owner with
    // another keeps the single entry in the tied list.
    const bool wasTied = HasOwner();
    owner_ = std::move(alive);
    if (!wasTied && owner_) {
        TaskScheduler::Tie(this);
    } else if (wasTied && !owner_) {
        TaskScheduler::Untie(this);
    }
}

void TaskPromiseBase::Resume(std::coroutine_handle<> handle, TaskPromiseBase* promise) {
    if (promise != nullptr && promise->OwnerGone()) {
        promise->End();
        return;
    }
    handle.resume();
}

void TaskPromiseBase::End() {
    // Held locally because the promise dies with the frame, yet the task must still be cancelled
    // afterwards, when awaiters can no longer meet the body's locals.
    auto state = BaseState();
    state->SetProducer(nullptr);
    handle_.destroy();  // runs the destructors of the body's locals; `this` is gone after
    state->TryCancel();
}

}  // namespace sv
