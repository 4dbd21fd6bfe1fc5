#include "platform/engine/GameObject.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"

namespace sv {

GameObject::GameObject(std::string name) {
    Object::SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Make(std::string name, bool isTemplate) {
    GameObject* go = Lifecycle::Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->isTemplate_ = isTemplate;
    go->activeInHierarchy_ = true;
    go->transform_ = go->AddComponent<Transform>();
    return go;
}

GameObject* GameObject::Create(std::string name) {
    GameObject* go = Make(std::move(name), false);
    const Scene scene = SceneManager::GetActiveScene();
    go->sceneHandle_ = scene.handle();
    if (auto* record = SceneManager::Find(scene.handle())) {
        record->roots.push_back(go->transform_);
    }
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent == nullptr) {
        return Create(std::move(name));
    }
    GameObject* go = Make(std::move(name), parent->gameObject()->isTemplate());
    go->transform_->SetParent(parent, false);
    return go;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::RefreshActivation(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(component));
    Lifecycle::OnAttached(*raw);
    return raw;
}

void GameObject::SetSceneRecursive(int sceneHandle) {
    sceneHandle_ = sceneHandle;
    for (Transform* child : transform_->children()) {
        child->gameObject()->SetSceneRecursive(sceneHandle);
    }
}

}  // namespace sv
