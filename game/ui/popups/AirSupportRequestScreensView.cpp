/*
 * Runs the in-level air support offer: it pops in, rings at a fixed interval and goes away by
 * itself once its timer bar has emptied. The mediator gives the view the owned air supports and
 * video tickets from the model, then listens for their changes, and the view picks the button's
 * face from these two numbers. A click travels the other way, from OnRewardedClick to the
 * RewardedAirsupport signal. The screen is cleared by its key, either when the bar runs out or
 * when an air support has spawned.
 */
#include "game/ui/popups/AirSupportRequestScreensView.h"

#include <string>
#include <utility>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/SetShown.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/sdk/Haptics.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void AirSupportRequestScreensView::Start() {
    if (transform()->childCount() > 0) {
        Transform* visual = transform()->GetChild(0);
        // The zero scale has to be set before the tween starts, or the visual would show at full
        // size and have nothing to grow from.
        visual->SetLocalScale(Vector3());
        TransformTweens::Scale(visual, kPopScale, 0.1f);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        UITweens::Fade(canvasGroup.get(), 1.0f, 0.15f);
    }
}

void AirSupportRequestScreensView::OnEnable() {
    clickToken_ = HookAction(button, OnRewardedClick);
    if (ringSource) {
        ringSource->Stop();
    }
    Ring();
}

void AirSupportRequestScreensView::OnDisable() {
    UnhookAction(button, clickToken_);
    // Both tweens call back into this view, so they must not outlive its enabled time; otherwise a
    // hidden offer would go on ringing or clear the screen key later.
    timer_.Kill();
    ring_.Kill();
}

// The timer starts on the first shown frame and closes the offer when it has emptied.
void AirSupportRequestScreensView::Update() {
    // The exchange sets the flag even when there is no timerImage, so the check passes at most
    // once; without an image no timer runs and the offer has no timeout of its own.
    if (std::exchange(timerStarted_, true) || !timerImage) {
        return;
    }
    timerImage->SetFillAmount(1.0f);
    timer_ = UITweens::FillAmount(timerImage.get(), 0.0f, visibleFor).OnComplete([this] {
        ScreenSignalsExt::Clear(*screenSignals, GameScreens::AirSupportRequest);
    });
}

// Each ring books the next one and stores it in ring_, so killing that single handle ends the
// whole chain.
void AirSupportRequestScreensView::Ring() {
    ++rings_;
    if (ringSource) {
        ringSource->Play();
    }
    Haptics::PlayPreset(Haptics::PresetType::SoftImpact);
    ring_ = Tweens::DelayedCall(kRingSeconds, [this] { Ring(); });
}

void AirSupportRequestScreensView::SetVideoTickets(std::int32_t tickets) {
    videoTickets_ = tickets;
    SetButtons();
}

void AirSupportRequestScreensView::SetAirSupport(std::int32_t owned) {
    if (amount) {
        amount->SetText(std::to_string(owned));
    }
    airSupport_ = owned;
    SetButtons();
}

void AirSupportRequestScreensView::SetButtons() {
    // Exactly one of the three faces shows, and owned supports win over tickets: 2 owned with 5
    // tickets shows the count, 0 with 5 the ticket icon, 0 with 0 the rewarded icon.
    SetShown(count, airSupport_ > 0);
    SetShown(videoTicketIcon, airSupport_ <= 0 && videoTickets_ > 0);
    SetShown(rewardedIcon, airSupport_ <= 0 && videoTickets_ <= 0);
}

void AirSupportRequestScreensMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    registered_ = true;
    view->SetVideoTickets(iapModel->GetVideoCouponCount());
    view->SetAirSupport(iapModel->GetAirSupports());
    // Captures the signals pointer and not the mediator, so the click handler touches no mediator
    // state.
    view->OnRewardedClick = [signals = gameplaySignals.get()] { signals->RewardedAirsupport.Dispatch(); };
    gameplaySignals->OnAirSupportSpawned.AddListener(this, &AirSupportRequestScreensMediator::Close);
    modelSignals->OnVideoCouponConsumableChanged.AddListener(
        this, &AirSupportRequestScreensMediator::OnVideoTickets);
    modelSignals->OnAirSupportConsumableChanged.AddListener(
        this, &AirSupportRequestScreensMediator::OnAirSupports);
    uiSignals->OnAirSupportScreenVisible.Dispatch();
}

void AirSupportRequestScreensMediator::OnRemove() {
    BaseMVCScreenMediator::OnRemove();
    // Lets the teardown below run once per registration, so the hidden signal is sent only after a
    // matching visible one.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OnRewardedClick = nullptr;
    gameplaySignals->OnAirSupportSpawned.RemoveListener(this, &AirSupportRequestScreensMediator::Close);
    modelSignals->OnVideoCouponConsumableChanged.RemoveListener(
        this, &AirSupportRequestScreensMediator::OnVideoTickets);
    modelSignals->OnAirSupportConsumableChanged.RemoveListener(
        this, &AirSupportRequestScreensMediator::OnAirSupports);
    uiSignals->OnAirSupportScreenHidden.Dispatch();
}

void AirSupportRequestScreensMediator::Close() {
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::AirSupportRequest);
}

}  // namespace sv
