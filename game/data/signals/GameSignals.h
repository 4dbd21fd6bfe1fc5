/*
 * Carries scene loading and unloading between parts that need to know only this group. LoadScene
 * and UnloadScene name a scene, and the scene notices carry a name too, so a listener can tell
 * scenes apart when several are under way. StartGame and OnContextDone carry nothing. The table
 * below must list the signals declared above it.
 */
#pragma once

#include <string>

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The game context's scene loads and unloads.
class GameSignals {
public:
    Signal<> StartGame;
    Signal<> OnContextDone;
    // A scene name, and whether it hosts a context.
    Signal<std::string, bool> LoadScene;
    Signal<std::string> UnloadScene;
    // Progress from 0 to 1.
    Signal<std::string, float> OnSceneLoadProgress;
    // Unloading has a start, a progress and this finishing notice; loading has only a progress
    // signal in this group.
    Signal<std::string> OnSceneUnloaded;
    Signal<std::string> OnSceneUnloadStart;
    Signal<std::string, float> OnSceneUnloadProgress;
};

template <>
struct SignalGroupFields<GameSignals> {
    using G = GameSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<>{"StartGame", &G::StartGame},
        F<>{"OnContextDone", &G::OnContextDone},
        F<std::string, bool>{"LoadScene", &G::LoadScene},
        F<std::string>{"UnloadScene", &G::UnloadScene},
        F<std::string, float>{"OnSceneLoadProgress", &G::OnSceneLoadProgress},
        F<std::string>{"OnSceneUnloaded", &G::OnSceneUnloaded},
        F<std::string>{"OnSceneUnloadStart", &G::OnSceneUnloadStart},
        F<std::string, float>{"OnSceneUnloadProgress", &G::OnSceneUnloadProgress},
    };
};

static_assert(SignalCount<GameSignals>() == 8);
static_assert(FieldsCoverGroup<GameSignals>());

}  // namespace sv
