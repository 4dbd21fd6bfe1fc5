#include "game/ui/game/NoAdsPackScreensView.h"

#include <utility>

#include "game/data/meta/ProductStrings.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/GamePause.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/popups/OffersBanner.h"
#include "game/ui/popups/OffersPack.h"
#include "game/ui/popups/OffersPricing.h"
#include "kit/analytics/Analytics.h"

namespace sv {

void NoAdsPackScreensView::Init(const std::string& price, const std::string& facePrice) {
    if (priceText) {
        priceText->SetText(price);
    }
    if (facePriceText) {
        facePriceText->SetText(facePrice);
    }
}

void NoAdsPackScreensView::OnEnable() {
    InjectableMVCScreenView::OnEnable();
    getItToken_ = HookAction(getItButton, OnGetClick);
    noThanksToken_ = HookAction(noThanksButton, OnNoThanksClick);
}

void NoAdsPackScreensView::OnDisable() {
    UnhookAction(getItButton, getItToken_);
    UnhookAction(noThanksButton, noThanksToken_);
    InjectableMVCScreenView::OnDisable();
}

void NoAdsPackScreensMediator::OnRegister() {
    registered_ = true;
    GamePause::Hold(kPauseHold);
    const int pricingGroup = Analytics::GetGroupForABTest("pricing");
    productId_ = ProductStrings::NO_ADS_PACK(pricingGroup);
    view->OnNoThanksClick = [this] { Close(); };
    view->OnGetClick = [this] { iapSignals->PurchaseNoAdsPack.Dispatch(); };
    iapSignals->OnProductPurchased.AddListener(this, &NoAdsPackScreensMediator::OnProductPurchased);
    const std::optional<StoreProduct> product = ArriveWithPack(*iapModel, productId_, [this] { Close(); });
    if (!product) {
        return;
    }
    // The face price reads the same in every language.
    view->Init(product->priceText,
               OffersPricing::StruckOut(product->price, OffersPricing::kNoAdsPackDivisor,
                                        pricingGroup, '.'));
    TarnAnalyticsWrapper::ProductViewed(productId_, productId_);
}

void NoAdsPackScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OnNoThanksClick = nullptr;
    view->OnGetClick = nullptr;
    iapSignals->OnProductPurchased.RemoveListener(this, &NoAdsPackScreensMediator::OnProductPurchased);
    ShowBannerUnlessNoAds(*iapModel);
    GamePause::Release(kPauseHold);
}

void NoAdsPackScreensMediator::OnProductPurchased(const std::string& productId) {
    if (productId == productId_) {
        Close();
    }
}

void NoAdsPackScreensMediator::Close() {
    GamePause::Release(kPauseHold);
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::NoAdsPack);
}

}  // namespace sv
