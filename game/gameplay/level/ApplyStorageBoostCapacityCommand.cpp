#include "game/gameplay/level/ApplyStorageBoostCapacityCommand.h"

#include "game/data/vo/StorageHqBuildingVo.h"
#include "platform/engine/Debug.h"

namespace sv {

void ApplyStorageBoostCapacityCommand::Execute() {
    const auto storage = std::dynamic_pointer_cast<StorageHqBuildingVo>(
        hqModel->GetBuildingByType(BuildingType::STORAGE_BOX));
    if (!storage) {
        // A layout without the box has nothing to boost; failing here would fail its
        // recovery the same way.
        Debug::LogWarning("The headquarters has no storage box: no storage boost");
        return;
    }
    storage->extraCapacityMult = iapModel->HasStorageBoostPurchased() ? kBoostedCapacityMult : 0;
}

}  // namespace sv
