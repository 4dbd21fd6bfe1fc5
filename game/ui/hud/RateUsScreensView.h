#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/signals/UISignals.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/store/ISaveStore.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// Asks for a store rating: five stars (four lit), rate and two ways to close. Two seconds of
// game time after it opens the game freezes behind it until it goes.
class RateUsScreensView : public MVCScreenView<> {
public:
    static constexpr int kStarCount = 5;
    static constexpr float kFreezeAfterSeconds = 2.0f;
    // Counted in real time: game time stands still once the prompt has frozen the game.
    static constexpr float kBackgroundDeadSeconds = 3.0f;
    static constexpr const char* kPauseHold = "Game/RateUs";

    struct StarButton {
        Ref<ButtonBase> button;
        Ref<Image> image;  // filled: lit or empty
    };

    std::vector<StarButton> starButtons;
    Ref<ButtonBase> rateButton;
    Ref<ButtonBase> closeButton;
    Ref<ButtonBase> closeBGButton;
    std::function<void(std::int32_t)> OnRate;
    std::function<void()> OnClose;

    void SetStars(std::int32_t count);
    std::int32_t rateAmount() const { return rateAmount_; }
    bool isFrozen() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackgroundClick();
    void Unfreeze();

    std::int32_t rateAmount_ = 0;
    float spawnRealTime_ = 0.0f;
    Tween freeze_;
    std::vector<int> starTokens_;
    int rateToken_ = -1;
    int closeToken_ = -1;
    int backgroundToken_ = -1;
};

class RateUsScreensMediator : public Mediator {
public:
    static constexpr const char* kRateUsShown = "rateUsShown";

    Inject<RateUsScreensView*> view{this};
    Inject<UISignals> uiSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<ISaveStore> saveStore{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void Rate(std::int32_t stars);
    void Close(bool offerAgain);

    bool registered_ = false;
};

}  // namespace sv
