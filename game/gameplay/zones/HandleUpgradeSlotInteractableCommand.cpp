/*
 * Drains the player's wallet into the entered building in small timed steps and raises the
 * building once its own wallet covers the next level's prices. Entering an upgrade area stores the
 * building, each update pays against it, and a finished upgrade or leaving the area drops it. Tags
 * already paid stay in the building's wallet, so an interrupted payment resumes from there.
 */
#include "game/gameplay/zones/HandleUpgradeSlotInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/gameplay/analytics/SectionId.h"
#include "game/gameplay/buildings/UpgradeHqBuildingCommand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace sv {

BaseHqBuildingMono* HandleUpgradeSlotInteractableCommand::BuildingOf(IInteractable& zone) {
    GameObject* object = zone.GetGameObject();
    return object != nullptr ? object->GetComponent<BaseHqBuildingMono>() : nullptr;
}

void HandleUpgradeSlotInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    if (zone.interactableType() == InteractableType::UPGRADE_AREA) {
        baseHqBuildingMono_ = BuildingOf(zone);
    }
}

void HandleUpgradeSlotInteractableCommand::OnInteractableExit(IInteractable& zone) {
    if (zone.interactableType() != InteractableType::UPGRADE_AREA) {
        return;
    }
    SetCurrentInteractablePlayerIsIn(nullptr);
    // Compared first because the soldier may enter the next slot before leaving the last one; the
    // late exit must not drop the newer building.
    if (BuildingOf(zone) == baseHqBuildingMono_.get()) {
        baseHqBuildingMono_ = nullptr;
    }
}

void HandleUpgradeSlotInteractableCommand::OnUpdate() {
    if (!playerUnit || !playerUnit->canInteract()) {
        return;
    }
    const float now = Time::time();
    // Both pauses run on game time, and the stored building is tested as well, since it is empty
    // outside a slot and after an upgrade.
    if (now - lastTransactionTime_ < kTransactionInterval ||
        now - lastUpgradeTime_ < kAfterUpgradePause || !baseHqBuildingMono_) {
        return;
    }
    const std::shared_ptr<HqBuildingVo> building = baseHqBuildingMono_->hqBuildingVo();
    if (!building || !building->buildingStatsVo.canUpgrade()) {
        return;
    }
    const std::vector<CurrencyItemVo>* prices = building->buildingStatsVo.GetNextLevelPrices();
    if (prices == nullptr) {
        return;
    }
    // Built before the upgrade, so the payment and upgrade events of this pass carry the same
    // section and name.
    const InteractionArgs progress{
        std::to_string(SectionId::Current(*playerModel, *runtimeLevelDataModel)),
        building->name};
    if (PayOneOfEachLine(*building, *prices, progress)) {
        // A second reference, tested again after the upgrade has run, before the building is used
        // for the unit choice.
        const Ref<BaseHqBuildingMono> upgraded = baseHqBuildingMono_;
        UpgradeBuilding(building, progress);
        if (upgraded) {
            OfferUnitChoice(*upgraded);
        }
        // Only a new zone entry fills this again, which keeps a soldier who stays put from paying
        // for the following level.
        baseHqBuildingMono_ = nullptr;
    }
    lastTransactionTime_ = now;
}

bool HandleUpgradeSlotInteractableCommand::PayOneOfEachLine(
    HqBuildingVo& building, const std::vector<CurrencyItemVo>& prices,
    const InteractionArgs& progress) {
    CurrencyVo& player = *playerModel->PlayerCurrency();
    // With a price of 3 grey tags and 1 of another currency, the first pass moves one of each and
    // the next two move only grey, so the third pass completes it. A line the player cannot pay is
    // skipped without holding up the others.
    for (const CurrencyItemVo& line : prices) {
        if (player.GetCurrency(line.currencyType) >= 1 &&
            building.currencyVo.GetCurrency(line.currencyType) < line.amount) {
            CurrencyExt::VisualTransaction(player, building.currencyVo, line.currencyType, 1,
                                           CurrencySource::UPGRADE_BUILDING);
            analyticsSignals->OnUpgradeInteract.Dispatch(progress);
        }
    }
    return building.currencyVo.HasEnoughCurrency(prices);
}

void HandleUpgradeSlotInteractableCommand::UpgradeBuilding(
    const std::shared_ptr<HqBuildingVo>& building, const InteractionArgs& progress) {
    SetCurrentInteractablePlayerIsIn(nullptr);
    commandBinder->RunCommand<UpgradeHqBuildingCommand>(building, true);
    analyticsSignals->OnUpgrade.Dispatch(progress);
    gameplaySignals->OnBuildingUpgraded.Dispatch(building);
    lastUpgradeTime_ = Time::time();
}

void HandleUpgradeSlotInteractableCommand::OfferUnitChoice(BaseHqBuildingMono& building) {
    auto* spawner = dynamic_cast<SpawnerHqBuildingMono*>(&building);
    if (spawner == nullptr || !building.HasUgradeSelection()) {
        return;
    }
    // Buildings that are no spawner, or have no choice to offer, returned above, so the game
    // pauses only when the screen is about to open.
    uiSignals->PauseGame.Dispatch(true);
    spawner->ClearUpgrades();
    ScreenSignalsExt::Open(*screenSignals, GameScreens::BuildingUpgrade,
                           Ref<SpawnerHqBuildingMono>(spawner));
}

}  // namespace sv
