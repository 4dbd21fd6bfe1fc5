#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/OpenFrom.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/Task.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"

namespace sv {

// The three timed chest slots. Until the meta-game is in, a fresh install's answer: every
// slot is empty and nothing is kept.
class TimedChestService {
public:
    static constexpr int kSlotCount = 3;

    virtual ~TimedChestService() = default;

    virtual bool CanQueueChest() const { return true; }
    virtual void QueueChest(TimedChestType /*type*/) {}
    virtual TimedChestType GetChestFromStorageIndex(std::int32_t /*slot*/) const {
        return TimedChestType::None;
    }
    virtual std::string GetChestTitle(TimedChestType type) const;
    // Minutes; 0 for a type the chest configuration does not hold.
    virtual std::int32_t GetChestOpenDuration(TimedChestType /*type*/) const { return 0; }
    // Moves the slot's unlock time earlier by the chest's ad reduction; true when the chest
    // is unlocked now.
    virtual bool ReduceAdCost(std::int32_t /*slot*/) { return false; }
    // Opens the slot's chest and fills `rewards` with what it gave.
    virtual void OpenChest(std::int32_t /*slot*/, TimedChestType /*type*/, ChestOpenPlace /*place*/,
                           std::vector<ProductItem>& /*rewards*/) {}
    virtual void BoostReward(const std::vector<ProductItem>& /*rewards*/) {}
    // Shows the opening window of each chest waiting in the claim queue, one after the other;
    // over once the last is closed.
    virtual Task<> CheckChestQueue(OpenFrom /*from*/) { return Async::CompletedTask(); }
};

inline std::string TimedChestService::GetChestTitle(TimedChestType type) const {
    return Enum<TimedChestType>::ToString(type);
}

}  // namespace sv
