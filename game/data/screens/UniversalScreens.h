#pragma once

#include <string_view>

namespace sv {

// Keys of the screens shown both in a level and in the lobby.
struct UniversalScreens {
    static constexpr std::string_view Prefix = "Universal/";
    // Not a screen of the manager: the loading screen is shown by its own root.
    static constexpr std::string_view LoadingScreen = "LoadingScreen";
    static constexpr std::string_view ChestOpen = "Universal/TimedChestOpen";
    static constexpr std::string_view MiniShop = "Universal/MiniShop";
    static constexpr std::string_view NoNetworkPopup = "Universal/NoNetworkPopup";
    static constexpr std::string_view ProcessingOverlay = "Universal/ProcessingOverlay";
    static constexpr std::string_view PurchaseSuccess = "Universal/PurchaseSuccess";
};

}  // namespace sv
