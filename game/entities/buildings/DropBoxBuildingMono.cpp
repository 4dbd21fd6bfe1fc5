#include "game/entities/buildings/DropBoxBuildingMono.h"

namespace sv {

DropBoxBuildingMono::~DropBoxBuildingMono() = default;

}  // namespace sv
