#pragma once

#include "game/data/enums/ItemRarityType.h"
#include "game/meta/equipment/EquipmentViewData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Text.h"

namespace sv {

// One rarity line of the item detail window: the stat that rarity adds, locked while the owned
// copy is below it.
class RarityStatView : public Behaviour {
public:
    using Data = RarityStatViewData;

    ItemRarityType rarityType = ItemRarityType::None;
    Color activeColor = Color::white();
    Color inactiveColor = Color::gray();
    Ref<GameObject> lockObject;
    Ref<Text> description;

    void SetUp(const Data& line);
    void SetLocalizedText(const Data& line);
};

}  // namespace sv
