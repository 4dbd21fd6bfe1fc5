/*
 * Buys one level for a building from its own wallet, then announces it. Each failed check returns
 * before anything is changed.
 */
#include "game/gameplay/buildings/UpgradeHqBuildingCommand.h"

namespace sv {

void UpgradeHqBuildingCommand::Execute(std::shared_ptr<HqBuildingVo> hqBuildingVo,
                                       bool dispatchNextLevelUpdated) {
    if (!hqBuildingVo || !hqBuildingVo->buildingStatsVo.canUpgrade()) {
        return;
    }
    const std::vector<CurrencyItemVo>* prices = hqBuildingVo->buildingStatsVo.GetNextLevelPrices();
    CurrencyVo& wallet = hqBuildingVo->currencyVo;
    // The whole price is checked first, so no line is spent on an upgrade that cannot be
    // completed.
    if (prices == nullptr || !wallet.HasEnoughCurrency(*prices)) {
        return;
    }
    for (const CurrencyItemVo& line : *prices) {
        wallet.SpendCurrency(line.currencyType, line.amount, CurrencySource::NOT_SPECIFIED);
    }
    // Raised only after paying, since the prices were looked up for the level after the old one.
    ++hqBuildingVo->buildingStatsVo.buildingLevel;
    if (dispatchNextLevelUpdated) {
        modelSignals->OnHqBuildingLevelUpdated.Dispatch(hqBuildingVo);
    }
    modelSignals->OnHqBuildingUpdated.Dispatch(hqBuildingVo);
}

}  // namespace sv
