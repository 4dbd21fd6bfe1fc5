#pragma once

#include <memory>
#include <string_view>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/services/frontends/AbTestKeys.h"
#include "game/gameplay/zones/QuickBreakSteps.h"
#include "game/services/frontends/AdPlacementKeys.h"
#include "platform/engine/Routine.h"
#include "platform/store/IRandom.h"

namespace sv {

class DropBox;
class PlayerSoldier;

// The quick-break crate: touched in the A/B variant that drops them, it announces an ad break,
// shows an interstitial and spills a few grey tags. One break at a time, across every crate;
// the soldier cannot interact meanwhile, and a break cut short by the level's end leaves
// nothing locked or paused behind.
class HandleInterDropInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr const char* kTouchVariant = AbTestKeys::SHOW_WHEN_BOX_TOUCHED;
    static constexpr const char* kSkippableBreak = AbTestKeys::ACTIVE;
    static constexpr const char* kPlacement = AdPlacementKeys::QUICK_BREAK;
    static constexpr std::string_view kPauseHold = QuickBreakSteps::kPauseHold;
    static constexpr int kLootTags = QuickBreakSteps::kLootTags;
    static constexpr float kDestroyAfter = QuickBreakSteps::kDestroyAfter;
    static constexpr float kAdBreakSeconds = QuickBreakSteps::kAdBreakSeconds;

    Inject<IPlayerModel> playerModel{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<AdSignals> adSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<AbTestService> abTestService{this};
    Inject<IRandom> random{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnInteractableEnter(IInteractable& zone) override;

private:
    void StartBreak(DropBox& box);
    Routine AdRoutine();
    // The interstitial, when one is shown; false when none could be.
    bool ShowInterstitial();
    void CountBreak();
    // Unlocks the soldier, lets the game run and frees the crates; safe to call twice.
    void EndBreak();
    void SpawnLootAndOpenDropBox(DropBox& box);

    // The break's state lives here, not in the routines' frames: they die with the level.
    Ref<DropBox> breakBox_;
    Ref<PlayerSoldier> lockedSoldier_;
    bool inBreak_ = false;
    std::shared_ptr<IncomingAdState> incomingState_;
    // Shared with the ad's close callback, which may come after this command is gone.
    std::shared_ptr<bool> adClosed_;
};

}  // namespace sv
