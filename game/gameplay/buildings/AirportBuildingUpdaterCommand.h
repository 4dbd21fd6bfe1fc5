#pragma once

#include <memory>
#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Each built airport repairs its lost plane over game time and keeps the bomb load of the
// plane on the ground full, a level-up's extra bombs included.
class AirportBuildingUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ModelSignals> modelSignals{this};

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    void UpdateAirport(const std::shared_ptr<AirportHqBuildingVo>& airport, float deltaTime);
    // False while the repair still runs.
    bool Repair(const std::shared_ptr<AirportHqBuildingVo>& airport, float deltaTime);
    void FillBombs(const std::shared_ptr<AirportHqBuildingVo>& airport);

    std::vector<std::shared_ptr<AirportHqBuildingVo>> _airportHqBuildingVo;
};

}  // namespace sv
