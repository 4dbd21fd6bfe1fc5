/*
 * Ties handles to an object's shared block and redirects copied handles when a tree is cloned. A
 * scope makes itself current, collects the handles that RefBase's copy and move constructors note,
 * and on Remap swaps the block of those whose target was mapped. Scopes nest as a stack, so they
 * must end in reverse order of creation.
 */
#include "platform/engine/Ref.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Object.h"

namespace sv {

RefBase::RefBase(const Object* object) {
    if (object != nullptr) {
        handle_ = object->handle_;
    }
}

void RefBase::ThrowMissing() {
    throw MissingReferenceException(
        "The object of this reference has been destroyed or was never set");
}

struct RefCloneScope::Entry {
    std::unordered_map<const Object*, Object*> map;
    std::unordered_set<RefBase*> noted;
};

RefCloneScope::RefCloneScope() : state_(std::make_unique<Entry>()), previous_(current_) {
    current_ = this;
}

RefCloneScope::~RefCloneScope() {
    current_ = previous_;
}

void RefCloneScope::Map(const Object* from, Object* to) {
    state_->map[from] = to;
}

Object* RefCloneScope::Counterpart(const Object* from) const {
    auto it = state_->map.find(from);
    return it != state_->map.end() ? it->second : nullptr;
}

void RefCloneScope::Note(RefBase* ref) {
    state_->noted.insert(ref);
}

// A temporary that dies during cloning must leave the set, or Remap would follow a dangling
// pointer.
void RefCloneScope::Forget(RefBase* ref) {
    state_->noted.erase(ref);
}

void RefCloneScope::Remap() {
    for (RefBase* ref : state_->noted) {
        const Object* target = ref->object();
        // Empty handles, and below those to objects outside the source tree, keep their block.
        if (target == nullptr) {
            continue;
        }
        auto it = state_->map.find(target);
        if (it != state_->map.end()) {
            ref->handle_ = it->second->handle_;
        }
    }
    state_->noted.clear();
}

}  // namespace sv
