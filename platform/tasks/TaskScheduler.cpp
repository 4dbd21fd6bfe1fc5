/*
 * Polls waits in their frame phase and completes the tasks behind them, which resumes whoever
 * awaits those tasks. Schedule puts a wait in its phase's incoming list; RunPhase moves it to the
 * active list and polls it until it is over. Live coroutines are tracked in a linked list, and
 * those with an owner in a second list. Completing a wait or ending a coroutine can re-enter all
 * of these, so the loops restart their search or take elements out first.
 */
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/tasks/OperationCanceledException.h"

namespace sv {
namespace {

// WaitsOf uses the enum value as an index into an array of this size, so with six entries the
// values must stay within 0 to 5.
constexpr std::array kPhases{FramePhase::FrameStart, FramePhase::FixedStep,  FramePhase::Update,
                             FramePhase::LateUpdate, FramePhase::EndOfFrame, FramePhase::Render};

struct PhaseWaits {
    std::vector<std::unique_ptr<WaitNode>> active;
    // Added while the phase runs or between runs; polled from the phase's next run.
    std::vector<std::unique_ptr<WaitNode>> incoming;
};

struct Scheduler {
    std::array<PhaseWaits, kPhases.size()> phases;
    TaskPromiseBase* liveHead = nullptr;
    std::size_t liveCount = 0;
    // Raw pointers, kept valid because a promise's destructor removes its entry through
    // Unregister.
    std::vector<TaskPromiseBase*> tied;
    // Bumped by Reset so a phase run interrupted by it stops touching dropped waits.
    unsigned generation = 0;
};

// Never destroyed: coroutines may still be unregistering during static destruction.
Scheduler& TheScheduler() {
    static auto* scheduler = new Scheduler();
    return *scheduler;
}

PhaseWaits& WaitsOf(FramePhase phase) {
    return TheScheduler().phases[static_cast<std::size_t>(phase)];
}

// Ends suspended coroutines whose owner is gone; one at a time, since ending one resumes
// its awaiters, which may end or start others.
void EndOrphanedTasks() {
    auto& tied = TheScheduler().tied;
    for (;;) {
        // Searches from the start each time, as End changes this vector and invalidates iterators.
        // A running coroutine is skipped: its frame is in use and can't be destroyed until it
        // suspends.
        auto it = std::find_if(tied.begin(), tied.end(),
                               [](TaskPromiseBase* p) { return p->suspended() && p->OwnerGone(); });
        if (it == tied.end()) {
            return;
        }
        (*it)->End();
    }
}

// True when the wait is over and removed.
bool PollNode(WaitNode& node, FramePhase phase) {
    // Bound by reference, as a copy would raise the count and the test for 1 below would fail.
    const auto& state = node.state();
    if (state.use_count() == 1 && !state->HasContinuations()) {
        return true;  // nobody can observe it any more
    }
    // Tested before Poll, so a wait that is both due and cancelled in the same run ends cancelled.
    if (node.token().IsCancellationRequested()) {
        state->TryCancel();
        return true;
    }
    try {
        if (!node.Poll(phase)) {
            return false;
        }
    } catch (...) {
        state->TryFail(std::current_exception());
        return true;
    }
    state->TrySucceed();
    return true;
}

void RunPhase(FramePhase phase) {
    Scheduler& scheduler = TheScheduler();
    // Comes before the merge, so a wait that an ended task's awaiter adds to this phase is still
    // polled in this run.
    EndOrphanedTasks();
    PhaseWaits& waits = WaitsOf(phase);
    for (auto& node : waits.incoming) {
        waits.active.push_back(std::move(node));
    }
    waits.incoming.clear();

    // Read after the orphans are ended, so the check in the loop covers just a reset made while
    // polling.
    const unsigned generation = scheduler.generation;
    // Nodes are taken out while they complete: a continuation may schedule more waits.
    std::size_t kept = 0;
    // Compacts in place: with A, B and C active and B over, A goes to slot 0 and C to slot 1, kept
    // is 2, and the resize drops the empty third slot.
    for (std::size_t i = 0; i < waits.active.size(); ++i) {
        std::unique_ptr<WaitNode> node = std::move(waits.active[i]);
        const bool over = PollNode(*node, phase);
        // The reset has emptied the active list, so writing to a kept slot or resizing would act
        // on the wrong contents.
        if (scheduler.generation != generation) {
            return;
        }
        if (!over) {
            waits.active[kept++] = std::move(node);
        }
    }
    waits.active.resize(kept);
}

void ResetScheduler() {
    Scheduler& scheduler = TheScheduler();
    // Bumped before anything is destroyed, so an interrupted RunPhase sees the change as soon as
    // control returns to it.
    scheduler.generation += 1;
    // End every suspended coroutine; their awaiters leave the states they waited on.
    for (;;) {
        TaskPromiseBase* victim = nullptr;
        // Starts again from the head after each victim, since destructors run by destroy may
        // unlink other coroutines too.
        for (TaskPromiseBase* p = scheduler.liveHead; p != nullptr; p = p->nextLive()) {
            if (p->suspended()) {
                victim = p;
                break;
            }
        }
        if (victim == nullptr) {
            break;
        }
        // Unlike End, this doesn't cancel the state, so awaiters aren't resumed during a reset.
        // The local pointer keeps the state alive past the frame.
        auto state = victim->BaseState();
        state->SetProducer(nullptr);
        victim->handle().destroy();
    }
    for (auto& waits : scheduler.phases) {
        // Moved to locals first, so the nodes are destroyed when the phase's lists are already
        // empty.
        auto active = std::move(waits.active);
        auto incoming = std::move(waits.incoming);
        waits.active.clear();
        waits.incoming.clear();
    }
}

const bool registered = [] {
    for (FramePhase phase : kPhases) {
        // One system per phase, but just FrameStart carries the reset function, as a single call
        // clears all phases.
        PlayerLoop::AddSystem(
            phase, LoopOrder::Tasks, "Tasks", [phase] { RunPhase(phase); },
            phase == FramePhase::FrameStart ? std::function<void()>(ResetScheduler)
                                            : std::function<void()>{});
    }
    return true;
}();

}  // namespace

Task<> TaskScheduler::Schedule(FramePhase phase, std::unique_ptr<WaitNode> node) {
    (void)registered;
    // Takes the state while the node is still here; it is moved into the list below.
    Task<> task(node->state());
    // With a token already cancelled the task returns completed and the node is never queued.
    if (node->token().IsCancellationRequested()) {
        node->state()->TryCancel();
        return task;
    }
    WaitsOf(phase).incoming.push_back(std::move(node));
    return task;
}

std::size_t TaskScheduler::LiveCoroutineCount() {
    return TheScheduler().liveCount;
}

std::size_t TaskScheduler::PendingWaitCount() {
    std::size_t count = 0;
    for (const auto& waits : TheScheduler().phases) {
        count += waits.active.size() + waits.incoming.size();
    }
    return count;
}

void TaskScheduler::Register(TaskPromiseBase* promise) {
    (void)registered;
    Scheduler& scheduler = TheScheduler();
    // Inserts at the head, so the newest coroutine comes first and its prev_ stays null.
    promise->next_ = scheduler.liveHead;
    if (scheduler.liveHead != nullptr) {
        scheduler.liveHead->prev_ = promise;
    }
    scheduler.liveHead = promise;
    scheduler.liveCount += 1;
}

void TaskScheduler::Unregister(TaskPromiseBase* promise) {
    Scheduler& scheduler = TheScheduler();
    // A null prev_ marks the head, so the list's start moves instead of a neighbour's link.
    if (promise->prev_ != nullptr) {
        promise->prev_->next_ = promise->next_;
    } else {
        scheduler.liveHead = promise->next_;
    }
    if (promise->next_ != nullptr) {
        promise->next_->prev_ = promise->prev_;
    }
    scheduler.liveCount -= 1;
    // Called from the promise's destructor body, where owner_ is still intact and can be tested.
    if (promise->HasOwner()) {
        Untie(promise);
    }
}

void TaskScheduler::Tie(TaskPromiseBase* promise) {
    TheScheduler().tied.push_back(promise);
}

void TaskScheduler::Untie(TaskPromiseBase* promise) {
    std::erase(TheScheduler().tied, promise);
}

}  // namespace sv
