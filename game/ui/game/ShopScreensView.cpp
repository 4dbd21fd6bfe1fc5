/*
 * Fills the shop panel with data and turns its taps into purchases, claims and analytics. The
 * mediator fetches the data and gives it to the view, which wires the panel and sets it up; taps
 * travel back from panel to view to mediator. Purchases, timed claims, a restored connection and a
 * store becoming ready each lead to another full refresh. In a level, registering also holds the
 * pause and hides the banner, and removal undoes both.
 */
#include "game/ui/game/ShopScreensView.h"

#include <utility>

#include "game/data/models/IAPModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/GamePause.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/ui/popups/OffersBanner.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"

namespace sv {

// Runs again on each refresh, so the panel's callbacks are replaced, not added to. The callbacks
// look up the view's actions at the moment of the tap, and the null checks cover the time after
// UnhookActions.
void ShopScreensView::Init(const ShopWindow::Data& data) {
    if (!shopWindow) {
        return;
    }
    // The panel raises the view's actions as the mediator has hooked them at the time.
    shopWindow->OnSpecialOfferClicked = [this](const std::string& id) {
        if (OnSpecialOfferClicked) {
            OnSpecialOfferClicked(id);
        }
    };
    shopWindow->OnProductPurchased = [this](const std::string& id, PurchaseType type) {
        if (OnProductPurchased) {
            OnProductPurchased(id, type);
        }
    };
    shopWindow->OnBucksProductPurchased = [this](std::int64_t cost, const ProductItem& item) {
        if (OnBucksProductPurchased) {
            OnBucksProductPurchased(cost, item);
        }
    };
    shopWindow->OnTimedClaimPurchased = [this](const ProductItem& item) {
        if (OnTimedClaimPurchased) {
            OnTimedClaimPurchased(item);
        }
    };
    // Handed over before SetUp, so the panel already has its clock when it builds its content.
    if (clock.get()) {
        shopWindow->clock = clock.get();
    }
    shopWindow->SetUp(data, *this);
}

void ShopScreensView::OnClose() { ScreenSignalsExt::Clear(*screenSignals, GameScreens::Shop); }

void ShopScreensMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    registered_ = true;
    // OnRemove reads isLobby again to decide what to undo, so the flag must not change in between;
    // otherwise the pause could stay held or be released without a hold.
    if (!view->isLobby) {
        AdManager::HideBanner(0.0f);
        GamePause::Hold(kPauseHold);
        gameplaySignals->OnLastEnemyFlagCaptured.AddListener(this, &ShopScreensMediator::OnFlagCaptured);
    }
    HookActions();
    Refresh();
    iapSignals->OnProductPurchased.AddListener(this, &ShopScreensMediator::RefreshFor);
    iapSignals->OnPurchaseManagerInit.AddListener(this, &ShopScreensMediator::Refresh);
    globalSignals->UpdateVisuals.AddListener(this, &ShopScreensMediator::RefreshVisuals);
    restoredToken_ = ZelOfflineDetection::AddOnConnectionRestored([this] {
        // Before the model is initialized a refresh is skipped here; the two initialization
        // listeners bring it later.
        if (iapModel->IsInitialized()) {
            Refresh();
        }
    });
    storeReadyToken_ = Sdk::purchases().AddInitializedListener([this] { Refresh(); });
    TarnAnalyticsWrapper::ShopEntered();
}

void ShopScreensMediator::OnRemove() {
    // The base class is told of the removal even if this mediator was not registered, but the
    // pause, banner and listeners are then left alone.
    if (!std::exchange(registered_, false)) {
        BaseMVCScreenMediator::OnRemove();
        return;
    }
    // Cleared first, so a tap arriving during the rest of the teardown finds empty actions and
    // does nothing.
    UnhookActions();
    BaseMVCScreenMediator::OnRemove();
    iapSignals->OnProductPurchased.RemoveListener(this, &ShopScreensMediator::RefreshFor);
    iapSignals->OnPurchaseManagerInit.RemoveListener(this, &ShopScreensMediator::Refresh);
    globalSignals->UpdateVisuals.RemoveListener(this, &ShopScreensMediator::RefreshVisuals);
    // The exchange puts the token back to -1, its value for no listener.
    ZelOfflineDetection::RemoveOnConnectionRestored(std::exchange(restoredToken_, -1));
    Sdk::purchases().RemoveInitializedListener(std::exchange(storeReadyToken_, -1));
    if (!view->isLobby) {
        ShowBannerUnlessNoAds(*iapModel);
        gameplaySignals->OnLastEnemyFlagCaptured.RemoveListener(this,
                                                                &ShopScreensMediator::OnFlagCaptured);
        GamePause::Release(kPauseHold);
    }
}

void ShopScreensMediator::HookActions() {
    view->OnSpecialOfferClicked = [this](const std::string& id) { SpecialOfferClicked(id); };
    view->OnProductPurchased = [this](const std::string& id, PurchaseType type) {
        ProductPurchased(id, type);
    };
    view->OnBucksProductPurchased = [this](std::int64_t price, const ProductItem& item) {
        // Bucks purchases and timed claims are settled by the service on the spot, so success
        // refreshes the shop directly and a refusal leaves the panel as it was. Store purchases
        // refresh through OnProductPurchased on the purchase signals instead.
        if (shopService->TryPurchaseProductWithBucks(price, item, kPlacement)) {
            Refresh();
        }
    };
    view->OnTimedClaimPurchased = [this](const ProductItem& item) {
        if (shopService->TryClaimTimedProduct(item, kPlacement)) {
            Refresh();
        }
    };
}

void ShopScreensMediator::UnhookActions() {
    view->OnSpecialOfferClicked = nullptr;
    view->OnProductPurchased = nullptr;
    view->OnBucksProductPurchased = nullptr;
    view->OnTimedClaimPurchased = nullptr;
}

// Asks the service for the data each time and keeps no copy, so the panel shows what the service
// reports now.
void ShopScreensMediator::Refresh() { view->Init(shopService->GetShopData()); }

void ShopScreensMediator::RefreshFor(const std::string& /*productId*/) { Refresh(); }

void ShopScreensMediator::RefreshVisuals(UpdateVisualEventType type) {
    // Other visual updates are ignored, which spares the panel a rebuild for changes announced
    // under another type.
    if (type == UpdateVisualEventType::TimedClaim) {
        Refresh();
    }
}

// Called in a level alone, since OnRegister adds this listener outside the lobby.
void ShopScreensMediator::OnFlagCaptured() { view->OnClose(); }

void ShopScreensMediator::SpecialOfferClicked(const std::string& id) {
    // Reported as viewed before the purchase click goes out, the same order as in
    // ProductPurchased.
    TarnAnalyticsWrapper::ProductViewed(id, "ShopOffer");
    iapSignals->OnPurchaseClick.Dispatch(id, PurchaseType::Offer);
}

// One purchase at a time: a tap while the last one runs is dropped.
void ShopScreensMediator::ProductPurchased(const std::string& id, PurchaseType type) {
    if (IAPModel::tempIsLastPurchaseInProgress) {
        return;
    }
    // Just the Shop type is reported as a currency pack. A product of another type skips the
    // report and goes straight to the purchase signal.
    if (type == PurchaseType::Shop) {
        TarnAnalyticsWrapper::ProductViewed(id, "CurrencyPack");
    }
    iapSignals->OnPurchaseClick.Dispatch(id, type);
}

}  // namespace sv
