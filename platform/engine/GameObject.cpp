/*
 * Creates, clones and places game objects. Make hands a new object to Lifecycle and attaches its
 * transform first, so transform_ is set before other components arrive. Place then parents the
 * object or lists it as a root of the active scene. CloneTree links a copied subtree directly and
 * leaves its top unplaced, which PlaceAsRoot can put into a scene later.
 */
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

GameObject* GameObject::Make(std::string name, bool isTemplate,
                             std::unique_ptr<Transform> transform, Component::Cloner cloner) {
    // Plain new, because std::make_unique can't reach the private constructor.
    GameObject* go = Lifecycle::Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->isTemplate_ = isTemplate;
    go->activeInHierarchy_ = true;
    // A caller that passes its own transform must pass the matching cloner too: CloneTree calls it
    // without a null check.
    if (transform == nullptr) {
        transform = std::make_unique<Transform>();
        cloner = &CloneAs<Transform>;
    }
    go->transform_ = static_cast<Transform*>(go->Attach(std::move(transform), cloner));
    return go;
}

GameObject* GameObject::Place(GameObject* go, Transform* parent) {
    if (parent != nullptr) {
        go->transform_->SetParent(parent, false);
        return go;
    }
    const Scene scene = SceneManager::GetActiveScene();
    go->sceneHandle_ = scene.handle();
    // Without a record the object keeps the scene handle but is listed in no roots.
    if (auto* record = SceneManager::Find(scene.handle())) {
        record->roots.push_back(go->transform_);
    }
    return go;
}

GameObject* GameObject::Create(std::string name) {
    return Place(Make(std::move(name), false), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A child created under a template becomes a template too, so one tree never mixes the two
    // here.
    const bool asTemplate = parent != nullptr && parent->gameObject()->isTemplate();
    return Place(Make(std::move(name), asTemplate), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) {
        return;
    }
    // Stored first, since RefreshActivation gets only the object and not the new value.
    activeSelf_ = active;
    Lifecycle::RefreshActivation(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer_ == layer) {
        return;
    }
    // Set before the hooks run, so that a hook reading layer() sees the new value.
    layer_ = layer;
    // By index: a component's hook may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->OnLayerChanged();
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component* raw = component.get();
    // Owner and cloner are set, and the component is in the list, before Lifecycle hears of it, so
    // callbacks started from there can already use the object and its other components.
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    Lifecycle::OnAttached(*raw);
    return raw;
}

void GameObject::SetSceneRecursive(int sceneHandle) {
    sceneHandle_ = sceneHandle;
    for (Transform* child : transform_->children()) {
        child->gameObject()->SetSceneRecursive(sceneHandle);
    }
}

// Copies depth first, recording each source and copy pair in `map`. The source tree must not
// change meanwhile, as its lists are being iterated.
GameObject* GameObject::CloneTree(const GameObject& source, bool asTemplate, RefCloneScope& map,
                                  bool parentActive) {
    // The transform's own copy keeps its kind and pose, not its place in the hierarchy.
    const Component::Cloner cloneTransform = source.transform_->cloner_;
    std::unique_ptr<Component> transform = cloneTransform(*source.transform_);
    GameObject* go = Make(source.name(), asTemplate,
                          std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())),
                          cloneTransform);
    go->tag_ = source.tag_;
    go->layer_ = source.layer_;
    go->activeSelf_ = source.activeSelf_;
    // Replaces the true set by Make. A child switched on below a parent that is off gets true &&
    // false, so it starts inactive.
    go->activeInHierarchy_ = source.activeSelf_ && parentActive;
    Transform* t = go->transform_;
    map.Map(&source, go);
    map.Map(source.transform_, t);
    for (const auto& component : source.components_) {
        // The transform sits in the component list as well, and was copied above.
        if (component.get() == source.transform_) {
            continue;
        }
        // AddComponent leaves the cloner null for types that are not copy constructible. Such a
        // component gets no pair in `map`.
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
        // Both directions of the link are written by hand: parent_ here and children_ below,
        // appended in source order so siblings keep their places. Touch comes after the new parent
        // is set.
        copy->transform_->parent_ = t;
        copy->transform_->Touch();
        t->children_.push_back(copy->transform_);
    }
    return go;
}

void GameObject::PlaceAsRoot(int sceneHandle) {
    SetSceneRecursive(sceneHandle);
    if (auto* record = SceneManager::Find(sceneHandle)) {
        record->roots.push_back(transform_);
    }
    // Comes last, when the whole subtree carries its scene handle and the root is listed.
    Lifecycle::RefreshActivation(*this);
}

}  // namespace sv
