/*
 * Gives each transform its local values, its cached world values and its place in the hierarchy.
 * Setters taking world values turn them into local ones through the parent, store them and call
 * Touch, which marks caches stale; World and Matrix then rebuild them on the next read, climbing
 * through the ancestors as far as needed. Reparenting and reordering edit whichever list Siblings
 * returns, so children and scene roots follow the same path. SetParent depends on its order of
 * steps, because that list and the world values are both found through the current parent.
 */
#include "platform/engine/Transform.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"

namespace sv {

// The parent and children belong to the hierarchy, not to the pose: a copy starts unattached.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Both flags are sampled before the watcher runs, so a watcher that reads this transform in its
// callback, and so refreshes it, cannot change whether the children are visited. The pose can be
// fresh while the matrix is stale, so the watcher may hear even when the walk stops here.
void Transform::Touch() {
    const bool poseWasFresh = !worldStale_;
    const bool matrixWasFresh = !matrixStale_;
    worldStale_ = true;
    matrixStale_ = true;
    if (poseWasFresh && watcher_ != nullptr) {
        watcher_->OnTransformMoved(*this, watchKey_);
    }
    if (!matrixWasFresh) {
        return;  // so is everything below
    }
    for (Transform* child : children_) {
        child->Touch();
    }
}

// The position goes through the parent's whole matrix, so parent scale and rotation count: under
// an unrotated parent at x = 10 with scale 2, a local x of 3 lands at 16.
void Transform::RefreshPose() const {
    if (parent_ == nullptr) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        const WorldPose& above = parent_->World();
        world_ = {parent_->Matrix().MultiplyPoint3x4(localPosition_),
                  above.rotation * localRotation_, Vector3::Scale(above.scale, localScale_)};
    }
    worldStale_ = false;
}

void Transform::RefreshMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    matrix_ = parent_ != nullptr ? parent_->Matrix() * local : local;
    matrixStale_ = false;
}

void Transform::Watch(TransformWatcher* watcher, int key) {
    watcher_ = watcher;
    watchKey_ = watcher != nullptr ? key : -1;
}

// Takes a world position; the inverse of the parent's matrix turns it into the local one, and a
// root stores it as it is.
void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for local, the reverse of the product in RefreshPose.
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q;
    Touch();
}

// Touches twice, yet a watcher hears at most once unless it reads the pose in between.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

// Undoes the rotation alone, so position and scale play no part, unlike the matrix forms beside
// it.
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-10f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return const_cast<Transform*>(t);
}

// The walk starts at this transform itself, so it counts as its own child; SetParent relies on
// that to refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Null when a root's scene has no record; callers must check.
std::vector<Transform*>* Transform::Siblings() const {
    if (parent_ != nullptr) {
        return &parent_->children_;
    }
    auto* record = SceneManager::Find(gameObject()->sceneHandle_);
    return record != nullptr ? &record->roots : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    GameObject* go = gameObject();
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Debug::LogError(fmt::format("Cannot parent \"{}\" under its own child \"{}\"", go->name(),
                                    parent->gameObject()->name()));
        return;
    }
    if (parent != nullptr && parent->gameObject()->isTemplate() != go->isTemplate()) {
        Debug::LogError(fmt::format("Cannot parent \"{}\" across a template boundary", go->name()));
        return;
    }
    // Read before parent_ changes, since afterwards these would be worked out under the new
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Must run while parent_ is still the old one, as Siblings picks the list from it.
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    parent_ = parent;
    Touch();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        // The whole subtree takes the new parent's scene. A transform that becomes a root instead
        // keeps its scene handle and joins that scene's roots.
        go->SetSceneRecursive(parent->gameObject()->sceneHandle_);
    } else if (auto* roots = Siblings()) {
        roots->push_back(this);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (parent != nullptr) {
            const Vector3 above = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3 locally. On an axis where the
            // parent's scale is 0, the world value is stored undivided.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ = {divide(worldScale.x, above.x), divide(worldScale.y, above.y),
                           divide(worldScale.z, above.z)};
        } else {
            localScale_ = worldScale;
        }
        Touch();
    }
    OnParentChanged();
    Lifecycle::RefreshActivation(*go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[index];
}

// Takes one name per round: "a/b" looks for "a" here, then "b" below it. The first child of a
// matching name is followed with no way back, so a second "a" holding the "b" is not found. An
// empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& kids = at->children_;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [&](const Transform* t) { return t->gameObject()->name() == part; });
        if (it == kids.end()) {
            return nullptr;
        }
        at = *it;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    const auto* siblings = Siblings();
    if (siblings == nullptr) {
        return 0;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

// The index counts positions after this transform is taken out: in A, B, C, moving A to 2 gives B,
// C, A. Out-of-range values are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (siblings == nullptr) {
        return;
    }
    std::erase(*siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (auto* siblings = Siblings()) {
        // The size still includes this transform, so it is one too many after the removal and the
        // clamp brings it back to the end.
        SetSiblingIndex(static_cast<int>(siblings->size()));
    }
}

}  // namespace sv
