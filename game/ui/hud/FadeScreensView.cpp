/*
 * Fades a full-screen image when the camera signals ask for it. The mediator forwards each signal
 * with its duration to the view, where both directions share one routine and differ only in their
 * start and end alpha.
 */
#include "game/ui/hud/FadeScreensView.h"

#include <utility>

#include "platform/engine/ui/UITweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void FadeScreensView::FadeIn(float seconds) { FadeFrom(0.0f, 1.0f, seconds); }

void FadeScreensView::FadeOut(float seconds) { FadeFrom(1.0f, 0.0f, seconds); }

void FadeScreensView::FadeFrom(float from, float to, float seconds) {
    if (!fadeImage) {
        return;
    }
    Image* image = fadeImage.get();
    // The old fade must stop before the alpha is set, or it would go on writing its own values
    // over the new ones.
    Tweens::Kill(image);
    // A zero or negative duration jumps straight to the final alpha without a tween.
    if (seconds <= 0.0f) {
        image->SetAlpha(to);
        return;
    }
    image->SetAlpha(from);
    UITweens::Fade(image, to, seconds);
}

// Stops a running fade where it stands; the alpha is not moved on to its end value.
void FadeScreensView::OnDisable() {
    if (fadeImage) {
        Tweens::Kill(fadeImage.get());
    }
}

void FadeScreensMediator::OnRegister() {
    registered_ = true;
    cameraSignals->FadeIn.AddListener(this, &FadeScreensMediator::FadeIn);
    cameraSignals->FadeOut.AddListener(this, &FadeScreensMediator::FadeOut);
}

void FadeScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    cameraSignals->FadeIn.RemoveListener(this, &FadeScreensMediator::FadeIn);
    cameraSignals->FadeOut.RemoveListener(this, &FadeScreensMediator::FadeOut);
}

}  // namespace sv
