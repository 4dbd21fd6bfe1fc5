#include "game/entities/buildings/SpawnerHqBuildingMono.h"

namespace sv {

SpawnerHqBuildingMono::~SpawnerHqBuildingMono() = default;

}  // namespace sv
