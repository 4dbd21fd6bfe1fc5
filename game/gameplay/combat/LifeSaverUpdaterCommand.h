/*
 * Ties the tent, the bearers and the queue of wounded together: signal handlers change the queue
 * and the bearers' state, the tick assigns the work, and one routine per bearer carries it out.
 * Units are held by handles because they can vanish between ticks, so a handle has to be resolved
 * again after a wait.
 */
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/units/CombatUnit.h"
#include "game/entities/units/LifeSaverUnit.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// The medic tent's stretcher bearers: each wounded soldier that falls is fetched by the first
// free bearer, carried to the tent's entrance and laid on the next stretcher; a won fight or
// a new section clears the stretchers and frees every bearer.
class LifeSaverUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr const char* kNoMedicTent = "There is no BuildingType.MEDIC_TENT building";
    static constexpr float kPickUpWithin = 3.0f;
    // Measured from the bearer to the entrance, not to the stretcher the soldier ends up on.
    static constexpr float kDeliveredWithin = 5.0f;
    // The bearer's target is renewed five times a second during the chase.
    static constexpr float kFollowEverySeconds = 0.2f;
    static constexpr Vector3 kStandFacing{0.0f, 0.0f, 1.0f};

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    // Leaves out soldiers already assigned to a bearer, since they left the queue at that moment.
    std::size_t waitingCount() const { return _unitsThatAreMarkedForRecovery.size(); }

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    void LayDownTheFallen();
    void SendBearersToStands();
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
    void OnLifeSaverSpawned(const std::shared_ptr<UnitVo>& unit);
    void OnCombatDone(bool hasWon);
    void OnSectionComplete() {}
    void OnNewSectionLoaded();
    void ClearStretchers();

    void Fetch(LifeSaverUnit& bearer, CombatUnit& wounded);
    Routine FetchRoutine(UnitHandle<LifeSaverUnit> bearer, UnitHandle<CombatUnit> wounded);
    void LayOnNextStretcher(CombatUnit& wounded);
    void SendToStand(LifeSaverUnit& bearer);
    void StopFetches();
    LifeSaverUnit* FirstFreeBearer() const;
    MedicTentHqBuildingMono* Tent() const { return _medicTentHqBuilding.get(); }

    // Set once in OnInit and left null when the level has no tent.
    Ref<MedicTentHqBuildingMono> _medicTentHqBuilding;
    // The order matters, as the index is the stand number; entries are added but not erased.
    std::vector<UnitHandle<LifeSaverUnit>> _lifeSaverUnits;
    // First fallen, first fetched.
    std::deque<UnitHandle<CombatUnit>> _unitsThatAreMarkedForRecovery;
    // Holds at most one entry per bearer, because Fetch erases the old one before adding the new.
    std::vector<std::pair<UnitHandle<LifeSaverUnit>, RoutineHandle>> _lifeSaverUnitRoutines;
};

}  // namespace sv
