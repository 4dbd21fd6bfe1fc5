#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/models/IGlobalModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Getters of the held lists and tables read the store again each time, so callers always see
// what is stored; nothing is kept back for a save point.
class GlobalModel : public IGlobalModel, public Injectable {
public:
    // Stored data is found by these exact strings, so changing one cuts the game off from what was
    // saved under it.
    static constexpr std::string_view kTimedClaim = "timed_claim";
    static constexpr std::string_view kTimedClaimProducts = "timed_claim_products";
    static constexpr std::string_view kChestStorage = "chestStorage";
    static constexpr std::string_view kChestStats = "chestStats";
    static constexpr std::string_view kChestNotifications = "chestNotifications";
    static constexpr std::string_view kCharacterEquipment = "characterEquipment";
    static constexpr std::string_view kEquipmentInventory = "equipmentInventory";
    static constexpr std::string_view kCharacterUnlock = "characterUnlock";

    Inject<ISaveStore> saveStore{this};

    std::optional<TimedClaimLegacy> GetTimedClaimData() const override;
    void ClearOldTimedData() override;
    void SetTimedClaimProduct(const TimedClaimProducts& claims) override;
    TimedClaimProducts GetTimedClaimProductData() const override;
    // The reference is to the held member, so a later call can change what it shows; copy it to
    // keep a snapshot.
    const std::vector<TimedChestStats>& ChestStats() override;
    void SetChestStats(std::vector<TimedChestStats> stats) override;
    bool ChestNotifications() const override;
    void SetChestNotifications(bool enabled) override;
    bool CharacterUnlocked() const override;
    void SetCharacterUnlocked(bool unlocked) override;
    const TimedChestSlots& ChestStorage() override;
    void SetChestStorage(TimedChestSlots storage) override;
    void SaveChestStorage() override;
    void SaveChestStats() override;
    void SaveCharacterEquipment() override;
    void SaveInventory() override;
    const CharacterEquipmentMap& CharacterEquipment() override;
    void SetCharacterEquipment(CharacterEquipmentMap equipment) override;
    const std::vector<EquipmentAddress>& Inventory() override;
    void SetInventory(std::vector<EquipmentAddress> inventory) override;

    // Answers false even when keys of this model are in the store.
    bool HasSavedProgress() const override { return false; }
    void Save() override {}
    void Load() override {}
    void Clear() override {}

private:
    // The held value, replaced by the stored one when its key exists.
    // The text is read each time, but parsed again only when it changed since the last read:
    // a long inventory is read on every equip.
    template <class T>
    const T& Refreshed(std::string_view key, T& held) const {
        const std::optional<std::string> text = saveStore->LoadText(key);
        if (!text) {
            return held;
        }
        auto last = readTexts_.find(key);
        if (last == readTexts_.end()) {
            last = readTexts_.emplace(std::string(key), std::string()).first;
        } else if (last->second == *text) {
            return held;
        }
        held = saveStore->Load(key, held);
        last->second = *text;
        return held;
    }
    template <class T>
    void Keep(std::string_view key, T& held, T value) {
        held = std::move(value);
        if (!saveStore->Save(key, held)) {
            readTexts_.erase(std::string(key));  // the next read takes what is stored
            return;
        }
        // What was just written is what is held: no need to read it back.
        if (std::optional<std::string> text = saveStore->LoadText(key)) {
            readTexts_.insert_or_assign(std::string(key), std::move(*text));
        }
    }

    TimedChestSlots chestStorage_;
    std::vector<TimedChestStats> chestStats_;
    CharacterEquipmentMap characterEquipment_;
    std::vector<EquipmentAddress> inventory_;
    // The stored text each held value was last read from, by key.
    mutable std::map<std::string, std::string, std::less<>> readTexts_;
};

}  // namespace sv
