#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/pool/IObjectPoolModel.h"
#include "framework/pool/ObjectPoolVO.h"
#include "framework/pool/PoolSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

class IPoolable;

// The game's pools, keyed by the name of a PoolKey. Idle objects wait, inactive, in a
// first-in-first-out queue under "PoolObjects", which lives for the whole run; objects handed
// out with a parent are remembered (as handles) so HideAll can bring them back after a level.
// An object destroyed with its scene while out is simply forgotten.
class CustomPoolModel : public IObjectPoolModel, public Injectable {
public:
    static constexpr const char* kContainerName = PoolSupport::kContainerName;

    // Nothing for a template without an IPoolable; the first template of a key stays the one
    // the pool grows with.
    void Pool(const std::string& key, const GameObject* prefab, int count) override;
    // Grows an empty pool by one; null for a key without a pool. With `withParent` the caller
    // places the object and calls its OnGetFromPool; it is not remembered for HideAll.
    GameObject* Get(const std::string& key, bool withParent = false) override;
    GameObject* Get(const std::string& key, Transform* parent) override;
    // Nothing for an object already idle or inactive; a key without a pool is logged and the
    // object left where it is.
    void Return(GameObject* object) override;
    // Returns every object handed out with a parent.
    void HideAll() override;
    bool Has(const std::string& key) const override { return poolVos_.contains(key); }

    void LogSpawned() const;

    std::size_t idleCount(const std::string& key) const;
    std::size_t spawnedCount() const { return spawned_.size(); }
    GameObject* container();

protected:
    void PostConstruct() override { container(); }

private:
    using ObjectSet = std::unordered_set<Ref<GameObject>, RefHash, RefIdentityEqual>;

    void Enqueue(std::deque<Ref<GameObject>>& queue, GameObject* object);
    // The oldest live idle object of the queue, or null.
    GameObject* Dequeue(std::deque<Ref<GameObject>>& queue);
    static IPoolable* PoolableOf(const GameObject& object);

    std::unordered_map<std::string, ObjectPoolVO> poolVos_;
    std::unordered_map<std::string, std::deque<Ref<GameObject>>> queues_;
    ObjectSet idle_;
    ObjectSet spawned_;
    Ref<GameObject> container_;
};

}  // namespace sv
