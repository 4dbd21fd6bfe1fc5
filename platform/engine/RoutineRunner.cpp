/*
 * Keeps a list of started coroutines and resumes each one when its wait is over. Start takes the
 * frame over from the Routine, records it and runs it to its first wait. Awaiting something stores
 * a wait in the coroutine's promise; Tick, hooked into two places of the player loop, reads that
 * wait and calls Resume once it is due. Routines end through Finish, apart from Reset, which drops
 * the whole list. Ended entries stay listed until the end of a Tick, so stopping a routine doesn't
 * shift the list under a running loop.
 */
#include "platform/engine/RoutineRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {

struct RoutineRunner::Entry {
    int id = 0;
    Behaviour* owner = nullptr;  // cleared when the routine ends; the owner stops us first
    Routine::Handle coroutine;
    bool running = false;  // inside resume: its frame must not be destroyed now
    bool ended = false;
};

struct RoutineRunner::State {
    std::vector<std::unique_ptr<Entry>> entries;  // start order
    std::unordered_map<int, Entry*> byId;         // routines not yet ended
    int nextId = 0;
    std::int64_t endOfFramePasses = 0;
    std::size_t running = 0;
};

namespace {
// Summed clock steps can land a hair under the target: a one-second wait made at 2.0 is due from
// 2.999999, so rounding doesn't cost it an extra frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineRunner::State& RoutineRunner::state() {
    static State s = [] {
        // Reset goes with this system alone, since it clears the state both passes share.
        PlayerLoop::AddSystem(
            FramePhase::Update, LoopOrder::Routines, "routines",
            [] { Tick(RoutineWait::Point::Frame); }, &Reset);
        PlayerLoop::AddSystem(FramePhase::EndOfFrame, LoopOrder::EndOfFrameWaits,
                              "end-of-frame routines",
                              [] { Tick(RoutineWait::Point::EndOfFrame); });
        return State{};
    }();
    return s;
}

std::int64_t routine_detail::CurrentFrame() {
    return Time::frameCount();
}
std::int64_t routine_detail::EndOfFramePasses() {
    return RoutineRunner::endOfFramePasses();
}
std::int64_t RoutineRunner::endOfFramePasses() {
    return state().endOfFramePasses;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    const double until = Time::timeAsDouble() + seconds - kTimeEpsilon;
    Suspend(h, RoutineWait::Point::Frame, [until] { return Time::timeAsDouble() >= until; });
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    const double until = Time::unscaledTimeAsDouble() + seconds - kTimeEpsilon;
    Suspend(h, RoutineWait::Point::Frame,
            [until] { return Time::unscaledTimeAsDouble() >= until; });
}

bool RoutineHandle::IsRunning() const {
    return RoutineRunner::IsRunning(id_);
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    if (!owner.gameObject()->activeInHierarchy() || owner.IsDestroyed() ||
        owner.gameObject()->isTemplate()) {
        // The frame was released to us, so it must be destroyed here; none of the body has run, as
        // the coroutine starts suspended.
        coroutine.destroy();
        Debug::LogError(
            fmt::format("Routine couldn't be started because the game object \"{}\" is inactive!",
                        owner.gameObject()->name()));
        return {};
    }
    State& s = state();
    auto entry = std::make_unique<Entry>();
    // Counted up before use, so ids start at 1 and 0 stays the empty handle.
    entry->id = ++s.nextId;
    entry->owner = &owner;
    entry->coroutine = coroutine;
    Entry& e = *entry;
    // Recorded before the first resume, so that IsRunning and StopAll already see the routine
    // while its body runs.
    s.byId.emplace(e.id, &e);
    s.entries.push_back(std::move(entry));
    ++s.running;
    ++owner.routineCount_;
    const RoutineHandle handle(e.id);
    Resume(e);  // up to the first wait, as part of the call
    return handle;
}

void RoutineRunner::Resume(Entry& e) {
    e.running = true;
    e.coroutine.resume();
    e.running = false;
    auto& promise = e.coroutine.promise();
    // A routine stopped while it ran has no owner left to report against, so its exception is
    // dropped.
    if (promise.error && !e.ended) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            Lifecycle::ReportException(*e.owner, "Routine", ex.what());
        } catch (...) {
            Lifecycle::ReportException(*e.owner, "Routine", "unknown exception");
        }
    }
    // A routine stopped from inside its own body has ended but still has its frame; this second
    // Finish frees it.
    if (e.ended || e.coroutine.done()) {
        Finish(e);
    }
}

// Ends the routine and frees its frame, unless it is the one running (then it is freed
// when it next suspends).
void RoutineRunner::Finish(Entry& e) {
    if (!e.ended) {
        e.ended = true;
        state().byId.erase(e.id);
        --state().running;
        --e.owner->routineCount_;
        e.owner = nullptr;
    }
    if (!e.running && e.coroutine) {
        e.coroutine.destroy();
        e.coroutine = {};
    }
}

void RoutineRunner::Stop(Behaviour& owner, const RoutineHandle& routine) {
    auto& byId = state().byId;
    // A handle to another behaviour's routine, or to one already ended, does nothing.
    if (auto it = byId.find(routine.id()); it != byId.end() && it->second->owner == &owner) {
        Finish(*it->second);
    }
}

void RoutineRunner::StopAll(Behaviour& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    for (auto& e : state().entries) {
        if (e->owner == &owner && !e->ended) {
            Finish(*e);
        }
    }
}

bool RoutineRunner::IsRunning(int id) {
    return state().byId.contains(id);
}

std::size_t RoutineRunner::runningCount() {
    return state().running;
}

void RoutineRunner::Tick(RoutineWait::Point point) {
    State& s = state();
    if (point == RoutineWait::Point::EndOfFrame) {
        ++s.endOfFramePasses;
    }
    // Routines started during the pass ran up to their first wait already.
    const std::size_t count = s.entries.size();
    // By index, as a resumed routine may start others and make the vector reallocate; the entries
    // themselves stay put behind their pointers.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *s.entries[i];
        if (e.ended || e.running) {
            continue;
        }
        const RoutineWait& wait = e.coroutine.promise().wait;
        if (wait.point != point) {
            continue;
        }
        // A wait made in frame 10 is first looked at in frame 11. An end-of-frame wait made after
        // 4 passes is due in the 5th, the same frame; one made during the 5th needs the 6th, so a
        // loop of such waits runs once per frame.
        const bool later = point == RoutineWait::Point::Frame
                               ? Time::frameCount() > wait.madeInFrame
                               : s.endOfFramePasses > wait.madeInPass;
        if (!later) {
            continue;
        }
        bool ready = true;
        if (wait.ready) {
            // Marked as running so that a predicate which stops its own routine doesn't free the
            // frame, and with it the function being called.
            e.running = true;
            try {
                ready = wait.ready();
            } catch (const std::exception& ex) {
                Lifecycle::ReportException(*e.owner, "Routine wait", ex.what());
                e.running = false;
                Finish(e);
                continue;
            }
            e.running = false;
            if (e.ended) {  // stopped by its own predicate
                Finish(e);
                continue;
            }
        }
        if (ready) {
            Resume(e);
        }
    }
    std::erase_if(s.entries,
                  [](const auto& e) { return e->ended && !e->running && !e->coroutine; });
}

// nextId is kept, so a handle from before the reset never matches a later routine.
void RoutineRunner::Reset() {
    State& s = state();
    for (auto& e : s.entries) {
        if (e->coroutine) {
            e->coroutine.destroy();
        }
    }
    s.entries.clear();
    s.byId.clear();
    s.running = 0;
    s.endOfFramePasses = 0;
}

}  // namespace sv
