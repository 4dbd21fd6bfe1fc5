#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/PlayerLoop.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace sv {

// One wait of the main loop (a delay, a frame, a condition), polled once per run of its
// frame phase until it is over.
class WaitNode {
public:
    explicit WaitNode(CancellationToken token) : token_(std::move(token)) {}
    virtual ~WaitNode() = default;

    // True once the wait is over; an exception fails the wait's task.
    virtual bool Poll(FramePhase phase) = 0;

    const std::shared_ptr<TaskState<void>>& state() const { return state_; }
    const CancellationToken& token() const { return token_; }

private:
    std::shared_ptr<TaskState<void>> state_ = std::make_shared<TaskState<void>>();
    CancellationToken token_;
};

// Runs the main-loop waits of every frame phase (at LoopOrder::Tasks), keeps the list of
// live task coroutines, and ends tasks whose owner is gone. Engine::Reset ends every
// suspended task coroutine and drops every wait.
class TaskScheduler {
public:
    // Starts polling `node` from the next run of `phase` and returns its task. A wait that
    // is already cancelled comes back cancelled.
    static Task<> Schedule(FramePhase phase, std::unique_ptr<WaitNode> node);

    static std::size_t LiveCoroutineCount();
    static std::size_t PendingWaitCount();

private:
    friend class TaskPromiseBase;
    static void Register(TaskPromiseBase* promise);
    static void Unregister(TaskPromiseBase* promise);
    static void Tie(TaskPromiseBase* promise);
    static void Untie(TaskPromiseBase* promise);
};

}  // namespace sv
