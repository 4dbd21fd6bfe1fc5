#pragma once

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
// survives scene loads) in a first-in-first-out queue per key. The pool itself remembers
// which objects it has handed out: an object comes back once per Get, however its parents
// are switched, and a second Return is ignored with a warning.
class ObjectPoolModel : public IObjectPoolModel, public Injectable {
public:
    void Pool(const std::string& key, const GameObject* prefab, int count) override;
    GameObject* Get(const std::string& key, bool withParent = false) override;
    GameObject* Get(const std::string& key, Transform* parent) override;
    void Return(GameObject* object) override;
    void HideAll() override;
    bool Has(const std::string& key) const override { return _poolVos.contains(key); }

    std::size_t idleCount(const std::string& key) const;
    // The container of idle objects, made when first needed.
    GameObject* container();

protected:
    void PostConstruct() override { container(); }

private:
    // The oldest live idle object of `key`, or null.
    GameObject* Dequeue(std::deque<Ref<GameObject>>& queue);
    static IPoolable* PoolableOf(const GameObject& object);

    std::unordered_map<std::string, ObjectPoolVO> _poolVos;
    std::unordered_map<std::string, std::deque<Ref<GameObject>>> _objectQueues;
    std::unordered_set<Ref<GameObject>, RefHash, RefIdentityEqual> handedOut_;
    Ref<GameObject> _container;
    Ref<GameObject> _newObj;
};

}  // namespace sv
