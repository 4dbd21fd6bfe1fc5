/*
 * Presents the starter pack with its price, a struck-out higher price and two buttons, and swaps
 * the prices for a notice when the connection is lost. The mediator looks up the product for the
 * player's pricing group and shows it with the computed old price. The view hooks its no-thanks
 * button on Awake but get it on Init, and both share one click guard. What Awake and Init hook is
 * released in OnDestroy, not when the view is disabled.
 */
#include "game/ui/game/StarterPackScreensView.h"

#include <utility>

#include "game/data/meta/ProductStrings.h"
#include "game/data/screens/GameScreens.h"
#include "game/services/frontends/ServicesKit.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/ui/core/SetShown.h"
#include "game/ui/popups/OffersPricing.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

// Writes the label, then lets the fallback take over; if it does, the label's object is hidden so
// the two don't show together. An empty text never triggers the fallback, and a missing label ends
// the call.
void WriteWithFallback(const Ref<Text>& label, const Ref<TextFallback>& fallback,
                       const std::string& text) {
    if (!label) {
        return;
    }
    label->SetText(text);
    if (!text.empty() && fallback && fallback->TryFallback()) {
        label->gameObject()->SetActive(false);
    }
}

}  // namespace

void StarterPackScreensView::Init(const std::string& priceText, const std::string& fakePriceText) {
    WriteWithFallback(price, priceFallback, priceText);
    WriteWithFallback(fakeDiscountPrice, discountFallback, fakePriceText);
    // A token below zero means not hooked yet. A second Init rewrites the prices but adds no
    // second listener to the button or to the connection event.
    if (buttonBase && getItToken_ < 0) {
        getItToken_ = buttonBase->onClick.AddListener([this] {
            if (AcceptClick() && OnGetClick) {
                OnGetClick();
            }
        });
    }
    if (restoredToken_ < 0) {
        restoredToken_ = ZelOfflineDetection::AddOnConnectionRestored([this] { ShowConnectivity(); });
    }
    ShowConnectivity();
}

void StarterPackScreensView::Awake() {
    MVCScreenView::Awake();
    // Set from Awake to OnDestroy, so it remains true while the view is merely disabled.
    temp_IsScreenVisible = true;
    if (noThanksButton) {
        noThanksToken_ = noThanksButton->onClick.AddListener([this] {
            // The guard is asked first, so a tap uses up its turn even when no handler is set.
            if (AcceptClick() && OnNoThanksClick) {
                OnNoThanksClick();
            }
        });
    }
}

void StarterPackScreensView::OnEnable() {
    MVCScreenView::OnEnable();
    if (auto* group = gameObject()->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0.0f);
        // Stops a fade left from an earlier enable; two tweens would otherwise drive the same
        // alpha.
        fadeIn_.Kill();
        fadeIn_ = UITweens::Fade(group, 1.0f, kFadeInSeconds);
    }
}

void StarterPackScreensView::OnDestroy() {
    temp_IsScreenVisible = false;
    // The fade works on a component of this object, so it must not run on past its destruction.
    fadeIn_.Kill();
    if (restoredToken_ >= 0) {
        ZelOfflineDetection::RemoveOnConnectionRestored(std::exchange(restoredToken_, -1));
    }
    if (buttonBase && getItToken_ >= 0) {
        buttonBase->onClick.RemoveListener(std::exchange(getItToken_, -1));
    }
    if (noThanksButton && noThanksToken_ >= 0) {
        noThanksButton->onClick.RemoveListener(std::exchange(noThanksToken_, -1));
    }
    MVCScreenView::OnDestroy();
}

// One guard serves both buttons, so a tap on one counts against the other too. It uses unscaled
// time, which keeps moving while the game is paused.
bool StarterPackScreensView::AcceptClick() {
    return clickGuard_.TryAccept(false, Time::unscaledTimeAsDouble());
}

// The notice and the price parts are opposites: online shows the prices and the get-it text,
// offline shows the notice alone. Called on Init and again when the connection returns.
void StarterPackScreensView::ShowConnectivity() {
    const bool online = !ZelOfflineDetection::ConnectionLost();
    SetShown(noInternetText, !online);
    SetShown(priceHolder, online);
    SetShown(discountPriceContainer, online);
    SetShown(getItText, online);
}

StarterPackScreensMediator::StarterPackScreensMediator() : PackOfferMediator(GameScreens::StarterPack) {}

void StarterPackScreensMediator::OnRegister() {
    Debug::Log(kRegisteredLog);
    // The same group picks the product and the struck-out price, so the two prices belong
    // together.
    const int pricingGroup = ServicesKit::GetGroupForABTest("pricing");
    const std::optional<StoreProduct> product =
        Arrive(ProductStrings::STARTER_PACK(pricingGroup), iapSignals->PurchaseStarterPack);
    if (!product) {
        return;  // the template's texts stay, and get it does nothing
    }
    Show(*product, OffersPricing::StruckOut(product->price, OffersPricing::kStarterPackDivisor,
                                            pricingGroup, Sdk::device().DecimalSeparator()));
}

// Runs whether or not a product was found, as OnRegister calls Arrive in both cases.
void StarterPackScreensMediator::OnRemove() { Leave(); }

}  // namespace sv
