#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sv {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

class TaskPromiseBase;

// The completion record shared by a task's handles, its coroutine and its completion
// source. It completes once; continuations run inline, in the order they were added.
class TaskStateBase {
public:
    using ContinuationId = std::uint64_t;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    // Every error of a failed task; a group (WhenAll) keeps one per failed member.
    const std::vector<std::exception_ptr>& errors() const { return errors_; }
    bool HasContinuations() const { return !continuations_.empty(); }

    // The coroutine producing this state while it is alive (none for completion sources).
    TaskPromiseBase* producer() const { return producer_; }
    void SetProducer(TaskPromiseBase* producer) { producer_ = producer; }

    // A suspended coroutine to resume on completion; `promise` is set for our own tasks so
    // their owner tie is honoured.
    ContinuationId AddContinuation(std::coroutine_handle<> handle, TaskPromiseBase* promise);
    ContinuationId AddCallback(std::function<void()> callback);
    // Runs `callback` once the state has completed: at once when it already has.
    void Then(std::function<void()> callback);
    void RemoveContinuation(ContinuationId id);

    // Complete once; later calls return false and change nothing.
    bool TryFail(std::exception_ptr error);
    bool TryFail(std::vector<std::exception_ptr> errors);
    bool TryCancel();

    // Throws the carried error (OperationCanceledException when cancelled).
    void ThrowIfFailed() const;

    // Someone takes the outcome: an awaiter, a combinator or Forget.
    void MarkObserved() { observed_ = true; }
    bool observed() const { return observed_; }

    // Writes each error of a failed task to the log; cancellation is not a failure.
    void LogFailure() const;

    // The coroutine's end: its value is already stored; `error` is what escaped its body.
    void FinishFromProducer(std::exception_ptr error);

protected:
    bool TrySucceedEmpty();
    bool BeginCompletion();
    void Finish(TaskStatus status);

private:
    struct Continuation {
        ContinuationId id;
        std::coroutine_handle<> handle;
        TaskPromiseBase* promise;
        std::function<void()> callback;
    };

    TaskStatus status_ = TaskStatus::Pending;
    bool completing_ = false;
    bool observed_ = false;
    std::vector<std::exception_ptr> errors_;
    std::vector<Continuation> continuations_;
    ContinuationId nextId_ = 1;
    TaskPromiseBase* producer_ = nullptr;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySucceed(T value) {
        if (!BeginCompletion()) {
            return false;
        }
        value_.emplace(std::move(value));
        Finish(TaskStatus::Succeeded);
        return true;
    }

    // The result of a succeeded task; copied so that several awaiters can read it.
    T Get() const {
        ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value_;
        } else {
            return std::move(const_cast<std::optional<T>&>(value_)).value();
        }
    }

    // The coroutine's co_return value, published when the coroutine has finished.
    void Store(T value) { value_.emplace(std::move(value)); }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySucceed() { return TrySucceedEmpty(); }
    void Get() const { ThrowIfFailed(); }
};

}  // namespace sv
