#pragma once

#include <deque>
#include <string>

#include "game/data/models/ITutorialModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// The queue lives in memory only; a completed tutorial is a key of its own in the store.
class TutorialModel : public ITutorialModel, public Injectable {
public:
    Inject<ISaveStore> saveStore{this};

    // "tutorial_" + the type's name + "_" + the level index.
    static std::string CompletedKey(TutorialType type, std::int32_t levelIndex);

    bool HasTutorialCompletedForLevel(TutorialType type, std::int32_t levelIndex) const override;
    void SetTutorialCompleted(TutorialType type, std::int32_t levelIndex) override;
    void AddTutorialKeyToQueue(TutorialType type) override { queue_.push_back(type); }
    void RemoveTutorialKeyFromQueue(TutorialType type) override;
    void DropTutorialKeyFromQueue(TutorialType type) override;
    bool CurrentTutorialKeyIs(TutorialType type) const override;
    bool TutorialQueueContains(TutorialType type) const override;
    bool IsTutorialsActive() const override { return !queue_.empty(); }
    void ClearAllTutorials() override { queue_.clear(); }

private:
    std::deque<TutorialType> queue_;
};

}  // namespace sv
