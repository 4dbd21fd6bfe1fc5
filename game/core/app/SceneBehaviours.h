#pragma once

// The behaviours the application context publishes while their scenes are loaded: the planet
// of "WorldMap" and the 3D studio of "Studio".
#include "game/ui/lobby/StudioWindow.h"
#include "game/ui/worldmap/WorldMapLoader.h"
