#pragma once

#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The short break before an interstitial: the screen fades in, its picture springs up and a bar
// fills over `duration` seconds. It runs in real time, so a paused game still shows it.
class AdBreakScreensView : public MVCScreenView<> {
public:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kSpringSeconds = 0.35f;

    Ref<CanvasGroup> canvasGroup;
    // Its scale in the template is where it comes to rest.
    Ref<Image> imageRoot;
    Ref<Image> fillImage;
    float duration = 2.0f;

    void Start() override;
};

// The ad break shares its layer with the fade, so opening it closed the fade: when it goes
// during a level (the HUD's joystick is up) the fade comes back for the next camera cut.
class AdBreakScreensMediator : public Mediator {
public:
    Inject<AdBreakScreensView*> view{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IScreenModel> screenModel{this};

    void OnRegister() override { registered_ = true; }
    void OnRemove() override;

private:
    bool registered_ = false;
};

}  // namespace sv
