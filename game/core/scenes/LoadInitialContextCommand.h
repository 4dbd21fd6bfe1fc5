#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/signals/GameSignals.h"

namespace sv {

// The battle scene has started: load the level's context scene.
class LoadInitialContextCommand : public MVCCommand<> {
public:
    Inject<GameSignals> gameSignals{this};

    static constexpr const char* kLevelContextScene = "LevelContext";

    void Execute() override { gameSignals->LoadScene.Dispatch(kLevelContextScene, true); }
};

// A context reports that it is done.
class ContextCompletedCommand : public MVCCommand<> {
public:
    Inject<GameSignals> gameSignals{this};

    void Execute() override { gameSignals->OnContextDone.Dispatch(); }
};

}  // namespace sv
