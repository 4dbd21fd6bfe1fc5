/*
 * Builds the table that pairs each screen or window view with its mediator, then applies it to the
 * UI context's mediation binder. A row holds the view's type key and a plain function that makes
 * the binding, so one loop can handle unrelated view types, and the table can be read without a
 * context. mapBindings lets the base class bind first, shares UISignals and GameplaySignals across
 * contexts, runs the rows, and last ties the pause signal to its command. A new screen needs its
 * header and one Row line here.
 */
#include "game/core/contexts/UIContext.h"

#include <typeindex>

#include "game/core/contexts/PauseGameCommand.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/managers/DefaultMediator.h"
#include "game/ui/game/AdBreakScreensView.h"
#include "game/ui/popups/AirSupportRequestScreensView.h"
#include "game/ui/popups/BossLevelFailedRewardedScreensView.h"
#include "game/ui/game/BossRewardedScreensView.h"
#include "game/ui/hud/BuildingUpgradeWindow.h"
#include "game/ui/hud/CaptureEnemyFlagHintScreensView.h"
#include "game/ui/hud/ChargeButtonScreensView.h"
#include "game/ui/popups/DropPodRewardedScreensView.h"
#include "game/ui/hud/FadeScreensView.h"
#include "game/ui/popups/HealthRewardedScreensView.h"
#include "game/ui/game/IncomingAdWindow.h"
#include "game/ui/game/InterOpenSplashScreensView.h"
#include "game/ui/game/InternetRequireScreensView.h"
#include "game/ui/hud/JoystickScreensView.h"
#include "game/ui/popups/LevelCompletedScreensView.h"
#include "game/ui/hud/LocationIndicatorScreensView.h"
#include "game/ui/hud/MinigunAmmoScreensView.h"
#include "game/ui/game/NoAdsPackScreensView.h"
#include "game/ui/game/OfferButtonsHolderView.h"
#include "game/ui/game/OffersContainerView.h"
#include "game/ui/hud/PlaneBombScreensView.h"
#include "game/ui/hud/PlayerHealthBarScreensView.h"
#include "game/ui/hud/RankUpgradeProgressScreensView.h"
#include "game/ui/hud/RankUpgradedScreensView.h"
#include "game/ui/hud/RateUsScreensView.h"
#include "game/ui/game/RestoreSuccessfulPopupScreensView.h"
#include "game/ui/game/SettingsPanelScreensView.h"
#include "game/ui/game/SettingsScreensView.h"
#include "game/ui/game/ShopScreensView.h"
#include "game/ui/hud/ItemBarScreensView.h"
#include "game/ui/game/StarterPackScreensView.h"
#include "game/ui/hud/WarProgressScreensView.h"
#include "game/ui/lobby/ArmyInfoWindow.h"
#include "game/ui/lobby/ArmyWindow.h"
#include "game/ui/lobby/ArmyWindowMediator.h"
#include "game/ui/lobby/CampaignWindow.h"
#include "game/ui/lobby/CharacterUnluckScreensWindow.h"
#include "game/ui/lobby/EquipmentWindow.h"
#include "game/ui/lobby/FooterWindow.h"
#include "game/ui/lobby/InventoryViewWindow.h"
#include "game/ui/lobby/TimedChestLayout.h"
#include "game/ui/lobby/TimedChestNotificationWindow.h"
#include "game/ui/lobby/TimedChestViewWindow.h"
#include "game/ui/universal/MiniShopWindow.h"
#include "game/ui/universal/NoNetworkPopupView.h"
#include "game/ui/universal/ProcessingOverlayView.h"
#include "game/ui/universal/PurchaseSuccessWindow.h"
#include "game/ui/universal/TimedChestOpenWindow.h"
#include "platform/ioc/BindingExtension.h"

namespace sv {
namespace {

// Makes the table row for one pair of types. The lambda captures nothing, so it converts to the
// plain function pointer that ScreenMediationRow::bind stores. For example, Row<FadeScreensView,
// FadeScreensMediator>() yields the key of FadeScreensView and a function that binds that view to
// FadeScreensMediator.
template <class TView, class TMediator>
ScreenMediationRow Row() {
    // The word template before To is required: the type of Bind<TView>() depends on TView, so the
    // compiler cannot otherwise tell that the angle bracket opens a template argument list.
    return {TypeKey(typeid(TView)),
            [](IMVCMediationBinder& binder) { binder.Bind<TView>().template To<TMediator>(); }};
}

}  // namespace

std::span<const ScreenMediationRow> UIContext::ScreenMediations() {
    // The array is built once, on the first call, and lasts until the program ends, which keeps
    // the returned span valid for callers that hold on to it. Its length comes from the list
    // itself, so adding or removing a row needs no count to be changed. Several views, such as
    // FooterWindow and CampaignWindow, share DefaultMediator instead of having a mediator type of
    // their own.
    static const ScreenMediationRow rows[] = {
        Row<JoystickScreensView, JoystickScreensMediator>(),
        Row<ChargeButtonScreensView, ChargeButtonScreensMediator>(),
        Row<PlayerHealthBarScreensView, PlayerHealthBarScreensMediator>(),
        Row<RankUpgradeProgressScreensView, RankUpgradeProgressScreensMediator>(),
        Row<RankUpgradedScreensView, RankUpgradedScreensMediator>(),
        Row<WarProgressScreensView, WarProgressScreensMediator>(),
        Row<FadeScreensView, FadeScreensMediator>(),
        Row<SpecialItemProgressScreensView, SpecialItemProgressScreensMediator>(),
        Row<LocationIndicatorScreensView, LocationIndicatorScreensMediator>(),
        Row<PlaneBombScreensView, PlaneBombScreensMediator>(),
        Row<CaptureEnemyFlagHintScreensView, CaptureEnemyFlagHintScreensMediator>(),
        Row<RateUsScreensView, RateUsScreensMediator>(),
        Row<SettingsScreensView, SettingsScreensMediator>(),
        Row<SettingsPanelScreensView, SettingsPanelScreensMediator>(),
        Row<AirSupportRequestScreensView, AirSupportRequestScreensMediator>(),
        Row<DropPodRewardedScreensView, DropPodRewardedScreensMediator>(),
        Row<MinigunAmmoScreensView, MinigunAmmoScreensMediator>(),
        Row<HealthRewardedScreensView, HealthRewardedScreensMediator>(),
        Row<ShopScreensView, ShopScreensMediator>(),
        Row<StarterPackScreensView, StarterPackScreensMediator>(),
        Row<NoAdsPackScreensView, NoAdsPackScreensMediator>(),
        Row<LevelCompletedScreensView, LevelCompletedScreensMediator>(),
        Row<RestoreSuccessfulPopupScreensView, RestoreSuccessfulPopupScreensMediator>(),
        Row<AdBreakScreensView, AdBreakScreensMediator>(),
        Row<InternetRequireScreensView, InternetRequireScreensMediator>(),
        Row<InterOpenSplashScreensView, InterOpenSplashScreensMediator>(),
        Row<BossRewardedScreensView, BossRewardedScreensMediator>(),
        Row<BossLevelFailedRewardedScreensView, BossLevelFailedRewardedScreensMediator>(),
        Row<CampaignWindow, DefaultMediator>(),
        Row<FooterWindow, DefaultMediator>(),
        Row<TimedChestOpenWindow, TimedChestOpenHandler>(),
        Row<TimedChestViewWindow, TimedChestViewHandler>(),
        Row<TimedChestNotificationWindow, DefaultMediator>(),
        Row<TimedChestLayout, TimedChestLayoutHandler>(),
        Row<ProcessingOverlayView, DefaultMediator>(),
        Row<PurchaseSuccessWindow, PurchaseSuccessHandler>(),
        Row<ArmyWindow, ArmyWindowMediator>(),
        Row<ArmyInfoWindow, DefaultMediator>(),
        Row<BuildingUpgradeWindow, BuildingUpgradeMediator>(),
        Row<NoNetworkPopupView, NoNetworkPopupMediator>(),
        Row<EquipmentWindow, EquipmentHandler>(),
        Row<InventoryViewWindow, InventoryViewHandler>(),
        Row<IncomingAdWindow, IncomingAdHandler>(),
        Row<MiniShopWindow, MiniShopHandler>(),
        Row<CharacterUnluckScreensWindow, DefaultMediator>(),
        Row<OffersContainerView, OffersContainerMediator>(),
        Row<OfferButtonsHolderView, OfferButtonsHolderMediator>(),
    };
    return rows;
}

void UIContext::mapBindings() {
    BaseUIContext::mapBindings();
    InjectionBinder& binder = *injectionBinder();
    // Kept in a member because the pause binding at the end of this method dereferences it.
    uiSignals = BindingExtension::BindCrossContextSingletonInstance<UISignals>(binder);
    // No member of this class holds GameplaySignals, so the binding is made without keeping the
    // instance.
    BindingExtension::BindCrossContextSingleton<GameplaySignals>(binder);
    for (const ScreenMediationRow& row : ScreenMediations()) {
        // The function already carries both types, so the loop needs only the binder, which
        // mediationBinder must point to by now.
        row.bind(*mediationBinder);
    }
    // The command gets the requested bool injected: true takes the hold named by kHold, and false
    // releases that same hold.
    commandBinder->Bind(uiSignals->PauseGame).To<PauseGameCommand>();
}

}  // namespace sv
