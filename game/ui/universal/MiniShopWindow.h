/*
 * Splits the mini-shop pop-up into a window that shows tiles and a handler that acts on taps. The
 * window keeps the last records and one tile slot per pack, and reports taps through its
 * callbacks. The handler, as its mediator, assigns those callbacks when it registers, pushes fresh
 * data in with SetUp and clears the callbacks again on removal. Opener and handler share one
 * status object: it brings in the shop key and the closing rule, and the handler writes the result
 * back into it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/enums/PurchaseType.h"
#include "game/data/enums/UpdateVisualEventType.h"
#include "game/data/meta/MiniShopStatus.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/meta/shop/ShopService.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/shop/ShopOfferAreaView.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopPackAreaView.h"
#include "game/ui/shop/ShopOfferView.h"
#include "game/ui/universal/OfferTileSet.h"
#include "game/ui/universal/PurchaseClickGuard.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The small pop-up shop of one mini-shop entry: its packs, one tile per pack position (a
// hidden tile keeps its place), and its offers.
class MiniShopWindow : public MVCScreenView<> {
public:
    using State = MiniShopState;
    // Opened with a std::shared_ptr<Status> as the screen's parameter, kept by the opener.
    using Status = MiniShopStatus;
    using Data = MiniShopWindowData;

    static constexpr float kFadeSeconds = 0.15f;

    Ref<Text> title;
    Ref<ShopOfferAreaView> offerArea;
    Ref<ShopPackAreaView> packArea;
    Ref<CanvasGroup> canvasGroup;
    Ref<ButtonBase> closeButton;
    Ref<ButtonBase> backgroundCloseButton;

    // Set by the mediator.
    std::function<void(const std::string&, PurchaseType)> OnProductPurchased;
    std::function<void(std::int64_t, const ProductItem&)> OnBucksProductPurchased;
    std::function<void(const ProductItem&)> OnTimedClaimPurchased;
    std::function<void(const std::string&)> OnSpecialOfferClicked;
    std::function<void()> OnCloseClicked;

    MiniShopWindow() = default;
    MiniShopWindow(const MiniShopWindow& other);

    void SetUp(const Data& data);
    void SetShopPacks();
    // The tile of pack position p, made when there is none yet.
    ShopPack* GetShopItemView(std::size_t position);
    void SetRefreshAndUsesView(const ShopPackTileData& pack, ShopPack& tile);
    void OnShopPackClicked(int position);
    void AlertOnIndex(int position);
    void SetUpOffers(const std::vector<SpecialOfferData>& list);

    // Indexed by pack position. Entries can be null or hidden, so callers must check one before
    // using it.
    const std::vector<Ref<ShopPack>>& packTiles() const { return packTiles_; }
    const std::vector<Ref<SpecialOfferView>>& offerTiles() const { return offers_.tiles(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Skips an unset callback. The two parameter packs are deduced separately, so an argument only
    // has to convert to the callback's parameter type.
    template <class... A, class... B>
    static void Raise(const std::function<void(A...)>& action, B&&... args) {
        if (action) {
            action(std::forward<B>(args)...);
        }
    }

    // Records of the last SetUp; a tap's position is an index into this list.
    std::vector<ShopPackTileData> packDatas_;
    bool showRemoveAds_ = true;
    // Balance as of the last SetUp, used to choose between the alert and the purchase callback.
    // The shop service still gets the price afterwards and can turn the purchase down.
    std::int32_t bucksCount_ = 0;
    // Never shrinks: after five packs and then three, slots 3 and 4 stay with their tiles hidden,
    // ready for reuse.
    std::vector<Ref<ShopPack>> packTiles_;
    OfferTileSet<SpecialOfferView> offers_;
    ButtonHook close_;
    ButtonHook backgroundClose_;
};

// Fills the mini-shop from the shop service for its status's key, buys through the purchase
// commands and the shop service, and writes the outcome into the status its opener waits on.
class MiniShopHandler : public Mediator {
public:
    // Goes to the shop service with bucks purchases and timed claims, while kOfferName goes to
    // analytics when an offer is tapped.
    static constexpr const char* kPlacement = "MiniShop";
    static constexpr const char* kOfferName = "MiniShopOffer";

    Inject<MiniShopWindow*> view{this};
    Inject<ShopService> shopService{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void SetMiniShop();
    void OnPurchaseClick(const std::string& id, PurchaseType purchaseType);
    bool IsClickValid() const;
    void OnSpecialOfferClick(const std::string& offerId);
    void OnPurchaseBucksClick(std::int64_t cost, const ProductItem& product);
    void OnTimedClaimClick(const ProductItem& product);
    void OnProductPurchased(const std::string& id);
    void OnAfterPurchaseSuccess();
    void TryCloseAfterPurchase();
    void OnClose();
    void Close();
    void OnConnectionRestored();
    void OnUpdateVisuals(UpdateVisualEventType kind);

    MiniShopState currentState() const { return currentState_; }

private:
    void AfterShopPurchase();
    void Answer(MiniShopState state);

    // Held from registration to removal when a usable status was passed; empty means that nothing
    // is hooked up.
    std::shared_ptr<MiniShopStatus> status_;
    // Outcome so far. It reaches the opener only through Answer, which turns None into Closed.
    MiniShopState currentState_ = MiniShopState::None;
    PurchaseClickGuard clickGuard_;
    // Tokens of the two listeners that are removed by number; -1 stands for none held.
    int restoredToken_ = -1;
    int storeReadyToken_ = -1;
};

}  // namespace sv
