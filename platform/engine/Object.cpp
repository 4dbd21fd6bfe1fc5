#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"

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

Object::Object(const Object& other)
    : instanceId_(NextInstanceId()), handle_(std::make_shared<ObjectHandle>()), name_(other.name_) {
    handle_->object = this;
}

Object::~Object() {
    handle_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (!IsAlive(object)) {
        return;
    }
    if (Lifecycle::IsTemplateObject(*object)) {
        Lifecycle::RefuseTemplateDestroy(*object);
        return;
    }
    Lifecycle::RequestDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) {
        return;
    }
    if (Lifecycle::IsTemplateObject(*object)) {
        Lifecycle::RefuseTemplateDestroy(*object);
        return;
    }
    Lifecycle::DestroyNow(*object);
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

}  // namespace sv
