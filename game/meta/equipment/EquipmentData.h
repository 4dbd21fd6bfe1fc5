#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/enums/EquipmentType.h"
#include "game/data/meta/ActiveStatBoosts.h"
#include "game/data/meta/EquipmentItemConfig.h"

namespace sv {

// The five equipment definition files, each read on first use and kept for the run, and the
// current stat totals.
class EquipmentData {
public:
    static constexpr const char* HELMET_CONFIG = "Data/Config/Equipment/helmet_config";
    static constexpr const char* ARMOR_CONFIG = "Data/Config/Equipment/armor_config";
    static constexpr const char* BELT_CONFIG = "Data/Config/Equipment/belt_config";
    static constexpr const char* BOOTS_CONFIG = "Data/Config/Equipment/boots_config";
    static constexpr const char* AURA_CONFIG = "Data/Config/Equipment/aura_config";
    // The slots that have a file, in the order their ids are registered.
    static constexpr std::array<EquipmentType, 5> kFileSlots{
        EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Belt, EquipmentType::Boots,
        EquipmentType::Aura};

    // The file of a slot that has one; null for any other slot.
    static const char* PathOf(EquipmentType slot);

    const EquipmentItemConfig& HelmetConfig() { return Config(EquipmentType::Helmet); }
    const EquipmentItemConfig& ArmorConfig() { return Config(EquipmentType::Armor); }
    const EquipmentItemConfig& BeltConfig() { return Config(EquipmentType::Belt); }
    const EquipmentItemConfig& BootsConfig() { return Config(EquipmentType::Boots); }
    const EquipmentItemConfig& AuraConfig() { return Config(EquipmentType::Aura); }
    // The file of one of the five slots; a broken file is reported once and reads as empty.
    const EquipmentItemConfig& Config(EquipmentType slot);

    // Stamps every record with the slot of its file and registers the ids, helmet to aura.
    void InitializeExtensions();
    static void AddTypeToList(std::vector<ItemData>& items, EquipmentType type);

    ActiveStatBoosts Boosts;

private:
    EquipmentItemConfig& Loaded(EquipmentType slot);

    std::array<std::optional<EquipmentItemConfig>, kFileSlots.size()> configs_;
};

}  // namespace sv
