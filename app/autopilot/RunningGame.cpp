/*
 * Finds the running level's and UI's contexts by looking up their root objects by name in the
 * scenes. Nothing is cached, so each call searches again and reflects the scenes as they are now;
 * null means that the application, the root or a context of the right type is absent.
 */
#include "app/autopilot/RunningGame.h"

#include <vector>

#include "game/core/contexts/UIRoot.h"
#include "game/core/level/LevelRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace sv {
namespace {

// The component T of the first root object called `name`, among the survivors of scene
// loads or in a loaded scene.
template <class T>
T* FindRoot(std::string_view name) {
    const auto app = MVCContext::firstContext();
    if (!app || !app->RootObject()) {
        return nullptr;
    }
    // The scene of the application's root object is searched first, then those the SceneManager
    // lists.
    std::vector<Scene> scenes{app->RootObject()->scene()};
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        scenes.push_back(SceneManager::GetSceneAt(i));
    }
    for (const Scene& scene : scenes) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->name() == name) {
                // The first object of that name decides: if it lacks the component, the result is
                // null and the search ends.
                return root->GetComponent<T>();
            }
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<LevelContext> RunningGame::Level() {
    auto* root = FindRoot<LevelRoot>("LevelRoot");
    return root != nullptr ? std::dynamic_pointer_cast<LevelContext>(root->currentContext()) : nullptr;
}

std::shared_ptr<UIContext> RunningGame::Ui() {
    auto* root = FindRoot<UIRoot>("UIRoot");
    return root != nullptr ? std::dynamic_pointer_cast<UIContext>(root->currentContext()) : nullptr;
}

}  // namespace sv
