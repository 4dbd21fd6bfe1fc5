/*
 * Binds the battle scene's signals, models and ad service, ties the scene-loading signals to their
 * commands, and starts the game by dispatching StartGame. The pool model, level configuration and
 * ad service are also handed to GameContextLocator, from which the static getters read, so callers
 * need no context object. mapBindings has to run before Launch, because it sets _gameSignals and
 * binds the commands that StartGame triggers. The level-editor entry fills two of the same locator
 * slots without creating a context.
 */
#include "game/core/contexts/GameContext.h"

#include <string>

#include "game/core/scenes/InitPoolCommand.h"
#include "game/core/scenes/LoadInitialContextCommand.h"
#include "game/core/scenes/LoadNextContextCommand.h"
#include "game/core/scenes/LoadSceneCommand.h"
#include "game/core/scenes/UnloadSceneCommand.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/CustomPoolModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/LevelConfigDataModel.h"
#include "game/data/models/SoundModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/store/EnumTable.h"

namespace sv {

using BX = BindingExtension;

IObjectPoolModel* GameContext::GetPoolModel() {
    return GameContextLocator::GetPoolModel();
}

ILevelConfigDataModel* GameContext::GetLevelConfigDataModel() {
    return GameContextLocator::GetLevelConfigDataModel();
}

void GameContext::mapBindings() {
    MVCContext::mapBindings();
    InjectionBinder& binder = *injectionBinder();
    // Kept in a member because MapSignalRows and Launch both dereference it; it must be set before
    // either runs.
    _gameSignals = BX::BindCrossContextSingletonInstance<GameSignals>(binder);
    BX::BindCrossContextSingleton<ModelSignals>(binder);
    BX::BindCrossContextSingleton<IGameModel, GameModel>(binder);
    GameContextLocator::SetPoolModel(
        BX::BindCrossContextSingletonInstance<IObjectPoolModel, CustomPoolModel>(binder));
    GameContextLocator::SetLevelConfigDataModel(
        BX::BindCrossContextSingletonInstance<ILevelConfigDataModel, LevelConfigDataModel>(
            binder));
    BX::BindCrossContextSingleton<ISoundModel, SoundModel>(binder);
    adCommandService = BX::BindSingletonInstance<AdCommandService>(binder);
    GameContextLocator::SetAdCommandService(adCommandService);
    MapSignalRows();
}

void GameContext::MapSignalRows() {
    commandBinder->Bind(_gameSignals->LoadScene).To<LoadSceneCommand>();
    commandBinder->Bind(_gameSignals->UnloadScene).To<UnloadSceneCommand>();
    commandBinder->Bind(_gameSignals->OnContextDone).To<LoadNextContextCommand>().InSequence();
    commandBinder->Bind(_gameSignals->StartGame)
        .To<InitPoolCommand>()
        .To<LoadInitialContextCommand>();
}

void GameContext::Launch() {
    _gameSignals->StartGame.Dispatch();
    TarnAnalyticsWrapper::AbCohort();
}

void GameContext::OnRemove() {
    // The pointer is null if mapBindings never ran. The service is disposed before the base class
    // does its own removal work.
    if (adCommandService) {
        adCommandService->Dispose();
    }
    MVCContext::OnRemove();
}

// Replaces the pool model and level configuration that the locator held; a later mapBindings
// replaces these in turn.
void GameContext::LevelEditorOnly_InitStaticPools(const RD_PoolHelper& pools) {
    auto poolModel = std::make_shared<CustomPoolModel>();
    auto levelConfig = std::make_shared<LevelConfigDataModel>();
    // Nothing to inject: the empty binder only runs their post-construction steps.
    const auto postConstruct = std::make_shared<InjectionBinder>();
    postConstruct->Inject(*poolModel);
    postConstruct->Inject(*levelConfig);
    GameContextLocator::SetPoolModel(poolModel);
    GameContextLocator::SetLevelConfigDataModel(levelConfig);
    // Pools are filed under text, so each row's enum key is turned into its name before the prefab
    // and count are passed on.
    for (const PoolHelperVo& row : pools.List) {
        poolModel->Pool(std::string(Enum<PoolKey>::Name(row.Key)), row.Prefab.get(), row.Count);
    }
}

}  // namespace sv
