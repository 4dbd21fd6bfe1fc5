#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/UISignals.h"

namespace sv {

// A level context is done: every scene but the first goes, the screens close, and the game
// goes on in the lobby once it is open, else in a fresh battle scene.
class LoadNextContextCommand : public MVCCommand<> {
public:
    Inject<GameSignals> gameSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<AbTestService> abTestService{this};
    Inject<LoadingScreenSignals> loadingScreenSignals{this};

    static constexpr const char* kBattleScene = "MainScene";

    void Execute() override;

private:
    // Every loaded scene after the first, at once; stops at a scene that will not go.
    static void UnloadAllButFirst();
};

// The end of a context switch: back to a fresh battle scene.
class LoadGameFromEntry : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<LoadingScreenSignals> loadingScreenSignals{this};

    void Execute() override;
};

}  // namespace sv
