#pragma once

#include <memory>
#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// A mount building whose purchase wallet holds the mount's price has sold its mount: the
// wallet is emptied, whatever it holds, and the mount waits at the building.
class MountBuildingUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<MountSignals> mountSignals{this};

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    void CompletePurchase(const std::shared_ptr<MountBuildingVo>& building);

    std::vector<std::shared_ptr<MountBuildingVo>> mountBuildings_;
};

}  // namespace sv
