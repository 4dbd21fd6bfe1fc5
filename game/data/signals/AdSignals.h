#pragma once

#include <functional>
#include <string>

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Rewarded and interstitial ads.
class AdSignals {
public:
    // A placement, whether a video coupon may stand in for the ad, and a callback told whether the
    // reward was earned.
    Signal<std::string, bool, std::function<void(bool)>> ShowRewarded;
    Signal<> OnInterShown;
    Signal<> OnRewardedShown;
};

template <>
struct SignalGroupFields<AdSignals> {
    using G = AdSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<std::string, bool, std::function<void(bool)>>{"ShowRewarded", &G::ShowRewarded},
        F<>{"OnInterShown", &G::OnInterShown},
        F<>{"OnRewardedShown", &G::OnRewardedShown},
    };
};

static_assert(SignalCount<AdSignals>() == 3);
static_assert(FieldsCoverGroup<AdSignals>());

}  // namespace sv
