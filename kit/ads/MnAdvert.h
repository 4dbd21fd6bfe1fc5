#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace sv {

// The services kit's ad layer: it picks an ad network adapter and starts it, once per process.
// Until the adapters are in, the start completes at once with the network asked for.
class MnAdvert {
public:
    // Starts the layer after `delayFrames` frames with the preferred network; later calls
    // change nothing.
    static Task<> Init(const std::string& preferred, int delayFrames);

    static bool initStarted() { return initStarted_; }
    static bool initComplete() { return initComplete_; }
    static const std::string& SelectedSDK() { return selected_; }
    // Forgets the start (tests).
    static void Reset();

private:
    static inline bool initStarted_ = false;
    static inline bool initComplete_ = false;
    static inline std::string selected_;
};

}  // namespace sv
