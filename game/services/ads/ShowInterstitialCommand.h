#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/enums/AdRoutineType.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IPrefabModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/ITutorialModel.h"
#include "game/data/screens/IncomingAdStatus.h"
#include "game/data/services/AbTestService.h"
#include "game/data/services/AdService.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/data/vo/InterstitialRequest.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/store/IRandom.h"

namespace sv {

class DropBox;

// The quick break: a countdown the player may buy off, an interstitial, and in some variants
// a supply box that bursts into five grey tags. The routines it starts run on the level's
// update provider, outlive the command, hold their own collaborators, and end with the level;
// every way out gives the game its time back and finishes the request.
class ShowInterstitialCommand : public MVCCommand<> {
public:
    static constexpr const char* kPlacement = "quick_break";
    static constexpr float kBoxWaitSeconds = 0.5f;
    static constexpr float kBeforePanSeconds = 0.65f;
    static constexpr float kPanSeconds = 1.2f;
    static constexpr float kSearchDistance = 5.0f;
    static constexpr float kBoxSpacing = 1.0f;
    // Every third counted break offers the no-ads mini-shop.
    static constexpr int kMiniShopEvery = 3;

    static inline bool& _isAdRoutineActive = InterstitialFlowState::adRoutineActive;
    static inline int& s_interstetialCounter = InterstitialFlowState::interstitialCounter;
    static inline std::vector<Ref<GameObject>>& _abVariant3Boxes =
        InterstitialFlowState::abVariant3Boxes;
    static const std::vector<Ref<GameObject>>& abVariant3Boxes() { return _abVariant3Boxes; }

    Inject<ScreenSignals> screenSignals{this};
    Inject<AdSignals> adSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IUpdateProvider> updateProvider{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IPrefabModel> prefabModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<CameraSignals> cameraSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ITutorialModel> tutorialModel{this};
    Inject<AbTestService> abTestService{this};
    Inject<AdService> adService{this};
    Inject<IRandom> random{this};

    void Execute() override;

    // The first of eight directions (forward, then every 45 degrees) with no player-blocking
    // collider within 5 units gives the point 5 units along it; all blocked: `pos`.
    static Vector3 FindEmptyPositionNear(const Vector3& pos);
    // As above, also refusing a point within 1 unit of a touch box; when every free point is
    // taken, the last free one.
    static Vector3 FindEmptyPositionNear_Boxes(const Vector3& pos);

protected:
    // None for the end-of-fight break; the timed check's otherwise.
    std::shared_ptr<InterstitialRequest> request;

private:
    struct Run;

    std::shared_ptr<Run> MakeRun() const;
    // Not blocked by a rank-area upgrade, and the interstitial rules allow one.
    bool GateHolds() const;
    void ShowInterVariant_0();
    void ShowInterVariant_AdRoutine(AdRoutineType type);
    void ShowInterVariant_3();
    void FinishRequest();

    static Routine AdRoutine(std::shared_ptr<Run> run, AdRoutineType type);
    static Routine WaitForBoxTime(std::shared_ptr<Run> run, std::shared_ptr<bool> clear);
    static Routine DropBoxRoutine(std::shared_ptr<Run> run);
    static Routine AbVariant3SpawnBoxRoutine(std::shared_ptr<Run> run);
    // A box copied from its template at `at`, falling; none without a template.
    static Ref<DropBox> SpawnBox(Run& run, const Vector3& at);
    static Vector3 PlayerPosition(Run& run);
};

}  // namespace sv
