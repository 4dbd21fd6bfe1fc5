/*
 * Caches the equipment definition files per slot and ties each item to the slot of its file.
 * Loading is lazy, while start-up stamps the cached records in place and registers their ids, so
 * later copies carry the slot.
 */
#include "game/meta/equipment/EquipmentData.h"

#include "game/meta/equipment/EquipmentConfigReader.h"
#include "game/meta/equipment/EquipmentExtensions.h"

namespace sv {

const char* EquipmentData::PathOf(EquipmentType slot) {
    switch (slot) {
        case EquipmentType::Helmet:
            return HELMET_CONFIG;
        case EquipmentType::Armor:
            return ARMOR_CONFIG;
        case EquipmentType::Belt:
            return BELT_CONFIG;
        case EquipmentType::Boots:
            return BOOTS_CONFIG;
        case EquipmentType::Aura:
            return AURA_CONFIG;
        default:
            return nullptr;
    }
}

// Precondition: the slot has a path, because the value is used as an array index and a null path
// must not reach the reader. Config tests this first.
EquipmentItemConfig& EquipmentData::Loaded(EquipmentType slot) {
    // Helmet is 1 .. Aura 5.
    std::optional<EquipmentItemConfig>& held = configs_[static_cast<std::size_t>(slot) - 1];
    // A failed read is stored as an empty config, so the file is neither read nor reported again.
    if (!held) {
        EquipmentConfigRead read = ReadEquipmentConfig(PathOf(slot));
        read.problems.ReportAll();
        held = std::move(read.config);
    }
    return *held;
}

const EquipmentItemConfig& EquipmentData::Config(EquipmentType slot) {
    static const EquipmentItemConfig none;
    return PathOf(slot) ? Loaded(slot) : none;
}

// The stamp must come first: UpdateDictionary copies the Type each item has at that moment.
void EquipmentData::AddTypeToList(std::vector<ItemData>& items, EquipmentType type) {
    for (ItemData& item : items) {
        item.Type = type;
    }
    EquipmentExtensions::UpdateDictionary(items);
}

void EquipmentData::InitializeExtensions() {
    for (const EquipmentType slot : kFileSlots) {
        AddTypeToList(Loaded(slot).Items, slot);
    }
}

}  // namespace sv
