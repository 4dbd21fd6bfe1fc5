#pragma once

#include <memory>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Feeds the projectile view: at level start it listens to every unit of the model's fire
// requests, then to units as they come and go and to shots of shooters that are not units;
// it relays where shots leave and land.
class ProjectileManagerMediator : public Mediator {
public:
    Inject<ProjectileManagerView*> view{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<ProjectileSignals> projectileSignals{this};

    void OnRegister() override;
    // Every bullet back to the pool and every listener dropped.
    void OnRemove() override;

    void OnLevelStart();

private:
    void OnUnitAdded(const std::shared_ptr<UnitVo>& unit) { view->OnUnitAdded(unit); }
    void OnUnitRemoved(const std::shared_ptr<UnitVo>& unit) { view->OnUnitRemoved(unit); }
    void SpawnProjectile(const ProjectileSpawnArgsVo& args) { view->SpawnProjectile(args); }

    int spawnedToken_ = 0;
    int hitToken_ = 0;
    // A mediator whose injection failed never registered and has nothing to undo.
    bool registered_ = false;
};

}  // namespace sv
