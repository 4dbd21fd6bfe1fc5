/*
 * Connects four model signals, chosen by member-pointer template arguments, to the matching
 * methods of a manager view. OnRegister subscribes the four handlers, which pass each record or
 * list on unchanged, and OnRemove takes the same four off again. The mediator keeps no building
 * state of its own; what is in the scene is known to the view.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/data/signals/ModelSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Hands one building model's four notices to its manager view. When the mediator goes (the
// level ends), every building object goes back to the pool.
template <class TView, class TVo, Signal<TVo> ModelSignals::*Added, Signal<TVo> ModelSignals::*Removed,
          Signal<std::vector<std::shared_ptr<TVo>>> ModelSignals::*Loaded, Signal<TVo> ModelSignals::*Updated>
class BaseBuildingManagerMediator : public Mediator {
public:
    Inject<TView*> view{this};
    Inject<ModelSignals> modelSignals{this};

    void OnRegister() override {
        // The member pointers pick the signals out of the one shared ModelSignals object, so
        // another building kind needs only other template arguments.
        ModelSignals& signals = *modelSignals;
        (signals.*Added).AddListener(this, &BaseBuildingManagerMediator::OnBuildingAdded);
        (signals.*Removed).AddListener(this, &BaseBuildingManagerMediator::OnBuildingRemoved);
        (signals.*Loaded).AddListener(this, &BaseBuildingManagerMediator::OnBuildingsLoaded);
        (signals.*Updated).AddListener(this, &BaseBuildingManagerMediator::OnBuildingUpdated);
    }

    void OnRemove() override {
        // Each signal and method pair must match one in OnRegister, or that subscription would
        // outlive the mediator.
        ModelSignals& signals = *modelSignals;
        (signals.*Added).RemoveListener(this, &BaseBuildingManagerMediator::OnBuildingAdded);
        (signals.*Removed).RemoveListener(this, &BaseBuildingManagerMediator::OnBuildingRemoved);
        (signals.*Loaded).RemoveListener(this, &BaseBuildingManagerMediator::OnBuildingsLoaded);
        (signals.*Updated).RemoveListener(this, &BaseBuildingManagerMediator::OnBuildingUpdated);
        // Runs after the listeners are off, so no later notice can refill the emptied view.
        view->ReturnAll();
    }

private:
    void OnBuildingAdded(const std::shared_ptr<TVo>& vo) { view->OnBuildingAdded(vo); }
    void OnBuildingRemoved(const std::shared_ptr<TVo>& vo) { view->OnBuildingRemoved(vo); }
    void OnBuildingsLoaded(const std::vector<std::shared_ptr<TVo>>& list) { view->OnBuildingsLoaded(list); }
    void OnBuildingUpdated(const std::shared_ptr<TVo>& vo) { view->OnBuildingUpdated(vo); }
};

}  // namespace sv
