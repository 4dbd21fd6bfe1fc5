#pragma once

#include <memory>

#include "platform/engine/PlayerLoop.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/UiDrawListBuilder.h"
#include "platform/render/WorldDrawListBuilder.h"

namespace sv {

// Draws every frame at the end of the engine's Render phase, after the canvases are laid out:
// the battlefield's list, then the screens' list, at the screen's size.
class FrameRenderer {
public:
    FrameRenderer(IRenderBackend& backend, RenderSettings settings);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    static constexpr int kRenderOrder = 100;

    WorldDrawListBuilder& world() { return world_; }
    UiDrawListBuilder& ui() { return ui_; }
    // Builds and draws one frame now.
    void DrawFrame();

private:
    IRenderBackend& backend_;
    WorldDrawListBuilder world_;
    UiDrawListBuilder ui_;
    PlayerLoop::SystemId system_;
};

}  // namespace sv
