/*
 * Completes a task's record once and then wakes whatever waits on it. Each completing path first
 * claims the record through BeginCompletion, stores its errors or value, and ends in Finish, which
 * publishes the status and runs the waiting continuations on the caller's stack. Readers get the
 * outcome back through ThrowIfFailed. No lock guards the status or the list, so calls must not
 * overlap on different threads.
 */
#include "platform/tasks/TaskState.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/TaskPromiseBase.h"

namespace sv {

TaskStateBase::ContinuationId TaskStateBase::AddContinuation(std::coroutine_handle<> handle,
                                                             TaskPromiseBase* promise) {
    const ContinuationId id = nextId_++;
    continuations_.push_back(Continuation{id, handle, promise, {}});
    return id;
}

TaskStateBase::ContinuationId TaskStateBase::AddCallback(std::function<void()> callback) {
    const ContinuationId id = nextId_++;
    continuations_.push_back(Continuation{id, {}, nullptr, std::move(callback)});
    return id;
}

void TaskStateBase::Then(std::function<void()> callback) {
    // A completed state will not run Finish again, so a callback queued now would wait forever.
    if (IsCompleted()) {
        callback();
    } else {
        AddCallback(std::move(callback));
    }
}

void TaskStateBase::RemoveContinuation(ContinuationId id) {
    // An unknown id changes nothing. Once Finish has moved the list out, removing an id no longer
    // stops its continuation.
    std::erase_if(continuations_, [id](const Continuation& c) { return c.id == id; });
}

bool TaskStateBase::BeginCompletion() {
    // The flag covers the gap between the claim and the new status, while the value or errors are
    // being stored. It is not reset, so a successful claim must be followed by Finish.
    if (status_ != TaskStatus::Pending || completing_) {
        return false;
    }
    completing_ = true;
    return true;
}

void TaskStateBase::Finish(TaskStatus status) {
    // Set before any continuation runs, because a resumed awaiter reads the outcome straight away.
    status_ = status;
    // Moved out first: a continuation may add to or drop this state.
    auto continuations = std::move(continuations_);
    continuations_.clear();
    for (auto& c : continuations) {
        if (c.handle) {
            TaskPromiseBase::Resume(c.handle, c.promise);
        } else if (c.callback) {
            c.callback();
        }
    }
}

bool TaskStateBase::TrySucceedEmpty() {
    if (!BeginCompletion()) {
        return false;
    }
    Finish(TaskStatus::Succeeded);
    return true;
}

bool TaskStateBase::TryFail(std::exception_ptr error) {
    std::vector<std::exception_ptr> errors;
    errors.push_back(std::move(error));
    return TryFail(std::move(errors));
}

bool TaskStateBase::TryFail(std::vector<std::exception_ptr> errors) {
    if (!BeginCompletion()) {
        return false;
    }
    errors_ = std::move(errors);
    Finish(TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TryCancel() {
    if (!BeginCompletion()) {
        return false;
    }
    Finish(TaskStatus::Canceled);
    return true;
}

void TaskStateBase::FinishFromProducer(std::exception_ptr error) {
    if (!BeginCompletion()) {
        return;
    }
    if (!error) {
        Finish(TaskStatus::Succeeded);
        return;
    }
    // Rethrowing is how the type behind an exception_ptr is found. Anything but a cancellation
    // falls through and is stored below.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // A body that lets a cancellation escape ends cancelled, not failed.
        Finish(TaskStatus::Canceled);
        return;
    } catch (...) {
    }
    errors_.push_back(std::move(error));
    Finish(TaskStatus::Faulted);
}

void TaskStateBase::ThrowIfFailed() const {
    switch (status_) {
        case TaskStatus::Succeeded:
            return;
        case TaskStatus::Canceled:
            throw OperationCanceledException();
        case TaskStatus::Faulted:
            // Only the first error is thrown, so a group's other errors are reached through
            // errors(). The list must not be empty for a faulted state.
            std::rethrow_exception(errors_.front());
        case TaskStatus::Pending:
            throw std::logic_error("The task has not completed.");
    }
}

void TaskStateBase::LogFailure() const {
    if (status_ != TaskStatus::Faulted) {
        return;
    }
    for (const auto& error : errors_) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogException(e, "Unobserved task failure");
        } catch (...) {
            Debug::LogError("Unobserved task failure: unknown error");
        }
    }
}

}  // namespace sv
