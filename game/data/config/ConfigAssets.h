#pragma once

#include <string>
#include <vector>

namespace sv {

// Registers every configuration and run-time data asset under its resource path, so
// Resources::Load finds it ("Data/GameStatus", "Data/Config/CD_EntityData", ...), including a
// level setup per file of "Data/Config/LevelSetups" in the assets folder of the moment. Each is
// read from its file when first loaded. Safe to call again.
void RegisterConfigAssets();

// The resource paths of the configuration assets read from files, in load order: those that
// others refer to come first.
std::vector<std::string> ConfigAssetPaths();

}  // namespace sv
