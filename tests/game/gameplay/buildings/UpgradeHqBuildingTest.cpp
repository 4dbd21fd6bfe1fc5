/*
 * Checks what raising a headquarters building sets off: the payment, the new level, the player's
 * rank, which buildings show, what is announced as unlocked and when the statue offers its slot.
 * The fixture writes four signals into one list in the order they arrive, and the tests read
 * counts and positions from it. A test first sets levels, rank or level index directly in the
 * models, then either runs the paying command or dispatches the level signal alone, and looks at
 * the flags and events that result. The statue's rule is also tested by itself, on buildings made
 * by hand without a level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/command/IMVCCommandBinder.h"
#include "game/data/config/RD_GameStatus.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "game/gameplay/buildings/UpdateAllHqBuildingCommand.h"
#include "game/gameplay/buildings/UpdateStatueBuildingAvailabilityCommand.h"
#include "game/gameplay/buildings/UpgradeHqBuildingCommand.h"
#include "platform/engine/effects/Shapes.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

// The payment test reads just the first line of the tent's price and pays it in this currency, so
// the two must match.
constexpr auto G = CurrencyType::DOG_TAG_GREY;

// The shipped first level's headquarters, driven through its model signals.
class UpgradeHqBuildingTest : public ZoneHarness {
protected:
    // The listeners are added after the level has started, so signals sent during the start are
    // not in the list.
    void SetUp() override {
        ZoneHarness::SetUp();
        ASSERT_TRUE(StartLevel());
        const auto signals = Get<ModelSignals>();
        updated_ = signals->OnHqBuildingUpdated.AddListener(
            [this](const std::shared_ptr<HqBuildingVo>& b) { events.push_back("updated " + b->name); });
        levelUpdated_ = signals->OnHqBuildingLevelUpdated.AddListener(
            [this](const std::shared_ptr<HqBuildingVo>& b) { events.push_back("level " + b->name); });
        const auto gameplay = Get<GameplaySignals>();
        rankUp_ = gameplay->OnRankUpgraded.AddListener([this] { events.push_back("rank up"); });
        unlocked_ = gameplay->OnNewBuildingUnlocked.AddListener(
            [this](const std::shared_ptr<HqBuildingVo>& b) { events.push_back("unlocked " + b->name); });
    }
    // The listeners write into this fixture, so they come off before the harness tears down;
    // without a level there are no signals to take them off.
    void TearDown() override {
        if (Level()) {
            Get<ModelSignals>()->OnHqBuildingUpdated.RemoveListener(updated_);
            Get<ModelSignals>()->OnHqBuildingLevelUpdated.RemoveListener(levelUpdated_);
            Get<GameplaySignals>()->OnRankUpgraded.RemoveListener(rankUp_);
            Get<GameplaySignals>()->OnNewBuildingUnlocked.RemoveListener(unlocked_);
        }
        ZoneHarness::TearDown();
    }

    // Takes the price from the building's own currencyVo, not from the player's wallet, so a test
    // must fill that first.
    void Upgrade(const std::shared_ptr<HqBuildingVo>& building) {
        Get<IMVCCommandBinder>()->RunCommand<UpgradeHqBuildingCommand>(building, true);
    }
    // Tells the listeners that the level changed without paying or touching buildingLevel. They
    // have run by the time this returns, so a test can check the flags on the next line.
    void Chain(const std::shared_ptr<HqBuildingVo>& building) {
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(building);
    }
    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }
    // An event that never came gives -1, which is less than any real position. Before comparing
    // two positions, make sure that the earlier event did happen.
    std::ptrdiff_t IndexOf(const std::string& event) const {
        const auto it = std::find(events.begin(), events.end(), event);
        return it == events.end() ? -1 : it - events.begin();
    }
    void SetRank(std::int32_t rank) { Get<IPlayerModel>()->SetPlayerRankIndex(rank); }

    // All four signals share the list, so the order between different signals can be checked too.
    // An entry is the kind of event and the building's name; "rank up" has no name.
    std::vector<std::string> events;

private:
    ListenerToken updated_, levelUpdated_, rankUp_, unlocked_;
};

TEST_F(UpgradeHqBuildingTest, ACompletePriceIsSpentAndRaisesTheLevelOnce) {
    struct Case {
        const char* what;
        std::int32_t level;
        std::int32_t held;
        std::size_t priceEntries;  // 0: as shipped
        std::int32_t levelAfter;
        std::int32_t heldAfter;
    };
    const auto tent = Building("Tent_North");
    // Read before the rows change the level, so this is the price of the step from the tent's
    // starting level.
    const std::int32_t price = (*tent->buildingStatsVo.GetNextLevelPrices())[0].amount;
    // Levels count from 0: a maximum of 3 means a top level of 2.
    const std::int32_t top = tent->buildingStatsVo.buildingMaxLevel - 1;
    const Case cases[] = {
        {"exactly the price leaves nothing", 0, price, 0, 1, 0},
        {"a surplus stays in the wallet", 0, price + 4, 0, 1, 4},
        {"one tag short changes nothing", 0, price - 1, 0, 0, price - 1},
        {"the top level never rises", top, 1000, 0, top, 1000},
        {"no price for the next level ends the upgrades", 1, 1000, 2, 1, 1000},
    };
    // A copy, because a row may shorten the tent's own list; each row starts again from the full
    // one.
    const auto prices = tent->buildingStatsVo.levelPrices;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tent->buildingStatsVo.levelPrices = prices;
        // Cut to two entries, the list ends at index 1, so a tent at level 1 finds no price for
        // level 2 and stays there with its 1000 tags unspent.
        if (c.priceEntries != 0) {
            tent->buildingStatsVo.levelPrices.resize(c.priceEntries);
        }
        tent->buildingStatsVo.buildingLevel = c.level;
        tent->currencyVo.Clear();
        tent->currencyVo.SetCurrency(G, c.held);
        events.clear();
        Upgrade(tent);
        EXPECT_EQ(tent->buildingStatsVo.buildingLevel, c.levelAfter);
        EXPECT_EQ(tent->currencyVo.GetCurrency(G), c.heldAfter);
        // A refused upgrade must be silent as well as free: no signal at all, not even a refresh.
        if (c.levelAfter == c.level) {
            EXPECT_TRUE(events.empty());
        } else {
            // The chain runs first, the building's own refresh comes last.
            EXPECT_EQ(IndexOf("level Tent_North"), 0);
            EXPECT_EQ(events.back(), "updated Tent_North");
        }
    }
}

// The area's level becomes the player's rank. The dispenser needs rank 3, so it can appear in the
// same upgrade only if the rank rises before the visibility flags are worked out.
TEST_F(UpgradeHqBuildingTest, TheRankAreaRaisesTheRankBeforeVisibilityIsRecomputed) {
    const auto rankArea = Building(BuildingType::RANK_AREA);
    const auto dispenser = Building(BuildingType::DISPENSER);  // visible from rank 3
    // Level and rank agree at 2, so this first chain settles the flags for rank 2 without raising
    // the rank.
    rankArea->buildingStatsVo.buildingLevel = 2;
    SetRank(2);
    Chain(rankArea);
    ASSERT_FALSE(dispenser->buildingStatsVo.shouldBeVisible);
    ASSERT_TRUE(events.empty() || Count("rank up") == 0);

    for (const auto& line : *rankArea->buildingStatsVo.GetNextLevelPrices()) {
        rankArea->currencyVo.SetCurrency(line.currencyType, line.amount);
    }
    std::size_t animations = 0;
    const ListenerToken animation = Get<GameplaySignals>()->PlayRankUpgradedAnimation.AddListener(
        [&] { ++animations; });
    events.clear();
    Upgrade(rankArea);
    Get<GameplaySignals>()->PlayRankUpgradedAnimation.RemoveListener(animation);

    // The new rank has to reach three places: the player model, the player's own unit and the
    // stored preferences.
    EXPECT_EQ(Get<IPlayerModel>()->playerRankIndex(), 3);
    EXPECT_EQ(Get<IRuntimeUnitModel>()->GetPlayer()->unitStatsVo.unitLevel, 3);
    EXPECT_EQ(PlayerPrefHelper::LastMaxRankAreaLevel(*prefs), 3);
    EXPECT_EQ(Count("rank up"), 1u);
    EXPECT_EQ(animations, 1u);
    EXPECT_TRUE(dispenser->buildingStatsVo.shouldBeVisible) << "shown in the same upgrade";
    EXPECT_TRUE(dispenser->buildingStatsVo.shouldBeUnlocked);
    // The count above has shown that the rank did rise, so its index is not the -1 of a missing
    // event. If the dispenser's refresh were missing, its own -1 would fail this line.
    EXPECT_LT(IndexOf("rank up"), IndexOf("updated Supply_Dispenser"));
    EXPECT_EQ(Count("unlocked Supply_Dispenser"), 0u) << "its slots are not offered yet";

    events.clear();
    Chain(rankArea);
    EXPECT_EQ(Count("rank up"), 0u) << "the rank already equals the area's level";
    EXPECT_EQ(Get<IPlayerModel>()->playerRankIndex(), 3);

    // Its slots become offered later, but no flag of it changes: it stays unannounced.
    Get<IPlayerModel>()->SetCurrentLevelIndex(4);
    Chain(rankArea);
    EXPECT_EQ(Count("unlocked Supply_Dispenser"), 0u);
}

TEST_F(UpgradeHqBuildingTest, AFirstUnlockWithSlotsOfferedIsAnnouncedOnceEver) {
    Building("Tent_North")->buildingStatsVo.buildingLevel = 1;  // the stack needs it
    Get<IPlayerModel>()->SetCurrentLevelIndex(1);
    const auto stack = Building("Soldier_Stack");
    struct Step {
        std::int32_t rank;
        bool visible;
        std::size_t announced;
    };
    // Rank 1 shows the stack and announces it, rank 0 hides it, and rank 1 shows it again. The
    // list is not cleared between steps, so a second announcement would make the last count 2.
    const Step steps[] = {{1, true, 1}, {0, false, 1}, {1, true, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rank);
        SetRank(step.rank);
        Chain(Building("Tent_North"));
        EXPECT_EQ(stack->buildingStatsVo.shouldBeVisible, step.visible);
        EXPECT_EQ(Count("unlocked Soldier_Stack"), step.announced);
        // Kept in the store from the first announcement on, whenever the next save point comes.
        EXPECT_TRUE(Get<ISaveStore>()
                        ->Load("unlock_history_model", std::set<std::string>())
                        .contains("Soldier_Stack"));
    }
}

TEST_F(UpgradeHqBuildingTest, ABuildingWithoutViewIsLoggedAndTheSlotPassGoesOn) {
    const auto east = Building("Tent_East");
    const auto south = Building("Tent_South");
    const auto west = Building("Tent_West");
    const Ref<GameObject> eastObject = east->gameObjectRef;
    const Ref<GameObject> southObject = south->gameObjectRef;
    east->gameObjectRef = nullptr;
    south->gameObjectRef = nullptr;
    // If the pass stopped at one of the tents without a view, this flag would stay true.
    west->isUpgradeSlotVisible = true;  // stale: its first slot waits for level index 1
    log->Clear();
    Chain(Building("Tent_North"));
    const std::vector<std::string> errors = ErrorLines();
    east->gameObjectRef = eastObject;
    south->gameObjectRef = southObject;
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find(" has no game object reference") !=
                                       std::string::npos;
                            }),
              2);
    EXPECT_FALSE(west->isUpgradeSlotVisible) << "the buildings after them are still updated";
}

TEST_F(UpgradeHqBuildingTest, TheLevelStartReplaysTheChainForEveryBuildingBlocked) {
    const auto status = Get<IGameModel>()->Status();
    const GameStatus before = status->Value();
    std::vector<bool> blocked;
    const ListenerToken token = Get<ModelSignals>()->OnHqBuildingLevelUpdated.AddListener(
        [&](const std::shared_ptr<HqBuildingVo>&) {
            // Blocked is tested as bits within the status, since other states may be set beside
            // it.
            blocked.push_back((Enum<GameStatus>::ToNumber(status->Value()) &
                               Enum<GameStatus>::ToNumber(GameStatus::Blocked)) != 0);
        });
    Get<IMVCCommandBinder>()->RunCommand<UpdateAllHqBuildingCommand>();
    Get<ModelSignals>()->OnHqBuildingLevelUpdated.RemoveListener(token);
    // One comparison checks two things: the signal came once per building, and the status was
    // blocked each time.
    EXPECT_EQ(blocked, std::vector<bool>(Get<IRuntimeHqModel>()->AllHqBuildings().size(), true));
    EXPECT_EQ(status->Value(), before);
    EXPECT_EQ(Count("rank up"), 0u) << "the rank area already matches the rank";
}

// A chain dispatched from inside a chain runs whole before the outer one goes on.
TEST_F(UpgradeHqBuildingTest, ANestedChainFinishesBeforeTheOuterChainGoesOn) {
    const auto rankArea = Building(BuildingType::RANK_AREA);
    const auto tent = Building("Tent_North");
    // Starts a second chain in the middle of the first. The fixture's own listener was added
    // earlier, so "rank up" is already in the list by then.
    const ListenerToken nest = Get<GameplaySignals>()->OnRankUpgraded.AddListener([&] {
        Chain(tent);
        events.push_back("nested returned");
    });
    // Puts the area's level above the player's rank, which makes the outer chain raise the rank
    // and so reach the listener above.
    rankArea->buildingStatsVo.buildingLevel = 1;
    Chain(rankArea);
    Get<GameplaySignals>()->OnRankUpgraded.RemoveListener(nest);
    // The statue's refresh closes each chain.
    std::vector<std::string> order;
    for (const std::string& e : events) {
        if (e == "updated Victory_Statue" || e == "nested returned" || e == "rank up") {
            order.push_back(e);
        }
    }
    // If the inner chain were queued instead of run at once, "nested returned" would come before
    // the first statue refresh.
    EXPECT_EQ(order, (std::vector<std::string>{"rank up", "updated Victory_Statue",
                                               "nested returned", "updated Victory_Statue"}));
}

TEST_F(UpgradeHqBuildingTest, TheStatueShowsFromTheThirdLevelAndItsSlotWhenNothingElseCanRise) {
    const auto statue = Building(BuildingType::STATUE_BUILDING);
    // The argument true includes inactive children; the holder is expected to be switched off at
    // first.
    auto* holder = statue->gameObjectRef->GetComponentInChildren<HqBuildingUpgradeHolder>(true);
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(statue->buildingStatsVo.shouldBeVisible) << "level index 0";
    Get<IPlayerModel>()->SetCurrentLevelIndex(2);
    Chain(Building("Tent_North"));
    EXPECT_TRUE(statue->buildingStatsVo.shouldBeVisible);
    EXPECT_FALSE(holder->gameObject()->activeSelf()) << "the first tent can still rise";

    // Every other building at its top: those the tents' levels reveal cannot rise either.
    for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
        if (building != statue) {
            building->buildingStatsVo.buildingLevel = building->buildingStatsVo.buildingMaxLevel - 1;
        }
    }
    // The levels were written without a signal, so another chain is needed before the slot
    // reflects them.
    Chain(Building("Tent_North"));
    EXPECT_TRUE(holder->gameObject()->activeSelf());
}

// The first row holds the statue back, and the rows after it show which single change of level,
// flag or type lifts that. With a maximum of 3, level 2 is the top.
TEST(UpgradeHqBuildingStatueRule, OnlyVisibleOfferedBuildingsThatCanRiseHoldTheStatueBack) {
    struct Case {
        const char* what;
        BuildingType type;
        std::int32_t level;
        bool visible, ignored, offered;
        bool holdsBack;
    };
    const Case cases[] = {
        {"a tent that can rise", BuildingType::TENT, 0, true, false, true, true},
        {"a tent at its top level", BuildingType::TENT, 2, true, false, true, false},
        {"a hidden tent", BuildingType::TENT, 0, false, false, true, false},
        {"a tent whose slots are not offered", BuildingType::TENT, 0, true, false, false, false},
        {"a tent that ignores visibility", BuildingType::TENT, 0, true, true, true, false},
        {"the airport", BuildingType::AIRPORT_BUILDING, 0, true, false, true, true},
        {"the rank area does not count", BuildingType::RANK_AREA, 0, true, false, true, false},
        {"the dispenser does not count", BuildingType::DISPENSER, 0, true, false, true, false},
        {"the statue itself does not count", BuildingType::STATUE_BUILDING, 0, true, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HqBuildingVo building;
        building.buildingType = c.type;
        building.buildingStatsVo.buildingLevel = c.level;
        building.buildingStatsVo.buildingMaxLevel = 3;
        building.buildingStatsVo.shouldBeVisible = c.visible;
        building.buildingStatsVo.ignoreVisibilityUpdate = c.ignored;
        building.isUpgradeSlotVisible = c.offered;
        EXPECT_EQ(UpdateStatueBuildingAvailabilityCommand::OffersUpgradeBeforeStatue(building),
                  c.holdsBack);
    }
}

TEST_F(UpgradeHqBuildingTest, GroundRectanglesTakeTheLevelsColour) {
    const Color colour = Get<ILevelConfigDataModel>()
                             ->GetLevelSetup(Get<IPlayerModel>()->GetIndexDynamic())
                             .groundRectangleBackgroundColor;
    std::size_t seen = 0;
    for (const auto& building : Get<IRuntimeHqModel>()->AllHqBuildings()) {
        for (auto* rectangle : building->gameObjectRef->GetComponentsInChildren<Rectangle>(true)) {
            // A rectangle with a fill carries the colour in FillColorEnd, one without in Color.
            EXPECT_EQ(rectangle->UseFill ? rectangle->FillColorEnd : rectangle->Color, colour);
            ++seen;
        }
    }
    // Without this the test would pass even if no rectangle had been found.
    EXPECT_GT(seen, 0u);
}

}  // namespace
}  // namespace sv::test
