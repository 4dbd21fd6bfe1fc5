#pragma once

#include "framework/pool/IObjectPoolModel.h"
#include "game/gameplay/level/ReleaseNextFrameCommand.h"

namespace sv {

// The level is left: every pooled object handed out goes back to its pool, and the chain goes
// on a frame later.
class ClearPoolCommand : public ReleaseNextFrameCommand {
public:
    Inject<IObjectPoolModel> objectPoolModel{this};

    void Execute() override {
        objectPoolModel->HideAll();
        ReleaseNextFrame();
    }
};

}  // namespace sv
