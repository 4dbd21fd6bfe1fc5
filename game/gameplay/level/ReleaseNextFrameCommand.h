#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/update/IUpdateProvider.h"
#include "platform/engine/Routine.h"

namespace sv {

// A chain step that keeps its chain waiting one frame (what it tore down goes at the end of
// this frame) before the next step starts.
class ReleaseNextFrameCommand : public MVCCommand<> {
public:
    Inject<IUpdateProvider> updateProvider{this};

    void Cancel() override { updateProvider->StopCoroutine(wait_); }

protected:
    // Call from Execute once the step's work is done.
    void ReleaseNextFrame() {
        Retain();
        wait_ = updateProvider->StartCoroutine(WaitAndRelease());
    }

private:
    Routine WaitAndRelease() {
        co_await NextFrame();
        Release();
    }

    RoutineHandle wait_;
};

}  // namespace sv
