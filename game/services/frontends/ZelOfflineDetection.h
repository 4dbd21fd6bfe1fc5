#pragma once

#include <functional>

namespace sv {

// The game's one door to the connectivity monitor.
class ZelOfflineDetection {
public:
    static bool ConnectionLost();
    // The first listener starts the monitor.
    static int AddOnConnectionLost(std::function<void()> listener);
    static void RemoveOnConnectionLost(int token);
    static int AddOnConnectionRestored(std::function<void()> listener);
    static void RemoveOnConnectionRestored(int token);
    // Starts the monitor with an empty listener (the start-up's first step).
    static void Start();
};

}  // namespace sv
