/*
 * Tests the purchase model through pairs of instances over one store: one instance writes, and a
 * second one, made afterwards, shows what really reached the store. This separates values that
 * live in memory until a save call, such as the counters and the offer list, from flags and queued
 * chests that are stored at once. A restart is imitated with a real database in a temporary
 * folder. The last test covers a static flag that outlives the model instances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/models/IAPModel.h"
#include "platform/engine/Engine.h"
#include "platform/store/IClock.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/data/models/SavedModelFixture.h"
#include "tests/support/TempFolder.h"

namespace sv::test {
namespace {

using Queue = IIAPModel::ChestQueueMap;

class IAPModelTest : public ::testing::Test, protected SavedModelFixture {
protected:
    // Each call makes a separate model over the fixture's store, so the tests use `Model()` as a
    // fresh reader that holds none of the values cached by another instance.
    std::shared_ptr<IAPModel> Model() { return Create<IAPModel>(); }
    // A new model over the device's database, as the next start of the game opens it.
    std::shared_ptr<IAPModel> Reopened() {
        // Being static, the clock lives longer than any store opened with it.
        static const SystemClock clock;
        return CreateOver<IAPModel>(
            std::make_shared<SqliteSaveStore>(SqliteDatabase::Open(folder.path(), clock)));
    }

    TempFolder folder;
};

TEST_F(IAPModelTest, AFreshInstallOwnsNothingUntilASaveAndTheNoAdsFlagAreStored) {
    const auto fresh = Model();
    EXPECT_FALSE(fresh->HasSavedProgress());
    EXPECT_FALSE(fresh->HasNoAdsPurchased());
    EXPECT_FALSE(fresh->HasExtraTagPurchased());
    EXPECT_FALSE(fresh->HasStarterPackPurchased());
    EXPECT_FALSE(fresh->HasNoAdsPackPurchased());
    EXPECT_FALSE(fresh->HasStorageBoostPurchased());
    EXPECT_EQ(fresh->GetFreeNukeCount() + fresh->GetFreePlaneCount() +
                  fresh->GetVideoCouponCount() + fresh->GetSupplyDrops() + fresh->GetMagnets() +
                  fresh->GetAirSupports() + fresh->GetExtraGoldTokens() +
                  fresh->GetExtraSilverTokens(),
              0);
    EXPECT_EQ(fresh->GetBucks(), 0);
    EXPECT_TRUE(fresh->ChestQueue().empty());
    EXPECT_TRUE(fresh->PurchasedOffers().empty());

    // `Save()` alone does not count as saved progress, because `HasSavedProgress()` depends on the
    // no-ads key. Storing that key is enough even when its value is false.
    fresh->Save();
    EXPECT_FALSE(Model()->HasSavedProgress()) << "the no-ads key is not stored yet";
    fresh->SetNoAdsPurchased(false);
    EXPECT_TRUE(Model()->HasSavedProgress());
}

TEST_F(IAPModelTest, CountersSpendBelowZeroAndReachTheStoreOnlyThroughSave) {
    const auto model = Model();
    IIAPModel::BucksSignal bucksChanged;
    std::vector<std::int64_t> heard;
    bucksChanged.AddListener([&heard](std::int64_t bucks) { heard.push_back(bucks); });
    model->SetBucks(20);
    // There is no floor at zero: 20 - 30 gives -10. The listener gets the new total, not the
    // change, and it hears one value because `SetBucks` was not handed the signal.
    EXPECT_EQ(model->AddBucks(-30, &bucksChanged), -10);
    EXPECT_EQ(heard, (std::vector<std::int64_t>{-10}));
    model->AddMagnets(3);
    model->AddExtraGoldTokens(5);

    // The changes so far are in memory only, so the key is absent and a second model still reads
    // 0.
    EXPECT_FALSE(store->HasKey("consumable_items"));
    EXPECT_EQ(Model()->GetBucks(), 0) << "nothing saved yet";
    model->Save();
    const auto next = Model();
    EXPECT_EQ(next->GetBucks(), -10);
    EXPECT_EQ(next->GetMagnets(), 3);
    EXPECT_EQ(next->GetExtraGoldTokens(), 5);

    // The record is read once: a later store change reaches only a new model or a Load.
    store->Save("consumable_items", IAPConsumableItemsVo{.bucks = 99});
    EXPECT_EQ(next->GetBucks(), -10);
    // `next` has already cached its record, with -10 bucks. `Load()` replaces it with the stored
    // 99.
    next->Load();
    EXPECT_EQ(next->GetBucks(), 99);
    // `Clear()` removes the stored record and also resets the copy in memory, so the getter gives
    // 0 and not the old 99.
    next->Clear();
    EXPECT_FALSE(store->HasKey("consumable_items"));
    EXPECT_EQ(next->GetBucks(), 0);
    EXPECT_FALSE(store->HasKey("hasNoAdsPurchased"));
}

TEST_F(IAPModelTest, TheNoAdsFlagIsReadOnceAndEveryOtherFlagAtEachAsk) {
    const auto model = Model();
    EXPECT_FALSE(model->HasNoAdsPurchased());
    // The read counter is taken after the first ask has filled the cache; an unchanged count then
    // proves that the second ask did not touch the store.
    const int reads = store->reads;
    EXPECT_FALSE(model->HasNoAdsPurchased());
    EXPECT_EQ(store->reads, reads) << "the cached answer";
    model->SetNoAdsPurchased(true);
    EXPECT_TRUE(model->HasNoAdsPurchased());
    EXPECT_TRUE(Model()->HasNoAdsPurchased());

    // Another writer of the same keys is seen at once by the flags that are not cached.
    Model()->SetExtraTagPurchased(true);
    Model()->SetStorageBoostPurchased(true);
    EXPECT_TRUE(model->HasExtraTagPurchased());
    EXPECT_TRUE(model->HasStorageBoostPurchased());
    EXPECT_TRUE(model->HasAnyCombinedPurchased());
    // These key names are part of the save format. Renaming one in the model would lose the
    // purchase for players who already have it stored.
    EXPECT_EQ(store->Load("hasExtraTagsPurchased", false), true);
    EXPECT_EQ(store->Load("storage_boost", false), true);
}

// Each row gives an offer id and the flags it has to set. A discounted id counts the same as the
// full-price one, and `offer_combined` sets two flags at once. The no-ads flag stays false in
// every row, even for `no_ads`, so that purchase must be recorded through `SetNoAdsPurchased`.
TEST_F(IAPModelTest, OfferIdsSetTheirFlagsAtEitherPrice) {
    struct Case {
        const char* id;
        bool starter, storage, extraTag;
    } const cases[] = {
        {"starter_pack", true, false, false},
        {"starter_pack_discounted", true, false, false},
        {"offer_combined", false, true, true},
        {"storage_boost", false, true, false},
        {"storage_boost_discounted", false, true, false},
        {"extra_tag", false, false, true},
        {"100tags_discounted", false, false, true},
        {"no_ads", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        // Flags are stored as soon as they are set, so without this wipe a row would inherit the
        // flags of the rows before it.
        store->DeleteAll();
        const auto model = Model();
        model->TrySetPurchased(StringHash(c.id));
        EXPECT_EQ(model->HasStarterPackPurchased(), c.starter) << c.id;
        EXPECT_EQ(model->HasStorageBoostPurchased(), c.storage) << c.id;
        EXPECT_EQ(model->HasExtraTagPurchased(), c.extraTag) << c.id;
        EXPECT_FALSE(model->HasNoAdsPurchased()) << c.id;
    }
}

TEST_F(IAPModelTest, QueuedChestsKeepTheirPlacesAndOrderAcrossARestart) {
    std::vector<ProductItem> events;
    {
        // The block ends the connection, the model and its store before the next open, so the
        // second model can learn of the chests only from the database. No save call is needed,
        // since adding a chest stores the queue.
        const auto model = Reopened();
        const EventConnection heard = model->CurrencyChangedEvent.Connect(
            [&events](const ProductItem& item) { events.push_back(item); });
        model->AddToChestQueue(ProductItem::Chest(TimedChestType::Epic, ChestOpenPlace::Shop));
        // The fields are product, amount, chest type and place. An amount of 2 queues two chests,
        // and type 1 is Common, so Tutorial receives Common twice.
        model->AddToChestQueue({ProductType::Chest, 2, 1, "Tutorial"});
        model->AddToChestQueue({ProductType::Chest, 1, 2, "Shop"});
        // Without a chest type nothing is queued and no event is sent, which is why four calls
        // give three events.
        model->AddToChestQueue({ProductType::Chest, 4, std::nullopt, "Shop"});  // no type
    }
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], (ProductItem{ProductType::Chest, 2, 1, "Tutorial"}))
        << "the length of the place's list";
    // One Rare chest was added, yet the event carries 2, because Shop already held the Epic one.
    EXPECT_EQ(events[2], (ProductItem{ProductType::Chest, 2, 2, "Shop"}));

    const auto next = Reopened();
    EXPECT_EQ(
        next->ChestQueue(),
        (Queue{{ChestOpenPlace::Shop, {TimedChestType::Epic, TimedChestType::Rare}},
               {ChestOpenPlace::Tutorial, {TimedChestType::Common, TimedChestType::Common}}}));
    // A place is listed once for each matching chest, so Tutorial appears twice.
    EXPECT_EQ(next->GetChestsOfType(TimedChestType::Common),
              (std::vector<ChestOpenPlace>{ChestOpenPlace::Tutorial, ChestOpenPlace::Tutorial}));
}

TEST_F(IAPModelTest, AnEarlierRunsChestSurvivesANewOneAddedBeforeTheQueueIsRead) {
    Model()->AddToChestQueue({ProductType::Chest, 1, 3, "Regular"});
    const auto next = Model();
    // `next` has not read the queue yet, so the add must load the stored Epic chest before it
    // appends; otherwise its save would overwrite that chest. The unknown place name falls back to
    // Regular, giving Epic and then Common.
    next->AddToChestQueue({ProductType::Chest, 1, 1, "NoSuchPlace"});
    EXPECT_EQ(Model()->ChestQueue(),
              (Queue{{ChestOpenPlace::Regular, {TimedChestType::Epic, TimedChestType::Common}}}));

    // The chest service drains one and saves; the next reader sees the drained queue.
    Queue& queue = next->ChestQueue();
    queue[ChestOpenPlace::Regular].erase(queue[ChestOpenPlace::Regular].begin());
    next->SaveChestClaimQueue();
    EXPECT_EQ(Model()->ChestQueue(), (Queue{{ChestOpenPlace::Regular, {TimedChestType::Common}}}));
}

TEST_F(IAPModelTest, PurchasedOffersAreReadFromTheStoreAndKeptBySavePurchasedOffers) {
    const auto model = Model();
    // The list is changed in place through the returned reference, and another model does not see
    // the change until it is saved.
    model->PurchasedOffers().push_back("offer_combined");
    EXPECT_TRUE(Model()->PurchasedOffers().empty());
    model->SavePurchasedOffers();
    EXPECT_EQ(Model()->PurchasedOffers(), (std::vector<std::string>{"offer_combined"}));
}

TEST_F(IAPModelTest, AFreshEngineClearsThePurchaseInProgressMirror) {
    const auto model = Model();
    model->SetLastPurchaseInProgress(true);
    // The setter also updates this static member, which would carry over from one test or engine
    // run to the next if `Engine::Reset()` did not clear it.
    EXPECT_TRUE(IAPModel::tempIsLastPurchaseInProgress);
    Engine::Reset();
    EXPECT_FALSE(IAPModel::tempIsLastPurchaseInProgress);
    EXPECT_FALSE(Model()->IsLastPurchaseInProgress());
}

}  // namespace
}  // namespace sv::test
