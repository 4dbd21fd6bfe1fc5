#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/enums/EquipmentType.h"
#include "game/data/meta/EquipmentAddress.h"
#include "game/data/meta/TimedChestStats.h"
#include "game/data/meta/TimedChestStorage.h"
#include "game/data/meta/TimedClaimData.h"
#include "game/data/models/ISaveLoad.h"
#include "platform/collections/InsertionOrderedMap.h"

namespace sv {

// The equipped item per equipment type.
using CharacterEquipmentMap = InsertionOrderedMap<EquipmentType, std::int32_t>;

// The meta-game's saved state: timed claims, lobby chests, equipment. Every value reaches the
// store when it is set or saved through its own operation.
class IGlobalModel : public ISaveLoad {
public:
    // The older table of timed claims; null once migrated.
    virtual std::optional<TimedClaimLegacy> GetTimedClaimData() const = 0;
    virtual void ClearOldTimedData() = 0;
    virtual void SetTimedClaimProduct(const TimedClaimProducts& claims) = 0;
    virtual TimedClaimProducts GetTimedClaimProductData() const = 0;
    virtual const std::vector<TimedChestStats>& ChestStats() = 0;
    virtual void SetChestStats(std::vector<TimedChestStats> stats) = 0;
    virtual bool ChestNotifications() const = 0;
    virtual void SetChestNotifications(bool enabled) = 0;
    virtual bool CharacterUnlocked() const = 0;
    virtual void SetCharacterUnlocked(bool unlocked) = 0;
    virtual const TimedChestSlots& ChestStorage() = 0;
    virtual void SetChestStorage(TimedChestSlots storage) = 0;
    virtual void SaveChestStorage() = 0;
    virtual void SaveChestStats() = 0;
    virtual void SaveCharacterEquipment() = 0;
    virtual void SaveInventory() = 0;
    virtual const CharacterEquipmentMap& CharacterEquipment() = 0;
    virtual void SetCharacterEquipment(CharacterEquipmentMap equipment) = 0;
    virtual const std::vector<EquipmentAddress>& Inventory() = 0;
    virtual void SetInventory(std::vector<EquipmentAddress> inventory) = 0;
};

}  // namespace sv
