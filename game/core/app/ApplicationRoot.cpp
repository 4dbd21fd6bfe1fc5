#include "game/core/app/ApplicationRoot.h"

#include "game/core/app/AdditionalInitialization.h"
#include "game/core/app/SceneBehaviours.h"
#include "game/core/contexts/ContextScenes.h"
#include "game/core/level/LevelRoot.h"
#include "game/ui/lobby/StudioScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace sv {
namespace {

// A scene whose only root object carries the behaviour T.
template <class T>
SceneBuilder SceneWithRoot(std::string rootName) {
    return [rootName = std::move(rootName)](Scene) {
        GameObject::Create(rootName)->AddComponent<T>();
    };
}

}  // namespace

void ApplicationRoot::OnEnable() {
    Object::DontDestroyOnLoad(gameObject());
}

void ApplicationRoot::BeforeCreateContext() {
    MVCContextRoot<ApplicationContext>::BeforeCreateContext();
    Debug::SetLogEnabled(false);
}

void ApplicationRoot::OnApplicationPause(bool paused) {
    if (_typedContext) {
        _typedContext->OnApplicationPause(paused);
    }
}

void ApplicationRoot::OnApplicationFocus(bool focused) {
    if (_typedContext) {
        _typedContext->OnApplicationFocus(focused);
    }
}

void ApplicationRoot::OnApplicationQuit() {
    if (_typedContext) {
        _typedContext->OnApplicationQuit();
    }
    MVCContextRoot<ApplicationContext>::OnApplicationQuit();
}

void ApplicationRoot::RegisterScenes() {
    SceneManager::RegisterScene(kStartScene, [](Scene) {
        GameObject::Create("ApplicationRoot")->AddComponent<ApplicationRoot>();
        GameObject::Create("AdditionalInitialization")->AddComponent<AdditionalInitialization>();
    });
    // Their roots come with their contexts.
    for (const char* name : {ApplicationContext::kUiScene, ApplicationContext::kBattleScene,
                             ApplicationContext::kLobbyScene}) {
        SceneManager::RegisterScene(name, [](Scene) {});
    }
    LevelRoot::RegisterScene();
    SceneManager::RegisterScene(ApplicationContext::kWorldMapScene,
                                SceneWithRoot<WorldMapLoader>("WorldMapLoader"));
    SceneManager::RegisterScene(ApplicationContext::kStudioScene, StudioScene::Builder());
    RegisterContextScenes();
}

}  // namespace sv
