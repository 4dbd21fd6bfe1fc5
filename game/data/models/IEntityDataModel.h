#pragma once

#include <memory>
#include <vector>

#include "game/data/config/CD_EntityData.h"
#include "game/data/enums/PoolKey.h"

namespace sv {

class BaseGameEntityVo;
class SpawnerBuildingVo;

// The entity templates by pool key. A template is the configuration's own record: copy it
// (EntityVoExt::CloneNewInstance) before changing anything.
class IEntityDataModel {
public:
    virtual ~IEntityDataModel() = default;

    // The template of the key; null for a key without a row.
    virtual std::shared_ptr<BaseGameEntityVo> GetDataFor(PoolKey poolKey) = 0;
    virtual const std::vector<BgePair>& GetEntityData() = 0;
    // The spawner building templates, in row order.
    virtual std::vector<std::shared_ptr<SpawnerBuildingVo>> GetAllSpawnerEntities() = 0;
};

}  // namespace sv
