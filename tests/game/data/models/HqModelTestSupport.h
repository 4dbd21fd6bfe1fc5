#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv::test {

// Templates by pool key, without any configuration asset.
class FakeEntityData : public IEntityDataModel {
public:
    // A key without a template gives nullptr, so a test has to add an entry for each pool key it
    // wants resolved.
    std::shared_ptr<BaseGameEntityVo> GetDataFor(PoolKey poolKey) override {
        const auto it = templates.find(poolKey);
        return it == templates.end() ? nullptr : it->second;
    }
    const std::vector<BgePair>& GetEntityData() override { return rows_; }
    std::vector<std::shared_ptr<SpawnerBuildingVo>> GetAllSpawnerEntities() override { return {}; }

    std::map<PoolKey, std::shared_ptr<BaseGameEntityVo>> templates;

private:
    std::vector<BgePair> rows_;
};

// A headquarters model made as the application context makes it.
inline std::shared_ptr<RuntimeHqModel> MakeHqModel(const std::shared_ptr<ISaveStore>& store,
                                                   const std::shared_ptr<ModelSignals>& signals,
                                                   const std::shared_ptr<FakeEntityData>& data) {
    // The binder is local and ends with this call; the caller keeps only the returned model.
    InjectionBinder binder;
    binder.Bind<ISaveStore>().ToValue(store);
    binder.Bind<ModelSignals>().ToValue(signals);
    binder.Bind<IEntityDataModel>().ToValue(std::shared_ptr<IEntityDataModel>(data));
    binder.Bind<RuntimeHqModel>();
    return binder.GetInstance<RuntimeHqModel>();
}

}  // namespace sv::test
