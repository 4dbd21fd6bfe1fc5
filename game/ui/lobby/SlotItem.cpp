/*
 * Switches an equipment slot between the worn item and the empty look, plays its equip animation
 * and forwards taps.
 */
#include "game/ui/lobby/SlotItem.h"

#include <utility>

#include "game/ui/core/SetShown.h"
#include "game/ui/lobby/EquipmentVisuals.h"

namespace sv {

SlotItem::SlotItem(const SlotItem& other)
    : Behaviour(other),
      slot(other.slot),
      noItem(other.noItem),
      frame(other.frame),
      picture(other.picture),
      button(other.button),
      anim(other.anim) {}

void SlotItem::SetUp(const std::optional<EquipmentAddress>& address) {
    const bool worn = address.has_value();
    SetShown(noItem, !worn);
    SetShown(frame, worn);
    SetShown(picture, worn);
    // The button goes with the item, so an empty slot cannot be tapped.
    SetShown(button, worn);
    // Without a worn item there is no address to read, and the hidden images keep their old
    // content until the next item.
    if (worn) {
        SetVisuals(*address);
    }
}

void SlotItem::SetVisuals(const EquipmentAddress& address) {
    EquipmentVisuals::ShowRarityFrame(frame, address.Rarity);
    EquipmentVisuals::ShowItemPicture(picture, address.ItemId, address.Rarity);
}

void SlotItem::EquipAnim() {
    if (anim) {
        anim->SetTrigger(kEquipTrigger);
    }
}

void SlotItem::AddListener(std::function<void()> action) { tap_.Hook(button, std::move(action)); }

void SlotItem::OnDestroy() { tap_.Unhook(); }

}  // namespace sv
