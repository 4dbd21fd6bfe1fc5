/*
 * Runs the whole start of a level inside one store transaction. InitializeLevel either restores
 * the save or builds from configuration, then sends the start signals. An exception on the way
 * goes to Recover, which picks a second route by the exception's message. Success commits and
 * releases the chain; a failure commits only if Recover returns true, reports failure_ and leaves
 * the chain unreleased. The flags in startSignalsSent_ are shared by both attempts, so the second
 * one sends only what the first did not.
 */
#include "game/gameplay/level/InitializeLevelCommand.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "game/gameplay/buildings/ApplyGroundProgressRectangleColorToAllBuildingsCommand.h"
#include "game/gameplay/level/ApplyHqBuildingSectionPositionsCommand.h"
#include "game/gameplay/level/ApplyStartingMoneyToDispenserCommand.h"
#include "game/gameplay/level/ApplyStorageBoostCapacityCommand.h"
#include "game/gameplay/level/ClearRunTimeDataModelsCommand.h"
#include "game/gameplay/level/GenerateEnemyDataFromConfig.h"
#include "game/gameplay/level/GeneratePlayerFromConfig.h"
#include "game/gameplay/level/LevelInitializationReport.h"
#include "game/gameplay/level/LoadGameCommand.h"
#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"
#include "game/gameplay/level/ResetDefaultHqBuildingOffsetFromOriginCommand.h"
#include "game/gameplay/level/SaveGameCommand.h"
#include "game/gameplay/level/SetHqBuildingSectionPositionsCommand.h"
#include "game/gameplay/level/ValidatePlayerLevelCommand.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace sv {

void InitializeLevelCommand::Execute() {
    // Holds the command chain until Release, which only the path without an exception reaches.
    Retain();
    // Lifts a block such as the one Recover sets when the second attempt fails too.
    if (const auto status = gameModel->Status()) {
        status->UnBlock();
    }
    // The outcome is static and outlives this command, so the previous level's result has to be
    // wiped first.
    outcome_ = {};
    outcome_.levelIndex = playerModel->GetIndexDynamic();
    // A copy: the level record outlives any reload of the configuration by the steps.
    const LevelVo level = levelConfig->GetLevelCycled(outcome_.levelIndex);
    // Stored first: a failed check is not repeated at the next start.
    const bool updated = StoreVersion();
    // Must be read before the build, which can hand the tokens to the dispenser and change the
    // model's numbers.
    boughtTokens_ = TakeStockOfBoughtTokens();
    // The build and any recovery land in the store whole: a failed recovery leaves what the
    // last start saved.
    ISaveStore::Transaction transaction = saveStore->BeginTransaction();
    // Declared outside the try, the transaction is still open in the catch block, so what Recover
    // writes belongs to it as well.
    try {
        InitializeLevel(level, updated);
    } catch (const std::exception& failure) {
        // On false the transaction is left uncommitted and ends with this method.
        if (Recover(failure, level)) {
            transaction.Commit();
        }
        // Runs after a successful recovery too, so the launch hears of the first failure even
        // though the level is running.
        ReportFailure();
        return;  // the chain ends here: the recovery started the level itself
    }
    transaction.Commit();
    Release();
}

// The thrown text doubles as the signal for Recover, which compares it with kUpdateLevel to choose
// re-placing over rebuilding. The check comes before any loading. Level index 0 is exempt and
// takes the normal path even after an update.
void InitializeLevelCommand::InitializeLevel(const LevelVo& level, bool updated) {
    if (updated && playerModel->currentLevelIndex() != 0 &&
        playerModel->currentLevelHasSavedProgress()) {
        throw std::runtime_error(kUpdateLevel);
    }
    // Has to come before HasUsableSave, which reads the loaded run data.
    levelDataModel->Load();
    const LevelSetupVo& layout = levelConfig->GetLevelSetup(level.levelSetupName);
    if (playerModel->currentLevelHasSavedProgress() && HasUsableSave(layout)) {
        commandBinder->RunCommand<LoadGameCommand>();
        outcome_.restored = true;
    } else {
        BuildFromConfig(level, layout);
    }
    DispatchStartSignals();
}

// A missing or empty stored version counts as different, so a first start returns true as well.
bool InitializeLevelCommand::StoreVersion() {
    const std::string version = Application::version();
    const std::optional<std::string> last = playerModel->LastAppVersion();
    if (last && !last->empty() && *last == version) {
        return false;
    }
    playerModel->SetLastAppVersion(version);
    return true;
}

// A positive enemy count is accepted at once. A count of zero is believed only if the current
// section has no combat unit in the layout: with section 1 current, a combat placement in section
// 1 rejects the save, while one in section 2 does not.
bool InitializeLevelCommand::HasUsableSave(const LevelSetupVo& layout) {
    if (!levelDataModel->HasSavedProgress()) {
        Debug::LogError("Saved progress without level data: the level is built again");
        return false;
    }
    const RuntimeLevelDataVo& data = *levelDataModel->runtimeLevelDataVo();
    if (data.enemyUnitCount > 0) {
        return true;
    }
    for (const EnemyPlacement& placement : layout.enemyPlacements) {
        if (placement.sectionIndex != data.currentSectionIndex) {
            continue;
        }
        // A placement without a unit template is passed over here, whereas
        // GenerateEnemyDataFromConfig throws on it.
        const auto enemy =
            std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(placement.enemyPoolKey));
        if (enemy && enemy->isCombatUnit) {
            Debug::LogError(
                "Saved level data counts no enemies where the level has some: the "
                "level is built again");
            return false;
        }
    }
    return true;
}

// The order matters: the headquarters supply the rank area that GeneratePlayerFromConfig stands
// the player at, and their section positions are applied before he copies that position. The save
// comes last, once the enemies and drop placements are set.
void InitializeLevelCommand::BuildFromConfig(const LevelVo& level, const LevelSetupVo& layout) {
    analyticsModel->Clear();
    commandBinder->RunCommand<LoadHeadQuartersFromConfig>();
    commandBinder->RunCommand<SetHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyStartingMoneyToDispenserCommand>();
    commandBinder->RunCommand<ApplyStorageBoostCapacityCommand>();
    commandBinder->RunCommand<GeneratePlayerFromConfig>();
    commandBinder->RunCommand<GenerateEnemyDataFromConfig>(std::make_shared<LevelVo>(level));
    SetDropPlacements(layout);
    commandBinder->RunCommand<SaveGameCommand>();
}

void InitializeLevelCommand::SetDropPlacements(const LevelSetupVo& layout) {
    levelDataModel->runtimeLevelDataVo()->dropPlacements = layout.dropPlacements;
}

// Slot numbers index startSignalsSent_; slot kStartHandlers is also what Recover tests to see
// whether a rebuild is still possible.
void InitializeLevelCommand::DispatchStartSignals() {
    DispatchOnce(0, levelSignals->OnLevelInitilized);
    DispatchOnce(1, levelSignals->LevelStart);
    DispatchOnce(kStartHandlers, levelSignals->StartHandlers);
    DispatchOnce(3, gameplaySignals->OnRankUpgraded);
}

void InitializeLevelCommand::DispatchOnce(std::size_t index, Signal<>& signal) {
    if (startSignalsSent_[index]) {
        return;
    }
    // Set before the dispatch, so a listener that throws does not get the same signal again from
    // the recovery. If slot 0 throws, the recovery goes on with slot 1.
    startSignalsSent_[index] = true;
    signal.Dispatch();
}

// Logs the failure, then makes one further attempt at most. True tells Execute to commit, false to
// drop the writes.
bool InitializeLevelCommand::Recover(const std::exception& failure, const LevelVo& level) {
    const std::string message = failure.what();
    Debug::LogException(failure, "InitializeLevelCommand");
    // Kept as the text for ReportFailure; a failing recovery replaces it with its own message.
    failure_ = message;
    if (message == kUpdateLevel) {
        TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Info, kUpdatedText);
    } else {
        TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Critical, kCriticalText + message);
    }
    // The level-long commands already run: a rebuild would start a second set of them.
    if (startSignalsSent_[kStartHandlers]) {
        return true;
    }
    try {
        // Comes before either route, so that a rebuild finds the same token numbers as the first
        // attempt did.
        PutBackBoughtTokens();
        if (message == kUpdateLevel) {
            TryToUpdateCurrentLevelWithCurrentVersion();
        } else {
            TryToRecover(level);
        }
        return true;
    } catch (const std::exception& again) {
        PutBackBoughtTokens();  // as the rolled-back store holds them
        // Not retried: the game stays blocked and the launch hears of this one instead.
        TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Critical,
                                         kRecoveryFailedText + std::string(again.what()));
        if (const auto status = gameModel->Status()) {
            status->Block();
        }
        failure_ = again.what();
        return false;
    }
}

// A context that binds no report has nobody to tell, so the binding is checked before an instance
// is asked for.
void InitializeLevelCommand::ReportFailure() const {
    if (!injectionBinder->GetBinding<LevelInitializationReport>()) {
        return;
    }
    injectionBinder->GetInstance<LevelInitializationReport>()->Fail(failure_);
}

InitializeLevelCommand::BoughtTokens InitializeLevelCommand::TakeStockOfBoughtTokens() const {
    return {iapModel->GetExtraGoldTokens(), iapModel->GetExtraSilverTokens()};
}

// Writes only a number that changed: with 5 gold noted and 0 left, gold is set to 5, while an
// equal silver number is not touched.
void InitializeLevelCommand::PutBackBoughtTokens() const {
    if (iapModel->GetExtraGoldTokens() != boughtTokens_.gold) {
        iapModel->SetExtraGoldTokens(boughtTokens_.gold);
    }
    if (iapModel->GetExtraSilverTokens() != boughtTokens_.silver) {
        iapModel->SetExtraSilverTokens(boughtTokens_.silver);
    }
}

// Keeps the saved progress and renews only the building positions. The offsets are reset before
// the section positions are set and applied, and the start signals wait until the base is in
// place.
void InitializeLevelCommand::TryToUpdateCurrentLevelWithCurrentVersion() {
    commandBinder->RunCommand<LoadGameCommand>();
    outcome_.restored = true;
    commandBinder->RunCommand<ResetDefaultHqBuildingOffsetFromOriginCommand>();
    commandBinder->RunCommand<SetHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyGroundProgressRectangleColorToAllBuildingsCommand>();
    DispatchStartSignals();
}

// The player is generated before the section positions here, unlike the normal path.
void InitializeLevelCommand::TryToRecover(const LevelVo& level) {
    outcome_.restored = false;
    // The clearing has to precede the build: a player still in the unit model would make
    // GeneratePlayerFromConfig return early and keep him.
    commandBinder->RunCommand<ClearRunTimeDataModelsCommand>();
    analyticsModel->Clear();
    hqModel->Clear();
    commandBinder->RunCommand<LoadHeadQuartersFromConfig>();
    commandBinder->RunCommand<GeneratePlayerFromConfig>();
    commandBinder->RunCommand<SetHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ApplyStartingMoneyToDispenserCommand>();
    commandBinder->RunCommand<ApplyStorageBoostCapacityCommand>();
    commandBinder->RunCommand<GenerateEnemyDataFromConfig>(std::make_shared<LevelVo>(level));
    SetDropPlacements(levelConfig->GetLevelSetup(level.levelSetupName));
    // Saved before the signals go out, so listeners start from a level that has already been
    // through its save step.
    commandBinder->RunCommand<SaveGameCommand>();
    DispatchStartSignals();
    commandBinder->RunCommand<ValidatePlayerLevelCommand>();
    commandBinder->RunCommand<ApplyGroundProgressRectangleColorToAllBuildingsCommand>();
}

}  // namespace sv
