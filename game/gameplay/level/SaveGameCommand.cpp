/*
 * Writes the running level to the store as one transaction. Execute first rules out a won level
 * and any state but idle, then updates the player model and has the models save themselves.
 * SectionCompletedCommand runs it inside a transaction of its own, after setting the idle state
 * this code insists on.
 */
#include "game/gameplay/level/SaveGameCommand.h"

#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/level/LevelOutcome.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SaveGameCommand::Execute() {
    if (const auto outcome = LevelOutcome::Of(*injectionBinder); outcome && outcome->won()) {
        Fail();  // a won level has cleared its run data: no save, and no other way out
        return;
    }
    Debug::Log(kTryText);
    // Skipping is not a failure: the command ends normally and the previous save point stays.
    if (!IsIdle()) {
        return;
    }
    // Any failure inside leaves the scope without Commit: the store keeps the last point.
    ISaveStore::Transaction transaction = saveStore->BeginTransaction();
    playerModel->SetCurrentLevelHasSavedProgress(true);
    // Has to come before SaveModels, since it puts the health into the player model that is saved
    // there.
    KeepMechHealth();
    SaveModels();
    if (!transaction.Commit()) {
        Debug::LogError(kFailedText);
        return;
    }
    Debug::Log(kDoneText);
}

bool SaveGameCommand::IsIdle() {
    const auto status = gameModel->Status();
    // A missing status counts as not idle, so nothing is saved.
    return status && status->Value() == GameStatus::ON_IDLE;
}

void SaveGameCommand::KeepMechHealth() {
    const auto player = unitModel->GetPlayer();
    if (!player || !player->gameObjectRef) {
        return;
    }
    const auto* soldier = player->gameObjectRef->GetComponent<PlayerSoldier>();
    if (soldier == nullptr || !soldier->currentMount) {
        return;
    }
    const BaseMount& mount = *soldier->currentMount;
    // On foot or on another kind of mount, the last recorded mount health stays unchanged.
    if (mount.mountType == MountType::MECH && mount.unitVo()) {
        playerModel->SetLastMountHealth(mount.unitVo()->unitStatsVo.currentHealth());
    }
}

void SaveGameCommand::SaveModels() {
    unitModel->Save();
    hqModel->Save();
    buildingModel->Save();
    playerModel->Save();
    unitStackModel->Save();
    levelDataModel->Save();
    analyticsModel->Save();
    unlockHistoryModel->Save();
    iapModel->Save();
    bossRewardedModel->Save();
}

}  // namespace sv
