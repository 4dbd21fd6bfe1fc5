#pragma once

#include <memory>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// The mech zone, 1 ahead of the rank area along z: once the level's mech is unlocked (and
// until it dies) the player boards it walking out past the line and leaves it riding back.
class MechSpawnerUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kLineAheadOfRankArea = 1.0f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<MountSignals> mountSignals{this};

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    std::shared_ptr<HqBuildingVo> rankArea_;
    Ref<PlayerSoldier> soldier_;
};

}  // namespace sv
