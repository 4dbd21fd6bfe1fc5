/*
 * Transfers one grey tag per call with the box as payer and the wallet as receiver. The limit is
 * read from the wallet, not the building, so the storage argument goes unused.
 */
#include "game/gameplay/zones/HandleStorageBoxWithdrawInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"

namespace sv {

bool HandleStorageBoxWithdrawInteractableCommand::MoveOneTag(StorageHqBuildingMono& /*storage*/,
                                                             CurrencyVo& box, CurrencyVo& wallet) {
    if (box.GetCurrency(CurrencyType::DOG_TAG_GREY) < 1 || wallet.IsCapacityFull(0)) {
        return false;
    }
    CurrencyExt::VisualTransaction(box, wallet, CurrencyType::DOG_TAG_GREY, 1,
                                   CurrencySource::STORAGE_BOX);
    return true;
}

}  // namespace sv
