#pragma once

#include <memory>
#include <span>

#include "framework/mediation/IMVCMediationBinder.h"
#include "framework/screen/BaseUIContext.h"
#include "game/data/signals/UISignals.h"

namespace sv {

// One view type and how its mediator is bound to it.
struct ScreenMediationRow {
    TypeKey view;
    void (*bind)(IMVCMediationBinder& binder);
};

// The context of the UI scene, alive for the whole run: the screen manager, a mediator for
// every screen and window of the game, and the pause request.
class UIContext : public BaseUIContext {
public:
    // Every screen's view with its mediator, in binding order.
    static std::span<const ScreenMediationRow> ScreenMediations();

    // Nothing to announce: the screens open when asked.
    void Launch() override {}

    std::shared_ptr<UISignals> uiSignals;

protected:
    void mapBindings() override;
};

}  // namespace sv
