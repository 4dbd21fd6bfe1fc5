#pragma once

#include <string>

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The loading screen between the battlefield and the lobby.
class LoadingScreenSignals {
public:
    // The scene set to switch to: "MainScene" or "Lobby".
    Signal<std::string> SwitchScene;
    Signal<> ShowEarly;
};

template <>
struct SignalGroupFields<LoadingScreenSignals> {
    using G = LoadingScreenSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<std::string>{"SwitchScene", &G::SwitchScene},
        F<>{"ShowEarly", &G::ShowEarly},
    };
};

static_assert(SignalCount<LoadingScreenSignals>() == 2);
static_assert(FieldsCoverGroup<LoadingScreenSignals>());

}  // namespace sv
