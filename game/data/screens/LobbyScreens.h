/*
 * Names the lobby's screens as string keys and maps a lobby section to the key of its screen. The
 * keys open through ScreenSignalsExt, which finds their layers in ScreenLayers.
 */
#pragma once

#include <string_view>

#include "game/data/enums/SectionType.h"

namespace sv {

// Keys of the lobby's screens; each is also the template's path below "Screens/".
struct LobbyScreens {
    static constexpr std::string_view Prefix = "Lobby/";
    static constexpr std::string_view Campaign = "Lobby/Campaign";
    static constexpr std::string_view Shop = "Lobby/ShopSection";
    static constexpr std::string_view Army = "Lobby/Army";
    static constexpr std::string_view Settings = "Lobby/Settings";
    static constexpr std::string_view EquipmentSection = "Lobby/EquipmentSection";
    static constexpr std::string_view ChestLayout = "Lobby/TimedChestLayout";
    static constexpr std::string_view Footer = "Lobby/Footer";
    static constexpr std::string_view SettingsPanel = "Lobby/SettingsPanel";
    static constexpr std::string_view ArmyInfo = "Lobby/ArmyInfo";
    static constexpr std::string_view ChestNotification = "Lobby/TimedChestNotification";
    static constexpr std::string_view InventoryView = "Lobby/InventoryItemView";
    static constexpr std::string_view CharacterUnlocked = "Lobby/CharacterUnlocked";
    static constexpr std::string_view ChestView = "Lobby/TimedChestView";
    static constexpr std::string_view OffersContainer = "Lobby/OffersContainer";

    // The screen of a lobby section; empty for a section without one (the leaderboard).
    static constexpr std::string_view SectionToScreen(SectionType section) {
        switch (section) {
            case SectionType::Shop: return Shop;
            // Equipment is on layer 3 while the other three sections are on layer 0, so opening it
            // does not replace theirs.
            case SectionType::Equipment: return EquipmentSection;
            case SectionType::Campaign: return Campaign;
            case SectionType::Army: return Army;
            // An empty key has no row in the layer table, so passing it on to ScreenSignalsExt
            // logs an error and opens nothing; check for empty first.
            default: return {};
        }
    }
};

}  // namespace sv
