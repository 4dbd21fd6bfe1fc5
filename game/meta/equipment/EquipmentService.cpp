/*
 * Keeps the worn equipment, the inventory records and the stat totals in step, and draws random
 * equipment for rewards. The inventory is a list of records, and the equipment map holds, per
 * slot, the list position of the worn one. Equip and UnEquip edit copies of both, change
 * data_.Boosts through ApplyRecord and finish in SaveAndAnnounce, which stores the copies and
 * signals the stat changes. Initialize must run before the draws and type lookups, which rely on
 * the slots it stamps and registers.
 */
#include "game/meta/equipment/EquipmentService.h"

#include <fmt/format.h>

#include <utility>

#include "game/meta/equipment/EquipmentExtensions.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

// The equipment map's value for a slot that has an entry but wears nothing.
constexpr std::int32_t kEmptySlot = -1;

// Guards each use of a stored position, since the map and the inventory are separate lists and one
// may point outside the other. It is false for -1 as well.
bool Holds(const std::vector<EquipmentAddress>& inventory, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < inventory.size();
}

}  // namespace

// The totals can be built before the definitions are stamped, because GetItemConfig picks the file
// by the type in the inventory record, not by the type in the definition.
void EquipmentService::Initialize() {
    InitializeBoosts();
    data_.InitializeExtensions();
}

// Starts from zero and adds each worn item once, so calling it again does not count stats twice.
// Slots that are empty, point outside the inventory or wear an item without a definition add
// nothing.
void EquipmentService::InitializeBoosts() {
    const std::vector<EquipmentAddress>& inventory = globalModel->Inventory();
    const CharacterEquipmentMap& equipment = globalModel->CharacterEquipment();
    // The same object the battlefield holds, refilled.
    data_.Boosts = ActiveStatBoosts();
    for (const auto& [slot, index] : equipment) {
        if (index == kEmptySlot || !Holds(inventory, index)) {
            continue;
        }
        const EquipmentAddress& record = inventory[static_cast<std::size_t>(index)];
        if (const std::optional<ItemData> config = GetItemConfig(record)) {
            data_.Boosts.AddStats(*config, record.Rarity);
        }
    }
}

// Sorts by the State of each record and does not consult the equipment map, so Equip and UnEquip
// have to change both together. The buffers are appended to, not cleared.
void EquipmentService::GetCurrentInventory(std::vector<InventoryItemData>& buffer,
                                           std::vector<SlotItemData>& equippedBuffer) {
    for (const EquipmentAddress& record : globalModel->Inventory()) {
        if (record.State == EquipmentState::Equipped) {
            equippedBuffer.push_back({record});
        } else {
            buffer.push_back({record});
        }
    }
}

// Goes by the equipment map, not by the State of the records. A missing entry, -1 and a position
// outside the inventory all read as nothing worn.
std::optional<EquipmentAddress> EquipmentService::GetEquippedItem(EquipmentType type) {
    const std::int32_t* index = globalModel->CharacterEquipment().Find(type);
    const std::vector<EquipmentAddress>& inventory = globalModel->Inventory();
    if (index == nullptr || *index == kEmptySlot || !Holds(inventory, *index)) {
        return std::nullopt;
    }
    return inventory[static_cast<std::size_t>(*index)];
}

// The type chooses the file and the item id the record within it. A type without a file, such as
// Ability, is logged and searched for among the helmets, which normally ends in the second error
// and an empty result; callers must cope with that.
std::optional<ItemData> EquipmentService::GetItemConfig(const EquipmentAddress& address) {
    EquipmentType file = address.Type;
    if (EquipmentData::PathOf(file) == nullptr) {
        Debug::LogError(fmt::format("No config for {0} using HelmetConfig",
                                    Enum<EquipmentType>::ToString(address.Type)));
        file = EquipmentType::Helmet;
    }
    std::optional<ItemData> found = GetItemFromList(data_.Config(file), address);
    if (!found) {
        Debug::LogError(
            fmt::format("Couldn't Find Item {0}", Enum<EquipmentType>::ToString(address.Type)));
    }
    return found;
}

// The first record with the id wins when a list holds it twice. The result is a copy, so changing
// it leaves the loaded definitions alone.
std::optional<ItemData> EquipmentService::GetItemFromList(const EquipmentItemConfig& config,
                                                          const EquipmentAddress& address) {
    for (const ItemData& item : config.Items) {
        if (item.ItemId == address.ItemId) {
            return item;
        }
    }
    return std::nullopt;
}

// Searches by id alone, for callers that do not know the slot. An id found in several files
// resolves to the first in the order written here. Without a match `itemData` stays untouched and
// nothing is logged.
bool EquipmentService::GetItemConfig(const std::string& itemId, ItemData& itemData) const {
    for (const EquipmentType file : {EquipmentType::Armor, EquipmentType::Aura, EquipmentType::Belt,
                                     EquipmentType::Boots, EquipmentType::Helmet}) {
        for (const ItemData& item : data_.Config(file).Items) {
            if (item.ItemId == itemId) {
                itemData = item;
                return true;
            }
        }
    }
    return false;
}

EquipmentType EquipmentService::GetEquipmentType(const StringHash& itemId) const {
    return EquipmentExtensions::GetEquipmentTypeFromId(itemId);
}

// Rarity and equipped state are taken from the address passed in, not read again from the
// inventory, so a stale copy shows stale values.
InventoryViewWindowData EquipmentService::GetItemViewWindow(const EquipmentAddress& address) {
    InventoryViewWindowData view;
    view.Address = address;
    view.Equipped = address.State == EquipmentState::Equipped;
    // A record whose definition is gone shows its address alone.
    if (const std::optional<ItemData> config = GetItemConfig(address)) {
        view.BaseStat = config->Base.Data.Stat;
        view.BaseStatCount = config->Base.Data.Value;
        FillRarityStatData(view.RarityStatDatas, config->RarityStats, address.Rarity);
    }
    return view;
}

// The flag in the second field is true for bonuses above the item's rarity. For an item whose
// rarity has the number 1, the entries numbered 0 and 1 get false and an entry numbered 2 gets
// true.
void EquipmentService::FillRarityStatData(std::vector<RarityStatViewData>& buffer,
                                          const std::vector<RarityStatData>& config,
                                          ItemRarityType currentRarity) {
    for (const RarityStatData& entry : config) {
        buffer.push_back(
            {entry.Rarity,
             static_cast<std::int32_t>(currentRarity) < static_cast<std::int32_t>(entry.Rarity),
             entry.Data.Stat, entry.Data.Value});
    }
}

// Adds for a positive sign and removes otherwise, appending what changed to `changes`. The record
// must have the rarity it was added with, or the removal would not cancel the addition. A record
// without a definition changes nothing.
void EquipmentService::ApplyRecord(const EquipmentAddress& record, int sign,
                                   std::vector<StatChange>& changes) {
    if (const std::optional<ItemData> config = GetItemConfig(record)) {
        sign > 0 ? data_.Boosts.AddStats(changes, *config, record.Rarity)
                 : data_.Boosts.RemoveStats(changes, *config, record.Rarity);
    }
}

// Both models are set before the signal, and ApplyRecord has already updated the totals, so a
// listener sees the inventory, the slots and the boosts in their final state.
void EquipmentService::SaveAndAnnounce(std::vector<EquipmentAddress> inventory,
                                       CharacterEquipmentMap equipment,
                                       StatTransaction transaction) {
    globalModel->SetInventory(std::move(inventory));
    globalModel->SetCharacterEquipment(std::move(equipment));
    globalSignals->OnStatChange.Dispatch(std::move(transaction));
}

// The position alone picks the record; its slot and rarity come from the inventory. Suppose slot
// Helmet holds 2 and record 5 is a helmet: record 2 goes back to the inventory and loses its
// stats, the slot becomes 5, record 5 adds its stats, and one transaction carries both changes.
void EquipmentService::Equip(const EquipmentAddress address) {
    std::vector<EquipmentAddress> inventory = globalModel->Inventory();
    CharacterEquipmentMap equipment = globalModel->CharacterEquipment();
    if (!Holds(inventory, address.Index)) {
        return;
    }
    EquipmentAddress& target = inventory[static_cast<std::size_t>(address.Index)];
    StatTransaction transaction = StatTransaction::Empty();
    // A slot without an entry is empty, as one of -1 is.
    equipment.TryAdd(target.Type, kEmptySlot);
    // A reference into the map, so the writes below change the entry itself. It is valid because
    // TryAdd has just ensured the entry and no other is inserted afterwards.
    std::int32_t& worn = *equipment.Find(target.Type);
    if (worn != kEmptySlot) {
        // A worn position outside the inventory has no record whose stats could be taken off; the
        // slot is merely cleared.
        if (Holds(inventory, worn)) {
            EquipmentAddress& previous = inventory[static_cast<std::size_t>(worn)];
            previous.State = EquipmentState::Inventory;
            ApplyRecord(previous, -1, transaction.ChangedStats);
        }
        worn = kEmptySlot;
    }
    // Set after the previous record was released. When the item is already worn, both are the same
    // record: its stats go off and on again, and this line leaves it equipped.
    target.State = EquipmentState::Equipped;
    worn = address.Index;
    ApplyRecord(target, +1, transaction.ChangedStats);
    SaveAndAnnounce(std::move(inventory), std::move(equipment), std::move(transaction));
    globalSignals->ItemEquipped.Dispatch(address.Type);
}

void EquipmentService::UnEquip(const EquipmentAddress address) {
    std::vector<EquipmentAddress> inventory = globalModel->Inventory();
    CharacterEquipmentMap equipment = globalModel->CharacterEquipment();
    if (!Holds(inventory, address.Index)) {
        return;
    }
    EquipmentAddress& record = inventory[static_cast<std::size_t>(address.Index)];
    // Only the worn record of its slot comes off: anything else would take away stats it
    // never gave.
    std::int32_t* worn = equipment.Find(record.Type);
    // With slot Helmet at 5, a call for helmet record 2 ends here without saving or signalling.
    if (worn == nullptr || *worn != address.Index) {
        return;
    }
    record.State = EquipmentState::Inventory;
    *worn = kEmptySlot;
    StatTransaction transaction = StatTransaction::Empty();
    // The worn check above ensures these stats were counted for this slot, so the totals return to
    // what they were without the item.
    ApplyRecord(record, -1, transaction.ChangedStats);
    SaveAndAnnounce(std::move(inventory), std::move(equipment), std::move(transaction));
}

// Rarity filters the auras alone. Items of the other four files fit any rarity, because the
// granted copy carries it. With 24 such items and 5 auras, 2 of them of the wanted rarity, the
// buffer grows by 26 entries.
void EquipmentService::GetAllItemsOfRarity(ItemRarityType rarity,
                                           std::vector<ItemData>& buffer) const {
    for (const EquipmentType file :
         {EquipmentType::Armor, EquipmentType::Belt, EquipmentType::Boots, EquipmentType::Helmet}) {
        const std::vector<ItemData>& items = data_.Config(file).Items;
        buffer.insert(buffer.end(), items.begin(), items.end());
    }
    for (const ItemData& aura : data_.Config(EquipmentType::Aura).Items) {
        if (aura.Base.Rarity == rarity) {
            buffer.push_back(aura);
        }
    }
}

// Draws one position from the combined list, so a file with more items is drawn from more often.
// Moving the item out is fine, as the list is local and ends here.
std::optional<ItemData> EquipmentService::GetRandomEquipment(ItemRarityType rarity) {
    std::vector<ItemData> candidates;
    GetAllItemsOfRarity(rarity, candidates);
    if (candidates.empty()) {
        Debug::LogError(fmt::format("No equipment item of rarity {0} to draw",
                                    Enum<ItemRarityType>::ToString(rarity)));
        return std::nullopt;
    }
    const std::int32_t drawn = random->Range(0, static_cast<std::int32_t>(candidates.size()));
    return std::move(candidates[static_cast<std::size_t>(drawn)]);
}

// An aura's own rarity has already decided whether it could be drawn, so the copy is marked Common
// whatever rarity was asked for. A helmet drawn for Epic stays Epic.
ItemRarityType EquipmentService::CopyRarity(EquipmentType slot, ItemRarityType rarity) {
    return slot == EquipmentType::Aura || slot == EquipmentType::Ability ? ItemRarityType::Common
                                                                         : rarity;
}

// The rarity travels as a number in the product's target and the item id in its string target.
// drawn->Type is the slot stamped by InitializeExtensions; CopyRarity needs it to recognise an
// aura.
std::optional<ProductItem> EquipmentService::GetRandomEquipmentOfRarity(ItemRarityType rarity) {
    const std::optional<ItemData> drawn = GetRandomEquipment(rarity);
    if (!drawn) {
        return std::nullopt;
    }
    return ProductItem{ProductType::Equipment, 1,
                       static_cast<std::int32_t>(CopyRarity(drawn->Type, rarity)), drawn->ItemId};
}

}  // namespace sv
