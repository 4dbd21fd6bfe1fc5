#pragma once

#include <cstdint>
#include <string>

#include "framework/view/MVCScreenView.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

class CurrencyVo;

// A second tag counter: grey and yellow tags, video coupons, and a blinking warning while the
// wallet is full.
class PlayerCurrencyScreensView : public MVCScreenView<> {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    Ref<Text> greyTagCount;
    Ref<Text> yellowTagCount;
    Ref<Text> videoCouponCount;
    Ref<Text> capacityWarning;

    void UpdateCountGrey(std::int32_t n) { Write(greyTagCount, n); }
    void UpdateCountYellow(std::int32_t n) { Write(yellowTagCount, n); }
    void UpdateVideoCouponCount(std::int32_t n) { Write(videoCouponCount, n); }
    // Blinks the warning from now on; an empty one stops the blinking and hides it.
    void SetCapacityWarning(const std::string& warning);
    const std::string& warning() const { return warning_; }
    bool isWarningShown() const;

    void Update() override;

private:
    static void Write(const Ref<Text>& text, std::int64_t n);
    void ShowWarning(bool shown);

    std::string warning_;
    float blinkClock_ = 0.0f;
};

class PlayerCurrencyScreensMediator : public Mediator {
public:
    // Grey and yellow tags together at this count fill the wallet.
    static constexpr std::int32_t kMaxTags = 150;
    static constexpr const char* kMaxCapacity = "MAX CAPACITY";
    static constexpr const char* kMaxGrey = "MAX GREY";
    static constexpr const char* kMaxYellow = "MAX YELLOW";

    Inject<PlayerCurrencyScreensView*> view{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    // What the wallet warns of: both tags at the cap, else one kind full, else nothing.
    static std::string CapacityWarning(const CurrencyVo& wallet);

private:
    void OnCurrencyChanged(const PlayerCurrencyChangeArgs& change);
    void OnVideoCouponsChanged(std::int32_t count) { view->UpdateVideoCouponCount(count); }
    void RefreshWarning();

    bool registered_ = false;
};

}  // namespace sv
