#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// The storage box takes the highest level its unlock record grants at the player's rank on
// the level in play.
class SyncStorageLevelWithPlayerRankCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IHqUnlockConfigModel> unlockConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;

    // The last level the record grants, or `current` when none does. A level qualifies from
    // its unlock rank on while its enabled-level entry is at least the level index.
    static std::int32_t GrantedLevel(const UnlockConfig& config, std::int32_t rank,
                                     std::int32_t levelIndex, std::int32_t current);
};

}  // namespace sv
