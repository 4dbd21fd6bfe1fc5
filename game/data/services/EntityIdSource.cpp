/*
 * Draws GUIDs until none of the three runtime models finds a record with that id; nothing here
 * reserves the result until its record is added.
 */
#include "game/data/services/EntityIdSource.h"

#include "platform/store/Guid.h"

namespace sv {

std::string EntityIdSource::NewId() {
    std::string id = Guid::NewGuid(*random);
    while (IsInUse(id)) {
        id = Guid::NewGuid(*random);
    }
    return id;
}

bool EntityIdSource::IsInUse(std::string_view id) const {
    return unitModel->FindUnitById(id) != nullptr || hqModel->GetBuildingById(id) != nullptr ||
           buildingModel->GetBuildingById(id) != nullptr;
}

}  // namespace sv
