#pragma once

#include "game/data/models/IAnalyticsModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Listens all level long for building upgrades: a building name's first upgrade in the level
// counts as its unlock, every later one as an upgrade.
class InteractionLogger : public BaseUpdaterCommand {
public:
    static constexpr const char* kEventName = "progress";

    Inject<AnalyticsSignals> analyticsSignals{this};
    Inject<IAnalyticsModel> analyticsModel{this};

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    void OnUpgrade(const InteractionArgs& args);
    void OnItemInteract(const ItemInteractArgs& args);
};

}  // namespace sv
