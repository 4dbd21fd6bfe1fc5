/*
 * Checks how a claimed product becomes a counter, a queued chest, an inventory item or an
 * entitlement, and that each claim writes the counters once. A test claims products through the
 * currency service, then reads the result from the save store or the models and listens to the
 * model's signals. Starting again over the same store shows what has really been saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "tests/game/meta/MetaFixture.h"

namespace sv::test {
namespace {

class CurrencyServiceTest : public MetaFixture {
public:
    void SetUp() override {
        MetaFixture::SetUp();
        Start();
    }
    // Counts writes to the key and not changes of its content, so a claim that grants nothing can
    // be seen to save as well.
    int ConsumableSaves() const { return store->Writes("consumable_items"); }
    // The counters as the next start reads them.
    IAPConsumableItemsVo Stored() const {
        // Falls back to all zeros when nothing has been saved yet, so a test can compare fields
        // without asking for the key first.
        return store->Load("consumable_items", IAPConsumableItemsVo{});
    }
};

// Every product type (and two numbers without one) claimed as (type, 3): what changes, which
// signal is heard, and one save of the counters whatever the type.
TEST_F(CurrencyServiceTest, EachTypeGrantsItsOwnThingAndEveryClaimSavesOnce) {
    using Check = std::function<bool(CurrencyServiceTest&)>;
    // The type is a plain number so that the table can hold 10 and 99, which have no enumerator.
    // The signal is a pointer to a member, because the signals object is replaced for every case;
    // null means that no count signal is expected.
    struct Case {
        int type;
        Check granted;
        IIAPModel::CountSignal ModelSignals::*signal;
    } const cases[] = {
        {0, [](auto&) { return true; }, nullptr},
        {1, [](auto& t) { return t.Stored().extraGoldTokens == 3; }, nullptr},
        {2, [](auto& t) { return t.Stored().extraSilverTokens == 3; }, nullptr},
        {3, [](auto& t) { return t.Stored().freeNukeCount == 3; },
         &ModelSignals::OnFreeNukeConsumableChanged},
        {4, [](auto& t) { return t.Stored().airSupport == 3; },
         &ModelSignals::OnAirSupportConsumableChanged},
        {5, [](auto& t) { return t.Stored().freePlaneCount == 3; },
         &ModelSignals::OnFreePlaneConsumableChanged},
        {6, [](auto& t) { return t.Stored().magnet == 3; },
         &ModelSignals::OnMagnetConsumableChanged},
        {7, [](auto& t) { return t.iap->GetChestsOfType(TimedChestType::Rare).size() == 3; },
         nullptr},
        {8, [](auto& t) { return t.Stored().videoCouponCount == 3; },
         &ModelSignals::OnVideoCouponConsumableChanged},
        {9, [](auto& t) { return t.Stored().supplyDrop == 3; },
         &ModelSignals::OnSupplyDropConsumableChanged},
        {10, [](auto&) { return true; }, nullptr},
        {11, [](auto& t) { return t.store->Load("storage_boost", false); }, nullptr},
        {12, [](auto& t) { return t.store->Load("hasExtraTagsPurchased", false); }, nullptr},
        {13, [](auto& t) { return t.Stored().bucks == 3; }, nullptr},
        {14, [](auto& t) { return t.store->Load("hasNoAdsPurchased", false); }, nullptr},
        {15, [](auto& t) { return t.global->Inventory().size() == 3; }, nullptr},
        {99, [](auto&) { return true; }, nullptr},
    };
    for (const Case& c : cases) {
        // Each case begins from nothing: new signals without old listeners, an empty store, then a
        // start that picks both up. The write log is cleared after the deletion, so only what
        // follows is counted.
        modelSignals = std::make_shared<ModelSignals>();
        store->DeleteAll();
        store->writes.clear();
        Start();
        std::vector<std::int32_t> heard;
        // A null member pointer must not be applied to an object, so types without a signal skip
        // the listener.
        if (c.signal != nullptr) {
            ((*modelSignals).*c.signal).AddListener([&heard](std::int32_t n) {
                heard.push_back(n);
            });
        }
        std::vector<std::int64_t> bucksHeard;
        // Bucks have a 64-bit signal that does not fit the table's pointer type. It is watched for
        // every type, which also shows that no other claim sets it off.
        modelSignals->OnBucksConsumableChanged.AddListener(
            [&bucksHeard](std::int64_t n) { bucksHeard.push_back(n); });
        const auto type = static_cast<ProductType>(c.type);
        // One item shape serves all types: 2 is the rarity where one is needed, Rare for a chest,
        // and the text is an item id for equipment and a place for chests.
        currency->ClaimProduct({type, 3, 2, type == ProductType::Equipment ? "h_a" : "Shop"});

        EXPECT_TRUE(c.granted(*this)) << "type " << c.type;
        EXPECT_EQ(ConsumableSaves(), 1) << "type " << c.type;
        if (c.signal != nullptr) {
            // Heard once for the whole claim with the amount 3, not once per unit.
            EXPECT_EQ(heard, (std::vector<std::int32_t>{3})) << "type " << c.type;
        }
        EXPECT_EQ(bucksHeard,
                  c.type == 13 ? std::vector<std::int64_t>{3} : std::vector<std::int64_t>{})
            << "type " << c.type;
        const IAPConsumableItemsVo zero;
        if (c.type == 0 || c.type == 10 || c.type == 99) {
            EXPECT_EQ(Stored(), zero) << "type " << c.type << " grants nothing";
            EXPECT_TRUE(global->Inventory().empty());
            EXPECT_TRUE(iap->ChestQueue().empty());
        }
    }
}

TEST_F(CurrencyServiceTest, BucksCountIn64BitsAndTheSmallCountersAreHeldAtTheirEdge) {
    // 2^32 + 100 = 4294967396. Cut to 32 bits it would be 100, so a narrowing anywhere on the way
    // to the store would show. The negative claim after it subtracts.
    currency->ClaimProduct({ProductType::Bucks, (std::int64_t{1} << 32) + 100, {}, {}});
    EXPECT_EQ(Stored().bucks, 4294967396);
    currency->ClaimProduct({ProductType::Bucks, -50, {}, {}});
    EXPECT_EQ(Stored().bucks, 4294967346);

    currency->ClaimProduct({ProductType::Nuke, (std::int64_t{1} << 32) + 100, {}, {}});
    // The same amount in a 32-bit counter stops at 2147483647 and logs an error.
    EXPECT_EQ(Stored().freeNukeCount, std::numeric_limits<std::int32_t>::max()) << "never wrapped";
    EXPECT_TRUE(log->Contains(LogType::Error, "out of range"));
}

TEST_F(CurrencyServiceTest, ChestsQueueUnderTheirPlaceAndAnUnknownPlaceIsRegular) {
    currency->ClaimProduct({ProductType::Chest, 3, 3, "Shop"});
    // Place names are matched by exact case, so "shop" is unknown and this chest goes to Regular.
    currency->ClaimProduct({ProductType::Chest, 1, 3, "shop"});
    // Without a rarity there is no chest type, so nothing is queued, but the claim still saves;
    // that makes three saves.
    currency->ClaimProduct({ProductType::Chest, 2, std::nullopt, "Shop"});
    EXPECT_EQ(iap->ChestQueue(),
              (IIAPModel::ChestQueueMap{
                  {ChestOpenPlace::Regular, {TimedChestType::Epic}},
                  {ChestOpenPlace::Shop,
                   {TimedChestType::Epic, TimedChestType::Epic, TimedChestType::Epic}}}));
    EXPECT_EQ(ConsumableSaves(), 3);
}

TEST_F(CurrencyServiceTest, EquipmentItemsAppendToTheInventoryWithTheirOwnIndex) {
    std::vector<EquipmentAddress> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(Owned(EquipmentType::Boots, "s_a", ItemRarityType::Common, i));
    }
    global->SetInventory(five);
    // The number 4 is Epic for equipment, while for chests 3 is Epic: the two scales differ.
    currency->ClaimProduct({ProductType::Equipment, 2, 4, "h_a"});

    // Starts again so that the items are read back from the store.
    Start();
    const std::vector<EquipmentAddress>& inventory = global->Inventory();
    ASSERT_EQ(inventory.size(), 7u);
    for (const std::int32_t index : {5, 6}) {
        const EquipmentAddress& added = inventory[static_cast<std::size_t>(index)];
        // The index continues from the five records already there. It has to match the position,
        // because worn slots refer to records by it.
        EXPECT_EQ(added.Index, index);
        EXPECT_EQ(added.Type, EquipmentType::Helmet);
        EXPECT_EQ(added.ItemId, "h_a");
        EXPECT_EQ(added.Rarity, ItemRarityType::Epic);
        EXPECT_EQ(added.State, EquipmentState::Inventory);
        EXPECT_EQ(added.Level, 0);
    }

    currency->ClaimProduct({ProductType::Equipment, 1, std::nullopt, "h_a"});
    currency->ClaimProduct({ProductType::Equipment, 1, 1, "nobody"});
    ASSERT_EQ(global->Inventory().size(), 8u) << "no rarity, no item; an unknown id still lands";
    EXPECT_EQ(global->Inventory().back().Type, EquipmentType::None);
    EXPECT_TRUE(log->Contains(LogType::Error, "Couldn't find Equipment Type, statically nobody"));
}

// An amount over the limit is refused whole and not cut down to 1000.
TEST_F(CurrencyServiceTest, AGrantOfMoreThanAThousandChestsOrItemsIsRefused) {
    currency->ClaimProduct({ProductType::Chest, 2000, 1, "Shop"});
    currency->ClaimProduct({ProductType::Equipment, 2000, 1, "h_a"});
    EXPECT_TRUE(iap->ChestQueue().empty());
    EXPECT_TRUE(global->Inventory().empty());
    EXPECT_EQ(log->Count("more than one grant holds"), 2u);
    EXPECT_EQ(ConsumableSaves(), 2) << "saved all the same";

    // Exactly 1000 is still granted, so the limit is inclusive.
    currency->ClaimProduct({ProductType::Chest, 1000, 1, "Shop"});
    EXPECT_EQ(iap->GetChestsOfType(TimedChestType::Common).size(), 1000u);
}

TEST_F(CurrencyServiceTest, AListIsGrantedInOrderEachChestRaisingItsPlacesCount) {
    std::vector<std::int64_t> counts;
    const EventConnection heard =
        iap->CurrencyChangedEvent.Connect([&counts](const ProductItem& i) {
            if (i.Type == ProductType::Chest) {
                // For a chest the event's amount is the length of its place's queue after the
                // grant: Shop goes to 1, then 1 + 2 = 3, and Tutorial starts at 1.
                counts.push_back(i.Amount);
            }
        });
    currency->ClaimProducts({{ProductType::Chest, 1, 1, "Shop"},
                             {ProductType::RemoveAds, 0, {}, {}},
                             {ProductType::Chest, 2, 2, "Shop"},
                             {ProductType::Chest, 1, 1, "Tutorial"}});
    EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 3, 1}));
    EXPECT_TRUE(iap->HasNoAdsPurchased()) << "an amount of 0 still grants the entitlement";
    // One save per item in the list, not one for the list.
    EXPECT_EQ(ConsumableSaves(), 4);
}

}  // namespace
}  // namespace sv::test
