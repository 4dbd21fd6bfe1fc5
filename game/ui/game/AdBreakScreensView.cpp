/*
 * Start launches up to three separate tweens, each skipped when its reference is missing: the fade
 * at once, then the picture and the bar after the 0.15 s fade. With a duration of 2 s the bar is
 * full at about 2.15 s. The mediator acts only on departure, when it may reopen the fade screen.
 */
#include "game/ui/game/AdBreakScreensView.h"

#include <string>
#include <utility>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void AdBreakScreensView::Start() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        UITweens::Fade(canvasGroup.get(), 1.0f, kFadeSeconds).SetEase(Ease::Linear).SetUpdate(true);
    }
    if (imageRoot) {
        Transform* image = imageRoot->transform();
        // Read before the scale is zeroed, since it is the target of the spring.
        const Vector3 rest = image->localScale();
        image->SetLocalScale(Vector3());
        TransformTweens::Scale(image, rest, kSpringSeconds)
            .SetDelay(kFadeSeconds)
            .SetEase(Ease::OutElastic)
            .SetUpdate(true);
    }
    if (fillImage) {
        UITweens::FillAmount(fillImage.get(), 1.0f, duration)
            .SetDelay(kFadeSeconds)
            .SetEase(Ease::Linear)
            .SetUpdate(true);
    }
}

void AdBreakScreensMediator::OnRemove() {
    // A removal without a registration, or a second one, stops here and opens nothing.
    if (!std::exchange(registered_, false)) {
        return;
    }
    const std::string joystick(GameScreens::Joystick);
    const std::string fade(GameScreens::Fade);
    if (screenModel->HasScreenOpened(joystick) && !screenModel->HasScreenOpened(fade)) {
        ScreenSignalsExt::Open(*screenSignals, fade);
    }
}

}  // namespace sv
