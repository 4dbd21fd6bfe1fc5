/*
 * Takes a scene down through a coroutine on the update provider, with the command retained from
 * Execute until the unload ends. Listeners get a start signal, progress while the operation runs,
 * and a final unloaded signal.
 */
#include "game/core/scenes/UnloadSceneCommand.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace sv {

void UnloadSceneCommand::Execute() {
    Retain();
    const std::string name = *sceneName;
    // A scene that is not loaded skips the coroutine: listeners get OnSceneUnloaded alone, with no
    // start or progress before it.
    if (!SceneManager::GetSceneByName(name).IsValid()) {
        gameSignals->OnSceneUnloaded.Dispatch(name);
        Release();
        return;
    }
    routine_ = updateProvider->StartCoroutine(Unload(name));
}

void UnloadSceneCommand::Cancel() {
    if (routine_ && updateProvider.get()) {
        updateProvider->StopCoroutine(routine_);
    }
}

// The name is taken by value because the coroutine outlives the local string in Execute.
Routine UnloadSceneCommand::Unload(std::string name) {
    gameSignals->OnSceneUnloadStart.Dispatch(name);
    const AsyncOperationPtr operation = SceneManager::UnloadSceneAsync(name);
    while (!operation->isDone()) {
        const float progress = operation->progress();
        gameSignals->OnSceneUnloadProgress.Dispatch(name, progress);
        Debug::Log(fmt::format("Scene {} Unload Progress {}", name, progress));
        co_await NextFrame();
    }
    Debug::Log(fmt::format("Scene {} Unloaded!", name));
    gameSignals->OnSceneUnloaded.Dispatch(name);
    Release();
}

}  // namespace sv
