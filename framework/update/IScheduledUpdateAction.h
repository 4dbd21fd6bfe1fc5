#pragma once

#include "framework/update/UpdateCallbackList.h"

namespace sv {

// A countdown ticked once per frame by an update provider.
class IScheduledUpdateAction {
public:
    virtual ~IScheduledUpdateAction() = default;

    virtual bool IsRunning() const = 0;
    // RemainingTime <= ProgressTime.
    virtual bool HasCompleted() const = 0;
    virtual float RemainingTime() const = 0;
    virtual float ProgressTime() const = 0;
    virtual void AddOnComplete(UpdateAction onComplete) = 0;
    virtual void AddProgressTime(float seconds) = 0;
    // Restarts the count from 0 towards `remainingTime`.
    virtual void UpdateRemainingTime(float remainingTime) = 0;
    virtual void Tick() = 0;
    virtual void ResetAction() = 0;
};

}  // namespace sv
