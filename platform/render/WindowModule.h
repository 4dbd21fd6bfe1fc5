#pragma once

#include "platform/render/InputEvent.h"
#include "platform/render/RenderBackend.h"

// The contract between the game and the window module it loads at run time. The module sees
// only the plain data of this folder's headers.
namespace sv {

struct WindowOptions {
    int width = 540;
    int height = 960;
    const char* title = "Stormvale";
};

// A desktop window: draws frames and reports the player's input.
class IWindow : public IRenderBackend, public IInputSource {
public:
    // The size frames are drawn at, in pixels.
    virtual int drawWidth() const = 0;
    virtual int drawHeight() const = 0;
};

// The module's two entry points, looked up by these names.
inline constexpr const char* kCreateWindowSymbol = "StormvaleCreateWindow";
inline constexpr const char* kDestroyWindowSymbol = "StormvaleDestroyWindow";
// Returns null with a reason written to `error` (up to `errorSize` bytes) when it cannot open.
using CreateWindowFunction = IWindow* (*)(const WindowOptions* options, char* error,
                                          int errorSize);
using DestroyWindowFunction = void (*)(IWindow* window);

}  // namespace sv
