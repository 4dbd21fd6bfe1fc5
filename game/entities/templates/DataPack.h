#pragma once

#include <string>
#include <vector>

namespace sv {

// Makes the game's data loadable from the assets folder of the moment: the texture, sprite,
// mesh and clip manifests, the entity templates, the battlefield scenes and the configuration
// assets. Returns the faults of the manifests, one "<file>: <field path>: <problem>" line each.
std::vector<std::string> RegisterDataPack();

}  // namespace sv
