/*
 * Writes the current level's visual name on the charge area's label, and does nothing when the
 * building, its object or the label is missing.
 */
#include "game/gameplay/buildings/SetLevelNameForChargeAreaCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/effects/TextLabel.h"

namespace sv {

void SetLevelNameForChargeAreaCommand::Execute() {
    const auto chargeArea = runtimeHqModel->GetBuildingByType(BuildingType::CHARGE_AREA);
    auto* label = chargeArea && chargeArea->gameObjectRef
                      ? chargeArea->gameObjectRef->GetComponentInChildren<TextLabel>(true)
                      : nullptr;
    if (label != nullptr) {
        label->text = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic()).levelVisualName;
    }
}

}  // namespace sv
