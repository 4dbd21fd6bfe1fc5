#pragma once

#include <any>
#include <string_view>

#include "framework/screen/ScreenSignals.h"

namespace sv {

// How game code opens and closes screens: by key, on the key's layer. Each sends one request
// to the screen manager and keeps nothing.
struct ScreenSignalsExt {
    // Created once its template has loaded, after this returns.
    static void Open(ScreenSignals& signals, std::string_view key, std::any param = {});
    // Created inside the call.
    static void OpenSync(ScreenSignals& signals, std::string_view key, std::any param = {});
    // Closes whatever screen is on the key's layer.
    static void Clear(ScreenSignals& signals, std::string_view key);
    static void ClearAll(ScreenSignals& signals);
};

}  // namespace sv
