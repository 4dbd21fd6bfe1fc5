#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/gameplay/level/LevelStartCommand.h"
#include "game/ui/game/OfferButtonsHolderView.h"
#include "platform/engine/ui/UITreeDump.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

class LevelHudTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        Step(10);  // every template loaded
    }
    // The layer the screen of `key` was placed on, or -1 when it is not open.
    int PlacedLayer(std::string_view key) const {
        for (const PanelRef& panel : ui()->screenModel->CurrentPanels()) {
            if (panel && panel->vo() != nullptr && panel->vo()->Key() == key) {
                return panel->vo()->LayerIndex();
            }
        }
        return -1;
    }
};

TEST_F(LevelHudTest, TheLevelStartAsksForTheNineHudScreensInOrderAndEachTakesItsLayer) {
    std::vector<std::string> hud;
    for (const std::string& key : openedScreens) {
        const auto& keys = LevelStartCommand::kHudScreens;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            hud.push_back(key);
        }
    }
    EXPECT_EQ(hud, std::vector<std::string>(LevelStartCommand::kHudScreens.begin(),
                                            LevelStartCommand::kHudScreens.end()));
    for (const std::string_view key : LevelStartCommand::kHudScreens) {
        SCOPED_TRACE(key);
        if (key == GameScreens::PlaneBomb) {
            // No plane in the level: the offer buttons hold the shared layer.
            EXPECT_EQ(PlacedLayer(key), -1);
            continue;
        }
        EXPECT_EQ(PlacedLayer(key), ScreenLayers::GetLayer(key));
    }
    auto* holder = ScreenView<OfferButtonsHolderView>(GameScreens::OfferButtonsHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->IsVisible());
    EXPECT_TRUE(holder->gameObject()->activeInHierarchy());
}

TEST_F(LevelHudTest, TheWholeHudMatchesItsGolden) { ExpectDumpGolden(UITreeDump::DumpAll(), "Game/LevelHud"); }

// What the screens do from the boot until the level has run a while: each request, and each
// screen's close with its layer.
class LevelStartScreensTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        onBoot = [this](MVCContext& app) {
            signals_ = app.injectionBinder()->GetInstance<ScreenSignals>();
            openToken_ = signals_->OpenPanel.AddListener(
                [this](const OpenNormalPanelArgs& args) { journal.push_back("open " + args.PanelKey); });
            closeToken_ = signals_->OnPanelClosed.AddListener([this](const std::string& key, const int& layer) {
                journal.push_back("closed " + key + " " + std::to_string(layer));
            });
        };
    }
    void TearDown() override {
        if (signals_) {
            signals_->OpenPanel.RemoveListener(openToken_);
            signals_->OnPanelClosed.RemoveListener(closeToken_);
        }
        LevelScreenTest::TearDown();
    }

    std::vector<std::string> journal;

private:
    std::shared_ptr<ScreenSignals> signals_;
    ListenerToken openToken_;
    ListenerToken closeToken_;
};

// The plane counter and the offer buttons share layer 9: the counter is made when its template
// arrives and the offer buttons, asked for after it, then take its place.
TEST_F(LevelStartScreensTest, EveryScreenAskedForIsMadeAndTheOneItsLayerLosesCloses) {
    ASSERT_TRUE(StartLevel(0));
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "open Game/Joystick",
                           "open Game/PlayerHealthBar",
                           "open Game/WarProgress",
                           "open Game/Fade",
                           "open Game/SpecialItemProgress",
                           "open Game/PlaneBomb",
                           "open Game/Settings",
                           "open Game/OffersContainer",
                           "open Game/OfferButtonsHolder",
                           "closed Game/PlaneBomb 9",
                       }));
    EXPECT_NE(ScreenObject(GameScreens::OfferButtonsHolder), nullptr);
    EXPECT_EQ(ScreenObject(GameScreens::PlaneBomb), nullptr);
}

}  // namespace
}  // namespace sv::test
