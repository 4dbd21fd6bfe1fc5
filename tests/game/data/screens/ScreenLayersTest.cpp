/*
 * Pins the table that gives each screen key its layer, and checks the operations that turn a key
 * into a signal for whatever shows the screens. An operation looks up the key's layer first. If it
 * finds one, it sends a single open or clear request carrying that layer; if not, it logs an error
 * and sends nothing. The tests listen on their own ScreenSignals object, so no real screens are
 * needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

TEST(ScreenLayersTest, EveryKeyOpensOnItsLayerInCatalogueOrder) {
    // Rows are compared by position, with layers rising from 0 to 19 and keys on the same layer in
    // a fixed order. A new screen therefore needs its row at the matching place here.
    const std::vector<std::pair<std::string, int>> expected{
        {"Game/Joystick", 0},
        {"Lobby/Campaign", 0},
        {"Lobby/ShopSection", 0},
        {"Lobby/Army", 0},
        {"Game/ChargeButton", 1},
        {"Lobby/Settings", 1},
        {"Game/PlayerHealthBar", 2},
        {"Game/RankUpgradeProgress", 3},
        {"Game/RankUpgraded", 3},
        {"Lobby/EquipmentSection", 3},
        {"Game/PlayerCurrency", 4},
        {"Game/IncomingAd", 5},
        {"Game/Settings", 6},
        {"Game/SpecialItemProgress", 7},
        {"Game/LocationIndicator", 8},
        {"Game/PlaneBomb", 9},
        {"Game/MinigunAmmo", 9},
        {"Game/OfferButtonsHolder", 9},
        {"Game/BuildingUpgrade", 10},
        {"Game/RateUs", 10},
        {"Game/HealthRewarded", 10},
        {"Lobby/TimedChestLayout", 10},
        {"Game/CaptureEnemyFlagHint", 11},
        {"Game/AirSupportRequest", 11},
        {"Game/WarProgress", 12},
        {"Game/DropPodRewarded", 13},
        {"Game/SettingsPanel", 13},
        {"Game/BossRewarded", 13},
        {"Game/BossLevelFailedRewarded", 13},
        {"Game/ShopSection", 13},
        {"Game/StarterPack", 14},
        {"Game/NoAdsPack", 14},
        {"Game/LevelCompleted", 14},
        {"Game/OffersContainer", 14},
        {"Game/Fade", 15},
        {"Game/AdBreak", 15},
        {"Lobby/Footer", 15},
        {"Lobby/SettingsPanel", 16},
        {"Lobby/ArmyInfo", 16},
        {"Lobby/TimedChestNotification", 16},
        {"Lobby/InventoryItemView", 16},
        {"Lobby/CharacterUnlocked", 16},
        {"Universal/TimedChestOpen", 16},
        {"Lobby/TimedChestView", 16},
        {"Universal/MiniShop", 17},
        {"Lobby/OffersContainer", 17},
        {"Game/InternetRequire", 18},
        {"Game/RestoreSuccessfulPopup", 18},
        {"Universal/NoNetworkPopup", 18},
        {"Universal/ProcessingOverlay", 18},
        {"Game/InterOpenSplash", 19},
        {"Universal/PurchaseSuccess", 19},
    };
    const auto rows = ScreenLayers::Rows();
    // Stops the test when the sizes differ, because the loop indexes the expected list by the
    // table's row count.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].key, expected[i].first) << "row " << i;
        EXPECT_EQ(rows[i].layer, expected[i].second) << expected[i].first;
        // The lookup is checked as well as the row, since callers go through GetLayer.
        EXPECT_EQ(ScreenLayers::GetLayer(expected[i].first), expected[i].second);
    }
}

TEST(ScreenLayersTest, KeysOffTheTableHaveNoLayer) {
    // Matching is exact: a bare prefix, a key in another letter case and a key with a trailing
    // space are all refused. The loading screen is a named key, yet it has no row either.
    for (const std::string_view key :
         {UniversalScreens::LoadingScreen, GameScreens::Prefix, std::string_view{},
          std::string_view{"game/LevelCompleted"}, std::string_view{"Game/LevelCompleted "}}) {
        EXPECT_EQ(ScreenLayers::GetLayer(key), -1) << key;
    }
    // Two screens share the last part of their key, so the prefix decides between layer 13 and
    // layer 16.
    EXPECT_EQ(ScreenLayers::GetLayer(GameScreens::SettingsPanel), 13);
    EXPECT_EQ(ScreenLayers::GetLayer(LobbyScreens::SettingsPanel), 16);
}

// Despite its name, the method returns the highest layer index. Layers run from 0 to 19, so there
// are 20 of them.
TEST(ScreenLayersTest, TheHighestLayerIsNineteen) { EXPECT_EQ(ScreenLayers::GetMaxLayerCount(), 19); }

TEST(ScreenLayersTest, LobbySectionsTurnIntoTheirScreens) {
    EXPECT_EQ(LobbyScreens::SectionToScreen(SectionType::Shop), "Lobby/ShopSection");
    EXPECT_EQ(LobbyScreens::SectionToScreen(SectionType::Equipment), "Lobby/EquipmentSection");
    EXPECT_EQ(LobbyScreens::SectionToScreen(SectionType::Campaign), "Lobby/Campaign");
    EXPECT_EQ(LobbyScreens::SectionToScreen(SectionType::Army), "Lobby/Army");
    // A section that has no screen of its own gives an empty key.
    EXPECT_EQ(LobbyScreens::SectionToScreen(SectionType::Leaderboard), "");
}

TEST(ScreenLayersTest, OperationsSendOneRequestOnTheKeysLayer) {
    // Each listener records what it receives, so both the content and the number of requests can
    // be checked.
    ScreenSignals signals;
    std::vector<OpenNormalPanelArgs> opened;
    std::vector<int> cleared;
    int clearedAll = 0;
    signals.OpenPanel.AddListener([&](const OpenNormalPanelArgs& args) { opened.push_back(args); });
    signals.ClearLayerPanel.AddListener([&](int layer) { cleared.push_back(layer); });
    signals.ClearAll.AddListener([&] { ++clearedAll; });

    // The 7 travels with the request as its panel parameter, and the layer of 14 comes from the
    // table.
    ScreenSignalsExt::Open(signals, GameScreens::LevelCompleted, 7);
    ScreenSignalsExt::OpenSync(signals, UniversalScreens::PurchaseSuccess);
    ScreenSignalsExt::Clear(signals, GameScreens::MinigunAmmo);
    ScreenSignalsExt::ClearAll(signals);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].PanelKey, "Game/LevelCompleted");
    EXPECT_EQ(opened[0].LayerIndex, 14);
    EXPECT_FALSE(opened[0].IgnoreHistory);
    EXPECT_FALSE(opened[0].LoadSync);
    // The cast throws if the parameter was stored as any type other than int, so this checks its
    // type as well as its value.
    EXPECT_EQ(std::any_cast<int>(opened[0].PanelParam), 7);
    EXPECT_EQ(opened[1].PanelKey, "Universal/PurchaseSuccess");
    EXPECT_EQ(opened[1].LayerIndex, 19);
    EXPECT_TRUE(opened[1].LoadSync);
    // Opening without a parameter leaves this empty and does not put in a default.
    EXPECT_FALSE(opened[1].PanelParam.has_value());
    // A clear request carries the layer number alone. The key is used just to find it, here 9.
    EXPECT_EQ(cleared, std::vector<int>{9});
    EXPECT_EQ(clearedAll, 1);
}

TEST(ScreenLayersTest, AKeyWithoutAScreenIsLoggedAndSendsNothing) {
    ScreenSignals signals;
    int sent = 0;
    // Both kinds of request add to the same counter, so one check covers opening and clearing.
    signals.OpenPanel.AddListener([&](const OpenNormalPanelArgs&) { ++sent; });
    signals.ClearLayerPanel.AddListener([&](int) { ++sent; });
    LogCapture log;
    // Keeps the three expected errors out of the console. The output is switched back on right
    // after the calls, so later tests print as usual.
    Debug::SetConsoleEnabled(false);

    ScreenSignalsExt::Open(signals, UniversalScreens::LoadingScreen);
    ScreenSignalsExt::OpenSync(signals, "Game/NoSuchScreen");
    ScreenSignalsExt::Clear(signals, "");
    Debug::SetConsoleEnabled(true);

    EXPECT_EQ(sent, 0);
    // One error for each of the three calls, with none merged or dropped.
    EXPECT_EQ(log->Lines(LogType::Error).size(), 3u);
    EXPECT_TRUE(log->Contains(LogType::Error, "Game/NoSuchScreen"));
}

}  // namespace
}  // namespace sv
