#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace sv {

class Behaviour;

// Gives a new behaviour of exact class T its class's per-frame entry points (Behaviour.h).
template <class T>
void BindFrameCalls(T& behaviour);

// An object of a scene: name, tag, layer, active switch, a Transform and its components in
// creation order. Created with GameObject::Create (in the active scene) and owned by the
// engine; destroyed with Object::Destroy. Templates are game objects too, kept out of every
// scene: they can be queried but get no callbacks.
class GameObject final : public Object {
public:
    // A new active root object in the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // A new object under `parent` (local pose zero), in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent);
    // The same with a transform of a derived kind (a UI rect, for one); clones keep the kind.
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>,
                      "CreateWith takes a transform type");
        const bool asTemplate = parent != nullptr && parent->gameObject()->isTemplate();
        return Place(
            Make(std::move(name), asTemplate, std::make_unique<TTransform>(), &CloneAs<TTransform>),
            parent);
    }

    ~GameObject() override;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Each component hears of a change (colliders keep their object's layer at hand).
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor (for a template: as its clones will start).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene scene() const { return Scene(sceneHandle_); }
    bool isTemplate() const { return isTemplate_; }

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const { return components_[index].get(); }
    // Changes whenever a component is added or removed, so caches of components can tell.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // Adds a T built from `args`; its Awake and OnEnable run now when the object is live and
    // active (or when the surrounding build ends).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Lookups by class or interface, by dynamic_cast over the components in creation order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its subtree depth first; inactive objects are skipped unless
    // asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneManager;
    friend class Object;
    friend class Resources;

    explicit GameObject(std::string name);
    static GameObject* Make(std::string name, bool isTemplate,
                            std::unique_ptr<Transform> transform = nullptr,
                            Component::Cloner cloner = nullptr);
    // Under `parent`, or a root of the active scene.
    static GameObject* Place(GameObject* object, Transform* parent);
    // A copy of `source` and its subtree that is in no scene yet; `map` learns each pair.
    static GameObject* CloneTree(const GameObject& source, bool asTemplate, RefCloneScope& map,
                                 bool parentActive = true);
    void PlaceAsRoot(int sceneHandle);
    void SetSceneRecursive(int sceneHandle);
    Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    // Visits this object and its subtree, depth first; the visitor returns false to stop.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& source);
    template <class T, class... Args>
    static std::unique_ptr<T> MakeComponent(Args&&... args);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    int sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
};

template <class T, class... Args>
std::unique_ptr<T> GameObject::MakeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        BindFrameCalls(*component);
    }
    return component;
}

template <class T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& source) {
    return MakeComponent<T>(static_cast<const T&>(source));
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = &GameObject::CloneAs<T>;
    }
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), cloner);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found.push_back(t);
        }
    }
    return found;
}

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (const Transform* child : transform_->children()) {
        if (!child->gameObject()->VisitSubtree(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>()) {
            found.push_back(t);
        }
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) {
            continue;
        }
        if (T* found = go->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>,
                  "Instantiate takes a game object or a component");
    Object* counterpart = nullptr;
    Clone(original != nullptr ? original->gameObject() : nullptr, parent, false, nullptr, original,
          &counterpart);
    return dynamic_cast<T*>(counterpart);
}

// Component lookups forward to the owning object.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    return gameObject_->TryGetComponent<T>(out);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T, class... Args>
T* Component::AddComponent(Args&&... args) const {
    return gameObject_->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace sv
