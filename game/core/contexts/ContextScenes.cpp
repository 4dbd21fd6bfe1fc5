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

// The root above a screen-filling canvas whose screen manager has one active layer per layer
// of the screen table, each covering the canvas, and the three services the root injects.
void BuildUiScene(Scene) {
    auto* root = GameObject::Create("UIRoot")->AddComponent<UIRoot>();
    RectTransform* canvasRect = RectTransform::Create("Canvas", root->transform());
    GameObject* canvas = canvasRect->gameObject();
    canvas->AddComponent<Canvas>();
    for (int layer = 0; layer <= ScreenLayers::GetMaxLayerCount(); ++layer) {
        RectTransform* layerRect = RectTransform::Create("Layer" + std::to_string(layer), canvasRect);
        layerRect->SetAnchors(Vector2::zero(), Vector2::one());
        layerRect->SetOffsetMin(Vector2::zero());
        layerRect->SetOffsetMax(Vector2::zero());
        layerRect->gameObject()->AddComponent<ScreenLayer>();
    }
    canvas->AddComponent<ScreenManager>();
    root->safeAreaCanvas = canvas->AddComponent<SafeAreaCanvas>();
    root->notificationService =
        AddChild<NotificationService>(root->transform(), "NotificationService");
    root->loadingScreen = AddChild<LoadingScreen>(root->transform(), "LoadingScreen");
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
