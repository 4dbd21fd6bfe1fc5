#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/screen/ScreenSignals.h"
#include "game/data/enums/PurchaseType.h"
#include "game/data/enums/UpdateVisualEventType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/models/IIAPModel.h"
#include "game/meta/shop/ShopService.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "game/ui/shop/ShopWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/store/IClock.h"

namespace sv {

// The shop, in a level ("Game/ShopSection") and in the lobby ("Lobby/ShopSection"): it hands
// the shop's data to its panel and the panel's taps to its mediator.
class ShopScreensView : public BaseMVCScreenView<> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<IClock> clock{this};

    bool isLobby = false;
    Ref<ShopWindow> shopWindow;

    std::function<void(const std::string&)> OnSpecialOfferClicked;
    std::function<void(const std::string&, PurchaseType)> OnProductPurchased;
    std::function<void(std::int64_t, const ProductItem&)> OnBucksProductPurchased;
    std::function<void(const ProductItem&)> OnTimedClaimPurchased;

    ShopScreensView() { SetIsInjectable(true); }

    void Init(const ShopWindow::Data& data);
    void OnClose();
};

// In a level the shop stops the game and takes the banner away while it is open.
class ShopScreensMediator : public BaseMVCScreenMediator<ShopScreensView> {
public:
    static constexpr const char* kPauseHold = "Game/ShopSection";
    static constexpr const char* kPlacement = "Shop";

    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<ShopService> shopService{this};

    void OnRegister() override;
    void OnRemove() override;

protected:
    // Empty: every announcement shows the screen.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    void Refresh();
    void RefreshFor(const std::string& productId);
    void RefreshVisuals(UpdateVisualEventType type);
    void OnFlagCaptured();
    void SpecialOfferClicked(const std::string& id);
    void ProductPurchased(const std::string& id, PurchaseType type);
    void HookActions();
    void UnhookActions();

    HideIfPresentSet hideIfPresent_;
    int restoredToken_ = -1;
    int storeReadyToken_ = -1;
    bool registered_ = false;
};

}  // namespace sv
