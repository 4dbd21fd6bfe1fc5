#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/vo/LoadSceneResult.h"
#include "platform/tasks/Task.h"

namespace sv {

// Loads a scene additively over the following frames, reporting its progress once a frame;
// the command stays alive until the load has ended.
class LoadSceneCommand : public MVCCommand<> {
public:
    Inject<std::string> sceneName{this};
    // The scene hosts a context; told to the loading screen, the mode stays additive.
    Inject<bool> isContext{this};
    Inject<GameSignals> gameSignals{this};
    Inject<GlobalSignals> globalSignals{this};

    void Execute() override;

private:
    Task<> Load();
    // A load that ended without its scene: the listeners stop waiting for it.
    void Fail(LoadSceneResult& result, const std::string& reason);
};

}  // namespace sv
