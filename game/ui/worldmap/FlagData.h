#pragma once

#include "game/worldmap/FaceAndMetadata.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// A placed flag: its object and the surface face it stands on.
struct FlagData {
    Ref<GameObject> FlagGo;
    FaceAndMetadata FlagFace;
};

}  // namespace sv
