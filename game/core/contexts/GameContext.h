#pragma once

#include <memory>

#include "framework/context/MVCContext.h"
#include "framework/pool/IObjectPoolModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/services/AdCommandService.h"
#include "game/data/signals/GameSignals.h"

namespace sv {

class RD_PoolHelper;

// The context of the battle scene: the object pools, the level configuration, the sound list
// and the interstitial loop, and the scene loads. Launching it fills the pools and loads the
// level's context scene over the battle scene.
class GameContext : public MVCContext {
public:
    // The latest binding's instances (GameContextLocator holds them).
    static IObjectPoolModel* GetPoolModel();
    static ILevelConfigDataModel* GetLevelConfigDataModel();

    // For level-editing tools outside a running game: fresh pools filled from `pools`, and a
    // fresh level configuration, both in the locator.
    static void LevelEditorOnly_InitStaticPools(const RD_PoolHelper& pools);

    // Starts the game instead of announcing the start.
    void Launch() override;
    // The interstitial loop stops with its context.
    void OnRemove() override;

    std::shared_ptr<GameSignals> _gameSignals;
    // This context's own: each visit to the battle scene has a fresh one.
    std::shared_ptr<AdCommandService> adCommandService;

protected:
    void mapBindings() override;

private:
    void MapSignalRows();
};

}  // namespace sv
