#pragma once

#include <functional>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/equipment/EquipmentViewData.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/lobby/RarityStatView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// One owned item: its picture, texts, base stat and what each rarity adds, with a button that
// puts it on or takes it off.
class InventoryViewWindow : public MVCScreenView<> {
public:
    using Data = InventoryViewWindowData;

    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Image> baseStatIcon;
    Ref<Text> baseStatAmount;
    Ref<Text> title;
    Ref<Text> flavor;
    Ref<Text> abilityText;
    Ref<GameObject> equipObject;
    Ref<GameObject> unequipObject;
    Ref<ButtonBase> equipButton;
    Ref<ButtonBase> unequipButton;
    Ref<ButtonBase> closeButton;
    Ref<ButtonBase> backgroundButton;
    // Shown for the slots with stats (helmet, armor, belt, boots), and for the others.
    std::vector<Ref<GameObject>> regularObjects;
    std::vector<Ref<GameObject>> abilityObjects;
    std::vector<Ref<RarityStatView>> rarityViews;

    // Set by the mediator.
    std::function<void()> ActionPressed;
    std::function<void()> ClosePressed;

    InventoryViewWindow() = default;
    InventoryViewWindow(const InventoryViewWindow& other);

    static bool IsRegularSlot(EquipmentType slot) {
        return slot != EquipmentType::Aura && slot != EquipmentType::Ability;
    }

    void SetUp(const Data& data);
    void SetViewObjects(bool regular);
    void SetVisuals(ItemRarityType rarity, StatBoostType baseStat, bool regular,
                    const std::string& itemId);
    void SetRarityViews(const std::vector<RarityStatView::Data>& lines);
    void SetLocalizedText(const EquipmentAddress& address);
    // The four buttons stop calling the window.
    void DetachListeners();

    void Awake() override;
    void OnDestroy() override;

private:
    ButtonHook equip_;
    ButtonHook unequip_;
    ButtonHook close_;
    ButtonHook background_;
};

// Shows the record it was opened with; its action equips or unequips and closes the window.
class InventoryViewHandler : public Mediator {
public:
    Inject<InventoryViewWindow*> view{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnAction();
    void Close();

    const EquipmentAddress& itemAddress() const { return itemAddress_; }
    bool equip() const { return equip_; }

private:
    EquipmentAddress itemAddress_;
    bool equip_ = false;
    bool registered_ = false;
};

}  // namespace sv
