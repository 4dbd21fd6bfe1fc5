#pragma once

#include <cstddef>
#include <unordered_set>

#include "framework/pool/ObjectPoolModel.h"
#include "framework/pool/PoolSupport.h"

namespace sv {

// The game's pools, keyed by the name of a PoolKey: the framework's pool with the game's
// rules on top. An empty pool grows without a word. Any object that is not idle comes back,
// switched off or not (the game hides buildings while they are in play); objects handed out
// with a parent are remembered (as handles) so HideAll can bring them back after a level. An
// object destroyed with its scene while out is simply forgotten.
class CustomPoolModel : public ObjectPoolModel {
public:
    static constexpr const char* kContainerName = PoolSupport::kContainerName;

    CustomPoolModel() : ObjectPoolModel(false) {}

    // Returns every object handed out with a parent.
    void HideAll() override;

    void LogSpawned() const;
    std::size_t spawnedCount() const { return spawned_.size(); }

protected:
    bool MayTakeBack(const GameObject& object) const override { return !IsIdle(object); }
    void OnPlaced(GameObject& object) override { spawned_.emplace(&object); }
    void OnTakenBack(GameObject& object) override { spawned_.erase(Ref<GameObject>(&object)); }

private:
    std::unordered_set<Ref<GameObject>, RefHash, RefIdentityEqual> spawned_;
};

}  // namespace sv
