/*
 * Registers a player-loop callback on construction that builds and submits both lists between the
 * backend's frame calls.
 */
#include "platform/render/FrameRenderer.h"

#include "platform/engine/Screen.h"

namespace sv {

FrameRenderer::FrameRenderer(IRenderBackend& backend, RenderSettings settings)
    : backend_(backend),
      world_(std::move(settings)),
      system_(PlayerLoop::AddSystem(FramePhase::Render, kRenderOrder, "Frame renderer",
                                    [this] { DrawFrame(); })) {}

FrameRenderer::~FrameRenderer() {
    // The registered callback captures `this`, so it has to go before the object does.
    PlayerLoop::RemoveSystem(system_);
}

void FrameRenderer::DrawFrame() {
    backend_.BeginFrame(Screen::width(), Screen::height());
    backend_.Submit(world_.Build());
    backend_.Submit(ui_.Build());
    backend_.EndFrame();
}

}  // namespace sv
