/*
 * Fills one inventory cell from a record and passes its button's taps to a single listener, with
 * the index from the latest SetUp.
 */
#include "game/ui/lobby/InventoryItem.h"

#include <utility>

#include "game/ui/lobby/EquipmentVisuals.h"

namespace sv {

// The token stays at -1 in the copy, so its own Awake still subscribes instead of taking the
// original's subscription for its own.
InventoryItem::InventoryItem(const InventoryItem& other)
    : Behaviour(other),
      frame(other.frame),
      picture(other.picture),
      typeIcon(other.typeIcon),
      button(other.button) {}

void InventoryItem::Awake() {
    // A negative token means not subscribed, so a second Awake adds no second listener and a tap
    // is not reported twice.
    if (button && buttonToken_ < 0) {
        buttonToken_ = button->onClick.AddListener([this] { OnClick(); });
    }
}

void InventoryItem::OnDestroy() {
    onClick_ = nullptr;
    if (button && buttonToken_ >= 0) {
        button->onClick.RemoveListener(buttonToken_);
    }
    buttonToken_ = -1;
}

void InventoryItem::SetUp(const Data& data, std::int32_t index) {
    index_ = index;
    SetVisuals(data.Address.Type, data.Address.Rarity, data.Address.ItemId);
}

void InventoryItem::SetVisuals(EquipmentType slot, ItemRarityType rarity,
                               const std::string& itemId) {
    EquipmentVisuals::ShowRarityFrame(frame, rarity);
    EquipmentVisuals::ShowItemPicture(picture, itemId, rarity);
    EquipmentVisuals::ShowSlotIcon(typeIcon, slot);
}

void InventoryItem::TryAddListener(std::function<void(std::int32_t)> action) {
    if (!onClick_) {
        onClick_ = std::move(action);
    }
}

void InventoryItem::OnClick() {
    if (onClick_) {
        onClick_(index_);
    }
}

}  // namespace sv
