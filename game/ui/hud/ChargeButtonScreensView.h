#pragma once

#include "framework/view/MVCScreenView.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/EngineEvent.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The charge button; a tap starts the fight. The charge area opens and closes it.
class ChargeButtonScreensView : public MVCScreenView<> {
public:
    ChargeButtonScreensView() = default;
    ChargeButtonScreensView(const ChargeButtonScreensView& other) : MVCScreenView<>(other) {}

    EngineEvent<> ChargeClick{"ChargeClick"};

    // The template's button calls this.
    void OnChargeClick() { ChargeClick.Raise(); }
};

class ChargeButtonScreensMediator : public Mediator {
public:
    Inject<ChargeButtonScreensView*> view{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override {
        registered_ = true;
        clickToken_ = view->ChargeClick.Add([this] { gameplaySignals->StartCombat.Dispatch(); });
    }
    void OnRemove() override {
        if (registered_) {
            registered_ = false;
            view->ChargeClick.Remove(clickToken_);
        }
    }

private:
    bool registered_ = false;
    int clickToken_ = 0;
};

}  // namespace sv
