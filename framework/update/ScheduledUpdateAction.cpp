#include "framework/update/ScheduledUpdateAction.h"

#include <utility>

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
    const auto self = weak_from_this().lock();  // the completion removes it from its list
    progressTime_ += Time::deltaTime();
    CallOnUpdate();
    if (progressTime_ >= remainingTime_) {
        // A copy: the provider's removal callback resets the list while it runs.
        const std::vector<UpdateAction> callbacks = onComplete_;
        for (const UpdateAction& callback : callbacks) {
            callback();
        }
        ResetAction();
    }
}

void ScheduledUpdateAction::CallOnUpdate() {
    if (!onUpdate_) {
        return;
    }
    // The callback may stop this countdown, which drops the callback: it is held here while it
    // runs and put back afterwards unless the action was reset meanwhile.
    struct Restore {
        ScheduledUpdateAction& action;
        UpdateAction callback;
        unsigned resets;
        ~Restore() {
            if (action.resets_ == resets) {
                action.onUpdate_ = std::move(callback);
            }
        }
    } held{*this, std::exchange(onUpdate_, {}), resets_};
    held.callback();
}

void ScheduledUpdateAction::ResetAction() {
    ++resets_;
    isRunning_ = false;
    remainingTime_ = 0.0f;
    progressTime_ = 0.0f;
    onUpdate_ = {};
    onComplete_.clear();
}

}  // namespace sv
