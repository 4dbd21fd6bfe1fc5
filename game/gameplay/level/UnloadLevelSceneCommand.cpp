/*
 * Stays retained from the unload request until the notice for the same scene name arrives; notices
 * for other scenes are ignored.
 */
#include "game/gameplay/level/UnloadLevelSceneCommand.h"

namespace sv {

void UnloadLevelSceneCommand::Execute() {
    Retain();
    levelSetup_ = levelConfig->GetLevelSetup(playerModel->GetIndexDynamic());
    const auto self = std::static_pointer_cast<UnloadLevelSceneCommand>(shared_from_this());
    // Listening starts before the request, because the answer can come during the dispatch and
    // would otherwise be missed, leaving the command retained.
    gameSignals->OnSceneUnloaded.AddListener(self, &UnloadLevelSceneCommand::OnSceneUnloaded);
    gameSignals->UnloadScene.Dispatch(levelSetup_.sceneName);
}

void UnloadLevelSceneCommand::OnSceneUnloaded(const std::string& name) {
    if (name != levelSetup_.sceneName) {
        return;
    }
    gameSignals->OnSceneUnloaded.RemoveListener(this, &UnloadLevelSceneCommand::OnSceneUnloaded);
    Release();
}

void UnloadLevelSceneCommand::Cancel() {
    if (gameSignals.get()) {
        gameSignals->OnSceneUnloaded.RemoveListener(this,
                                                    &UnloadLevelSceneCommand::OnSceneUnloaded);
    }
}

}  // namespace sv
