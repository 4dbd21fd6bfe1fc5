/*
 * Applies a product item to the player's stored state. A claim runs the grant first and the save
 * second, so the saved purchase model already holds the new counters. The grant refuses oversized
 * chest and equipment items, then picks one model call by the item's type, handing the consumable
 * calls the signal that belongs to their counter. Equipment takes a separate path through the
 * global model's inventory.
 */
#include "game/meta/items/CurrencyService.h"

#include <fmt/format.h>

#include "game/data/utils/ClampedCount.h"
#include "platform/engine/Debug.h"

namespace sv {

void CurrencyService::ClaimProduct(const ProductItem& item) {
    // ClaimProducts comes through here for each of its items, so a list of three items makes three
    // saves.
    Grant(item);
    iapModel->Save();
}

void CurrencyService::Grant(const ProductItem& item) {
    // An amount of 1000 passes and 1001 is refused whole, with no partial grant. For equipment
    // this also bounds the loop in GrantEquipment, which adds one entry per unit.
    if ((item.Type == ProductType::Chest || item.Type == ProductType::Equipment) &&
        item.Amount > kMaxItemsPerGrant) {
        Debug::LogError(fmt::format("CurrencyService: {0} x{1} is more than one grant holds",
                                    Enum<ProductType>::ToString(item.Type), item.Amount));
        return;
    }
    // The 32-bit counters take the amount held to their range; bucks count in 64 bits.
    const auto amount = [&item] {
        // Runs just in the cases that call it, so an amount of bucks never passes through the
        // clamp.
        return ClampedCount<std::int32_t>(item.Amount, "CurrencyService amount");
    };
    IIAPModel& model = *iapModel;
    ModelSignals& signals = *modelSignals;
    switch (item.Type) {
        case ProductType::GoldenToken:
            model.AddExtraGoldTokens(amount());
            break;
        case ProductType::SilverToken:
            model.AddExtraSilverTokens(amount());
            break;
        case ProductType::Nuke:
            model.AddFreeNukes(amount(), &signals.OnFreeNukeConsumableChanged);
            break;
        case ProductType::AirSupport:
            model.AddAirSupports(amount(), &signals.OnAirSupportConsumableChanged);
            break;
        case ProductType::Plane:
            model.AddFreePlanes(amount(), &signals.OnFreePlaneConsumableChanged);
            break;
        case ProductType::Magnet:
            model.AddMagnets(amount(), &signals.OnMagnetConsumableChanged);
            break;
        case ProductType::Chest:
            model.AddToChestQueue(item);
            break;
        case ProductType::VideoCoupon:
            model.AddVideoCoupons(amount(), &signals.OnVideoCouponConsumableChanged);
            break;
        case ProductType::SupplyDrop:
            model.AddSupplyDrops(amount(), &signals.OnSupplyDropConsumableChanged);
            break;
        case ProductType::Storage:
            // Entitlements are flags: the item's amount is ignored, and a second grant leaves the
            // flag set.
            model.SetStorageBoostPurchased(true);
            break;
        case ProductType::SilverTokenCache:
            model.SetExtraTagPurchased(true);
            break;
        case ProductType::Bucks:
            model.AddBucks(item.Amount, &signals.OnBucksConsumableChanged);
            break;
        case ProductType::RemoveAds:
            model.SetNoAdsPurchased(true);
            break;
        case ProductType::Equipment:
            GrantEquipment(item);
            break;
        default:
            break;
    }
}

void CurrencyService::GrantEquipment(const ProductItem& item) {
    // The target carries the rarity, so an item without one adds nothing.
    if (!item.Target) {
        return;
    }
    std::vector<EquipmentAddress> inventory = globalModel->Inventory();
    const std::string itemId = item.StringTarget.value_or(std::string());
    const EquipmentType slot = equipmentService->GetEquipmentType(StringHash(item.StringTarget));
    for (std::int64_t i = 0; i < item.Amount; ++i) {
        EquipmentAddress address;
        address.Type = slot;
        address.ItemId = itemId;
        address.Rarity = static_cast<ItemRarityType>(*item.Target);
        // The index is the entry's own position, read before the push: with 5 entries held, an
        // amount of 2 yields indexes 5 and 6.
        address.Index = static_cast<std::int32_t>(inventory.size());
        address.State = EquipmentState::Inventory;
        inventory.push_back(std::move(address));
    }
    globalModel->SetInventory(std::move(inventory));
}

}  // namespace sv
