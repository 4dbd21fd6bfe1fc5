#include "framework/update/ScheduledUpdateAction.h"

#include "platform/engine/Time.h"

namespace sv {

ScheduledUpdateAction::ScheduledUpdateAction(float remainingTime, UpdateAction onUpdate,
                                             UpdateAction onComplete)
    : remainingTime_(remainingTime), onUpdate_(std::move(onUpdate)) {
    if (onComplete) {
        onComplete_.push_back(std::move(onComplete));
    }
}

void ScheduledUpdateAction::AddOnComplete(UpdateAction onComplete) {
    if (onComplete) {
        onComplete_.push_back(std::move(onComplete));
    }
}

void ScheduledUpdateAction::UpdateRemainingTime(float remainingTime) {
    progressTime_ = 0.0f;
    remainingTime_ = remainingTime;
}

void ScheduledUpdateAction::Tick() {
    if (!isRunning_) {
        return;
    }
    const auto self = shared_from_this();  // the completion removes this action from its list
    progressTime_ += Time::deltaTime();
    if (onUpdate_) {
        onUpdate_();
    }
    if (progressTime_ >= remainingTime_) {
        // A copy: the provider's removal callback resets the list while it runs.
        const std::vector<UpdateAction> callbacks = onComplete_;
        for (const UpdateAction& callback : callbacks) {
            callback();
        }
        ResetAction();
    }
}

void ScheduledUpdateAction::ResetAction() {
    isRunning_ = false;
    remainingTime_ = 0.0f;
    progressTime_ = 0.0f;
    onUpdate_ = {};
    onComplete_.clear();
}

}  // namespace sv
