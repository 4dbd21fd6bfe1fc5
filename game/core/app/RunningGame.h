#pragma once

#include <memory>
#include <string_view>

#include <vector>

#include "framework/context/MVCContext.h"
#include "game/core/contexts/UIContext.h"
#include "game/core/level/LevelContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace sv {

// Where the running game keeps its contexts: the application's, the level's (while a level
// runs) and the UI's, for what drives the game from outside (a script, a test).
class RunningGame {
public:
    // The context of the level in play, or null between levels.
    static std::shared_ptr<LevelContext> Level();
    static std::shared_ptr<UIContext> Ui();
    static std::shared_ptr<MVCContext> App() { return MVCContext::firstContext(); }

    // What the level's context injects for T, or null when no level runs or T is not bound.
    template <class T>
    static std::shared_ptr<T> FromLevel() {
        return Injected<T>(Level());
    }
    template <class T>
    static std::shared_ptr<T> FromApp() {
        return Injected<T>(App());
    }

    // The component T of the first root object called `name`, among the survivors of scene
    // loads or in a loaded scene.
    template <class T>
    static T* FindRoot(std::string_view name) {
        const auto app = App();
        if (!app || !app->RootObject()) {
            return nullptr;
        }
        // The start scene's root survives, so its scene is the survivors'.
        std::vector<Scene> scenes{app->RootObject()->scene()};
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            scenes.push_back(SceneManager::GetSceneAt(i));
        }
        for (const Scene& scene : scenes) {
            for (GameObject* root : scene.GetRootGameObjects()) {
                if (root->name() == name) {
                    return root->GetComponent<T>();
                }
            }
        }
        return nullptr;
    }

private:
    template <class T>
    static std::shared_ptr<T> Injected(const std::shared_ptr<MVCContext>& context) {
        if (!context || !context->injectionBinder()->GetBinding<T>()) {
            return nullptr;
        }
        return context->injectionBinder()->template GetInstance<T>();
    }
};

}  // namespace sv
