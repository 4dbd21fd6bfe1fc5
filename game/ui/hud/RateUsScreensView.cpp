/*
 * Runs the rating prompt: star taps set a pending amount, and the buttons pass the outcome to the
 * mediator through two callbacks. The mediator dispatches a rating, saves whether to ask again and
 * clears the screen. Both share one named pause hold, which the view takes by timer and either of
 * them releases.
 */
#include "game/ui/hud/RateUsScreensView.h"

#include <utility>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/GamePause.h"
#include "game/ui/ButtonHooks.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace sv {
void RateUsScreensView::SetStars(std::int32_t count) {
    rateAmount_ = count;
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (const Ref<Image>& image = starButtons[i].image) {
            // With a count of 4, indexes 0 to 3 are filled and index 4 is emptied.
            image->SetFillAmount(static_cast<std::int32_t>(i) < count ? 1.0f : 0.0f);
        }
    }
}

bool RateUsScreensView::isFrozen() const { return GamePause::IsHeldBy(kPauseHold); }

void RateUsScreensView::OnEnable() {
    // One slot per button: a missing button keeps its -1, and the indexes still match in
    // OnDisable.
    starTokens_.assign(starButtons.size(), -1);
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (const Ref<ButtonBase>& button = starButtons[i].button) {
            const auto stars = static_cast<std::int32_t>(i + 1);
            starTokens_[i] = button->onClick.AddListener([this, stars] { SetStars(stars); });
        }
    }
    if (rateButton) {
        rateToken_ = rateButton->onClick.AddListener([this] {
            if (OnRate) {
                OnRate(rateAmount_);
            }
        });
    }
    closeToken_ = HookAction(closeButton, OnClose);
    if (closeBGButton) {
        backgroundToken_ = closeBGButton->onClick.AddListener([this] { OnBackgroundClick(); });
    }
    spawnRealTime_ = Time::realtimeSinceStartup();
    freeze_ = Tweens::DelayedCall(kFreezeAfterSeconds, [] { GamePause::Hold(kPauseHold); });
}

void RateUsScreensView::OnDisable() {
    for (std::size_t i = 0; i < starButtons.size() && i < starTokens_.size(); ++i) {
        UnhookAction(starButtons[i].button, starTokens_[i]);
    }
    starTokens_.clear();
    UnhookAction(rateButton, rateToken_);
    UnhookAction(closeButton, closeToken_);
    UnhookAction(closeBGButton, backgroundToken_);
    Unfreeze();
}

void RateUsScreensView::OnBackgroundClick() {
    // A tap at exactly 3 seconds is still ignored; the close button has no such wait.
    if (Time::realtimeSinceStartup() - spawnRealTime_ <= kBackgroundDeadSeconds) {
        return;
    }
    Unfreeze();
    if (OnClose) {
        OnClose();
    }
}

void RateUsScreensView::Unfreeze() {
    // The timer is killed before the release, otherwise closing within the first two seconds could
    // be followed by a late freeze.
    freeze_.Kill();
    GamePause::Release(kPauseHold);
}

void RateUsScreensMediator::OnRegister() {
    registered_ = true;
    // Pressing rate without touching a star therefore reports 4.
    view->SetStars(4);
    view->OnRate = [this](std::int32_t stars) { Rate(stars); };
    view->OnClose = [this] { Close(true); };
}

void RateUsScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    // Both callbacks capture this mediator, so the view must not keep them after removal.
    view->OnRate = nullptr;
    view->OnClose = nullptr;
}

void RateUsScreensMediator::Rate(std::int32_t stars) {
    uiSignals->RateUs.Dispatch(stars);
    Close(false);
}

// Closing without a rating keeps the prompt for a later chosen level; a rating ends it.
void RateUsScreensMediator::Close(bool offerAgain) {
    // True means the prompt may be offered again; ShowRateUsScreenCommand loads this key with true
    // as its default and stops on false.
    saveStore->Save(kRateUsShown, offerAgain);
    GamePause::Release(RateUsScreensView::kPauseHold);
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::RateUs);
}

}  // namespace sv
