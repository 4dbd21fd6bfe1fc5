/*
 * Records which units stand in which stacking building, as ordered lists of shared units by stack
 * id. The save holds only flat pairs of unit id and stack id, so LoadUnits() needs the units to be
 * loaded first and turns the ids back into objects. Flattened() writes each stack from front to
 * back and loading appends in the same order, which is how positions survive a save.
 */
#include "game/data/models/UnitStackModel.h"

#include <algorithm>

#include "game/data/models/EntityLists.h"

namespace sv {
namespace {

// The index of the unit in the stack; −1 when it is not there.
std::int32_t IndexIn(const std::vector<std::shared_ptr<UnitVo>>& stack, const UnitVo& unit) {
    // Matches by value, so a different object equal to the held one counts as the same unit.
    const auto it = std::find_if(stack.begin(), stack.end(),
                                 [&unit](const auto& held) { return *held == unit; });
    return it == stack.end() ? -1 : static_cast<std::int32_t>(it - stack.begin());
}

}  // namespace

void UnitStackModel::AddUnitStack(const std::shared_ptr<UnitVo>& unit,
                                  const std::string& stackId) {
    auto* stack = stacks_.Find(stackId);
    if (stack == nullptr) {
        stacks_.Set(stackId, {unit});
        return;
    }
    // A unit already in this stack keeps its place and is not added twice; other stacks are not
    // searched.
    if (IndexIn(*stack, *unit) < 0) {
        stack->push_back(unit);
    }
}

void UnitStackModel::LoadUnits(const std::vector<std::shared_ptr<UnitVo>>& allUnits) {
    // Emptied before the check, so that stacks from before the call go even when nothing is saved.
    stacks_.Clear();
    if (!HasSavedProgress()) {
        return;
    }
    for (const UnitStackMap& map : saveStore->Load(kKey, std::vector<UnitStackMap>())) {
        // A pair whose unit is not in the list is skipped and the ones behind it move up: with a,
        // b, c saved and b gone, c comes back at position 1 instead of 2.
        if (const std::shared_ptr<UnitVo> unit = FindById(allUnits, map.unitId)) {
            AddUnitStack(unit, map.stackId);
        }
    }
}

std::string UnitStackModel::FindUnitStack(const UnitVo& unit) const {
    for (const auto& [stackId, stack] : stacks_) {
        if (IndexIn(stack, unit) >= 0) {
            return stackId;
        }
    }
    // An empty id tells the caller that no stack holds the unit.
    return {};
}

// Counts from 0 within the first stack that holds the unit; −1 means none does.
std::int32_t UnitStackModel::FindUnitPositionInStack(const UnitVo& unit) const {
    for (const auto& entry : stacks_) {
        const std::int32_t index = IndexIn(entry.second, unit);
        if (index >= 0) {
            return index;
        }
    }
    return -1;
}

std::vector<UnitStackMap> UnitStackModel::Flattened() const {
    std::vector<UnitStackMap> maps;
    for (const auto& [stackId, stack] : stacks_) {
        for (const auto& unit : stack) {
            maps.push_back({unit->id, stackId});
        }
    }
    return maps;
}

void UnitStackModel::Save() {
    const std::vector<UnitStackMap> maps = Flattened();
    // With no units to write, the key is removed instead of storing an empty list, and stacks left
    // without units are dropped from memory too.
    if (maps.empty()) {
        Clear();
        return;
    }
    saveStore->Save(kKey, maps);
}

void UnitStackModel::Clear() {
    stacks_.Clear();
    saveStore->DeleteKey(kKey);
}

}  // namespace sv
