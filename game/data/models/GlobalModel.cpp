/*
 * Reads and writes timed claims, chest data, equipment and two flags through the save store, each
 * under its own key. The larger values also have a held copy: their getters pass through Refreshed
 * and their setters through Keep, while the Save methods write the held copy again. Claims and
 * flags have no copy and go to the store on each call.
 */
#include "game/data/models/GlobalModel.h"

namespace sv {

// An empty result means the key is absent, which lets a caller tell no old claim from a default
// one.
std::optional<TimedClaimLegacy> GlobalModel::GetTimedClaimData() const {
    if (!saveStore->HasKey(kTimedClaim)) {
        return std::nullopt;
    }
    return saveStore->Load(kTimedClaim, TimedClaimLegacy());
}

void GlobalModel::ClearOldTimedData() {
    saveStore->DeleteKey(kTimedClaim);
}

void GlobalModel::SetTimedClaimProduct(const TimedClaimProducts& claims) {
    saveStore->Save(kTimedClaimProducts, claims);
}

TimedClaimProducts GlobalModel::GetTimedClaimProductData() const {
    return saveStore->Load(kTimedClaimProducts, TimedClaimProducts());
}

const std::vector<TimedChestStats>& GlobalModel::ChestStats() {
    return Refreshed(kChestStats, chestStats_);
}
void GlobalModel::SetChestStats(std::vector<TimedChestStats> stats) {
    Keep(kChestStats, chestStats_, std::move(stats));
}

bool GlobalModel::ChestNotifications() const {
    // Notifications count as enabled until a choice has been stored.
    return saveStore->Load(kChestNotifications, true);
}
void GlobalModel::SetChestNotifications(bool enabled) {
    saveStore->Save(kChestNotifications, enabled);
}

bool GlobalModel::CharacterUnlocked() const {
    return saveStore->Load(kCharacterUnlock, false);
}
void GlobalModel::SetCharacterUnlocked(bool unlocked) {
    saveStore->Save(kCharacterUnlock, unlocked);
}

const TimedChestSlots& GlobalModel::ChestStorage() {
    return Refreshed(kChestStorage, chestStorage_);
}
void GlobalModel::SetChestStorage(TimedChestSlots storage) {
    Keep(kChestStorage, chestStorage_, std::move(storage));
}

// Writes the held slots without reading the store first, so they must have been fetched or set
// before this call.
void GlobalModel::SaveChestStorage() {
    saveStore->Save(kChestStorage, chestStorage_);
}
void GlobalModel::SaveChestStats() {
    saveStore->Save(kChestStats, chestStats_);
}
void GlobalModel::SaveCharacterEquipment() {
    saveStore->Save(kCharacterEquipment, characterEquipment_);
}
void GlobalModel::SaveInventory() {
    saveStore->Save(kEquipmentInventory, inventory_);
}

const CharacterEquipmentMap& GlobalModel::CharacterEquipment() {
    return Refreshed(kCharacterEquipment, characterEquipment_);
}
void GlobalModel::SetCharacterEquipment(CharacterEquipmentMap equipment) {
    Keep(kCharacterEquipment, characterEquipment_, std::move(equipment));
}

const std::vector<EquipmentAddress>& GlobalModel::Inventory() {
    return Refreshed(kEquipmentInventory, inventory_);
}
void GlobalModel::SetInventory(std::vector<EquipmentAddress> inventory) {
    Keep(kEquipmentInventory, inventory_, std::move(inventory));
}

}  // namespace sv
