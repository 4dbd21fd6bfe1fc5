#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/mounts/BaseMount.h"

namespace sv {

// A plane shot down ends its sortie: the player camera comes back, the airport repairs or
// re-arms its plane, and the bomb screen goes.
class PlaneMountKilledCommand : public MVCCommand<> {
public:
    Inject<Ref<BaseMount>> baseMount{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
