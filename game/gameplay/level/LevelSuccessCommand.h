#pragma once

#include "framework/command/MVCCommand.h"
#include "game/gameplay/level/BossLevelClosing.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// The last step of a won level: the player's progress advances (the campaign's level, or the
// next boss with its offer's countdown started again), the win is reported, and the game goes
// on to the next context. A boss level ends the same way as any other.
class LevelSuccessCommand : public MVCCommand<> {
public:
    static constexpr const char* kNeedsToPlayMapAnimation = "needsToPlayMapAnimation";
    static constexpr const char* kMissionType = "ProgressionLevel";
    static constexpr float kBossOfferSeconds = BossLevelClosing::kBossOfferSeconds;

    Inject<IPlayerModel> playerModel{this};
    Inject<GameSignals> gameSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IBossRewardedModel> bossRewardedModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerPrefs> playerPrefs{this};
    Inject<ISaveStore> saveStore{this};

    void Execute() override;

private:
    void AdvanceBossLevel();
    void AdvanceCampaignLevel();
    // No saved level to come back to, and no deaths counted towards the next.
    void ForgetTheLevel();
};

}  // namespace sv
