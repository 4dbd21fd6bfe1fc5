#include <gtest/gtest.h>

#include "game/data/models/IRuntimeUnitModel.h"
#include "tests/game/gameplay/buildings/ProductionLevel.h"

namespace sv::test {
namespace {

using SpawnerBuildingsShippedLevelTest = ProductionLevel;

// The whole road as the player takes it: he pays the first tent, which then makes soldiers
// until the soldier stack is full, each soldier ending on its own slot.
TEST_F(SpawnerBuildingsShippedLevelTest, TheFirstTentFillsTheSoldierStack) {
    const auto tent = Spawner(BuildingType::TENT);
    const auto price = *tent->buildingStatsVo.GetNextLevelPrices();
    for (const CurrencyItemVo& line : price) {
        Wallet().SetCurrency(line.currencyType, line.amount);
    }
    ASSERT_TRUE(WalkTo(SlotOf(*tent)));
    ASSERT_TRUE(RunUntil([&] { return tent->buildingStatsVo.buildingLevel == 1; }, 20.0f));
    ASSERT_TRUE(WalkTo(OpenGround()));

    const auto capacity =
        static_cast<std::size_t>(Stack(BuildingType::SOLIDER_STACK)->GetUnitCountLevelClamped());
    ASSERT_GT(capacity, 0u);
    const float interval = SpawnerView(BuildingType::TENT).GetSpawnInterval();
    ASSERT_TRUE(RunUntil([&] { return Stacked(BuildingType::SOLIDER_STACK) == capacity; },
                         interval * static_cast<float>(capacity + 1)));
    EXPECT_TRUE(RunUntil([this] { return AllOnTheirSlots(BuildingType::SOLIDER_STACK); }, 20.0f));

    spawned.clear();
    RunFor(interval * 2.0f);
    EXPECT_TRUE(spawned.empty()) << "a full stack stops the tent";
    EXPECT_EQ(Stacked(BuildingType::SOLIDER_STACK), capacity);
    for (const std::string& line : ErrorLines()) {
        ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace sv::test
