#pragma once

#include <functional>
#include <string>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/IAPSignals.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "game/ui/popups/OffersPack.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The no-ads pack offer: its price, a struck-out "was" price and get it / no thanks. Every tap
// counts.
class NoAdsPackScreensView : public InjectableMVCScreenView<> {
public:
    Ref<Text> priceText;
    Ref<Text> facePriceText;
    Ref<ButtonBase> getItButton;
    Ref<ButtonBase> noThanksButton;

    std::function<void()> OnGetClick;
    std::function<void()> OnNoThanksClick;

    void Init(const std::string& price, const std::string& facePrice);

    void OnEnable() override;
    void OnDisable() override;

private:
    int getItToken_ = -1;
    int noThanksToken_ = -1;
};

// The game stands still from the pack's arrival to its departure, whatever closes it.
class NoAdsPackScreensMediator : public PackOfferMediator<NoAdsPackScreensView> {
public:
    static constexpr const char* kPauseHold = "Game/NoAdsPack";

    NoAdsPackScreensMediator();

    void OnRegister() override;
    void OnRemove() override;

private:
    void BeforeClose() override;
};

}  // namespace sv
