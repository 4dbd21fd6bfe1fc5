#pragma once

namespace sv {

// Registers every configuration and run-time data asset under its resource path, so
// Resources::Load finds it ("Data/GameStatus", "Data/Config/CD_EntityData", ...). Safe to
// call again: a path registered twice keeps one factory.
void RegisterConfigAssets();

}  // namespace sv
