/*
 * Starts a launch in two parts: the silo's own look and cooldown are set here, while the flight
 * and damage are left to FireNukeCommand. The free nuke count is read first and decides both the
 * cooldown and whether a nuke is deducted. The log command is run last.
 */
#include "game/gameplay/buildings/InstantFireNukeCommand.h"

#include "game/data/vo/NukeBuildingVo.h"
#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "game/gameplay/buildings/FireNukeCommand.h"
#include "game/gameplay/analytics/NukeFireLog.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace sv {

NukeHqBuildingMono* InstantFireNukeCommand::FindSilo(const IRuntimeHqModel& hqModel) {
    const auto silo = std::dynamic_pointer_cast<NukeBuildingVo>(
        hqModel.GetBuildingByType(BuildingType::NUKE_BUILDING));
    return silo && silo->gameObjectRef ? silo->gameObjectRef->GetComponent<NukeHqBuildingMono>()
                                       : nullptr;
}

void InstantFireNukeCommand::Execute() {
    NukeHqBuildingMono* silo = FindSilo(*hqModel);
    const auto vo = hqModel->GetBuildingByType(BuildingType::NUKE_BUILDING);
    // An unbuilt silo has nothing to fire.
    if (silo == nullptr || vo == nullptr || vo->buildingStatsVo.buildingLevel <= 0) {
        return;
    }
    silo->CloseLid();
    silo->ReleaseButton();
    silo->DisableNukeVisual();
    // With one free nuke owned, this launch takes the short cooldown and leaves zero, so the next
    // one takes the long cooldown.
    if (iapModel->GetFreeNukeCount() <= 0) {
        silo->ResetFireTimerWithDelay(kCooldownDelay);
    } else {
        silo->SetFireTimerWithDelay(0.0f, kFreeNukeCooldown);
        iapModel->AddFreeNukes(-1, &modelSignals->OnFreeNukeConsumableChanged);
    }
    // A silo gone with its level by then is left alone.
    Tweens::DelayedCall(
        kVisualBackAfter,
        [view = Ref<NukeHqBuildingMono>(silo)] {
            if (view) {
                view->EnableNukeVisual();
            }
        },
        true);
    commandBinder->RunCommand<FireNukeCommand>(Ref<NukeHqBuildingMono>(silo));
    commandBinder->RunCommand<NukeFireLog>();
}

}  // namespace sv
