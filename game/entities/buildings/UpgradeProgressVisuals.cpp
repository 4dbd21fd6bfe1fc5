/*
 * Ties four ground visuals to their building: a progress rectangle and a remaining-amount text for
 * headquarters buildings, and the same pair for mount purchases. In each, FindBuilding resolves
 * the link, Wallet gives the currency store behind the display, and Redraw writes the current
 * value. Wallet and Redraw only read the link, so they find no record until it is set. The
 * RecordOf and WalletOf overloads choose the record and wallet by the type of the link.
 */
#include "game/entities/animation/EffectScripts.h"
#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/HqBuildingGroundUpgradeProgress.h"
#include "game/entities/buildings/HqBuildingRemainingItemCount.h"
#include "game/entities/buildings/MountBuildingPurchaseGroundUpgradeProgress.h"
#include "game/entities/buildings/MountBuildingPurchaseRemainingItemCount.h"

namespace sv {

namespace {

// A link that is already set wins. Otherwise the parents are searched, inactive ones included, and
// the result is stored in the caller's link; after a failed search the next call tries again.
template <class TBuilding>
TBuilding* LinkOrParent(Ref<TBuilding>& link, const Component& self) {
    if (!link) {
        link = self.GetComponentInParent<TBuilding>(true);
    }
    return link.get();
}

// The pointer is borrowed from the building's shared record, so callers use it at once and do not
// keep it.
HqBuildingVo* RecordOf(const Ref<BaseHqBuildingMono>& building) {
    return building ? building->hqBuildingVo().get() : nullptr;
}

MountBuildingVo* RecordOf(const Ref<MountHqBuildingMono>& building) {
    return building ? building->mountBuildingVo().get() : nullptr;
}

// A headquarters visual follows the building's own wallet, a mount visual the purchase one.
CurrencyVo* WalletOf(const Ref<BaseHqBuildingMono>& building) {
    HqBuildingVo* vo = RecordOf(building);
    // This points inside the record and is valid only as long as the record lives.
    return vo != nullptr ? &vo->currencyVo : nullptr;
}

CurrencyVo* WalletOf(const Ref<MountHqBuildingMono>& building) {
    MountBuildingVo* vo = RecordOf(building);
    return vo != nullptr ? &vo->mountPurchaseCurrencyVo : nullptr;
}

}  // namespace

BaseEntityMono* HqBuildingGroundUpgradeProgress::FindBuilding() {
    return LinkOrParent(baseHqBuildingMono, *this);
}

CurrencyVo* HqBuildingGroundUpgradeProgress::Wallet() const { return WalletOf(baseHqBuildingMono); }

void HqBuildingGroundUpgradeProgress::Redraw() {
    if (rectangleProgress) {
        // The record is passed on even when it is null, so NextLevelProgressRatio has to accept
        // that.
        rectangleProgress->Fill(BuildingVoExt::NextLevelProgressRatio(RecordOf(baseHqBuildingMono)));
    }
}

BaseEntityMono* HqBuildingRemainingItemCount::FindBuilding() {
    return LinkOrParent(baseHqBuildingMono, *this);
}

CurrencyVo* HqBuildingRemainingItemCount::Wallet() const { return WalletOf(baseHqBuildingMono); }

void HqBuildingRemainingItemCount::Redraw() {
    if (const HqBuildingVo* vo = RecordOf(baseHqBuildingMono)) {
        CurrencyToTextMap::WriteItems(BuildingVoExt::NextLevelRemainingCurrency(vo), currencyToTextMap);
    }
}

float MountBuildingPurchaseGroundUpgradeProgress::PaidRatio(const MountBuildingVo& building) {
    const int price = building.GetClampedMountPriceForCurrentBuildingLevel();
    // A price of 0 or less counts as fully paid, which also avoids dividing by zero.
    if (price <= 0) {
        return 1.0f;
    }
    // Both amounts become floats before the division, as whole numbers would give 0 until the
    // price is met: 30 of 120 gives 0.25.
    return static_cast<float>(building.mountPurchaseCurrencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY)) /
           static_cast<float>(price);
}

BaseEntityMono* MountBuildingPurchaseGroundUpgradeProgress::FindBuilding() {
    return LinkOrParent(mountHqBuildingMono, *this);
}

CurrencyVo* MountBuildingPurchaseGroundUpgradeProgress::Wallet() const {
    return WalletOf(mountHqBuildingMono);
}

void MountBuildingPurchaseGroundUpgradeProgress::Redraw() {
    const MountBuildingVo* vo = RecordOf(mountHqBuildingMono);
    if (vo != nullptr && rectangleProgress) {
        rectangleProgress->Fill(PaidRatio(*vo));
    }
}

BaseEntityMono* MountBuildingPurchaseRemainingItemCount::FindBuilding() {
    return LinkOrParent(mountHqBuildingMono, *this);
}

CurrencyVo* MountBuildingPurchaseRemainingItemCount::Wallet() const {
    return WalletOf(mountHqBuildingMono);
}

void MountBuildingPurchaseRemainingItemCount::Redraw() {
    if (const MountBuildingVo* vo = RecordOf(mountHqBuildingMono)) {
        // The text shows what is still owed: a price of 120 with 30 paid gives 90.
        const int missing = vo->GetClampedMountPriceForCurrentBuildingLevel() -
                            vo->mountPurchaseCurrencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY);
        CurrencyToTextMap::WriteItems(
            std::vector<CurrencyItemVo>{{CurrencyType::DOG_TAG_GREY, missing}}, currencyToTextMap);
    }
}

}  // namespace sv
