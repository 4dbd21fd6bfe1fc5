/*
 * Keeps the application's process-wide values in one static state. Each path getter returns the
 * path that was set, or works one out from the environment on every call. The string accessors
 * hold the mutex and return copies, so no caller keeps a reference into the shared state.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <mutex>
#include <optional>

// The build's version comes from the project's; a build outside it says so.
#ifndef SV_BUILD_VERSION
#define SV_BUILD_VERSION "0.0.0-unversioned"
#endif

namespace sv {
namespace {

struct ApplicationState {
    std::mutex mutex;
    std::optional<std::string> dataPath;
    std::optional<std::string> cachePath;
    int targetFrameRate = -1;
    std::string version = SV_BUILD_VERSION;
    bool quitRequested = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// An XDG value counts only if it is an absolute path. With XDG_DATA_HOME=/data the result is
// "/data/stormvale"; if it is unset, empty or relative and HOME is /home/u, it is
// "/home/u/.local/share/stormvale". Without HOME the path starts at the current directory. The
// folder is not created here.
std::string UserFolder(const char* xdgVariable, const char* homeFallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/stormvale";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + homeFallback + "/stormvale";
}

}  // namespace

std::string Application::persistentDataPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.dataPath ? *s.dataPath : UserFolder("XDG_DATA_HOME", "/.local/share");
}

std::string Application::temporaryCachePath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.cachePath ? *s.cachePath : UserFolder("XDG_CACHE_HOME", "/.cache");
}

void Application::SetPersistentDataPath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath = std::move(path);
}

void Application::SetTemporaryCachePath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.cachePath = std::move(path);
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

std::string Application::version() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.version;
}

void Application::SetVersion(std::string version) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.version = std::move(version);
}

// Only raises a flag; the code that polls isQuitRequested() has to do the stopping.
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}

// Fields are restored one by one because the mutex makes the struct impossible to assign as a
// whole.
void Application::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath.reset();
    s.cachePath.reset();
    s.targetFrameRate = -1;
    s.version = SV_BUILD_VERSION;
    s.quitRequested = false;
}

}  // namespace sv
