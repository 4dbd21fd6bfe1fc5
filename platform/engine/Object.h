#pragma once

#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

class GameObject;
class Transform;

// Base of every engine object (game objects and components): a stable instance id, a name,
// and the handle block that Ref<T> shares. Destruction goes through Destroy, never delete.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True once the object is destroyed (its handles test false); memory may still be there
    // until the end of the frame.
    bool IsDestroyed() const { return handle_->object == nullptr; }
    // A live object: not null and not destroyed.
    static bool IsAlive(const Object* object) {
        return object != nullptr && !object->IsDestroyed();
    }

    // Destroys at the end of the frame. A game object takes its components and children
    // with it. Destroying a destroyed or already queued object does nothing.
    static void Destroy(Object* object);
    static void Destroy(const RefBase& ref) { Destroy(ref.object()); }
    // Runs the disable and destroy callbacks now; memory is freed at the end of the frame so
    // callers still on the stack stay valid.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(const RefBase& ref) { DestroyImmediate(ref.object()); }
    // Moves the object's root game object to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Clones a template or a live object with its subtree, components and their fields
    // (handles into the original's subtree point into the clone's), then wakes it all.
    // The clone's root is named "<name>(Clone)". Null originals are logged and give null.
    static GameObject* Instantiate(const GameObject* original);
    // Under `parent`: keeps the original's local pose, or its world pose when asked.
    static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // Clones the component's object and gives the clone's counterpart of the component.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr);

protected:
    Object();
    // A copy is a new object: new id, new handle block, same name.
    Object(const Object& other);

private:
    // Instantiate's work; `counterpart` receives the clone of `find` when asked.
    static bool MayDestroy(const Object* object);
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    static GameObject* Clone(const GameObject* original, Transform* parent, bool worldPositionStays,
                             const Pose* pose, const Object* find, Object** counterpart);

    friend class RefBase;
    friend class RefCloneScope;
    friend class Lifecycle;

    int instanceId_;
    std::shared_ptr<ObjectHandle> handle_;
    std::string name_;
    bool destroyQueued_ = false;
    bool destroying_ = false;  // destroy callbacks under way
};

}  // namespace sv
