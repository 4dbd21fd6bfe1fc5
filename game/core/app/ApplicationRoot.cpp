/*
 * Keeps the start scene's root object alive across scene loads, forwards application notices to
 * the context it hosts, and registers the builders that scene loads look up by name.
 * RegisterScenes has to run before the start scene is loaded, since the builder it registers
 * creates this root.
 */
#include "game/core/app/ApplicationRoot.h"

#include "game/core/app/AdditionalInitialization.h"
#include "game/core/app/SceneBehaviours.h"
#include "game/core/contexts/ContextScenes.h"
#include "game/core/level/LevelRoot.h"
#include "game/ui/lobby/StudioScene.h"
#include "game/ui/worldmap/WorldMapScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace sv {
void ApplicationRoot::OnEnable() {
    Object::DontDestroyOnLoad(gameObject());
}

void ApplicationRoot::BeforeCreateContext() {
    MVCContextRoot<ApplicationContext>::BeforeCreateContext();
    Debug::SetLogEnabled(false);
}

void ApplicationRoot::OnApplicationPause(bool paused) {
    // A notice that comes while there is no context is dropped.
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
    // The context announces the exit before the base class handles the quit.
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
        // Empty contents only make the names known; RegisterContextScenes below registers the same
        // three names again with their real builders, so it must stay after this loop.
        SceneManager::RegisterScene(name, [](Scene) {});
    }
    LevelRoot::RegisterScene();
    WorldMapScene::RegisterAssets();
    SceneManager::RegisterScene(ApplicationContext::kWorldMapScene, WorldMapScene::Builder());
    SceneManager::RegisterScene(ApplicationContext::kStudioScene, StudioScene::Builder());
    RegisterContextScenes();
}

}  // namespace sv
