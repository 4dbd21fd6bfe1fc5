/*
 * Drives the bar of home, settings, remove-ads and shop buttons, in a level and in the lobby. Taps
 * go from the view's hooks to the mediator, which opens a panel or dispatches a signal, and
 * purchase and panel signals come back to redraw the bar. The mediator remembers whether the
 * settings panel is open and whether an ad countdown is showing; during the countdown, taps on
 * settings, home and remove-ads are dropped.
 */
#include "game/ui/game/SettingsScreensView.h"

#include <utility>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/SetShown.h"

namespace sv {

// An open panel hides all four buttons. With it closed, the lobby can show settings and
// remove-ads, while home and shop need a level; home also needs homeButtonActive.
void SettingsScreensView::SetSettingsOpen(bool open, bool homeButtonActive, bool hideNoAdsButton) {
    SetShown(homeButton, homeButtonActive && !isLobby && !open);
    SetShown(settingsButton, !open);
    SetShown(removeAdsButton, !open && !hideNoAdsButton);
    SetShown(shopButton, !open && !isLobby);
}

void SettingsScreensView::OnEnable() {
    InjectableMVCScreenView::OnEnable();
    // The index ties a token to its button: 0 home, 1 settings, 2 remove-ads, 3 shop. OnDisable
    // must use the same order, or it would unhook a button with another one's token.
    tokens_[0] = HookAction(homeButton, OnHomeClick);
    tokens_[1] = HookAction(settingsButton, OnSettingsClick);
    tokens_[2] = HookAction(removeAdsButton, OnRemoveAdsClick);
    tokens_[3] = HookAction(shopButton, OnShopClick);
}

void SettingsScreensView::OnDisable() {
    UnhookAction(homeButton, tokens_[0]);
    UnhookAction(settingsButton, tokens_[1]);
    UnhookAction(removeAdsButton, tokens_[2]);
    UnhookAction(shopButton, tokens_[3]);
    InjectableMVCScreenView::OnDisable();
}

// The same name opens the panel and recognises its closing in OnPanelClosed, so both must come
// from here.
std::string SettingsScreensMediator::ScreenName() const {
    return std::string(view->isLobby ? LobbyScreens::SettingsPanel : GameScreens::SettingsPanel);
}

void SettingsScreensMediator::OnRegister() {
    registered_ = true;
    InitView();
    iapSignals->UpdatedPurchases.AddListener(this, &SettingsScreensMediator::InitView);
    iapSignals->OnProductPurchased.AddListener(this, &SettingsScreensMediator::InitViewFor);
    view->OnRemoveAdsClick = [this] { BuyNoAdsAction(); };
    view->OnShopClick = [this] { OnShopClick(); };
    view->OnSettingsClick = [this] { OnOpenSettings(); };
    view->OnHomeClick = [this] { OnHomeClick(); };
    screenSignals->OnPanelClosed.AddListener(this, &SettingsScreensMediator::OnPanelClosed);
    screenSignals->OpenPanel.AddListener(this, &SettingsScreensMediator::OnOpenPanel);
    InitView();
}

void SettingsScreensMediator::OnRemove() {
    // Listeners are taken off once per registration; a repeated call, or one without OnRegister
    // before it, stops here.
    if (!std::exchange(registered_, false)) {
        return;
    }
    iapSignals->UpdatedPurchases.RemoveListener(this, &SettingsScreensMediator::InitView);
    iapSignals->OnProductPurchased.RemoveListener(this, &SettingsScreensMediator::InitViewFor);
    view->OnRemoveAdsClick = nullptr;
    view->OnShopClick = nullptr;
    view->OnSettingsClick = nullptr;
    view->OnHomeClick = nullptr;
    screenSignals->OnPanelClosed.RemoveListener(this, &SettingsScreensMediator::OnPanelClosed);
    screenSignals->OpenPanel.RemoveListener(this, &SettingsScreensMediator::OnOpenPanel);
}

// Reads the purchase state afresh and passes the remembered settingsOpen_, so a purchase finishing
// while the panel is open doesn't bring the buttons back over it.
void SettingsScreensMediator::InitView() {
    const bool hideNoAds =
        iapModel->HasNoAdsPurchased() || !noAdsDisplayConfigService->ShouldDisplayNoAds();
    view->SetSettingsOpen(settingsOpen_, abTestService->HaveHomeButton(), hideNoAds);
}

// Fits the signal that carries a product id. The id isn't needed, since InitView asks the model
// again.
void SettingsScreensMediator::InitViewFor(const std::string& /*productId*/) { InitView(); }

void SettingsScreensMediator::SetSettingsOpen(bool open) {
    // Opening has to raise the panel, whereas false arrives from OnPanelClosed, when the panel is
    // already closed and just the bar needs changing.
    if (open) {
        ScreenSignalsExt::Open(*screenSignals, ScreenName());
    }
    settingsOpen_ = open;
    view->SetSettingsOpen(open, abTestService->HaveHomeButton(), iapModel->HasNoAdsPurchased());
}

void SettingsScreensMediator::OnOpenSettings() {
    if (!adIncoming_) {
        SetSettingsOpen(true);
    }
}

void SettingsScreensMediator::OnHomeClick() {
    if (!adIncoming_) {
        uiSignals->OnExitToLobby.Dispatch();
    }
}

void SettingsScreensMediator::BuyNoAdsAction() {
    // A tap during a running purchase is dropped, so this button doesn't ask for a second one on
    // top of it.
    if (adIncoming_ || iapModel->IsLastPurchaseInProgress()) {
        return;
    }
    iapSignals->PurchaseNoAds.Dispatch("main");
}

void SettingsScreensMediator::OnShopClick() {
    if (!iapModel->IsLastPurchaseInProgress()) {
        gameplaySignals->OnShopClick.Dispatch();
    }
}

// Whoever closed the panel, the bar comes back.
void SettingsScreensMediator::OnPanelClosed(const std::string& key, int /*layer*/) {
    // Other panels close through the same signal, so the key decides: the settings panel restores
    // the bar, and the ad countdown lifts the block on taps.
    if (key == ScreenName()) {
        SetSettingsOpen(false);
    }
    if (key == GameScreens::IncomingAd) {
        adIncoming_ = false;
    }
}

void SettingsScreensMediator::OnOpenPanel(const OpenNormalPanelArgs& args) {
    if (args.PanelKey == GameScreens::IncomingAd) {
        adIncoming_ = true;
    }
}

}  // namespace sv
