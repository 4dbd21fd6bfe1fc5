/*
 * Gives engine objects their ids and handle blocks, filters destroy requests before Lifecycle
 * carries them out, and turns a template or live tree into a placed clone. The Instantiate
 * overloads only pick arguments for Clone, which works in a fixed order: build the tree, remap its
 * handles, name it, place it, then let it wake. Handles learn of an object's end through the
 * shared block, which outlives the object while any handle holds it.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"

namespace sv {
namespace {

int NextInstanceId() {
    // Ids are never reused, not even across engine resets.
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object() : instanceId_(NextInstanceId()), handle_(std::make_shared<ObjectHandle>()) {
    handle_->object = this;
}

// Sharing the source's block would tie both objects' handles together: the end of one would make
// references to the other test false. The two destroy flags are not copied, so the copy of a
// queued object starts unqueued.
Object::Object(const Object& other)
    : instanceId_(NextInstanceId()), handle_(std::make_shared<ObjectHandle>()), name_(other.name_) {
    handle_->object = this;
}

Object::~Object() {
    handle_->object = nullptr;
}

// Templates are shared by every clone made from them and are never destroyed.
bool Object::MayDestroy(const Object* object) {
    if (!IsAlive(object)) {
        return false;
    }
    if (Lifecycle::IsTemplateObject(*object)) {
        Lifecycle::RefuseTemplateDestroy(*object);
        return false;
    }
    return true;
}

void Object::Destroy(Object* object) {
    if (MayDestroy(object)) {
        Lifecycle::RequestDestroy(*object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (MayDestroy(object)) {
        Lifecycle::DestroyNow(*object);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Lifecycle::MoveToSurvivors(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::MoveToSurvivors(*c->gameObject());
    }
}

GameObject* Object::Clone(const GameObject* original, Transform* parent, bool worldPositionStays,
                          const Pose* pose, const Object* find, Object** counterpart) {
    if (!IsAlive(original)) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    // Every object of the clone wakes once the whole tree is built and its handles remapped.
    Lifecycle::BuildScope build;
    GameObject* clone = nullptr;
    {
        // The inner block ends this scope before naming and placement, so handles copied later are
        // not noted. The counterpart has to be looked up while the map still exists.
        RefCloneScope map;
        clone = GameObject::CloneTree(*original, false, map);
        map.Remap();
        if (counterpart != nullptr) {
            *counterpart = map.Counterpart(find);
        }
    }
    clone->SetName(original->name() + "(Clone)");
    // As a root, the clone starts at the original's world pose.
    clone->transform()->SetLocalPosition(original->transform()->position());
    clone->transform()->SetLocalRotation(original->transform()->rotation());
    // Say the original has local x 2 under an unrotated, unscaled parent at 10, so world x 12.
    // Under a similar new parent at 5 the clone gets local 2 and world 7, or with
    // worldPositionStays keeps world 12 as local 7.
    if (parent != nullptr) {
        clone->PlaceAsRoot(0);
        if (!worldPositionStays) {
            clone->transform()->SetLocalPosition(original->transform()->localPosition());
            clone->transform()->SetLocalRotation(original->transform()->localRotation());
        }
        clone->transform()->SetParent(parent, worldPositionStays);
    } else {
        clone->PlaceAsRoot(SceneManager::GetActiveScene().handle());
    }
    // Applied last, so an explicit pose overrides whatever placement gave.
    if (pose != nullptr) {
        clone->transform()->SetPositionAndRotation(pose->position, pose->rotation);
    }
    return clone;
}

GameObject* Object::Instantiate(const GameObject* original) {
    return Clone(original, nullptr, false, nullptr, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent,
                                bool worldPositionStays) {
    return Clone(original, parent, worldPositionStays, nullptr, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    const Pose pose{position, rotation};
    return Clone(original, parent, false, &pose, nullptr, nullptr);
}

}  // namespace sv
