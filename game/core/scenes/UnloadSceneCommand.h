#pragma once

#include <string>

#include "framework/command/MVCCommand.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/signals/GameSignals.h"
#include "platform/engine/Routine.h"

namespace sv {

// Unloads a loaded scene over the following frames, reporting its progress; a scene that is
// not loaded counts as unloaded at once.
class UnloadSceneCommand : public MVCCommand<> {
public:
    Inject<std::string> sceneName{this};
    Inject<IUpdateProvider> updateProvider{this};
    Inject<GameSignals> gameSignals{this};

    void Execute() override;
    void Cancel() override;

private:
    Routine Unload(std::string name);

    RoutineHandle routine_;
};

}  // namespace sv
