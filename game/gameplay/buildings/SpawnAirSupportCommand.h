#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// Air support: a friendly helicopter appears above the player and fights on its own.
class SpawnAirSupportCommand : public MVCCommand<> {
public:
    static constexpr float kHeight = 12.0f;

    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<EntityIdSource> entityIds{this};

    void Execute() override;

private:
    Vector3 SpawnPoint();
};

}  // namespace sv
