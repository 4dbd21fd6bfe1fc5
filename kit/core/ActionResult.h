#pragma once

#include <exception>

#include "kit/core/TaskDelegate.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Async.h"

namespace sv {

// One result-returning callback.
template <class R, class V>
class ActionResult {
public:
    using Delegate = TaskResultDelegate<R, V>;

    void Set(Delegate call) { task_ = std::move(call); }
    void Clear() { task_ = Delegate(); }
    bool HasTask() const { return static_cast<bool>(task_); }

    // Without a callback: logs and gives the default R. A failure carries through.
    Task<R> Invoke(V value) {
        if (!task_) {
            Debug::LogError("task is null!, returns default(R)");
            return Async::FromResult(R{});
        }
        return CallKept(task_, std::move(value));
    }

private:
    // The callback's copy outlives a Set or Clear made while its task still runs.
    static Task<R> CallKept(Delegate call, V value) { co_return co_await call(std::move(value)); }

    Delegate task_;
};

}  // namespace sv
