/*
 * Moves the game out of a finished context: loaded scenes go first, then the screens, and only
 * then does a signal pick the next place. LoadGameFromEntry takes the shorter way, closing screens
 * but unloading no scenes itself.
 */
#include "game/core/scenes/LoadNextContextCommand.h"

#include <fmt/format.h>

#include "game/data/screens/ScreenSignalsExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace sv {

void LoadNextContextCommand::Execute() {
    UnloadAllButFirst();
    ScreenSignalsExt::ClearAll(*screenSignals);
    if (abTestService->IsLobbyUnlocked()) {
        uiSignals->OnExitToLobby.Dispatch();
    } else {
        loadingScreenSignals->SwitchScene.Dispatch(kBattleScene);
    }
}

void LoadNextContextCommand::UnloadAllButFirst() {
    while (SceneManager::sceneCount() > 1) {
        const int before = SceneManager::sceneCount();
        // Index 1 is right each time because the list shrinks: three scenes become two, then one.
        const Scene second = SceneManager::GetSceneAt(1);
        SceneManager::UnloadScene(second);
        // An unchanged count means the same scene would be tried forever, so the loop gives up.
        if (SceneManager::sceneCount() == before) {
            Debug::LogError(fmt::format("Scene {} would not unload; {} scenes stay loaded",
                                        second.name(), before));
            return;
        }
    }
}

void LoadGameFromEntry::Execute() {
    ScreenSignalsExt::ClearAll(*screenSignals);
    loadingScreenSignals->SwitchScene.Dispatch(LoadNextContextCommand::kBattleScene);
}

}  // namespace sv
