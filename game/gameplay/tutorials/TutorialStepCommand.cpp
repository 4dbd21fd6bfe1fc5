/*
 * Runs the common life of a step tutorial: OnInit asks Begin, joins the queue if wanted and starts
 * Steps, and OnRemove gives the place in the queue back. The flag queued_ tells whether this
 * command itself put the key there. The pointer is shown and cleared through one signal.
 */
#include "game/gameplay/tutorials/TutorialStepCommand.h"

#include "game/data/vo/IndicateLocationArgs.h"

namespace sv {

void TutorialStepCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    const auto key = QueueKey();
    // A tutorial already waiting in the queue is not queued twice.
    if (!Begin() || (key && tutorialModel->TutorialQueueContains(*key))) {
        // Here queued_ is still false, so the removal leaves a key that another command queued in
        // place.
        Remove();
        return;
    }
    if (QueuesOnBegin()) {
        JoinQueue();
    }
    StartRoutine(Steps());
}

void TutorialStepCommand::JoinQueue() {
    if (const auto key = QueueKey(); key && !queued_) {
        tutorialModel->AddTutorialKeyToQueue(*key);
        queued_ = true;
    }
}

void TutorialStepCommand::OnRemove() {
    LeaveQueue();
    BaseUpdaterCommand::OnRemove();
}

bool TutorialStepCommand::IsAtHead() const {
    const auto key = QueueKey();
    // A tutorial without a key has no turn to wait for and counts as being at the head.
    return !key || tutorialModel->CurrentTutorialKeyIs(*key);
}

void TutorialStepCommand::PointAt(Ref<Transform> to, std::string message,
                                  float selfDestroyAfter) const {
    IndicateLocationArgs args;
    args.userPlayerIfFromIsNull = true;
    args.to = std::move(to);
    args.message = std::move(message);
    args.selfDestroyAfter = selfDestroyAfter;
    gameplaySignals->IndicateLocation.Dispatch(args);
}

void TutorialStepCommand::ClearIndicator() const {
    IndicateLocationArgs args;
    args.clear = true;
    gameplaySignals->IndicateLocation.Dispatch(args);
}

void TutorialStepCommand::LeaveQueue() {
    if (queued_) {
        // Clearing the flag makes a second call harmless, as when Steps leaves the queue and
        // OnRemove follows. A set flag also means that QueueKey has a value.
        queued_ = false;
        tutorialModel->DropTutorialKeyFromQueue(*QueueKey());
    }
}

bool TutorialStepCommand::AllEnemiesDead() const {
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    // Without level data the answer is false.
    return level != nullptr && level->allEnemyUnitsAreDead();
}

}  // namespace sv
