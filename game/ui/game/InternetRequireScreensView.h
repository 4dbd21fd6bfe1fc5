/*
 * Carries a tap on try-again from the view's event to the UISignals signal for a connection check.
 * The view knows nothing of that signal; the mediator links the two from OnRegister until
 * OnRemove.
 */
#pragma once

#include "framework/view/MVCScreenView.h"
#include "game/data/signals/UISignals.h"
#include "platform/engine/EngineEvent.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Asks for a connection, with a try-again button.
class InternetRequireScreensView : public MVCScreenView<> {
public:
    InternetRequireScreensView() = default;
    // Copies only the base part. OnTryAgainClick is built anew from its initializer, so the copy
    // starts without the listeners of the source.
    InternetRequireScreensView(const InternetRequireScreensView& other) : MVCScreenView<>(other) {}

    EngineEvent<> OnTryAgainClick{"InternetRequire.OnTryAgainClick"};

    // The template's try-again button calls this.
    void TryAgain() { OnTryAgainClick.Raise(); }
};

class InternetRequireScreensMediator : public Mediator {
public:
    Inject<InternetRequireScreensView*> view{this};
    Inject<UISignals> uiSignals{this};

    void OnRegister() override {
        tryAgainToken_ = view->OnTryAgainClick.Add(
            [this] { uiSignals->OnCheckInternetConnectionClick.Dispatch(); });
    }
    void OnRemove() override {
        // Zero stands for no subscription, so a repeated OnRemove removes nothing.
        if (tryAgainToken_ != 0) {
            view->OnTryAgainClick.Remove(tryAgainToken_);
            tryAgainToken_ = 0;
        }
    }

private:
    int tryAgainToken_ = 0;
};

}  // namespace sv
