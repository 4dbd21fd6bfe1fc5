/*
 * Runs callbacks, routines and countdowns for plain objects by passing them to a behaviour on a
 * child of the context's root. PostConstruct creates that child and has to run before anything is
 * added. A countdown is an ordinary per-frame callback on its Tick, taken off the list when its
 * time is reached. Calls check handler_ first, as the object can be destroyed with its scene.
 */
#include "framework/update/UpdateProvider.h"

#include "framework/update/ScheduledUpdateAction.h"
#include "platform/engine/Debug.h"

namespace sv {

namespace {

// Builds an equal callback for the same action each time, so the one made for removal matches the
// one that was added.
UpdateAction TickOf(const std::shared_ptr<IScheduledUpdateAction>& action) {
    return UpdateAction::Of(action, &IScheduledUpdateAction::Tick);
}

}  // namespace

void UpdateProvider::PostConstruct() {
    GameObject* root = contextView.get().get();
    updaterName_ = "Updater[" + root->name() + "]";
    GameObject* updater = GameObject::Create(updaterName_, root->transform());
    handler_ = updater->AddComponent<UpdateProviderEventHandler>();
}

void UpdateProvider::Deconstruct() {
    if (handler_) {
        Object::Destroy(handler_->gameObject());
    }
    // Emptied at once, so later calls do nothing whenever the object itself goes.
    handler_ = nullptr;
}

bool UpdateProvider::AcceptsAdditions() {
    if (handler_) {
        return true;
    }
    if (!warnedGone_) {
        warnedGone_ = true;
        Debug::LogWarning(updaterName_ +
                          " is gone with its context: what is added to its update provider "
                          "never runs");
    }
    return false;
}

void UpdateProvider::AddTo(List list, UpdateAction action) {
    if (AcceptsAdditions()) {
        ((*handler_).*list).Add(std::move(action));
    }
}

void UpdateProvider::RemoveFrom(List list, const UpdateAction& action) {
    // No warning here: callbacks that went with the updater need no removing.
    if (handler_) {
        ((*handler_).*list).Remove(action.key());
    }
}

void UpdateProvider::AddUpdate(UpdateAction action) {
    AddTo(&UpdateProviderEventHandler::onUpdate, std::move(action));
}

void UpdateProvider::RemoveUpdate(const UpdateAction& action) {
    RemoveFrom(&UpdateProviderEventHandler::onUpdate, action);
}

void UpdateProvider::AddFixedUpdate(UpdateAction action) {
    AddTo(&UpdateProviderEventHandler::onFixedUpdate, std::move(action));
}

void UpdateProvider::RemoveFixedUpdate(const UpdateAction& action) {
    RemoveFrom(&UpdateProviderEventHandler::onFixedUpdate, action);
}

void UpdateProvider::AddLateUpdate(UpdateAction action) {
    AddTo(&UpdateProviderEventHandler::onLateUpdate, std::move(action));
}

void UpdateProvider::RemoveLateUpdate(const UpdateAction& action) {
    RemoveFrom(&UpdateProviderEventHandler::onLateUpdate, action);
}

RoutineHandle UpdateProvider::StartCoroutine(Routine routine) {
    return AcceptsAdditions() ? handler_->StartRoutine(std::move(routine)) : RoutineHandle{};
}

void UpdateProvider::StopCoroutine(const RoutineHandle& routine) {
    if (handler_) {
        handler_->StopRoutine(routine);
    }
}

void UpdateProvider::StopAllCoroutines() {
    if (handler_) {
        handler_->StopAllRoutines();
    }
}

// With 1 second and frames of 0.4, onUpdate runs at 0.4, 0.8 and 1.2, and onComplete follows on
// that third tick. A length of 0 still waits for the first tick. The removal callback is appended
// behind the caller's onComplete, so it runs after it.
std::shared_ptr<IScheduledUpdateAction> UpdateProvider::AddUpdateScheduledAction(
    float remainingTime, UpdateAction onUpdate, UpdateAction onComplete) {
    auto action = std::make_shared<ScheduledUpdateAction>(remainingTime, std::move(onUpdate),
                                                          std::move(onComplete));
    // Weak on both sides: the list holds the action, and the provider may go before it.
    action->AddOnComplete(
        [provider = weak_from_this(), weakAction = std::weak_ptr<ScheduledUpdateAction>(action)] {
            const auto self = provider.lock();
            const auto done = weakAction.lock();
            if (self && done) {
                self->RemoveUpdateScheduledAction(done);
            }
        });
    action->Run();
    AddUpdate(TickOf(action));
    return action;
}

void UpdateProvider::RemoveUpdateScheduledAction(
    const std::shared_ptr<IScheduledUpdateAction>& action) {
    if (!action) {
        return;
    }
    // Reset comes first: a frame already running may still hold this action in its list, and its
    // Tick then returns at once.
    action->ResetAction();
    RemoveUpdate(TickOf(action));
}

}  // namespace sv
