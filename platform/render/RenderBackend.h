#pragma once

#include <string>

#include "platform/render/DrawList.h"

namespace sv {

// Draws the frame's lists, in the order submitted.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // A frame of `width` x `height` pixels, cleared.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void Submit(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
    // Writes the last finished frame as a PNG at its own size; false (with `error` set) when
    // it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace sv
