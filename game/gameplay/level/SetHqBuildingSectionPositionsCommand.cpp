#include "game/gameplay/level/SetHqBuildingSectionPositionsCommand.h"

#include <stdexcept>
#include <string>

namespace sv {

void SetHqBuildingSectionPositionsCommand::Execute() {
    const Vector3 start = SectionStart();
    const HqBuildingOffsets offsets = hqModel->defaultHqBuildingsOffsetFromOrigin();
    for (const auto& building : hqModel->AllHqBuildings()) {
        const Vector3* offset = offsets.Find(building->name);
        if (offset == nullptr) {
            throw std::runtime_error("No default offset for headquarters building " +
                                     building->name);
        }
        building->cachedPosition = start + *offset;
    }
    hqModel->Save();
}

Vector3 SetHqBuildingSectionPositionsCommand::SectionStart() {
    const LevelSetupVo& layout = levelConfig->GetLevelSetup(playerModel->GetIndexDynamic());
    const std::int32_t section = levelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    if (section < 0 || static_cast<std::size_t>(section) >= layout.sectionStartPositions.size()) {
        throw std::runtime_error("Level layout " + layout.sceneName + " has no section " +
                                 std::to_string(section));
    }
    return layout.sectionStartPositions[static_cast<std::size_t>(section)];
}

}  // namespace sv
