/*
 * Checks how GlobalModel works with its store: the answers on an empty store, reads that follow
 * writes made elsewhere, a batch that is undone, and old claim data that is removed. The tests
 * make models through Create, and each new model shares the fixture's one store. A second model
 * therefore sees only what the first has stored, which is how the tests tell stored values from
 * held ones.
 */
#include <gtest/gtest.h>

#include "game/data/models/GlobalModel.h"
#include "tests/game/data/models/SavedModelFixture.h"

namespace sv {
namespace {

// gtest builds a new fixture object for each test, so each one starts with its own empty store.
class GlobalModelTest : public ::testing::Test, protected test::SavedModelFixture {};

TEST_F(GlobalModelTest, FreshInstallDefaults) {
    const auto global = Create<GlobalModel>();
    EXPECT_EQ(global->GetTimedClaimData(), std::nullopt);
    EXPECT_TRUE(global->GetTimedClaimProductData().empty());
    EXPECT_TRUE(global->ChestStorage().empty());
    EXPECT_TRUE(global->ChestStats().empty());
    EXPECT_TRUE(global->ChestNotifications());
    EXPECT_TRUE(global->CharacterEquipment().empty());
    EXPECT_TRUE(global->Inventory().empty());
    EXPECT_FALSE(global->CharacterUnlocked());
    EXPECT_FALSE(global->HasSavedProgress());
    // The empty product table handed out is not stored.
    EXPECT_TRUE(store->Keys().empty());
}

TEST_F(GlobalModelTest, GettersReturnWhatIsStoredOnEveryRead) {
    const auto global = Create<GlobalModel>();
    global->SetInventory({EquipmentAddress{EquipmentType::Helmet, ItemRarityType::None, "h1", 0}});
    global->SetCharacterEquipment(CharacterEquipmentMap{{EquipmentType::Boots, 3}});
    global->SetChestStorage({TimedChestStorage{TimedChestType::Epic, 1800000000}, std::nullopt});
    global->SetChestStats({TimedChestStats{}});

    // Another writer of the same keys (the other model instance of another context).
    const auto other = Create<GlobalModel>();
    // Adds to the list that global stored, so the new list holds h1 and then a1.
    auto inventory = other->Inventory();
    inventory.push_back({EquipmentType::Armor, ItemRarityType::None, "a1", 1});
    other->SetInventory(inventory);
    other->SetCharacterEquipment(CharacterEquipmentMap{{EquipmentType::Boots, 5}});

    ASSERT_EQ(global->Inventory().size(), 2u);
    EXPECT_EQ(global->Inventory()[1].ItemId, "a1");
    // global itself wrote 3, so 5 shows that a getter goes back to the store and not to its last
    // written value.
    EXPECT_EQ(*global->CharacterEquipment().Find(EquipmentType::Boots), 5);
    EXPECT_EQ(global->ChestStorage().size(), 2u);
    EXPECT_FALSE(global->ChestStorage()[1].has_value());

    // The Save operations write the held values as they stand.
    store->DeleteAll();
    // The store is empty at this point, so the four keys below can come only from these calls.
    // Boots must come back as 5, the value global took in by reading, and not the 3 it had set.
    global->SaveChestStorage();
    global->SaveChestStats();
    global->SaveCharacterEquipment();
    global->SaveInventory();
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"characterEquipment", "chestStats",
                                                       "chestStorage", "equipmentInventory"}));
    EXPECT_EQ(*store->Load("characterEquipment", CharacterEquipmentMap()).Find(EquipmentType::Boots),
              5);
}

TEST_F(GlobalModelTest, AWriteItsBatchUndidIsReadBackAsStored) {
    const auto global = Create<GlobalModel>();
    global->SetInventory({EquipmentAddress{EquipmentType::Helmet, ItemRarityType::None, "h1", 0}});
    ASSERT_EQ(global->Inventory().size(), 1u);
    {
        // Nothing commits the batch, so leaving the block undoes it. The read inside gives 2 items
        // and the read after gives 1; a model that kept its own list would still answer 2.
        const ISaveStore::Transaction batch = store->BeginTransaction();
        global->SetInventory({EquipmentAddress{EquipmentType::Helmet, ItemRarityType::None, "h1", 0},
                              EquipmentAddress{EquipmentType::Armor, ItemRarityType::None, "a1", 1}});
        EXPECT_EQ(global->Inventory().size(), 2u);
    }
    ASSERT_EQ(global->Inventory().size(), 1u);
    EXPECT_EQ(global->Inventory()[0].ItemId, "h1");
}

TEST_F(GlobalModelTest, LegacyTimedClaimsAreReadThenDeleted) {
    TimedClaimLegacy legacy;
    legacy.Set(TimedClaimType::AdBucks, {1700000000, 2});
    store->Save("timed_claim", legacy);
    const auto global = Create<GlobalModel>();

    const auto read = global->GetTimedClaimData();
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front().second, (TimedClaimEntry{1700000000, 2}));
    global->ClearOldTimedData();
    EXPECT_FALSE(store->HasKey("timed_claim"));
    EXPECT_EQ(global->GetTimedClaimData(), std::nullopt);
}

TEST_F(GlobalModelTest, FlagsAndProductClaimsAreWrittenWhenSet) {
    const auto global = Create<GlobalModel>();
    // Both flags are set to the opposite of their defaults, so the second model cannot pass by
    // reporting defaults.
    global->SetChestNotifications(false);
    global->SetCharacterUnlocked(true);
    TimedClaimProducts claims;
    claims.Set(ProductItem{ProductType::Chest, 1, std::nullopt, std::nullopt}, {5, 1});
    global->SetTimedClaimProduct(claims);
    // Save, Load and Clear touch nothing.
    global->Save();
    global->Clear();
    global->Load();

    const auto other = Create<GlobalModel>();
    EXPECT_FALSE(other->ChestNotifications());
    EXPECT_TRUE(other->CharacterUnlocked());
    ASSERT_EQ(other->GetTimedClaimProductData().size(), 1u);
    EXPECT_EQ(other->GetTimedClaimProductData().front().second, (TimedClaimEntry{5, 1}));
}

}  // namespace
}  // namespace sv
