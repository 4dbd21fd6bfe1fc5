#pragma once

namespace sv {

// The ads' readiness flag that start-up waits for; true from the start.
class ZelMaxInitializer {
public:
    static bool Initialized() { return initialized_; }
    static void SetInitialized(bool initialized) { initialized_ = initialized; }
    // Run by the engine at start-up, once the code is loaded.
    static void OnAppLaunch() { initialized_ = true; }

private:
    static inline bool initialized_ = true;
};

}  // namespace sv
