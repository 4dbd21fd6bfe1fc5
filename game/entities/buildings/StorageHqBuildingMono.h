#pragma once

#include "game/data/utils/Event.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/effects/TextLabel.h"

namespace sv {

// The storage box: keeps grey tags up to the capacity of its level and shows "held / capacity".
class StorageHqBuildingMono : public HqBuildingKind<StorageHqBuildingVo> {
public:
    StorageHqBuildingMono() = default;
    StorageHqBuildingMono(const StorageHqBuildingMono& other)
        : HqBuildingKind(other), inventoryCountText(other.inventoryCountText) {}

    Ref<TextLabel> inventoryCountText;

    const std::shared_ptr<StorageHqBuildingVo>& storageHqBuildingVo() const { return typedVo(); }

    // The level's capacity, times the extra multiplier when that is 2 or more.
    int capacity() const;
    // The deposit handler stops taking tags once this holds.
    bool isCapacityFull() const;

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void OnReturnFromPool() override { RemoveCallbacks(); }

private:
    void InitCallbacks();
    void RemoveCallbacks();
    void UpdateText();
    int greyHeld() const;

    EventConnection onAdd_;
    EventConnection onSpend_;
};

}  // namespace sv
