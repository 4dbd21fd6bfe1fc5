/*
 * Tells listeners that model data changed, with the changed data in the signal. Units,
 * headquarters buildings and buildings follow one pattern: a whole list when loaded, then a single
 * record when one is added, removed or updated. Wallet and consumable signals carry amounts, and
 * the game status carries its value. The table after the class makes the same 24 signals walkable
 * by name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/enums/CurrencyType.h"
#include "game/data/enums/GameStatus.h"
#include "game/data/signals/PlayerCurrencyChangeArgs.h"
#include "game/data/signals/SignalGroupFields.h"
#include "game/data/vo/BuildingVo.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Changes of the models: units, buildings, the game status, the player's wallet and consumables.
class ModelSignals {
public:
    using PlayerCurrencyChangeArgs = sv::PlayerCurrencyChangeArgs;

    // The list holds shared pointers, while the signals for a single unit are declared with UnitVo
    // itself, so a handler for one form does not fit the other.
    Signal<std::vector<std::shared_ptr<UnitVo>>> OnUnitsLoaded;
    Signal<UnitVo> OnUnitAdded;
    Signal<UnitVo> OnUnitRemoved;
    // A unit's data changed; the unit manager applies it again.
    Signal<UnitVo> OnUnitUpdated;
    Signal<std::vector<std::shared_ptr<HqBuildingVo>>> OnHqBuildingsLoaded;
    Signal<HqBuildingVo> OnHqBuildingAdded;
    Signal<HqBuildingVo> OnHqBuildingRemoved;
    // A headquarters building's data changed; its view refreshes.
    Signal<HqBuildingVo> OnHqBuildingUpdated;
    // Declared apart from OnHqBuildingUpdated with the same parameter, so one handler can serve
    // both, but it can't tell from its argument which of them fired.
    Signal<HqBuildingVo> OnHqBuildingLevelUpdated;
    Signal<std::vector<std::shared_ptr<BuildingVo>>> OnBuildingsLoaded;
    Signal<BuildingVo> OnBuildingAdded;
    Signal<BuildingVo> OnBuildingRemoved;
    Signal<BuildingVo> OnBuildingUpdated;
    // Every write of the game status, also of the same value.
    Signal<GameStatus> OnGameStatusChanged;
    // One tag entered or left the player's wallet.
    Signal<PlayerCurrencyChangeArgs> OnPlayerCurrencyChanged;
    // Carries nothing, whereas the next signal names the currency type; a listener that needs to
    // know which type is full has to use that one.
    Signal<> OnPlayerCurrencyMaxCapacity;
    Signal<CurrencyType> OnPlayerCurrencyMaxItemCapacity;
    // The new counts of the consumables.
    Signal<std::int32_t> OnFreeNukeConsumableChanged;
    Signal<std::int32_t> OnFreePlaneConsumableChanged;
    Signal<std::int32_t> OnVideoCouponConsumableChanged;
    // The only 64-bit count among the consumables. A handler that narrows it to 32 bits would lose
    // amounts above 2,147,483,647, such as 3,000,000,000.
    Signal<std::int64_t> OnBucksConsumableChanged;
    Signal<std::int32_t> OnAirSupportConsumableChanged;
    Signal<std::int32_t> OnMagnetConsumableChanged;
    Signal<std::int32_t> OnSupplyDropConsumableChanged;
};

template <>
struct SignalGroupFields<ModelSignals> {
    using G = ModelSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    // Entries follow the members from top to bottom, and ForEachSignal visits them in that order.
    // The full parameter types are part of each entry, so changing OnBucksConsumableChanged to
    // another integer type means changing its entry as well.
    static constexpr std::tuple fields{
        F<std::vector<std::shared_ptr<UnitVo>>>{"OnUnitsLoaded", &G::OnUnitsLoaded},
        F<UnitVo>{"OnUnitAdded", &G::OnUnitAdded},
        F<UnitVo>{"OnUnitRemoved", &G::OnUnitRemoved},
        F<UnitVo>{"OnUnitUpdated", &G::OnUnitUpdated},
        F<std::vector<std::shared_ptr<HqBuildingVo>>>{"OnHqBuildingsLoaded",
                                                      &G::OnHqBuildingsLoaded},
        F<HqBuildingVo>{"OnHqBuildingAdded", &G::OnHqBuildingAdded},
        F<HqBuildingVo>{"OnHqBuildingRemoved", &G::OnHqBuildingRemoved},
        F<HqBuildingVo>{"OnHqBuildingUpdated", &G::OnHqBuildingUpdated},
        F<HqBuildingVo>{"OnHqBuildingLevelUpdated", &G::OnHqBuildingLevelUpdated},
        F<std::vector<std::shared_ptr<BuildingVo>>>{"OnBuildingsLoaded", &G::OnBuildingsLoaded},
        F<BuildingVo>{"OnBuildingAdded", &G::OnBuildingAdded},
        F<BuildingVo>{"OnBuildingRemoved", &G::OnBuildingRemoved},
        F<BuildingVo>{"OnBuildingUpdated", &G::OnBuildingUpdated},
        F<GameStatus>{"OnGameStatusChanged", &G::OnGameStatusChanged},
        F<PlayerCurrencyChangeArgs>{"OnPlayerCurrencyChanged", &G::OnPlayerCurrencyChanged},
        F<>{"OnPlayerCurrencyMaxCapacity", &G::OnPlayerCurrencyMaxCapacity},
        F<CurrencyType>{"OnPlayerCurrencyMaxItemCapacity", &G::OnPlayerCurrencyMaxItemCapacity},
        F<std::int32_t>{"OnFreeNukeConsumableChanged", &G::OnFreeNukeConsumableChanged},
        F<std::int32_t>{"OnFreePlaneConsumableChanged", &G::OnFreePlaneConsumableChanged},
        F<std::int32_t>{"OnVideoCouponConsumableChanged", &G::OnVideoCouponConsumableChanged},
        F<std::int64_t>{"OnBucksConsumableChanged", &G::OnBucksConsumableChanged},
        F<std::int32_t>{"OnAirSupportConsumableChanged", &G::OnAirSupportConsumableChanged},
        F<std::int32_t>{"OnMagnetConsumableChanged", &G::OnMagnetConsumableChanged},
        F<std::int32_t>{"OnSupplyDropConsumableChanged", &G::OnSupplyDropConsumableChanged},
    };
};

static_assert(SignalCount<ModelSignals>() == 24);
// Relies on the class holding signals only. A plain field added to ModelSignals would enlarge it
// beyond 24 signals and fail here, even with a complete table.
static_assert(FieldsCoverGroup<ModelSignals>());

}  // namespace sv
