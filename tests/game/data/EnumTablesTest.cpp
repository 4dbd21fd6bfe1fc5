#include <gtest/gtest.h>

#include "game/data/enums/BuildingType.h"
#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/GameStatus.h"
#include "game/data/enums/InteractableType.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/enums/ProductType.h"
#include "game/data/enums/SoundType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/data/enums/WeaponType.h"

namespace sv {
namespace {

template <class E>
void ExpectTable(std::size_t count, std::string_view first, std::int64_t firstNumber,
                 std::string_view last, std::int64_t lastNumber) {
    const auto entries = Enum<E>::Entries();
    ASSERT_EQ(entries.size(), count);
    EXPECT_EQ(entries.front().name, first);
    EXPECT_EQ(entries.front().number, firstNumber);
    EXPECT_EQ(entries.back().name, last);
    EXPECT_EQ(entries.back().number, lastNumber);
}

TEST(GameEnums, GoldenTables) {
    ExpectTable<PoolKey>(112, "None", 0, "ENEMY_ARMORED_ROCKET_EXPOLSION", 111);
    ExpectTable<WeaponType>(58, "NONE", 0, "ENEMY_ARMORED_ROCKET_EXPOLSION", 57);
    ExpectTable<SoundType>(50, "NONE", 0, "TAP", 49);
    ExpectTable<BuildingType>(23, "NONE", 0, "DROP_POD", 22);
    ExpectTable<CurrencySource>(13, "NOT_SPECIFIED", 0, "SECTION_TRANSFER_CLEANUP", 12);
    ExpectTable<InteractableType>(20, "NONE", 0, "INTER_DROP_BOX", 19);
    ExpectTable<GameStatus>(4, "None", 0, "ON_COMBAT", 8);
    ExpectTable<ProductType>(15, "None", 0, "Equipment", 15);
    ExpectTable<StatBoostType>(10, "None", 0, "Range", 9);
}

TEST(GameEnums, NamesKeepTheirSpellingAndNumbers) {
    const std::pair<std::string_view, std::int64_t> poolKeys[] = {{"Solider_Rifle_F", 3},
                                                                  {"DogTag", 7},
                                                                  {"HQ_Dispanser_1", 8},
                                                                  {"HQ_Mortart_1", 28},
                                                                  {"Cluster_Marker", 55},
                                                                  {"Rembo_4_3", 70},
                                                                  {"AK", 80},
                                                                  {"TANK_BULLET_PLASMA", 95}};
    for (const auto& [name, number] : poolKeys) {
        EXPECT_EQ(Enum<PoolKey>::Parse(name), Enum<PoolKey>::FromNumber(number)) << name;
        EXPECT_EQ(Enum<PoolKey>::Name(Enum<PoolKey>::FromNumber(number)), name);
    }
    EXPECT_EQ(static_cast<int>(WeaponType::ENEMY_REGULAR_HELICOPER_ROCKET), 45);
    EXPECT_EQ(static_cast<int>(WeaponType::MOUNT_MECH_GUN), 34);
    EXPECT_EQ(static_cast<int>(SoundType::MINI_GUN), 44);
    EXPECT_EQ(static_cast<int>(BuildingType::SOLIDER_STACK), 1);
    // ProductType has no 10; GameStatus has no 1.
    EXPECT_EQ(static_cast<int>(ProductType::Storage), 11);
    EXPECT_FALSE(Enum<ProductType>::IsDefined(static_cast<ProductType>(10)));
    EXPECT_FALSE(Enum<GameStatus>::IsDefined(static_cast<GameStatus>(1)));
    EXPECT_EQ(static_cast<int>(GameStatus::Blocked), 2);
}

}  // namespace
}  // namespace sv
