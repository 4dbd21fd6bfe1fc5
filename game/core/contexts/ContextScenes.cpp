#include "game/core/contexts/ContextScenes.h"

#include <string>

#include "framework/screen/ScreenLayer.h"
#include "framework/screen/ScreenManager.h"
#include "game/core/app/PerformanceToolManager.h"
#include "game/core/contexts/GameRoot.h"
#include "game/core/contexts/LobbyRoot.h"
#include "game/core/contexts/UIRoot.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/ui/ScreenTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {
namespace {

template <class T>
T* AddChild(Transform* parent, std::string name) {
    return GameObject::Create(std::move(name), parent)->AddComponent<T>();
}

RectTransform* FullRect(std::string name, Transform* parent) {
    RectTransform* rect = RectTransform::Create(std::move(name), parent);
    rect->SetAnchors(Vector2::zero(), Vector2::one());
    rect->SetOffsetMin(Vector2::zero());
    rect->SetOffsetMax(Vector2::zero());
    return rect;
}

// The root above a screen-filling canvas whose screen manager has one active layer per layer
// of the screen table, each covering the safe-area rect that keeps them clear of notches and
// the banner; the loading screen's cover over all of them; and the three services the root
// injects.
void BuildUiScene(Scene) {
    auto* root = GameObject::Create("UIRoot")->AddComponent<UIRoot>();
    RectTransform* canvasRect = RectTransform::Create("Canvas", root->transform());
    GameObject* canvas = canvasRect->gameObject();
    canvas->AddComponent<Canvas>();
    RectTransform* safeArea = FullRect("SafeArea", canvasRect);
    for (int layer = 0; layer <= ScreenLayers::GetMaxLayerCount(); ++layer) {
        FullRect("Layer" + std::to_string(layer), safeArea)->gameObject()->AddComponent<ScreenLayer>();
    }
    canvas->AddComponent<ScreenManager>();
    root->safeAreaCanvas = safeArea->gameObject()->AddComponent<SafeAreaCanvas>();
    root->notificationService =
        AddChild<NotificationService>(root->transform(), "NotificationService");
    root->loadingScreen = LoadingScreen::Create(canvasRect);
}

// The ad layer starts with the start scene, so a player who starts in the lobby gets it too.
void BuildBattleScene(Scene) {
    GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    GameObject::Create("PerformanceToolManager")->AddComponent<PerformanceToolManager>();
}

// The root above the lobby's sound player.
void BuildLobbyScene(Scene) {
    auto* root = GameObject::Create("LobbyRoot")->AddComponent<LobbyRoot>();
    AddChild<SoundManagerView>(root->transform(), "SoundManager");
}

}  // namespace

void RegisterContextScenes() {
    RegisterScreenTemplates();
    SceneManager::RegisterScene("UIRoot", BuildUiScene);
    SceneManager::RegisterScene("MainScene", BuildBattleScene);
    SceneManager::RegisterScene("Lobby", BuildLobbyScene);
}

}  // namespace sv
