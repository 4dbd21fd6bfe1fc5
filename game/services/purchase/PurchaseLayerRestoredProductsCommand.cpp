/*
 * Maps restored store ids to entitlement flags on the purchase model. Execute passes each product
 * to Restore, which reports whether a flag moved, and dispatches UpdatedPurchases at most once,
 * after the whole list.
 */
#include "game/services/purchase/PurchaseLayerRestoredProductsCommand.h"

#include <array>
#include <initializer_list>
#include <string>

#include "game/data/meta/ProductStrings.h"

namespace sv {
namespace {

bool IsOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    for (const char* candidate : ids) {
        if (id == candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The two pack branches set flags only and add no nukes, planes or coupons. An id that matches no
// branch changes nothing and returns false.
bool PurchaseLayerRestoredProductsCommand::Restore(const std::string& id) {
    using P = ProductStrings;
    IIAPModel& model = *iapModel;
    const auto flags = [&model] {
        return std::array{model.HasNoAdsPurchased(), model.HasNoAdsPackPurchased(),
                          model.HasStarterPackPurchased(), model.HasExtraTagPurchased(),
                          model.HasStorageBoostPurchased()};
    };
    // Comparing snapshots tells a new entitlement from a repeated one: a starter pack restored
    // over owned no-ads still counts, as its own flag goes from false to true, but the same pack
    // listed twice counts once.
    const auto before = flags();
    if (IsOneOf(id, {P::NO_ADS_A, P::NO_ADS_B, P::NO_ADS_CHEAP, P::NO_ADS_BASIC, P::NO_ADS_VIP})) {
        model.SetNoAdsPurchased(true);
    } else if (IsOneOf(id, {P::NO_ADS_PACK_A, P::NO_ADS_PACK_B})) {
        model.SetNoAdsPurchased(true);
        model.SetNoAdsPackPurchased(true);
    } else if (IsOneOf(id, {P::STARTER_PACK_A, P::STARTER_PACK_B})) {
        model.SetNoAdsPurchased(true);
        model.SetStarterPackPurchased(true);
    } else if (IsOneOf(id, {P::EXTRA_TAG_A, P::EXTRA_TAG_B})) {
        model.SetExtraTagPurchased(true);
    } else if (IsOneOf(id, {P::STORAGE_BOOST_A, P::STORAGE_BOOST_B})) {
        model.SetStorageBoostPurchased(true);
    } else if (id == P::COMBINED_OFFER) {
        model.TrySetPurchased(StringHash(id));
    }
    return flags() != before;
}

void PurchaseLayerRestoredProductsCommand::Execute() {
    bool changed = false;
    for (const StoreProduct& product : *restored) {
        // Restore must stand first: with the operands swapped, the first true would short-circuit
        // and the remaining products would not be restored.
        changed = Restore(product.id) || changed;
    }
    if (changed) {
        iapSignals->UpdatedPurchases.Dispatch();
    }
}

}  // namespace sv
