#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// The player's base: the saved one when there is one, otherwise one building per placement
// of the headquarters layout, priced and, where the rank allows, recorded as unlocked. A
// saved base gets the buildings of the placements it lacks (paired by name).
class LoadHeadQuartersFromConfig : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IHqPriceConfigModel> priceConfig{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IBuildingUnlockHistoryModel> unlockHistoryModel{this};
    Inject<IHqUnlockConfigModel> unlockConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<EntityIdSource> entityIds{this};

    void Execute() override;

    // The level prices of the building's type, when the configuration has them.
    static void ApplyPrices(IHqPriceConfigModel& prices, HqBuildingVo& building);

private:
    bool HasBuildingNamed(const std::string& name) const;
    void AddBuilding(const std::shared_ptr<HqBuildingVo>& building);
    std::shared_ptr<HqBuildingVo> BuildFrom(const BuildingPlacement& placement, std::int32_t order);
};

}  // namespace sv
