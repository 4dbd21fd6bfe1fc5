#pragma once

#include <memory>
#include <string>

#include "platform/engine/Ref.h"

namespace sv {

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

protected:
    Object();
    // A copy is a new object: new id, new handle block, same name.
    Object(const Object& other);

private:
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
