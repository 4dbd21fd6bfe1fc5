/*
 * Offers two choices after a failed boss level and turns each into a gameplay signal. While
 * enabled, the view hooks its buttons to OnRevive and OnGiveUp. The mediator fills these with
 * closures that dispatch OnRewardedHealthClick and OnRewardedHealthSkip, and empties them on
 * removal.
 */
#pragma once

#include <functional>
#include <utility>

#include "framework/view/MVCScreenView.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/ui/ButtonHooks.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The boss level's revive offer: revive for a video, or give up.
class BossLevelFailedRewardedScreensView : public MVCScreenView<> {
public:
    Ref<ButtonBase> reviveButton;
    Ref<ButtonBase> giveUpButton;
    std::function<void()> OnRevive;
    std::function<void()> OnGiveUp;

    void OnEnable() override {
        reviveToken_ = HookAction(reviveButton, OnRevive);
        giveUpToken_ = HookAction(giveUpButton, OnGiveUp);
    }
    void OnDisable() override {
        UnhookAction(reviveButton, reviveToken_);
        UnhookAction(giveUpButton, giveUpToken_);
    }

private:
    // The tokens come from HookAction and are kept so that OnDisable takes off the same two hooks;
    // -1 stands until the first one is made.
    int reviveToken_ = -1;
    int giveUpToken_ = -1;
};

class BossLevelFailedRewardedScreensMediator : public Mediator {
public:
    Inject<BossLevelFailedRewardedScreensView*> view{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override {
        // The closures hold the signals object and not the mediator, so a click does not depend on
        // the mediator.
        view->OnRevive = [signals = gameplaySignals.get()] { signals->OnRewardedHealthClick.Dispatch(); };
        view->OnGiveUp = [signals = gameplaySignals.get()] { signals->OnRewardedHealthSkip.Dispatch(); };
    }
    void OnRemove() override {
        view->OnRevive = nullptr;
        view->OnGiveUp = nullptr;
    }
};

}  // namespace sv
