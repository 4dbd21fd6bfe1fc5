/*
 * Declares the button bar that leads to the settings panel, and its mediator. The view owns the
 * buttons and knows nothing of purchases or screens: it is told what to show through
 * SetSettingsOpen and reports taps through its four slots. The mediator fills those slots when it
 * registers, empties them when it is removed, and keeps the state that decides whether a tap
 * counts.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/screen/OpenNormalPanelArgs.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/services/AbTestService.h"
#include "game/meta/shop/NoAdsDisplayConfigService.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The settings button bar: home, settings, remove ads and, in a level, the shop.
class SettingsScreensView : public InjectableMVCScreenView<> {
public:
    // Decides more than looks: it hides home and shop, and it also picks which panel key the
    // mediator opens and listens for.
    bool isLobby = false;
    Ref<ButtonBase> homeButton;
    Ref<ButtonBase> settingsButton;
    Ref<ButtonBase> removeAdsButton;
    Ref<ButtonBase> shopButton;

    std::function<void()> OnHomeClick;
    std::function<void()> OnSettingsClick;
    std::function<void()> OnRemoveAdsClick;
    std::function<void()> OnShopClick;

    // While the panel is open only the bar's frame stays; home and shop belong to a level.
    void SetSettingsOpen(bool open, bool homeButtonActive, bool hideNoAdsButton);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Listener tokens in the order home, settings, remove ads, shop; OnEnable and OnDisable both
    // rely on that order.
    std::array<int, 4> tokens_{-1, -1, -1, -1};
};

class SettingsScreensMediator : public Mediator {
public:
    Inject<SettingsScreensView*> view{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<AbTestService> abTestService{this};
    Inject<NoAdsDisplayConfigService> noAdsDisplayConfigService{this};

    void OnRegister() override;
    void OnRemove() override;

    bool settingsOpen() const { return settingsOpen_; }
    bool adIncoming() const { return adIncoming_; }
    // The panel this bar opens.
    std::string ScreenName() const;

private:
    void InitView();
    void InitViewFor(const std::string& productId);
    void SetSettingsOpen(bool open);
    void OnOpenSettings();
    void OnHomeClick();
    void BuyNoAdsAction();
    void OnShopClick();
    void OnPanelClosed(const std::string& key, int layer);
    void OnOpenPanel(const OpenNormalPanelArgs& args);

    // True from the opening of the incoming-ad panel until its closing, as told by the screen
    // signals.
    bool adIncoming_ = false;
    // Kept so that a redraw caused by a purchase does not bring the buttons back over an open
    // panel.
    bool settingsOpen_ = false;
    // Guards OnRemove, so listeners are taken off once per registration.
    bool registered_ = false;
};

}  // namespace sv
