#pragma once

#include "framework/command/IMVCCommandBinder.h"
#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

class NukeHqBuildingMono;

// The nuke launched from a button: the silo closes and goes on cooldown (5 s when a free nuke
// is spent, else its level's timer plus 10 s), shows its missile again 2 real seconds later,
// and fires.
class InstantFireNukeCommand : public MVCCommand<> {
public:
    static constexpr float kCooldownDelay = 10.0f;
    static constexpr float kFreeNukeCooldown = 5.0f;
    static constexpr float kVisualBackAfter = 2.0f;  // real seconds

    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IMVCCommandBinder> commandBinder{this};

    void Execute() override;

    // The silo's view of the level's silo, or null when it has none.
    static NukeHqBuildingMono* FindSilo(const IRuntimeHqModel& hqModel);
};

}  // namespace sv
