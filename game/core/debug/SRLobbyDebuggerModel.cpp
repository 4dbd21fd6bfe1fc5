/*
 * Lets the developer console grant or wipe equipment and queue chests in the lobby. Numbers typed
 * on the page are kept in this object, and setting one notifies the listeners so that the name
 * derived from it is read again. Grants go through the currency service as claimed products, while
 * deletion writes empty collections straight to the global model.
 */
#include "game/core/debug/SRLobbyDebuggerModel.h"

#include <algorithm>

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/data/enums/ProductType.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ItemData.h"
#include "game/data/meta/ProductItem.h"
#include "game/services/frontends/ZelOfflineDetection.h"

namespace sv {
namespace {

// The enum member's name, or the number itself when no member has it.
template <class E>
std::string NameOrNumber(std::int32_t number) {
    const std::string_view name = Enum<E>::Name(Enum<E>::FromNumber(number));
    return name.empty() ? std::to_string(number) : std::string(name);
}

}  // namespace

INotifyPropertyChanged::Token SRLobbyDebuggerModel::AddPropertyChanged(Handler handler) {
    // Tokens count up and are not reused, so an old token cannot remove a later listener.
    const Token token = nextToken_++;
    propertyChanged_.emplace_back(token, std::move(handler));
    return token;
}

void SRLobbyDebuggerModel::RemovePropertyChanged(Token token) {
    std::erase_if(propertyChanged_, [token](const auto& entry) { return entry.first == token; });
}

void SRLobbyDebuggerModel::OnPropertyChanged(const std::string& propertyName) {
    // A listener may leave while it is told.
    const auto listeners = propertyChanged_;
    // The loop walks a copy: a listener removed by an earlier handler is still called this round,
    // and one added meanwhile waits for the next change.
    for (const auto& [token, handler] : listeners) {
        if (handler) {
            handler(this, propertyName);
        }
    }
}

std::vector<OptionDescriptor> SRLobbyDebuggerModel::Options() {
    using O = OptionDescriptor;
    return {
        O::ReadOnly("networkAvailable", "Network State",
                    [this] { return OptionValue{networkAvailable()}; }),
        O::Text("EquipmentToGive", "Equipment", [this] { return equipmentToGive; },
                [this](const std::string& id) { equipmentToGive = id; }),
        O::Int("RarityId", "Equipment", [this] { return rarityId; },
               [this](int id) { SetRarityId(id); }, OptionRange{1, 5}),
        O::ReadOnly("Rarity", "Equipment", [this] { return OptionValue{Rarity()}; }),
        O::Action("AddEquipment", "Equipment", [this] { AddEquipment(); }),
        O::Action("AddEveryEquipment", "Equipment", [this] { AddEveryEquipment(); }),
        O::Action("DeleteAllEquipment", "Equipment", [this] { DeleteAllEquipment(); }),
        O::Int("ChestId", "Chests", [this] { return chestId; }, [this](int id) { SetChestId(id); },
               OptionRange{1, 3}),
        O::ReadOnly("Chest", "Chests", [this] { return OptionValue{Chest()}; }),
        O::Action("QueueChest", "Chests", [this] { QueueChest(); }),
    };
}

bool SRLobbyDebuggerModel::networkAvailable() const {
    return !ZelOfflineDetection::ConnectionLost();
}

void SRLobbyDebuggerModel::SetRarityId(std::int32_t id) {
    // Stored before the announcement, because listeners that react will read Rarity(), which is
    // worked out from this field.
    rarityId = id;
    OnPropertyChanged("Rarity");
}

std::string SRLobbyDebuggerModel::Rarity() const { return NameOrNumber<ItemRarityType>(rarityId); }

// Wraps the item as a product of amount 1, with the rarity in Target and the item id in
// StringTarget.
void SRLobbyDebuggerModel::Grant(const std::string& itemId, std::int32_t rarity) {
    ProductItem item;
    item.Type = ProductType::Equipment;
    item.Amount = 1;
    item.Target = rarity;
    item.StringTarget = itemId;
    currencyService->ClaimProduct(item);
}

void SRLobbyDebuggerModel::AddEquipment() {
    ItemData data;
    // An empty or unknown id grants nothing. The lookup also fills data, whose type CopyRarity
    // needs below.
    if (equipmentToGive.empty() || !equipmentService->GetItemConfig(equipmentToGive, data)) {
        return;
    }
    // Auras and abilities come in one rarity only.
    Grant(equipmentToGive,
          static_cast<std::int32_t>(EquipmentService::CopyRarity(
              data.Type, Enum<ItemRarityType>::FromNumber(rarityId))));
}

void SRLobbyDebuggerModel::AddEveryEquipment() {
    std::vector<ItemData> items;
    // Grants one of each item returned for the rarity currently entered, not of every rarity.
    equipmentService->GetAllItemsOfRarity(Enum<ItemRarityType>::FromNumber(rarityId), items);
    for (const ItemData& item : items) {
        Grant(item.ItemId, rarityId);
    }
}

// Clears the worn equipment along with the inventory, so no slot refers to an item that is gone.
// Setting and saving are separate calls, and both collections need both.
void SRLobbyDebuggerModel::DeleteAllEquipment() {
    globalModel->SetInventory({});
    globalModel->SetCharacterEquipment({});
    globalModel->SaveInventory();
    globalModel->SaveCharacterEquipment();
}

void SRLobbyDebuggerModel::SetChestId(std::int32_t id) {
    chestId = id;
    OnPropertyChanged("Chest");
}

std::string SRLobbyDebuggerModel::Chest() const { return NameOrNumber<TimedChestType>(chestId); }

// The number is converted when the button is pressed, so the latest ChestId counts.
void SRLobbyDebuggerModel::QueueChest() {
    timedChestService->QueueChest(Enum<TimedChestType>::FromNumber(chestId));
}

}  // namespace sv
