#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// A won level rebuilds the headquarters buildings its layout marks for it from their
// templates (same id and name, placed and priced anew); the others keep their level and
// wallet into the next level. Buildings pair with placements by name.
class ResetHqBuildingsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IHqPriceConfigModel> priceConfig{this};

    void Execute() override;

private:
    void Reset(const BuildingPlacement& placement, std::int32_t order);
};

}  // namespace sv
