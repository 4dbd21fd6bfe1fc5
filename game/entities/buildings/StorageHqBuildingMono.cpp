/*
 * Compares the grey tags in a storage box with its capacity and keeps the counter text current.
 * Setting a record connects UpdateText to the add and spend events of its wallet, and a record
 * update redraws the text as well. The handlers capture this object, so old connections are
 * dropped before new ones are made and when the building returns to the pool.
 */
#include "game/entities/buildings/StorageHqBuildingMono.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace sv {

int StorageHqBuildingMono::capacity() const {
    const auto& vo = storageHqBuildingVo();
    if (vo == nullptr || vo->maxCapacity.empty()) {
        return 0;
    }
    const std::size_t level = static_cast<std::size_t>(
        std::clamp<std::int64_t>(vo->buildingStatsVo.buildingLevel, 0,
                                 static_cast<std::int64_t>(vo->maxCapacity.size()) - 1));
    // A capacity of 50 stays 50 with a multiplier of 0 or 1 and becomes 150 with 3.
    const int multiplier = vo->extraCapacityMult >= 2 ? vo->extraCapacityMult : 1;
    return vo->maxCapacity[level] * multiplier;
}

int StorageHqBuildingMono::greyHeld() const {
    const auto& vo = storageHqBuildingVo();
    return vo != nullptr ? vo->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY) : 0;
}

// Without a record both sides are 0, so the box counts as full.
bool StorageHqBuildingMono::isCapacityFull() const { return greyHeld() >= capacity(); }

void StorageHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    InitCallbacks();
    UpdateText();
}

void StorageHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    UpdateText();
}

void StorageHqBuildingMono::InitCallbacks() {
    RemoveCallbacks();
    const auto& vo = storageHqBuildingVo();
    if (vo == nullptr) {
        return;
    }
    onAdd_ = vo->currencyVo.OnCurrencyAdd.Connect(
        [this](CurrencyVo&, CurrencyType, const TransformVo&, CurrencySource) { UpdateText(); });
    onSpend_ = vo->currencyVo.OnCurrencySpend.Connect(
        [this](CurrencyVo&, CurrencyType, CurrencySource) { UpdateText(); });
}

void StorageHqBuildingMono::RemoveCallbacks() {
    onAdd_.Disconnect();
    onSpend_.Disconnect();
}

void StorageHqBuildingMono::UpdateText() {
    if (inventoryCountText) {
        inventoryCountText->text = std::to_string(greyHeld()) + " / " + std::to_string(capacity());
    }
}

}  // namespace sv
