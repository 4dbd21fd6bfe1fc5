/*
 * Loads a window module with dlopen, has it create a window, and connects that window to the
 * engine. Open does the steps that can fail and builds the object only once a window exists. From
 * then on PumpEvents polls the window and turns its events into engine input, resolution changes,
 * screen captures or a request to close. The destructor takes the connections down in reverse
 * order.
 */
#include "app/WindowFrontEnd.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

namespace sv {
namespace {

constexpr const char* kModuleFile = "stormvale_window.so";

std::string ModulePath() {
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("STORMVALE_WINDOW_MODULE"); path != nullptr && *path) {
        return path;
    }
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the bare file name is returned; as it holds no slash, dlopen
    // looks for it on the library search path.
    return (error ? std::filesystem::path(kModuleFile) : self.parent_path() / kModuleFile).string();
}

}  // namespace

bool WindowFrontEnd::HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const WindowOptions& options,
                                                     const RenderSettings& settings,
                                                     std::string& error) {
    const std::string path = ModulePath();
    // RTLD_NOW resolves the module's functions here, so an unresolved one fails this call and not
    // a later frame. RTLD_LOCAL keeps its symbols from being used by libraries loaded afterwards.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = "cannot load the window module: " + std::string(dlerror());
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateWindowFunction>(dlsym(module, kCreateWindowSymbol));
    const auto destroy =
        reinterpret_cast<DestroyWindowFunction>(dlsym(module, kDestroyWindowSymbol));
    if (create == nullptr || destroy == nullptr) {
        error = path + " is not a window module";
        dlclose(module);
        return nullptr;
    }
    // Zeroed, so `reason` reads as an empty string if the module writes nothing into it.
    char reason[512] = {};
    IWindow* window = create(&options, reason, sizeof(reason));
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + reason;
        dlclose(module);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(module, window, destroy, settings));
}

WindowFrontEnd::WindowFrontEnd(void* module, IWindow* window, DestroyWindowFunction destroy,
                               const RenderSettings& settings)
    : module_(module), window_(window), destroy_(destroy) {
    Screen::SetResolution(window_->drawWidth(), window_->drawHeight());
    renderer_ = std::make_unique<FrameRenderer>(*window_, settings);
    // The writer captures `this`, so it must not outlive the object; the destructor replaces it
    // with an empty one.
    ScreenCapture::SetFrameWriter([this](const std::string& path, int, int) {
        std::string error;
        return window_->SaveScreenshot(path, error);
    });
}

WindowFrontEnd::~WindowFrontEnd() {
    // The order matters: the writer and the renderer both use the window, so they go before it is
    // destroyed.
    ScreenCapture::SetFrameWriter({});
    renderer_.reset();
    destroy_(window_);
    // The module stays mapped: sanitizer reports of the run still name its frames.
    (void)module_;
}

bool WindowFrontEnd::PumpEvents() {
    events_.clear();
    window_->Poll(events_);
    // The whole batch is handled even after an event that closes the window, and `open_` is not
    // set back to true.
    for (const InputEvent& event : events_) {
        Handle(event);
    }
    return open_;
}

void WindowFrontEnd::Handle(const InputEvent& event) {
    const Vector2 at{event.x, event.y};
    switch (event.kind) {
        case InputEventKind::PointerDown:
            Input::InjectMousePosition(at);
            Input::InjectMouseButton(0, true);
            EventSystem::InjectPointer(PointerAction::Down, at);
            break;
        case InputEventKind::PointerMove:
            Input::InjectMousePosition(at);
            EventSystem::InjectPointer(PointerAction::Move, at);
            break;
        case InputEventKind::PointerUp:
            Input::InjectMousePosition(at);
            Input::InjectMouseButton(0, false);
            EventSystem::InjectPointer(PointerAction::Up, at);
            break;
        case InputEventKind::KeyDown:
            if (event.key == InputKey::Escape) {
                open_ = false;
            } else if (event.key == InputKey::F12) {
                CaptureScreen();
            }
            break;
        case InputEventKind::Resize: Screen::SetResolution(event.width, event.height); break;
        case InputEventKind::Quit: open_ = false; break;
    }
}

// The capture waits for the frame's end on a behaviour of its own, kept across scene loads.
void WindowFrontEnd::CaptureScreen() {
    // The holder is made on the first F12 press and used again for later ones.
    if (!capture_) {
        GameObject* holder = GameObject::Create("ScreenCapture");
        Object::DontDestroyOnLoad(holder);
        capture_ = holder->AddComponent<ScreenCapture>();
    }
    capture_->Capture();
}

bool WindowFrontEnd::SaveScreenshot(const std::string& path, std::string& error) {
    return window_->SaveScreenshot(path, error);
}

}  // namespace sv
