/*
 * Transfers one grey tag from wallet to box per call, once both ends allow it. A false answer
 * leaves the base class's step timer untouched, so it asks again on the next update.
 */
#include "game/gameplay/zones/HandleStorageBoxDepositInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"

namespace sv {

bool HandleStorageBoxDepositInteractableCommand::MoveOneTag(StorageHqBuildingMono& storage,
                                                            CurrencyVo& box, CurrencyVo& wallet) {
    if (storage.isCapacityFull() || wallet.GetCurrency(CurrencyType::DOG_TAG_GREY) < 1) {
        return false;
    }
    CurrencyExt::VisualTransaction(wallet, box, CurrencyType::DOG_TAG_GREY, 1,
                                   CurrencySource::STORAGE_BOX);
    return true;
}

}  // namespace sv
