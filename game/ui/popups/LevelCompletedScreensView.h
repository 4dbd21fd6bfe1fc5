/*
 * Declares the won-level window and the mediator that acts on its buttons. The window reports taps
 * through OpenNow, OnNextLevelClick and LoseChestClick, while the mediator holds the services, the
 * chest reward and the flags for what has already been started. Opening a chest after a video is a
 * Task, so its result can arrive late, and alive_ and opening_ belong to that wait. hasHandedOver
 * tells from outside whether the step to the next level has been taken.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/LevelDataService.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/services/AbTestService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/ui/core/AdButton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// Ends a won level: the level's chest, how long it takes to open, and three ways on (keep it,
// open it now for a video, or give it up when every slot is full). It never closes itself.
class LevelCompletedScreensView : public MVCScreenView<> {
public:
    static constexpr const char* S = "s";
    static constexpr float kFadeInSeconds = 0.35f;
    // True from the window's creation to its destruction: no interstitial meanwhile.
    static inline bool& temp_IsLevelCompletedScreenVisible = ScreenVisibility::levelCompletedVisible;

    struct Data {
        // Defaults to true while Chest defaults to None, so an untouched Data describes a reward
        // without a chest; set the two together.
        bool HaveReward = true;
        TimedChestType Chest = TimedChestType::None;
        std::string ChestTitle;
        std::int32_t OpenTime = 0;  // whole hours
    };

    Ref<GameObject> haveReward;
    Ref<GameObject> dontHaveReward;
    std::vector<Ref<Image>> chestIcons;
    Ref<Text> chestText;
    Ref<Text> openInXText;
    Ref<AdButton> openNowBtn;
    Ref<ButtonBase> nextLevelBtn;
    Ref<ButtonBase> noRewardNextLevelBtn;
    float OpenInTimeout = 1.5f;
    Ref<GameObject> warningPopup;
    Ref<AdButton> w_openNowBtn;
    Ref<ButtonBase> w_loseChestBtn;

    std::function<void()> OpenNow;
    std::function<void()> OnNextLevelClick;
    std::function<void()> LoseChestClick;

    void Init(const Data& data);
    void SetUpAdButtons(std::int32_t couponCount);
    void ShowWarning();

    // Static because the text depends on the hours alone, so it can be had without a window.
    static std::string OpenInText(std::int32_t hours);

    void Awake() override;
    void OnDestroy() override;

private:
    // Takes a pointer to the member and not the callback's value, so the callback can be looked up
    // through the window at the time of the tap, even if it was assigned after the button was
    // hooked.
    void Hook(const Ref<ButtonBase>& button, std::function<void()> LevelCompletedScreensView::*action);

    // Keeps an integer beside each button, so that a hook can be matched to its button again when
    // it is taken off.
    std::vector<std::pair<Ref<ButtonBase>, int>> hooks_;
    // Dies with the window.
    Tween nextButtonDelay_;
    Tween fadeIn_;
};

class LevelCompletedScreensMediator : public Mediator {
public:
    Inject<LevelCompletedScreensView*> view{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<LevelDataService> levelDataService{this};
    Inject<AbTestService> abTestService{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<CurrencyService> currencyService{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<LoadingScreenSignals> loadingScreenSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    std::function<void(bool)> OnAdFinished;

    void OnRegister() override;
    void OnRemove() override;

    bool hasHandedOver() const { return _hasNextLevelInvoked; }

private:
    void OpenChestNow();
    void NextLevel();
    void NextLevelSkipChest();
    void AdFinished(bool watched);
    Task<> OpenWatchedChest();
    void HandOver();

    // This and haveReward_ start with the same values as Chest and HaveReward in the view's Data.
    TimedChestType chestReward_ = TimedChestType::None;
    bool haveReward_ = true;
    bool _hasNextLevelInvoked = false;
    bool openingChest_ = false;
    bool registered_ = false;
    // Cleared on removal: a late answer then touches nothing.
    std::shared_ptr<bool> alive_;
    // Held as a member so that the task object lasts beyond the call that starts it. Code that may
    // resume after removal needs its own copy of the alive_ pointer, since the flag then stays
    // readable when the mediator is gone.
    Task<> opening_;
};

}  // namespace sv
