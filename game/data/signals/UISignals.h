#pragma once

#include <cstdint>
#include <string>

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Screens, pause and the way back to the lobby.
class UISignals {
public:
    // A screen key.
    Signal<std::string> OnScreenEnabled;
    Signal<std::string> OnScreenDisabled;
    // The stars chosen.
    Signal<std::int32_t> RateUs;
    Signal<> OnAirSupportScreenVisible;
    Signal<> OnAirSupportScreenHidden;
    Signal<> OnCheckInternetConnectionClick;
    // Leave the level for the lobby; every level-long command ends itself.
    Signal<> OnExitToLobby;
    // True to pause, false to resume.
    Signal<bool> PauseGame;
};

template <>
struct SignalGroupFields<UISignals> {
    using G = UISignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<std::string>{"OnScreenEnabled", &G::OnScreenEnabled},
        F<std::string>{"OnScreenDisabled", &G::OnScreenDisabled},
        F<std::int32_t>{"RateUs", &G::RateUs},
        F<>{"OnAirSupportScreenVisible", &G::OnAirSupportScreenVisible},
        F<>{"OnAirSupportScreenHidden", &G::OnAirSupportScreenHidden},
        F<>{"OnCheckInternetConnectionClick", &G::OnCheckInternetConnectionClick},
        F<>{"OnExitToLobby", &G::OnExitToLobby},
        F<bool>{"PauseGame", &G::PauseGame},
    };
};

static_assert(SignalCount<UISignals>() == 8);
static_assert(FieldsCoverGroup<UISignals>());

}  // namespace sv
