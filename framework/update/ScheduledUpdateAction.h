#pragma once

#include <memory>
#include <vector>

#include "framework/update/IScheduledUpdateAction.h"

namespace sv {

// Counts scaled frame time up to a length, calling onUpdate on every live tick and the
// completion callbacks once when the length is reached; then it is idle for good.
class ScheduledUpdateAction : public IScheduledUpdateAction,
                              public std::enable_shared_from_this<ScheduledUpdateAction> {
public:
    ScheduledUpdateAction(float remainingTime, UpdateAction onUpdate, UpdateAction onComplete);

    bool IsRunning() const override { return isRunning_; }
    bool HasCompleted() const override { return remainingTime_ <= progressTime_; }
    float RemainingTime() const override { return remainingTime_; }
    float ProgressTime() const override { return progressTime_; }
    void AddOnComplete(UpdateAction onComplete) override;
    void AddProgressTime(float seconds) override { progressTime_ += seconds; }
    void UpdateRemainingTime(float remainingTime) override;
    void Tick() override;
    void ResetAction() override;

    void Run() { isRunning_ = true; }

private:
    void CallOnUpdate();

    bool isRunning_ = false;
    float remainingTime_;
    float progressTime_ = 0.0f;
    UpdateAction onUpdate_;
    std::vector<UpdateAction> onComplete_;
    unsigned resets_ = 0;
};

}  // namespace sv
