/*
 * Looks up the current level's starting money, takes the purchased extras out of the purchase
 * model and writes the sums into the dispenser's wallet.
 */
#include "game/gameplay/level/ApplyStartingMoneyToDispenserCommand.h"

namespace sv {

void ApplyStartingMoneyToDispenserCommand::Execute() {
    const LevelVo& level = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic());
    const auto dispenser = hqModel->GetBuildingByType(BuildingType::DISPENSER);
    // This check has to come before the extras are zeroed, or they would be lost with nothing
    // filled.
    if (!dispenser || level.startingMoney.empty()) {
        return;
    }
    const bool extraTag = iapModel->HasExtraTagPurchased();
    const std::int32_t gold = iapModel->GetExtraGoldTokens();
    iapModel->SetExtraGoldTokens(0);
    const std::int32_t silver = iapModel->GetExtraSilverTokens();
    iapModel->SetExtraSilverTokens(0);

    CurrencyVo& wallet = dispenser->currencyVo;
    // With the extra tag owned, 5 extra silver and 50 starting grey tags, the amount is 100 + 5 +
    // 50 = 155.
    wallet.SetCurrency(CurrencyType::DOG_TAG_GREY,
                       (extraTag ? kExtraTagAmount : 0) + silver +
                           level.GetStartingCurrency(CurrencyType::DOG_TAG_GREY));
    wallet.SetCurrency(CurrencyType::DOG_TAG_YELLOW,
                       level.GetStartingCurrency(CurrencyType::DOG_TAG_YELLOW) + gold);
}

}  // namespace sv
