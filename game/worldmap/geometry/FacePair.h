#pragma once

#include <utility>

#include "game/worldmap/geometry/Face.h"

namespace sv {

// The faces that share one edge, in recording order; an empty slot holds `Face::Empty()`.
using FacePair = std::pair<Face, Face>;

}  // namespace sv
