#pragma once

#include <functional>
#include <optional>

#include "game/data/enums/EquipmentType.h"
#include "game/meta/equipment/EquipmentViewData.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

namespace sv {

// One slot of the soldier in the equipment section: the item worn there, or the empty look.
class SlotItem : public Behaviour {
public:
    using Data = SlotItemData;

    static constexpr const char* kEquipTrigger = "Equip";

    // The slot this cell shows, set with the layout.
    EquipmentType slot = EquipmentType::None;
    Ref<GameObject> noItem;
    Ref<Image> frame;
    Ref<Image> picture;
    Ref<ButtonBase> button;
    Ref<Animator> anim;

    SlotItem() = default;
    // A copy shows what the original shows, with none of its listeners.
    SlotItem(const SlotItem& other);

    void SetUp(const std::optional<EquipmentAddress>& address);
    void SetVisuals(const EquipmentAddress& address);
    void EquipAnim();
    void AddListener(std::function<void()> action);

    void OnDestroy() override;

private:
    ButtonHook tap_;
};

}  // namespace sv
