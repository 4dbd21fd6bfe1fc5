#pragma once

#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

class DropPodBuildingMono;

// An unused drop pod waits its time out and goes; the soldier standing at it holds the
// count, and an opened pod stays.
class DropPodLifeTimeUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;

private:
    void FindAlreadyPresentDropPod();
    void OnBuildingRemoved(const std::shared_ptr<BuildingVo>& building);

    Ref<DropPodBuildingMono> dropPodBuildingMono;
};

}  // namespace sv
