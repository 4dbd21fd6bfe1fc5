#pragma once

#include <memory>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// The mount building's spawn line, `spawnMountDistance` ahead of it along z: walking out past
// it gives the player the building's mount, riding back in leaves it at the building; a band
// of 2 around the line changes nothing. A lost turret gives him the building mount half a
// second later (real time), when it is there and he rides nothing.
class MountSpawnerUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kHalfBand = 1.0f;
    static constexpr float kAfterTurretLostRealSeconds = 0.5f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<MountSignals> mountSignals{this};

    bool hasSpawnedMount() const { return hasSpawnedMount_; }

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    void OnMinigunMountKilled();
    void OnMinigunAttachToPlayer() {}
    Routine GiveMountAfterTurret();
    // The building's mount out with the player; the flag follows whether he now rides it.
    void GiveMount();
    void TakeMountBack();
    bool IsMountOnOffer() const;
    void SetGrabbed(bool grabbed);

    Ref<PlayerSoldier> soldier_;
    Ref<MountHqBuildingMono> building_;
    bool hasSpawnedMount_ = false;
};

}  // namespace sv
