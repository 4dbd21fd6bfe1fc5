#pragma once

#include <string>
#include <string_view>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/data/enums/StatBoostType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace sv {

// The pictures and texts every equipment view shows: sprite paths by rarity, slot, stat and
// item id, and the "Equipment/" terms of items and stat lines.
struct EquipmentVisuals {
    static constexpr std::string_view TABLE = "Equipment/";
    static constexpr std::string_view RARITY_PATH = "Textures/Rarity/";
    static constexpr std::string_view EQUIPMENT_PATH = "Textures/Equipment/";
    static constexpr std::string_view GOLD = "_gold";

    static std::string RarityFramePath(ItemRarityType rarity);
    static std::string DetailFramePath(ItemRarityType rarity);
    // A Legendary copy has its golden picture.
    static std::string ItemPicturePath(const std::string& itemId, ItemRarityType rarity);
    static std::string SlotIconPath(EquipmentType slot);
    static std::string StatIconPath(StatBoostType stat);

    // The three pictures of a cell; a sprite that is not there leaves its image as it was
    // and logs which one failed.
    static void ShowRarityFrame(const Ref<Image>& image, ItemRarityType rarity);
    static void ShowDetailFrame(const Ref<Image>& image, ItemRarityType rarity);
    static void ShowItemPicture(const Ref<Image>& image, const std::string& itemId,
                                ItemRarityType rarity);
    static void ShowSlotIcon(const Ref<Image>& image, EquipmentType slot);
    static void ShowStatIcon(const Ref<Image>& image, StatBoostType stat);

    static std::string ItemName(const std::string& itemId);
    static std::string ItemFlavor(const std::string& itemId);
    static std::string ItemDescription(const std::string& itemId);
    // The stat's translated line with the sign and the amount filled in ("+5 Health").
    static std::string StatLine(StatBoostType stat, std::string_view sign, double amount);

    // The shortest text that reads back as the same number: "7.5", "10".
    static std::string Number(double value);
};

}  // namespace sv
