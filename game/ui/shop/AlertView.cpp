/*
 * Shows a message on the view's game object and hides it again after a wait. Run turns the object
 * on, sets the text and starts HideAfter, fed with either the view's own token or the caller's.
 * The view's own source stays in alert_ until the next alert of its own, a cancel or the view's
 * end.
 */
#include "game/ui/shop/AlertView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// Hides the alert once its time is up, unless it was cancelled or its view went first.
Task<> HideAfter(Ref<AlertView> view, int milliseconds, CancellationToken token) {
    co_await Async::Delay(milliseconds, token, true);
    if (view && !token.IsCancellationRequested()) {
        view->SetActive(false);
    }
}

}  // namespace

void AlertView::ShowAlert(const std::string& text, float seconds) {
    // Without this, a one-second alert shown at 0 s would hide one shown at 0.8 s after just 0.2
    // s.
    CancelAlert();
    alert_ = std::make_unique<CancellationTokenSource>();
    Run(text, seconds, alert_->Token());
}

void AlertView::ShowAlert(const std::string& text, float seconds, CancellationToken token) {
    Run(text, seconds, std::move(token));
}

void AlertView::Run(const std::string& text, float seconds, CancellationToken token) {
    SetActive(true);
    if (alertText) {
        alertText->SetText(text);
    }
    Task<> hide = HideAfter(Ref<AlertView>(this), static_cast<int>(std::lround(seconds * 1000.0f)), std::move(token));
    hide.TieTo(Ref<AlertView>(this)).Forget();
}

// Stops the pending hide only; a message already on screen stays there.
void AlertView::CancelAlert() {
    if (alert_) {
        alert_->Cancel();
        alert_.reset();
    }
}

void AlertView::SetActive(bool active) {
    IsActive = active;
    gameObject()->SetActive(active);
}

void AlertView::SetColor(const Color& color) {
    if (alertText) {
        alertText->SetColor(color);
    }
}

void AlertView::OnDestroy() {
    CancelAlert();
}

}  // namespace sv
