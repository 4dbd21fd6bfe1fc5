/*
 * Groups 17 signals in one object, each typed by what it carries, and lists them again in a
 * constexpr table of names and member pointers. ForEachSignal walks that table over a given
 * GlobalSignals, so generic code can reach each signal without naming it. The class holds no other
 * state and no logic. A new signal needs a member, a table entry at the same position and a higher
 * expected count below.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/SectionType.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/enums/UpdateVisualEventType.h"
#include "game/data/meta/NewChestAnimationRequest.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/StatTransaction.h"
#include "game/data/signals/SignalGroupFields.h"
#include "game/data/vo/LoadSceneResult.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Application-wide notices and the meta-game's requests: rewarded chest and claim offers,
// equipment, lobby sections, scene loads.
class GlobalSignals {
public:
    // The chest slot whose wait a rewarded ad shortens.
    Signal<std::int32_t> RewardedReduceChestCost;
    Signal<ProductItem> RewardedTimedClaim;
    Signal<ProductItem> RewardedTimedClaimSuccess;
    Signal<std::vector<ProductItem>> RewardedBoostChestReward;
    // The request carries its own reply path: whoever handles it can answer the sender with a bool
    // through the function.
    Signal<TimedChestType, std::function<void(bool)>> RewardedOpenChestNow;
    Signal<UpdateVisualEventType> UpdateVisuals;
    // A chest's new unlock time, unix seconds.
    Signal<std::int64_t> ReduceAdCostResult;
    // One signal reports both directions, so a listener has to read the bool and not take each
    // call for a pause.
    Signal<bool> OnApplicationPause;
    Signal<bool> OnApplicationFocus;
    Signal<> OnApplicationExit;
    Signal<> OnApplicationInitialized;
    Signal<StatTransaction> OnStatChange;
    Signal<EquipmentType> ItemEquipped;
    Signal<NewChestAnimationRequest> TryNewChestAnimation;
    Signal<SectionType> ChangeSection;
    Signal<std::string> OnSceneLoaded;
    // The loader keeps the record up to date while the scene loads.
    Signal<LoadSceneResult> OnSceneLoadStart;
};

template <>
struct SignalGroupFields<GlobalSignals> {
    using G = GlobalSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    // ForEachSignal visits in this order, so an entry's position matters. The strings are not
    // checked against the members; rename both together.
    static constexpr std::tuple fields{
        F<std::int32_t>{"RewardedReduceChestCost", &G::RewardedReduceChestCost},
        F<ProductItem>{"RewardedTimedClaim", &G::RewardedTimedClaim},
        F<ProductItem>{"RewardedTimedClaimSuccess", &G::RewardedTimedClaimSuccess},
        F<std::vector<ProductItem>>{"RewardedBoostChestReward", &G::RewardedBoostChestReward},
        F<TimedChestType, std::function<void(bool)>>{"RewardedOpenChestNow",
                                                     &G::RewardedOpenChestNow},
        F<UpdateVisualEventType>{"UpdateVisuals", &G::UpdateVisuals},
        F<std::int64_t>{"ReduceAdCostResult", &G::ReduceAdCostResult},
        F<bool>{"OnApplicationPause", &G::OnApplicationPause},
        F<bool>{"OnApplicationFocus", &G::OnApplicationFocus},
        F<>{"OnApplicationExit", &G::OnApplicationExit},
        F<>{"OnApplicationInitialized", &G::OnApplicationInitialized},
        F<StatTransaction>{"OnStatChange", &G::OnStatChange},
        F<EquipmentType>{"ItemEquipped", &G::ItemEquipped},
        F<NewChestAnimationRequest>{"TryNewChestAnimation", &G::TryNewChestAnimation},
        F<SectionType>{"ChangeSection", &G::ChangeSection},
        F<std::string>{"OnSceneLoaded", &G::OnSceneLoaded},
        F<LoadSceneResult>{"OnSceneLoadStart", &G::OnSceneLoadStart},
    };
};

static_assert(SignalCount<GlobalSignals>() == 17);
// A member left out of the table makes the class 18 signals large against 17 entries, which stops
// the build.
static_assert(FieldsCoverGroup<GlobalSignals>());

}  // namespace sv
