/*
 * Names the in-level screens as compile-time string keys, so callers pass a constant and not a
 * typed path. A key does nothing by itself: ScreenLayers gives each screen key here a layer in its
 * table, and ScreenSignalsExt sends the key and that layer to the screen manager. A new screen
 * therefore needs a constant here and a row there; without the row the lookup gives -1 and the
 * request is logged and dropped.
 */
#pragma once

#include <string_view>

namespace sv {

// Keys of the in-level screens; each is also the template's path below "Screens/".
struct GameScreens {
    // Not a screen and not in the layer table. The constants below spell the prefix out in full,
    // so changing it here alone changes none of them.
    static constexpr std::string_view Prefix = "Game/";
    static constexpr std::string_view Joystick = "Game/Joystick";
    static constexpr std::string_view ChargeButton = "Game/ChargeButton";
    static constexpr std::string_view PlayerHealthBar = "Game/PlayerHealthBar";
    static constexpr std::string_view RankUpgradeProgress = "Game/RankUpgradeProgress";
    static constexpr std::string_view RankUpgraded = "Game/RankUpgraded";
    static constexpr std::string_view PlayerCurrency = "Game/PlayerCurrency";
    static constexpr std::string_view IncomingAd = "Game/IncomingAd";
    static constexpr std::string_view Settings = "Game/Settings";
    static constexpr std::string_view SpecialItemProgress = "Game/SpecialItemProgress";
    static constexpr std::string_view LocationIndicator = "Game/LocationIndicator";
    static constexpr std::string_view PlaneBomb = "Game/PlaneBomb";
    static constexpr std::string_view MinigunAmmo = "Game/MinigunAmmo";
    static constexpr std::string_view OfferButtonsHolder = "Game/OfferButtonsHolder";
    static constexpr std::string_view BuildingUpgrade = "Game/BuildingUpgrade";
    static constexpr std::string_view RateUs = "Game/RateUs";
    static constexpr std::string_view HealthRewarded = "Game/HealthRewarded";
    static constexpr std::string_view CaptureEnemyFlagHint = "Game/CaptureEnemyFlagHint";
    static constexpr std::string_view AirSupportRequest = "Game/AirSupportRequest";
    static constexpr std::string_view WarProgress = "Game/WarProgress";
    static constexpr std::string_view DropPodRewarded = "Game/DropPodRewarded";
    static constexpr std::string_view SettingsPanel = "Game/SettingsPanel";
    static constexpr std::string_view BossRewarded = "Game/BossRewarded";
    static constexpr std::string_view BossLevelFailedRewarded = "Game/BossLevelFailedRewarded";
    // The path ends in ShopSection, not Shop, and the lobby's shop ends the same way; only the
    // prefix keeps the two keys apart. This one is on layer 13, so it replaces an open
    // SettingsPanel.
    static constexpr std::string_view Shop = "Game/ShopSection";
    static constexpr std::string_view StarterPack = "Game/StarterPack";
    static constexpr std::string_view NoAdsPack = "Game/NoAdsPack";
    static constexpr std::string_view LevelCompleted = "Game/LevelCompleted";
    static constexpr std::string_view OffersContainer = "Game/OffersContainer";
    static constexpr std::string_view Fade = "Game/Fade";
    static constexpr std::string_view AdBreak = "Game/AdBreak";
    static constexpr std::string_view InternetRequire = "Game/InternetRequire";
    static constexpr std::string_view RestoreSuccessfulPopup = "Game/RestoreSuccessfulPopup";
    static constexpr std::string_view InterOpenSplash = "Game/InterOpenSplash";
};

}  // namespace sv
