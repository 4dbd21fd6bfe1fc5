#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/tasks/TaskState.h"

namespace sv {

// What every task coroutine shares, whatever its result type: its place in the list of
// live coroutines (so Engine::Reset can end the suspended ones), whether it is suspended,
// and its owner tie.
class TaskPromiseBase {
public:
    TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    // The coroutine ends (cancelled, without running on) at its next resumption or frame
    // phase once `alive` reports false; its awaited tasks inherit the tie.
    void SetOwner(std::function<bool()> alive);
    bool HasOwner() const { return static_cast<bool>(owner_); }
    const std::function<bool()>& owner() const { return owner_; }
    bool OwnerGone() const { return owner_ && !owner_(); }

    bool suspended() const { return suspended_; }
    void SetSuspended(bool suspended) { suspended_ = suspended; }

    std::coroutine_handle<> handle() const { return handle_; }
    // The next entry of the scheduler's list of live coroutines.
    TaskPromiseBase* nextLive() const { return next_; }
    virtual std::shared_ptr<TaskStateBase> BaseState() const = 0;

    // Resumes a waiting coroutine, or ends it when its owner is gone.
    static void Resume(std::coroutine_handle<> handle, TaskPromiseBase* promise);
    // Destroys this suspended coroutine and cancels its task.
    void End();

protected:
    std::coroutine_handle<> handle_;

private:
    friend class TaskScheduler;
    TaskPromiseBase* prev_ = nullptr;
    TaskPromiseBase* next_ = nullptr;
    std::function<bool()> owner_;
    bool suspended_ = false;
};

}  // namespace sv
