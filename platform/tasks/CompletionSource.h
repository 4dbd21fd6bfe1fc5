#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/tasks/Task.h"

namespace sv {

// A task completed by hand: the first TrySet call wins, later ones return false. Its
// awaiters resume inline, inside the TrySet call.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return state_->TrySucceed(std::move(value));
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return state_->TrySucceed(); }
    bool TrySetCanceled() { return state_->TryCancel(); }
    bool TrySetException(std::exception_ptr error) { return state_->TryFail(std::move(error)); }
    template <class E>
    requires std::derived_from<E, std::exception>
    bool TrySetException(E error) {
        return TrySetException(std::make_exception_ptr(std::move(error)));
    }

    TaskStatus Status() const { return state_->status(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace sv
