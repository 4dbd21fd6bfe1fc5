/*
 * Wires the view to the game's signals in two stages and undoes both. OnRegister relays the view's
 * spawn and hit events and waits for level start; OnLevelStart first hands over the units already
 * in the model, then listens for later ones and for direct spawn requests. OnRemove unhooks both
 * stages under one flag.
 */
#include "game/entities/managers/ProjectileManagerMediator.h"

#include <memory>
#include <utility>

namespace sv {

void ProjectileManagerMediator::OnRegister() {
    levelSignals->LevelStart.AddListener(this, &ProjectileManagerMediator::OnLevelStart);
    // The view lends the point by reference, so listeners get a copy they can keep. The token is
    // stored because a lambda cannot be named again for removal.
    spawnedToken_ = view->OnProjectileSpawned.Add([this](const Vector3& point, WeaponType weapon) {
        projectileSignals->OnProjectileSpawned.Dispatch(std::make_shared<Vector3>(point), weapon);
    });
    hitToken_ = view->OnProjectileHit.Add([this](const Vector3& point, WeaponType weapon) {
        projectileSignals->OnProjectileHit.Dispatch(std::make_shared<Vector3>(point), weapon);
    });
    registered_ = true;
}

// A second level start listens to nothing twice: the signals keep one listener per method and
// the view one subscription per unit.
void ProjectileManagerMediator::OnLevelStart() {
    view->OnUnitsLoaded(runtimeUnitModel->AllUnits());
    modelSignals->OnUnitAdded.AddListener(this, &ProjectileManagerMediator::OnUnitAdded);
    modelSignals->OnUnitRemoved.AddListener(this, &ProjectileManagerMediator::OnUnitRemoved);
    projectileSignals->SpawnProjectile.AddListener(this,
                                                   &ProjectileManagerMediator::SpawnProjectile);
}

void ProjectileManagerMediator::OnRemove() {
    // Reading and clearing the flag in one step makes a second call return here.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->RemoveAll();
    view->OnProjectileSpawned.Remove(spawnedToken_);
    view->OnProjectileHit.Remove(hitToken_);
    levelSignals->LevelStart.RemoveListener(this, &ProjectileManagerMediator::OnLevelStart);
    modelSignals->OnUnitAdded.RemoveListener(this, &ProjectileManagerMediator::OnUnitAdded);
    modelSignals->OnUnitRemoved.RemoveListener(this, &ProjectileManagerMediator::OnUnitRemoved);
    projectileSignals->SpawnProjectile.RemoveListener(this,
                                                      &ProjectileManagerMediator::SpawnProjectile);
}

}  // namespace sv
