#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/gameplay/level/ReleaseNextFrameCommand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/ContextKeys.h"

namespace sv {

// The level is left: every manager view under the context's "Managers" stops its per-frame
// work, every screen key's layer is cleared, and the chain goes on a frame later.
class DisableAllManagersCommand : public ReleaseNextFrameCommand {
public:
    static constexpr const char* kManagersName = "Managers";

    Inject<Ref<GameObject>> context{this, ContextKeys::CONTEXT_VIEW};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;

private:
    void DisableManagers();
    void ClearEveryScreenKey();
};

}  // namespace sv
