#pragma once

#include <cstddef>
#include <functional>

namespace sv {

// Hands work from any thread to the main loop: posted actions run on the main thread at
// the start of the next frame, in the order they were posted; an action posted while the
// queue drains runs in the next frame's drain. A throwing action is logged and the rest
// still run.
class MainThreadQueue {
public:
    static void Post(std::function<void()> action);
    // Runs everything queued now (the frame loop calls it at FrameStart).
    static void Drain();
    static std::size_t PendingCount();
};

}  // namespace sv
