/*
 * Declares the source of entity templates, which holds a handle to its asset rather than a copy of
 * the rows.
 */
#pragma once

#include "game/data/models/IEntityDataModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The entity templates of "Data/Config/CD_EntityData", loaded again when unloaded.
class EntityDataModel : public IEntityDataModel, public Injectable {
public:
    std::shared_ptr<BaseGameEntityVo> GetDataFor(PoolKey poolKey) override;
    const std::vector<BgePair>& GetEntityData() override;
    std::vector<std::shared_ptr<SpawnerBuildingVo>> GetAllSpawnerEntities() override;

protected:
    void PostConstruct() override;

private:
    // May return null when the asset cannot be loaded, so callers check first.
    const CD_EntityData* Data();

    Ref<CD_EntityData> data_;
};

}  // namespace sv
