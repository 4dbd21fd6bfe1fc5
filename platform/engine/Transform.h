#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Math.h"

namespace sv {

class Transform;

// Hears when a watched transform's world pose goes out of date (its own pose, an ancestor's or
// its parent changed). It hears once, and again only after the pose was read since.
class TransformWatcher {
public:
    virtual void OnTransformMoved(Transform& transform, int key) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a game object, relative to its parent, and the ordered
// list of its children. The world pose and the world matrix are cached, each worked out again
// when read after a change to this transform or an ancestor. A change marks the subtree
// below, stopping where the matrix is marked already: anything below a stale matrix is stale
// too, as working out a child's pose or matrix works out its parent's matrix first.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        Touch();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) {
        localRotation_ = Quaternion::Euler(e);
        Touch();
    }

    Vector3 position() const { return World().position; }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // World scale as the product of the local scales (exact without skew).
    Vector3 lossyScale() const { return World().scale; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const { return Matrix(); }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const {
        return localToWorldMatrix().MultiplyPoint3x4(p);
    }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const {
        return localToWorldMatrix().MultiplyVector(v);
    }
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    // Rotates by Euler angles about the local axes.
    void Rotate(const Vector3& eulerDegrees) {
        localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
        Touch();
    }
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeps the world pose when worldPositionStays, else the local one. A parent inside
    // this transform's own subtree is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names "a/b/c"; null when missing.
    Transform* Find(std::string_view nameOrPath) const;
    // Index among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // One watcher at a time, with a key of its choosing that it hears back; null stops it.
    void Watch(TransformWatcher* watcher, int key);
    TransformWatcher* watcher() const { return watcher_; }
    int watchKey() const { return watchKey_; }

protected:
    // After SetParent moved this transform (a clone placed under its parent included):
    // kinds whose local pose derives from the parent (UI rects) bring it up to date.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    // The pose or the parent changed: this subtree's world values are stale.
    void Touch();
    const WorldPose& World() const {
        if (worldStale_) {
            RefreshPose();
        }
        return world_;
    }
    const Matrix4x4& Matrix() const {
        if (matrixStale_) {
            RefreshMatrix();
        }
        return matrix_;
    }
    void RefreshPose() const;
    void RefreshMatrix() const;

    // The list this transform sits in: its parent's children or its scene's roots.
    std::vector<Transform*>* Siblings() const;

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    mutable Matrix4x4 matrix_;
    mutable bool worldStale_ = true;
    mutable bool matrixStale_ = true;
    TransformWatcher* watcher_ = nullptr;
    int watchKey_ = -1;
};

}  // namespace sv
