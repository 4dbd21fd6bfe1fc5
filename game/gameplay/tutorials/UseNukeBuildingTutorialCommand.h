#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

// The player owns a nuke on an early level: point at the silo until he fires it. Shown once
// in the whole game, and only when there were enemies left to fire it at.
class UseNukeBuildingTutorialCommand : public TutorialStepCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};

    static constexpr const char* kMessage = "FIRE NUKE";
    static constexpr std::int32_t kLastLevelIndex = 1;
    static constexpr float kAfterFireSeconds = 10.0f;

protected:
    bool Begin() override;
    Routine Steps() override;
    void OnRemove() override;
    std::optional<TutorialType> QueueKey() const override { return TutorialType::USE_NUKE; }

private:
    void OnNukeFired() { hasNukeFired_ = true; }

    std::shared_ptr<HqBuildingVo> silo_;
    bool hasNukeFired_ = false;
};

}  // namespace sv
