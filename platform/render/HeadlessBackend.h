#pragma once

#include <string>
#include <vector>

#include "platform/render/InputEvent.h"
#include "platform/render/RenderBackend.h"

namespace sv {

// Draws nowhere: keeps what the last finished frame was made of, so a headless run can be
// asked what it would have shown. It has no pixels to save, and no input.
class HeadlessBackend : public IRenderBackend, public IInputSource {
public:
    void BeginFrame(int width, int height) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    void Poll(std::vector<InputEvent>&) override {}

    int framesDrawn() const { return framesDrawn_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The lists of the last finished frame, in submission order.
    const std::vector<DrawList>& lastFrame() const { return lastFrame_; }

private:
    std::vector<DrawList> pending_;
    std::vector<DrawList> lastFrame_;
    int framesDrawn_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace sv
