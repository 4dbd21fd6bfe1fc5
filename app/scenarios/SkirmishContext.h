#pragma once

#include <cstdint>
#include <memory>

#include "app/scenarios/SkirmishDriver.h"
#include "app/scenarios/SkirmishScenario.h"
#include "app/scenarios/SkirmishTrace.h"
#include "framework/context/MVCContext.h"
#include "game/data/models/CustomPoolModel.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "platform/store/Pcg32Random.h"

namespace sv {

// The context of a skirmish ("Skirmish" scene): the models, signals and battlefield managers
// a fight needs (units, projectiles, enemy clusters) and the level's own fight commands bound
// to the level's signals, on pools of its own and one seeded random stream. Launching it puts
// both teams on the field, the army in its stacks, and presses the charge.
class SkirmishContext : public MVCContext {
public:
    // Given by the root before the context starts.
    std::shared_ptr<const SkirmishScenario> scenario;
    std::uint64_t seed = 0;

    void Launch() override;
    void OnRemove() override;

    bool launched() const { return driver_ != nullptr; }
    const SkirmishDriver* driver() const { return driver_.get(); }
    const SkirmishTrace& trace() const { return recorder_->trace(); }
    const std::shared_ptr<CustomPoolModel>& pools() const { return pools_; }
    const std::shared_ptr<IRuntimeUnitModel>& unitModel() const { return unitModel_; }

protected:
    void mapBindings() override;

private:
    void MapModels();
    void MapManagerMediators();
    void MapFightRows();
    void StackArmy();

    std::shared_ptr<ModelSignals> modelSignals_;
    std::shared_ptr<GameplaySignals> gameplaySignals_;
    std::shared_ptr<LevelSignals> levelSignals_;
    std::shared_ptr<ProjectileSignals> projectileSignals_;
    std::shared_ptr<Pcg32Random> random_;
    std::shared_ptr<CustomPoolModel> pools_;
    std::shared_ptr<IEntityDataModel> entityData_;
    std::shared_ptr<IRuntimeUnitModel> unitModel_;
    std::shared_ptr<IRuntimeHqModel> hqModel_;
    std::shared_ptr<IUnitStackModel> stackModel_;
    std::shared_ptr<IRuntimeLevelDataModel> levelData_;
    std::shared_ptr<SkirmishRecorder> recorder_;
    std::shared_ptr<SkirmishDriver> driver_;
};

}  // namespace sv
