#pragma once

#include "game/data/signals/AnalyticsSignals.h"
#include "game/gameplay/analytics/BuildingProgressLog.h"

namespace sv {

// The medic tent sent healed soldiers back to the stack: its use, then the interaction.
class MedicInteractedLog : public BuildingProgressLog {
public:
    Inject<AnalyticsSignals> analyticsSignals{this};

    void Execute() override;
};

}  // namespace sv
