/*
 * Runs the timed-chest service over the shipped chest files with a fake clock stopped at 10:00
 * local, a scripted random source and a store that can be told to fail. Tests put chests into
 * slots or into the claim queue, call the service, then compare the saved lists, balances and
 * rewards. Opening screens are never built: the fixture records the panel requests sent through
 * the screen signals and dispatches the close itself, which is what lets the queue move on.
 * Binding has to be finished before the service is fetched, and queue steps need engine frames to
 * pass.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/screen/PanelVO.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/meta/chests/TimedChestService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/game/meta/chests/ChestFixture.h"

namespace sv::test {
namespace {

// 10:00 on the local clock (UTC 08:00, two hours ahead), any day.
constexpr std::int64_t kTenLocal = 1'798'000'000 / 86400 * 86400 + 10 * 3600;

// An item with its last two fields empty, as for currencies and consumables; equipment cases spell
// out all four fields instead.
ProductItem Item(ProductType type, std::int64_t amount) {
    return ProductItem{type, amount, std::nullopt, std::nullopt};
}

// A store whose every write fails while `failing` is set.
class FailingStore : public MemorySaveStore {
public:
    // Fails in two ways at once: the batch is marked failed and the single write returns false, so
    // a caller checking either one notices. Nothing reaches the base store while the flag is set.
    bool SaveText(std::string_view key, std::string_view text) override {
        if (failing) {
            MarkBatchFailed();
            return false;
        }
        return MemorySaveStore::SaveText(key, text);
    }
    // Starts off, so a test can save its opening state normally and switch the failure on just
    // before the call it examines.
    bool failing = false;
};

// One recorded request for a screen, with its payload already taken out of the std::any.
struct Opened {
    std::string key;
    TimedChestOpenWindowData data;
};

// Fixture that stands in for the screen system and the clock. Slot times and the service's idea of
// now are both in local seconds, so they compare directly with kTenLocal.
class TimedChestServiceTest : public ChestFixture {
public:
    void SetUp() override {
        ChestFixture::SetUp();
        // An empty template is enough, since the tests look only at the request. The resource path
        // carries the "Screens/" prefix; the panel key used in the signals does not.
        Resources::RegisterTemplate("Screens/Universal/TimedChestOpen", [](ObjectBuilder&) {});
        Begin(store);
    }
    void TearDown() override {
        // The template registry is static and outlives the fixture, so the entry is taken out here
        // to keep it from reaching later tests.
        Resources::Unregister("Screens/Universal/TimedChestOpen");
        ChestFixture::TearDown();
    }
    // Builds the services on the given store; a test may call it again to move to another one. The
    // service is fetched last because its dependencies must be bound by then.
    void Begin(std::shared_ptr<ISaveStore> over) {
        // This list is static, so marks left by an earlier test or an earlier Begin would
        // otherwise show up in this one.
        TimedChestService::NewChests().clear();
        Start(over);
        binder->Bind<IClock>().ToValue(std::static_pointer_cast<IClock>(clock));
        binder->Bind<ScreenSignals>().ToValue(screens);
        binder->Bind<TimedChestDataService>().ToSingleton();
        binder->Bind<TimedChestService>().ToSingleton();
        chests = binder->GetInstance<TimedChestService>();
        screens->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
            // The cast throws if the payload is of another type, so a panel request with
            // unexpected data fails the test.
            opened.push_back({args.PanelKey,
                              std::any_cast<TimedChestOpenWindowData>(args.PanelParam)});
        });
    }
    // Plays the part of the player closing the screen. The key must be the one the request was
    // sent under.
    void CloseOpening() { screens->OnPanelClosed.Dispatch("Universal/TimedChestOpen", 3); }
    // Sets the list in the model and saves it too, so a test may read the result from either the
    // model or the store.
    void Slots(TimedChestSlots slots) {
        global->SetChestStorage(std::move(slots));
        global->SaveChestStorage();
    }
    // Ten minutes ahead of the fixed clock.
    static TimedChestStorage Locked(TimedChestType type) { return {type, kTenLocal + 600}; }
    // One second in the past, because a chest whose time equals now still counts as locked.
    static TimedChestStorage Unlocked(TimedChestType type) { return {type, kTenLocal - 1}; }

    // Takes UTC milliseconds and an offset in seconds: 08:00 UTC plus 7200 s gives 10:00 local,
    // that is kTenLocal.
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>((kTenLocal - 7200) * 1000, 7200);
    std::shared_ptr<ScreenSignals> screens = std::make_shared<ScreenSignals>();
    std::shared_ptr<TimedChestService> chests;
    std::vector<Opened> opened;
};

TEST_F(TimedChestServiceTest, SlotsFillTheFirstFreeIndexAndStopAtThree) {
    struct Case {
        const char* name;
        TimedChestSlots before;
        bool canQueue;
        TimedChestSlots after;
    };
    // What queueing a Rare chest at 10:00 must produce: 480 minutes on, so it unlocks at 18:00.
    const TimedChestStorage queued{TimedChestType::Rare, kTenLocal + 480 * 60};
    const std::vector<Case> cases = {
        {"empty: slot 0", {}, true, {queued}},
        {"two locked: appended as slot 2",
         {Locked(TimedChestType::Common), Locked(TimedChestType::Epic)}, true,
         {Locked(TimedChestType::Common), Locked(TimedChestType::Epic), queued}},
        {"an emptied slot 1 is filled, not the end",
         {Locked(TimedChestType::Common), std::nullopt, Locked(TimedChestType::Epic)}, true,
         {Locked(TimedChestType::Common), queued, Locked(TimedChestType::Epic)}},
        {"a None entry is free",
         {TimedChestStorage{}, Locked(TimedChestType::Epic)}, true,
         {queued, Locked(TimedChestType::Epic)}},
        {"three locked: nothing changes",
         {Locked(TimedChestType::Common), Locked(TimedChestType::Rare),
          Locked(TimedChestType::Epic)}, false,
         {Locked(TimedChestType::Common), Locked(TimedChestType::Rare),
          Locked(TimedChestType::Epic)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slots(c.before);
        EXPECT_EQ(chests->CanQueueChest(), c.canQueue);
        // Called even where CanQueueChest said no, to show that a full list is left alone rather
        // than overwritten or extended.
        chests->QueueChest(TimedChestType::Rare);
        // Read back from the store, so the case also fails if the new slot was set but not saved.
        EXPECT_EQ(store->Load("chestStorage", TimedChestSlots{}), c.after);
    }
}

TEST_F(TimedChestServiceTest, ASavedListLongerThanThreeIsReadAsItsFirstThree) {
    Slots({Locked(TimedChestType::Common), Locked(TimedChestType::Rare),
           Locked(TimedChestType::Epic), Locked(TimedChestType::Epic)});
    const TimedChestLayoutData layout = chests->GetChestLayoutData();
    ASSERT_EQ(layout.Chests.size(), 3u);
    EXPECT_EQ(layout.Chests[2].Type, TimedChestType::Epic);
    EXPECT_FALSE(chests->CanQueueChest());
    EXPECT_TRUE(log->Contains("reading the first 3"));
    // A free slot shows as None at the minimum date.
    Slots({std::nullopt});
    EXPECT_EQ(chests->GetChestLayoutData().Chests[0].UnlockTime, TimeExtensions::MinValue);
    EXPECT_EQ(chests->GetChestViewWindow(0).State, TimedChestViewWindowData::BoxState::None);
    // The title is the translation of "Rewards/Chest" and the type's number.
    EXPECT_EQ(chests->GetChestTitle(TimedChestType::Rare), "Rare Chest");
}

TEST_F(TimedChestServiceTest, ACommonChestUnlocksAtThirteenAndAnAdCutsHalfAnHour) {
    chests->QueueChest(TimedChestType::Common);
    ASSERT_EQ(global->ChestStorage().size(), 1u);
    EXPECT_EQ(global->ChestStorage()[0]->UnlockTime, kTenLocal + 3 * 3600);
    std::vector<std::int64_t> results;
    // The signal carries the new unlock time, not the amount taken off.
    globalSignals->ReduceAdCostResult.AddListener(
        [&](const std::int64_t& time) { results.push_back(time); });
    // The result tells whether the chest is now open: 13:00 becomes 12:30, still ahead of 10:00,
    // so false.
    EXPECT_FALSE(chests->ReduceAdCost(0));
    EXPECT_EQ(results, std::vector<std::int64_t>{kTenLocal + 2 * 3600 + 30 * 60});
    EXPECT_EQ(chests->GetChestViewWindow(0).State, TimedChestViewWindowData::BoxState::Opening);
    // Five more ads: 12:30 - 150 min = 10:00, not yet earlier than now; the sixth is.
    for (int i = 0; i < 4; ++i) {
        chests->ReduceAdCost(0);
    }
    // Fifth of the five: the unlock time is now exactly 10:00, and the comparison is strict.
    EXPECT_FALSE(chests->ReduceAdCost(0));
    // 09:30 is earlier than now, so this ad opens the chest.
    EXPECT_TRUE(chests->ReduceAdCost(0));
    EXPECT_EQ(chests->GetChestViewWindow(0).State, TimedChestViewWindowData::BoxState::Open);
    EXPECT_TRUE(chests->CheckIfNewAndClear(0));
    // Asking clears the mark, so the second call finds none.
    EXPECT_FALSE(chests->CheckIfNewAndClear(0));
}

TEST_F(TimedChestServiceTest, OpeningASlotCountsEmptiesAndGrants) {
    Slots({Locked(TimedChestType::Epic), Unlocked(TimedChestType::Common)});
    std::vector<ProductItem> rewards;
    ASSERT_TRUE(chests->OpenChest(1, TimedChestType::Common, ChestOpenPlace::Regular, rewards));
    // The opened slot stays in the list as an empty entry, so the other chests keep their indices.
    const TimedChestSlots expected = {Locked(TimedChestType::Epic), std::nullopt};
    EXPECT_EQ(store->Load("chestStorage", TimedChestSlots{}), expected);
    const auto stats = store->Load("chestStats", std::vector<TimedChestStats>{});
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].CommonClaimed, 1);
    // The first Regular Common: the fixed entry, 40 bucks among it.
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.back(), Item(ProductType::Bucks, 40));
    EXPECT_EQ(iap->GetBucks(), 40);
    // The stored list has two entries, but the layout is filled up to three.
    EXPECT_EQ(chests->GetChestLayoutData().Chests.size(), 3u);
}

TEST_F(TimedChestServiceTest, OpeningsOfAFreeLockedOrOtherSlotAreRefused) {
    // Slot 2 is already unlocked, so in the last case the wrong type is the only ground for
    // refusal.
    Slots({Locked(TimedChestType::Common), std::nullopt, Unlocked(TimedChestType::Rare)});
    struct Case {
        const char* name;
        std::int32_t slot;
        TimedChestType type;
    };
    for (const Case c : {Case{"locked", 0, TimedChestType::Common},
                         Case{"free", 1, TimedChestType::Common},
                         Case{"past the list", 5, TimedChestType::Common},
                         Case{"another type", 2, TimedChestType::Epic}}) {
        SCOPED_TRACE(c.name);
        std::vector<ProductItem> rewards;
        EXPECT_FALSE(chests->OpenChest(c.slot, c.type, ChestOpenPlace::Regular, rewards));
        EXPECT_TRUE(rewards.empty());
    }
    // The statistics key was never written, so a refusal stops before the opening is counted.
    EXPECT_FALSE(store->HasKey("chestStats"));
    EXPECT_EQ(iap->GetBucks(), 0);
}

TEST_F(TimedChestServiceTest, AFailedStoreWriteKeepsTheChestAndTheBalances) {
    auto failing = std::make_shared<FailingStore>();
    // Rebuilt on the failing store while it still works, so that the 5 bucks and the unlocked
    // chest are saved first.
    Begin(failing);
    iap->AddBucks(5);
    iap->Save();
    Slots({Unlocked(TimedChestType::Common)});
    // A zeroed entry, so the count can be read by index after the failed opening.
    global->SetChestStats({TimedChestStats{}});
    failing->failing = true;
    std::vector<ProductItem> rewards;
    EXPECT_FALSE(chests->OpenChest(0, TimedChestType::Common, ChestOpenPlace::Regular, rewards));
    failing->failing = false;
    EXPECT_TRUE(rewards.empty());
    const TimedChestSlots kept = {Unlocked(TimedChestType::Common)};
    // Checked in the model, not the store: a failed write must also undo what was changed in
    // memory.
    EXPECT_EQ(global->ChestStorage(), kept);
    EXPECT_EQ(global->ChestStats()[0].CommonClaimed, 0);
    EXPECT_EQ(iap->GetBucks(), 5);
    // The next try, on a working store, opens it.
    EXPECT_TRUE(chests->OpenChest(0, TimedChestType::Common, ChestOpenPlace::Regular, rewards));
    // 5 + 40: the failed try was not counted, so this one still gets the fixed entry of the first
    // opening, and gets it once.
    EXPECT_EQ(iap->GetBucks(), 45);
}

TEST_F(TimedChestServiceTest, BoostingGrantsOneUnitSizedItemAndShowsIt) {
    struct Case {
        ProductItem reward;
        std::int64_t amount;
    };
    // The boost amount depends on the type, not on the amount won: 40 bucks give 10, 3 tokens give
    // 5, 4 magnets give 1.
    for (const Case& c : {Case{Item(ProductType::Bucks, 40), 10},
                          Case{Item(ProductType::GoldenToken, 3), 5},
                          Case{Item(ProductType::SilverToken, 3), 5},
                          Case{{ProductType::Equipment, 1, 3, "h_a"}, 1},
                          Case{Item(ProductType::Magnet, 4), 1}}) {
        SCOPED_TRACE(Enum<ProductType>::ToString(c.reward.Type));
        std::vector<std::pair<ProductItem, std::int32_t>> shown;
        chests->BoostAdResult = [&](const ProductItem& item, std::int32_t index) {
            shown.emplace_back(item, index);
        };
        // The scripted draw picks index 1, the reward under test; the Nuke at index 0 is there to
        // expose a wrong pick.
        random->PushInt(1);
        chests->BoostReward({Item(ProductType::Nuke, 1), c.reward});
        ProductItem boost = c.reward;
        boost.Amount = c.amount;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], std::make_pair(boost, 1));
    }
    // Balances add up over the whole loop, and only one case grants bucks and one magnets.
    EXPECT_EQ(iap->GetBucks(), 10);
    EXPECT_EQ(iap->GetMagnets(), 1);
    ASSERT_EQ(global->Inventory().size(), 1u);
    bool called = false;
    chests->BoostAdResult = [&](const ProductItem&, std::int32_t) { called = true; };
    // With no rewards there is nothing to draw from, so the callback must stay silent.
    chests->BoostReward({});
    EXPECT_FALSE(called);
}

TEST_F(TimedChestServiceTest, ThreeQueuedChestsOpenInTurnEachAFrameAfterTheLastClosed) {
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Rare, ChestOpenPlace::Shop));
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Shop));
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Tutorial));
    iap->SaveChestClaimQueue();
    const Task<> first = chests->CheckChestQueue(OpenFrom::Shop);
    // A second call while the first is still draining must not open a screen of its own. The loop
    // below sees From stay Shop throughout, and both tasks finish together.
    const Task<> second = chests->CheckChestQueue(OpenFrom::Lobby);
    const std::vector<TimedChestType> types = {TimedChestType::Rare, TimedChestType::Common,
                                               TimedChestType::Common};
    for (std::size_t i = 0; i < types.size(); ++i) {
        ASSERT_EQ(opened.size(), i + 1);
        EXPECT_EQ(opened[i].key, "Universal/TimedChestOpen");
        EXPECT_EQ(opened[i].data.Type, types[i]);
        EXPECT_EQ(opened[i].data.From, OpenFrom::Shop);
        EXPECT_TRUE(opened[i].data.ChestQueue);
        EXPECT_FALSE(opened[i].data.ProductItems.empty());
        // Time alone must not advance the queue; only the close does.
        Engine::StepFrames(3);
        EXPECT_EQ(opened.size(), i + 1) << "no screen before the last one closed";
        CloseOpening();
        EXPECT_EQ(opened.size(), i + 1) << "the next screen waits a frame";
        Engine::StepFrames(1);
    }
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    // The tutorial chest: a Common helmet and 100 bucks.
    EXPECT_EQ(opened[2].data.ProductItems,
              (std::vector<ProductItem>{{ProductType::Equipment, 1, 1, "helmet_recruit"},
                                        Item(ProductType::Bucks, 100)}));
    const auto stats = global->ChestStats();
    EXPECT_EQ(stats.size(), 2u);
    // Drained: the next call ends at once.
    EXPECT_TRUE(chests->CheckChestQueue(OpenFrom::Lobby).IsCompleted());
}

TEST_F(TimedChestServiceTest, AMissingOpeningTemplateDoesNotStallTheQueue) {
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Shop));
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Epic, ChestOpenPlace::Shop));
    iap->SaveChestClaimQueue();
    const Task<> drain = chests->CheckChestQueue(OpenFrom::Lobby);
    ASSERT_EQ(opened.size(), 1u);
    auto request = std::make_shared<PanelVO>();
    request->SetKey("Universal/TimedChestOpen");
    // A null object in this signal says that the screen could not be loaded. No close will ever
    // follow, so the queue has to take this as the end of that opening and go on a frame later.
    screens->AfterRetrievedPanel.Dispatch(std::static_pointer_cast<IPanelVO>(request),
                                          Ref<GameObject>());
    Engine::StepFrames(1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].data.Type, TimedChestType::Epic);
    CloseOpening();
    Engine::StepFrames(1);
    EXPECT_TRUE(drain.IsCompleted());
}

}  // namespace
}  // namespace sv::test
