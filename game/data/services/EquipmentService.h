#pragma once

#include <string>
#include <vector>

#include "game/data/enums/ItemRarityType.h"
#include "game/data/meta/ActiveStatBoosts.h"
#include "game/data/meta/ItemData.h"

namespace sv {

// The equipment inventory and its stat boosts. Until the meta-game is in, a fresh install's
// answer: nothing equipped, no item known.
class EquipmentService {
public:
    virtual ~EquipmentService() = default;

    // The totals of the equipped items; the same record every time.
    ActiveStatBoosts& GetActiveBoosts() { return activeBoosts_; }
    virtual bool GetItemConfig(const std::string& /*itemId*/, ItemData& /*itemData*/) const {
        return false;
    }
    virtual void GetAllItemsOfRarity(ItemRarityType /*rarity*/,
                                     std::vector<ItemData>& /*buffer*/) const {}

private:
    ActiveStatBoosts activeBoosts_;
};

}  // namespace sv
