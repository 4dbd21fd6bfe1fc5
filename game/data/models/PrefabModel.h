/*
 * Holds one configuration asset and exposes its template list, which is empty until
 * PostConstruct() has loaded the asset.
 */
#pragma once

#include "game/data/models/IPrefabModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The templates of "Data/Config/CD_Prefabs".
class PrefabModel : public IPrefabModel, public Injectable {
public:
    const std::vector<AssetRef<GameObject>>& prefabList() override;

protected:
    void PostConstruct() override;

private:
    Ref<CD_Prefabs> prefabs_;
};

}  // namespace sv
