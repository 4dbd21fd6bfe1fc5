#include <gtest/gtest.h>

#include "game/data/signals/UISignals.h"
#include "game/gameplay/tutorials/ShowFirstTentTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

using Cmd = ShowFirstTentTutorialCommand;

class ShowFirstTentTutorialTest : public TutorialLevel {
protected:
    std::shared_ptr<HqBuildingVo> Tent() const { return Building(BuildingType::TENT); }
    bool Pointing(const char* message, float seconds = 3.0f) {
        return StepUntil([&] { return IndicatorMessage() == message; }, seconds);
    }
    // Locked: the tent, charge area and rank area whose names are given; open: the rest.
    void ExpectLocked(bool tent, bool chargeAndRank) const {
        EXPECT_EQ(ZonesLocked(*Tent()), tent);
        EXPECT_EQ(ZonesOpen(*Tent()), !tent);
        for (const BuildingType type : {BuildingType::CHARGE_AREA, BuildingType::RANK_AREA}) {
            EXPECT_EQ(ZonesLocked(*Building(type)), chargeAndRank) << Enum<BuildingType>::ToString(type);
            EXPECT_EQ(ZonesOpen(*Building(type)), !chargeAndRank) << Enum<BuildingType>::ToString(type);
        }
    }
};

// A player who walks wherever the indicator points raises the first tent (paying at its
// upgrade slot); the tutorial holds the other zones until then and lets go of them after.
TEST_F(ShowFirstTentTutorialTest, AFollowerOfTheIndicatorsRaisesTheFirstTent) {
    ASSERT_TRUE(StartAt(0));
    ExpectLocked(true, true);
    EXPECT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::SHOW_FIRST_TENT));
    ASSERT_TRUE(Pointing("Collect Your Tags"));
    EXPECT_TRUE(Indicator()->userPlayerIfFromIsNull);
    EXPECT_EQ(Indicator()->from.get(), Soldier().transform());
    ASSERT_TRUE(WalkTo(Indicator()->to->position()));

    ASSERT_TRUE(Pointing("Build your first tent", 30.0f)) << IndicatorMessage();
    EXPECT_GT(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), 0);
    ExpectLocked(false, true);
    EXPECT_EQ(Indicator()->to.get(), Tent()->gameObjectRef->transform());
    ASSERT_TRUE(WalkTo(SlotOf(*Tent())));
    ASSERT_TRUE(StepUntil([&] { return Tent()->buildingStatsVo.buildingLevel > 0; }, 30.0f));

    Step(2);
    EXPECT_FALSE(Indicator().has_value());
    EXPECT_TRUE(Completed(TutorialType::SHOW_FIRST_TENT, 0));
    EXPECT_FALSE(Tutorials().IsTutorialsActive());
    ExpectLocked(false, false);
    EXPECT_TRUE(ErrorLines().empty());

    ASSERT_TRUE(Restart());
    RunFor(2.0f);
    EXPECT_FALSE(Indicator().has_value()) << "done on this level";
    EXPECT_FALSE(Tutorials().IsTutorialsActive());
    ExpectLocked(false, false);
}

// A wallet already full of grey tags takes nothing more from the dispenser: the tent is next.
TEST_F(ShowFirstTentTutorialTest, AFullWalletMovesOnToTheTent) {
    ASSERT_TRUE(StartAt(0));
    ASSERT_TRUE(Wallet().hasCapacity);
    Wallet().SetCurrency(CurrencyType::DOG_TAG_GREY, Wallet().maxItemCapacity);
    ASSERT_TRUE(Pointing("Build your first tent"));
    EXPECT_GT(Building(BuildingType::DISPENSER)->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY), 0);
    ExpectLocked(false, true);
}

// Leaving for the lobby mid-tutorial takes its key off the queue and opens what it locked; the
// next early level teaches it from the start.
TEST_F(ShowFirstTentTutorialTest, LeavingMidTutorialLeavesNothingQueuedOrLocked) {
    ASSERT_TRUE(StartAt(0));
    ASSERT_TRUE(Pointing("Collect Your Tags"));
    const auto tutorials = Get<ITutorialModel>();
    const auto tent = Tent();
    Get<UISignals>()->OnExitToLobby.Dispatch();
    EXPECT_FALSE(tutorials->IsTutorialsActive());
    EXPECT_TRUE(ZonesOpen(*tent));

    ASSERT_TRUE(StartAt(1));
    ExpectLocked(true, true);
    EXPECT_TRUE(Pointing("Collect Your Tags"));
}

}  // namespace
}  // namespace sv::test
