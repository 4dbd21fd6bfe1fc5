#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace sv {

class GameObject;
class Transform;

// Something attached to a game object. The engine calls the hooks below as the object's
// state changes: Awake once when it first becomes live, OnEnable / OnDisable on every
// effective change of "active and enabled", OnDestroy once (only after Awake).
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component carries its object's name and tag.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Whether the component itself is switched on (behaviours can be switched off).
    virtual bool enabledSelf() const { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Defined in GameObject.h (included by Behaviour.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args) const;

protected:
    Component() = default;
    // Copies the fields, not the attachment or the lifecycle state.
    Component(const Component& other) : Object(other) {}
    // The object's layer was just changed.
    virtual void OnLayerChanged() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool awoken_ = false;
    bool enabledActive_ = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace sv
