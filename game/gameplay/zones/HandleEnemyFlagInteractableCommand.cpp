/*
 * Remembers the flag pole the soldier is standing at and drives its animation, update by update,
 * until the flag counts as captured. Entering a zone stores the pole and refreshes the rank
 * requirement and the last-section mark; leaving the flag's zone clears the pole. The update
 * checks the stored pole, the soldier, the enemies and the rank before it moves the flag, and
 * hands over to the capture step once the progress is high enough. A developer key, tested first,
 * can complete the section without a capture.
 */
#include "game/gameplay/zones/HandleEnemyFlagInteractableCommand.h"

#include <algorithm>

#include "game/entities/units/BaseUnitMono.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/Input.h"
#include "platform/sdk/OptionsConsole.h"

namespace sv {

// The level's rank is read at the first flag the soldier reaches: it holds for the whole level,
// and a level started without its configuration (a bare context) never needs it.
void HandleEnemyFlagInteractableCommand::ReadRequiredRank() {
    if (!hasReadRequiredRank) {
        hasReadRequiredRank = true;
        currentLevelRequiredRankToFinish =
            levelConfigData->GetLevelCycled(playerModel->GetIndexDynamic()).requiredRankToFinishLevel;
    }
}

// Units of team 0 and units that do not fight are ignored, so a level with no enemy fighters
// counts as cleared.
bool HandleEnemyFlagInteractableCommand::AllEnemyUnitsAreDead() const {
    const auto& units = unitModel->AllUnits();
    return std::none_of(units.begin(), units.end(), [](const auto& unit) {
        return unit->team != 0 && unit->isCombatUnit && !unit->unitStatsVo.isDead();
    });
}

// A negative requirement means no lock. With a requirement of 3, rank index 2 is locked out in the
// last section and rank index 3 is not.
bool HandleEnemyFlagInteractableCommand::IsLockedByRank() const {
    return isThisLastSection && currentLevelRequiredRankToFinish >= 0 &&
           playerModel->playerRankIndex() < currentLevelRequiredRankToFinish;
}

void HandleEnemyFlagInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    GameObject* object = zone.GetGameObject();
    FlagPole* pole = object != nullptr ? object->GetComponent<FlagPole>() : nullptr;
    if (pole == nullptr) {
        return;
    }
    flagPole = Ref<FlagPole>(pole);
    ReadRequiredRank();
    isThisLastSection = runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection();
    // The hint waits until the rank is what still stands in the way, and this command shows it
    // once at most.
    if (!hasShownTutorial && IsLockedByRank() && AllEnemyUnitsAreDead()) {
        hasShownTutorial = true;
        tutorialSignals->ShowRankAreaTutorial.Dispatch();
    }
}

void HandleEnemyFlagInteractableCommand::OnInteractableExit(IInteractable& zone) {
    if (zone.interactableType() == InteractableType::ENEMY_FLAG) {
        flagPole = Ref<FlagPole>();
    }
}

void HandleEnemyFlagInteractableCommand::OnUpdate() {
    if (CompleteSectionOnSpace()) {
        return;
    }
    FlagPole* pole = flagPole.get();
    const BaseUnitMono* soldier = playerUnit.get();
    if (pole == nullptr || soldier == nullptr || !soldier->canInteract()) {
        return;
    }
    if (!AllEnemyUnitsAreDead() || IsLockedByRank()) {
        return;
    }
    // Progress of exactly 0.98 still counts as unfinished; the capture comes on a later update
    // that finds it higher.
    if (pole->animProgress() <= kCapturedAbove) {
        pole->FlagPoleAnimationUpdate(kCaptureRate);
        return;
    }
    Capture(*pole);
}

bool HandleEnemyFlagInteractableCommand::CompleteSectionOnSpace() {
    if (!OptionsConsole::enabled() || !Input::GetKeyDown(KeyCode::Space)) {
        return false;
    }
    RuntimeLevelDataVo& data = *runtimeLevelDataModel->runtimeLevelDataVo();
    // Set before the signal goes out, so that its listeners find the kill count already full.
    data.killedEnemyUnitCount = data.enemyUnitCount;
    levelSignals->OnSectionComplete.Dispatch();
    SetCurrentInteractablePlayerIsIn(nullptr);
    return true;
}

void HandleEnemyFlagInteractableCommand::Capture(FlagPole& pole) {
    flagPole = Ref<FlagPole>();  // captured once
    CombatStatus::SetExactly(*gameModel, GameStatus::Blocked);
    if (auto* flagUnit = pole.GetComponent<BaseUnitMono>(); flagUnit && flagUnit->unitVo()) {
        const UnitVo& vo = *flagUnit->unitVo();
        // Has to precede the CalculateEnemyClusters signal below, so that the flag's own unit is
        // already marked as left out.
        flagUnit->unitVo()->shouldBeConsideredInCluster = false;
        analyticsSignals->OnItemInteract.Dispatch(ItemInteractArgs{vo.id, vo.name, kCaptureItemType});
    }
    // The last section sends no OnSectionComplete from here; the delayed last-flag signal takes
    // its place.
    if (runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection()) {
        pole.PlaySuccessParticles();
        StartRoutine(AnnounceLastFlagWhenDue());
        return;
    }
    gameplaySignals->CalculateEnemyClusters.Dispatch();
    levelSignals->OnSectionComplete.Dispatch();
}

// Real time: the window follows even while the game is paused.
Routine HandleEnemyFlagInteractableCommand::AnnounceLastFlagWhenDue() {
    co_await WaitForSecondsRealtime(kLevelCompletedAfterRealSeconds);
    gameplaySignals->OnLastEnemyFlagCaptured.Dispatch();
}

}  // namespace sv
