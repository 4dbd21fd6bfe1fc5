/*
 * Offers one signal without arguments for each of six tutorials, so the choice of tutorial lies in
 * the signal itself and not in a parameter.
 */
#pragma once

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Starts of the step tutorials.
class TutorialSignals {
public:
    Signal<> ShowFirstTentTutorial;
    Signal<> ShowRankAreaTutorial;
    Signal<> ShowCaptureFlagTutorial;
    Signal<> UseNukeTutorial;
    Signal<> UseAirportTutorial;
    Signal<> ShowStarterPackPromoterTutorial;
};

template <>
struct SignalGroupFields<TutorialSignals> {
    using G = TutorialSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<>{"ShowFirstTentTutorial", &G::ShowFirstTentTutorial},
        F<>{"ShowRankAreaTutorial", &G::ShowRankAreaTutorial},
        F<>{"ShowCaptureFlagTutorial", &G::ShowCaptureFlagTutorial},
        F<>{"UseNukeTutorial", &G::UseNukeTutorial},
        F<>{"UseAirportTutorial", &G::UseAirportTutorial},
        F<>{"ShowStarterPackPromoterTutorial", &G::ShowStarterPackPromoterTutorial},
    };
};

// A seventh tutorial needs a member, an entry and a 7 here; with the member alone, the size check
// on the next line fails.
static_assert(SignalCount<TutorialSignals>() == 6);
static_assert(FieldsCoverGroup<TutorialSignals>());

}  // namespace sv
