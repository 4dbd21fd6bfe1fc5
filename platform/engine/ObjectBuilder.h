#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/GameObject.h"

namespace sv {

// Keeps template and scene builders short: named children, components with their fields
// set, and poses, in a chain.
//
//   Resources::RegisterTemplate("Units/Soldier", [](ObjectBuilder& t) {
//       Transform* muzzle = t.Child("WeaponPos").At({0, 1, 0.5f}).transform();
//       auto& unit = t.Add<Soldier>();
//       unit.speed = 3.0f;
//       unit.muzzle = muzzle;  // a Ref inside the template: clones point at their own child
//   });
class ObjectBuilder {
public:
    explicit ObjectBuilder(GameObject& object) : object_(&object) {}

    GameObject* object() const { return object_; }
    Transform* transform() const { return object_->transform(); }

    // A new child object (a template child under a template), optionally with a transform
    // of a derived kind.
    template <class TTransform = Transform>
    ObjectBuilder Child(std::string name) const {
        return ObjectBuilder(
            *GameObject::CreateWith<TTransform>(std::move(name), object_->transform()));
    }
    // An existing descendant by name or "a/b" path; the builder of this object when missing.
    ObjectBuilder Find(std::string_view path) const {
        Transform* found = object_->transform()->Find(path);
        return found != nullptr ? ObjectBuilder(*found->gameObject()) : *this;
    }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return *object_->AddComponent<T>(std::forward<Args>(args)...);
    }

    ObjectBuilder At(const Vector3& localPosition) const {
        object_->transform()->SetLocalPosition(localPosition);
        return *this;
    }
    ObjectBuilder Rotated(const Quaternion& localRotation) const {
        object_->transform()->SetLocalRotation(localRotation);
        return *this;
    }
    ObjectBuilder Scaled(const Vector3& localScale) const {
        object_->transform()->SetLocalScale(localScale);
        return *this;
    }
    ObjectBuilder Active(bool active) const {
        object_->SetActive(active);
        return *this;
    }
    ObjectBuilder Tag(std::string tag) const {
        object_->SetTag(std::move(tag));
        return *this;
    }
    ObjectBuilder Layer(int layer) const {
        object_->SetLayer(layer);
        return *this;
    }

private:
    GameObject* object_;
};

}  // namespace sv
