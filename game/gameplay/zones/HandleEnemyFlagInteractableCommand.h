#pragma once

#include <cstdint>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/entities/vehicles/FlagPole.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// The enemy flag of a section: once every enemy fighter is dead the soldier captures it by
// standing at it for about two seconds, which completes the section, or after the last
// section the level. The last section may also ask for a rank the player has not reached.
class HandleEnemyFlagInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kCaptureRate = 0.5f;
    static constexpr float kCapturedAbove = 0.98f;
    static constexpr float kLevelCompletedAfterRealSeconds = 2.5f;
    static constexpr const char* kCaptureItemType = "CAPTURE_FLAG";

    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ILevelConfigDataModel> levelConfigData{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<TutorialSignals> tutorialSignals{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

    bool AllEnemyUnitsAreDead() const;

protected:
    void OnUpdate() override;
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;

private:
    // The section-completion cheat of the developer options.
    bool CompleteSectionOnSpace();
    void ReadRequiredRank();
    bool IsLockedByRank() const;
    void Capture(FlagPole& pole);
    Routine AnnounceLastFlagWhenDue();

    Ref<FlagPole> flagPole;
    std::int32_t currentLevelRequiredRankToFinish = 0;
    bool isThisLastSection = false;
    bool hasShownTutorial = false;
    bool hasReadRequiredRank = false;
};

}  // namespace sv
