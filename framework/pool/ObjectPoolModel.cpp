/*
 * Moves scene objects between per-key queues of idle copies and a set of handed-out ones. Pool
 * fills a queue, Get takes from it and makes one more copy when it is dry, and Return checks the
 * object against the handed-out set before queuing it again. The idle set mirrors the queues, so
 * both change together in Enqueue and Dequeue.
 */
#include "framework/pool/ObjectPoolModel.h"

#include "framework/pool/IPoolable.h"
#include "framework/pool/PoolSupport.h"
#include "platform/engine/Debug.h"

namespace sv {

IPoolable* ObjectPoolModel::PoolableOf(const GameObject& object) {
    return PoolSupport::PoolableOf(object);
}

GameObject* ObjectPoolModel::container() {
    return PoolSupport::EnsureContainer(_container);
}

// A count of zero still registers the key, and the first Get then makes a copy.
void ObjectPoolModel::Pool(const std::string& key, const GameObject* prefab, int count) {
    if (!PoolSupport::CanPool(key, prefab)) {
        return;
    }
    // The first template registered for a key stays the one Get grows from; a later call with
    // another prefab only adds copies of that prefab.
    _poolVos.try_emplace(key, ObjectPoolVO{const_cast<GameObject*>(prefab), key, count});
    auto& queue = _objectQueues[key];
    Transform* parent = container()->transform();
    for (int i = 0; i < count; ++i) {
        if (GameObject* copy = PoolSupport::MakeIdleCopy(prefab, key, parent)) {
            Enqueue(queue, copy);
        }
    }
}

void ObjectPoolModel::Enqueue(Queue& queue, GameObject* object) {
    queue.emplace_back(object);
    idle_.emplace(object);
}

// Objects destroyed while idle leave empty references behind; these are discarded on the way to
// the first live one.
GameObject* ObjectPoolModel::Dequeue(Queue& queue) {
    while (!queue.empty()) {
        const Ref<GameObject> front = std::move(queue.front());
        queue.pop_front();
        idle_.erase(front);
        if (front) {
            return front.get();
        }
    }
    return nullptr;
}

bool ObjectPoolModel::IsIdle(const GameObject& object) const {
    return idle_.contains(Ref<GameObject>(const_cast<GameObject*>(&object)));
}

GameObject* ObjectPoolModel::Get(const std::string& key, bool withParent) {
    const auto found = _objectQueues.find(key);
    if (found == _objectQueues.end()) {
        Debug::LogWarning("Not object in pool with key " + key);
        return nullptr;
    }
    GameObject* object = Dequeue(found->second);
    if (object == nullptr) {
        if (warnWhenDry_) {
            Debug::LogWarning("Not enough object in pool with key " + key + ". Instantiating.");
        }
        // The key already has a queue, so Pool inserts nothing into the queue map and `found`
        // stays valid for the second Dequeue.
        Pool(key, _poolVos[key].Prefab.get(), 1);
        object = Dequeue(found->second);
        if (object == nullptr) {
            return nullptr;  // the template itself is gone
        }
    }
    // Recorded before activation and the callback, so an object that returns itself from
    // OnGetFromPool is accepted.
    handedOut_.emplace(object);
    object->SetActive(true);
    if (!withParent) {
        PoolableOf(*object)->OnGetFromPool();
    }
    return object;
}

// Passes true to hold back OnGetFromPool until the parent is set, so the object's callback already
// sees its final place.
GameObject* ObjectPoolModel::Get(const std::string& key, Transform* parent) {
    GameObject* object = Get(key, true);
    if (object == nullptr) {
        return nullptr;
    }
    object->transform()->SetParent(parent, false);
    PoolableOf(*object)->OnGetFromPool();
    OnPlaced(*object);
    return object;
}

bool ObjectPoolModel::MayTakeBack(const GameObject& object) const {
    if (handedOut_.contains(Ref<GameObject>(const_cast<GameObject*>(&object)))) {
        return true;
    }
    Debug::LogWarning("You cant return " + object.name() +
                      ". It is not handed out by the pool (already returned?)");
    return false;
}

// A null or destroyed object is ignored without a message. The remaining checks all come before
// any change, so a refused object keeps its parent and its active state.
void ObjectPoolModel::Return(GameObject* object) {
    if (!Object::IsAlive(object)) {
        return;
    }
    IPoolable* poolable = PoolableOf(*object);
    if (poolable == nullptr) {
        Debug::LogError("You cant destroy " + object->name() + ". IPoolable class is missing");
        return;
    }
    if (!MayTakeBack(*object)) {
        return;
    }
    const auto queue = _objectQueues.find(poolable->PoolKey());
    if (queue == _objectQueues.end()) {
        Debug::LogError("You cant return " + object->name() + ". No pool has the key " +
                        poolable->PoolKey());
        return;
    }
    // Leaving the handed-out set first means that a nested Return from OnReturnFromPool is refused
    // by the default check instead of queuing the object twice.
    handedOut_.erase(Ref<GameObject>(object));
    poolable->OnReturnFromPool();
    object->transform()->SetParent(container()->transform(), true);
    object->SetActive(false);
    Enqueue(queue->second, object);
    OnTakenBack(*object);
}

// Destroyed objects never come back through Return, so without this their entries would stay in
// the set.
void ObjectPoolModel::ForgetDestroyed() {
    std::erase_if(handedOut_, [](const Ref<GameObject>& object) { return !object; });
}

// Idle objects were deactivated when queued, so this matters for those that something has
// activated since.
void ObjectPoolModel::HideAll() {
    ForgetDestroyed();
    for (auto& [key, queue] : _objectQueues) {
        for (const Ref<GameObject>& object : queue) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
}

// Counts queue entries, including objects destroyed while idle that Dequeue has not yet discarded.
std::size_t ObjectPoolModel::idleCount(const std::string& key) const {
    const auto it = _objectQueues.find(key);
    return it == _objectQueues.end() ? 0 : it->second.size();
}

}  // namespace sv
