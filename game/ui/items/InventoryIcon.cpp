#include "game/ui/items/InventoryIcon.h"

#include <fmt/format.h>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/meta/equipment/EquipmentExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/store/EnumTable.h"

namespace sv {
namespace {

// Sets the sprite of that path on the image; false when it does not load.
bool TrySetSprite(const Ref<Image>& image, const std::string& path) {
    const auto* asset = Resources::Load<SpriteAsset>(path);
    if (asset == nullptr) {
        return false;
    }
    if (image) {
        image->SetSprite(asset->sprite);
    }
    return true;
}

}  // namespace

void InventoryIcon::SetVisuals(const ProductItem& item) {
    const auto rarity = static_cast<ItemRarityType>(item.Target.value_or(static_cast<int>(ItemRarityType::Common)));
    const std::string id = item.StringTarget.value_or(std::string());
    const EquipmentType type = EquipmentExtensions::GetEquipmentTypeFromId(StringHash(id));
    const std::string rarityName = Enum<ItemRarityType>::ToString(rarity);
    const std::string typeName = Enum<EquipmentType>::ToString(type);

    if (!TrySetSprite(itemBg, fmt::format("{0}item_bg_{1}", RARITY_PATH, rarityName))) {
        Debug::LogError(fmt::format("Failed to load Rarity Background {0}", rarityName));
    }
    const std::string icon = EQUIPMENT_PATH + id + (rarity == ItemRarityType::Legendary ? GOLD : "");
    if (!TrySetSprite(itemIcon, icon)) {
        Debug::LogError("Failed to load Item Icon " + id);
    }
    if (!TrySetSprite(itemType, fmt::format("{0}type_{1}", EQUIPMENT_PATH, typeName))) {
        Debug::LogError(fmt::format("Failed to load Item Type Icon {0}", typeName));
    }
}

void InventoryIcon::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace sv
