/*
 * Checks the rules kept by the game's plain data records, mostly by filling one by hand, calling
 * its methods and comparing results worked out in advance. The cases lean on the edges: amounts
 * beyond a limit, levels outside a table, empty or missing lists and unknown enum values. The
 * records are built inside the tests, so there is little shared state; the engine fixture serves
 * the game objects, and a log capture is used where a warning or error is part of the behaviour.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/data/meta/ActiveStatBoosts.h"
#include "game/data/meta/MiniShopStatus.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/TimedChestStats.h"
#include "game/data/vo/BuildingStatsVo.h"
#include "game/data/vo/CurrencyVo.h"
#include "game/data/vo/GroundedDogTagsVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/data/vo/RuntimeLevelDataVo.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/data/vo/UnitStatsVo.h"
#include "game/data/vo/WeaponVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using RecordsTest = EngineTest;

TEST_F(RecordsTest, WalletEventsFireOncePerUnitAfterTheChange) {
    CurrencyVo wallet;
    std::vector<std::int32_t> seenAdd;
    std::vector<std::int32_t> seenSpend;
    EventConnection add = wallet.OnCurrencyAdd.Connect(
        [&](CurrencyVo& w, CurrencyType type, const TransformVo& source, CurrencySource) {
            EXPECT_FALSE(source.isValid);
            seenAdd.push_back(w.GetCurrency(type));
        });
    {
        // This connection lives only to the end of the inner block, which is how the listener gets
        // disconnected before the later spend.
        EventConnection spend =
            wallet.OnCurrencySpend.Connect([&](CurrencyVo& w, CurrencyType type, CurrencySource) {
                seenSpend.push_back(w.GetCurrency(type));
            });
        // The whole amount is booked first and then one event is raised per unit, so three
        // listeners' calls all see 3, not 1, 2, 3.
        wallet.AddCurrency(CurrencyType::DOG_TAG_GREY, 3, CurrencySource::GROUND);
        // Spending isn't limited by the balance: 3 - 5 = -2, and each of the five events already
        // sees -2.
        wallet.SpendCurrency(CurrencyType::DOG_TAG_GREY, 5, CurrencySource::UPGRADE_BUILDING);
    }
    EXPECT_EQ(wallet.currencies.size(), 1u);
    EXPECT_EQ(seenAdd, (std::vector<std::int32_t>{3, 3, 3}));
    EXPECT_EQ(seenSpend, (std::vector<std::int32_t>(5, -2)));

    // The spend listener's scope ended: it hears nothing more; a copy has no listeners.
    wallet.SpendCurrency(CurrencyType::DOG_TAG_GREY, 1, CurrencySource::CHEAT);
    EXPECT_EQ(seenSpend.size(), 5u);
    // Copying carries the amounts but not the subscribers, so changing a copy can't trigger
    // listeners meant for the original, whose own listener remains.
    const CurrencyVo copy = wallet;
    EXPECT_EQ(copy.OnCurrencyAdd.listenerCount(), 0u);
    EXPECT_EQ(wallet.OnCurrencyAdd.listenerCount(), 1u);
}

TEST_F(RecordsTest, WalletCapacityIgnoresAmmunition) {
    CurrencyVo wallet;
    wallet.hasCapacity = true;
    wallet.totalCapacity = 150;
    wallet.maxItemCapacity = 100;
    wallet.SetCurrency(CurrencyType::DOG_TAG_GREY, 100);
    wallet.SetCurrency(CurrencyType::DOG_TAG_YELLOW, 49);
    // The total held is 100 + 49 = 149. One more would reach the capacity of 150, which already
    // counts as full; adding 0 leaves 149 and room to spare.
    EXPECT_TRUE(wallet.IsCapacityFull(1));
    EXPECT_FALSE(wallet.IsCapacityFull(0));
    // The limit per item is separate: grey stands at exactly 100 of 100, so it is full even with
    // nothing to add.
    EXPECT_TRUE(wallet.IsCurrencyCapacityFull(CurrencyType::DOG_TAG_GREY, 0));
    EXPECT_TRUE(wallet.HasEnoughCurrency({{CurrencyType::DOG_TAG_GREY, 100}}));
    // A currency the wallet has no entry for counts as 0, so asking for 1 fails.
    EXPECT_FALSE(wallet.HasEnoughCurrency({{CurrencyType::AMMO, 1}}));

    wallet.Clear();
    wallet.SetCurrency(CurrencyType::AMMO, 2000);
    // 2000 is far above the total of 150, yet ammunition isn't added to the sum, so the wallet
    // still has room.
    EXPECT_FALSE(wallet.IsCapacityFull(1));
    wallet.hasCapacity = false;
    EXPECT_FALSE(wallet.IsCurrencyCapacityFull(CurrencyType::AMMO, 0));

    // Amounts past the 32-bit range stop at its ends instead of wrapping around.
    const auto limit = std::numeric_limits<std::int32_t>::max();
    wallet.SetCurrency(CurrencyType::AMMO, limit - 1);
    wallet.AddCurrency(CurrencyType::AMMO, 5, CurrencySource::CHEAT);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::AMMO), limit);
    // The lowest 32-bit value is -limit - 1, written this way because negating it directly would
    // overflow. Spending 5 from -limit would pass it, so the amount stops there.
    wallet.SetCurrency(CurrencyType::DOG_TAG_GREY, -limit);
    wallet.SpendCurrency(CurrencyType::DOG_TAG_GREY, 5, CurrencySource::CHEAT);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY), -limit - 1);
}

TEST_F(RecordsTest, HealthRules) {
    UnitStatsVo stats;
    stats.healthLevels = {50, 80, 120};
    stats.SetHealth(10);
    // Applying a level sets the maximum from the table and also refills: entry 1 is 80, and
    // current health goes from 10 to 80.
    stats.ApplyHealthLevel(1);
    EXPECT_EQ(stats.maxHealth, 80);
    EXPECT_EQ(stats.currentHealth(), 80);
    // Level 9 lies beyond the three entries and is clamped to the last, 120.
    stats.ApplyHealthLevel(9);
    EXPECT_EQ(stats.maxHealth, 120);

    stats.unitLevel = 2;
    stats.SetHealth(40);
    stats.UpdateHealthLevel(100);
    EXPECT_EQ(stats.currentHealth(), 60);

    // Damage beyond the remaining health stops at 0 and healing stops at the maximum of 120. Heal
    // works on a dead unit too, so callers who want the dead to stay dead must check first.
    stats.ApplyDamage(1000);
    EXPECT_EQ(stats.currentHealth(), 0);
    EXPECT_TRUE(stats.isDead());
    stats.Heal(500);
    EXPECT_EQ(stats.currentHealth(), 120);
    stats.isGod = true;
    stats.ApplyDamage(5);
    EXPECT_EQ(stats.currentHealth(), 120);
    stats.maxHealth = 0;
    // With a maximum of 0 the ratio avoids the division and comes out as the current health, 120,
    // so it isn't always between 0 and 1.
    EXPECT_EQ(stats.healthRatio(), 120.0f);

    BaseStatsVo empty;
    empty.ApplyHealthLevel(3);  // an empty table changes nothing
    EXPECT_EQ(empty.maxHealth, 0);
    empty.SetBaseHealth(30);
    EXPECT_EQ(empty.currentHealth(), 30);
}

TEST_F(RecordsTest, BuildingPricesAndUpgrade) {
    BuildingStatsVo stats;
    stats.levelPrices = {{{CurrencyType::DOG_TAG_GREY, 5}}, {{CurrencyType::DOG_TAG_GREY, 10}}};
    // The maximum counts levels while buildingLevel is an index from 0, so with 2 levels index 1
    // is the last. At level 0 the next price is 10; at level 1 there is neither an upgrade nor a
    // next price.
    stats.buildingMaxLevel = 2;
    EXPECT_TRUE(stats.canUpgrade());
    EXPECT_EQ(stats.GetNextLevelPrices()->front().amount, 10);
    stats.buildingLevel = 1;
    EXPECT_FALSE(stats.canUpgrade());
    EXPECT_EQ(stats.GetNextLevelPrices(), nullptr);
    // -2 is chosen because the next level, -1, is still below the table; from -1 the next would be
    // 0, which has a price.
    stats.buildingLevel = -2;  // a level below the table has no price either
    EXPECT_EQ(stats.GetCurrentLevelPrices(), nullptr);
    EXPECT_EQ(stats.GetNextLevelPrices(), nullptr);
}

TEST_F(RecordsTest, WeaponDps) {
    // Each row is chance, damage, delay, range and expected result. The plain case is 0.5 * 10 / 1
    // = 5. A chance of 0.5 is exact in binary, so 2.5 and 3.5 are true ties and really test the
    // rounding.
    const std::tuple<float, int, float, float, int> cases[] = {
        {0.5f, 10, 1.0f, 0.0f, 5},  {0.5f, 10, 1.0f, 1.2f, 5},
        {0.5f, 10, 1.0f, 2.4f, 20}, {0.5f, 5, 1.0f, 0.0f, 2},   // 2.5 goes to the even neighbour
        {0.5f, 7, 1.0f, 0.0f, 4},                               // 3.5 as well
        {0.5f, 10, 0.0f, 0.0f, 0},  {0.0f, 10, 0.0f, 0.0f, 0},  // no fire delay: no rate
    };
    for (const auto& [chance, damage, delay, range, dps] : cases) {
        WeaponVo weapon;
        weapon.damageChance = chance;
        weapon.damage = damage;
        weapon.fireDelay = delay;
        weapon.damageRange = range;
        EXPECT_EQ(weapon.GetDps(), dps) << damage << " " << range;
    }
}

TEST_F(RecordsTest, ClampedLevelReads) {
    MountBuildingVo mount;
    mount.mountListPerLevel = {MountType::HORSE, MountType::JEEP, MountType::MECH};
    // Level 7 is clamped to the last of the three mounts and -1 to the first. Clamping can't help
    // with an empty price table, which gives 0 instead.
    mount.buildingStatsVo.buildingLevel = 7;
    EXPECT_EQ(mount.GetClampedMountForCurrentBuildingLevel(), MountType::MECH);
    mount.buildingStatsVo.buildingLevel = -1;
    EXPECT_EQ(mount.GetClampedMountForCurrentBuildingLevel(), MountType::HORSE);
    EXPECT_EQ(mount.GetClampedMountPriceForCurrentBuildingLevel(), 0);  // empty table

    SpawnerBuildingVo spawner;
    EXPECT_EQ(spawner.GetSpawnerData(0, 0), nullptr);
    spawner.entitiesToSpawn.resize(2);
    spawner.entitiesToSpawn[1].units.resize(2);
    spawner.entitiesToSpawn[1].units[1].spawnInterval = 4.0f;
    // Level 5 is clamped to 1, the last level, whose choice 1 has the interval 4. In the next call
    // the level is valid and choice 9 is the one clamped.
    EXPECT_EQ(spawner.GetSpawnIntervalLevel(5, 1), 4.0f);
    EXPECT_EQ(spawner.GetSpawnIntervalLevel(1, 9), 4.0f);  // a stale selection is clamped too
    EXPECT_EQ(spawner.GetSpawnerData(0, 0), nullptr);      // that level has no choices
}

TEST_F(RecordsTest, ClusterPredicates) {
    UnitClusterVo cluster;
    // A missing member list and an empty one both make the cluster invalid, and the predicates
    // must accept the null pointer without reading through it.
    EXPECT_FALSE(cluster.isValid());
    EXPECT_FALSE(cluster.doesHaveAnyAliveSoldiers());
    cluster.soliders = std::make_shared<std::vector<ClusterSoldier>>();
    EXPECT_FALSE(cluster.isValid());
    auto unit = std::make_shared<UnitVo>();
    unit->unitStatsVo.SetHealth(0);
    cluster.soliders->push_back({{}, unit});
    const UnitClusterVo copy = cluster;  // shares the members
    // One member is enough to be valid, even a dead non-combat one, so isValid doesn't mean that
    // anyone can fight.
    EXPECT_TRUE(copy.isValid());
    EXPECT_FALSE(copy.doesHaveAnyCombatUnits());
    EXPECT_FALSE(copy.doesHaveAnyAliveSoldiers());
    // The unit is changed through its own pointer after the copy was made, and the copy sees it,
    // since both clusters refer to the same list and unit.
    unit->isCombatUnit = true;
    unit->unitStatsVo.SetHealth(1);
    EXPECT_TRUE(copy.doesHaveAnyCombatUnits());
    EXPECT_TRUE(copy.doesHaveAnyAliveSoldiers());
}

TEST_F(RecordsTest, LevelProgress) {
    RuntimeLevelDataVo level;
    EXPECT_TRUE(level.enemyCountPerSection.empty());
    // Without any enemies the progress is 0 instead of the result of 0 / 0.
    EXPECT_EQ(level.GetLevelProgress(), 0.0f);
    level.enemyCountPerSection = {3, 4, 5};
    level.enemyUnitCount = 12;
    level.killedEnemyUnitCount = 3;
    level.currentSectionIndex = 2;
    // Progress is killed over total, 3 / 12 = 0.25, and doesn't depend on the section. Index 2 is
    // the last of three sections, though 9 enemies still live.
    EXPECT_EQ(level.GetLevelProgress(), 0.25f);
    EXPECT_TRUE(level.isThisLastSection());
    EXPECT_FALSE(level.allEnemyUnitsAreDead());
}

TEST_F(RecordsTest, GroundTagAddedTwiceStaysWithItsNewPose) {
    LogCapture capture;
    GroundedDogTagsVo tags;
    // Before the first tag there is no list at all, while after the last removal below there is an
    // empty one; callers have to handle both.
    EXPECT_EQ(tags.GetAllGroundedDogTags(), std::nullopt);
    tags.AddGroundedTag({1, 0, 0}, Quaternion::identity(), CurrencyType::DOG_TAG_GREY, 42);
    // The same id, 42, replaces both the pose and the currency type of the earlier entry and logs
    // a warning, so the record never holds two tags under one id.
    tags.AddGroundedTag({2, 0, 0}, Quaternion::identity(), CurrencyType::DOG_TAG_YELLOW, 42);
    const auto all = tags.GetAllGroundedDogTags();
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ(all->front().second.position.x, 2.0f);
    EXPECT_EQ(all->front().second.currencyType, CurrencyType::DOG_TAG_YELLOW);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Handle me 42"));
    tags.RemoveGroundedTag(42);
    EXPECT_TRUE(tags.GetAllGroundedDogTags()->empty());

    // The run-time set holds each tag object once.
    const Ref<GameObject> first(GameObject::Create("tag"));
    const Ref<GameObject> second(GameObject::Create("tag"));
    tags.groundedCurrencySetRef.Add(first);
    tags.groundedCurrencySetRef.Add(second);
    tags.groundedCurrencySetRef.Add(first);
    // The repeated add of the first object is ignored, and the array keeps the order in which the
    // objects were first added.
    EXPECT_EQ(tags.groundedCurrencyArray(), (std::vector<Ref<GameObject>>{first, second}));
}

TEST_F(RecordsTest, StatBoosts) {
    LogCapture capture;
    ActiveStatBoosts boosts;
    ItemData item;
    item.Base = {ItemRarityType::Common, {StatBoostType::Health, 10.0}};
    item.RarityStats = {{ItemRarityType::Common, {StatBoostType::Health, 5.0}},
                        {ItemRarityType::Rare, {StatBoostType::Attack, 2.0}},
                        {ItemRarityType::Legendary, {StatBoostType::Attack, 100.0}}};
    std::vector<StatChange> buffer{{-12.0, StatBoostType::Health}};
    // For Rare the base and every rarity up to Rare count: Health 10 + 5 = 15 and Attack 2, while
    // the Legendary 100 is left out. Health merges into the existing entry, -12 + 15 = 3; Attack
    // had none and gets a new one.
    boosts.AddStats(buffer, item, ItemRarityType::Rare);
    ASSERT_EQ(buffer.size(), 2u);
    EXPECT_EQ(buffer[0].Delta, 3.0);
    EXPECT_EQ(buffer[1].Type, StatBoostType::Attack);
    EXPECT_EQ(boosts.GetBoostType(StatBoostType::Health), 15.0);
    EXPECT_EQ(boosts.GetBoostType(StatBoostType::Attack), 2.0);

    EXPECT_EQ(boosts.GetBoostType(StatBoostType::None), 0.0);
    EXPECT_TRUE(capture->Contains(LogType::Error, "No Stat Type None returning 0"));
    // An unsupported type is logged and changes nothing, yet the returned change still carries the
    // type that was asked for.
    const StatChange change = boosts.AddStat(StatBoostType::None, 1.0);
    EXPECT_EQ(change.Type, StatBoostType::None);
    EXPECT_TRUE(capture->Contains(LogType::Error, "No Stat Type None defined cant add value"));
    // A value outside the enum has no name, so the message shows its number.
    boosts.RemoveStat(static_cast<StatBoostType>(42), 1.0);
    EXPECT_TRUE(capture->Contains(LogType::Error, "No Stat Type 42 defined cant remove value"));
}

TEST_F(RecordsTest, ProductItemsAsKeysAndChestStats) {
    const ProductItem nullText{ProductType::Chest, 1, 1, std::nullopt};
    const ProductItem emptyText{ProductType::Chest, 1, 1, std::string()};
    const ProductItem noTarget{ProductType::Chest, 1, std::nullopt, std::string()};
    const ProductItem zeroTarget{ProductType::Chest, 1, 0, std::string()};
    // The optional fields are compared strictly: a missing text differs from an empty one and a
    // missing target from 0. As dictionary keys these are separate products, so whoever builds a
    // key must fill it the same way each time.
    EXPECT_NE(nullText, emptyText);
    EXPECT_NE(noTarget, zeroTarget);
    EXPECT_EQ(ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Tutorial),
              (ProductItem{ProductType::Chest, 1, 1, std::string("Tutorial")}));
    // Equal items must hash alike, or a lookup with a newly built key would miss the stored entry.
    EXPECT_EQ(ProductItemHash{}(ProductItem::NoAds()), ProductItemHash{}(ProductItem::NoAds()));

    TimedChestStats stats;
    stats.IncreaseStats(TimedChestType::Rare);
    // None isn't counted, so its index stays 0 and the other chest types are unaffected.
    stats.IncreaseStats(TimedChestType::None);
    EXPECT_EQ(stats.GetIndex(TimedChestType::Rare), 1);
    EXPECT_EQ(stats.GetIndex(TimedChestType::Common), 0);
    EXPECT_EQ(stats.GetIndex(TimedChestType::None), 0);
}

TEST_F(RecordsTest, AMiniShopStatusStartsUnansweredWithItsKey) {
    const MiniShopStatus status("remove_ads_offers", true);
    EXPECT_EQ(status.ShopKey, "remove_ads_offers");
    EXPECT_TRUE(status.CloseAfterPurchase);
    EXPECT_EQ(status.State, MiniShopState::None);
    // The numbers are pinned as well as the names, so reordering the enum's members fails here.
    EXPECT_EQ(static_cast<int>(MiniShopState::Closed), 1);
    EXPECT_EQ(static_cast<int>(MiniShopState::Purchased), 2);
}

}  // namespace
}  // namespace sv
