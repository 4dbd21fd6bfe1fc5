#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/tasks/TaskPromiseBase.h"
#include "platform/tasks/TaskState.h"

namespace sv {

template <class T = void>
class Task;

template <class T>
class TaskPromise;

namespace detail {

template <class A>
concept MemberCoAwait = requires(A&& a) {
    std::forward<A>(a).operator co_await();
};
template <class A>
concept FreeCoAwait = requires(A&& a) {
    operator co_await(std::forward<A>(a));
};

template <class A>
decltype(auto) GetAwaiter(A&& a) {
    if constexpr (MemberCoAwait<A>) {
        return std::forward<A>(a).operator co_await();
    } else if constexpr (FreeCoAwait<A>) {
        return operator co_await(std::forward<A>(a));
    } else {
        return std::forward<A>(a);
    }
}

// An engine operation (a scene load or unload, a resource request) held by its shared pointer.
template <class P>
struct IsEngineOperationPtr : std::false_type {};
template <class T>
struct IsEngineOperationPtr<std::shared_ptr<T>> : std::is_base_of<AsyncOperation, T> {};

// The wait a task body stands in when it awaits an engine operation: over in the update
// phase once the operation is done (at once when it already is, or when there is none).
Task<> WaitForOperation(std::shared_ptr<AsyncOperation> operation);

// Wraps whatever a task body awaits so the coroutine knows when it is off the stack: only
// a suspended coroutine may be ended by its owner's death or by Engine::Reset.
template <class Awaiter>
class TrackedAwaiter {
public:
    TrackedAwaiter(Awaiter&& inner, TaskPromiseBase* promise)
        : inner_(std::forward<Awaiter>(inner)), promise_(promise) {}

    bool await_ready() { return inner_.await_ready(); }

    template <class P>
    auto await_suspend(std::coroutine_handle<P> handle) {
        using Result = decltype(inner_.await_suspend(handle));
        promise_->SetSuspended(true);
        if constexpr (std::is_same_v<Result, bool>) {
            const bool suspend = inner_.await_suspend(handle);
            if (!suspend) {
                promise_->SetSuspended(false);
            }
            return suspend;
        } else {
            // Nothing after this: the coroutine may already run elsewhere or be gone.
            return inner_.await_suspend(handle);
        }
    }

    decltype(auto) await_resume() {
        promise_->SetSuspended(false);
        return inner_.await_resume();
    }

private:
    Awaiter inner_;
    TaskPromiseBase* promise_;
};

// The outcome of a completed state (a default task has none: an empty result).
template <class T>
T ReadResult(const std::shared_ptr<TaskState<T>>& state) {
    if (!state) {
        if constexpr (!std::is_void_v<T>) {
            return T{};
        } else {
            return;
        }
    }
    state->MarkObserved();
    return state->Get();
}

}  // namespace detail

// Awaits a task's state: resumes inline when it completes, rethrows its error.
template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    // A coroutine destroyed while it waits leaves no dangling continuation behind.
    ~TaskAwaiter() {
        if (id_ != 0 && state_) {
            state_->RemoveContinuation(id_);
        }
    }

    bool await_ready() const { return !state_ || state_->IsCompleted(); }

    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        TaskPromiseBase* promise = nullptr;
        if constexpr (std::derived_from<P, TaskPromiseBase>) {
            promise = &handle.promise();
            TaskPromiseBase* child = state_->producer();
            if (promise->HasOwner() && child != nullptr && !child->HasOwner()) {
                child->SetOwner(promise->owner());
            }
        }
        state_->MarkObserved();
        id_ = state_->AddContinuation(handle, promise);
    }

    T await_resume() {
        id_ = 0;
        return detail::ReadResult(state_);
    }

private:
    std::shared_ptr<TaskState<T>> state_;
    TaskStateBase::ContinuationId id_ = 0;
};

template <class T>
class TaskPromiseStorage : public TaskPromiseBase {
public:
    std::shared_ptr<TaskStateBase> BaseState() const override { return state_; }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
    std::exception_ptr error_;
};

template <class T>
class TaskPromiseResult : public TaskPromiseStorage<T> {
public:
    template <class U>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) { this->state_->Store(T(std::forward<U>(value))); }
};

template <>
class TaskPromiseResult<void> : public TaskPromiseStorage<void> {
public:
    void return_void() {}
};

// The promise of a task coroutine: started eagerly; at its end the frame is freed first,
// then the task completes and its awaiters run.
template <class T>
class TaskPromise : public TaskPromiseResult<T> {
public:
    Task<T> get_return_object();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept {
            TaskPromise& promise = handle.promise();
            auto state = std::move(promise.state_);
            auto error = std::move(promise.error_);
            state->SetProducer(nullptr);
            handle.destroy();
            state->FinishFromProducer(std::move(error));
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { this->error_ = std::current_exception(); }

    template <class A>
    auto await_transform(A&& awaitable) {
        if constexpr (detail::IsEngineOperationPtr<std::remove_cvref_t<A>>::value) {
            return await_transform(detail::WaitForOperation(awaitable));
        } else {
            return Transform(std::forward<A>(awaitable));
        }
    }

private:
    template <class A>
    auto Transform(A&& awaitable) {
        using Awaiter = decltype(detail::GetAwaiter(std::forward<A>(awaitable)));
        using Stored = std::conditional_t<std::is_lvalue_reference_v<Awaiter>, Awaiter,
                                          std::remove_cvref_t<Awaiter>>;
        return detail::TrackedAwaiter<Stored>(detail::GetAwaiter(std::forward<A>(awaitable)), this);
    }
};

// An async operation on the main loop. A coroutine returning Task<T> starts at once, runs
// until its first wait, and resumes in the frame phase of what it awaited. The handle is
// shared: copies watch the same operation. A task body can also await an engine operation
// (`co_await SceneManager::LoadSceneAsync(...)`). Awaiting rethrows a failure, and a cancelled
// task throws OperationCanceledException. A default task is already complete.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;
    using State = TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    TaskStatus Status() const { return state_ ? state_->status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The result of a completed task; rethrows its failure; throws while pending.
    T Result() const { return detail::ReadResult(state_); }
    // Every error of a failed task (one per failed member of a WhenAll).
    std::vector<std::exception_ptr> Exceptions() const {
        return state_ ? state_->errors() : std::vector<std::exception_ptr>{};
    }

    // Runs on without being awaited; a failure is written to the log, not lost.
    void Forget() const {
        if (!state_) {
            return;
        }
        state_->MarkObserved();
        TaskStateBase* state = state_.get();
        state_->Then([state] { state->LogFailure(); });
    }

    // Ties the running coroutine to an owner: a handle that tests false once the owner is
    // destroyed (an engine Ref), or a weak pointer. The task then ends cancelled instead of
    // running on and touching it. No effect on a finished task or a completion source's.
    template <class Owner>
    const Task& TieTo(Owner owner) const {
        if (state_ && state_->producer() != nullptr) {
            if constexpr (requires { owner.expired(); }) {
                state_->producer()->SetOwner([owner] { return !owner.expired(); });
            } else if constexpr (std::is_invocable_r_v<bool, Owner>) {
                state_->producer()->SetOwner(std::function<bool()>(std::move(owner)));
            } else {
                state_->producer()->SetOwner([owner] { return static_cast<bool>(owner); });
            }
        }
        return *this;
    }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(state_); }

    const std::shared_ptr<State>& state() const { return state_; }

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TryFail(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<State>();
        state->TryCancel();
        return Task(std::move(state));
    }

private:
    std::shared_ptr<State> state_;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    this->handle_ = std::coroutine_handle<TaskPromise>::from_promise(*this);
    this->state_->SetProducer(this);
    return Task<T>(this->state_);
}

}  // namespace sv
