/*
 * Recomputes the cached position of the headquarters buildings as the current section's start plus
 * each building's own offset, then saves the records once. The start comes from the layout of the
 * level in play and the saved section index. Missing configuration is logged and bridged by a
 * fallback, so the run still reaches the save. Only the records change here; no scene object is
 * moved.
 */
#include "game/gameplay/level/SetHqBuildingSectionPositionsCommand.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"

namespace sv {

void SetHqBuildingSectionPositionsCommand::Execute() {
    const Vector3 start = SectionStart();
    const HqBuildingOffsets offsets = hqModel->defaultHqBuildingsOffsetFromOrigin();
    for (const auto& building : hqModel->AllHqBuildings()) {
        // The position is built from the origin offset and not from the old position, so a second
        // run for the same section gives the same place.
        if (const Vector3* offset = offsets.Find(building->name)) {
            building->cachedPosition = start + *offset;
        } else {
            PlaceWithoutOffset(*building, start);
        }
    }
    hqModel->Save();
}

// A configuration fault must not fail the level (its recovery would meet it again): the
// building's placement serves as its offset, as it does when the offsets are computed.
void SetHqBuildingSectionPositionsCommand::PlaceWithoutOffset(HqBuildingVo& building,
                                                              const Vector3& start) {
    const std::vector<BuildingPlacement>& placements = hqModel->GetConfig();
    const auto placement =
        std::find_if(placements.begin(), placements.end(), [&building](const auto& candidate) {
            return candidate.placementName == building.name;
        });
    if (placement == placements.end()) {
        Debug::LogError("No default offset nor placement for headquarters building " +
                        building.name + ": it stays where it is");
        return;
    }
    Debug::LogWarning("No default offset for headquarters building " + building.name +
                      ": its placement stands in");
    building.cachedPosition = start + placement->localPosition;
}

Vector3 SetHqBuildingSectionPositionsCommand::SectionStart() {
    const LevelSetupVo& layout = levelConfig->GetLevelSetup(playerModel->GetIndexDynamic());
    const auto& starts = layout.sectionStartPositions;
    // This has to come before the clamp: without starts the upper bound would be -1, and
    // std::clamp is undefined when its low bound exceeds the high one.
    if (starts.empty()) {
        Debug::LogError("Level layout " + layout.sceneName +
                        " has no sections: the base stands at the origin");
        return Vector3{};
    }
    const std::int32_t saved = levelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    const std::int32_t last = static_cast<std::int32_t>(starts.size()) - 1;
    // With three starts the last index is 2, so a saved 5 becomes 2 and a saved -1 becomes 0.
    const std::int32_t section = std::clamp(saved, 0, last);
    if (section != saved) {
        Debug::LogError("Level layout " + layout.sceneName + " has no section " +
                        std::to_string(saved) + ": the base goes to section " +
                        std::to_string(section));
    }
    return starts[static_cast<std::size_t>(section)];
}

}  // namespace sv
