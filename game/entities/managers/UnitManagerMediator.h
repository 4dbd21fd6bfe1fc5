#pragma once

#include <memory>
#include <vector>

#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/managers/UnitManagerView.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Keeps the unit view in step with the unit model and relays deaths. Its model listeners are
// added when the view registers, before the other managers add theirs at level start, so a
// new unit has its object by the time they hear of it.
class UnitManagerMediator : public Mediator {
public:
    Inject<UnitManagerView*> view{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override;
    // Drops the five connections and gives every unit object back to the pool.
    void OnRemove() override;

private:
    void OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units) {
        view->OnUnitLoaded(units);
    }
    void OnUnitAdded(const std::shared_ptr<UnitVo>& unit) { view->OnUnitAdded(unit); }
    void OnUnitRemoved(const std::shared_ptr<UnitVo>& unit) { view->OnUnitRemoved(unit); }
    void OnUnitUpdated(const std::shared_ptr<UnitVo>& unit) { view->OnUnitUpdated(unit); }

    int diedToken_ = 0;
    // A mediator whose injection failed never registered and has nothing to undo.
    bool registered_ = false;
};

}  // namespace sv
