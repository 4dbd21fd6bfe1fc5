/*
 * Loads the prefab configuration once in PostConstruct() and hands out its list by reference.
 */
#include "game/data/models/PrefabModel.h"

#include "game/data/models/ConfigAsset.h"

namespace sv {

namespace {
// Static storage keeps the returned reference valid when no configuration was loaded.
const std::vector<AssetRef<GameObject>> kNoPrefabs;
}  // namespace

void PrefabModel::PostConstruct() {
    prefabs_ = LoadConfigAsset<CD_Prefabs>();
}

const std::vector<AssetRef<GameObject>>& PrefabModel::prefabList() {
    return prefabs_ ? prefabs_->prefabList : kNoPrefabs;
}

}  // namespace sv
