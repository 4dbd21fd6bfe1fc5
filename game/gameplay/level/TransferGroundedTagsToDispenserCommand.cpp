/*
 * Pays one unit of each grounded tag's own currency into the dispenser's wallet. The tags are not
 * removed here, so a second run over the same tags pays again.
 */
#include "game/gameplay/level/TransferGroundedTagsToDispenserCommand.h"

namespace sv {

void TransferGroundedTagsToDispenserCommand::Execute() {
    const auto tags = levelDataModel->groundedDogTags()->GetAllGroundedDogTags();
    const auto dispenser = hqModel->GetBuildingByType(BuildingType::DISPENSER);
    if (!tags || !dispenser) {
        return;
    }
    CurrencyVo& wallet = dispenser->currencyVo;
    for (const auto& [hash, tag] : *tags) {
        wallet.AddCurrency(tag.currencyType, 1, CurrencySource::SECTION_TRANSFER_CLEANUP);
    }
}

}  // namespace sv
