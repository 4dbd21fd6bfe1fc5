#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/OpenFrom.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/meta/chests/TimedChestDataService.h"
#include "game/meta/items/CurrencyService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/IClock.h"
#include "platform/store/ISaveStore.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// The three lobby chest slots and every chest opening: a slot goes free -> locked (a timer on
// the local wall clock) -> unlocked -> free when opened. Every opening rolls, grants, empties
// the slot or pops the claim queue and counts the chest in one store transaction.
class TimedChestService : public Injectable {
public:
    static constexpr int kSlotCount = 3;

    Inject<TimedChestDataService> dataService{this};
    Inject<IGlobalModel> globalModel{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<CurrencyService> currencyService{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IClock> clock{this};
    Inject<ISaveStore> saveStore{this};

    // Shows a boost the service has granted: the item and the index of the reward it boosts.
    std::function<void(const ProductItem&, std::int32_t)> BoostAdResult;

    virtual ~TimedChestService() = default;

    virtual bool CanQueueChest() const;
    // Into the first free slot, unlocking its duration from now; nothing when none is free.
    virtual void QueueChest(TimedChestType type);
    // -1 when every slot holds a chest.
    std::int32_t GetEmptyStorageIndex() const;
    virtual TimedChestType GetChestFromStorageIndex(std::int32_t slot) const;
    // The localised "Rewards/Chest{n}".
    virtual std::string GetChestTitle(TimedChestType type) const;
    // Minutes; 0 for a type the chest configuration does not hold.
    virtual std::int32_t GetChestOpenDuration(TimedChestType type) const;
    // Moves the slot's unlock time earlier by the chest's ad reduction; true when the chest
    // is unlocked now.
    virtual bool ReduceAdCost(std::int32_t slot);

    // Opens the unlocked chest of a slot; refused (false, nothing changed) for a free or
    // locked slot or a slot of another type. `rewards` gets what it gave.
    virtual bool OpenChest(std::int32_t slot, TimedChestType type, ChestOpenPlace place,
                           std::vector<ProductItem>& rewards);
    // Opens a chest that has no slot.
    virtual bool OpenChest(TimedChestType type, ChestOpenPlace place,
                           std::vector<ProductItem>& rewards);
    void OpenChestWindow(TimedChestType type, ChestOpenPlace place, OpenFrom from,
                         bool chestQueue);

    // Grants one unit-sized boost of a random reward of the list and hands it to BoostAdResult.
    virtual void BoostReward(const std::vector<ProductItem>& rewards);
    static std::int64_t BoostRewardCount(ProductType type);

    // Shows the opening window of each chest waiting in the claim queue, one after the other;
    // over once the last is closed. A second caller waits for the same drain.
    virtual Task<> CheckChestQueue(OpenFrom from);
    // Takes the claim queue's next chest and opens it in one transaction; false when the queue
    // is empty or the store refused (nothing changed then).
    bool PopQueuedChest(std::pair<TimedChestType, ChestOpenPlace>& popped,
                        std::vector<ProductItem>& rewards);

    TimedChestLayoutData GetChestLayoutData() const;
    bool CheckIfNewAndClear(std::int32_t slot);
    TimedChestViewWindowData GetChestViewWindow(std::int32_t slot) const;

    // The slots filled since the lobby chest bar last looked, for the whole run.
    static std::vector<std::int32_t>& NewChests();

private:
    // The saved slots; a longer saved list is read as its first three.
    TimedChestSlots Slots() const;
    // Counts, empties the slot (when given), rolls and grants in one transaction; the queue pop
    // joins it when `popQueue`. False, with the model as it was, when the store refused.
    bool OpenInTransaction(std::optional<std::int32_t> slot, TimedChestType type,
                           ChestOpenPlace place, std::vector<ProductItem>& rewards);
    void CountAndRoll(TimedChestType type, ChestOpenPlace place,
                      std::vector<ProductItem>& rewards);
    Task<> DrainQueue(OpenFrom from, std::shared_ptr<CompletionSource<>> drained);
    Task<> WaitOpeningClosed();

    std::shared_ptr<CompletionSource<>> draining_;
};

}  // namespace sv
