#pragma once

#include <functional>

namespace sv {

// The one engine reset hook for what screens keep class-wide (shared draws, once-only flags):
// each class registers its reset once, and Engine::Reset runs them all, so every run and
// every test starts clean.
class ScreenStatics {
public:
    // Returns true, so a class can register from a static initialiser.
    static bool Register(std::function<void()> reset);
};

}  // namespace sv
