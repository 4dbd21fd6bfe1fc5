/*
 * Shows one owned item and lets the player equip it, unequip it or close the window. The handler
 * reads the item's address from the screen's parameters, asks the equipment service for the view
 * data, passes it to SetUp and then fills in the two callbacks. Button taps go through those
 * callbacks back to the handler, which calls the service and clears the screen. Awake hooks the
 * buttons and DetachListeners undoes both the hooks and the callbacks.
 */
#include "game/ui/lobby/InventoryViewWindow.h"

#include <any>
#include <utility>

#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/ui/core/SetShown.h"
#include "game/ui/lobby/EquipmentVisuals.h"

namespace sv {
namespace {

void SetShownAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) {
        SetShown(object, shown);
    }
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

InventoryViewWindow::InventoryViewWindow(const InventoryViewWindow& other)
    : MVCScreenView<>(other),
      frame(other.frame),
      picture(other.picture),
      baseStatIcon(other.baseStatIcon),
      baseStatAmount(other.baseStatAmount),
      title(other.title),
      flavor(other.flavor),
      abilityText(other.abilityText),
      equipObject(other.equipObject),
      unequipObject(other.unequipObject),
      equipButton(other.equipButton),
      unequipButton(other.unequipButton),
      closeButton(other.closeButton),
      backgroundButton(other.backgroundButton),
      regularObjects(other.regularObjects),
      abilityObjects(other.abilityObjects),
      rarityViews(other.rarityViews) {}

void InventoryViewWindow::Awake() {
    MVCScreenView<>::Awake();
    // The equip and unequip buttons share this action. It looks up ActionPressed at the moment of
    // the tap, so the handler may set it after Awake, and a tap before that does nothing.
    auto action = [this] {
        if (ActionPressed) {
            ActionPressed();
        }
    };
    auto close = [this] {
        if (ClosePressed) {
            ClosePressed();
        }
    };
    equip_.Hook(equipButton, action);
    unequip_.Hook(unequipButton, action);
    close_.Hook(closeButton, close);
    background_.Hook(backgroundButton, close);
}

void InventoryViewWindow::OnDestroy() {
    DetachListeners();
    MVCScreenView<>::OnDestroy();
}

void InventoryViewWindow::DetachListeners() {
    equip_.Unhook();
    unequip_.Unhook();
    close_.Unhook();
    background_.Unhook();
    // The handler's callbacks capture its this pointer, so they are dropped along with the hooks
    // and cannot be called once the handler is removed.
    ActionPressed = nullptr;
    ClosePressed = nullptr;
}

void InventoryViewWindow::SetUp(const Data& data) {
    SetText(baseStatAmount, EquipmentVisuals::Number(data.BaseStatCount));
    SetShown(equipObject, !data.Equipped);
    SetShown(unequipObject, data.Equipped);
    // An owned item whose definition is gone has no stats to show.
    const bool regular =
        IsRegularSlot(data.Address.Type) && data.BaseStat != StatBoostType::None;
    // The flag combines slot and stat: a helmet whose base stat is None counts as not regular and
    // gets the ability layout, with the stat icon and rarity lines left untouched.
    SetViewObjects(regular);
    SetVisuals(data.Address.Rarity, data.BaseStat, regular, data.Address.ItemId);
    if (regular) {
        SetRarityViews(data.RarityStatDatas);
    }
    SetLocalizedText(data.Address);
}

void InventoryViewWindow::SetViewObjects(bool regular) {
    SetShownAll(regularObjects, regular);
    SetShownAll(abilityObjects, !regular);
}

void InventoryViewWindow::SetVisuals(ItemRarityType rarity, StatBoostType baseStat, bool regular,
                                     const std::string& itemId) {
    EquipmentVisuals::ShowDetailFrame(frame, rarity);
    EquipmentVisuals::ShowItemPicture(picture, itemId, rarity);
    if (regular) {
        EquipmentVisuals::ShowStatIcon(baseStatIcon, baseStat);
    }
}

void InventoryViewWindow::SetRarityViews(const std::vector<RarityStatView::Data>& lines) {
    for (const Ref<RarityStatView>& view : rarityViews) {
        if (!view) {
            continue;
        }
        // Lines are matched to views by rarity, not by position, and the first match wins. A view
        // with no matching line keeps what it showed before.
        for (const RarityStatView::Data& line : lines) {
            if (line.Rarity == view->rarityType) {
                view->SetUp(line);
                break;
            }
        }
    }
}

void InventoryViewWindow::SetLocalizedText(const EquipmentAddress& address) {
    SetText(title, EquipmentVisuals::ItemName(address.ItemId));
    SetText(flavor, EquipmentVisuals::ItemFlavor(address.ItemId));
    SetText(abilityText, EquipmentVisuals::ItemDescription(address.ItemId));
}

void InventoryViewHandler::OnRegister() {
    Mediator::OnRegister();
    const auto& vo = view->vo();
    // The pointer form of any_cast gives null for parameters of another type instead of throwing,
    // so a window opened without an address is left unfilled and its buttons do nothing.
    const auto* address = vo ? std::any_cast<EquipmentAddress>(&vo->Params()) : nullptr;
    if (address == nullptr) {
        return;
    }
    registered_ = true;
    itemAddress_ = *address;
    const InventoryViewWindow::Data data = equipmentService->GetItemViewWindow(itemAddress_);
    // The direction is fixed when the window opens: an item worn at that moment will be taken off,
    // any other put on. OnAction relies on this and does not ask the service again.
    equip_ = !data.Equipped;
    view->SetUp(data);
    view->ActionPressed = [this] { OnAction(); };
    view->ClosePressed = [this] { Close(); };
}

void InventoryViewHandler::OnRemove() {
    // Only a registration that got past the address check has callbacks to undo. The exchange also
    // resets the flag, so a repeated removal skips the detaching.
    if (std::exchange(registered_, false)) {
        view->DetachListeners();
    }
    Mediator::OnRemove();
}

void InventoryViewHandler::OnAction() {
    if (equip_) {
        equipmentService->Equip(itemAddress_);
    } else {
        equipmentService->UnEquip(itemAddress_);
    }
    Close();
}

void InventoryViewHandler::Close() {
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::InventoryView);
}

}  // namespace sv
