#include "game/ui/loading/LoadingScreen.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace sv {

void LoadingScreen::PostConstruct() {
    if (listened_) {
        return;
    }
    listened_ = loadingScreenSignals.get();
    listened_->SwitchScene.AddListener(this, &LoadingScreen::OnSwitchScene);
}

void LoadingScreen::OnDestroy() {
    if (listened_) {
        listened_->SwitchScene.RemoveListener(this, &LoadingScreen::OnSwitchScene);
        listened_.reset();
    }
}

Task<> LoadingScreen::SwitchScene(std::string sceneSet) {
    ++switchCount_;
    LoadSet(sceneSet);
    co_return;
}

void LoadingScreen::LoadSet(std::string_view sceneSet) {
    if (sceneSet == kLobbySet) {
        SceneManager::LoadScene("WorldMap", LoadSceneMode::Single);
        SceneManager::LoadScene("Studio", LoadSceneMode::Additive);
        SceneManager::LoadScene("Lobby", LoadSceneMode::Additive);
    } else if (sceneSet == kBattleSet) {
        SceneManager::LoadScene("MainScene", LoadSceneMode::Single);
    } else {
        Debug::LogError(fmt::format("Loading screen: no scene set named \"{}\"", sceneSet));
    }
}

}  // namespace sv
