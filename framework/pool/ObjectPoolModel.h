#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/pool/IObjectPoolModel.h"
#include "framework/pool/ObjectPoolVO.h"
#include "platform/ioc/Injectable.h"

namespace sv {

class IPoolable;

// Pools keyed by text. Idle objects wait, inactive, under "PoolObjects" (an object that
// survives scene loads) in a first-in-first-out queue per key, and an idle object is never
// queued twice. The pool remembers which objects it has handed out: by default an object comes
// back once per Get, however its parents are switched, and a second Return is ignored with a
// warning. A pool with rules of its own overrides the hooks below.
class ObjectPoolModel : public IObjectPoolModel, public Injectable {
public:
    ObjectPoolModel() = default;

    void Pool(const std::string& key, const GameObject* prefab, int count) override;
    GameObject* Get(const std::string& key, bool withParent = false) override;
    GameObject* Get(const std::string& key, Transform* parent) override;
    // A key without a pool is logged and the object left where it is.
    void Return(GameObject* object) override;
    // Deactivates the idle objects; handed-out ones stay as they are.
    void HideAll() override;
    bool Has(const std::string& key) const override { return _poolVos.contains(key); }

    std::size_t idleCount(const std::string& key) const;
    // The container of idle objects, made when first needed.
    GameObject* container();

protected:
    // `warnWhenDry`: an empty pool that grows says so.
    explicit ObjectPoolModel(bool warnWhenDry) : warnWhenDry_(warnWhenDry) {}

    void PostConstruct() override { container(); }

    // Whether `object` (it has a poolable) may go back into its queue; never one that is idle,
    // which would then be handed to two callers.
    virtual bool MayTakeBack(const GameObject& object) const;
    // An object was just handed out under a parent, and told so.
    virtual void OnPlaced(GameObject& /*object*/) {}
    // An object was just taken back into its queue.
    virtual void OnTakenBack(GameObject& /*object*/) {}

    bool IsIdle(const GameObject& object) const;
    // Drops the objects destroyed (with their scene) while handed out.
    void ForgetDestroyed();

private:
    using ObjectSet = std::unordered_set<Ref<GameObject>, RefHash, RefIdentityEqual>;
    using Queue = std::deque<Ref<GameObject>>;

    void Enqueue(Queue& queue, GameObject* object);
    // The oldest live idle object of the queue, or null.
    GameObject* Dequeue(Queue& queue);
    static IPoolable* PoolableOf(const GameObject& object);

    std::unordered_map<std::string, ObjectPoolVO> _poolVos;
    std::unordered_map<std::string, Queue> _objectQueues;
    ObjectSet idle_;
    ObjectSet handedOut_;
    Ref<GameObject> _container;
    bool warnWhenDry_ = true;
};

}  // namespace sv
