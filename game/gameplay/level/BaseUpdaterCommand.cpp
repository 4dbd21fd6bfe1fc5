/*
 * Runs a command across frames: Execute retains it and Init hooks it to the end signals and the
 * frame update, after which Tick drives OnUpdate until Remove undoes it all. The running_ flag
 * ties these together, as Tick, OnLevelEnded and Remove do nothing while it is false. Routines and
 * countdowns started through the helpers are recorded here so that Remove can stop them.
 */
#include "game/gameplay/level/BaseUpdaterCommand.h"

#include "platform/engine/Time.h"

namespace sv {

namespace {

// A bit test, not an equality: a status that combines Blocked with other bits still counts.
bool HasBlockedBit(GameStatus status) {
    return (Enum<GameStatus>::ToNumber(status) & Enum<GameStatus>::ToNumber(GameStatus::Blocked)) !=
           0;
}

}  // namespace

void BaseUpdaterCommand::Execute() {
    Retain();
    Init();
}

void BaseUpdaterCommand::Cancel() {
    Remove();
}

void BaseUpdaterCommand::Init() {
    // Set before OnInit, so an override that ends the command at once with Remove gets the full
    // tear-down.
    running_ = true;
    // Every hook holds the command: while it runs nothing else needs to.
    const auto self = Self();
    levelSignals->LevelSuccess.AddListener(self, &BaseUpdaterCommand::OnLevelEnded);
    uiSignals->OnExitToLobby.AddListener(self, &BaseUpdaterCommand::OnLevelEnded);
    updateProvider->AddUpdate(UpdateAction::Of(self, &BaseUpdaterCommand::Tick));
    OnInit();
}

void BaseUpdaterCommand::Remove() {
    if (!running_) {
        return;
    }
    // Cleared before anything else, so a second Remove, for instance from within OnRemove, returns
    // at once and Release is not called twice.
    running_ = false;
    const auto keep = weak_from_this().lock();  // the hooks and the binder let go of it here
    levelSignals->LevelSuccess.RemoveListener(this, &BaseUpdaterCommand::OnLevelEnded);
    uiSignals->OnExitToLobby.RemoveListener(this, &BaseUpdaterCommand::OnLevelEnded);
    updateProvider->RemoveUpdate(UpdateAction::Of(this, &BaseUpdaterCommand::Tick));
    // Pending work is stopped before OnRemove, so the override tears down with the recorded
    // routines and countdowns already cancelled.
    StopPendingWork();
    OnRemove();
    Release();
}

void BaseUpdaterCommand::OnLevelSuccess() {
    Remove();
}

RoutineHandle BaseUpdaterCommand::StartRoutine(Routine routine) {
    // Finished handles are dropped at each start, which keeps the list from growing over a long
    // level.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = updateProvider->StartCoroutine(std::move(routine));
    routines_.push_back(handle);
    return handle;
}

std::shared_ptr<IScheduledUpdateAction> BaseUpdaterCommand::StartCountdown(
    float seconds, UpdateAction onUpdate, UpdateAction onComplete) {
    std::erase_if(countdowns_, [](const auto& countdown) { return !countdown->IsRunning(); });
    auto countdown = updateProvider->AddUpdateScheduledAction(seconds, std::move(onUpdate),
                                                              std::move(onComplete));
    countdowns_.push_back(countdown);
    return countdown;
}

void BaseUpdaterCommand::StopPendingWork() {
    for (const RoutineHandle& routine : routines_) {
        updateProvider->StopCoroutine(routine);
    }
    routines_.clear();
    for (const auto& countdown : countdowns_) {
        updateProvider->RemoveUpdateScheduledAction(countdown);
    }
    countdowns_.clear();
}

bool BaseUpdaterCommand::IsHeld() const {
    const auto status = gameModel->Status();
    // A missing status counts as not blocked; a time scale of 0 still holds the frame.
    return (status && HasBlockedBit(status->Value())) || Time::timeScale() == 0.0f;
}

// A dispatch or frame that began before Remove still calls the hooks it started with; they
// do nothing once the command has ended.
void BaseUpdaterCommand::Tick() {
    if (running_ && !IsHeld()) {
        OnUpdate();
    }
}

void BaseUpdaterCommand::OnLevelEnded() {
    if (running_) {
        OnLevelSuccess();
    }
}

std::shared_ptr<BaseUpdaterCommand> BaseUpdaterCommand::Self() {
    return std::static_pointer_cast<BaseUpdaterCommand>(shared_from_this());
}

}  // namespace sv
