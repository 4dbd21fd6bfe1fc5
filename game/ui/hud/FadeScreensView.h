#pragma once

#include "framework/view/MVCScreenView.h"
#include "game/data/signals/CameraSignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// A full-screen image that hides a camera cut: fade in to opaque, cut, fade back out.
class FadeScreensView : public MVCScreenView<> {
public:
    Ref<Image> fadeImage;

    // From clear to opaque over `seconds`; a running fade stops first.
    void FadeIn(float seconds);
    // From opaque to clear over `seconds`; a running fade stops first.
    void FadeOut(float seconds);

    void OnDisable() override;

private:
    void FadeFrom(float from, float to, float seconds);
};

class FadeScreensMediator : public Mediator {
public:
    Inject<FadeScreensView*> view{this};
    Inject<CameraSignals> cameraSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void FadeIn(float seconds) { view->FadeIn(seconds); }
    void FadeOut(float seconds) { view->FadeOut(seconds); }

    bool registered_ = false;
};

}  // namespace sv
