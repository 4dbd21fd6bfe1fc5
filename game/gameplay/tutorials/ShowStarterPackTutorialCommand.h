#pragma once

#include <memory>
#include <string>

#include "framework/screen/IScreenModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

class BaseMount;

// From the third level on, a while after a tent levels up and while the player is on foot,
// point at the starter-pack promoter by the rank area until the pack's screen shows. Shown
// once in the whole game, to the players of the A/B test's first group.
class ShowStarterPackTutorialCommand : public TutorialStepCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<MountSignals> mountSignals{this};
    Inject<IScreenModel> screenModel{this};

    static constexpr const char* kMessage = "CHECKOUT OUR STARTER PACK";
    static constexpr const char* kAbTest = "starter_pack";
    static constexpr std::int32_t kFirstLevelIndex = 2;
    static constexpr float kDelaySeconds = 5.0f;

protected:
    void OnInit() override;
    void OnRemove() override;
    bool Begin() override;
    Routine Steps() override;
    std::optional<TutorialType> QueueKey() const override { return TutorialType::STARTER_PACK; }
    // It joins the queue only once a tent has levelled up.
    bool QueuesOnBegin() const override { return false; }

private:
    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    void OnMountAttached(const Ref<BaseMount>&) { riding_ = true; }
    void OnMountDetached(const Ref<BaseMount>&) { riding_ = false; }
    Ref<Transform> Promoter() const;
    bool PackShown() const { return screenModel->HasScreenOpened(std::string(kStarterPackKey)); }

    static constexpr std::string_view kStarterPackKey = "Game/StarterPack";

    bool tentUpdated_ = false;
    bool riding_ = false;
};

}  // namespace sv
