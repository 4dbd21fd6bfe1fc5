/*
 * Connects the unit model's signals to the view for as long as the mediator is registered, and
 * passes each death the view raises on to the gameplay signals. Setup and teardown mirror each
 * other, and a flag lets the teardown run once per registration.
 */
#include "game/entities/managers/UnitManagerMediator.h"

#include <utility>

namespace sv {

void UnitManagerMediator::OnRegister() {
    diedToken_ = view->OnUnitDied.Add([this](const std::shared_ptr<UnitVo>& unit) {
        gameplaySignals->OnUnitDied.Dispatch(unit);
    });
    modelSignals->OnUnitsLoaded.AddListener(this, &UnitManagerMediator::OnUnitsLoaded);
    modelSignals->OnUnitAdded.AddListener(this, &UnitManagerMediator::OnUnitAdded);
    modelSignals->OnUnitRemoved.AddListener(this, &UnitManagerMediator::OnUnitRemoved);
    modelSignals->OnUnitUpdated.AddListener(this, &UnitManagerMediator::OnUnitUpdated);
    registered_ = true;
}

void UnitManagerMediator::OnRemove() {
    // Reads and clears the flag in one step, so a repeated call leaves before it touches the view
    // or the signals.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OnUnitDied.Remove(diedToken_);
    modelSignals->OnUnitsLoaded.RemoveListener(this, &UnitManagerMediator::OnUnitsLoaded);
    modelSignals->OnUnitAdded.RemoveListener(this, &UnitManagerMediator::OnUnitAdded);
    modelSignals->OnUnitRemoved.RemoveListener(this, &UnitManagerMediator::OnUnitRemoved);
    modelSignals->OnUnitUpdated.RemoveListener(this, &UnitManagerMediator::OnUnitUpdated);
    // The level is left: nothing may stay out of the pool.
    view->ReturnAll();
}

}  // namespace sv
