#pragma once

#include <string>

#include "framework/pool/IPoolable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace sv::PoolSupport {

// The run-long parent of idle pooled objects.
inline constexpr const char* kContainerName = "PoolObjects";

inline IPoolable* PoolableOf(const GameObject& object) {
    return object.GetComponent<IPoolable>();
}

// The container held in `container`, made (surviving scene loads) when first needed.
inline GameObject* EnsureContainer(Ref<GameObject>& container) {
    if (!container) {
        GameObject* made = GameObject::Create(kContainerName);
        Object::DontDestroyOnLoad(made);
        container = made;
    }
    return container.get();
}

// Whether `prefab` can be pooled under `key`; logs why not.
inline bool CanPool(const std::string& key, const GameObject* prefab) {
    if (!Object::IsAlive(prefab)) {
        Debug::LogError("You cant create " + key + ". The template is missing");
        return false;
    }
    if (PoolableOf(*prefab) == nullptr) {
        Debug::LogError("You cant create " + prefab->name() + ". IPoolable class is missing");
        return false;
    }
    return true;
}

// One idle copy of `prefab` under `parent`, named and keyed for the pool; null if it could not
// be made.
inline GameObject* MakeIdleCopy(const GameObject* prefab, const std::string& key,
                                Transform* parent) {
    GameObject* copy = Object::Instantiate(prefab, parent);
    if (copy == nullptr) {
        return nullptr;
    }
    PoolableOf(*copy)->SetPoolKey(key);
    copy->SetName(key);
    copy->SetActive(false);
    return copy;
}

}  // namespace sv::PoolSupport
