#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/TimedChestStats.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/meta/chests/ChestRoll.h"
#include "game/meta/chests/TimedChestDatas.h"
#include "game/meta/equipment/EquipmentService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/IRandom.h"

namespace sv {

// Turns a chest into its rewards: the fixed rewards of an origin's n-th chest of a type, else
// the weighted roll on the chest's budget. Also keeps the per-origin statistics and pops the
// claim queue.
class TimedChestDataService : public Injectable {
public:
    Inject<IGlobalModel> globalModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<IRandom> random{this, EquipmentService::kRandomStream};

    virtual ~TimedChestDataService() = default;

    TimedChestDatas Data;

    const TimedChestConfig& GetChestConfig() { return Data.ChestConfig(); }
    // The first entry of the type; null when none.
    const TimedChestData* FindChestData(TimedChestType type);
    bool TryGetChestStats(ChestOpenPlace place, TimedChestStats& stats);
    // The origin's record, appended (and stored) when missing.
    TimedChestStats GetStats(ChestOpenPlace place);
    // Writes the origin's record back into the model's list.
    void SetStats(const TimedChestStats& stats);

    bool TryGetHardcodedRewards(TimedChestType chest, ChestOpenPlace hardcodedType,
                                std::int32_t currentIndex, std::vector<ProductItem>& buffer);
    bool CanBeRewarded(const ProductItem& item);
    // The weighted roll; nothing, logged, for a type without a budget.
    void GetChestRewards(TimedChestType type, std::vector<ProductItem>& buffer);
    // The oldest chest of the first origin that has one.
    bool TryPopChestQueue(std::pair<TimedChestType, ChestOpenPlace>& popped);

    ChestRollRules RollRules();
};

}  // namespace sv
