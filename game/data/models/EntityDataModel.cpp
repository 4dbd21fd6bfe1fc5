/*
 * Answers lookups of entity templates from a config asset that is loaded at construction. Every
 * read goes through Data, which loads the asset again when its handle has gone empty; a failed
 * load gives null or an empty list.
 */
#include "game/data/models/EntityDataModel.h"

#include "game/data/models/ConfigAsset.h"
#include "game/data/vo/SpawnerBuildingVo.h"

namespace sv {

namespace {
const std::vector<BgePair> kNoRows;
}  // namespace

void EntityDataModel::PostConstruct() {
    data_ = LoadConfigAsset<CD_EntityData>();
}

const CD_EntityData* EntityDataModel::Data() {
    if (!data_) {
        data_ = LoadConfigAsset<CD_EntityData>();
    }
    return data_.get();
}

std::shared_ptr<BaseGameEntityVo> EntityDataModel::GetDataFor(PoolKey poolKey) {
    const CD_EntityData* data = Data();
    if (data == nullptr || !data->Contains(poolKey)) {
        return nullptr;
    }
    return data->Get(poolKey);
}

const std::vector<BgePair>& EntityDataModel::GetEntityData() {
    const CD_EntityData* data = Data();
    return data == nullptr ? kNoRows : data->entityDataList;
}

std::vector<std::shared_ptr<SpawnerBuildingVo>> EntityDataModel::GetAllSpawnerEntities() {
    std::vector<std::shared_ptr<SpawnerBuildingVo>> spawners;
    for (const BgePair& row : GetEntityData()) {
        // The cast gives null for rows of other entity types and for empty rows, so both are
        // skipped.
        if (auto spawner = std::dynamic_pointer_cast<SpawnerBuildingVo>(row.Value)) {
            spawners.push_back(std::move(spawner));
        }
    }
    return spawners;
}

}  // namespace sv
