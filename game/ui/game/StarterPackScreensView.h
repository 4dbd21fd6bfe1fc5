#pragma once

#include <functional>
#include <string>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/signals/IAPSignals.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/TextFallback.h"
#include "game/ui/popups/OffersPack.h"
#include "game/ui/universal/PurchaseClickGuard.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// The starter-pack offer: its price, a struck-out "was" price and get it / no thanks. Without
// a connection it shows a notice in place of the price and the button's text.
class StarterPackScreensView : public MVCScreenView<> {
public:
    static constexpr float kFadeInSeconds = 0.25f;
    // True while the screen exists: the quick-break interstitial holds its offer back.
    static inline bool& temp_IsScreenVisible = ScreenVisibility::starterPackVisible;

    Ref<Text> price;
    Ref<Text> fakeDiscountPrice;
    Ref<GameObject> noInternetText;
    Ref<GameObject> priceHolder;
    Ref<GameObject> discountPriceContainer;
    Ref<GameObject> getItText;
    Ref<ButtonBase> buttonBase;
    Ref<ButtonBase> noThanksButton;
    Ref<TextFallback> priceFallback;
    Ref<TextFallback> discountFallback;

    std::function<void()> OnGetClick;
    std::function<void()> OnNoThanksClick;

    void Init(const std::string& priceText, const std::string& fakePriceText);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Taps closer than a second apart in real time count once.
    bool AcceptClick();
    void ShowConnectivity();

    PurchaseClickGuard clickGuard_;
    int getItToken_ = -1;
    int noThanksToken_ = -1;
    int restoredToken_ = -1;
    Tween fadeIn_;
};

class StarterPackScreensMediator : public PackOfferMediator<StarterPackScreensView> {
public:
    static constexpr const char* kRegisteredLog = "ON STARTER PACK REGISTERED";

    StarterPackScreensMediator();

    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace sv
