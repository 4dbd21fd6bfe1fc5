#pragma once

#include "game/data/signals/InteractionArgs.h"
#include "game/data/signals/ItemInteractArgs.h"
#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Interactions the analytics log.
class AnalyticsSignals {
public:
    // One tag paid into a building's upgrade price.
    Signal<InteractionArgs> OnUpgradeInteract;
    // A building upgrade completed.
    Signal<InteractionArgs> OnUpgrade;
    Signal<ItemInteractArgs> OnItemInteract;
};

template <>
struct SignalGroupFields<AnalyticsSignals> {
    using G = AnalyticsSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<InteractionArgs>{"OnUpgradeInteract", &G::OnUpgradeInteract},
        F<InteractionArgs>{"OnUpgrade", &G::OnUpgrade},
        F<ItemInteractArgs>{"OnItemInteract", &G::OnItemInteract},
    };
};

static_assert(SignalCount<AnalyticsSignals>() == 3);
static_assert(FieldsCoverGroup<AnalyticsSignals>());

}  // namespace sv
