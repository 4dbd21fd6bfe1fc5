#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/data/signals/CameraSignals.h"
#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

// The airport's bomber under the player at full health, seen through the plane camera, with
// its bomb screen open.
class AttachAircraftMountToPlayerCommand : public PlaceMountCommand {
public:
    Inject<CameraSignals> cameraSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
