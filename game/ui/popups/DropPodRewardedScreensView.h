/*
 * Turns a click on the watch button into the RewardedDropPod signal. The view keeps the button
 * hooked from enabling to disabling, and the mediator supplies the callback on registration and
 * empties it on removal.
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

// Offers the drop pod's mech for a video (nothing opens it: the pod's zone asks directly).
class DropPodRewardedScreensView : public MVCScreenView<> {
public:
    Ref<ButtonBase> watchButton;
    std::function<void()> OnWatchRewardedClick;

    void OnEnable() override { token_ = HookAction(watchButton, OnWatchRewardedClick); }
    void OnDisable() override { UnhookAction(watchButton, token_); }

private:
    // Links the hook made in OnEnable to its removal in OnDisable; -1 before the first hook.
    int token_ = -1;
};

class DropPodRewardedScreensMediator : public Mediator {
public:
    Inject<DropPodRewardedScreensView*> view{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override {
        // Only the signals pointer is captured, so the closure stays independent of the mediator.
        view->OnWatchRewardedClick = [signals = gameplaySignals.get()] {
            signals->RewardedDropPod.Dispatch();
        };
    }
    void OnRemove() override { view->OnWatchRewardedClick = nullptr; }
};

}  // namespace sv
