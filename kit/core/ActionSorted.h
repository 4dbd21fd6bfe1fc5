#pragma once

#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/ExtTask.h"
#include "kit/core/TaskSet.h"
#include "platform/tasks/Async.h"

namespace sv {

// One ordered hook: callbacks by integer order, lower orders first. The callbacks of one
// order are started one after another and awaited together; the next order starts only
// when all of them have finished. Failures are logged and never stop the sequence.
template <class V>
class ActionSorted {
public:
    using Delegate = TaskDelegate<V>;
    using Set = TaskSet<V>;

    ActionSorted() = default;
    explicit ActionSorted(V buffered) : hasBuffer_(true), bufferValue_(std::move(buffered)) {}

    // Adds (register true) or removes a callback at an order. With canBuffer, a buffered
    // value is handed to the new callback at once; that task is not awaited.
    void Register(bool reg, const Delegate& call, int order = 0, bool canBuffer = false) {
        if (!reg) {
            Unregister(call, order);
            return;
        }
        auto& set = sortedList_[order];
        if (!set) {
            set = std::make_shared<Set>();
        }
        set->Add(call);
        if (canBuffer && hasBuffer_) {
            ExtTask::Skip(ExtTask::CaptureErrors(CallOne(call, bufferValue_)));
        }
    }

    // Runs every order present now; an order sees the members present when its turn comes.
    Task<> Invoke(V value, bool canBuffer = false) {
        if (canBuffer) {
            bufferValue_ = value;
            hasBuffer_ = true;
        }
        std::vector<std::shared_ptr<Set>> orders;
        orders.reserve(sortedList_.size());
        for (const auto& [order, set] : sortedList_) {
            orders.push_back(set);
        }
        return RunOrders(std::move(orders), std::move(value));
    }

    // One callback only: the first of the lowest order, or the last of the highest.
    // An order made empty by TryCreateOrder has nobody to call.
    Task<> InvokeFirst(V value) {
        if (sortedList_.empty() || sortedList_.begin()->second->empty()) {
            return Task<>();
        }
        return CallOne(sortedList_.begin()->second->front(), std::move(value));
    }
    Task<> InvokeLast(V value) {
        if (sortedList_.empty() || sortedList_.rbegin()->second->empty()) {
            return Task<>();
        }
        return CallOne(sortedList_.rbegin()->second->back(), std::move(value));
    }

    void SetBuffer(V value) {
        bufferValue_ = std::move(value);
        hasBuffer_ = true;
    }
    void ClearBuffer() {
        hasBuffer_ = false;
        bufferValue_ = V{};
    }
    bool hasBuffer() const { return hasBuffer_; }
    const V& bufferValue() const { return bufferValue_; }

    void TryCreateOrder(int order) {
        auto& set = sortedList_[order];
        if (!set) {
            set = std::make_shared<Set>();
        }
    }
    void TryRemoveOrder(int order) {
        const auto it = sortedList_.find(order);
        if (it != sortedList_.end() && it->second->empty()) {
            sortedList_.erase(it);
        }
    }
    // Empties the order's set (a raise in progress skips its members) and removes it.
    void ClearOrder(int order) {
        const auto it = sortedList_.find(order);
        if (it != sortedList_.end()) {
            it->second->Clear();
            sortedList_.erase(it);
        }
    }
    // Removes every order; a raise in progress still runs the orders it has taken.
    void Clear() { sortedList_.clear(); }

    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const auto& [order, set] : sortedList_) {
            orders.push_back(order);
        }
        return orders;
    }
    std::size_t CountAt(int order) const {
        const auto it = sortedList_.find(order);
        return it == sortedList_.end() ? 0 : it->second->size();
    }

private:
    void Unregister(const Delegate& call, int order) {
        const auto it = sortedList_.find(order);
        if (it == sortedList_.end()) {
            return;
        }
        it->second->Remove(call);
        if (it->second->empty()) {
            sortedList_.erase(it);
        }
    }

    // A callback that throws before returning its task counts as a failed task.
    static Task<> Start(const Delegate& call, const V& value) {
        try {
            return call(value);
        } catch (...) {
            return Task<>::FromException(std::current_exception());
        }
    }

    // The copy lives in this frame until the call's task ends: a capturing callback reads
    // its captures from the very copy it was called on, also after a wait. A throw while
    // being called fails this task.
    static Task<> CallOne(Delegate call, V value) { co_await call(std::move(value)); }

    static Task<> RunOrders(std::vector<std::shared_ptr<Set>> orders, V value) {
        for (const auto& set : orders) {
            const std::vector<Delegate> members(set->begin(), set->end());
            std::vector<Task<>> started;
            started.reserve(members.size());
            for (const Delegate& member : members) {
                started.push_back(Start(member, value));
            }
            co_await ExtTask::CaptureErrors(Async::WhenAll(started));
        }
    }

    std::map<int, std::shared_ptr<Set>> sortedList_;
    bool hasBuffer_ = false;
    V bufferValue_{};
};

}  // namespace sv
