#pragma once

#include <string>

namespace sv {

// The running application: where its data lives, its frame-rate target and quit request.
class Application {
public:
    // "$XDG_DATA_HOME/stormvale", else "~/.local/share/stormvale"; tests point it elsewhere.
    static std::string persistentDataPath();
    // "$XDG_CACHE_HOME/stormvale", else "~/.cache/stormvale".
    static std::string temporaryCachePath();
    static void SetPersistentDataPath(std::string path);
    static void SetTemporaryCachePath(std::string path);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Desktop builds are never mobile.
    static bool isMobilePlatform() { return false; }
    // The build's version (the project's); tests may set another.
    static std::string version();
    static void SetVersion(std::string version);

    static void Quit();
    static bool isQuitRequested();

    // Back to start-up values (tests).
    static void Reset();
};

}  // namespace sv
