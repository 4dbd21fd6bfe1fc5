/*
 * Writes records to text, reads them back and checks what survives and what is meant to be lost.
 * The text travels through MemorySaveStore, through DeepCopy or from JSON written in the test, so
 * nothing touches the disk. Lists of base class pointers carry a kind name for each element, from
 * which the right class is built again on loading. Fields that matter only while the game runs are
 * left out of the text and return with their defaults, while optional values have to keep the
 * difference between absent and empty.
 */
#include <gtest/gtest.h>

#include "game/data/meta/ProductItem.h"
#include "game/data/meta/TimedChestStorage.h"
#include "game/data/meta/TimedClaimData.h"
#include "game/data/vo/AmmoBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/data/vo/LevelSetupVo.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/store/MemorySaveStore.h"

namespace sv {
namespace {

// The list mixes three derived kinds with one plain base object, so the base class itself must be
// storable too.
TEST(SaveRoundTrip, HeadquartersListKeepsEachKindAndDropsRunTimeFields) {
    auto spawner = std::make_shared<SpawnerBuildingVo>();
    spawner->id = "spawner";
    spawner->entitiesToSpawn.resize(1);
    spawner->entitiesToSpawn[0].units.push_back({PoolKey::Solider_Rifle_F,
                                                 2,
                                                 WeaponType::AK,
                                                 1.5f,
                                                 {{TroopBoostType::HEALTH, 3.0f, "icon"}}});
    // Run-time fields get values other than their defaults here. If they were left alone, reading
    // a default back later would prove nothing.
    spawner->lastSpawnTime = 9.0f;
    spawner->isUpgradeSlotVisible = true;
    auto ammo = std::make_shared<AmmoBuildingVo>();
    ammo->buildingAmmoCount = 12;
    ammo->pendingCount = 4;
    ammo->currencyVo.SetCurrency(CurrencyType::AMMO, 7);
    auto storage = std::make_shared<StorageHqBuildingVo>();
    storage->maxCapacity = {10, 20};
    const std::vector<std::shared_ptr<HqBuildingVo>> list{spawner, ammo, storage,
                                                          std::make_shared<HqBuildingVo>()};

    MemorySaveStore store;
    ASSERT_TRUE(store.Save("runtime_hq_model", list));
    const std::string text = *store.LoadText("runtime_hq_model");
    // The stored text itself is searched, because a field that is written but ignored on loading
    // would slip past the checks on the loaded objects.
    for (const char* runtime : {"lastSpawnTime", "pendingCount", "isUpgradeSlotVisible",
                                "gameObjectRef", "customDataHolders", "OnCurrencyAdd"}) {
        EXPECT_EQ(text.find(runtime), std::string::npos) << runtime;
    }

    // The second argument is what Load returns when it has nothing to read. It is empty here, so a
    // size of 4 shows that the list came from the store.
    const auto loaded =
        store.Load("runtime_hq_model", std::vector<std::shared_ptr<HqBuildingVo>>{});
    ASSERT_EQ(loaded.size(), 4u);
    const auto* spawnerBack = dynamic_cast<const SpawnerBuildingVo*>(loaded[0].get());
    ASSERT_NE(spawnerBack, nullptr);
    EXPECT_EQ(spawnerBack->id, "spawner");
    EXPECT_EQ(spawnerBack->lastSpawnTime, 0.0f);
    EXPECT_FALSE(spawnerBack->isUpgradeSlotVisible);
    EXPECT_EQ(spawnerBack->entitiesToSpawn[0].units[0].unitBoost[0].boostIcon, "icon");
    const auto* ammoBack = dynamic_cast<const AmmoBuildingVo*>(loaded[1].get());
    ASSERT_NE(ammoBack, nullptr);
    EXPECT_EQ(ammoBack->buildingAmmoCount, 12);
    EXPECT_EQ(ammoBack->pendingCount, 0);
    EXPECT_EQ(ammoBack->currencyVo.GetCurrency(CurrencyType::AMMO), 7);
    // Comparing typeid of the objects demands the exact class. A dynamic_cast to HqBuildingVo
    // would also accept a derived kind in the last place.
    EXPECT_EQ(typeid(*loaded[2]), typeid(StorageHqBuildingVo));
    EXPECT_EQ(typeid(*loaded[3]), typeid(HqBuildingVo));

    // Level buildings of several kinds in one list typed as the root.
    auto pod = std::make_shared<DropPodBuildingVo>();
    pod->isPlayerPresent = true;
    pod->remainingTimeToDestroy = 2.5f;
    // The ammo building was stored above in a list of HqBuildingVo and now sits in a list of
    // BuildingVo, so its kind must be found from either base.
    const std::vector<std::shared_ptr<BuildingVo>> buildings{pod, ammo};
    // DeepCopy follows the same rules as saving: the player's presence is dropped, while the
    // remaining time of 2.5 is kept. It must not be used where run-time state has to be carried
    // over.
    const auto back = DeepCopy(buildings);
    EXPECT_EQ(typeid(*back[0]), typeid(DropPodBuildingVo));
    EXPECT_FALSE(dynamic_cast<const DropPodBuildingVo&>(*back[0]).isPlayerPresent);
    EXPECT_EQ(dynamic_cast<const DropPodBuildingVo&>(*back[0]).remainingTimeToDestroy, 2.5f);
    EXPECT_EQ(typeid(*back[1]), typeid(AmmoBuildingVo));

    // A kind this file never names is known all the same: the entity records register every
    // stored kind wherever one is made.
    const auto nuke = Serializer::FromText<std::vector<std::shared_ptr<HqBuildingVo>>>(
        R"([{"$type": "NukeBuildingVo", "orderInHq": 3}])", "runtime_hq_model");
    ASSERT_EQ(nuke.size(), 1u);
    EXPECT_EQ(KindRegistry<HqBuildingVo>::FindByType(typeid(*nuke[0]))->name, "NukeBuildingVo");
    EXPECT_EQ(nuke[0]->orderInHq, 3);
}

TEST(SaveRoundTrip, WalletLayoutAndUnit) {
    MemorySaveStore store;
    CurrencyVo wallet;
    wallet.hasCapacity = true;
    wallet.totalCapacity = 150;
    wallet.maxItemCapacity = 100;
    wallet.SetCurrency(CurrencyType::DOG_TAG_YELLOW, 4);
    store.Save("player_currency", wallet);
    // An empty wallet is the fallback, so a failed save or load would show up as missing
    // currencies and a capacity other than 150.
    const auto walletBack = store.Load("player_currency", CurrencyVo{});
    EXPECT_EQ(walletBack.currencies, wallet.currencies);
    EXPECT_EQ(walletBack.totalCapacity, 150);

    LevelSetupVo layout;
    layout.sceneName = "Level_3";
    layout.enemyPlacements.push_back(
        {PoolKey::Tank_1_E, 2, WeaponType::NONE, {1, 2, 3}, {}, {1, 1, 1}, 1});
    layout.sectionStartPositions = {{0, 0, 10}};
    layout.groundRectangleBackgroundColor = {0.1f, 0.2f, 0.3f, 0.4f};
    const auto layoutBack = DeepCopy(layout);
    EXPECT_EQ(layoutBack.enemyPlacements[0].enemyPoolKey, PoolKey::Tank_1_E);
    EXPECT_EQ(layoutBack.enemyPlacements[0].localPosition, (SerializableVector3{1, 2, 3}));
    EXPECT_EQ(layoutBack.sectionStartPositions, layout.sectionStartPositions);
    EXPECT_EQ(layoutBack.groundRectangleBackgroundColor, layout.groundRectangleBackgroundColor);

    auto unit = std::make_shared<UnitVo>();
    unit->id = "u1";
    unit->markedAsInjured = true;
    unit->unitStatsVo.SetHealth(0);
    // Copying a shared pointer this way builds a new object rather than a second owner. Setting
    // the copy's health to 5 therefore leaves the original at 0.
    const auto copy = DeepCopy(unit);
    copy->unitStatsVo.SetHealth(5);
    EXPECT_EQ(unit->unitStatsVo.currentHealth(), 0);
    EXPECT_TRUE(copy->markedAsInjured);
    EXPECT_EQ(*copy, *unit);  // same id, same entity
}

TEST(SaveRoundTrip, ProductItemsWithAndWithoutTarget) {
    // The second amount is above 2147483647, so it is kept only if amounts are stored with 64
    // bits. The last two items also differ in their text, one having none and the other an empty
    // one.
    const std::vector<ProductItem> items{
        {ProductType::Chest, 2, 1, std::string("Shop")},
        {ProductType::Bucks, 5000000000LL, std::nullopt, std::nullopt},
        {ProductType::Bucks, 1, std::nullopt, std::string()}};
    MemorySaveStore store;
    store.Save("items", items);
    EXPECT_EQ(store.Load("items", std::vector<ProductItem>{}), items);

    // Design data: a missing Target has no value; "Chest" and 7 are the same type; 10 is kept.
    const auto fromJson = Serializer::FromText<std::vector<ProductItem>>(
        R"([{"Type": "Chest", "Amount": 1}, {"Type": 7, "Amount": 1}, {"Type": 10}])", "shop_data");
    EXPECT_EQ(fromJson[0], fromJson[1]);
    EXPECT_FALSE(fromJson[0].Target.has_value());
    EXPECT_EQ(static_cast<int>(fromJson[2].Type), 10);

    TimedClaimProducts claims;
    // Both keys lack a target. If loading turned that absence into 0, the lookup by the original
    // item below would fail.
    claims.Set(items[1], {1700000000, 3});
    claims.Set(items[2], {0, 1});
    store.Save("timed_claim_products", claims);
    const auto claimsBack = store.Load("timed_claim_products", TimedClaimProducts{});
    ASSERT_EQ(claimsBack.size(), 2u);
    // The claims come back in the order in which they were set.
    EXPECT_EQ(claimsBack.front().first, items[1]);
    EXPECT_EQ(claimsBack.Find(items[2])->second, 1);

    // The second slot is empty and is written as null. Leaving it out would lose its place among
    // the slots.
    const TimedChestSlots slots{TimedChestStorage{TimedChestType::Epic, 1798372800}, std::nullopt};
    store.Save("chestStorage", slots);
    // The whole text is compared, which fixes the stored form: the chest type is a number, and the
    // field names and their order are part of what existing saves rely on.
    EXPECT_EQ(*store.LoadText("chestStorage"), R"([{"Type":3,"UnlockTime":1798372800},null])");
    EXPECT_EQ(store.Load("chestStorage", TimedChestSlots{}), slots);
}

}  // namespace
}  // namespace sv
