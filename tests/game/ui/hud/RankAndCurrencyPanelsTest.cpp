#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/CurrencyVo.h"
#include "game/ui/hud/PlayerCurrencyScreensView.h"
#include "game/ui/hud/RankUpgradeProgressScreensView.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

// The tag counter no flow opens, opened through the screen manager on a started level with
// its mediator bound as a flow that showed it would bind it.
class PlayerCurrencyScreenTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        ui()->mediationBinder->Bind<PlayerCurrencyScreensView>().To<PlayerCurrencyScreensMediator>();
        wallet = Get<IPlayerModel>()->PlayerCurrency();
        ASSERT_TRUE(wallet);
    }
    PlayerCurrencyScreensView* Open() {
        ScreenSignalsExt::Open(screens(), GameScreens::PlayerCurrency);
        Step(2);
        return ScreenView<PlayerCurrencyScreensView>(GameScreens::PlayerCurrency);
    }
    // The wallet holds these tags, and says so as it does when they change.
    void Hold(std::int32_t grey, std::int32_t yellow) {
        wallet->SetCurrency(CurrencyType::DOG_TAG_GREY, grey);
        wallet->SetCurrency(CurrencyType::DOG_TAG_YELLOW, yellow);
        auto& changed = Get<ModelSignals>()->OnPlayerCurrencyChanged;
        changed.Dispatch(PlayerCurrencyChangeArgs{CurrencySource::NOT_SPECIFIED, CurrencyType::DOG_TAG_GREY, grey, false});
        changed.Dispatch(PlayerCurrencyChangeArgs{CurrencySource::NOT_SPECIFIED, CurrencyType::DOG_TAG_YELLOW, yellow, false});
    }
    std::shared_ptr<CurrencyVo> wallet;
};

// Both tags together at 150 warn "MAX CAPACITY"; one kind at its own cap "MAX GREY" or
// "MAX YELLOW"; below all of it nothing shows.
TEST_F(PlayerCurrencyScreenTest, TheWarningNamesWhatIsFull) {
    wallet->hasCapacity = true;
    wallet->maxItemCapacity = 120;
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        std::int32_t grey, yellow;
        const char* warning;
    } cases[] = {
        {100, 50, "MAX CAPACITY"}, {110, 39, ""}, {120, 10, "MAX GREY"},
        {10, 120, "MAX YELLOW"},   {90, 59, ""}, {150, 0, "MAX CAPACITY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.grey) + " grey, " + std::to_string(c.yellow) + " yellow");
        Hold(c.grey, c.yellow);
        EXPECT_EQ(view->warning(), c.warning);
        EXPECT_EQ(view->isWarningShown(), std::string(c.warning) != "");
        EXPECT_EQ(view->greyTagCount->text(), std::to_string(c.grey));
        EXPECT_EQ(view->yellowTagCount->text(), std::to_string(c.yellow));
    }
}

// Half a second on, half a second off while full; once below, it goes and stays gone.
TEST_F(PlayerCurrencyScreenTest, AtCapacityTheWarningBlinksAndBelowItIsOff) {
    wallet->hasCapacity = false;  // no cap per kind: only the 150 together
    Get<IIAPModel>()->AddVideoCoupons(3, nullptr);
    Hold(100, 50);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isWarningShown());
    ExpectGolden(GameScreens::PlayerCurrency, "max_capacity");
    RunFor(0.55f);
    EXPECT_FALSE(view->isWarningShown());
    RunFor(0.5f);
    EXPECT_TRUE(view->isWarningShown());
    RunFor(0.5f);
    EXPECT_FALSE(view->isWarningShown());

    Hold(100, 49);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(view->isWarningShown()) << "below the cap";
        RunFor(0.3f);
    }
    Get<ModelSignals>()->OnVideoCouponConsumableChanged.Dispatch(7);
    EXPECT_EQ(view->videoCouponCount->text(), "7");
    ExpectGolden(GameScreens::PlayerCurrency, "below_capacity");
}

class RankUpgradeProgressScreenTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        rankArea = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::RANK_AREA);
        ASSERT_TRUE(rankArea);
        // One line of 20 grey tags for every rank: the paid share reads straight off.
        for (auto& prices : rankArea->buildingStatsVo.levelPrices) {
            prices = {CurrencyItemVo{CurrencyType::DOG_TAG_GREY, 20}};
        }
        ASSERT_GE(rankArea->buildingStatsVo.levelPrices.size(), 3u);
        rankArea->currencyVo.Clear();
    }
    RankUpgradeProgressScreensView* Open() {
        ScreenSignalsExt::Open(screens(), GameScreens::RankUpgradeProgress);
        Step(2);
        return ScreenView<RankUpgradeProgressScreensView>(GameScreens::RankUpgradeProgress);
    }
    float Fill(const RankUpgradeProgressScreensView& view) const { return view.progressFill->fillAmount(); }
    void Pay(std::int32_t grey) { rankArea->currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, grey); }

    std::shared_ptr<HqBuildingVo> rankArea;
};

// The bar follows the rank area's wallet frame by frame; a rank-up moves both badges and names
// on, and the bar starts again from what is paid towards the rank after.
TEST_F(RankUpgradeProgressScreenTest, TheFillFollowsThePaymentsAndARankUpMovesTheBadgesOn) {
    rankArea->buildingStatsVo.buildingLevel = 0;
    Pay(5);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(Fill(*view), 0.25f);
    EXPECT_EQ(view->currentRankText->text(), "PRIVATE");
    ExpectGolden(GameScreens::RankUpgradeProgress, "rank_0_quarter_paid");
    Pay(10);
    Step();
    EXPECT_FLOAT_EQ(Fill(*view), 0.5f);

    rankArea->buildingStatsVo.buildingLevel = 1;
    Pay(15);
    Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
    Step();
    EXPECT_FLOAT_EQ(Fill(*view), 0.75f);
    EXPECT_NE(view->currentRankText->text(), "PRIVATE");
    ExpectGolden(GameScreens::RankUpgradeProgress, "rank_1_three_quarters_paid");
}

// A pan hides the panel for 2 s of game time from its start; a second pan starts the 2 s again.
TEST_F(RankUpgradeProgressScreenTest, ACameraPanHidesThePanelForTwoSeconds) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isShown());
    const auto pan = [this] { Get<CameraSignals>()->PanToObject.Dispatch(Ref<Transform>(rankArea->gameObjectRef->transform())); };
    pan();
    EXPECT_FALSE(view->isShown());
    RunFor(1.9f);
    EXPECT_FALSE(view->isShown());
    RunFor(0.2f);
    EXPECT_TRUE(view->isShown());

    pan();
    RunFor(1.0f);
    pan();
    RunFor(1.5f);
    EXPECT_FALSE(view->isShown()) << "2 s from the second pan";
    RunFor(0.6f);
    EXPECT_TRUE(view->isShown());
}

}  // namespace
}  // namespace sv::test
