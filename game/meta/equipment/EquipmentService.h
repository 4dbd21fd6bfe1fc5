#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/data/meta/ActiveStatBoosts.h"
#include "game/data/meta/EquipmentAddress.h"
#include "game/data/meta/ItemData.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/utils/StringHash.h"
#include "game/meta/equipment/EquipmentData.h"
#include "game/meta/equipment/EquipmentViewData.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/IRandom.h"

namespace sv {

// The player's equipment: when it opens, what is owned and worn, putting items on and taking
// them off with the stat totals, the definitions, and the random item chests hand out. The
// inventory and the equipped map live in the global model; every operation works on the copy
// it has just read and saves it.
class EquipmentService : public Injectable {
public:
    static constexpr std::int32_t kUnlockLevel = 3;
    // The random stream of the meta-game's draws.
    static constexpr const char* kRandomStream = "meta";

    Inject<IGlobalModel> globalModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<IRandom> random{this, kRandomStream};

    virtual ~EquipmentService() = default;

    void PostConstruct() override { Initialize(); }
    // Rebuilds the totals from what is worn, then registers every item id's slot.
    void Initialize();
    void InitializeBoosts();

    // From the third level on.
    virtual bool IsEquipmentUnlocked() const { return playerModel->loadLevelIndex() + 1 > 2; }
    // The level number the locked equipment tab names.
    virtual std::int32_t GetUnlockLevel() const { return kUnlockLevel; }

    // The inventory in its order: worn records into `equippedBuffer`, the others into `buffer`.
    void GetCurrentInventory(std::vector<InventoryItemData>& buffer,
                             std::vector<SlotItemData>& equippedBuffer);
    std::optional<EquipmentAddress> GetEquippedItem(EquipmentType type);
    double GetBoostValue(StatBoostType type) const { return data_.Boosts.GetBoostType(type); }
    // The totals object itself: the battlefield keeps it and sees every later change.
    ActiveStatBoosts& GetActiveBoosts() { return data_.Boosts; }

    // The definition of an owned record, searched in its slot's file.
    std::optional<ItemData> GetItemConfig(const EquipmentAddress& address);
    // The definition of an id, searched armor, aura, belt, boots, helmet.
    virtual bool GetItemConfig(const std::string& itemId, ItemData& itemData) const;
    static std::optional<ItemData> GetItemFromList(const EquipmentItemConfig& config,
                                                   const EquipmentAddress& address);
    EquipmentType GetEquipmentType(const StringHash& itemId) const;

    InventoryViewWindowData GetItemViewWindow(const EquipmentAddress& address);
    static void FillRarityStatData(std::vector<RarityStatViewData>& buffer,
                                   const std::vector<RarityStatData>& config,
                                   ItemRarityType currentRarity);

    // Puts on (or takes off) the owned record at address.Index; an index outside the
    // inventory changes nothing.
    // By value: the address may point into the model's list, which the save replaces.
    void Equip(EquipmentAddress address);
    void UnEquip(EquipmentAddress address);

    // The candidates of a random drop: every armor, belt, boots and helmet, then the auras of
    // that base rarity.
    virtual void GetAllItemsOfRarity(ItemRarityType rarity, std::vector<ItemData>& buffer) const;
    // One candidate drawn uniformly; nothing, logged, when there is none.
    std::optional<ItemData> GetRandomEquipment(ItemRarityType rarity);
    // The drawn item as a grant: auras and abilities as Common copies.
    std::optional<ProductItem> GetRandomEquipmentOfRarity(ItemRarityType rarity);
    // The rarity a granted copy of an item gets.
    static ItemRarityType CopyRarity(EquipmentType slot, ItemRarityType rarity);

private:
    // Contribution of a worn record into the totals, merged into `changes`; `sign` +1 adds.
    void ApplyRecord(const EquipmentAddress& record, int sign, std::vector<StatChange>& changes);
    void SaveAndAnnounce(std::vector<EquipmentAddress> inventory, CharacterEquipmentMap equipment,
                         StatTransaction transaction);

    mutable EquipmentData data_;
};

}  // namespace sv
