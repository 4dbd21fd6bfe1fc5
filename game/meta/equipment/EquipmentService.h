#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/ItemRarityType.h"
#include "game/data/meta/ActiveStatBoosts.h"
#include "game/data/meta/ItemData.h"
#include "game/data/models/IPlayerModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The equipment inventory and its stat boosts. Until the meta-game is in, a fresh install's
// answer: nothing equipped, no item known. The equipment section opens once two levels are
// finished.
class EquipmentService : public Injectable {
public:
    static constexpr std::int32_t kUnlockLevel = 3;

    Inject<IPlayerModel> playerModel{this};

    virtual ~EquipmentService() = default;

    virtual bool IsEquipmentUnlocked() const { return playerModel->loadLevelIndex() + 1 > 2; }
    // The level number the locked equipment tab names.
    virtual std::int32_t GetUnlockLevel() const { return kUnlockLevel; }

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
