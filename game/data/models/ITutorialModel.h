#pragma once

#include <cstdint>

#include "game/data/enums/TutorialType.h"

namespace sv {

// Completed tutorials per level, and the queue that lets one tutorial run at a time.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    virtual bool HasTutorialCompletedForLevel(TutorialType type, std::int32_t levelIndex) const = 0;
    virtual void SetTutorialCompleted(TutorialType type, std::int32_t levelIndex) = 0;
    virtual void AddTutorialKeyToQueue(TutorialType type) = 0;
    // Only the head of the queue can leave it.
    virtual void RemoveTutorialKeyFromQueue(TutorialType type) = 0;
    // A tutorial that ends early leaves the queue from wherever it waits.
    virtual void DropTutorialKeyFromQueue(TutorialType type) = 0;
    virtual bool CurrentTutorialKeyIs(TutorialType type) const = 0;
    virtual bool TutorialQueueContains(TutorialType type) const = 0;
    virtual bool IsTutorialsActive() const = 0;
    virtual void ClearAllTutorials() = 0;
};

}  // namespace sv
