#pragma once

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// Walking up to the ready silo's big red button while enemies live: within 6 of it the lid
// opens, within 2 the button goes down, within 1 the nuke flies, once per approach. A free
// nuke makes the silo ready again 5 s later; else it reloads over its level's timer plus
// 10 s. The missile shows again in the silo 2 s (real time) after the launch.
class HandleNukeTriggerAreaInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kLidCloseBeyond = 6.0f;
    static constexpr float kLidOpenWithin = 3.0f;
    static constexpr float kButtonWithin = 2.0f;
    static constexpr float kButtonBeyond = 1.0f;
    static constexpr float kFireWithin = 1.0f;
    static constexpr float kFreeNukeReadyDelay = 5.0f;
    static constexpr float kReloadExtraSeconds = 10.0f;
    static constexpr float kMissileBackRealSeconds = 2.0f;

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;

private:
    bool AllEnemiesDead() const;
    void Fire();
    Routine ShowMissileAgain();

    Ref<NukeHqBuildingMono> nukeHqBuildingMono_;
    bool commandCooldown_ = false;
};

}  // namespace sv
