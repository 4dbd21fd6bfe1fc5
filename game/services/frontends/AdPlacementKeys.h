#pragma once

namespace sv {

// Interstitial placements named in more than one place.
struct AdPlacementKeys {
    static constexpr const char* BACK_TO_LOBBY = "back_to_lobby";
    static constexpr const char* APPLICATION_PAUSE = "ApplicationPause";
    static constexpr const char* QUICK_BREAK = "quick_break";
};

}  // namespace sv
