/*
 * Keeps the saved chest slots and turns chests into granted rewards. Slot changes follow one
 * pattern: take a copy from Slots(), edit it, hand it back to the model, save it, then signal
 * UpdateVisuals. Both OpenChest overloads end in OpenInTransaction, which wraps CountAndRoll in a
 * store transaction and puts the models back when the commit fails. The claim queue runs on top of
 * that as a coroutine: DrainQueue pops and opens a chest, shows its window, waits for the close
 * and repeats. The shared draining_ source keeps this to one loop at a time per service.
 */
#include "game/meta/chests/TimedChestService.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/LocalizationManager.h"

namespace sv {
namespace {

// A slot is free in two forms, no value at all or a stored record of type None, so both have to be
// tested before a slot is filled or opened.
bool IsFree(const std::optional<TimedChestStorage>& slot) {
    return !slot || slot->Type == TimedChestType::None;
}

}  // namespace

// A function-local static: the marks are shared by all service instances and are not written to
// the save. QueueChest adds to the list and CheckIfNewAndClear takes from it.
std::vector<std::int32_t>& TimedChestService::NewChests() {
    static std::vector<std::int32_t> newChests;
    return newChests;
}

// Returns a copy, so edits take effect when they are passed to SetChestStorage. The list may be
// shorter than kSlotCount, and callers must check an index against its size. With 5 saved entries
// the copy keeps the first 3, and a caller that writes this copy back stores those 3.
TimedChestSlots TimedChestService::Slots() const {
    TimedChestSlots slots = globalModel->ChestStorage();
    if (slots.size() > static_cast<std::size_t>(kSlotCount)) {
        Debug::LogError("Saved chest slots hold " + std::to_string(slots.size()) +
                        " entries; reading the first 3");
        slots.resize(kSlotCount);
    }
    return slots;
}

bool TimedChestService::CanQueueChest() const {
    return GetEmptyStorageIndex() >= 0;
}

// Prefers a gap inside the saved list, then the position just past its end. An empty list gives 0,
// a list of one chest gives 1, chest-free-chest gives 1, and three chests give -1.
std::int32_t TimedChestService::GetEmptyStorageIndex() const {
    const TimedChestSlots slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (IsFree(slots[i])) {
            return static_cast<std::int32_t>(i);
        }
    }
    return slots.size() < static_cast<std::size_t>(kSlotCount)
               ? static_cast<std::int32_t>(slots.size())
               : -1;
}

// The unlock time is an absolute second count, not a remaining time: a duration of 180 minutes
// stores now + 10800. A type without configuration has duration 0, and its chest can be opened as
// soon as the clock has moved past the stored second.
void TimedChestService::QueueChest(TimedChestType type) {
    const std::int32_t slot = GetEmptyStorageIndex();
    if (slot < 0) {
        return;
    }
    TimedChestSlots slots = Slots();
    const TimedChestStorage chest{
        type, clock->LocalNowSeconds() + std::int64_t{GetChestOpenDuration(type)} * 60};
    // The index equals the size when the saved list is short and has no gap; the list then has to
    // grow, as indexing it would read past the end.
    if (static_cast<std::size_t>(slot) == slots.size()) {
        slots.emplace_back(chest);
    } else {
        slots[static_cast<std::size_t>(slot)] = chest;
    }
    // Marked and saved before the signal goes out, so a listener that reads the slots or the new
    // marks in response finds this chest.
    NewChests().push_back(slot);
    globalModel->SetChestStorage(std::move(slots));
    globalModel->SaveChestStorage();
    globalSignals->UpdateVisuals.Dispatch(UpdateVisualEventType::Chest);
}

// None stands for a negative index, an index past the end of the saved list and a slot without a
// value alike.
TimedChestType TimedChestService::GetChestFromStorageIndex(std::int32_t slot) const {
    const TimedChestSlots slots = Slots();
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() ||
        !slots[static_cast<std::size_t>(slot)]) {
        return TimedChestType::None;
    }
    return slots[static_cast<std::size_t>(slot)]->Type;
}

std::string TimedChestService::GetChestTitle(TimedChestType type) const {
    return LocalizationManager::GetTranslation(
        fmt::format("{0}Chest{1}", "Rewards/", Enum<TimedChestType>::ToNumber(type)));
}

std::int32_t TimedChestService::GetChestOpenDuration(TimedChestType type) const {
    const TimedChestData* data = dataService->FindChestData(type);
    return data ? data->OpenDuration : 0;
}

// The result false covers two cases: no chest in the slot, where nothing is saved or signalled,
// and a chest that is still locked after the reduction. A reduction of 30 minutes takes 1800
// seconds off the unlock time. Without configuration the reduction is 0, yet the slots are still
// saved and both signals sent.
bool TimedChestService::ReduceAdCost(std::int32_t slot) {
    TimedChestSlots slots = Slots();
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() ||
        IsFree(slots[static_cast<std::size_t>(slot)])) {
        return false;
    }
    TimedChestStorage& chest = *slots[static_cast<std::size_t>(slot)];
    const TimedChestData* data = dataService->FindChestData(chest.Type);
    chest.UnlockTime -= std::int64_t{data ? data->AdReduction : 0} * 60;
    // Copied out because `chest` refers into `slots`, which is moved away on the next line.
    const std::int64_t unlockTime = chest.UnlockTime;
    globalModel->SetChestStorage(std::move(slots));
    globalModel->SaveChestStorage();
    globalSignals->UpdateVisuals.Dispatch(UpdateVisualEventType::Chest);
    globalSignals->ReduceAdCostResult.Dispatch(unlockTime);
    // The same strict comparison as in OpenChest, so true means the chest would open at this
    // moment. An unlock time equal to the current second still counts as locked.
    return unlockTime < clock->LocalNowSeconds();
}

bool TimedChestService::OpenChest(std::int32_t slot, TimedChestType type, ChestOpenPlace place,
                                  std::vector<ProductItem>& rewards) {
    const TimedChestSlots slots = Slots();
    const bool inside = slot >= 0 && static_cast<std::size_t>(slot) < slots.size();
    const std::optional<TimedChestStorage> chest =
        inside ? slots[static_cast<std::size_t>(slot)] : std::nullopt;
    // IsFree has to come first, as the tests after it dereference the optional. An index outside
    // the list was turned into an empty optional above and is refused here too.
    if (IsFree(chest) || chest->Type != type || chest->UnlockTime >= clock->LocalNowSeconds()) {
        Debug::LogError("Chest slot " + std::to_string(slot) + " holds no unlocked " +
                        Enum<TimedChestType>::ToString(type) + " chest; not opened");
        return false;
    }
    // The slot is passed on, and therefore emptied, for the Regular origin alone.
    return OpenInTransaction(place == ChestOpenPlace::Regular ? std::optional(slot) : std::nullopt,
                             type, place, rewards);
}

// There is no slot and so no timer to check; the caller decides that the chest is due.
bool TimedChestService::OpenChest(TimedChestType type, ChestOpenPlace place,
                                  std::vector<ProductItem>& rewards) {
    return OpenInTransaction(std::nullopt, type, place, rewards);
}

// Must run inside an open transaction: it saves the count and claims the rewards, and these have
// to be kept or dropped together. What was rolled is appended to `rewards`.
void TimedChestService::CountAndRoll(TimedChestType type, ChestOpenPlace place,
                                     std::vector<ProductItem>& rewards) {
    TimedChestStats stats = dataService->GetStats(place);
    // Read before the count goes up, so the hardcoded lookup gets the index from before this
    // opening. Swapping these two lines would shift every scripted reward by one chest.
    const std::int32_t index = stats.GetIndex(type);
    stats.IncreaseStats(type);
    dataService->SetStats(stats);
    globalModel->SaveChestStats();
    std::vector<ProductItem> rolled;
    // Scripted rewards for this type, origin and index take precedence; the regular roll runs when
    // there are none.
    if (!dataService->TryGetHardcodedRewards(type, place, index, rolled)) {
        dataService->GetChestRewards(type, rolled);
    }
    currencyService->ClaimProducts(rolled);
    rewards.insert(rewards.end(), rolled.begin(), rolled.end());
}

// `slot`, when given, must lie within Slots(), which OpenChest has checked. The rewards are
// gathered in `granted` and reach the caller's list after the commit, so a refused opening leaves
// that list as it was.
bool TimedChestService::OpenInTransaction(std::optional<std::int32_t> slot, TimedChestType type,
                                          ChestOpenPlace place,
                                          std::vector<ProductItem>& rewards) {
    // Copies for the way back, taken before anything changes. The slots come straight from the
    // model and not from Slots(), so that a longer saved list is restored in full.
    const TimedChestSlots slotsBefore = globalModel->ChestStorage();
    const std::vector<TimedChestStats> statsBefore = globalModel->ChestStats();
    const std::vector<EquipmentAddress> inventoryBefore = globalModel->Inventory();
    std::vector<ProductItem> granted;
    ISaveStore::Transaction transaction = saveStore->BeginTransaction();
    if (slot) {
        TimedChestSlots slots = Slots();
        slots[static_cast<std::size_t>(*slot)] = std::nullopt;
        globalModel->SetChestStorage(std::move(slots));
        globalModel->SaveChestStorage();
    }
    CountAndRoll(type, place, granted);
    if (!transaction.Commit()) {
        // The store kept the chest: so does the game.
        Debug::LogError("Chest opening not saved; the chest stays unopened");
        globalModel->SetChestStorage(slotsBefore);
        globalModel->SetChestStats(statsBefore);
        globalModel->SetInventory(inventoryBefore);
        // No copy of this model was taken above, so it is brought back by loading it again.
        currencyService->iapModel->Load();
        return false;
    }
    rewards.insert(rewards.end(), granted.begin(), granted.end());
    // Sent after the commit, so listeners are not told of an opening that is then undone.
    globalSignals->UpdateVisuals.Dispatch(UpdateVisualEventType::Chest);
    return true;
}

// The chest is opened and its rewards granted before the window appears; the window receives the
// finished list. A refused opening shows no window.
void TimedChestService::OpenChestWindow(TimedChestType type, ChestOpenPlace place, OpenFrom from,
                                        bool chestQueue) {
    std::vector<ProductItem> rewards;
    if (!OpenChest(type, place, rewards)) {
        return;
    }
    ScreenSignalsExt::Open(*screenSignals, UniversalScreens::ChestOpen,
                           TimedChestOpenWindowData{type, 0, "", std::move(rewards), from,
                                                    chestQueue});
}

// A fixed amount per type, whatever the size of the reward: a reward of 200 Bucks is boosted by 10
// and one of 50 Bucks by 10 as well.
std::int64_t TimedChestService::BoostRewardCount(ProductType type) {
    switch (type) {
        case ProductType::GoldenToken:
        case ProductType::SilverToken:
            return 5;
        case ProductType::Bucks:
            return 10;
        default:
            return 1;
    }
}

void TimedChestService::BoostReward(const std::vector<ProductItem>& rewards) {
    if (rewards.empty()) {
        return;
    }
    // The result indexes the list, so the upper bound has to be exclusive: four rewards give 0 to
    // 3. The early return above keeps an empty list from reaching this draw.
    const std::int32_t picked =
        dataService->random->Range(0, static_cast<std::int32_t>(rewards.size()));
    const ProductItem& reward = rewards[static_cast<std::size_t>(picked)];
    const ProductItem boost{reward.Type, BoostRewardCount(reward.Type), reward.Target,
                            reward.StringTarget};
    // Granted before the callback runs and also when no callback is set, so the boost does not
    // depend on a window being there to show it.
    currencyService->ClaimProduct(boost);
    // A copy: the listener may let go of itself while it runs.
    if (const auto result = BoostAdResult) {
        result(boost, picked);
    }
}

Task<> TimedChestService::CheckChestQueue(OpenFrom from) {
    if (draining_) {
        return draining_->GetTask();
    }
    // Set before DrainQueue is called, because a drain that finds the queue empty may finish
    // within the call and reset the member itself. The loop gets its own shared pointer, which
    // stays valid after that reset.
    draining_ = std::make_shared<CompletionSource<>>();
    return DrainQueue(from, draining_);
}

Task<> TimedChestService::DrainQueue(OpenFrom from, std::shared_ptr<CompletionSource<>> drained) {
    // The loop may outlive a caller; only the service's own collaborators are read.
    try {
        while (true) {
            std::pair<TimedChestType, ChestOpenPlace> popped;
            std::vector<ProductItem> rewards;
            // False means an empty queue or a refused opening. Both end the loop instead of trying
            // again, and chests still queued wait for the next CheckChestQueue.
            if (!PopQueuedChest(popped, rewards)) {
                break;
            }
            // Created before the window is opened: a close or a failed template signalled during
            // Open reaches only listeners that are already attached.
            const Task<> closed = WaitOpeningClosed();
            ScreenSignalsExt::Open(*screenSignals, UniversalScreens::ChestOpen,
                                   TimedChestOpenWindowData{popped.first, 0, "",
                                                            std::move(rewards), from, true});
            co_await closed;
            // Goes on in a later Update, so the next chest is not popped and shown from within the
            // close signal of the last one.
            co_await Async::NextFrame(FramePhase::Update);
        }
    } catch (const std::exception& e) {
        Debug::LogException(e, "Chest queue");
    }
    // Reached after an exception too, so waiting callers are released either way. The member is
    // cleared first: a waiter that calls CheckChestQueue again when resumed starts a new drain
    // instead of getting the finished one.
    draining_.reset();
    drained->TrySetResult();
}

bool TimedChestService::PopQueuedChest(std::pair<TimedChestType, ChestOpenPlace>& popped,
                                       std::vector<ProductItem>& rewards) {
    // Begun before the pop so that taking the chest off the queue and granting its rewards share
    // one commit; a chest cannot leave the saved queue without having been opened.
    ISaveStore::Transaction transaction = saveStore->BeginTransaction();
    if (!dataService->TryPopChestQueue(popped)) {
        return false;
    }
    // The commit is tried only when the opening succeeded, as || stops at the first true operand.
    if (!OpenChest(popped.first, popped.second, rewards) || !transaction.Commit()) {
        currencyService->iapModel->Load();
        return false;
    }
    return true;
}

Task<> TimedChestService::WaitOpeningClosed() {
    // Held by both listeners as well as this coroutine, so whichever signal comes first can
    // complete it. TrySetResult tolerates a second one.
    auto closed = std::make_shared<CompletionSource<>>();
    const std::string key(UniversalScreens::ChestOpen);
    const auto signals = screenSignals.get();
    const ListenerToken onClosed = signals->OnPanelClosed.AddListener(
        Signal<std::string, int>::Listener([closed, key](const std::string& panel, const int&) {
            if (panel == key) {
                closed->TrySetResult();
            }
        }));
    // A template that cannot be found never opens: that counts as closed.
    const ListenerToken onRetrieved = signals->AfterRetrievedPanel.AddListener(
        Signal<IPanelVO, Ref<GameObject>>::Listener(
            [closed, key](const std::shared_ptr<IPanelVO>& panel, const Ref<GameObject>& screen) {
                if (panel && panel->Key() == key && !screen) {
                    closed->TrySetResult();
                }
            }));
    co_await closed->GetTask();
    // Both are removed whichever of them fired; a leftover would pile up with each chest of the
    // queue.
    signals->OnPanelClosed.RemoveListener(onClosed);
    signals->AfterRetrievedPanel.RemoveListener(onRetrieved);
}

TimedChestLayoutData TimedChestService::GetChestLayoutData() const {
    TimedChestLayoutData data;
    const TimedChestSlots slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::int32_t index = static_cast<std::int32_t>(i);
        data.Chests.push_back(
            slots[i] ? TimedChestContainerData{index, slots[i]->Type,
                                               TimeExtensions::ToDateTime(slots[i]->UnlockTime)}
                     : TimedChestContainerData{index});
    }
    // Pads to three entries, so the layout has a container for each slot. A saved list of one
    // chest yields index 0 from the save and the bare containers 1 and 2.
    while (data.Chests.size() < static_cast<std::size_t>(kSlotCount)) {
        data.Chests.push_back(TimedChestContainerData{static_cast<std::int32_t>(data.Chests.size())});
    }
    return data;
}

// Asking uses up the mark: a slot filled once is reported as new once, and the next call gives
// false.
bool TimedChestService::CheckIfNewAndClear(std::int32_t slot) {
    std::vector<std::int32_t>& marks = NewChests();
    const auto it = std::find(marks.begin(), marks.end(), slot);
    if (it == marks.end()) {
        return false;
    }
    marks.erase(it);
    return true;
}

TimedChestViewWindowData TimedChestService::GetChestViewWindow(std::int32_t slot) const {
    TimedChestViewWindowData data;
    data.StorageIndex = slot;
    const TimedChestSlots slots = Slots();
    std::int64_t unlockSeconds = 0;
    if (slot >= 0 && static_cast<std::size_t>(slot) < slots.size() &&
        slots[static_cast<std::size_t>(slot)]) {
        data.Chest = slots[static_cast<std::size_t>(slot)]->Type;
        unlockSeconds = slots[static_cast<std::size_t>(slot)]->UnlockTime;
    }
    data.UnlockTime = TimeExtensions::ToDateTime(unlockSeconds);
    if (const TimedChestData* config = dataService->FindChestData(data.Chest)) {
        data.MinutesUnlock = config->OpenDuration;
        data.AdReduction = config->AdReduction;
    }
    // Tested before the clock: a slot without a chest leaves unlockSeconds at 0, which is also
    // earlier than now and would otherwise fall into the Open branch.
    if (data.UnlockTime == TimeExtensions::MinValue) {
        data.State = TimedChestViewWindowData::BoxState::None;
    } else if (unlockSeconds < clock->LocalNowSeconds()) {
        data.State = TimedChestViewWindowData::BoxState::Open;
    } else {
        data.State = TimedChestViewWindowData::BoxState::Opening;
    }
    data.ChestTitle = GetChestTitle(data.Chest);
    return data;
}

}  // namespace sv
