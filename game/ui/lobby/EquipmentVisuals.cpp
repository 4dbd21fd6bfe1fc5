/*
 * Turns item ids and enum names into sprite paths and translation keys, then loads the sprites
 * into images or returns the finished text. Each Show method takes its path from the matching Path
 * method, passes it to TryShow and logs an error when that returns false. Item texts go through
 * Term, while StatLine looks up its own pattern so that it can notice a missing one. No state is
 * kept between calls, so their order does not matter.
 */
#include "game/ui/lobby/EquipmentVisuals.h"

#include <fmt/format.h>

#include "game/data/utils/TextFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/LocalizationManager.h"
#include "platform/store/EnumTable.h"

namespace sv {
namespace {

// A term the table lacks still shows its sign and amount.
constexpr std::string_view kStatLineFallback = "{0}{1}";

// The result tells whether the asset was found, not whether an image was changed. Loading comes
// before the image check, so a missing sprite is still reported for a layout without that image,
// and a null image with a valid asset counts as success.
bool TryShow(const Ref<Image>& image, const std::string& path) {
    const auto* asset = Resources::Load<SpriteAsset>(path);
    if (asset == nullptr) {
        return false;
    }
    if (image) {
        image->SetSprite(asset->sprite);
    }
    return true;
}

// This text becomes part of asset paths and translation keys, so a renamed enum value needs its
// assets and terms renamed too.
template <class E>
std::string Name(E value) {
    return Enum<E>::ToString(value);
}

std::string Term(const std::string& itemId, std::string_view suffix) {
    return LocalizationManager::GetTranslation(std::string(EquipmentVisuals::TABLE) + itemId +
                                               std::string(suffix));
}

}  // namespace

std::string EquipmentVisuals::RarityFramePath(ItemRarityType rarity) {
    return fmt::format("{0}item_bg_{1}", RARITY_PATH, Name(rarity));
}

std::string EquipmentVisuals::DetailFramePath(ItemRarityType rarity) {
    return fmt::format("{0}item_view_bg_{1}", RARITY_PATH, Name(rarity));
}

// All rarities but Legendary share one picture: id "helmet" gives "Textures/Equipment/helmet", and
// its Legendary copy "Textures/Equipment/helmet_gold".
std::string EquipmentVisuals::ItemPicturePath(const std::string& itemId, ItemRarityType rarity) {
    return std::string(EQUIPMENT_PATH) + itemId +
           (rarity == ItemRarityType::Legendary ? std::string(GOLD) : std::string());
}

// The "type_" prefix, like "stat_" below, keeps these icons apart from the item pictures, which
// lie in the same folder under their bare ids.
std::string EquipmentVisuals::SlotIconPath(EquipmentType slot) {
    return fmt::format("{0}type_{1}", EQUIPMENT_PATH, Name(slot));
}

std::string EquipmentVisuals::StatIconPath(StatBoostType stat) {
    return fmt::format("{0}stat_{1}", EQUIPMENT_PATH, Name(stat));
}

void EquipmentVisuals::ShowRarityFrame(const Ref<Image>& image, ItemRarityType rarity) {
    if (!TryShow(image, RarityFramePath(rarity))) {
        Debug::LogError(fmt::format("Failed to load Rarity Background {0}", Name(rarity)));
    }
}

void EquipmentVisuals::ShowDetailFrame(const Ref<Image>& image, ItemRarityType rarity) {
    if (!TryShow(image, DetailFramePath(rarity))) {
        Debug::LogError(fmt::format("Failed to load Rarity Background {0}", Name(rarity)));
    }
}

void EquipmentVisuals::ShowItemPicture(const Ref<Image>& image, const std::string& itemId,
                                       ItemRarityType rarity) {
    if (!TryShow(image, ItemPicturePath(itemId, rarity))) {
        Debug::LogError("Failed to load Item Icon " + itemId);
    }
}

void EquipmentVisuals::ShowSlotIcon(const Ref<Image>& image, EquipmentType slot) {
    if (!TryShow(image, SlotIconPath(slot))) {
        Debug::LogError(fmt::format("Failed to load Item Type Icon {0}", Name(slot)));
    }
}

void EquipmentVisuals::ShowStatIcon(const Ref<Image>& image, StatBoostType stat) {
    if (!TryShow(image, StatIconPath(stat))) {
        Debug::LogError(fmt::format("Failed to load Base Stat Icon {0}", Name(stat)));
    }
}

std::string EquipmentVisuals::ItemName(const std::string& itemId) { return Term(itemId, ""); }

std::string EquipmentVisuals::ItemFlavor(const std::string& itemId) {
    return Term(itemId, "_flavor");
}

std::string EquipmentVisuals::ItemDescription(const std::string& itemId) {
    return Term(itemId, "_description");
}

// The amount is expected without a sign, since the sign is its own argument and a negative amount
// would show two. With the fallback pattern, "+" and 7.5 give "+7.5".
std::string EquipmentVisuals::StatLine(StatBoostType stat, std::string_view sign, double amount) {
    std::string pattern;
    if (!LocalizationManager::TryGetTranslation(fmt::format("{0}{1}", TABLE, Name(stat)),
                                                pattern)) {
        pattern = kStatLineFallback;
    }
    return SafeFormat(pattern, sign, Number(amount));
}

// Plain {} formatting ignores the locale, so the decimal sign is a point in every language.
std::string EquipmentVisuals::Number(double value) { return fmt::format("{}", value); }

}  // namespace sv
