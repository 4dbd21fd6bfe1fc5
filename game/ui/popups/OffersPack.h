#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/IAPSignals.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/ui/popups/OffersBanner.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// A pack offer's arrival: with the store not ready it closes at once; otherwise the banner
// steps aside and the pack gets the store's record of its product (none for an unknown id).
inline std::optional<StoreProduct> ArriveWithPack(IIAPModel& iapModel, const std::string& productId,
                                                  const std::function<void()>& close) {
    if (!iapModel.IsInitialized()) {
        close();
        return std::nullopt;
    }
    AdManager::HideBanner(0.0f);
    return iapModel.FindProductData(productId);
}

// The mediator of a pack offer screen: get it asks for the purchase, no thanks and the pack's own
// purchase close the screen, and the banner comes back as it goes. The view gives OnGetClick,
// OnNoThanksClick and Init(price, struck-out price).
template <class TView>
class PackOfferMediator : public Mediator {
public:
    Inject<TView*> view{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<ScreenSignals> screenSignals{this};

protected:
    explicit PackOfferMediator(std::string_view screenKey) : screenKey_(screenKey) {}

    // Hooks the view and the purchases; the store's record of `productId`, or none (the template's
    // texts stay and get it does nothing).
    std::optional<StoreProduct> Arrive(std::string productId, Signal<>& purchase) {
        registered_ = true;
        productId_ = std::move(productId);
        view->OnNoThanksClick = [this] { Close(); };
        view->OnGetClick = [this, &purchase] { purchase.Dispatch(); };
        iapSignals->OnProductPurchased.AddListener(this, &PackOfferMediator::OnProductPurchased);
        return ArriveWithPack(*iapModel, productId_, [this] { Close(); });
    }
    // Shows the prices and reports the pack as seen.
    void Show(const StoreProduct& product, const std::string& struckOutPrice) {
        view->Init(product.priceText, struckOutPrice);
        TarnAnalyticsWrapper::ProductViewed(productId_, productId_);
    }
    // Unhooks what Arrive hooked; false when the mediator never arrived (or already left).
    bool Leave() {
        if (!std::exchange(registered_, false)) {
            return false;
        }
        view->OnNoThanksClick = nullptr;
        view->OnGetClick = nullptr;
        iapSignals->OnProductPurchased.RemoveListener(this, &PackOfferMediator::OnProductPurchased);
        ShowBannerUnlessNoAds(*iapModel);
        return true;
    }
    // What goes first when the screen is closed.
    virtual void BeforeClose() {}

private:
    void OnProductPurchased(const std::string& productId) {
        if (productId == productId_) {
            Close();
        }
    }
    void Close() {
        BeforeClose();
        ScreenSignalsExt::Clear(*screenSignals, screenKey_);
    }

    std::string_view screenKey_;
    std::string productId_;
    bool registered_ = false;
};

}  // namespace sv
