/*
 * Ties the no-ads offer to its buttons, its prices and a pause of the game. The view hooks its
 * buttons while it is enabled. The mediator takes the pause hold on registration, asks Arrive for
 * the product of the player's pricing group and shows its price with a struck-out one; BeforeClose
 * or OnRemove gives the hold back.
 */
#include "game/ui/game/NoAdsPackScreensView.h"

#include "game/data/meta/ProductStrings.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/utils/GamePause.h"
#include "game/services/frontends/ServicesKit.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/popups/OffersPricing.h"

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

NoAdsPackScreensMediator::NoAdsPackScreensMediator() : PackOfferMediator(GameScreens::NoAdsPack) {}

void NoAdsPackScreensMediator::OnRegister() {
    // Taken before the product is looked up, so the early return below also leaves a hold for
    // OnRemove or BeforeClose to release.
    GamePause::Hold(kPauseHold);
    // One group picks both the product and the face price, which keeps the two in step.
    const int pricingGroup = ServicesKit::GetGroupForABTest("pricing");
    const std::optional<StoreProduct> product =
        Arrive(ProductStrings::NO_ADS_PACK(pricingGroup), iapSignals->PurchaseNoAdsPack);
    if (!product) {
        return;
    }
    // The face price reads the same in every language.
    Show(*product, OffersPricing::StruckOut(product->price, OffersPricing::kNoAdsPackDivisor,
                                            pricingGroup, '.'));
}

void NoAdsPackScreensMediator::OnRemove() {
    // Here the release depends on Leave(), while BeforeClose releases without asking.
    if (Leave()) {
        GamePause::Release(kPauseHold);
    }
}

void NoAdsPackScreensMediator::BeforeClose() { GamePause::Release(kPauseHold); }

}  // namespace sv
