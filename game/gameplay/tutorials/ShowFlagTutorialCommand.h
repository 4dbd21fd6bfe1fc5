#pragma once

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

// Every enemy is dead: point at the enemy flag until the soldier is close to it. It waits for
// no other tutorial.
class ShowFlagTutorialCommand : public TutorialStepCommand {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    static constexpr const char* kMessage = "Capture Enemy Flag";
    static constexpr float kReachedDistance = 6.0f;

protected:
    bool Begin() override;
    Routine Steps() override;

private:
    std::shared_ptr<UnitVo> FindFlag() const;
    bool NearFlag() const;

    std::shared_ptr<UnitVo> player_;
    std::shared_ptr<UnitVo> flag_;
};

}  // namespace sv
