#pragma once

#include <memory>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/AmmoBuildingVo.h"
#include "game/entities/buildings/AmmoHqBuildingMono.h"
#include "game/entities/units/FootSolider.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// A new foot soldier first fetches a crate from the ammunition factory when one is free: it
// walks there, takes the crate and the damage bonus of the factory's level, and only then
// goes on to its slot (the spawned-unit chain waits meanwhile). A fight, the soldier's death
// or a new section ends the detour without a crate, and the promised crate is free again.
class MoveUnitToAmmoBuildingCommand : public BaseUpdaterCommand {
public:
    static constexpr float kArrivalDistance = 5.0f;

    Inject<UnitVo> unitVo{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};

    // The damage a crate from a factory of this level adds to every shot.
    static std::int32_t BoostedDamageFor(std::int32_t buildingLevel);

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    // Reserves a free crate of the factory; false when there is none to fetch.
    bool ReserveCrate();
    Routine FetchCrate();
    bool Arrived() const;
    bool Interrupted() const;
    void TakeCrate(FootSolider& soldier);
    void GiveBackReservation();
    void OnNewSectionLoaded();

    std::shared_ptr<AmmoBuildingVo> ammo_;
    Ref<AmmoHqBuildingMono> ammoView_;
    UnitHandle<FootSolider> soldier_;
    Vector3 target_;
    bool reserved_ = false;
};

}  // namespace sv
