/*
 * Answers which layer a screen key belongs to. The rows of kRows are the one source: the first
 * lookup builds a hash map from them, later lookups reuse it, and the highest layer is worked out
 * from the same rows and kept. Nothing changes after that, so a new screen is added only by adding
 * a row, and a lookup must match the key's text exactly, case included.
 */
#include "game/data/screens/ScreenLayers.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/UniversalScreens.h"

namespace sv {
namespace {

// The size is fixed at 52, so raise it with each new row: too small does not compile, and too
// large leaves rows with an empty key on layer 0, which the map would then accept as a screen.
constexpr std::array<ScreenLayerRow, 52> kRows{{
    {GameScreens::Joystick, 0},
    {LobbyScreens::Campaign, 0},
    {LobbyScreens::Shop, 0},
    {LobbyScreens::Army, 0},
    {GameScreens::ChargeButton, 1},
    {LobbyScreens::Settings, 1},
    {GameScreens::PlayerHealthBar, 2},
    {GameScreens::RankUpgradeProgress, 3},
    {GameScreens::RankUpgraded, 3},
    {LobbyScreens::EquipmentSection, 3},
    {GameScreens::PlayerCurrency, 4},
    {GameScreens::IncomingAd, 5},
    {GameScreens::Settings, 6},
    {GameScreens::SpecialItemProgress, 7},
    {GameScreens::LocationIndicator, 8},
    {GameScreens::PlaneBomb, 9},
    {GameScreens::MinigunAmmo, 9},
    {GameScreens::OfferButtonsHolder, 9},
    {GameScreens::BuildingUpgrade, 10},
    {GameScreens::RateUs, 10},
    {GameScreens::HealthRewarded, 10},
    {LobbyScreens::ChestLayout, 10},
    {GameScreens::CaptureEnemyFlagHint, 11},
    {GameScreens::AirSupportRequest, 11},
    {GameScreens::WarProgress, 12},
    {GameScreens::DropPodRewarded, 13},
    {GameScreens::SettingsPanel, 13},
    {GameScreens::BossRewarded, 13},
    {GameScreens::BossLevelFailedRewarded, 13},
    {GameScreens::Shop, 13},
    {GameScreens::StarterPack, 14},
    {GameScreens::NoAdsPack, 14},
    {GameScreens::LevelCompleted, 14},
    {GameScreens::OffersContainer, 14},
    {GameScreens::Fade, 15},
    {GameScreens::AdBreak, 15},
    {LobbyScreens::Footer, 15},
    {LobbyScreens::SettingsPanel, 16},
    {LobbyScreens::ArmyInfo, 16},
    {LobbyScreens::ChestNotification, 16},
    {LobbyScreens::InventoryView, 16},
    {LobbyScreens::CharacterUnlocked, 16},
    {UniversalScreens::ChestOpen, 16},
    {LobbyScreens::ChestView, 16},
    {UniversalScreens::MiniShop, 17},
    {LobbyScreens::OffersContainer, 17},
    {GameScreens::InternetRequire, 18},
    {GameScreens::RestoreSuccessfulPopup, 18},
    {UniversalScreens::NoNetworkPopup, 18},
    {UniversalScreens::ProcessingOverlay, 18},
    {GameScreens::InterOpenSplash, 19},
    {UniversalScreens::PurchaseSuccess, 19},
}};

// Lets the map be searched by string_view without building a std::string; this needs both
// is_transparent here and the transparent std::equal_to<> in LayerMap.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

using LayerMap = std::unordered_map<std::string, std::int32_t, KeyHash, std::equal_to<>>;

const LayerMap& Layers() {
    static const LayerMap layers = [] {
        LayerMap map;
        for (const auto& row : kRows) {
            // emplace keeps the first entry, so a key listed twice would keep the layer of its
            // upper row.
            map.emplace(row.key, row.layer);
        }
        return map;
    }();
    return layers;
}

}  // namespace

std::int32_t ScreenLayers::GetLayer(std::string_view key) {
    const auto& layers = Layers();
    const auto found = layers.find(key);
    return found == layers.end() ? -1 : found->second;
}

// The largest layer is 19 and layers start at 0, so room for every layer takes this value plus
// one.
std::int32_t ScreenLayers::GetMaxLayerCount() {
    static const std::int32_t highest =
        std::ranges::max(kRows, {}, &ScreenLayerRow::layer).layer;
    return highest;
}

std::span<const ScreenLayerRow> ScreenLayers::Rows() { return kRows; }

}  // namespace sv
