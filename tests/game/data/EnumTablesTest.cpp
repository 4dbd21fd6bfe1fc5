/*
 * Compares the name tables of the game's enumerations with lists written out here, so that a
 * renamed, moved, added or removed value fails a test before stored data is read wrongly. One
 * helper takes names with explicit numbers, for tables with gaps; the other takes names alone and
 * expects them to count up from 0. The first test checks whole tables with these helpers, the
 * second picks single names and numbers from larger ones and checks that gaps stay undefined.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/data/enums/BuildingType.h"
#include "game/data/enums/CameraKey.h"
#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/enums/GameStatus.h"
#include "game/data/enums/InteractableType.h"
#include "game/data/enums/ItemType.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/enums/ProductType.h"
#include "game/data/enums/SoundType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/data/enums/TroopBoostType.h"
#include "game/data/enums/TutorialType.h"
#include "game/data/enums/WeaponType.h"

namespace sv {
namespace {

// Every value of an enumeration whose numbers saves and design data store, by name and number,
// and nothing else.
template <class E>
void ExpectExactly(std::initializer_list<std::pair<std::string_view, std::int64_t>> values) {
    const auto entries = Enum<E>::Entries();
    // On a different size the helper returns here, so the loop never indexes past the end of the
    // table. Only the helper is left: the calling test goes on with its next table.
    ASSERT_EQ(entries.size(), values.size());
    std::size_t i = 0;
    // Compared position by position, so the list must follow the order in which Entries returns
    // the values.
    for (const auto& [name, number] : values) {
        EXPECT_EQ(entries[i].name, name) << "entry " << i;
        EXPECT_EQ(entries[i].number, number) << name;
        ++i;
    }
}

// Numbered from 0 in this order.
template <class E>
void ExpectInOrder(std::initializer_list<std::string_view> names) {
    const auto entries = Enum<E>::Entries();
    ASSERT_EQ(entries.size(), names.size());
    // Serves both as the index and as the expected number, which rules out gaps: the third name
    // must be entry 2 and carry the number 2.
    std::int64_t number = 0;
    for (const std::string_view name : names) {
        EXPECT_EQ(entries[static_cast<std::size_t>(number)].name, name) << "entry " << number;
        EXPECT_EQ(entries[static_cast<std::size_t>(number)].number, number) << name;
        ++number;
    }
}

TEST(GameEnums, StoredNumbersStayWhereSavesAndDataPutThem) {
    // The numbers skip values, so they are written out instead of being counted.
    ExpectExactly<GameStatus>({{"None", 0}, {"Blocked", 2}, {"ON_IDLE", 4}, {"ON_COMBAT", 8}});
    // Position is the number here. A new value put before AMMO would move it from 2 to 3, and
    // stored amounts or settings would then point to another currency; a value added at the end
    // leaves the existing numbers alone.
    ExpectInOrder<CurrencyType>({"DOG_TAG_GREY", "DOG_TAG_YELLOW", "AMMO"});
    ExpectInOrder<CurrencySource>({"NOT_SPECIFIED", "GROUND", "STORAGE_BOX", "DEAD",
                                   "UPGRADE_BUILDING", "DROP_BOX", "EXCHANGE_BUILDING",
                                   "AMMO_PRODUCER", "INITIAL_DISPENSER", "MOUNT_PURCHASE", "CHEAT",
                                   "MAGNET", "SECTION_TRANSFER_CLEANUP"});
    ExpectInOrder<TutorialType>({"SHOW_FIRST_TENT", "SHOW_RANK_AREA", "SHOW_FLAG", "USE_NUKE",
                                 "USE_AIRPORT", "AMMO_UPGRADE", "STARTER_PACK"});
    ExpectInOrder<TroopBoostType>({"NONE", "SPAWN_INTERVAL", "HEALTH", "FIRE_DELAY",
                                   "DAMAGE_CHANCE", "DAMAGE_RANGE", "SHOOT_RANGE", "SPEED",
                                   "DAMAGE"});
    ExpectInOrder<InteractableType>(
        {"NONE", "UPGRADE_AREA", "CHARGE_AREA", "STORAGE_AREA_DEPOSIT", "DOG_TAG", "DISPENSER",
         "ENEMY_FLAG", "AMMO_PRODUCE_AREA", "HEAL_AREA", "NUKE_TRIGGER_AREA",
         "MEDIC_TENT_GET_SOLDIERS", "STORAGE_AREA_WITHDRAW", "DROP_BOX", "PURCHASE_MOUNT",
         "AIRPORT_ENTER_PLANE", "EXCHANGE_AREA", "DROP_POD_INTERACTABLE",
         "MINI_GUN_MOUNT_INTERACTABLE", "STARTER_PACK_PROMOTER", "INTER_DROP_BOX"});
    ExpectInOrder<CameraKey>(
        {"PLAYER_CAMERA", "PAN_CAMERA", "CUT_CAMERA", "PLANE_CAMERA", "CLOSE_PAN_CAMERA"});
    ExpectInOrder<ItemType>({"NONE", "DOG_TAG", "AMMO"});
    // The position of a name in this long list is its number: MINI_GUN is the 45th entry and so
    // 44, which the next test also checks on the constant itself.
    ExpectInOrder<SoundType>(
        {"NONE", "MAUSER_FIRE", "AK_FIRE", "SHOTGUN_FIRE", "BAZOOKA_FIRE", "BAZOOKA_EXPLOSION",
         "FLAMETHROWER_FIRE", "TANK_FIRE", "TANK_EXPLOSION", "MORTAR_FIRE", "MORTAR_EXPLOSION",
         "BOMB_FIRE", "BOMB_EXPLOSION", "CHARGE", "TAG_COLLECT", "TAG_SPEND", "BUILDING_UPGRADED",
         "NUKE_ALARM", "NUKE_EXPLODE", "RANK_UP", "NEW_SOLDIER_SPAWNED", "CHARGE_AREA_ENTER",
         "PLAYER_DEAD", "PLAYER_RESPAWN", "DROP_BOX_DOWN", "DROP_BOX_OPEN", "SOLDIER_EQUIP_WEAPON",
         "MAX_CAPACITY", "BASE_CAPTURED", "FLAG_DROPPING", "JEEP_IDLE", "JEEP_MOVING",
         "MOTOR_IDLE", "MOTOR_MOVING", "PLANE_IDLE", "PLANE_MOVING", "TRUCK_IDLE", "TRUCK_MOVING",
         "NUKE_BUTTON_CLICK", "TANK_IDLE", "TANK_MOVING", "PLANE_BOMB_REARM", "TANK_DEAD",
         "AMMO_FACTORY_PRESS", "MINI_GUN", "TANK_PLASMA_FIRE", "TANK_TESLA_FIRE",
         "PLASMA_EXPLOSION", "TESLA_EXPLOSION", "TAP"});
}

TEST(GameEnums, NamesKeepTheirSpellingAndNumbers) {
    // A sample of the pool keys, with their unusual spellings on purpose: the name is what Parse
    // looks up, so a corrected spelling would no longer find the value.
    const std::pair<std::string_view, std::int64_t> poolKeys[] = {{"Solider_Rifle_F", 3},
                                                                  {"DogTag", 7},
                                                                  {"HQ_Dispanser_1", 8},
                                                                  {"HQ_Mortart_1", 28},
                                                                  {"Cluster_Marker", 55},
                                                                  {"Rembo_4_3", 70},
                                                                  {"AK", 80},
                                                                  {"TANK_BULLET_PLASMA", 95}};
    for (const auto& [name, number] : poolKeys) {
        // Checked in both directions, from name to value and from number back to name, so one
        // wrong table entry cannot hide behind the other lookup.
        EXPECT_EQ(Enum<PoolKey>::Parse(name), Enum<PoolKey>::FromNumber(number)) << name;
        EXPECT_EQ(Enum<PoolKey>::Name(Enum<PoolKey>::FromNumber(number)), name);
    }
    // These casts read the constants themselves and not the name table, so they catch a shifted
    // value even where the table is not compared as a whole.
    EXPECT_EQ(static_cast<int>(WeaponType::ENEMY_REGULAR_HELICOPER_ROCKET), 45);
    EXPECT_EQ(static_cast<int>(WeaponType::MOUNT_MECH_GUN), 34);
    EXPECT_EQ(static_cast<int>(SoundType::MINI_GUN), 44);
    EXPECT_EQ(static_cast<int>(BuildingType::SOLIDER_STACK), 1);
    // ProductType has no 10; GameStatus has no 1.
    EXPECT_EQ(static_cast<int>(ProductType::Storage), 11);
    // A cast can produce a value that no name belongs to; IsDefined has to tell such a number,
    // here one inside a gap, from a real entry.
    EXPECT_FALSE(Enum<ProductType>::IsDefined(static_cast<ProductType>(10)));
    EXPECT_FALSE(Enum<GameStatus>::IsDefined(static_cast<GameStatus>(1)));
    EXPECT_EQ(static_cast<int>(GameStatus::Blocked), 2);
}

}  // namespace
}  // namespace sv
