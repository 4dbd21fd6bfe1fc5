/*
 * Declares the developer options as signals and lists them again in a constexpr table that pairs a
 * name with a member pointer, so generic code can walk the group. The level switch carries a
 * number; the other four carry nothing.
 */
#pragma once

#include <cstdint>

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The level's developer options.
class DebuggerSignals {
public:
    // A level number.
    Signal<std::int32_t> OnSwitchLevelClick;
    Signal<> OnSpawnAirSupportClick;
    Signal<> OnSpawnDropPodClick;
    Signal<> OnAttachMechMountClick;
    Signal<> OnClearAnyMountClick;
};

template <>
struct SignalGroupFields<DebuggerSignals> {
    using G = DebuggerSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<std::int32_t>{"OnSwitchLevelClick", &G::OnSwitchLevelClick},
        F<>{"OnSpawnAirSupportClick", &G::OnSpawnAirSupportClick},
        F<>{"OnSpawnDropPodClick", &G::OnSpawnDropPodClick},
        F<>{"OnAttachMechMountClick", &G::OnAttachMechMountClick},
        F<>{"OnClearAnyMountClick", &G::OnClearAnyMountClick},
    };
};

// Goes up by one with each signal added to the group and its table.
static_assert(SignalCount<DebuggerSignals>() == 5);
static_assert(FieldsCoverGroup<DebuggerSignals>());

}  // namespace sv
