#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/ScreenCapture.h"
#include "platform/engine/Ref.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WindowModule.h"

namespace sv {

// The desktop window the game draws into: the module loaded at run time, the renderer that
// feeds it every frame, and the mapping of its events onto the engine's input.
class WindowFrontEnd {
public:
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // The module beside the executable (or $STORMVALE_WINDOW_MODULE), opened at `options`'
    // size; null with the reason in `error` when there is no module, no SDL or no display.
    static std::unique_ptr<WindowFrontEnd> Open(const WindowOptions& options,
                                                const RenderSettings& settings, std::string& error);
    // Whether the environment names a display to open a window on.
    static bool HasDisplay();

    // Hands the window's events to the engine; false once the player closed the window.
    bool PumpEvents();
    bool SaveScreenshot(const std::string& path, std::string& error);
    FrameRenderer& renderer() { return *renderer_; }

private:
    WindowFrontEnd(void* module, IWindow* window, DestroyWindowFunction destroy,
                   const RenderSettings& settings);

    void Handle(const InputEvent& event);
    void CaptureScreen();

    void* module_;
    IWindow* window_;
    DestroyWindowFunction destroy_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::vector<InputEvent> events_;
    Ref<ScreenCapture> capture_;
    bool open_ = true;
};

}  // namespace sv
