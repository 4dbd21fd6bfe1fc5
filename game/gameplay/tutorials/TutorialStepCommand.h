#pragma once

#include <optional>
#include <string>

#include "game/data/enums/TutorialType.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/ITutorialModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace sv {

// The step tutorials teach the first three levels.
inline constexpr std::int32_t kLastTutorialLevelIndex = 2;

// Base of the step tutorials: a level-long command that decides when it begins whether it
// applies, takes its turn through the tutorial queue and walks the player through its steps
// with the location indicator. However it ends, its key leaves the queue, so no tutorial
// queued after it is left waiting.
class TutorialStepCommand : public BaseUpdaterCommand {
public:
    Inject<ITutorialModel> tutorialModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

protected:
    // Whether the tutorial applies here and finds its targets; false ends it unqueued.
    virtual bool Begin() = 0;
    // The steps, started once the tutorial has begun; the routine waits for its turn itself.
    virtual Routine Steps() = 0;
    // Its key in the queue; none for a tutorial that shows without waiting its turn.
    virtual std::optional<TutorialType> QueueKey() const { return std::nullopt; }
    // Whether the key joins the queue as the tutorial begins; one that waits for its moment
    // joins later through JoinQueue.
    virtual bool QueuesOnBegin() const { return true; }

    void OnInit() override;
    void OnRemove() override;

    bool IsAtHead() const;
    // Points from the soldier to the target.
    void PointAt(Ref<Transform> to, std::string message, float selfDestroyAfter) const;
    void ClearIndicator() const;
    void JoinQueue();
    // Its turn is over: the next tutorial in the queue may show.
    void LeaveQueue();

    std::int32_t LevelIndex() const { return playerModel->currentLevelIndex(); }
    bool IsCompleted(TutorialType type, std::int32_t levelIndex) const {
        return tutorialModel->HasTutorialCompletedForLevel(type, levelIndex);
    }
    bool AllEnemiesDead() const;

    // Seconds a pointer stays: until cleared.
    static constexpr float kUntilCleared = -1.0f;

private:
    bool queued_ = false;
};

}  // namespace sv
