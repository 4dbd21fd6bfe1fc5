#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The planet of the "WorldMap" scene, published to every context while its scene is loaded.
class WorldMapLoader : public Behaviour, public Injectable {};

// The 3D studio of the "Studio" scene, published the same way.
class StudioWindow : public Behaviour, public Injectable {};

}  // namespace sv
