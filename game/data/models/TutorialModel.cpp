/*
 * Tracks tutorials in two independent ways: a queue whose front is the current one, and a stored
 * mark for each completed pair of type and level. Marking a tutorial as completed leaves the queue
 * as it is.
 */
#include "game/data/models/TutorialModel.h"

#include <algorithm>

namespace sv {

std::string TutorialModel::CompletedKey(TutorialType type, std::int32_t levelIndex) {
    return "tutorial_" + Enum<TutorialType>::ToString(type) + "_" + std::to_string(levelIndex);
}

bool TutorialModel::HasTutorialCompletedForLevel(TutorialType type,
                                                 std::int32_t levelIndex) const {
    // The key's presence is the mark; the stored value is not read.
    return saveStore->HasKey(CompletedKey(type, levelIndex));
}

void TutorialModel::SetTutorialCompleted(TutorialType type, std::int32_t levelIndex) {
    saveStore->Save(CompletedKey(type, levelIndex), true);
}

// Acts only on the front: with A, B queued, removing B does nothing here, while
// DropTutorialKeyFromQueue() takes it from behind A.
void TutorialModel::RemoveTutorialKeyFromQueue(TutorialType type) {
    if (CurrentTutorialKeyIs(type)) {
        queue_.pop_front();
    }
}

void TutorialModel::DropTutorialKeyFromQueue(TutorialType type) {
    // Erases the first match only; a type that was queued twice stays once.
    if (const auto it = std::find(queue_.begin(), queue_.end(), type); it != queue_.end()) {
        queue_.erase(it);
    }
}

bool TutorialModel::CurrentTutorialKeyIs(TutorialType type) const {
    // The empty test must come first, because front() on an empty deque is undefined.
    return !queue_.empty() && queue_.front() == type;
}

bool TutorialModel::TutorialQueueContains(TutorialType type) const {
    return std::find(queue_.begin(), queue_.end(), type) != queue_.end();
}

}  // namespace sv
