/*
 * Follows timed claims through their six-hour windows, and the shop's tiles and purchases built on
 * the same services. A free claim is granted at once, while a rewarded one first sends an ad
 * request and is granted when the success signal comes back with the item. The clock is moved by
 * hand, and tile data is fetched anew for each check, so a test sees what a player would at that
 * moment. Ended windows are treated in two ways: reads compare with the clock at once, while the
 * stored entry is reset by the watch loop or at a start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/enums/UpdateVisualEventType.h"
#include "game/data/screens/UniversalScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "tests/game/meta/shop/ShopFixture.h"

namespace sv::test {
namespace {

constexpr std::int64_t kSixHours = 6 * 3600;

class TimedClaimTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Start();
    }
    // Fetches the shop data anew on each call, so the tile reflects the current clock and claims.
    // The data is kept in a member because the returned reference points into it; the next call
    // replaces it, so don't hold a tile across calls.
    const ShopPackTileData& Tile(const std::string& id) {
        data = shop->GetShopData();
        for (const ShopPackTileData& tile : data.ShopPackDatas) {
            if (tile.IapId == id) {
                return tile;
            }
        }
        throw std::runtime_error("no tile " + id);
    }
    // Watches the rewarded ad as a player would; the ad flow answers with the item.
    void WatchAdFor(const ProductItem& item) {
        // The test must have added a listener that fills adRequests beforehand, or the count below
        // fails. The list is emptied afterwards so that a second round again expects exactly one
        // request.
        EXPECT_FALSE(shop->TryClaimTimedProduct(item, "Shop")) << "nothing is granted before the ad";
        ASSERT_EQ(adRequests.size(), 1u);
        adRequests.clear();
        globalSignals->RewardedTimedClaimSuccess.Dispatch(item);
    }

    ShopPanelData data;
    std::vector<ProductItem> adRequests;
    // The amounts equal the catalogue's counts for the free and the rewarded product, which is how
    // a claim finds its product.
    const ProductItem free = Bucks(50);
    const ProductItem rewarded = Bucks(100);
};

TEST_F(TimedClaimTest, AFreeClaimTakesTheWindowsOneUseAndReopensAtItsEnd) {
    EXPECT_TRUE(Tile("free").CanClaim);
    EXPECT_EQ(Tile("free").UsesLeft, 1);
    EXPECT_TRUE(shop->TryClaimTimedProduct(free, "Shop"));
    EXPECT_EQ(iap->GetBucks(), 50);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(UniversalScreens::PurchaseSuccess)});
    EXPECT_EQ(shownItems, std::vector<ProductItem>{free});

    EXPECT_EQ(Tile("free").UsesLeft, 0);
    EXPECT_FALSE(Tile("free").CanClaim);
    // The window runs from the claim, made at kStart, so it ends six hours or 21,600 seconds
    // later.
    EXPECT_EQ(Tile("free").RefreshTime, kStart + kSixHours);
    EXPECT_EQ(Tile("free").MaxUses, 1);
    LogCapture log;
    EXPECT_FALSE(shop->TryClaimTimedProduct(free, "Shop"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Can't claim yet"));
    EXPECT_EQ(iap->GetBucks(), 50);

    // At the refresh moment the claim is open again, though the watch loop has not woken.
    clock->SetUtcSeconds(kStart + kSixHours);
    EXPECT_TRUE(Tile("free").CanClaim);
    EXPECT_EQ(Tile("free").UsesLeft, 1);
    EXPECT_TRUE(shop->TryClaimTimedProduct(free, "Shop"));
    EXPECT_EQ(iap->GetBucks(), 100);
    // The second claim was made at kStart plus six hours, so its window ends at plus twelve.
    EXPECT_EQ(Tile("free").RefreshTime, kStart + 2 * kSixHours) << "a new window from this claim";
}

TEST_F(TimedClaimTest, RewardedBucksGiveThreeClaimsInAWindowOpenedByTheFirst) {
    globalSignals->RewardedTimedClaim.AddListener(
        [this](const ProductItem& item) { adRequests.push_back(item); });
    int visuals = 0;
    globalSignals->UpdateVisuals.AddListener([&visuals](const UpdateVisualEventType& type) {
        // The comparison adds 1 for a timed claim and 0 for other events, so the total is the
        // number of claims announced.
        visuals += type == UpdateVisualEventType::TimedClaim;
    });
    EXPECT_EQ(Tile("rewarded").UsesLeft, 3);
    EXPECT_EQ(Tile("rewarded").MaxUses, 3);
    // The claims fall at zero, one and two hours, but the refresh time stays at six hours after
    // the first. A window that moved with each claim would end at eight hours after the last.
    for (const std::int32_t left : {2, 1, 0}) {
        WatchAdFor(rewarded);
        EXPECT_EQ(Tile("rewarded").UsesLeft, left);
        EXPECT_EQ(Tile("rewarded").RefreshTime, kStart + kSixHours) << "the first claim's window";
        clock->AdvanceSeconds(3600);
    }
    EXPECT_EQ(iap->GetBucks(), 300);
    EXPECT_EQ(visuals, 3);
    EXPECT_FALSE(Tile("rewarded").CanClaim);

    // An answer that comes although no use is left grants nothing.
    LogCapture log;
    // The check for uses is made again when the ad is answered, so a late or repeated answer can't
    // add bucks to the 300 from three claims.
    globalSignals->RewardedTimedClaimSuccess.Dispatch(rewarded);
    EXPECT_EQ(iap->GetBucks(), 300);
    EXPECT_TRUE(log->Contains(LogType::Error, "Can't claim yet"));

    clock->SetUtcSeconds(kStart + kSixHours);
    // The end of the window gives back all three uses together, not one per claim.
    EXPECT_EQ(Tile("rewarded").UsesLeft, 3);
}

TEST_F(TimedClaimTest, AWindowThatEndedWhileClosedIsResetAtTheNextStart) {
    EXPECT_TRUE(shop->TryClaimTimedProduct(free, "Shop"));
    // A restart inside the window must bring the claim back from the store, otherwise closing the
    // game would renew it.
    Restart();
    EXPECT_FALSE(timed->CanClaim(free)) << "the claim is saved";
    clock->SetUtcSeconds(kStart + kSixHours + 1);
    Restart();
    ASSERT_NE(timed->Table().Find(free), nullptr);
    // An entry holds the time of the window's first claim and the uses left. The reset sets them
    // to 0 and to the product's one use, and with no window open the refresh time is 0 as well.
    EXPECT_EQ(*timed->Table().Find(free), (TimedClaimEntry{0, 1}));
    EXPECT_EQ(timed->GetRefreshTime(free), 0);
}

TEST_F(TimedClaimTest, TheWatchLoopResetsOnGameTimeAndStandsStillAtTimeScaleZero) {
    EXPECT_TRUE(shop->TryClaimTimedProduct(free, "Shop"));
    clock->SetUtcSeconds(kStart + kSixHours + 1);
    // The clock is already past the window's end, but the loop waits in game time, so at scale 0
    // three seconds of running don't wake it.
    Time::SetTimeScale(0.0f);
    Run(3.0);
    EXPECT_EQ(timed->Table().Find(free)->first, kStart) << "no reset while the game is paused";
    // The answer is worked out from the clock, not from the entry, so a paused loop doesn't keep a
    // player from claiming.
    EXPECT_TRUE(timed->CanClaim(free)) << "but the ended window reads as open";
    Time::SetTimeScale(1.0f);
    // With time moving again, one and a half seconds are enough for the loop to wake and write the
    // reset.
    Run(1.5);
    EXPECT_EQ(*timed->Table().Find(free), (TimedClaimEntry{0, 1}));
    Time::SetTimeScale(1.0f);
}

TEST_F(TimedClaimTest, LegacyClaimsMoveToTheirBucksProducts) {
    struct Case {
        TimedClaimLegacy legacy;
        std::vector<std::pair<ProductItem, TimedClaimEntry>> table;
    };
    // The old table was keyed by claim type and the new one by item: Bucks becomes the 50 bucks
    // item and AdBucks the 100 one. The claims are at most a minute old, so their windows are
    // still open and the start doesn't reset them.
    const Case cases[] = {
        {{{TimedClaimType::Bucks, {kStart - 60, 0}}}, {{Bucks(50), {kStart - 60, 0}}}},
        {{{TimedClaimType::AdBucks, {kStart - 60, 1}}}, {{Bucks(100), {kStart - 60, 1}}}},
        {{{TimedClaimType::Bucks, {kStart - 60, 0}}, {TimedClaimType::AdBucks, {kStart - 30, 2}}},
         {{Bucks(50), {kStart - 60, 0}}, {Bucks(100), {kStart - 30, 2}}}},
    };
    for (const Case& c : cases) {
        // A new store keeps the previous case's migrated table out of this one. The old data has
        // to be saved before Restart, which binds this store and loads from it.
        store = std::make_shared<MemorySaveStore>();
        store->Save("timed_claim", c.legacy);
        Restart();
        std::vector<std::pair<ProductItem, TimedClaimEntry>> table;
        for (const auto& [item, entry] : timed->Table()) {
            table.emplace_back(item, entry);
        }
        EXPECT_EQ(table, c.table);
        // The old table is removed after the move, so a later start can't copy it over newer
        // claims.
        EXPECT_FALSE(global->GetTimedClaimData()) << "the old table is gone";
    }
}

// Takes over the started services and the tile lookup for tests of packs and purchases.
class ShopServiceFlowTest : public TimedClaimTest {};

TEST_F(ShopServiceFlowTest, PackTilesAreNumberedWithoutGapsAndPricedByTheStore) {
    data = shop->GetShopData();
    std::vector<std::pair<std::int32_t, std::string>> tiles;
    for (const ShopPackTileData& tile : data.ShopPackDatas) {
        tiles.emplace_back(tile.Index, tile.IapId);
    }
    // The pack "lost" stands second in the file, yet "rewarded" gets index 1: numbers are given
    // only to packs whose product was found.
    const std::vector<std::pair<std::int32_t, std::string>> expected{
        {0, "free"}, {1, "rewarded"}, {2, "medium_bucks"}, {3, "chest"}, {4, "offer_combined"}};
    EXPECT_EQ(tiles, expected) << "the pack of a missing product takes no index";
    EXPECT_EQ(Tile("chest").Cost, 150);
    EXPECT_EQ(Tile("chest").TransactionType, TransactionType::Bucks);
    EXPECT_EQ(Tile("chest").UsesLeft, 0) << "no claim fields on a product that is not claimed";
    ASSERT_EQ(data.TopOffers.size(), 1u);
    EXPECT_EQ(data.TopOffers[0].IapId, "offer_combined");
}

TEST_F(ShopServiceFlowTest, BucksEqualToTheBalanceBuyAndLeaveNothing) {
    iap->SetBucks(150);
    const ProductItem chest{ProductType::Chest, 1, 2, std::string("Shop")};
    // One more than the balance of 150 is refused, and so is a negative price, which would
    // otherwise add bucks when subtracted.
    EXPECT_FALSE(shop->TryPurchaseProductWithBucks(151, chest, "Shop"));
    EXPECT_FALSE(shop->TryPurchaseProductWithBucks(-5, chest, "Shop")) << "no negative price";
    EXPECT_EQ(iap->GetBucks(), 150);
    EXPECT_TRUE(opened.empty());

    // The price may equal the balance, so 150 of 150 is accepted and leaves 0.
    EXPECT_TRUE(shop->TryPurchaseProductWithBucks(150, chest, "Shop"));
    EXPECT_EQ(iap->GetBucks(), 0);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(UniversalScreens::PurchaseSuccess)});
    EXPECT_EQ(shownItems, std::vector<ProductItem>{chest});
    bool economy = false;
    for (const auto& line : AnalyticsLines()) {
        // Value with a default returns "" for an absent key, so lines of another shape are passed
        // over instead of throwing.
        if (line.value("event", "") == "economy" && line.value("placement", "") == "Shop") {
            economy = line.dump().find("bucks") != std::string::npos;
        }
    }
    EXPECT_TRUE(economy) << "an economy event spends the bucks";
}

TEST_F(ShopServiceFlowTest, AStorePurchaseOfAPackAndOfferIdShowsThePackOnly) {
    // The id belongs to a pack and an offer, and the pack wins: the panel shows its 600 bucks, not
    // the offer's nukes and planes.
    iapSignals->OnProductPurchased.Dispatch("offer_combined");
    EXPECT_EQ(shownItems, std::vector<ProductItem>{Bucks(600)});
    iapSignals->OnProductPurchased.Dispatch("nuke");
    // The one panel is still that of the first purchase; "nuke" added none.
    EXPECT_EQ(opened.size(), 1u) << "a fixed purchase shows no pop-up";
}

}  // namespace
}  // namespace sv::test
