/*
 * Hooks a wallet display to its building's events once and swaps the wallet connection whenever a
 * record is set. The handlers capture this object, so OnDestroy has to remove them.
 */
#include "game/entities/buildings/BuildingWalletVisual.h"

#include "game/entities/units/BaseEntityMono.h"

namespace sv {

BuildingWalletVisual::~BuildingWalletVisual() = default;

void BuildingWalletVisual::OnEnable() {
    if (_hasInited) {
        return;
    }
    // Set before the lookup, so a failed search is not repeated on later enables.
    _hasInited = true;
    building_ = FindBuilding();
    if (!building_) {
        return;
    }
    setToken_ = building_->OnBaseEntityVoSet.Add([this] { OnVoSet(); });
    updateToken_ = building_->OnBaseEntityVoUpdated.Add([this] { Redraw(); });
    Initialise();
}

void BuildingWalletVisual::OnDestroy() {
    if (building_) {
        building_->OnBaseEntityVoSet.Remove(setToken_);
        building_->OnBaseEntityVoUpdated.Remove(updateToken_);
    }
    walletAdd_.Disconnect();
}

void BuildingWalletVisual::Initialise() {
    CurrencyVo* wallet = Wallet();
    if (wallet == nullptr) {
        return;
    }
    walletAdd_ = wallet->OnCurrencyAdd.Connect(
        [this](CurrencyVo&, CurrencyType, const TransformVo&, CurrencySource) { Redraw(); });
    _hasCallbackRegistered = true;
    Redraw();
}

void BuildingWalletVisual::OnVoSet() {
    // Dropped first because Initialise returns early without a wallet and would leave the old one
    // connected.
    walletAdd_.Disconnect();
    Initialise();
    Redraw();
}

}  // namespace sv
