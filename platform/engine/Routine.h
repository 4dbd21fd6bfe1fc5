#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/AsyncOperation.h"

namespace sv {

// What a suspended routine waits for. The runner checks it once per routines pass of its
// point; every wait lasts at least until the next frame, except the end-of-frame wait,
// which resumes at the end of the frame it was made in.
struct RoutineWait {
    enum class Point { Frame, EndOfFrame };
    Point point = Point::Frame;
    std::int64_t madeInFrame = 0;
    std::int64_t madeInPass = 0;  // end-of-frame passes run so far, for end-of-frame waits
    std::function<bool()> ready;  // none: ready at the first chance
};

// A coroutine run by a behaviour: `Routine Blink() { co_await WaitForSeconds(1); ... }`,
// started with Behaviour::StartRoutine. It runs at once up to its first wait, and is then
// resumed in the routines pass after the behaviours' Update (or at the end of the frame).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Hands the coroutine over to the runner.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Identifies a started routine; awaiting it waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(int id) : id_(id) {}
    int id() const { return id_; }
    // Started and not yet ended (nor stopped).
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    int id_ = 0;
};

namespace routine_detail {
std::int64_t CurrentFrame();
std::int64_t EndOfFramePasses();

// Base of the things a routine can await: fills in the wait and suspends.
struct Awaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    void Suspend(Routine::Handle h, RoutineWait::Point point, std::function<bool()> ready) const {
        h.promise().wait = RoutineWait{point, CurrentFrame(), EndOfFramePasses(), std::move(ready)};
    }
};
}  // namespace routine_detail

// Resumes in the next frame.
struct NextFrame : routine_detail::Awaiter {
    void await_suspend(Routine::Handle h) const { Suspend(h, RoutineWait::Point::Frame, nullptr); }
};

// Resumes once `seconds` of game time have passed (stopped while the time scale is 0).
struct WaitForSeconds : routine_detail::Awaiter {
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime : routine_detail::Awaiter {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

// Resumes in the first routines pass (from the next frame on) where `predicate` holds.
struct WaitUntil : routine_detail::Awaiter {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const {
        Suspend(h, RoutineWait::Point::Frame, predicate);
    }
    std::function<bool()> predicate;
};

struct WaitWhile : routine_detail::Awaiter {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const {
        Suspend(h, RoutineWait::Point::Frame, [p = predicate] { return !p(); });
    }
    std::function<bool()> predicate;
};

// Resumes at the end of this frame, after LateUpdate and before the deferred destroys.
struct WaitForEndOfFrame : routine_detail::Awaiter {
    void await_suspend(Routine::Handle h) const {
        Suspend(h, RoutineWait::Point::EndOfFrame, nullptr);
    }
};

// Awaiting an operation (scene load, resource request) resumes once it is done.
struct OperationAwaiter : routine_detail::Awaiter {
    std::shared_ptr<AsyncOperation> operation;
    void await_suspend(Routine::Handle h) const {
        Suspend(h, RoutineWait::Point::Frame,
                [op = operation] { return op == nullptr || op->isDone(); });
    }
};
template <class T>
requires std::is_base_of_v<AsyncOperation, T> OperationAwaiter
operator co_await(const std::shared_ptr<T>& operation) {
    return OperationAwaiter{{}, operation};
}

struct RoutineAwaiter : routine_detail::Awaiter {
    RoutineHandle routine;
    void await_suspend(Routine::Handle h) const {
        Suspend(h, RoutineWait::Point::Frame, [r = routine] { return !r.IsRunning(); });
    }
};
inline RoutineAwaiter operator co_await(const RoutineHandle& routine) {
    return RoutineAwaiter{{}, routine};
}

}  // namespace sv
