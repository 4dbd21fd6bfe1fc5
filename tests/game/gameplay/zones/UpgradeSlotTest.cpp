/*
 * Walks a soldier through a running level with the joystick and checks how tags pass from his
 * wallet into a building while he stands in its upgrade slot. The fixture starts the level, parks
 * him on open ground and empties the wallet, so a test sets prices and tags first and then walks
 * him to the slot. Payment happens only as simulated time runs, which is why the checks follow
 * WalkTo and RunFor. The last fixture skips that preparation and plays the loop on the level as it
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/contexts/PauseGameCommand.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/gameplay/buildings/BuildingPanCommand.h"
#include "game/gameplay/analytics/SectionId.h"
#include "game/gameplay/zones/HandleUpgradeSlotInteractableCommand.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

constexpr auto G = CurrencyType::DOG_TAG_GREY;
constexpr auto Y = CurrencyType::DOG_TAG_YELLOW;

// The first tent of the shipped first level, its soldier out of every zone.
class UpgradeSlotTest : public ZoneHarness {
protected:
    // The wallet is emptied after the walk, so tags he started with or gained on the way do not
    // count. The listener comes last, so the tests begin with no recorded interactions.
    void SetUp() override {
        ZoneHarness::SetUp();
        ASSERT_TRUE(StartLevel());
        tent = Building("Tent_North");
        ASSERT_NE(tent, nullptr);
        ASSERT_EQ(tent->buildingStatsVo.buildingLevel, 0);
        ASSERT_TRUE(tent->isUpgradeSlotVisible);
        ASSERT_TRUE(WalkTo(OpenGround()));
        Wallet().Clear();
        interactions_ = Get<AnalyticsSignals>()->OnUpgradeInteract.AddListener(
            [this](const InteractionArgs& args) { interactions.push_back(args); });
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at a failed assertion, for example when
        // StartLevel() returned false. Without a level there is no subscription to take back.
        if (Level()) {
            Get<AnalyticsSignals>()->OnUpgradeInteract.RemoveListener(interactions_);
        }
        // The listener captures this fixture, so it has to be gone before the base class takes the
        // level down.
        ZoneHarness::TearDown();
    }

    // Counts the tags lying in the building towards its next level, not those in the wallet.
    std::int32_t Paid(CurrencyType type) const { return tent->currencyVo.GetCurrency(type); }
    // Prices are indexed by the level they lead to. Index 1 is the next level only while the tent
    // stands at level 0, which SetUp asserts.
    void PriceNextLevel(std::vector<CurrencyItemVo> price) {
        tent->buildingStatsVo.levelPrices[1] = std::move(price);
    }

    std::shared_ptr<HqBuildingVo> tent;
    std::vector<InteractionArgs> interactions;

private:
    ListenerToken interactions_;
};

TEST_F(UpgradeSlotTest, EachStepPaysOneTagPerPriceLineUntilALineIsPaidOrEmpty) {
    struct Case {
        const char* what;
        std::int32_t paidGrey;
        std::int32_t movedGrey;
    };
    const Case cases[] = {
        {"nothing paid yet", 0, 10},
        {"part of the price paid earlier stays and only the rest is taken", 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves 10 grey and 2 yellow in the tent and changes the wallet, so
        // price, payments and wallet are all set again while he is outside the slot.
        PriceNextLevel({{G, 10}, {Y, 5}});
        tent->currencyVo.Clear();
        tent->currencyVo.SetCurrency(G, c.paidGrey);
        Wallet().SetCurrency(G, 20);
        Wallet().SetCurrency(Y, 2);
        interactions.clear();
        ASSERT_TRUE(WalkTo(SlotOf(*tent)));
        RunFor(1.5f);
        EXPECT_EQ(Paid(G), 10);
        EXPECT_EQ(Paid(Y), 2) << "the yellow line stops when the player has none";
        EXPECT_EQ(Wallet().GetCurrency(G), 20 - c.movedGrey);
        EXPECT_EQ(Wallet().GetCurrency(Y), 0);
        EXPECT_EQ(tent->buildingStatsVo.buildingLevel, 0) << "3 yellow are still missing";
        // One interaction is reported per tag moved: 10 + 2 = 12 in the first case, 6 + 2 = 8 in
        // the second. The assertion also protects the front() calls below from an empty vector.
        ASSERT_EQ(interactions.size(), static_cast<std::size_t>(c.movedGrey + 2));
        EXPECT_EQ(interactions.front().level_id, "1001");
        EXPECT_EQ(interactions.front().progress_id, "Tent_North");
        // He leaves the slot so that the next case begins with him entering it.
        ASSERT_TRUE(WalkTo(OpenGround()));
    }
}

TEST_F(UpgradeSlotTest, AWalkingSoldierPaysNothing) {
    Wallet().SetCurrency(G, 30);
    const Vector3 slot = SlotOf(*tent);
    const Vector3 across = tent->gameObjectRef->transform()->right() * 4.0f;
    // WalkTo brings him to rest at its target, so both ends must lie outside the slot. They are 4
    // units to either side, and the straight way between them crosses its centre.
    ASSERT_TRUE(WalkTo(slot - across));
    ASSERT_TRUE(WalkTo(slot + across));
    EXPECT_EQ(Paid(G), 0) << "he crossed the slot without stopping";
    // The counter-check: without it, a slot that never took tags would pass the test as well.
    ASSERT_TRUE(WalkTo(slot));
    RunFor(0.3f);
    EXPECT_GT(Paid(G), 0) << "standing still pays";
}

// The next level's slot shows under the standing soldier: he enters it, and pays into it
// once a second has passed since the upgrade.
TEST_F(UpgradeSlotTest, AfterAnUpgradeNothingIsPaidForASecond) {
    Get<IPlayerModel>()->SetCurrentLevelIndex(2);  // the tent's second slot is offered
    PriceNextLevel({{G, 3}});
    // Levels 1 and 2 cost 3 grey each, so two upgrades take 6 payments. Payments 0 to 2 buy the
    // first, and payments[3] is the earliest one that can belong to the second.
    tent->buildingStatsVo.levelPrices[2] = {{G, 3}};
    Wallet().SetCurrency(G, 30);
    std::vector<float> payments;
    std::vector<float> upgrades;
    const EventConnection paid = Wallet().OnCurrencySpend.Connect(
        [&](CurrencyVo&, CurrencyType, CurrencySource) { payments.push_back(Time::time()); });
    const ListenerToken upgraded = Get<GameplaySignals>()->OnBuildingUpgraded.AddListener(
        [&](const std::shared_ptr<HqBuildingVo>&) { upgrades.push_back(Time::time()); });
    ASSERT_TRUE(WalkTo(SlotOf(*tent)));
    // The first tent on this level grants the strike buildings, whose pans hold the soldier.
    RunFor(3.0f + BuildingPanCommand::kPanSeconds);
    // The listener writes into a local vector, so it must be removed before the test returns.
    Get<GameplaySignals>()->OnBuildingUpgraded.RemoveListener(upgraded);
    EXPECT_EQ(tent->buildingStatsVo.buildingLevel, 2);
    ASSERT_EQ(upgrades.size(), 2u);
    ASSERT_EQ(payments.size(), 6u);
    EXPECT_GE(payments[3] - upgrades[0], HandleUpgradeSlotInteractableCommand::kAfterUpgradePause);
    EXPECT_EQ(Paid(G), 0) << "an exact price leaves nothing in the building";
}

// SlotOf reports a failure when no slot is shown, so the target is computed from the building's
// transform. The wallet holds 100 grey, so a lack of tags cannot be the reason that nothing is
// paid.
TEST_F(UpgradeSlotTest, NoTagsGoIntoABuildingThatCannotRiseOrWhoseSlotIsHidden) {
    struct Case {
        const char* what;
        std::int32_t level;
        std::int32_t levelIndex;
    };
    const Case cases[] = {
        {"at its top level", 4, 8},
        {"its next slot not offered on this level (hidden, not refused)", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Get<IPlayerModel>()->SetCurrentLevelIndex(c.levelIndex);
        tent->buildingStatsVo.buildingLevel = c.level;
        // The level was written straight into the data object, so the signals are dispatched by
        // hand to let listeners follow the change.
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(tent);
        Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(tent);
        Wallet().SetCurrency(G, 100);
        // Where the slot stands at every level.
        ASSERT_TRUE(WalkTo(tent->gameObjectRef->transform()->TransformPoint({0.0f, 0.0f, -3.0f})));
        RunFor(1.0f);
        EXPECT_EQ(Paid(G), 0);
        EXPECT_EQ(tent->buildingStatsVo.buildingLevel, c.level);
        ASSERT_TRUE(WalkTo(OpenGround()));
    }
}

TEST_F(UpgradeSlotTest, ATentWhoseNewLevelOffersAChoicePausesAndOpensTheUpgradeWindow) {
    auto spawner = std::dynamic_pointer_cast<SpawnerBuildingVo>(tent);
    ASSERT_NE(spawner, nullptr);
    ASSERT_GE(spawner->entitiesToSpawn.size(), 2u);
    auto& choices = spawner->entitiesToSpawn[1].units;
    ASSERT_FALSE(choices.empty());
    // Doubling the first unit guarantees at least two choices at level 1, whatever the level data
    // offers.
    choices.push_back(choices.front());
    auto* view = tent->gameObjectRef->GetComponent<SpawnerHqBuildingMono>();
    // One entry is put in so that the later check for an empty list proves it was cleared by the
    // upgrade.
    view->activeUnitBoostList.resize(1);
    PriceNextLevel({{G, 2}});
    Wallet().SetCurrency(G, 10);
    ASSERT_TRUE(WalkTo(SlotOf(*tent)));
    RunFor(0.5f);
    EXPECT_EQ(tent->buildingStatsVo.buildingLevel, 1);
    EXPECT_TRUE(GamePause::IsHeldBy(PauseGameCommand::kHold));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(view->activeUnitBoostList.empty());
    EXPECT_NE(std::find(openedScreens.begin(), openedScreens.end(),
                        std::string(GameScreens::BuildingUpgrade)),
              openedScreens.end());
}

TEST(UpgradeSlotProgressKey, IsLevelTimesAThousandPlusSectionPlus1001) {
    // Both arguments count from zero: 3 and 2 give 3 * 1000 + 2 + 1001 = 4003. Sections must stay
    // below 1000, or keys of neighbouring levels would meet: (0, 1000) and (1, 0) both give 2001.
    EXPECT_EQ(SectionId::Of(0, 0), 1001);
    EXPECT_EQ(SectionId::Of(3, 2), 4003);
    EXPECT_EQ(SectionId::Of(4, 2), 5003);
}

// The loop a new player meets first, on the shipped data, in two processes.
using FirstTentTest = ZoneHarness;

TEST_F(FirstTentTest, TheDispensersTagsBuildTheFirstTentAndANewProcessKeepsIt) {
    ASSERT_TRUE(StartLevel());
    const auto tentVo = Building("Tent_North");
    const auto dispenser = Building(BuildingType::DISPENSER);
    const auto second = Building("Tent_East");
    ASSERT_FALSE(second->buildingStatsVo.shouldBeVisible) << "it waits for the first tent";
    // The amount is copied now, because after the upgrade the next level's prices are those of
    // level 2.
    const std::int32_t price = (*tentVo->buildingStatsVo.GetNextLevelPrices())[0].amount;

    ASSERT_TRUE(WalkTo(AreaOf(*dispenser, InteractableType::DISPENSER)));
    RunFor(3.0f);
    const std::int32_t taken = Wallet().GetCurrency(G);
    ASSERT_GE(taken, price);
    ASSERT_TRUE(WalkTo(SlotOf(*tentVo)));
    RunFor(3.0f);
    EXPECT_EQ(tentVo->buildingStatsVo.buildingLevel, 1);
    // The exact remainder also shows that no tag went into another slot during the 3 seconds.
    EXPECT_EQ(Wallet().GetCurrency(G), taken - price);
    EXPECT_TRUE(second->buildingStatsVo.shouldBeVisible) << "the chain ran in the same upgrade";
    EXPECT_TRUE(second->gameObjectRef->GetComponent<BaseHqBuildingMono>()->CurrentRoot()
                    ->gameObject()
                    ->activeInHierarchy());

    ASSERT_TRUE(Restart());
    // Buildings are looked up by name again, since tentVo and second were fetched before the
    // restart.
    EXPECT_EQ(Building("Tent_North")->buildingStatsVo.buildingLevel, 1);
    EXPECT_TRUE(Building("Tent_East")->buildingStatsVo.shouldBeVisible);
    EXPECT_EQ(Wallet().GetCurrency(G), taken - price);
}

}  // namespace
}  // namespace sv::test
