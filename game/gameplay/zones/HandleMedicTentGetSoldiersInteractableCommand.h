#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/ZoneBuilding.h"

namespace sv {

// While the soldier is at the medic tent out of a fight, the wounded lying there stand up
// healed and go back to the soldier stack, the last brought in first, as long as the stack has
// room.
class HandleMedicTentGetSoldiersInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IUnitStackModel> unitStackModel{this};

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    void SendSoldiersToStack(MedicTentVo& tent, const UnitStackingHqBuildingMono& stack);
    void ReturnToDuty(const std::shared_ptr<UnitVo>& unit);
    bool IsStackFull(const UnitStackingHqBuildingMono& stack) const;

    ZoneBuilding<MedicTentHqBuildingMono> medicTent_{InteractableType::MEDIC_TENT_GET_SOLDIERS};
    Ref<UnitStackingHqBuildingMono> soliderStackHqBuilding_;
    bool isPlayerPresent_ = false;
};

}  // namespace sv
