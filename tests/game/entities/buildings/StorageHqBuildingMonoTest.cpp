/*
 * Checks the capacity of a storage building and the label that shows its wallet against that
 * capacity. Stored makes a record with three capacities and a multiplier, and SetVo binds it,
 * after which changes to the wallet reach the label through the wallet's signals until the
 * building goes back to the pool.
 */
#include "game/entities/buildings/StorageHqBuildingMono.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

constexpr auto kGrey = CurrencyType::DOG_TAG_GREY;
constexpr auto kSource = CurrencySource::NOT_SPECIFIED;

class StorageHqBuildingMonoTest : public HqBuildingTest {
protected:
    StorageHqBuildingMono& Box() {
        return Build<StorageHqBuildingMono>(3, {}, [](ObjectBuilder& root, auto& box) {
            box.inventoryCountText = &root.Child("Count").Add<TextLabel>();
        });
    }
    std::shared_ptr<StorageHqBuildingVo> Stored(int level, int multiplier) {
        auto vo = Record<StorageHqBuildingVo>(level);
        vo->maxCapacity = {50, 100, 200};
        vo->extraCapacityMult = multiplier;
        return vo;
    }
};

TEST_F(StorageHqBuildingMonoTest, CapacityIsTheLevelsTimesAMultiplierOfTwoOrMore) {
    struct Case {
        int level;
        int multiplier;
        int capacity;
    };
    // Multipliers 0 and 1 leave the level's capacity as it is, while 2 and 3 give 100 x 2 = 200
    // and 200 x 3 = 600. Level 9 lies past the three entries and takes the last one, 200.
    const Case cases[] = {{0, 0, 50}, {1, 1, 100}, {1, 2, 200}, {2, 3, 600}, {9, 1, 200}};
    for (const Case& c : cases) {
        auto& box = Box();
        box.SetVo(Stored(c.level, c.multiplier));
        EXPECT_EQ(box.capacity(), c.capacity) << c.level << " x" << c.multiplier;
    }
}

TEST_F(StorageHqBuildingMonoTest, TheLabelFollowsTheWalletUntilReturnedToThePool) {
    auto& box = Box();
    const auto vo = Stored(0, 1);
    // Filled before SetVo, so the first text has to come from reading the wallet, not from a
    // signal.
    vo->currencyVo.SetCurrency(kGrey, 48);
    box.SetVo(vo);
    EXPECT_EQ(box.inventoryCountText->text, "48 / 50");
    EXPECT_FALSE(box.isCapacityFull());

    vo->currencyVo.AddCurrency(kGrey, 2, kSource);
    EXPECT_EQ(box.inventoryCountText->text, "50 / 50");
    EXPECT_TRUE(box.isCapacityFull());
    vo->currencyVo.SpendCurrency(kGrey, 10, kSource);
    EXPECT_EQ(box.inventoryCountText->text, "40 / 50");

    // Set again, it listens once; returned, not at all.
    box.SetVo(vo);
    EXPECT_EQ(vo->currencyVo.OnCurrencyAdd.listenerCount(), 1u);
    box.OnReturnFromPool();
    vo->currencyVo.AddCurrency(kGrey, 1, kSource);
    // The wallet holds 41 by now, but the label keeps its last text.
    EXPECT_EQ(box.inventoryCountText->text, "40 / 50");
    EXPECT_EQ(vo->currencyVo.OnCurrencyAdd.listenerCount(), 0u);
}

}  // namespace
}  // namespace sv
