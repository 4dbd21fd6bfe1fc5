#pragma once

#include <memory>

#include "framework/update/IScheduledUpdateAction.h"
#include "framework/update/UpdateCallbackList.h"
#include "platform/engine/Routine.h"

namespace sv {

// A context's tick source for plain objects (commands, processes): callbacks every frame,
// every physics step and after every frame, routines, and scheduled countdowns. Callbacks are
// told apart by identity (UpdateAction::Of(object, &Type::Operation)), so removing an action
// made again from the same object and operation removes the one added.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;

    virtual void AddUpdate(UpdateAction action) = 0;
    virtual void RemoveUpdate(const UpdateAction& action) = 0;
    virtual void AddFixedUpdate(UpdateAction action) = 0;
    virtual void RemoveFixedUpdate(const UpdateAction& action) = 0;
    virtual void AddLateUpdate(UpdateAction action) = 0;
    virtual void RemoveLateUpdate(const UpdateAction& action) = 0;

    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& routine) = 0;
    virtual void StopAllCoroutines() = 0;

    // Calls onUpdate every frame until `remainingTime` seconds of game time have passed, then
    // onComplete once.
    virtual std::shared_ptr<IScheduledUpdateAction> AddUpdateScheduledAction(
        float remainingTime, UpdateAction onUpdate, UpdateAction onComplete) = 0;
    // Stops a countdown without completing it.
    virtual void RemoveUpdateScheduledAction(
        const std::shared_ptr<IScheduledUpdateAction>& action) = 0;
};

}  // namespace sv
