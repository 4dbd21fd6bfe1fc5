#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/PlayerLoop.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace sv {

// The main loop's waits and task combinators. Every wait resumes its awaiter in the frame
// phase it names (Update by default), never before that phase's next run; a cancelled token
// ends a wait, cancelled, at its next poll.
class Async {
public:
    // Whole milliseconds of game time (scaled, so it stands still at a time scale of 0) or,
    // with ignoreTimeScale, of real frame time. It starts counting in the next frame, so a
    // zero delay ends in the next frame.
    static Task<> Delay(int milliseconds, bool ignoreTimeScale = false,
                        FramePhase phase = FramePhase::Update, CancellationToken token = {});
    static Task<> Delay(int milliseconds, CancellationToken token, bool ignoreTimeScale = false);
    // The given phase of a later frame.
    static Task<> NextFrame(FramePhase phase = FramePhase::Update, CancellationToken token = {});
    // The next run of the phase (later in this frame if it has not run yet).
    static Task<> Yield(FramePhase phase = FramePhase::Update, CancellationToken token = {});
    // Checked at each run of the phase from its next one; a throwing predicate fails the task.
    static Task<> WaitUntil(std::function<bool()> predicate, FramePhase phase = FramePhase::Update,
                            CancellationToken token = {});
    static Task<> WaitWhile(std::function<bool()> predicate, FramePhase phase = FramePhase::Update,
                            CancellationToken token = {});

    static Task<> CompletedTask() { return Task<>(); }
    template <class T>
    static Task<std::decay_t<T>> FromResult(T&& value) {
        auto state = std::make_shared<TaskState<std::decay_t<T>>>();
        state->TrySucceed(std::forward<T>(value));
        return Task<std::decay_t<T>>(std::move(state));
    }

    // Completes when every task has: failed with every member's error when any failed,
    // otherwise cancelled when any was cancelled.
    static Task<> WhenAll(const std::vector<Task<>>& tasks);
    template <class... Ts>
    static Task<> WhenAll(const Task<Ts>&... tasks) {
        return WhenAllStates({std::static_pointer_cast<TaskStateBase>(tasks.state())...});
    }
    // The results in the order of `tasks`.
    template <class T>
    requires(!std::is_void_v<T>) static Task<std::vector<T>> WhenAll(
        const std::vector<Task<T>>& tasks);

    // The index of the first task to complete; that task's failure or cancellation carries
    // through. An empty list fails with std::invalid_argument.
    static Task<int> WhenAny(const std::vector<Task<>>& tasks);
    // As above, or -1 when `timeoutMilliseconds` of game (or real) time pass first.
    static Task<int> WhenAny(const std::vector<Task<>>& tasks, int timeoutMilliseconds,
                             bool ignoreTimeScale = false);
    // The index and result of the first task to complete.
    template <class T>
    requires(!std::is_void_v<T>) static Task<std::pair<int, T>> WhenAny(
        const std::vector<Task<T>>& tasks);

private:
    static Task<> WhenAllStates(const std::vector<std::shared_ptr<TaskStateBase>>& states);
};

namespace detail {

// Collects each member's outcome as it completes. Members are not held, so a member that
// never completes keeps nothing else alive.
template <class T>
struct AllCollector {
    using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    using Value = std::conditional_t<std::is_void_v<T>, char, T>;

    std::vector<std::optional<Value>> values;
    std::vector<std::vector<std::exception_ptr>> errors;
    bool canceled = false;
    std::size_t remaining = 0;
    std::shared_ptr<TaskState<Result>> result = std::make_shared<TaskState<Result>>();

    void MemberDone(std::size_t index, const TaskStateBase* member) {
        if (member == nullptr) {
            if constexpr (!std::is_void_v<T>) {
                values[index].emplace();
            }
        } else if (member->status() == TaskStatus::Faulted) {
            errors[index] = member->errors();
        } else if (member->status() == TaskStatus::Canceled) {
            canceled = true;
        } else if constexpr (!std::is_void_v<T>) {
            values[index].emplace(static_cast<const TaskState<T>*>(member)->Get());
        }
        Release();
    }

    void Release() {
        if (--remaining == 0) {
            Finish();
        }
    }

    void Finish() {
        std::vector<std::exception_ptr> all;
        for (const auto& e : errors) {
            all.insert(all.end(), e.begin(), e.end());
        }
        if (!all.empty()) {
            result->TryFail(std::move(all));
        } else if (canceled) {
            result->TryCancel();
        } else if constexpr (std::is_void_v<T>) {
            result->TrySucceed();
        } else {
            std::vector<T> out;
            out.reserve(values.size());
            for (auto& v : values) {
                out.push_back(std::move(*v));
            }
            result->TrySucceed(std::move(out));
        }
    }
};

template <class T>
auto WhenAllOf(const std::vector<std::shared_ptr<TaskStateBase>>& members) {
    using Collector = AllCollector<T>;
    auto collector = std::make_shared<Collector>();
    collector->values.resize(members.size());
    collector->errors.resize(members.size());
    // One extra count so members that are already complete cannot finish it early.
    collector->remaining = members.size() + 1;
    Task<typename Collector::Result> task(collector->result);
    for (std::size_t i = 0; i < members.size(); ++i) {
        TaskStateBase* member = members[i].get();
        if (member == nullptr) {
            collector->MemberDone(i, nullptr);
            continue;
        }
        member->MarkObserved();
        member->Then([collector, i, member] { collector->MemberDone(i, member); });
    }
    collector->Release();
    return task;
}

// The first member to complete decides: its index (and value), its failure or cancellation.
template <class T>
auto WhenAnyOf(const std::vector<std::shared_ptr<TaskStateBase>>& members) {
    using Result = std::conditional_t<std::is_void_v<T>, int, std::pair<int, T>>;
    auto result = std::make_shared<TaskState<Result>>();
    if (members.empty()) {
        result->TryFail(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task.")));
        return Task<Result>(std::move(result));
    }
    auto decide = [](TaskState<Result>& result, int index, const TaskStateBase* member) {
        if (result.IsCompleted()) {
            return;
        }
        if (member != nullptr && member->status() == TaskStatus::Faulted) {
            result.TryFail(member->errors());
        } else if (member != nullptr && member->status() == TaskStatus::Canceled) {
            result.TryCancel();
        } else if constexpr (std::is_void_v<T>) {
            result.TrySucceed(index);
        } else {
            T value = member != nullptr ? static_cast<const TaskState<T>*>(member)->Get() : T{};
            result.TrySucceed(Result(index, std::move(value)));
        }
    };
    for (std::size_t i = 0; i < members.size() && !result->IsCompleted(); ++i) {
        TaskStateBase* member = members[i].get();
        const int index = static_cast<int>(i);
        if (member == nullptr) {
            decide(*result, index, nullptr);
            break;
        }
        member->MarkObserved();
        member->Then([result, index, member, decide] { decide(*result, index, member); });
    }
    return Task<Result>(std::move(result));
}

template <class T>
std::vector<std::shared_ptr<TaskStateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.state());
    }
    return states;
}

}  // namespace detail

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> Async::WhenAll(
    const std::vector<Task<T>>& tasks) {
    return detail::WhenAllOf<T>(detail::StatesOf(tasks));
}

template <class T>
requires(!std::is_void_v<T>) Task<std::pair<int, T>> Async::WhenAny(
    const std::vector<Task<T>>& tasks) {
    return detail::WhenAnyOf<T>(detail::StatesOf(tasks));
}

}  // namespace sv
