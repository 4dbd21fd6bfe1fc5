/*
 * Loads the status and pool assets and forwards status changes to the model signals, reconnecting
 * whenever the status asset had to be loaded again.
 */
#include "game/data/models/GameModel.h"

#include "game/data/models/ConfigAsset.h"

namespace sv {

void GameModel::PostConstruct() {
    status_ = LoadConfigAsset<RD_GameStatus>();
    poolHelper_ = LoadConfigAsset<RD_PoolHelper>();
    if (status_) {
        // Set before RelayStatus connects, so this first write is not dispatched.
        status_->SetValue(GameStatus::None);
    }
    RelayStatus();
}

void GameModel::RelayStatus() {
    // Dropping the old connection first keeps one write from being dispatched twice.
    statusRelay_.Disconnect();
    if (!status_) {
        return;
    }
    statusRelay_ = status_->OnGameStatusChanged.Connect(
        [this](GameStatus status) { modelSignals->OnGameStatusChanged.Dispatch(status); });
}

Ref<RD_GameStatus> GameModel::Status() {
    if (!status_) {
        status_ = LoadConfigAsset<RD_GameStatus>();
        RelayStatus();
    }
    return status_;
}

Ref<RD_PoolHelper> GameModel::PoolHelper() {
    if (!poolHelper_) {
        poolHelper_ = LoadConfigAsset<RD_PoolHelper>();
    }
    return poolHelper_;
}

}  // namespace sv
