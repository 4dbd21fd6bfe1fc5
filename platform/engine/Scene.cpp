/*
 * Answers questions about a scene by looking its handle up in SceneManager on each call, so copies
 * of a handle agree and hold no scene data.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace sv {

bool Scene::IsValid() const {
    const auto* record = SceneManager::Find(handle_);
    return record != nullptr && record->loaded;
}

// Empty only for a handle without a record, such as 0; an unloaded scene's record keeps its name.
const std::string& Scene::name() const {
    static const std::string none;
    const auto* record = SceneManager::Find(handle_);
    return record != nullptr ? record->name : none;
}

bool Scene::isLoaded() const {
    return IsValid();
}

int Scene::rootCount() const {
    const auto* record = SceneManager::Find(handle_);
    return record != nullptr ? static_cast<int>(record->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const auto* record = SceneManager::Find(handle_)) {
        for (const Transform* t : record->roots) {
            roots.push_back(t->gameObject());
        }
    }
    return roots;
}

}  // namespace sv
