#pragma once

#include <cstdint>
#include <functional>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/meta/equipment/EquipmentViewData.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace sv {

// One cell of the inventory list. Cells are reused as the list scrolls and re-sorts, so a tap
// reports the index the cell shows now, never the one it was made for.
class InventoryItem : public Behaviour {
public:
    using Data = InventoryItemData;

    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Image> typeIcon;
    Ref<ButtonBase> button;

    InventoryItem() = default;
    // A copy has the original's parts and none of its listeners.
    InventoryItem(const InventoryItem& other);

    void SetUp(const Data& data, std::int32_t index);
    void SetVisuals(EquipmentType slot, ItemRarityType rarity, const std::string& itemId);
    // The first listener sticks; later calls change nothing.
    void TryAddListener(std::function<void(std::int32_t)> action);

    std::int32_t index() const { return index_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    std::function<void(std::int32_t)> onClick_;
    std::int32_t index_ = -1;
    int buttonToken_ = -1;
};

}  // namespace sv
