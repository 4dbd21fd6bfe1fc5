#pragma once

#include "framework/update/IUpdateProvider.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/DropPodBuildingMono.h"
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// The drop pod for a video: it opens, and 1.5 real seconds later the player stands at its
// mech, unlocked for the level, and has the control back.
class RewardedDropPodCommand : public BattlefieldRewardedCommand {
public:
    static constexpr float kBoardAfterRealSeconds = 1.5f;

    Inject<IRuntimeBuildingModel> buildingModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IUpdateProvider> updateProvider{this};

    void Execute() override;

private:
    DropPodBuildingMono* FindPod() const;
    void Open(DropPodBuildingMono& pod);
    Routine BoardWhenDue(Ref<DropPodBuildingMono> pod);
    void Finish();

    bool controlHeld_ = false;
};

}  // namespace sv
