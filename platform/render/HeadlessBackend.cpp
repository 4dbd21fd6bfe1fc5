/*
 * Records submitted lists instead of drawing them.
 */
#include "platform/render/HeadlessBackend.h"

namespace sv {

void HeadlessBackend::BeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    pending_.clear();
}

void HeadlessBackend::Submit(const DrawList& list) {
    // Keeps a copy, as a builder may refill its list for the next frame.
    pending_.push_back(list);
}

void HeadlessBackend::EndFrame() {
    // Only here does the finished frame replace the previous one.
    lastFrame_.swap(pending_);
    pending_.clear();
    ++framesDrawn_;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, std::string& error) {
    error = "a headless run has no pixels to write to " + path;
    return false;
}

}  // namespace sv
