/*
 * Ends a section and either prepares the next one or declares the level won. Execute blocks play
 * and clears what must not carry over, then compares the section index with the number of section
 * starts in the layout. LoadNextSection rebuilds the level data and saves it before anything is
 * shown, and MoveHqAnimationCommand then plays the visible move and unblocks the game at its end.
 */
#include "game/gameplay/level/SectionCompletedCommand.h"

#include "game/data/utils/InterstitialFlowState.h"
#include "game/gameplay/buildings/SetFlagRequiredRankCommand.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/level/ClearAllUnitsCommand.h"
#include "game/gameplay/level/GenerateEnemyDataFromConfig.h"
#include "game/gameplay/level/MoveHqAnimationCommand.h"
#include "game/gameplay/level/SaveGameCommand.h"
#include "game/gameplay/level/SetHqBuildingSectionPositionsCommand.h"
#include "game/gameplay/level/TransferGroundedTagsToDispenserCommand.h"
#include "game/gameplay/mounts/DetachPlayerCurrentMountCommand.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SectionCompletedCommand::Execute() {
    Retain();
    CombatStatus::Set(*gameModel, GameStatus::Blocked, true);
    DestroyAdDropBoxes();
    const LevelVo& level = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic());
    const auto sections = static_cast<std::int32_t>(
        levelConfig->GetLevelSetup(level.levelSetupName).sectionStartPositions.size());
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    unitStackModel->Clear();
    // With three sections, indices 0 and 1 lead on and index 2 wins the level. The count is
    // signed, so a layout without sections gives -1 here and also ends in success.
    if (levelDataModel->runtimeLevelDataVo()->currentSectionIndex < sections - 1) {
        LoadNextSection(level);
    } else {
        ClearGroundedTags();
        levelSignals->LevelSuccess.Dispatch();
    }
    Release();
}

void SectionCompletedCommand::DestroyAdDropBoxes() {
    for (const Ref<GameObject>& box : InterstitialFlowState::abVariant3Boxes) {
        if (box) {
            Object::Destroy(box.get());
        }
    }
    // The list is static and outlives this command, so the references to destroyed boxes are
    // dropped.
    InterstitialFlowState::abVariant3Boxes.clear();
}

void SectionCompletedCommand::ClearGroundedTags() {
    levelDataModel->groundedDogTags()->ClearAll();
    gameplaySignals->ClearAllGroundedTags.Dispatch();
}

// The new section lands in the store whole: a process killed half-way finds the section it
// had left.
void SectionCompletedCommand::LoadNextSection(const LevelVo& level) {
    ISaveStore::Transaction sectionChange = saveStore->BeginTransaction();
    buildingModel->Clear();
    // The transfer must precede ClearGroundedTags, which empties the collection of grounded tags.
    commandBinder->RunCommand<TransferGroundedTagsToDispenserCommand>();
    ClearGroundedTags();
    // Advanced before the commands below; MoveHqAnimationCommand later reads this index to find
    // its destination.
    ++levelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    levelDataModel->Save();
    commandBinder->RunCommand<SetHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<ClearAllUnitsCommand>();
    commandBinder->RunCommand<GenerateEnemyDataFromConfig>(std::make_shared<LevelVo>(level));
    commandBinder->RunCommand<SetFlagRequiredRankCommand>();
    // SaveGameCommand returns without saving unless the state is exactly idle, and Execute has set
    // Blocked. The block comes back right after the commit, so play does not resume before the
    // move.
    CombatStatus::SetExactly(*gameModel, GameStatus::ON_IDLE);
    commandBinder->RunCommand<SaveGameCommand>();
    sectionChange.Commit();
    CombatStatus::SetExactly(*gameModel, GameStatus::Blocked);
    levelSignals->OnNewSectionLoaded.Dispatch();
    gameplaySignals->CalculateEnemyClusters.Dispatch();
    // This command releases itself without waiting for the move, which retains itself and runs on
    // for several seconds.
    commandBinder->RunCommand<MoveHqAnimationCommand>();
}

}  // namespace sv
