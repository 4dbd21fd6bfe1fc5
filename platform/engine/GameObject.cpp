#include "platform/engine/GameObject.h"

#include <fmt/format.h>

#include <typeinfo>

#include "platform/engine/Debug.h"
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

GameObject* GameObject::CloneTree(const GameObject& source, bool asTemplate, RefCloneScope& map,
                                  bool parentActive) {
    GameObject* go = Make(source.name(), asTemplate);
    go->tag_ = source.tag_;
    go->layer_ = source.layer_;
    go->activeSelf_ = source.activeSelf_;
    go->activeInHierarchy_ = source.activeSelf_ && parentActive;
    Transform* t = go->transform_;
    t->localPosition_ = source.transform_->localPosition_;
    t->localRotation_ = source.transform_->localRotation_;
    t->localScale_ = source.transform_->localScale_;
    map.Map(&source, go);
    map.Map(source.transform_, t);
    for (const auto& component : source.components_) {
        if (component.get() == source.transform_) {
            continue;
        }
        if (component->cloner_ == nullptr) {
            Debug::LogError(fmt::format(
                "A component of \"{}\" cannot be copied ({}); the clone goes without it",
                source.name(), typeid(*component).name()));
            continue;
        }
        Component* copy = go->Attach(component->cloner_(*component), component->cloner_);
        map.Map(component.get(), copy);
    }
    for (const Transform* child : source.transform_->children_) {
        GameObject* copy = CloneTree(*child->gameObject(), asTemplate, map, go->activeInHierarchy_);
        copy->transform_->parent_ = t;
        t->children_.push_back(copy->transform_);
    }
    return go;
}

void GameObject::PlaceAsRoot(int sceneHandle) {
    SetSceneRecursive(sceneHandle);
    if (auto* record = SceneManager::Find(sceneHandle)) {
        record->roots.push_back(transform_);
    }
    Lifecycle::RefreshActivation(*this);
}

}  // namespace sv
