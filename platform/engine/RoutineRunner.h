#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Routine.h"

namespace sv {

class Behaviour;

// Runs the routines of every behaviour: once per frame in the update phase (after the
// behaviours' Update) and once at the end of the frame for end-of-frame waits. A routine
// ends when it returns, throws (logged), is stopped, or its behaviour's object is
// deactivated or destroyed; disabling only the behaviour leaves it running.
class RoutineRunner {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(Behaviour& owner, const RoutineHandle& routine);
    static void StopAll(Behaviour& owner);
    static bool IsRunning(int id);
    static std::size_t runningCount();
    // End-of-frame passes run so far.
    static std::int64_t endOfFramePasses();

private:
    struct State;
    struct Entry;
    static State& state();
    static void Resume(Entry& entry);
    static void Finish(Entry& entry);
    static void Tick(RoutineWait::Point point);
    static void Reset();
};

}  // namespace sv
