/*
 * Waits the given number of frames, then records the requested network as the selected one, once
 * until Reset.
 */
#include "kit/ads/MnAdvert.h"

#include "platform/engine/Debug.h"
#include "platform/tasks/Async.h"

namespace sv {

Task<> MnAdvert::Init(const std::string& preferred, int delayFrames) {
    for (int i = 0; i < delayFrames; ++i) {
        co_await Async::NextFrame();
    }
    // Tested after the wait, so of two overlapping calls the one that finishes waiting first
    // decides the network.
    if (initStarted_) {
        co_return;
    }
    initStarted_ = true;
    Debug::Log("MnAdvert:Init:" + preferred);
    selected_ = preferred;
    Debug::Log("MnAdvert:SelectedSDK:" + selected_);
    Debug::Log("MnAdvert:Init:End");
    initComplete_ = true;
}

void MnAdvert::Reset() {
    initStarted_ = false;
    initComplete_ = false;
    selected_.clear();
}

}  // namespace sv
