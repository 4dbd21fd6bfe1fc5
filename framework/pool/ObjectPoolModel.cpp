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

void ObjectPoolModel::Pool(const std::string& key, const GameObject* prefab, int count) {
    if (!PoolSupport::CanPool(key, prefab)) {
        return;
    }
    _poolVos.try_emplace(key, ObjectPoolVO{const_cast<GameObject*>(prefab), key, count});
    auto& queue = _objectQueues[key];
    Transform* parent = container()->transform();
    for (int i = 0; i < count; ++i) {
        GameObject* copy = PoolSupport::MakeIdleCopy(prefab, key, parent);
        if (copy == nullptr) {
            continue;
        }
        queue.emplace_back(copy);
        _newObj = copy;
    }
}

GameObject* ObjectPoolModel::Dequeue(std::deque<Ref<GameObject>>& queue) {
    while (!queue.empty()) {
        GameObject* object = queue.front().get();
        queue.pop_front();
        if (object != nullptr) {
            return object;
        }
    }
    return nullptr;
}

GameObject* ObjectPoolModel::Get(const std::string& key, bool withParent) {
    const auto found = _objectQueues.find(key);
    if (found == _objectQueues.end()) {
        Debug::LogWarning("Not object in pool with key " + key);
        return nullptr;
    }
    GameObject* object = Dequeue(found->second);
    if (object == nullptr) {
        Debug::LogWarning("Not enough object in pool with key " + key + ". Instantiating.");
        Pool(key, _poolVos[key].Prefab.get(), 1);
        object = Dequeue(_objectQueues[key]);
        if (object == nullptr) {
            return nullptr;
        }
    }
    handedOut_.insert(Ref<GameObject>(object));
    object->SetActive(true);
    _newObj = object;
    if (!withParent) {
        PoolableOf(*object)->OnGetFromPool();
    }
    return object;
}

GameObject* ObjectPoolModel::Get(const std::string& key, Transform* parent) {
    GameObject* object = Get(key, true);
    if (object == nullptr) {
        return nullptr;
    }
    object->transform()->SetParent(parent, false);
    PoolableOf(*object)->OnGetFromPool();
    return object;
}

void ObjectPoolModel::Return(GameObject* object) {
    if (!Object::IsAlive(object)) {
        return;
    }
    IPoolable* poolable = PoolableOf(*object);
    if (poolable == nullptr) {
        Debug::LogError("You cant destroy " + object->name() + ". IPoolable class is missing");
        return;
    }
    const auto handed = handedOut_.find(Ref<GameObject>(object));
    if (handed == handedOut_.end()) {
        Debug::LogWarning("You cant return " + object->name() +
                          ". It is not handed out by the pool (already returned?)");
        return;
    }
    const auto queue = _objectQueues.find(poolable->PoolKey());
    if (queue == _objectQueues.end()) {
        return;  // not one of ours: left as it is
    }
    handedOut_.erase(handed);
    poolable->OnReturnFromPool();
    object->transform()->SetParent(container()->transform(), true);
    object->SetActive(false);
    queue->second.emplace_back(object);
}

void ObjectPoolModel::HideAll() {
    std::erase_if(handedOut_, [](const Ref<GameObject>& object) { return !object; });
    for (auto& [key, queue] : _objectQueues) {
        for (const Ref<GameObject>& object : queue) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
}

std::size_t ObjectPoolModel::idleCount(const std::string& key) const {
    const auto it = _objectQueues.find(key);
    return it == _objectQueues.end() ? 0 : it->second.size();
}

}  // namespace sv
