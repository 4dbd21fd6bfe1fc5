#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GlobalSignals.h"

namespace sv {

// Loads the current level's own scene additively (it hosts no context) and waits for it;
// then closes the splash layer. A load that ends without the scene stops the chain with an
// error event: no level is built on a missing scene.
class LoadLevelSceneCommand : public MVCCommand<> {
public:
    static constexpr const char* kFailureText = "Level scene failed to load: ";

    Inject<IPlayerModel> playerModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<GameSignals> gameSignals{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IUpdateProvider> updateProvider{this};

    void Execute() override;
    void Cancel() override;

private:
    void OnSceneLoadStart(const std::shared_ptr<LoadSceneResult>& result);
    void OnSceneLoaded(const std::string& name);
    // Once a frame while the load runs: a load that failed reports nothing else.
    void WatchLoad();
    void StopListening();

    LevelSetupVo levelSetup_;
    std::shared_ptr<LoadSceneResult> load_;
};

}  // namespace sv
