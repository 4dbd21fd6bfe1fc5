/*
 * Keeps the hint on the rank area's board in step with the game. OnInit finds the board, reads the
 * required rank and subscribes to rank-ups; OnUpdate polls at intervals, and both routes end in
 * UpdateBoard. OnRemove drops the subscription.
 */
#include "game/gameplay/buildings/UpdateRankAreaHintsUpdaterCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "platform/engine/Time.h"

namespace sv {

void UpdateRankAreaHintsUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    RankAreaHqBuildingMono* view = nullptr;
    BuildingVoExt::TryToGetGameObjectRefComponent(
        runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA).get(), view);
    _rankAreaHqBuildingMono = view;
    // A level without a rank area (or its configuration) has no board to keep.
    if (view == nullptr) {
        return;
    }
    // Read once, so the requirement stays fixed until OnInit runs again.
    _requiredRankToFinishLevel =
        levelConfig->GetLevelCycled(playerModel->GetIndexDynamic()).requiredRankToFinishLevel;
    gameplaySignals->OnRankUpgraded.AddListener(this, &UpdateRankAreaHintsUpdaterCommand::UpdateBoard);
}

void UpdateRankAreaHintsUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    // Removing a listener never added is harmless.
    gameplaySignals->OnRankUpgraded.RemoveListener(this,
                                                   &UpdateRankAreaHintsUpdaterCommand::UpdateBoard);
}

void UpdateRankAreaHintsUpdaterCommand::OnUpdate() {
    const float now = Time::realtimeSinceStartup();
    // After a check at 10.0 s, an update at 11.5 s is skipped and one at 12.0 s runs. A rank-up
    // calls UpdateBoard directly and leaves this timer alone.
    if (now - _lastCheckTime < kCheckEveryRealSeconds) {
        return;
    }
    _lastCheckTime = now;
    UpdateBoard();
}

void UpdateRankAreaHintsUpdaterCommand::UpdateBoard() {
    RankAreaHqBuildingMono* board = _rankAreaHqBuildingMono.get();
    if (board == nullptr) {
        return;
    }
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    int hint = RankAreaHqBuildingMono::kGotoFlagHint;
    // The match must be exact: with 3 required, rank 2 gives the upgrade hint, and rank 3 moves on
    // to the enemy check. Missing level data leaves the flag hint.
    if (_requiredRankToFinishLevel < 0 ||
        playerModel->playerRankIndex() != _requiredRankToFinishLevel) {
        hint = RankAreaHqBuildingMono::kUpgradeHint;
    } else if (level && !level->allEnemyUnitsAreDead()) {
        hint = RankAreaHqBuildingMono::kKillAllHint;
    }
    // Polling would otherwise enable the same root again at every check.
    if (board->currentStatus == hint) {
        return;
    }
    switch (hint) {
        case RankAreaHqBuildingMono::kUpgradeHint:
            board->EnableUpgradeRoot();
            break;
        case RankAreaHqBuildingMono::kKillAllHint:
            board->EnableKillAllRoot();
            break;
        default:
            board->EnableGotoFlagRoot();
    }
}

}  // namespace sv
