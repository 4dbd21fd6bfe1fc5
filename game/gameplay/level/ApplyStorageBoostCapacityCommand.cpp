#include "game/gameplay/level/ApplyStorageBoostCapacityCommand.h"

#include <stdexcept>

#include "game/data/vo/StorageHqBuildingVo.h"

namespace sv {

void ApplyStorageBoostCapacityCommand::Execute() {
    const auto storage = std::dynamic_pointer_cast<StorageHqBuildingVo>(
        hqModel->GetBuildingByType(BuildingType::STORAGE_BOX));
    if (!storage) {
        throw std::runtime_error("The headquarters has no storage box");
    }
    storage->extraCapacityMult = iapModel->HasStorageBoostPurchased() ? kBoostedCapacityMult : 0;
}

}  // namespace sv
