/*
 * Checks that a purchase with bucks is stored whole or not at all, and that the counters stop at
 * the limits of their types. The purchase model is replaced by one that can throw at a chosen
 * save, which stands for a crash between payment and grant. What counts is read back from the
 * store, since the model in memory keeps its changes after the throw. The services are real and
 * share this one model, so shop and currency calls act on the same counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

#include "game/data/models/GlobalModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/ShopService.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/engine/Debug.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"

namespace sv::test {
namespace {

// The purchase model on the store; the save numbered `dieAtSave` never lands: the device goes
// down in it.
class StoredIAPModel : public IAPModel {
public:
    // The attempt is counted before the check, so the failing save has a number too, and the throw
    // comes before the base call, so that save writes nothing. With dieAtSave at 0 nothing fails,
    // because the count is at least 1 by then.
    void Save() override {
        if (++saves == dieAtSave) {
            throw std::runtime_error("the device went down");
        }
        IAPModel::Save();
    }
    int saves = 0;
    int dieAtSave = 0;
};

// Target and string target keep their defaults, which is enough for the counters claimed here.
ProductItem Item(ProductType type, std::int64_t amount) {
    ProductItem item;
    item.Type = type;
    item.Amount = amount;
    return item;
}

class ShopServiceTest : public testing::Test {
protected:
    void SetUp() override {
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store));
        binder.Bind<IIAPModel>().ToValue(std::shared_ptr<IIAPModel>(iap));
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<IAPSignals>().ToValue(std::make_shared<IAPSignals>());
        binder.Bind<ScreenSignals>().ToValue(std::make_shared<ScreenSignals>());
        binder.Bind<IClock>().ToValue(std::shared_ptr<IClock>(std::make_shared<FakeClock>()));
        binder.Bind<ShopDataService>().To<ShopDataService>().ToSingleton();
        binder.Bind<TimedClaimService>().To<TimedClaimService>().ToSingleton();
        binder.Bind<GlobalSignals>().ToValue(std::make_shared<GlobalSignals>());
        binder.Bind<IRandom>()
            .ToValue(std::static_pointer_cast<IRandom>(std::make_shared<Pcg32Random>()))
            .ToName(EquipmentService::kRandomStream);
        binder.Bind<IGlobalModel>().To<GlobalModel>().ToSingleton();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<EquipmentService>().ToSingleton();
        binder.Bind<CurrencyService>().To<CurrencyService>().ToSingleton();
        binder.Bind<ShopService>().To<ShopService>().ToSingleton();
        shop = binder.GetInstance<ShopService>();
        currency = binder.GetInstance<CurrencyService>();
        // Puts 100 bucks in the store as the balance known to be saved. This save raises the
        // counter too, which is why tests set dieAtSave relative to saves and not as a fixed
        // number.
        iap->SetBucks(100);
        iap->Save();
    }

    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<StoredIAPModel> iap = std::make_shared<StoredIAPModel>();
    InjectionBinder binder;
    std::shared_ptr<ShopService> shop;
    std::shared_ptr<CurrencyService> currency;

    // The counters as the next start of the game reads them.
    IAPConsumableItemsVo Stored() const {
        // Read from the store and not from iap, whose counters can be ahead of what was saved.
        return store->Load("consumable_items", IAPConsumableItemsVo{});
    }
};

// The device goes down while the bought pack is granted: the store has neither the payment
// nor the grant, and a purchase that goes through stores both.
TEST_F(ShopServiceTest, ABucksPurchaseIsPaidAndGrantedInOneSavePoint) {
    // If one save has been made so far, the payment's is number 2 and passes, and the grant's is
    // number 3 and throws.
    iap->dieAtSave = iap->saves + 2;  // the grant's save, after the payment's
    EXPECT_THROW(shop->TryPurchaseProductWithBucks(40, Item(ProductType::Nuke, 2), "shop"),
                 std::runtime_error);
    // The payment's own save had already gone through the model, yet the store still has 100:
    // saves inside the purchase reach it only when the whole purchase ends well.
    EXPECT_EQ(Stored().bucks, 100) << "not paid without the grant";
    EXPECT_EQ(Stored().freeNukeCount, 0);

    iap->dieAtSave = 0;
    EXPECT_TRUE(shop->TryPurchaseProductWithBucks(30, Item(ProductType::Nuke, 1), "shop"));
    // The failed purchase stays in memory, with 40 bucks off and 2 nukes added, so the next
    // successful one stores both: 100 - 40 - 30 leaves 30 bucks, and 2 + 1 gives 3 nukes.
    EXPECT_EQ(Stored().bucks, 100 - 40 - 30);
    EXPECT_EQ(Stored().freeNukeCount, 3);
    // The balance is now 30, so a price of 31 is refused.
    EXPECT_FALSE(shop->TryPurchaseProductWithBucks(31, Item(ProductType::Nuke, 1), "shop"));
}

// Amounts past a counter's range stop at its edge with an error line; bucks count in 64 bits.
TEST_F(ShopServiceTest, CountersAreHeldToTheirRangeNeverWrapped) {
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    LogCapture log;

    // 5,000,000,000 is more than the 2,147,483,647 a 32-bit counter holds; a plain narrowing cast
    // would leave 705,032,704 nukes.
    currency->ClaimProduct(Item(ProductType::Nuke, 5'000'000'000));
    EXPECT_EQ(iap->GetFreeNukeCount(), kMax32);
    currency->ClaimProduct(Item(ProductType::Nuke, 1));
    EXPECT_EQ(iap->GetFreeNukeCount(), kMax32);
    // The lower edge itself is a valid count when reached from zero; only the further -1 would
    // pass it, and it is held there.
    EXPECT_EQ(iap->AddMagnets(kMin32), kMin32);
    EXPECT_EQ(iap->AddMagnets(-1), kMin32);
    EXPECT_EQ(iap->AddExtraGoldTokens(kMax32), kMax32);
    // The sum would be 4,294,967,294, which wraps to -2 in 32 bits.
    EXPECT_EQ(iap->AddExtraGoldTokens(kMax32), kMax32);
    EXPECT_TRUE(log->Contains(LogType::Error, "out of range"));

    // Cleared so that the next check sees only what the bucks claim logs, not the errors of the
    // counters above.
    log->Clear();
    currency->ClaimProduct(Item(ProductType::Bucks, 5'000'000'000));
    EXPECT_EQ(iap->GetBucks(), 100 + 5'000'000'000);
    EXPECT_FALSE(log->Contains(LogType::Error, "out of range")) << "bucks are not narrowed";
    // The balance is already 5,000,000,100, so adding the 64-bit maximum would overflow; it stops
    // at the maximum and is logged like the others.
    EXPECT_EQ(iap->AddBucks(kMax64), kMax64);
    EXPECT_TRUE(log->Contains(LogType::Error, "out of range"));
}

}  // namespace
}  // namespace sv::test
