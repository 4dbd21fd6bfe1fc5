#include "game/data/models/CustomPoolModel.h"

#include <vector>

#include "framework/pool/IPoolable.h"
#include "framework/pool/PoolSupport.h"
#include "platform/engine/Debug.h"

namespace sv {

IPoolable* CustomPoolModel::PoolableOf(const GameObject& object) {
    return PoolSupport::PoolableOf(object);
}

GameObject* CustomPoolModel::container() {
    return PoolSupport::EnsureContainer(container_);
}

void CustomPoolModel::Pool(const std::string& key, const GameObject* prefab, int count) {
    if (!PoolSupport::CanPool(key, prefab)) {
        return;
    }
    poolVos_.try_emplace(key, ObjectPoolVO{const_cast<GameObject*>(prefab), key, count});
    auto& queue = queues_[key];
    Transform* parent = container()->transform();
    for (int i = 0; i < count; ++i) {
        GameObject* copy = PoolSupport::MakeIdleCopy(prefab, key, parent);
        if (copy == nullptr) {
            continue;
        }
        Enqueue(queue, copy);
    }
}

void CustomPoolModel::Enqueue(std::deque<Ref<GameObject>>& queue, GameObject* object) {
    queue.emplace_back(object);
    idle_.emplace(object);
}

GameObject* CustomPoolModel::Dequeue(std::deque<Ref<GameObject>>& queue) {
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

GameObject* CustomPoolModel::Get(const std::string& key, bool withParent) {
    const auto found = queues_.find(key);
    if (found == queues_.end()) {
        Debug::LogWarning("Not object in pool with key " + key);
        return nullptr;
    }
    GameObject* object = Dequeue(found->second);
    if (object == nullptr) {
        Pool(key, poolVos_[key].Prefab.get(), 1);
        object = Dequeue(found->second);
        if (object == nullptr) {
            return nullptr;  // the template itself is gone
        }
    }
    object->SetActive(true);
    if (!withParent) {
        PoolableOf(*object)->OnGetFromPool();
    }
    return object;
}

GameObject* CustomPoolModel::Get(const std::string& key, Transform* parent) {
    GameObject* object = Get(key, true);
    if (object == nullptr) {
        return nullptr;
    }
    object->transform()->SetParent(parent, false);
    PoolableOf(*object)->OnGetFromPool();
    spawned_.emplace(object);
    return object;
}

void CustomPoolModel::Return(GameObject* object) {
    if (!Object::IsAlive(object)) {
        return;
    }
    IPoolable* poolable = PoolableOf(*object);
    if (poolable == nullptr) {
        Debug::LogError("You cant destroy " + object->name() + ". IPoolable class is missing");
        return;
    }
    // Already back, or never out: queuing it again would hand one object to two callers.
    if (!object->activeSelf() || idle_.contains(Ref<GameObject>(object))) {
        return;
    }
    const auto queue = queues_.find(poolable->PoolKey());
    if (queue == queues_.end()) {
        Debug::LogError("You cant return " + object->name() + ". No pool has the key " +
                        poolable->PoolKey());
        return;
    }
    poolable->OnReturnFromPool();
    object->transform()->SetParent(container()->transform(), true);
    object->SetActive(false);
    Enqueue(queue->second, object);
    spawned_.erase(Ref<GameObject>(object));
}

void CustomPoolModel::HideAll() {
    const std::vector<Ref<GameObject>> spawned(spawned_.begin(), spawned_.end());
    for (const Ref<GameObject>& object : spawned) {
        Return(object.get());
    }
    spawned_.clear();
}

void CustomPoolModel::LogSpawned() const {
    for (const Ref<GameObject>& object : spawned_) {
        if (object) {
            Debug::Log("<color=red> " + object->name() + " </color>");
        }
    }
}

std::size_t CustomPoolModel::idleCount(const std::string& key) const {
    const auto it = queues_.find(key);
    return it == queues_.end() ? 0 : it->second.size();
}

}  // namespace sv
